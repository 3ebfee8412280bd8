// Fuzz target: the readers of the comet and minor-planet files on a file of
// arbitrary bytes: the element files (MPLA.DAT, UNMP.DAT, COMET.DAT) and the
// identification and ephemeris lists (*.ID, *.EPH).
// Input: one byte choosing the chart (see fuzz::fresh_chart), one byte
// choosing the reader (low four bits % 9; bit 4: marks drawn, bit 5: elements on
// 1950.0, bit 6: the long comet tail step, bit 7: the all-sky view), then the
// file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "astro/orbit_readers.h"
#include "fuzz_support.h"

namespace {

constexpr int16_t kCapacity = 64;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_orbit_files: %s\n", what);
        std::abort();
    }
}

// Element-file records are placed on the sky: R.A. 0 .. 360, Decl. -90 .. 90.
template <typename Record>
void check_placed(const std::vector<Record>& records, int16_t count) {
    for (int16_t i = 0; i < count; ++i)
        check(records[i].ra >= 0.0f && records[i].ra <= 360.0f && records[i].dec >= -90.0f && records[i].dec <= 90.0f,
              "an element-file object stored off the sky");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<MplaRecord> mpla(kCapacity);
    static std::vector<UnmpRecord> unmp(kCapacity);
    static std::vector<CometRecord> comets(kCapacity);
    static std::vector<MplaIdRecord> mplaId(kCapacity);
    static std::vector<UnmpIdRecord> unmpId(kCapacity);
    static std::vector<CometIdRecord> cometId(kCapacity);
    static std::vector<MinorPlanetEphRecord> eph(kCapacity);
    static std::vector<CometEphRecord> cometEph(kCapacity);
    fuzz::quiet_stdout();
    if (size < 2) return 0;
    const uint8_t reader = data[1];
    const std::string path = fuzz::write_scratch_file("ORBIT.DAT", data + 2, size - 2);

    fuzz::fresh_chart(data[0]);
    g_settings.orbitEquinox = (reader & 0x20) ? kOrbitEquinox1950 : kOrbitEquinox2000;
    g_settings.cometTailLength = (reader & 0x40) ? 1 : 0;
    g_settings.allSkyView = (reader & 0x80) ? 1 : 0;
    const int marks = (reader & 0x10) ? 1 : 0;
    fuzz::push_harmless_key();
    int16_t count = 0;
    switch ((reader & 0x0F) % 9) {
    case 0: count = read_mpla_file(path, mpla.data(), kCapacity, marks); check_placed(mpla, count); break;
    case 1: count = read_unmp_file(path, unmp.data(), kCapacity, marks); check_placed(unmp, count); break;
    case 2: count = read_comet_file(path, comets.data(), kCapacity, marks); check_placed(comets, count); break;
    case 3: count = read_mpla_id_file(path, mplaId.data(), kCapacity); break;
    case 4: count = read_unmp_id_file(path, unmpId.data(), kCapacity); break;
    case 5: count = read_comet_id_file(path, cometId.data(), kCapacity); break;
    case 6: count = read_mpla_eph_file(path, eph.data(), kCapacity); break;
    case 7: count = read_unmp_eph_file(path, eph.data(), kCapacity); break;
    default: count = read_comet_eph_file(path, cometEph.data(), kCapacity); break;
    }
    fuzz::drain_keys();
    check(count >= 0 && count <= kCapacity, "count outside 0 .. capacity");
    return 0;
}
