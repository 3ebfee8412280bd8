// Fuzz target: the bright-star reader on a YCBS.BIN of arbitrary bytes.
// Input: one byte choosing the chart (see fuzz::fresh_chart), then the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "catalog/bright_star_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<BrightStarRecord> stars(kBrightStarCapacity);
    static std::vector<BrightStarMotion> motions(kBrightStarCapacity);
    fuzz::quiet_stdout();
    const uint8_t choice = size > 0 ? data[0] : 0;
    const size_t fileBytes = size > 0 ? size - 1 : 0;
    const std::string path = fuzz::write_scratch_file("YCBS.BIN", data + (size > 0 ? 1 : 0), fileBytes);

    fuzz::fresh_chart(choice);
    fuzz::push_harmless_key();
    const int16_t count = read_bright_stars_file(path, stars.data(), motions.data());
    fuzz::drain_keys();

    // Every whole record is stored, up to the table's capacity.
    const size_t records = fileBytes / kBrightStarFileRecordBytes;
    const size_t expected = records < static_cast<size_t>(kBrightStarCapacity) ? records : kBrightStarCapacity;
    if (count < 0 || static_cast<size_t>(count) != expected) {
        std::fprintf(stderr, "fuzz_bright_stars: %d records stored of %zu\n", count, expected);
        std::abort();
    }
    // The plotters ask again where each stored star is drawn.
    for (int16_t i = 0; i < count; ++i) {
        int16_t x, y;
        bright_star_drawn_at(stars[i].ra, stars[i].dec, &x, &y);
    }
    return 0;
}
