// The orbit solvers against libnova's heliocentric positions, whole
// geocentric places against PyEphem (committed reference table), the branch
// rules, the light-time loop, phase angle, magnitudes and the reduction of
// elements from 2000.0 to 1950.0.
#include <erfa.h>
#include <gtest/gtest.h>
#include <libnova/elliptic_motion.h>
#include <libnova/hyperbolic_motion.h>
#include <libnova/parabolic_motion.h>

#include <cmath>
#include <numbers>
#include <string>

#include "astro/coordinates.h"
#include "astro/orbits.h"
#include "astro/sun_moon.h"

namespace {

constexpr double kRad = kDegPerRad;
constexpr double kArcsec = 1.0 / 3600.0;  // degrees
// libnova's heliocentric positions are equatorial with this obliquity
// (J2000.0); ours with that of 1950.0.
constexpr double kLibnovaObliquityDeg = 23.4392911;
constexpr double kCosEps1950 = 0.91743695, kSinEps1950 = 0.39788118;

struct Vec {
    double x, y, z;
};

Vec equatorial_to_ecliptic(Vec v, double ce, double se) { return Vec{v.x, v.y * ce + v.z * se, -v.y * se + v.z * ce}; }

double norm(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double angle_arcsec(Vec a, Vec b) {
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * kRad * 3600.0;
}

// Our heliocentric ecliptic vector from a solver's x, y in the orbit plane.
Vec our_ecliptic(const OrbitElements& el, double x, double y) {
    const Vec eq{x * el.p.x + y * el.q.x, x * el.p.y + y * el.q.y, x * el.p.z + y * el.q.z};
    return equatorial_to_ecliptic(eq, kCosEps1950, kSinEps1950);
}

Vec libnova_ecliptic(const ln_rect_posn& p) {
    const double e = kLibnovaObliquityDeg / kRad;
    return equatorial_to_ecliptic(Vec{p.X, p.Y, p.Z}, std::cos(e), std::sin(e));
}

OrbitElements make_elements(double q, double e, double wDeg, double nodeDeg, double incDeg, JulianDay t) {
    OrbitElements el;
    el.perihelionTime = t;
    el.perihelionDistance = q;
    el.eccentricity = e;
    if (e < 1.0) {
        el.semiMajorAxis = q / (1.0 - e);
        el.meanMotion = kGaussianGravitation / (el.semiMajorAxis * std::sqrt(el.semiMajorAxis));
    }
    el.argPerihelion = wDeg / kRad;
    el.ascendingNode = nodeDeg / kRad;
    el.inclination = incDeg / kRad;
    orbit_vectors(el.argPerihelion, el.ascendingNode, el.inclination, &el.p, &el.q);
    return el;
}

// libnova's heliocentric place of the same orbit at t + dt.
Vec libnova_position(const OrbitElements& el, double dt) {
    ln_rect_posn p{};
    const double jd = el.perihelionTime + dt;
    const double w = el.argPerihelion * kRad, node = el.ascendingNode * kRad, inc = el.inclination * kRad;
    if (el.eccentricity < 1.0) {
        ln_ell_orbit o{el.semiMajorAxis, el.eccentricity, inc, w, node, el.meanMotion * kRad, el.perihelionTime};
        ln_get_ell_helio_rect_posn(&o, jd, &p);
    } else if (el.eccentricity == 1.0) {
        ln_par_orbit o{el.perihelionDistance, inc, w, node, el.perihelionTime};
        ln_get_par_helio_rect_posn(&o, jd, &p);
    } else {
        ln_hyp_orbit o{el.perihelionDistance, el.eccentricity, inc, w, node, el.perihelionTime};
        ln_get_hyp_helio_rect_posn(&o, jd, &p);
    }
    return libnova_ecliptic(p);
}

struct OrbitRow {
    const char* name;
    int kind;  // 0 minor planet (H, G), 1 comet (H, K)
    double t, q, a, e, n, w, node, inc, h, slope;
    double jd, ra1950, dec1950, delta, r, mag;
};

#include "tests/astro/orbit_reference.inc"

const OrbitRow kOrbitRows[] = {ORBIT_REFERENCE_ROWS};

}  // namespace

// The elliptic solution against libnova for circular to e = 0.95 orbits,
// near perihelion and far from it: within 1" in direction and 3e-8 AU in
// distance per AU (libnova agrees with an exact Kepler solution to 0.0001";
// the iteration stops at 1e-9 in the eccentric anomaly, 0.0002").
TEST(EllipticSolve, AgainstLibnova) {
    const double es[] = {0.0, 0.0167, 0.2, 0.5, 0.8, 0.95};
    const double dts[] = {-3000.0, -400.0, -30.0, 0.0, 0.3, 17.0, 250.0, 1234.5, 40000.0};
    for (double e : es) {
        const OrbitElements el = make_elements(1.3 * (1.0 - e) + 0.2, e, 35.0, 110.0, 12.0, 2451000.5);
        for (double dt : dts) {
            double x, y, r;
            elliptic_solve(el, dt, &x, &y, &r);
            const Vec ours = our_ecliptic(el, x, y);
            const Vec ref = libnova_position(el, dt);
            EXPECT_LT(angle_arcsec(ours, ref), 1.0) << "e " << e << " dt " << dt;
            // The iteration stops when h changes by less than 1e-9; at e = 0.95
            // near perihelion that leaves up to 20 times as much in E.
            EXPECT_NEAR(r, norm(ref), 3e-8 * norm(ref)) << "e " << e << " dt " << dt;
            // The obliquity constants of 1950.0 are given to 8 digits, so P and Q
            // are unit vectors to 1e-8.
            EXPECT_NEAR(norm(ours), r, 2e-8 * r);
        }
    }
}

// A circular orbit: the eccentric anomaly is the mean anomaly at once.
TEST(EllipticSolve, CircularOrbit) {
    OrbitElements el = make_elements(2.0, 0.0, 0.0, 0.0, 0.0, 2450000.5);
    double x, y, r;
    elliptic_solve(el, 100.0, &x, &y, &r);
    const double m = el.meanMotion * 100.0;
    EXPECT_DOUBLE_EQ(r, 2.0);
    EXPECT_DOUBLE_EQ(x, 2.0 * std::cos(m));
    EXPECT_DOUBLE_EQ(y, 2.0 * std::sin(m));
}

// Barker's equation: s + s^3 / 3 = w, for small, large and negative w.
TEST(ParabolicSolve, SolvesBarkersEquation) {
    EXPECT_EQ(parabolic_solve(0.0), 0.0);
    for (double w : {1e-6, 0.01, 0.5, 1.0, 7.0, 100.0, 5000.0, -0.3, -40.0}) {
        const double s = parabolic_solve(w);
        EXPECT_NEAR(s + s * s * s / 3.0, w, 1e-9 * std::max(1.0, std::fabs(w))) << w;
    }
}

// The series method against libnova on both sides of e = 1 (elliptic,
// parabolic and hyperbolic routines) wherever the series holds: 1" in
// direction, 1e-7 in r / r (the series stops at A^7; its last term bounds
// the error to about 1e-8).
TEST(NearParabolicSolve, AgainstLibnova) {
    const double es[] = {0.950001, 0.97, 0.99, 0.999, 0.99999, 1.0, 1.00001, 1.001, 1.01, 1.05};
    const double dts[] = {-200.0, -60.0, -5.0, 0.0, 2.5, 30.0, 90.0, 300.0};
    int compared = 0;
    for (double e : es) {
        const OrbitElements el = make_elements(0.6, e, 250.0, 40.0, 130.0, 2450500.5);
        for (double dt : dts) {
            double x, y, r;
            const double s = near_parabolic_solve(el, dt, &x, &y, &r);
            const Vec ours = our_ecliptic(el, x, y);
            const Vec ref = libnova_position(el, dt);
            EXPECT_LT(angle_arcsec(ours, ref), 1.0) << "e " << e << " dt " << dt;
            EXPECT_NEAR(r, norm(ref), 1e-7 * norm(ref)) << "e " << e << " dt " << dt;
            if (s != 0.0 || dt == 0.0) ++compared;
        }
    }
    EXPECT_GT(compared, 60);  // most cases ran the series, not the fall-back
}

// e = 1 exactly: the plain parabola, u = 1: r = q (1 + s^2) with s from
// Barker's equation of W = k dt / sqrt(2 q^3).
TEST(NearParabolicSolve, ExactParabola) {
    const OrbitElements el = make_elements(0.8, 1.0, 0.0, 0.0, 0.0, 2450000.5);
    double x, y, r;
    const double dt = 45.0;
    const double s = near_parabolic_solve(el, dt, &x, &y, &r);
    const double w = kGaussianGravitation * dt / std::sqrt(2.0 * 0.8 * 0.8 * 0.8);
    EXPECT_DOUBLE_EQ(s, parabolic_solve(w));
    EXPECT_DOUBLE_EQ(r, 0.8 * (1.0 + s * s));
    EXPECT_DOUBLE_EQ(y, 2.0 * 0.8 * s);
}

// Far from perihelion on a short-period orbit A grows past the series'
// limit (0.00036155 A^7 > 1e-8): the elliptic solution is written and 0
// returned. Just inside the limit the series still runs.
TEST(NearParabolicSolve, FallsBackToElliptic) {
    const OrbitElements el = make_elements(0.6, 0.96, 10.0, 20.0, 30.0, 2450000.5);
    double x, y, r, ex, ey, er;
    EXPECT_EQ(near_parabolic_solve(el, 2000.0, &x, &y, &r), 0.0);
    elliptic_solve(el, 2000.0, &ex, &ey, &er);
    EXPECT_EQ(x, ex);
    EXPECT_EQ(y, ey);
    EXPECT_EQ(r, er);
    EXPECT_NE(near_parabolic_solve(el, 20.0, &x, &y, &r), 0.0);
    // A record without a and n (as a comet line gives q and e) falls back
    // on the ellipse of q and e.
    OrbitElements bare = el;
    bare.semiMajorAxis = 0.0;
    bare.meanMotion = 0.0;
    EXPECT_EQ(near_parabolic_solve(bare, 2000.0, &x, &y, &r), 0.0);
    EXPECT_NEAR(r, er, 1e-12);
}

// The two-body motion integrated from perihelion (Runge-Kutta, 0.02-day
// steps): an independent place on any conic, in the orbit plane.
void integrate_from_perihelion(double q, double e, double dt, double* x, double* y) {
    const double mu = kGaussianGravitation * kGaussianGravitation;
    double s[4] = {q, 0.0, 0.0, std::sqrt(mu * (1.0 + e) / q)};
    auto deriv = [mu](const double* u, double* d) {
        const double r = std::hypot(u[0], u[1]);
        const double f = -mu / (r * r * r);
        d[0] = u[2];
        d[1] = u[3];
        d[2] = f * u[0];
        d[3] = f * u[1];
    };
    const int steps = static_cast<int>(std::ceil(std::fabs(dt) / 0.02));
    const double h = dt / steps;
    for (int n = 0; n < steps; ++n) {
        double k1[4], k2[4], k3[4], k4[4], t[4];
        deriv(s, k1);
        for (int i = 0; i < 4; ++i) t[i] = s[i] + h / 2 * k1[i];
        deriv(t, k2);
        for (int i = 0; i < 4; ++i) t[i] = s[i] + h / 2 * k2[i];
        deriv(t, k3);
        for (int i = 0; i < 4; ++i) t[i] = s[i] + h * k3[i];
        deriv(t, k4);
        for (int i = 0; i < 4; ++i) s[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    }
    *x = s[0];
    *y = s[1];
}

// On the far arms of a hyperbola the series in A runs away (A < 0 grows
// without bound: garbage, then NaN). Past the same bound as on the elliptic
// side the hyperbolic Kepler equation is solved instead and 0 returned; the
// place agrees with the integrated motion (libnova's hyperbolic routine
// gives NaN out there) to 1" and 1e-7 in r / r. Interstellar objects have
// e = 1.2 and 3.4.
TEST(NearParabolicSolve, FallsBackToHyperbolic) {
    int fallBacks = 0;
    for (double e : {1.05, 1.2, 2.0, 3.36}) {
        const OrbitElements el = make_elements(0.5, e, 0.0, 0.0, 0.0, 2450000.5);
        for (double dt : {-900.0, 300.0, 1000.0, 3000.0}) {
            double x, y, r;
            if (near_parabolic_solve(el, dt, &x, &y, &r) == 0.0) ++fallBacks;
            double ix, iy;
            integrate_from_perihelion(0.5, e, dt, &ix, &iy);
            EXPECT_LT(angle_arcsec(Vec{x, y, 0.0}, Vec{ix, iy, 0.0}), 1.0) << e << " " << dt;
            EXPECT_NEAR(r, std::hypot(ix, iy), 1e-7 * r) << e << " " << dt;
            EXPECT_NEAR(std::hypot(x, y), r, 1e-9 * r);
        }
    }
    // All but e = 1.05 at 300 days, where the series still holds.
    EXPECT_EQ(fallBacks, 15);
}

// e = 0.95 takes the elliptic method (a, n), e = 0.950001 the near-parabolic
// one (q): a record whose q is deliberately not a (1 - e) shows which ran.
TEST(GeocentricPosition, BranchAtE095) {
    const Vec3 sun{0.0, 0.0, 0.0};  // from the Sun's centre: delta = r
    for (double e : {0.95, 0.950001}) {
        OrbitElements el = make_elements(1.0, e, 0.0, 0.0, 0.0, 2450000.5);
        el.perihelionDistance = 2.0;  // a (1 - e) is 1.0
        Vec3 g;
        double ra, dec, delta, r;
        geocentric_position(2450000.5, el, sun, &g, &ra, &dec, &delta, &r);
        // At perihelion (dt is only the light time) r is nearly a (1 - e) for
        // the elliptic method and q for the series.
        if (e == 0.95)
            EXPECT_NEAR(r, 1.0, 1e-3);
        else
            EXPECT_NEAR(r, 2.0, 1e-3);
    }
}

// The light-time loop converges from its first guess of 1.5 AU also for an
// object 40 AU away: the place written is that of jd - delta x 0.0057755
// days, seen at distance delta.
TEST(GeocentricPosition, LightTimeFixedPoint) {
    const OrbitElements el = make_elements(39.0, 0.05, 100.0, 200.0, 8.0, 2440000.5);
    Vec3 sun;
    sun_vector_b1950(2455000.5, &sun, nullptr);
    Vec3 g;
    double ra, dec, delta, r;
    EXPECT_EQ(geocentric_position(2455000.5, el, sun, &g, &ra, &dec, &delta, &r), 1);
    EXPECT_GT(delta, 35.0);
    double x, y, rr;
    elliptic_solve(el, 2455000.5 - delta * kLightTimeDaysPerAu - el.perihelionTime, &x, &y, &rr);
    const Vec3 v{x * el.p.x + y * el.q.x + sun.x, x * el.p.y + y * el.q.y + sun.y, x * el.p.z + y * el.q.z + sun.z};
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), delta, 2e-9);
    EXPECT_NEAR(rr, r, 1e-9);
    EXPECT_NEAR(g.x, v.x, 1e-8);
    EXPECT_NEAR(std::atan2(g.y, g.x), ra, 1e-15);
}

