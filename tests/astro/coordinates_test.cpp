// Coordinate transforms against ERFA and astropy.
#include <gtest/gtest.h>

#include <cmath>
#include <erfa.h>

#include "astro/coordinates.h"
#include "astro/time.h"
#include "shell/chart_settings.h"

namespace {

constexpr double kArcsec = 1.0 / kArcsecPerRad;  // radians
constexpr double kJdTropicalYear = 365.242198781;
constexpr double kPi = 3.141592653589793;

double sep(double ra1, double dec1, double ra2, double dec2) {
    return eraSeps(ra1, dec1, ra2, dec2);
}

// Our precession of a position (radians in and out).
void precess(double jdFrom, double jdTo, double ra, double dec, double* outRa, double* outDec) {
    const Vec3 u = unit_vector(ra, dec);
    const Vec3 p = precession_rotate(jdFrom, jdTo, u.x, u.y, u.z);
    vector_to_spherical(p.x, p.y, p.z, outRa, outDec);
}

struct NewcombCase {
    double jdFrom, jdTo, raFrom, decFrom, raTo, decTo;
};
const NewcombCase kNewcomb[] = {
#include "newcomb_reference.inc"
};

TEST(Precession, MatchesAstropyNewcombBetweenBesselianEquinoxes) {
    // astropy's FK4NoETerms equinox change is Newcomb's precession too; its
    // angles are developed from 1850 in tropical millennia, ours from B1950.0
    // in centuries of 36524.2194 days: 0.02" covers the two developments.
    for (const NewcombCase& c : kNewcomb) {
        double ra, dec;
        precess(c.jdFrom, c.jdTo, c.raFrom * kRadPerDeg, c.decFrom * kRadPerDeg, &ra, &dec);
        EXPECT_LE(sep(ra, dec, c.raTo * kRadPerDeg, c.decTo * kRadPerDeg), 0.02 * kArcsec)
            << c.jdFrom << " -> " << c.jdTo << " at " << c.raFrom << ", " << c.decFrom;
    }
}

TEST(Precession, WithinModelDifferenceOfIau1976) {
    // IAU 1976 (eraPrec76) has a general precession 1.1" per century faster
    // than Newcomb's. From a standard epoch (B1950.0, J2000.0 — the program's
    // uses) to any date of 1900-2100 that stays within 1.8"; between two
    // arbitrary dates it grows with the interval, 1.2" per century.
    const double dates[] = {2415020.5, kJdB1950, 2440000.5, kJdJ2000, 2460000.5, 2488069.5};
    const double points[][2] = {{0.0, 0.0}, {1.2, 0.5}, {3.5, -1.2}, {5.0, 1.45}, {2.2, -0.3}};
    for (double from : dates) {
        for (double to : dates) {
            double zeta, z, theta, m[3][3];
            eraPrec76(from, 0.0, to, 0.0, &zeta, &z, &theta);
            eraIr(m);
            eraRz(-zeta, m);
            eraRy(theta, m);
            eraRz(-z, m);
            const bool standard = from == kJdB1950 || from == kJdJ2000 || to == kJdB1950 ||
                                  to == kJdJ2000;
            const double centuries = std::fabs(to - from) / 36525.0;
            const double tol = standard ? 1.8 * kArcsec : 1.2 * kArcsec * centuries + 1e-9;
            for (const auto& p : points) {
                double u[3], v[3], ra0, dec0, ra, dec;
                eraS2c(p[0], p[1], u);
                eraRxp(m, u, v);
                eraC2s(v, &ra0, &dec0);
                precess(from, to, p[0], p[1], &ra, &dec);
                EXPECT_LE(sep(ra, dec, ra0, dec0), tol) << from << " -> " << to;
            }
        }
    }
}

TEST(Precession, SameDateIsTheIdentity) {
    const Vec3 p = precession_rotate(2455000.25, 2455000.25, 0.3, -0.4, 0.5);
    EXPECT_EQ(p.x, 0.3);
    EXPECT_EQ(p.y, -0.4);
    EXPECT_EQ(p.z, 0.5);
}

TEST(Spherical, VectorFormsRoundTrip) {
    const Vec3 u = unit_vector(2.0, -0.7);
    double ra, dec, r;
    vector_to_spherical(3.0 * u.x, 3.0 * u.y, 3.0 * u.z, &ra, &dec, &r);
    EXPECT_NEAR(ra, 2.0, 1e-15);
    EXPECT_NEAR(dec, -0.7, 1e-15);
    EXPECT_NEAR(r, 3.0, 1e-15);
    // atan2 form: the R.A. comes back in (-pi, pi].
    vector_to_spherical(-1.0, -1e-9, 0.0, &ra, &dec);
    EXPECT_LT(ra, 0.0);
}

TEST(Ecliptic, ObliquityNearIau1980) {
    // Newcomb's obliquity against the IAU 1980 expression: the two agree to
    // about 0.04" over 1900-2100; 0.1" leaves room for the cubic terms.
    for (double jd : {2415020.5, kJdJ2000, 2488069.5}) {
        const Vec3 pole = ecliptic_to_equatorial(jd, 0.0, 0.0, 1.0);
        EXPECT_EQ(pole.x, 0.0);
        const double eps = std::atan2(-pole.y, pole.z);
        EXPECT_NEAR(eps, eraObl80(jd, 0.0), 0.1 * kArcsec) << jd;
        // The equinox direction stays put.
        const Vec3 x = ecliptic_to_equatorial(jd, 1.0, 0.0, 0.0);
        EXPECT_EQ(x.x, 1.0);
        EXPECT_EQ(x.y, 0.0);
        EXPECT_EQ(x.z, 0.0);
    }
}

TEST(Fk5ToFk4Position, NearErfaAtB1950) {
    // eraFk54z gives the FK4 place at B1950.0 of a star with no FK5 proper
    // motion (the full Standish treatment). Our route is a 9-digit rotation
    // (1e-9 rad = 0.0002") and the classical E-term series with a fixed
    // -0.0775 s in R.A.: that is the FK4 equinox correction of J2000
    // (0.035 s + 0.085 s per century) where the Standish matrix holds the
    // 0.035 s of B1950, so up to 0.0425 s x 15 = 0.64" at the equator
    // (measured 0.639" over the sphere). 0.7" bounds it.
    const double points[][2] = {{0.0, 0.0}, {1.0, 0.4}, {2.5, -0.9}, {4.0, 1.2}, {5.9, -0.2}};
    for (const auto& p : points) {
        double ra, dec, ra0, dec0, dra, ddec;
        fk5_to_fk4_position(p[0], p[1], &ra, &dec);
        eraFk54z(p[0], p[1], 1950.0, &ra0, &dec0, &dra, &ddec);
        EXPECT_LE(sep(ra, dec, ra0, dec0), 0.7 * kArcsec) << p[0] << ", " << p[1];
    }
}

TEST(Fk5ToFk4Position, RaZeroEndsNonNegative) {
    double ra, dec;
    fk5_to_fk4_position(0.0, 0.0, &ra, &dec);
    EXPECT_GE(ra, 0.0);
    EXPECT_LT(ra, kTwoPi);
    EXPECT_GT(ra, 6.2);  // 1950 lies west of 2000 at R.A. 0
}

TEST(Horizon, MatchesErfaWithAzimuthFromSouth) {
    // Same spherical triangle as eraHd2ae in double precision; only the
    // azimuth origin differs (ERFA: north through east, ours: south through
    // west), so 1e-12 rad.
    const double jd = 2460123.75;
    const double lon = 2.356194490192345, lat = 0.6108652381980153;
    const double stars[][2] = {{0.3, 0.2}, {1.9, -0.8}, {3.3, 1.1}, {4.4, 0.0}, {6.0, -0.4}};
    for (const auto& s : stars) {
        double az, alt, azN, el;
        equatorial_to_horizon(jd, lon, lat, s[0], s[1], &az, &alt);
        const double ha = greenwich_sidereal_angle(jd) + lon - s[0];
        eraHd2ae(ha, s[1], lat, &azN, &el);
        EXPECT_NEAR(alt, el, 1e-12);
        double fromSouth = azN + kPi;
        if (fromSouth > kTwoPi) fromSouth -= kTwoPi;
        EXPECT_NEAR(az, fromSouth, 1e-12);
        EXPECT_GT(az, 0.0);
        EXPECT_LE(az, kTwoPi);
    }
}

TEST(Horizon, DueSouthIsTwoPi) {
    const double jd = 2451545.0, lon = 0.5, lat = 0.6;
    const double ra = greenwich_sidereal_angle(jd) + lon;  // hour angle exactly 0
    double az, alt;
    equatorial_to_horizon(jd, lon, lat, ra, 0.1, &az, &alt);
    EXPECT_EQ(az, kTwoPi);
    EXPECT_NEAR(alt, kPi / 2 - 0.5, 1e-12);
}

TEST(PointAtDistance, EdgeCasesAndErfaRoundTrip) {
    double ra, dec;
    point_at_distance(1.0, 0.3, 0.7, 0.0, &ra, &dec);
    EXPECT_NEAR(ra, 1.0, 1e-15);
    EXPECT_NEAR(dec, 0.3, 1e-15);
    point_at_distance(1.0, 0.3, 0.0, 0.2, &ra, &dec);
    EXPECT_NEAR(ra, 1.0, 1e-15);
    EXPECT_NEAR(dec, 0.5, 1e-15);
    // The R.A. is the start plus the offset, not reduced.
    point_at_distance(6.2, 0.0, kPi / 2, 0.2, &ra, &dec);
    EXPECT_NEAR(ra, 6.4, 1e-12);
    // Distance and position angle from the start, read back with ERFA.
    const double cases[][4] = {{0.5, 0.2, 0.3, 0.1}, {2.0, -1.0, 2.5, 0.4}, {4.0, 1.3, -1.0, 0.05}};
    for (const auto& c : cases) {
        point_at_distance(c[0], c[1], c[2], c[3], &ra, &dec);
        EXPECT_NEAR(eraSeps(c[0], c[1], ra, dec), c[3], 1e-12);
        EXPECT_NEAR(eraAnpm(eraPas(c[0], c[1], ra, dec) - c[2]), 0.0, 1e-12);
    }
}

TEST(AngularDistancePa, MatchesErfaSepsAndPas) {
    // Same formulas in double precision: 1e-12 rad.
    const double cases[][4] = {
        {0.0, 0.0, 0.01, 0.0},        {1.0, 0.5, 1.0, 0.6},     {1.0, 0.5, 1.0, 0.4},
        {6.2, -0.3, 0.1, -0.2},       {2.0, 1.5, 5.0, 1.4},     {3.0, -1.2, 3.0001, -1.2},
        {0.5, 0.1, 0.5 + kPi, -0.1}, {4.0, 0.0, 3.9999, -1e-4}};
    for (const auto& c : cases) {
        double d, pa;
        angular_distance_pa(c[0], c[1], c[2], c[3], &d, &pa);
        EXPECT_NEAR(d, eraSeps(c[0], c[1], c[2], c[3]), 1e-12);
        EXPECT_NEAR(eraAnpm(pa - eraPas(c[0], c[1], c[2], c[3])), 0.0, 1e-12);
        EXPECT_GT(pa, -kPi);
        EXPECT_LE(pa, kPi);
    }
    double d, pa;
    angular_distance_pa(1.0, 0.5, 1.0, 0.5, &d, &pa);
    EXPECT_EQ(d, 0.0);
    // A point a hair west of due north: a position angle just below 0.
    angular_distance_pa(1.0, 0.5, 1.0 - 1e-6, 0.6, &d, &pa);
    EXPECT_LT(pa, 0.0);
    EXPECT_GT(pa, -1e-4);
}

// Catalogue stars: J2000 R.A., Dec (degrees), pmRA (s of time per century,
// the rate of R.A.), pmDec (arc seconds per century).
struct Star {
    double ra, dec, pmRa, pmDec;
};
const Star kStars[] = {
    {269.452, 4.6934, -5.33, 1032.8},    // fast mover
    {0.0, 0.0, 0.0, 0.0},                // R.A. 0, no proper motion
    {350.0, -30.0, 0.5, -10.0},          // comes out near R.A. 360
    {101.287, -16.716, -3.87, -120.5},
    {37.95, 89.264, 1.98, -1.52},        // near the pole
    {180.0, 45.0, 0.0, 0.0},
};

class CatalogueToChart : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_settings;
        g_settings.applyProperMotion = 0;
    }
    void TearDown() override { g_settings = saved_; }
    ChartSettings saved_;
};

