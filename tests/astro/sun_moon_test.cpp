// The Sun and the Moon against PyEphem (committed reference table) and
// ERFA; the observer's offset, the aberration and nutation steps, and the
// precession matrix to B1950.0.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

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

}  // namespace

// The place of date over 1900-2100. The theory with its full perturbation
// table holds to about 2.5" against a modern ephemeris; the mean longitude is
// counted from the FK4 equinox, which drifts by about 1.1" a century from the
// dynamical one, and PyEphem's own Sun is good to 0.6". 5" leaves room for
// both and still catches a wrong or missing term of the table (the largest
// rows are 5"-7"). 0.01 degree (36") is the accuracy the charts need.
TEST(SunPosition, PlaceOfDateAgainstPyEphem1900To2100) {
    double worstLon = 0.0, worstLat = 0.0, worstR = 0.0;
    for (const SunRow& row : kSunRows) {
        SunPolar p;
        Vec3 v;
        sun_position(row.jd, &v, &p);
        const double dLon = wrap180(p.lambda * kRad - row.lon);
        const double dLat = p.beta * kRad - row.lat;
        worstLon = std::max(worstLon, std::fabs(dLon));
        worstLat = std::max(worstLat, std::fabs(dLat));
        worstR = std::max(worstR, std::fabs(p.radius - row.radius));
        EXPECT_LT(std::fabs(dLon), 5.0 * kArcsec) << "jd " << row.jd;
        // Latitude stays within 0.3" of the ecliptic; the table's latitude
        // terms bring it to 0.1".
        EXPECT_LT(std::fabs(dLat), 0.5 * kArcsec) << "jd " << row.jd;
        // 2e-5 AU: the log R terms of the table are good to 2e-6 AU; PyEphem's
        // distance to about 1e-6 AU.
        EXPECT_LT(std::fabs(p.radius - row.radius), 1e-5) << "jd " << row.jd;
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), p.radius, 1e-12);
    }
    EXPECT_LT(worstLon, 0.01);
    RecordProperty("worst_lon_arcsec", std::to_string(worstLon * 3600.0));
    RecordProperty("worst_lat_arcsec", std::to_string(worstLat * 3600.0));
    RecordProperty("worst_r_au", std::to_string(worstR));
}

// The equatorial vector uses the obliquity 23.452294 degrees at T = 0
// (1900 January 0.5): recover it from the vector and the polar place.
TEST(SunPosition, ObliquityAtT0) {
    SunPolar p;
    Vec3 v;
    sun_position(2415020.0, &v, &p);
    // y = R (cos e cos b sin l - sin e sin b), z = R (sin e cos b sin l + cos e sin b):
    // (y, z) is (cos b sin l, sin b) turned by e.
    const double eps = std::atan2(v.z, v.y) - std::atan2(std::sin(p.beta), std::cos(p.beta) * std::sin(p.lambda));
    // 84428.26" is 23.4522944 degrees.
    EXPECT_NEAR(wrap180(eps * kRad), 23.452294, 1e-6);
}

// For the orbit code and the charts: the Sun referred to B1950.0 by the
// polynomial matrix (sun_vector_b1950) and by the precession rotation
// (sun_for_display) against PyEphem's astrometric place of B1950.0. PyEphem
// refers it to the FK5 frame, ours to FK4 (about 0.5" apart at B1950.0) and
// precesses by IAU 1976: 6" holds both.
TEST(SunPosition, ReferredToB1950AgainstPyEphem) {
    double worst = 0.0;
    for (const SunRow& row : kSunRows) {
        Vec3 v;
        sun_vector_b1950(row.jd, &v, nullptr);
        double ra, dec;
        vector_to_spherical(v.x, v.y, v.z, &ra, &dec);
        const double sep = separation_deg(ra, dec, row.ra1950 / kRad, row.dec1950 / kRad);
        worst = std::max(worst, sep);
        EXPECT_LT(sep, 6.0 * kArcsec) << "jd " << row.jd;
        double ra2, dec2, r;
        sun_for_display(row.jd, &ra2, &dec2, &r);
        EXPECT_GE(ra2, 0.0);
        EXPECT_LT(ra2, kTwoPi);
        EXPECT_LT(separation_deg(ra2, dec2, row.ra1950 / kRad, row.dec1950 / kRad), 6.0 * kArcsec)
            << "jd " << row.jd;
        EXPECT_NEAR(r, row.radius, 1e-5);
    }
    RecordProperty("worst_arcsec", std::to_string(worst * 3600.0));
}

