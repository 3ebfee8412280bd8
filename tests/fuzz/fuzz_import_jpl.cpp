// Fuzz target: zeda-import's readers of the JPL small-body answers
// (asteroids.dat and comets.dat, both tried on every input), and the
// MPLA.DAT / UNMP.DAT and COMET.DAT line writers on what they read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "tools/import/zeda_import.h"

namespace {

// Aborts rather than returning an error, because libFuzzer records an input as failing only when
// the process dies; stderr names the broken rule.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_import_jpl: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::write_scratch_file("small_bodies.json", data, size);
    std::string error;

    OrbitSource planets;
    const int planetResult = read_asteroids_json(path, &planets, &error);
    check(planetResult == 1 || (planetResult == -1 && !error.empty()), "asteroids: neither 1 nor -1 with a message");
    if (planetResult == 1) {
        // Each row read must be either stored or counted as incomplete: 7 rows with 5 entries
        // stored need incomplete to be 2, so a row dropped silently aborts here.
        check(planets.rows == static_cast<int>(planets.planets.size()) + planets.incomplete, "asteroids: rows lost");
        for (const MinorPlanetEntry& p : planets.planets) {
            const std::string line = minor_planet_line(p);
            // An empty line is accepted as the writer giving no line for an entry; any other
            // length would shift the fixed columns.
            check(line.empty() || line.size() == kMinorPlanetLineBytes, "minor-planet line of the wrong length");
            check(minor_planet_number_text(p.number).size() == 5, "minor-planet number not 5 characters");
        }
    }

    // Without this, a message left by the asteroid reader would let a comet failure with no
    // message of its own pass the check below.
    error.clear();
    OrbitSource comets;
    const int cometResult = read_comets_json(path, &comets, &error);
    check(cometResult == 1 || (cometResult == -1 && !error.empty()), "comets: neither 1 nor -1 with a message");
    if (cometResult == 1) {
        check(comets.rows == static_cast<int>(comets.comets.size()) + comets.incomplete, "comets: rows lost");
        for (const CometEntry& c : comets.comets) {
            const std::string line = comet_line(c);
            check(line.empty() || line.size() == kCometLineBytes, "comet line of the wrong length");
        }
    }
    return 0;
}
