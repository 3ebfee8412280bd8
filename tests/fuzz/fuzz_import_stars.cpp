// Fuzz target: zeda-import's reader of stars.dat, and the YCBS.BIN and
// SKYCAT.DAT writers on what it read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "tools/import/zeda_import.h"

namespace {

// Aborts instead of returning a failure, because the fuzzer and the replay driver notice a broken
// rule only when the process dies.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_import_stars: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::write_scratch_file("stars.dat", data, size);
    StarSource source;
    std::string error;
    const int result = read_stars_dat(path, &source, &error);
    check(result == 1 || result == -1, "result neither 1 nor -1");
    check(result == 1 || !error.empty(), "failure without a message");
    // Refusing a malformed file is a normal outcome. By here it has been shown to come with a
    // message, and there are no stars to pass to the writers.
    if (result != 1) return 0;
    check(!source.stars.empty(), "success without stars");

    const std::vector<StarEntry> bright = select_bright_stars(source.stars);
    check(bright.size() <= kYcbsMaxStars, "more bright stars than YCBS.BIN holds");
    check(ycbs_file(bright).size() == bright.size() * kYcbsRecordBytes, "YCBS.BIN records of the wrong size");
    const std::vector<StarEntry> skycat = select_skycat_stars(source.stars);
    const std::string lines = skycat_file(skycat);
    check(lines.size() == skycat.size() * kSkycatLineBytes, "SKYCAT.DAT lines of the wrong length");
    // The total size alone would not notice one line a byte too long and the next a byte too
    // short. Finding CR LF in the last two bytes of each fixed-length slot does.
    for (size_t i = 0; i < skycat.size(); ++i)
        check(lines.compare(i * kSkycatLineBytes + kSkycatLineBytes - 2, 2, "\r\n") == 0, "SKYCAT.DAT line end moved");
    return 0;
}