// The polynomial matrix is the transpose of Newcomb's precession from
// B1950.0 to the date: the identity at B1950.0 itself, and within 0.1" of
// precession_rotate over 1900-2100 (its terms are truncated at t^5).
TEST(PrecessDateToB1950, IdentityAtB1950AndAgreesWithRotation) {
    const Vec3 id = precess_date_to_b1950(kJdB1950, 0.3, -0.4, 0.5);
    EXPECT_EQ(id.x, 0.3);
    EXPECT_EQ(id.y, -0.4);
    EXPECT_EQ(id.z, 0.5);
    const double dirs[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, -0.48, 0.64}};
    for (double jd : {2415020.5, 2440000.5, 2451545.0, 2470000.5, 2488069.5}) {
        for (const auto& d : dirs) {
            const Vec3 a = precess_date_to_b1950(jd, d[0], d[1], d[2]);
            const Vec3 b = precession_rotate(jd, kJdB1950, d[0], d[1], d[2]);
            const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
            const double diff = std::sqrt(dx * dx + dy * dy + dz * dz);
            EXPECT_LT(diff * kRad, 0.1 * kArcsec) << "jd " << jd;
        }
    }
}

// The lunar series against PyEphem over 1900-2100. The series is truncated
// to 62 longitude and 46 latitude terms (0.007 and 0.003 degree at worst
// against ERFA's moon98, which it was fitted to), its secular terms are those
// of the classical series (which drift by 0.003 degree by 2100), and PyEphem
// differs from moon98 by up to about 10": longitude and latitude are held to
// 0.01 degree (measured at these dates: 0.005 and 0.003; densely 0.0076 and
// 0.0044), inside the 0.02 degree the charts need.
TEST(MoonEcliptic, AgainstPyEphem1900To2100) {
    double worstLon = 0.0, worstLat = 0.0, worstPar = 0.0;
    for (const MoonRow& row : kMoonRows) {
        double l, b, p;
        moon_ecliptic(row.jd, &l, &b, &p);
        const double dLon = wrap180(l * kRad - row.lon);
        const double dLat = b * kRad - row.lat;
        const double dPar = p * kRad - row.parallax;
        worstLon = std::max(worstLon, std::fabs(dLon));
        worstLat = std::max(worstLat, std::fabs(dLat));
        worstPar = std::max(worstPar, std::fabs(dPar));
        EXPECT_LT(std::fabs(dLon), 0.01) << "jd " << row.jd;
        EXPECT_LT(std::fabs(dLat), 0.01) << "jd " << row.jd;
        // 8 parallax terms: good to 0.002 degree (0.2% of the distance).
        EXPECT_LT(std::fabs(dPar), 0.003) << "jd " << row.jd;
    }
    RecordProperty("worst_lon_deg", std::to_string(worstLon));
    RecordProperty("worst_lat_deg", std::to_string(worstLat));
    RecordProperty("worst_parallax_deg", std::to_string(worstPar));
}

// The Moon as the charts place it: seen from the site, referred to B1950.0,
// nutation and annual aberration taken out, against PyEphem's topocentric
// astrometric place with the annual aberration taken out. Besides the
// series (0.005 degree), the Earth's rotation angle is taken at the chart's
// dynamical time, as the sidereal time of the system is: Delta T x 15" of
// rotation turns the observer's offset, which moves the place by that angle
// times the parallax (0.005 degree today, 0.014 degree with PyEphem's 225 s
// for 2100); the nutation step leaves the obliquity part (up to 9"). 0.025
// degree (measured at these dates: 0.016; densely 0.022).
TEST(MoonForDisplay, TopocentricB1950AgainstPyEphem) {
    double worst = 0.0;
    for (const MoonTopoRow& row : kMoonTopoRows) {
        ObserverSite site;
        site.longitude = row.lonE / kRad;
        site.latitude = row.lat / kRad;
        site.height = row.height;
        double ra, dec, sigma;
        moon_for_display(row.jd, site, &ra, &dec, &sigma);
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, kTwoPi);
        const double sep = separation_deg(ra, dec, row.ra1950 / kRad, row.dec1950 / kRad);
        worst = std::max(worst, sep);
        EXPECT_LT(sep, 0.025) << "jd " << row.jd;
        // sigma: the Earth's radius seen from the observer, 0.89 .. 1.03 degrees.
        EXPECT_GT(sigma * kRad, 0.88);
        EXPECT_LT(sigma * kRad, 1.04);
    }
    RecordProperty("worst_deg", std::to_string(worst));
}

