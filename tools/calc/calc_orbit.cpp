// zeda-calc `orbit FILE LINE_NUMBER JD [--site LONGITUDE LATITUDE HEIGHT]
// [--equinox 1950|2000] [--elements 1950|2000]`: the object on one line of
// an element file placed as the chart readers place it. JD is the chart
// JulianDay (dynamical time); the site's longitude (east positive) and
// latitude in degrees, its height in metres (default 135 E, 35 N, 0 m).
// Prints R.A. and Decl. in degrees on the chart equinox (default 2000),
// delta and r in AU and the magnitude (H, G for minor planets, the first
// magnitude pair for comets). A file that does not open, or elements that
// give no place, exit with code 1; bad arguments with code 2.
#include <cmath>
#include <cstdio>
#include <string>
#include <strings.h>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "astro/time.h"
#include "shell/chart_settings.h"
#include "tools/calc/calc_commands.h"
#include "ui/dos_files.h"

namespace {

using Args = std::vector<std::string>;

// A file whose name begins "COMET" holds comet lines; any other minor
// planets.
bool comet_file(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return strncasecmp(base.c_str(), "COMET", 5) == 0;
}

bool equinox_word(const std::string& word, int16_t* chart, int16_t* orbit) {
    if (word == "1950") {
        if (chart) *chart = kEquinox1950;
        if (orbit) *orbit = kOrbitEquinox1950;
        return true;
    }
    if (word == "2000") {
        if (chart) *chart = kEquinox2000;
        if (orbit) *orbit = kOrbitEquinox2000;
        return true;
    }
    return false;
}

}  // namespace

int calc_orbit(const Args& args) {
    const char* name = "orbit";
    settings_reset(&g_settings);
    ChartSettings& s = g_settings;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--site") {
            double v[3];
            if (i + 3 >= args.size() || !calc_parse_double(args[i + 1].c_str(), &v[0]) ||
                !calc_parse_double(args[i + 2].c_str(), &v[1]) || !calc_parse_double(args[i + 3].c_str(), &v[2]))
                return calc_bad_arguments(name, "--site needs LONGITUDE LATITUDE (degrees) and HEIGHT (metres)");
            if (v[1] < -90.0 || v[1] > 90.0) return calc_bad_arguments(name, "the latitude lies in -90 .. 90");
            s.site.longitude = v[0] * kRadPerDeg;
            s.site.latitude = v[1] * kRadPerDeg;
            s.site.height = v[2];
            i += 3;
        } else if (a == "--equinox") {
            if (i + 1 >= args.size() || !equinox_word(args[i + 1], &s.equinox, nullptr))
                return calc_bad_arguments(name, "--equinox is 1950 or 2000");
            ++i;
        } else if (a == "--elements") {
            if (i + 1 >= args.size() || !equinox_word(args[i + 1], nullptr, &s.orbitEquinox))
                return calc_bad_arguments(name, "--elements is 1950 or 2000");
            ++i;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            return calc_bad_arguments(name, ("unknown option " + a).c_str());
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3) return calc_bad_arguments(name, "FILE, LINE_NUMBER and JD are needed");
    long lineNumber = 0;
    if (!calc_parse_int(positional[1].c_str(), 1, 100000000, &lineNumber))
        return calc_bad_arguments(name, "LINE_NUMBER is a line of the file, from 1");
    double jd = 0.0;
    if (!calc_parse_double(positional[2].c_str(), &jd)) return calc_bad_arguments(name, "JD is a Julian Day");
    s.chartJD = jd;

    const std::string& path = positional[0];
    DosFile file;
    if (!dos_open(&file, path, "r")) {
        std::fprintf(stderr, "zeda-calc: orbit: cannot open %s\n", path.c_str());
        return 1;
    }
    std::string line;
    long at = 0;
    bool found = false;
    while (dos_read_line(&file, &line, 0))
        if (++at == lineNumber) {
            found = true;
            break;
        }
    dos_close(&file);
    if (!found) return calc_bad_arguments(name, "the file has fewer lines");

    const bool comet = comet_file(path);
    MinorPlanetLine planet;
    CometLine cometLine;
    const int parsed = comet ? parse_comet_line(line, s.orbitEquinox, s.cometTailLength, &cometLine)
                             : parse_minor_planet_line(line, s.orbitEquinox, &planet);
    if (!parsed) return calc_bad_arguments(name, "the line is blank");
    const OrbitElements& el = comet ? cometLine.elements : planet.elements;

    double sunDistance = 0.0;
    const Vec3 sun = sun_from_site(jd, s.site, &sunDistance);
    double ra = 0.0, dec = 0.0, r = 0.0, delta = 0.0;
    if (!orbit_sky_position(jd, el, sun, &ra, &dec, &r, &delta)) {
        std::fprintf(stderr, "zeda-calc: orbit: the elements give no place at this date\n");
        return 1;
    }
    const double mag = comet ? comet_magnitude(cometLine.magnitude[0], cometLine.magnitude[1], r, delta)
                             : minor_planet_magnitude(planet.h, planet.g, r, delta,
                                                      phase_angle(sunDistance, r, delta));
    std::printf("%.17g %.17g %.17g %.17g %.17g\n", ra, dec, delta, r, mag);
    return 0;
}
