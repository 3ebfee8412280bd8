// Precession of catalogue positions to the chart equinox.
#include "catalog/catalog_precession.h"

#include <cmath>

#include "astro/coordinates.h"
#include "shell/chart_settings.h"

// Works on a unit vector, so neither the 0h crossing nor a pole needs a case of its own. The
// angles come in by value, so a caller may pass the variables behind outRa and outDec as ra and
// dec too.
void precess_degrees(double jdFrom, double jdTo, double ra, double dec, double* outRa, double* outDec) {
    const Vec3 u = unit_vector(ra * kRadPerDeg, dec * kRadPerDeg);
    const Vec3 v = precession_rotate(jdFrom, jdTo, u.x, u.y, u.z);
    // atan2 gives -180 to 180 degrees, so a negative angle is lifted by a turn: -10 becomes 350.
    double alpha = std::atan2(v.y, v.x);
    while (alpha < 0.0) alpha += kTwoPi;
    *outRa = alpha * kDegPerRad;
    *outDec = std::atan2(v.z, std::hypot(v.x, v.y)) * kDegPerRad;
}

void precess_from_b1950(double ra, double dec, double* outRa, double* outDec) {
    switch (g_settings.equinox) {
    case kEquinox2000: precess_degrees(kJdB1950, kJdJ2000, ra, dec, outRa, outDec); return;
    case kEquinoxDate: precess_degrees(kJdB1950, g_settings.chartJD, ra, dec, outRa, outDec); return;
    // "Orig." and "1950" both land here, as the position is already on B1950.0.
    default: *outRa = ra; *outDec = dec; return;
    }
}

void precess_from_j2000(double ra, double dec, double* outRa, double* outDec) {
    switch (g_settings.equinox) {
    case kEquinoxOrig:
    case kEquinox1950: precess_degrees(kJdJ2000, kJdB1950, ra, dec, outRa, outDec); return;
    case kEquinoxDate: precess_degrees(kJdJ2000, g_settings.chartJD, ra, dec, outRa, outDec); return;
    default: *outRa = ra; *outDec = dec; return;
    }
}