// The topocentric shift is up to a degree: seen from a site the Moon moves
// away from the observer's zenith by about the parallax times the sine of
// the zenith distance. Against the geocentric place (the observer offset
// left out), the shift must equal that of the offset vector to 0.1".
TEST(MoonPosition, ObserverShiftMatchesOffsetVector) {
    const double jd = 2455000.5;
    ObserverSite site;  // default: 135 E, 35 N
    double ra, dec, sigma;
    moon_position(jd, jd, site, &ra, &dec, &sigma);
    double l, b, p;
    moon_ecliptic(jd, &l, &b, &p);
    Vec3 g = ecliptic_to_equatorial(jd, std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b));
    const double dist = kEarthRadiusKm / std::sin(p) / kKmPerAu;
    const Vec3 o = observer_offset(site.longitude, site.latitude, site.height, jd);
    const Vec3 t{g.x * dist + o.x, g.y * dist + o.y, g.z * dist + o.z};
    double ra2, dec2, r2;
    vector_to_spherical(t.x, t.y, t.z, &ra2, &dec2, &r2);
    if (ra2 < 0.0) ra2 += kTwoPi;
    EXPECT_LT(separation_deg(ra, dec, ra2, dec2), 0.1 * kArcsec);
    EXPECT_NEAR(sigma, std::asin(kEarthRadiusAu / r2), 1e-12);
    // And the shift is really there: about a degree from the geocentric place.
    double rg, dg;
    vector_to_spherical(g.x, g.y, g.z, &rg, &dg);
    const double shift = separation_deg(ra, dec, rg, dg);
    EXPECT_GT(shift, 0.1);
    EXPECT_LT(shift, 1.1);
}

// Asked for another equinox, the topocentric place is the place of date
// carried by the precession rotation (the observer's offset is added on the
// equator of date, not on the target equinox).
TEST(MoonPosition, EquinoxIsAPureRotation) {
    ObserverSite site;
    site.latitude = -0.5;
    site.height = 1500.0;
    for (double jd : {2415100.5, 2451545.0, 2488000.5}) {
        double raDate, decDate, sDate, ra50, dec50, s50;
        moon_position(jd, jd, site, &raDate, &decDate, &sDate);
        moon_position(jd, kJdB1950, site, &ra50, &dec50, &s50);
        const Vec3 u = unit_vector(raDate, decDate);
        const Vec3 w = precession_rotate(jd, kJdB1950, u.x, u.y, u.z);
        double raW, decW;
        vector_to_spherical(w.x, w.y, w.z, &raW, &decW);
        EXPECT_LT(separation_deg(ra50, dec50, raW, decW), 1e-4 * kArcsec) << "jd " << jd;
        EXPECT_NEAR(s50, sDate, 1e-14);
    }
}