// Whole geocentric places of real minor planets and comets from the same
// elements (PyEphem's 32-bit copies, equinox 2000.0, reduced to 1950.0 by
// elements_2000_to_1950) against PyEphem's astrometric places referred to
// B1950.0. The two differ by our Sun (Newcomb's theory, up to 2.5"), the
// FK4 frame of ours and the FK5 frame PyEphem precesses into (about 1"),
// and PyEphem's parabolic solution (about 20" off, ORACLES.md); a comet
// close to the Earth magnifies the Sun's error by R / delta (Hyakutake
// passed at 0.1 AU). 1' for the parabola, a few arc seconds for the others
// (measured: 2" at worst, 9" for Hyakutake at 0.1 AU); a missing light
// time (up to 40" for Eros, minutes for Hyakutake) or a wrong equinox
// (0.7 degree) falls far outside.
TEST(GeocentricPosition, RealBodiesAgainstPyEphem) {
    for (const OrbitRow& row : kOrbitRows) {
        OrbitElements el;
        el.perihelionTime = row.t;
        el.perihelionDistance = row.q;
        el.semiMajorAxis = row.a;
        el.eccentricity = row.e;
        el.meanMotion = row.n;
        elements_2000_to_1950(row.w / kRad, row.node / kRad, row.inc / kRad, &el.argPerihelion,
                              &el.ascendingNode, &el.inclination);
        orbit_vectors(el.argPerihelion, el.ascendingNode, el.inclination, &el.p, &el.q);
        Vec3 sun;
        SunPolar sunPolar;
        sun_vector_b1950(row.jd, &sun, &sunPolar);
        Vec3 g;
        double ra, dec, delta, r;
        geocentric_position(row.jd, el, sun, &g, &ra, &dec, &delta, &r);
        const double sep = eraSeps(ra, dec, row.ra1950 / kRad, row.dec1950 / kRad) * kRad;
        const std::string what = std::string(row.name) + " jd " + std::to_string(row.jd);
        if (row.e == 1.0) {
            // PyEphem's own parabola is off by about 20" and 2e-4 AU.
            EXPECT_LT(sep, 60.0 * kArcsec) << what;
            EXPECT_NEAR(delta, row.delta, 3e-4) << what;
        } else {
            // Our Sun is good to 2.5" (about 1.2e-5 AU across the line of
            // sight), the frames differ by about 1": 2.5" plus the Sun's
            // error seen from the object's distance.
            EXPECT_LT(sep, (2.5 + 1.0 / row.delta) * kArcsec) << what;
            // The Sun's distance error is 2e-6 AU.
            EXPECT_NEAR(delta, row.delta, 1e-5 * row.delta + 2e-6) << what;
        }
        EXPECT_NEAR(r, row.r, 1e-5 * row.r) << what;
        // Magnitudes: PyEphem keeps them to 0.01.
        double mag;
        if (row.kind == 0) {
            const double beta = phase_angle(sunPolar.radius, r, delta);
            mag = minor_planet_magnitude(row.h, row.slope, r, delta, beta);
        } else {
            mag = comet_magnitude(row.h, row.slope, r, delta);
        }
        EXPECT_NEAR(mag, row.mag, 0.011) << what;
    }
}