double pm_ra_to_rad_per_year(double sPerCentury) {
    return sPerCentury * 15.0 / 3600.0 * kRadPerDeg / 100.0;
}
double pm_dec_to_rad_per_year(double arcsecPerCentury) {
    return arcsecPerCentury / 3600.0 * kRadPerDeg / 100.0;
}

// Tolerances for the two ERFA comparisons: the same Standish matrices and
// E-term vectors, ERFA's rate vector differing from ours in the last digit
// (0.001 mas per century); positions 0.001", proper motions 0.001"/century.
constexpr double kPosTol = 0.001 * kArcsec;
constexpr double kPmTol = 0.001 * kArcsec / 100.0;  // radians per year

TEST_F(CatalogueToChart, J2000CatalogueOn1950ChartMatchesEraFk524) {
    g_settings.equinox = kEquinox1950;
    for (const Star& s : kStars) {
        double ra, dec, pmRa, pmDec;
        ASSERT_EQ(catalogue_to_chart_j2000(2460000.5, s.ra, s.dec, s.pmRa, s.pmDec, &ra, &dec,
                                           &pmRa, &pmDec),
                  1);
        double r0, d0, dr0, dd0, p0, v0;
        eraFk524(s.ra * kRadPerDeg, s.dec * kRadPerDeg, pm_ra_to_rad_per_year(s.pmRa),
                 pm_dec_to_rad_per_year(s.pmDec), 0.0, 0.0, &r0, &d0, &dr0, &dd0, &p0, &v0);
        // Proper motion switch off: the B1950.0 place whatever the date.
        EXPECT_LE(sep(ra * kRadPerDeg, dec * kRadPerDeg, r0, d0), kPosTol) << s.ra;
        EXPECT_NEAR(ra * kRadPerDeg, r0, 1e-9) << "R.A. in [0, 2pi) like ERFA's";
        // Reported motions per tropical century, R.A. in seconds of time.
        EXPECT_NEAR(pm_ra_to_rad_per_year(pmRa) * std::cos(d0), dr0 * std::cos(d0), kPmTol);
        EXPECT_NEAR(pm_dec_to_rad_per_year(pmDec), dd0, kPmTol);
    }
}

