// zeda-calc commands over the Sun and Moon routines: the places the charts
// and the panel show, referred to B1950.0. JD is the chart JulianDay
// (dynamical time); angles in degrees.
#include <cstdio>
#include <string>

#include "astro/sun_moon.h"
#include "tools/calc/calc_commands.h"

namespace {

int count_error(const char* name, int expected, int got) {
    const std::string what = "expected " + std::to_string(expected) + (expected == 1 ? " argument" : " arguments") +
                             ", got " + std::to_string(got);
    return calc_bad_arguments(name, what.c_str());
}

}  // namespace

// sun JD -> R.A. and Decl. (degrees, mean equinox of B1950.0), R (AU).
int calc_sun(int argc, char** argv) {
    if (argc != 1) return count_error("sun", 1, argc);
    double jd;
    if (!calc_parse_double(argv[0], &jd)) return calc_bad_arguments("sun", "JD is not a number");
    double ra, dec, r;
    sun_for_display(jd, &ra, &dec, &r);
    std::printf("%.17g %.17g %.17g\n", ra * kDegPerRad, dec * kDegPerRad, r);
    return 0;
}

// moon JD LONGITUDE LATITUDE HEIGHT -> topocentric R.A. and Decl. (degrees,
// B1950.0, nutation and annual aberration taken out) and sigma (degrees).
int calc_moon(int argc, char** argv) {
    if (argc != 4) return count_error("moon", 4, argc);
    double v[4];
    for (int i = 0; i < 4; ++i)
        if (!calc_parse_double(argv[i], &v[i]))
            return calc_bad_arguments("moon", "JD, LONGITUDE, LATITUDE and HEIGHT must be numbers");
    if (v[2] < -90.0 || v[2] > 90.0) return calc_bad_arguments("moon", "LATITUDE must lie in -90 .. 90");
    ObserverSite site;
    site.longitude = v[1] * kRadPerDeg;
    site.latitude = v[2] * kRadPerDeg;
    site.height = v[3];
    double ra, dec, sigma;
    moon_for_display(v[0], site, &ra, &dec, &sigma);
    std::printf("%.17g %.17g %.17g\n", ra * kDegPerRad, dec * kDegPerRad, sigma * kDegPerRad);
    return 0;
}
