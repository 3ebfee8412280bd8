// Fuzz target: zeda-import's reader of OpenNGC.kscat (an SQLite file, opened
// read-only), and the NGC2000.DAT writer on what it read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "tools/import/zeda_import.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_import_openngc: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::write_scratch_file("OpenNGC.kscat", data, size);
    // SQLite may leave a -wal or -shm file beside a file that says it is in
    // WAL mode; each input starts without them.
    for (const char* side : {"-wal", "-shm", "-journal"}) std::remove((path + side).c_str());
    DeepSkySource source;
    std::string error;
    const int result = read_openngc(path, &source, &error);
    check(result == 1 || (result == -1 && !error.empty()), "neither 1 nor -1 with a message");
    if (result != 1) return 0;
    check(!source.objects.empty(), "success without objects");
    for (const DeepSkyEntry& o : source.objects)
        check((o.letter == 'N' || o.letter == 'I') && o.number > 0 && o.raDeg >= 0.0 && o.raDeg <= 360.0 &&
                  o.decDeg >= -90.0 && o.decDeg <= 90.0,
              "an object kept with a bad identifier or position");
    const std::string lines = ngc_file(source.objects);
    check(lines.size() == source.objects.size() * kNgcLineBytes, "NGC2000.DAT lines of the wrong length");
    return 0;
}