// An observer on the equator at sea level is one Earth radius (sin 8.794"
// AU) from the centre, opposite to the local sidereal time; a pole-ward or
// raised observer follows the spheroid, C and S against their closed forms
// 1 / sqrt(cos^2 + (1 - f)^2 sin^2) and (1 - f)^2 C to the f^4 terms left
// out of the series (1e-10).
TEST(ObserverOffset, EquatorPolesAndSpheroid) {
    const double jd = 2451545.0;
    const double s = std::sin(kEarthRadiusAtOneAuRad);
    const double lonE = 0.7;
    const Vec3 o = observer_offset(lonE, 0.0, 0.0, jd);
    EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), s, 1e-17);
    EXPECT_EQ(o.z, 0.0);
    const double lst = local_sidereal_time(jd, lonE);
    double dirRa = std::atan2(o.y, o.x) * kRad;
    EXPECT_NEAR(wrap180(dirRa - (lst + 180.0)), 0.0, 1e-9);

    const double f = kEarthFlattening;
    for (double latDeg : {-90.0, -35.0, 0.0, 12.5, 45.0, 60.0, 90.0}) {
        const double phi = latDeg / kRad;
        for (double h : {0.0, 3000.0}) {
            const Vec3 v = observer_offset(0.0, phi, h, jd);
            const double c = 1.0 / std::sqrt(std::cos(phi) * std::cos(phi) +
                                             (1 - f) * (1 - f) * std::sin(phi) * std::sin(phi));
            const double sS = (1 - f) * (1 - f) * c;
            const double hh = kHeightFactorPerMetre * h;
            EXPECT_NEAR(std::hypot(v.x, v.y) / s, (c + hh) * std::fabs(std::cos(phi)), 1e-9) << latDeg;
            EXPECT_NEAR(-v.z / s, (sS + hh) * std::sin(phi), 1e-9) << latDeg;
        }
    }
}

// With L the Sun's longitude of date, aberration_correction undoes the annual
// aberration: ERFA's eraAb (the exact relativistic form with the Earth's true
// velocity) applied to a mean place, then our step, comes back to the mean
// place. The classical formula leaves out the eccentricity of the Earth's
// orbit (the E-terms, up to 0.34") and is applied here to J2000.0
// coordinates with the Sun of date (under 0.1" at these dates): 0.6".
TEST(AberrationCorrection, UndoesAnnualAberration) {
    const double dirs[][2] = {{0.0, 0.0}, {1.2, 0.4}, {2.9, -0.9}, {4.4, 1.2}, {5.8, -0.2}};
    double largest = 0.0;  // the aberration the step had to take out
    for (double jd : {2451545.0, 2451640.3, 2451790.8, 2451900.1, 2452010.6}) {
        double pvh[2][3], pvb[2][3];
        eraEpv00(jd, 0.0, pvh, pvb);
        double v[3];
        for (int k = 0; k < 3; ++k) v[k] = pvb[1][k] * kLightTimeDaysPerAu;
        const double sunDist = std::sqrt(pvh[0][0] * pvh[0][0] + pvh[0][1] * pvh[0][1] + pvh[0][2] * pvh[0][2]);
        const double bm1 = std::sqrt(1.0 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
        for (const auto& d : dirs) {
            double p[3], ppr[3];
            eraS2c(d[0], d[1], p);
            eraAb(p, v, sunDist, bm1, ppr);
            double ra, dec;
            eraC2s(ppr, &ra, &dec);
            largest = std::max(largest, separation_deg(ra, dec, d[0], d[1]));
            double ra2, dec2;
            aberration_correction(jd, ra, dec, &ra2, &dec2);
            EXPECT_LT(separation_deg(ra2, dec2, d[0], d[1]), 0.6 * kArcsec) << "jd " << jd;
        }
    }
    EXPECT_GT(largest, 19.0 * kArcsec);
}

// nutation_correction takes the 18.6-year term out of a true place of date:
// against ERFA's IAU 1980 nutation matrix (true = N mean), the rest is the
// semi-annual and shorter terms the step leaves out (up to about 1.5").
TEST(NutationCorrection, UndoesNutationOfDate) {
    const double dirs[][2] = {{0.3, 0.1}, {1.6, 1.1}, {3.3, -0.6}, {5.0, 0.8}};
    for (double jd : {2420000.5, 2440000.5, 2451545.0, 2457000.5, 2480000.5}) {
        double rn[3][3];
        eraNutm80(jd, 0.0, rn);
        for (const auto& d : dirs) {
            double p[3], t[3];
            eraS2c(d[0], d[1], p);
            eraRxp(rn, p, t);
            double ra, dec;
            eraC2s(t, &ra, &dec);
            double ra2, dec2;
            nutation_correction(jd, ra, dec, &ra2, &dec2);
            EXPECT_LT(separation_deg(ra2, dec2, d[0], d[1]), 2.0 * kArcsec) << "jd " << jd;
        }
    }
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
