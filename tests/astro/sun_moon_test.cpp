// The Sun and the Moon against PyEphem (committed reference table) and
// ERFA; the observer's offset, the aberration and nutation steps, and the
// precession matrix to B1950.0.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/coordinates.h"
#include "astro/orbits.h"
#include "astro/sun_moon.h"
#include "astro/time.h"

namespace {

constexpr double kArcsec = 1.0 / 3600.0;  // in degrees
constexpr double kRad = kDegPerRad;

struct SunRow {
    double jd, lon, lat, radius, ra1950, dec1950;
};
struct MoonRow {
    double jd, lon, lat, parallax;
};
struct MoonTopoRow {
    double jd, lonE, lat, height, ra1950, dec1950;
};

#include "tests/astro/sun_moon_reference.inc"
#include "tests/astro/moon_dense_reference.inc"

const SunRow kSunRows[] = {SUN_REFERENCE_ROWS};
const MoonRow kMoonRows[] = {MOON_REFERENCE_ROWS};
const MoonTopoRow kMoonTopoRows[] = {MOON_TOPOCENTRIC_ROWS};
const MoonRow kMoonDenseRows[] = {MOON_DENSE_ROWS};
const MoonTopoRow kMoonDenseTopoRows[] = {MOON_DENSE_TOPOCENTRIC_ROWS};

double wrap180(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// Angle between two directions, degrees.
double separation_deg(double ra1, double dec1, double ra2, double dec2) {
    return eraSeps(ra1, dec1, ra2, dec2) * kRad;
}

// The accuracy table of docs/zeda-calc.md, sampled densely: 1500 dates of
// 1900-2100 geocentric and 1500 topocentric (three sites in turn, PyEphem's
// Delta T). The bounds are the table's, which come from 80 000 dates of the
// same script (MOON_DENSE_COUNT=80000): 0.0076, 0.0044, 0.0016 and 0.022
// degree at worst.
TEST(MoonDense, WithinTheDocumentedBounds) {
    double worstLon = 0.0, worstLat = 0.0, worstPar = 0.0, worstTopo = 0.0;
    for (const MoonRow& row : kMoonDenseRows) {
        double l, b, p;
        moon_ecliptic(row.jd, &l, &b, &p);
        worstLon = std::max(worstLon, std::fabs(wrap180(l * kRad - row.lon)));
        worstLat = std::max(worstLat, std::fabs(b * kRad - row.lat));
        worstPar = std::max(worstPar, std::fabs(p * kRad - row.parallax));
    }
    for (const MoonTopoRow& row : kMoonDenseTopoRows) {
        ObserverSite site;
        site.longitude = row.lonE / kRad;
        site.latitude = row.lat / kRad;
        site.height = row.height;
        double ra, dec, sigma;
        moon_for_display(row.jd, site, &ra, &dec, &sigma);
        worstTopo = std::max(worstTopo, separation_deg(ra, dec, row.ra1950 / kRad, row.dec1950 / kRad));
    }
    std::printf("Moon, %zu dates: longitude %.5f, latitude %.5f, parallax %.5f, topocentric %.5f degree\n",
                std::size(kMoonDenseRows), worstLon, worstLat, worstPar, worstTopo);
    EXPECT_LE(worstLon, 0.008);
    EXPECT_LE(worstLat, 0.005);
    EXPECT_LE(worstPar, 0.0017);
    EXPECT_LE(worstTopo, 0.023);
}

}  // namespace
