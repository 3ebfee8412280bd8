// Fuzz target: the Sky Catalogue 2000 reader on a SKYCAT.DAT of arbitrary
// bytes. Input: one byte choosing the chart (see fuzz::fresh_chart), one
// byte of table capacity (0 .. 255), then the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "catalog/skycat_reader.h"
#include "fuzz_support.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_skycat: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<SkycatRecord> records(256);
    fuzz::quiet_stdout();
    const uint8_t choice = size > 0 ? data[0] : 0;
    const int16_t capacity = size > 1 ? data[1] : 16;
    const size_t skip = size < 2 ? size : 2;
    const std::string path = fuzz::write_scratch_file("SKYCAT.DAT", data + skip, size - skip);

    fuzz::fresh_chart(choice);
    fuzz::push_harmless_key();
    const int16_t count = read_skycat_file(path, records.data(), capacity);
    fuzz::drain_keys();

    check(count >= 0 && count <= capacity, "count outside 0 .. capacity");
    for (int16_t i = 0; i < count; ++i) {
        check(records[i].ra <= 3600000000u, "R.A. outside 0 .. 360 degrees");
        check(records[i].dec >= -900000000 && records[i].dec <= 900000000, "Decl. outside -90 .. +90 degrees");
    }
    return 0;
}
