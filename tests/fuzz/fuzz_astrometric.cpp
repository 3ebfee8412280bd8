// Fuzz target: the astrometric readers on a catalogue file of arbitrary
// bytes. Input: one byte choosing the chart (see fuzz::fresh_chart), one
// byte of table capacity (0 .. 255), one byte choosing the form (AGK3.TXT,
// ACRS1.DAT, SAO.TXT, SAO.BIN, ACRS1.BIN, PPM.BIN), then the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/astrometric_readers.h"
#include "fuzz_support.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_astrometric: %s\n", what);
        std::abort();
    }
}

struct Form {
    const char* file;
    int16_t (*reader)(StarPlotRecord*, StarIdRecord*, int16_t);
};
constexpr Form kForms[6] = {{"AGK3.TXT", read_agk3}, {"ACRS1.DAT", read_acrs}, {"SAO.TXT", read_sao},
                            {"SAO.BIN", read_sao},   {"ACRS1.BIN", read_acrs}, {"PPM.BIN", read_ppm}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<StarPlotRecord> plot(256);
    static std::vector<StarIdRecord> ids(256);
    fuzz::quiet_stdout();
    const uint8_t choice = size > 0 ? data[0] : 0;
    const int16_t capacity = size > 1 ? data[1] : 16;
    const Form& form = kForms[(size > 2 ? data[2] : 0) % 6];
    const size_t skip = size < 3 ? size : 3;
    // Only this form's file: the drivers take the first form present.
    for (const Form& f : kForms) std::remove((fuzz::scratch_dir() + "/" + f.file).c_str());
    fuzz::write_scratch_file(form.file, data + skip, size - skip);

    fuzz::fresh_chart(choice);
    for (int d : {kPpmDir, kAcrsDir, kSaoDir, kAgk3Dir}) g_settings.directories[d] = fuzz::scratch_dir();
    fuzz::push_harmless_key();
    const int16_t count = form.reader(plot.data(), ids.data(), capacity);
    fuzz::drain_keys();

    check(count >= 0 && count <= capacity, "count outside 0 .. capacity");
    for (int16_t i = 0; i < count; ++i) {
        check(plot[i].ra <= 3600000000u, "R.A. outside 0 .. 360 degrees");
        check(plot[i].dec >= -900000000 && plot[i].dec <= 900000000, "Decl. outside -90 .. +90 degrees");
    }
    return 0;
}