// Phase angle at the object and the angle at the Earth of the same
// triangle, against the law of cosines; a flat triangle (opposition or
// conjunction) gives 0, not NaN.
TEST(PhaseAngle, BothCornersOfTheTriangle) {
    const double cases[][3] = {{1.0, 1.0, 1.0}, {1.0, std::sqrt(2.0), 1.0}, {0.983, 2.7, 1.9}, {1.01, 0.4, 0.8}};
    for (const auto& c : cases) {
        const double bigR = c[0], r = c[1], d = c[2];
        const double atObject = std::acos((r * r + d * d - bigR * bigR) / (2 * r * d));
        const double atEarth = std::acos((bigR * bigR + d * d - r * r) / (2 * bigR * d));
        EXPECT_NEAR(phase_angle(bigR, r, d), atObject, 1e-12);
        EXPECT_NEAR(phase_angle_at_earth(bigR, r, d), atEarth, 1e-12);
    }
    EXPECT_NEAR(phase_angle(1.0, 1.0, 1.0) * kRad, 60.0, 1e-12);
    EXPECT_NEAR(phase_angle_at_earth(1.0, std::sqrt(2.0), 1.0) * kRad, 90.0, 1e-9);
    EXPECT_EQ(phase_angle(1.0, 3.0, 2.0), 0.0);          // opposition
    EXPECT_NEAR(phase_angle_at_earth(1.0, 3.0, 2.0) * kRad, 180.0, 1e-6);
    EXPECT_NEAR(phase_angle(1.0, 0.5, 0.5) * kRad, 180.0, 1e-6);  // inferior conjunction
    // Rounding just past flat: no NaN.
    EXPECT_EQ(phase_angle(1.0, 0.5, 1.5 + 1e-15), 0.0);
}