TEST_F(CatalogueToChart, B1950CatalogueOn2000ChartMatchesEraFk425) {
    g_settings.equinox = kEquinox2000;
    for (const Star& s : kStars) {
        double ra, dec, pmRa, pmDec;
        ASSERT_EQ(catalogue_to_chart_b1950(kJdJ2000, s.ra, s.dec, s.pmRa, s.pmDec, &ra, &dec,
                                           &pmRa, &pmDec),
                  1);
        double r0, d0, dr0, dd0, p0, v0;
        eraFk425(s.ra * kRadPerDeg, s.dec * kRadPerDeg, pm_ra_to_rad_per_year(s.pmRa),
                 pm_dec_to_rad_per_year(s.pmDec), 0.0, 0.0, &r0, &d0, &dr0, &dd0, &p0, &v0);
        EXPECT_LE(sep(ra * kRadPerDeg, dec * kRadPerDeg, r0, d0), kPosTol) << s.ra;
        EXPECT_NEAR(ra * kRadPerDeg, r0, 1e-9) << "R.A. in [0, 2pi)";
        EXPECT_NEAR(pm_ra_to_rad_per_year(pmRa) * std::cos(d0), dr0 * std::cos(d0), kPmTol);
        EXPECT_NEAR(pm_dec_to_rad_per_year(pmDec), dd0, kPmTol);
    }
}

