// The orbit code on elements from damaged element lines: it must settle, and
// stay right, where a real orbit never goes.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/coordinates.h"
#include "astro/orbits.h"

namespace {

// A mean motion of 4000 rad/day over 2.5e6 days (a line whose epoch field
// reads 0): n dt is about 1e10 radians, where one unit in the last place is
// about 2e-6 rad. Solved in one revolution, Kepler's equation holds to the
// iteration's tolerance; solved on the raw value, the rounding of E = M + h
// left errors of that size and kept every step's change above the
// tolerance, so the loop ran to its 2,000,000-step bound in each light-time
// step (seconds for one object).
TEST(EllipticSolve, MeanAnomalyOfManyRevolutions) {
    OrbitElements el;
    el.eccentricity = 0.8657;
    el.semiMajorAxis = 22.0;
    el.meanMotion = 4000.0;
    const double dt = 2451545.0;
    const double kKeplerTolerance = 1e-8;  // rad: 10 times the iteration's own

    double x, y, r;
    elliptic_solve(el, dt, &x, &y, &r);
    const double e = el.eccentricity, a = el.semiMajorAxis;
    const double bigE = std::atan2(y / (a * std::sqrt(1.0 - e * e)), x / a + e);
    const double m = std::fmod(el.meanMotion * dt, kTwoPi);
    EXPECT_NEAR(std::remainder(bigE - e * std::sin(bigE) - m, kTwoPi), 0.0, kKeplerTolerance);
    EXPECT_NEAR(r, a * (1.0 - e * std::cos(bigE)), 1e-9 * a);

    Vec3 geo;
    double ra, dec, delta, dist;
    geocentric_position(2451545.0, el, Vec3{0.3, -0.8, -0.35}, &geo, &ra, &dec, &delta, &dist);
    EXPECT_TRUE(std::isfinite(ra) && std::isfinite(dec) && std::isfinite(delta));
}

}  // namespace