// H at r = delta = 1 AU; H, G at zero phase is H + 5 log10(r delta).
TEST(Magnitudes, CometAndMinorPlanet) {
    EXPECT_DOUBLE_EQ(comet_magnitude(7.5, 10.0, 1.0, 1.0), 7.5);
    EXPECT_DOUBLE_EQ(comet_magnitude(7.5, 10.0, 2.0, 0.5), 7.5 + 5.0 * std::log10(0.5) + 10.0 * std::log10(2.0));
    EXPECT_NEAR(minor_planet_magnitude(3.34, 0.12, 2.0, 1.5, 0.0), 3.34 + 5.0 * std::log10(3.0), 1e-12);
    // Fainter with phase.
    EXPECT_GT(minor_planet_magnitude(3.34, 0.12, 2.0, 1.5, 0.3), minor_planet_magnitude(3.34, 0.12, 2.0, 1.5, 0.1));
}

// Elements on 2000.0 turned to 1950.0: with i = 0 the orbit lies in the
// ecliptic of 2000.0, inclined by J to that of 1950.0. For other orbits, an
// independent reduction through ERFA (ecliptic 2000 -> equator J2000 ->
// IAU 1976 precession to B1950.0 -> ecliptic 1950) puts the orbit's pole and
// perihelion within 1" of the reduced angles' (the reduction angles carry
// the 0.525" shift of the FK4 equinox from the FK5 one, as our B1950.0 is
// FK4; ERFA's precession has none). Directions, not angles: the
// node and the perihelion argument of a nearly flat orbit are ill-defined
// one by one.
TEST(Elements2000To1950, ZeroInclinationAndRotation) {
    double w, node, inc;
    elements_2000_to_1950(1.0, 2.0, 0.0, &w, &node, &inc);
    EXPECT_NEAR(inc * kRad, 0.00651966, 1e-8);

    const double eps2000 = 84381.448 / 3600.0 / kRad;
    const double eps1950 = 84404.8362 / 3600.0 / kRad;  // IAU 1976 at B1950.0
    double rp[3][3];
    eraPmat76(2433282.42345905, 0.0, rp);  // J2000.0 -> mean of B1950.0
    const double cases[][3] = {{73.4, 80.3, 10.6}, {111.87, 58.86, 162.24}, {130.2, 188.0, 124.9},
                               {350.0, 300.0, 89.9}, {10.0, 5.0, 0.5}};
    for (const auto& c : cases) {
        const double w0 = c[0] / kRad, n0 = c[1] / kRad, i0 = c[2] / kRad;
        double w1, n1, i1;
        elements_2000_to_1950(w0, n0, i0, &w1, &n1, &i1);
        // Pole of the orbit and direction of the perihelion on the ecliptic of 2000.
        const double pole[3] = {std::sin(i0) * std::sin(n0), -std::sin(i0) * std::cos(n0), std::cos(i0)};
        const double peri[3] = {std::cos(w0) * std::cos(n0) - std::sin(w0) * std::sin(n0) * std::cos(i0),
                                std::cos(w0) * std::sin(n0) + std::sin(w0) * std::cos(n0) * std::cos(i0),
                                std::sin(w0) * std::sin(i0)};
        auto to1950 = [&](const double v[3], double out[3]) {
            double eq[3] = {v[0], v[1] * std::cos(eps2000) - v[2] * std::sin(eps2000),
                                  v[1] * std::sin(eps2000) + v[2] * std::cos(eps2000)};
            double b[3];
            eraRxp(rp, eq, b);
            out[0] = b[0];
            out[1] = b[1] * std::cos(eps1950) + b[2] * std::sin(eps1950);
            out[2] = -b[1] * std::sin(eps1950) + b[2] * std::cos(eps1950);
        };
        double pole50[3], peri50[3];
        to1950(pole, pole50);
        to1950(peri, peri50);
        // The same vectors from the reduced angles.
        const double pole1[3] = {std::sin(i1) * std::sin(n1), -std::sin(i1) * std::cos(n1), std::cos(i1)};
        const double peri1[3] = {std::cos(w1) * std::cos(n1) - std::sin(w1) * std::sin(n1) * std::cos(i1),
                                 std::cos(w1) * std::sin(n1) + std::sin(w1) * std::cos(n1) * std::cos(i1),
                                 std::sin(w1) * std::sin(i1)};
        EXPECT_LT(angle_arcsec(Vec{pole1[0], pole1[1], pole1[2]}, Vec{pole50[0], pole50[1], pole50[2]}), 1.0) << c[0];
        EXPECT_LT(angle_arcsec(Vec{peri1[0], peri1[1], peri1[2]}, Vec{peri50[0], peri50[1], peri50[2]}), 1.0) << c[0];
        EXPECT_GE(i1, 0.0);
        EXPECT_LE(i1, std::numbers::pi);
    }
}