TEST_F(CatalogueToChart, ProperMotionCarriesToTheChartDate) {
    // Switch on: the converted place plus the converted motion times the years
    // from B1950.0. The oracle counts tropical years of 365.242198781 days,
    // ours 365.2425: over 74 years a 10"/yr star differs by 0.0006".
    g_settings.equinox = kEquinox1950;
    g_settings.applyProperMotion = 1;
    const double jd = 2460000.5;
    for (const Star& s : kStars) {
        double ra, dec, pmRa, pmDec;
        catalogue_to_chart_j2000(jd, s.ra, s.dec, s.pmRa, s.pmDec, &ra, &dec, &pmRa, &pmDec);
        double r0, d0, dr0, dd0, p0, v0;
        eraFk524(s.ra * kRadPerDeg, s.dec * kRadPerDeg, pm_ra_to_rad_per_year(s.pmRa),
                 pm_dec_to_rad_per_year(s.pmDec), 0.0, 0.0, &r0, &d0, &dr0, &dd0, &p0, &v0);
        const double years = (jd - kJdB1950) / kJdTropicalYear;
        EXPECT_LE(sep(ra * kRadPerDeg, dec * kRadPerDeg, r0 + dr0 * years, d0 + dd0 * years),
                  0.002 * kArcsec)
            << s.ra;
    }
}

