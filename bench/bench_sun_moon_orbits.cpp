// The Sun, the Moon and one orbit per call, beside libnova's routines for
// the same bodies (which use the longer VSOP87 and ELP 2000-82 theories).
#include <benchmark/benchmark.h>
#include <libnova/elliptic_motion.h>
#include <libnova/lunar.h>
#include <libnova/solar.h>

#include <cmath>

#include "astro/orbits.h"
#include "astro/sun_moon.h"

namespace {

// Dates stepped through 1900-2100 so no call repeats the last one.
double next_jd(double& jd) {
    // The caller owns jd, so each benchmark walks its own sequence. From 2415100 the first call
    // returns 2415137.123; the 1964th would pass 2488000 and returns 2415100 instead, after which
    // the same dates come round again.
    jd += 37.123;
    if (jd > 2488000.0) jd = 2415100.0;
    return jd;
}

// Both results go through DoNotOptimize, as otherwise the compiler could drop work whose output is
// unread. The date step is inside the timed loop here and in the libnova loops, so its small cost
// is on both sides.
void BM_sun_position(benchmark::State& state) {
    double jd = 2415100.0;
    for (auto _ : state) {
        Vec3 v;
        SunPolar p;
        sun_position(next_jd(jd), &v, &p);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_sun_position);

void BM_sun_for_display(benchmark::State& state) {
    double jd = 2415100.0;
    for (auto _ : state) {
        double ra, dec, r;
        sun_for_display(next_jd(jd), &ra, &dec, &r);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
    }
}
BENCHMARK(BM_sun_for_display);

void BM_libnova_solar_equ_coords(benchmark::State& state) {
    double jd = 2415100.0;
    for (auto _ : state) {
        ln_equ_posn p;
        ln_get_solar_equ_coords(next_jd(jd), &p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_libnova_solar_equ_coords);

// The site is default-constructed once outside the loop, so only the date varies between calls.
void BM_moon_position(benchmark::State& state) {
    double jd = 2415100.0;
    ObserverSite site;
    for (auto _ : state) {
        double ra, dec, sigma;
        moon_position(next_jd(jd), kJdB1950, site, &ra, &dec, &sigma);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
    }
}
BENCHMARK(BM_moon_position);

void BM_moon_for_display(benchmark::State& state) {
    double jd = 2415100.0;
    ObserverSite site;
    for (auto _ : state) {
        double ra, dec, sigma;
        moon_for_display(next_jd(jd), site, &ra, &dec, &sigma);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
    }
}
BENCHMARK(BM_moon_for_display);

void BM_libnova_lunar_equ_coords(benchmark::State& state) {
    double jd = 2415100.0;
    for (auto _ : state) {
        ln_equ_posn p;
        ln_get_lunar_equ_coords(next_jd(jd), &p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_libnova_lunar_equ_coords);

// A main-belt minor planet, the Sun's vector computed once as the readers do.
OrbitElements ceres_like() {
    // Eccentricity and semi-major axis are given and the rest of the shape follows: the perihelion
    // distance is 2.7666 * (1 - 0.0785) = 2.5494, and the mean motion is Kepler's third law, the
    // Gaussian constant over a^1.5 = 4.602. The angles are in radians.
    OrbitElements el;
    el.perihelionTime = 2458240.0;
    el.eccentricity = 0.0785;
    el.semiMajorAxis = 2.7666;
    el.perihelionDistance = el.semiMajorAxis * (1.0 - el.eccentricity);
    el.meanMotion = kGaussianGravitation / (el.semiMajorAxis * std::sqrt(el.semiMajorAxis));
    el.argPerihelion = 1.2815;
    el.ascendingNode = 1.4007;
    el.inclination = 0.1848;
    // Needs the three angles set above; p and q are then reused for every date, so the loops do
    // not pay for them.
    orbit_vectors(el.argPerihelion, el.ascendingNode, el.inclination, &el.p, &el.q);
    return el;
}

void BM_geocentric_position_elliptic(benchmark::State& state) {
    const OrbitElements el = ceres_like();
    Vec3 sun;
    // Stays at the start date while jd advances, so the loop times the orbit alone; its positions
    // are not an ephemeris to compare with other results.
    sun_vector_b1950(2459600.5, &sun, nullptr);
    double jd = 2459600.5;
    for (auto _ : state) {
        jd += 0.37;
        Vec3 g;
        double ra, dec, delta, r;
        geocentric_position(jd, el, sun, &g, &ra, &dec, &delta, &r);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(delta);
    }
}
BENCHMARK(BM_geocentric_position_elliptic);

// The same with the Sun's vector computed on every call.
void BM_geocentric_position_with_sun(benchmark::State& state) {
    // Same orbit, start and step as the benchmark before, so the difference between the two times
    // is roughly the cost of one sun_vector_b1950 call.
    const OrbitElements el = ceres_like();
    double jd = 2459600.5;
    for (auto _ : state) {
        jd += 0.37;
        Vec3 sun;
        sun_vector_b1950(jd, &sun, nullptr);
        Vec3 g;
        double ra, dec, delta, r;
        geocentric_position(jd, el, sun, &g, &ra, &dec, &delta, &r);
        benchmark::DoNotOptimize(ra);
    }
}
BENCHMARK(BM_geocentric_position_with_sun);

// A long-period comet near perihelion: the near-parabolic series.
void BM_geocentric_position_near_parabolic(benchmark::State& state) {
    OrbitElements el;
    el.perihelionTime = 2450539.637;
    el.eccentricity = 0.995086;
    el.perihelionDistance = 0.914495;
    // Here the perihelion distance is given and the axis derived, the reverse of ceres_like:
    // 0.914495 / 0.004914 is about 186.1. The division needs an eccentricity below 1.
    el.semiMajorAxis = el.perihelionDistance / (1.0 - el.eccentricity);
    el.meanMotion = kGaussianGravitation / (el.semiMajorAxis * std::sqrt(el.semiMajorAxis));
    orbit_vectors(2.279, 4.930, 1.561, &el.p, &el.q);
    Vec3 sun;
    sun_vector_b1950(2450539.5, &sun, nullptr);
    double jd = 2450539.5;
    for (auto _ : state) {
        jd += 0.01;
        // Keeps the date within about 60 days of perihelion on either side, so that long runs do
        // not drift out of the part of the orbit being measured.
        if (jd > 2450600.0) jd = 2450480.0;
        Vec3 g;
        double ra, dec, delta, r;
        geocentric_position(jd, el, sun, &g, &ra, &dec, &delta, &r);
        benchmark::DoNotOptimize(ra);
    }
}
BENCHMARK(BM_geocentric_position_near_parabolic);

void BM_libnova_ell_body_equ_coords(benchmark::State& state) {
    // The orbit of ceres_like in libnova's field order and in degrees: inclination 10.588 (0.1848
    // rad), argument of perihelion 73.42 (1.2815) and node 80.25 (1.4007). Change both together or
    // the comparison no longer concerns one body.
    ln_ell_orbit o{2.7666, 0.0785, 10.588, 73.42, 80.25, 0.0, 2458240.0};
    double jd = 2459600.5;
    for (auto _ : state) {
        jd += 0.37;
        ln_equ_posn p;
        ln_get_ell_body_equ_coords(jd, &o, &p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_libnova_ell_body_equ_coords);

}  // namespace
