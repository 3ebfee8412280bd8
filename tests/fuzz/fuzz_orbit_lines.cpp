// Fuzz target: the parsers of the element lines of MPLA.DAT / UNMP.DAT and
// COMET.DAT, and the orbit code the element readers run on what they parse.
// Input: one byte (bit 0: elements on 1950.0, bit 1: the long comet tail
// step), then lines, each passed with its line end to both parsers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "shell/chart_settings.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_orbit_lines: %s\n", what);
        std::abort();
    }
}

bool blank(const std::string& line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

// Where the element readers place an object (light time, distances, the
// phase angle) and its magnitude.
void place(const OrbitElements& el, bool comet) {
    const Vec3 sun{0.3, -0.8, -0.35};
    double ra, dec, r, delta;
    if (!orbit_sky_position(2451545.0, el, sun, &ra, &dec, &r, &delta)) return;
    check(ra >= 0.0 && ra <= 360.0 && dec >= -90.0 && dec <= 90.0, "placed outside the sky");
    const double beta = phase_angle(std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z), r, delta);
    magnitude_tenths(comet ? comet_magnitude(el.magH, el.magSlope, r, delta)
                           : minor_planet_magnitude(el.magH, el.magSlope, r, delta, beta));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int16_t equinox = (data[0] & 1) ? kOrbitEquinox1950 : kOrbitEquinox2000;
    const int16_t tail = (data[0] & 2) ? 1 : 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        start = end == std::string::npos ? text.size() : end + 1;

        MinorPlanetLine planet;
        const int gotPlanet = parse_minor_planet_line(line, equinox, &planet);
        check(gotPlanet == (blank(line) ? 0 : 1), "minor planet: blank and parsed disagree");
        if (gotPlanet == 1) {
            check(planet.remark.empty() || line.size() == kMinorPlanetLineLength, "remark from a short line");
            minor_planet_number(planet.number);
            place(planet.elements, false);
        }

        CometLine comet;
        const int gotComet = parse_comet_line(line, equinox, tail, &comet);
        check(gotComet == (blank(line) ? 0 : 1), "comet: blank and parsed disagree");
        if (gotComet == 1) {
            check(comet.perihelionMonth >= 0 && comet.perihelionMonth <= 12, "month outside 0 .. 12");
            check(comet.note.empty() || line.size() == kCometLineLength, "note from a short line");
            place(comet.elements, true);
        }
    }
    return 0;
}