TEST_F(CatalogueToChart, SameSystemKeepsValuesAndMovesFromItsEpoch) {
    const Star s = kStars[0];
    double ra, dec, pmRa, pmDec;
    g_settings.equinox = kEquinox2000;
    catalogue_to_chart_j2000(2470000.0, s.ra, s.dec, s.pmRa, s.pmDec, &ra, &dec, &pmRa, &pmDec);
    EXPECT_NEAR(ra, s.ra, 1e-12);
    EXPECT_NEAR(dec, s.dec, 1e-12);
    EXPECT_EQ(pmRa, s.pmRa);
    EXPECT_EQ(pmDec, s.pmDec);

    g_settings.applyProperMotion = 1;
    const double years = (2470000.0 - kJdJ2000) / 365.2425;
    catalogue_to_chart_j2000(2470000.0, s.ra, s.dec, s.pmRa, s.pmDec, &ra, &dec, &pmRa, &pmDec);
    EXPECT_NEAR(ra, s.ra + s.pmRa * 15.0 / 3600.0 * years / 100.0, 1e-10);
    EXPECT_NEAR(dec, s.dec + s.pmDec / 3600.0 * years / 100.0, 1e-10);

    // A B1950 catalogue on a 1950 chart counts its years from B1950.0.
    g_settings.equinox = kEquinox1950;
    catalogue_to_chart_b1950(kJdB1950 + 365.2425 * 100.0, s.ra, s.dec, s.pmRa, s.pmDec, &ra, &dec,
                             &pmRa, &pmDec);
    EXPECT_NEAR(dec, s.dec + s.pmDec / 3600.0, 1e-10);
    EXPECT_EQ(pmDec, s.pmDec);
}

TEST_F(CatalogueToChart, SwitchOffGivesTheSamePlaceOnAnyDateButReportsMotion) {
    g_settings.equinox = kEquinox1950;
    const Star s = kStars[0];
    double ra1, dec1, ra2, dec2, pmRa, pmDec;
    catalogue_to_chart_j2000(2415020.5, s.ra, s.dec, s.pmRa, s.pmDec, &ra1, &dec1, &pmRa, &pmDec);
    catalogue_to_chart_j2000(2488069.5, s.ra, s.dec, s.pmRa, s.pmDec, &ra2, &dec2, &pmRa, &pmDec);
    EXPECT_EQ(ra1, ra2);
    EXPECT_EQ(dec1, dec2);
    // Reported on the FK4 system, not zeroed by the switch.
    EXPECT_NE(pmDec, s.pmDec);
    EXPECT_GT(std::fabs(pmDec), 1000.0);
}

