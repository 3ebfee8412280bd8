// Fuzz target: the non-stellar and variable-star readers on a catalogue file
// of arbitrary bytes. Input: one byte choosing the chart (see
// fuzz::fresh_chart), one byte of table capacity (0 .. 255), one byte
// choosing the catalogue (modulo 13, in the atlas order), then the file,
// written as that catalogue's ".DAT" file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "catalog/nonstellar_readers.h"
#include "fuzz_support.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_nonstellar: %s\n", what);
        std::abort();
    }
}

// R must have ra and dec members in degrees. Only the first count records are looked at, so count
// has to be checked against the capacity first, as run does.
template <typename R>
void check_positions(const std::vector<unsigned char>& buffer, int count) {
    const R* r = reinterpret_cast<const R*>(buffer.data());
    for (int i = 0; i < count; ++i) {
        // Both comparisons are false for a NaN, so a position that is not a number fails here as
        // well.
        check(r[i].ra >= 0.0f && r[i].ra <= 360.0f, "R.A. outside 0 .. 360 degrees");
        check(r[i].dec >= -90.0f && r[i].dec <= 90.0f, "Decl. outside -90 .. +90 degrees");
    }
}

template <typename R>
int run(int16_t (*reader)(R*, int16_t), int16_t capacity) {
    static std::vector<unsigned char> buffer;
    // 256 records are one more than the largest capacity, 255, so the pointer is valid even for
    // capacity 0. Refilling with zeros removes the records of the previous input.
    buffer.assign(256 * sizeof(R), 0);
    const int count = reader(reinterpret_cast<R*>(buffer.data()), capacity);
    check(count >= 0 && count <= capacity, "count outside 0 .. capacity");
    check_positions<R>(buffer, count);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_stdout();
    const uint8_t choice = size > 0 ? data[0] : 0;
    const int16_t capacity = size > 1 ? data[1] : 16;
    const int which = size > 2 ? data[2] % 13 : 0;
    // Inputs shorter than the three header bytes use the defaults above and give an empty file:
    // with size 2, skip is 2 and no bytes are written.
    const size_t skip = size < 3 ? size : 3;
    static const struct {
        CatalogDirId dir;
        const char* file;
    } kFiles[13] = {
        {kNgcIcDir, "NGC2000.DAT"}, {kRngcDir, "RNGC.DAT"}, {kGcvs4Dir, "GCVS.DAT"}, {kNsvDir, "NSV.DAT"},
        {kUgcDir, "UGC.DAT"},       {kEsoDir, "ESOUPP.DAT"}, {kMercgDir, "MERCG.DAT"}, {kPlnDir, "PLN.DAT"},
        {kQsoDir, "QSO.DAT"},       {kR4cDir, "4C.DAT"},     {kSssDir, "SSS.DAT"},    {kPscDir, "PSC.DAT"},
        {kAnsDir, "ANS.DAT"},
    };
    fuzz::write_scratch_file(kFiles[which].file, data + skip, size - skip);
    fuzz::fresh_chart(choice);
    // Must follow fresh_chart, which resets g_settings and would drop the directory. The same call
    // drains the key queue, so the key is pushed after it too.
    g_settings.directories[kFiles[which].dir] = fuzz::scratch_dir();
    fuzz::push_harmless_key();
    // The case numbers must keep the order of kFiles, or a reader would be run while another
    // catalogue's file is the one written. The default case takes index 12.
    switch (which) {
    case 0: run(read_ngc2000, capacity); break;
    case 1: run(read_rngc, capacity); break;
    case 2: run(read_gcvs, capacity); break;
    case 3: run(read_nsv, capacity); break;
    case 4: run(read_ugc, capacity); break;
    case 5: run(read_eso, capacity); break;
    case 6: run(read_mercg, capacity); break;
    case 7: run(read_pln, capacity); break;
    case 8: run(read_qso, capacity); break;
    case 9: run(read_r4c, capacity); break;
    case 10: run(read_sss, capacity); break;
    case 11: run(read_psc, capacity); break;
    default: run(read_ans, capacity); break;
    }
    fuzz::drain_keys();
    return 0;
}