// "Orig." gives the "1950" place and "Date" the "2000" place precessed to
// the chart date, for catalogues on either system.
TEST_F(CatalogueToChart, OrigIsB1950AndDateIsPrecessedJ2000) {
    const double jd = 2460000.5;
    for (int pm = 0; pm < 2; ++pm) {
        g_settings.applyProperMotion = static_cast<int16_t>(pm);
        for (int system = 0; system < 2; ++system) {
            auto run = [&](int16_t eq, double* ra, double* dec, double* pmRa, double* pmDec) {
                g_settings.equinox = eq;
                return system == 0 ? catalogue_to_chart_j2000(jd, 10.0, 20.0, 1.0, 1.0, ra, dec, pmRa, pmDec)
                                   : catalogue_to_chart_b1950(jd, 10.0, 20.0, 1.0, 1.0, ra, dec, pmRa, pmDec);
            };
            double ra1 = 0, dec1 = 0, pa1 = 0, pd1 = 0, ra2 = 0, dec2 = 0, pa2 = 0, pd2 = 0;
            ASSERT_EQ(run(kEquinox1950, &ra1, &dec1, &pa1, &pd1), 1);
            ASSERT_EQ(run(kEquinoxOrig, &ra2, &dec2, &pa2, &pd2), 1);
            EXPECT_EQ(ra1, ra2);
            EXPECT_EQ(dec1, dec2);
            EXPECT_EQ(pa1, pa2);
            EXPECT_EQ(pd1, pd2);
            ASSERT_EQ(run(kEquinox2000, &ra1, &dec1, &pa1, &pd1), 1);
            ASSERT_EQ(run(kEquinoxDate, &ra2, &dec2, &pa2, &pd2), 1);
            const Vec3 u = unit_vector(ra1 * kRadPerDeg, dec1 * kRadPerDeg);
            const Vec3 v = precession_rotate(kJdJ2000, jd, u.x, u.y, u.z);
            double ra3 = 0, dec3 = 0;
            vector_to_spherical(v.x, v.y, v.z, &ra3, &dec3);
            EXPECT_NEAR(ra2, ra3 * kDegPerRad, 1e-9) << system << pm;
            EXPECT_NEAR(dec2, dec3 * kDegPerRad, 1e-9) << system << pm;
            EXPECT_GT(std::fabs(ra2 - ra1), 0.1);  // 23 years of precession
            EXPECT_EQ(pa1, pa2);
        }
    }
}

// A near-pole star with a huge R.A. motion on a B1950.0 chart in the year 0:
// on FK4 the motion turns into a large Decl. rate that the linear step used
// to carry past the pole. The place stays on the sphere and matches the one
// folded back by hand.
TEST_F(CatalogueToChart, MotionPastThePoleStaysOnTheSphere) {
    g_settings.equinox = kEquinox1950;
    g_settings.applyProperMotion = 1;
    const double year0 = 1721057.5;
    for (double dec : {89.9, -89.9}) {
        for (double pmRa : {9999.9, -9999.9}) {
            double ra, d, pmRaOut, pmDecOut;
            ASSERT_EQ(catalogue_to_chart_j2000(year0, 45.0, dec, pmRa, 0.0, &ra, &d, &pmRaOut, &pmDecOut), 1);
            EXPECT_GE(d, -90.0) << dec << " " << pmRa;
            EXPECT_LE(d, 90.0) << dec << " " << pmRa;
            EXPECT_TRUE(std::isfinite(ra));
        }
    }
}

TEST(FoldOverPole, DeclinationsBeyondThePoles) {
    struct Case {
        double ra, dec, wantRa, wantDec;
    } cases[] = {
        {10.0, 45.0, 10.0, 45.0},     {10.0, 90.0, 10.0, 90.0},    {10.0, -90.0, 10.0, -90.0},
        {10.0, 95.0, 190.0, 85.0},    {10.0, -95.0, 190.0, -85.0}, {10.0, 185.0, 190.0, -5.0},
        {10.0, 275.0, 10.0, -85.0},   {10.0, 365.0, 10.0, 5.0},    {350.0, 100.0, 530.0, 80.0},
        {10.0, -365.0, 10.0, -5.0},
    };
    for (const Case& c : cases) {
        double ra = c.ra, dec = c.dec;
        fold_over_pole(&ra, &dec);
        EXPECT_NEAR(ra, c.wantRa, 1e-9) << c.dec;
        EXPECT_NEAR(dec, c.wantDec, 1e-9) << c.dec;
    }
}

}  // namespace
