// The cost of placing a star: sky_to_screen per call for every view and map
// type, and a J2000 catalogue star precessed to the chart date and projected,
// beside ERFA doing the same rotation (eraPmat76 + eraRxp).
#include <benchmark/benchmark.h>

#include <cmath>
#include <erfa.h>
#include <vector>

#include "astro/coordinates.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"

namespace {

constexpr JulianDay kChartJd = 2460310.5;  // 2024 Jan 1, a chart date

struct Star {
    double ra, decl;  // degrees
};

// Stars scattered over a 10-degree field about (83, 22), some outside it.
std::vector<Star> field_stars() {
    std::vector<Star> stars;
    unsigned seed = 12345u;
    for (int i = 0; i < 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double u = (seed >> 8) / 16777216.0;
        seed = seed * 1103515245u + 12345u;
        const double w = (seed >> 8) / 16777216.0;
        stars.push_back({83.0 + (u - 0.5) * 14.0, 22.0 + (w - 0.5) * 14.0});
    }
    return stars;
}

enum Setup { kSimple, kOrtho, kRadial, kPara, kAllSky, kPlanetarium };

void set_up(Setup which) {
    ChartSettings& s = g_settings;
    static const int16_t types[] = {kMapSimple, kMapOrtho, kMapRadial, kMapPara, kMapSimple, kMapSimple};
    s.mapType = types[which];
    s.allSkyView = which == kAllSky;
    s.planetariumView = which == kPlanetarium;
    s.halfRange = which == kPlanetarium ? 90.0 : 5.0;
    s.centerRA = 83.0;
    s.centerDecl = which == kPlanetarium ? 35.0 : 22.0;
    settings_derive_centre(&s);
    set_chart_geometry(which == kAllSky);
}

void BM_sky_to_screen(benchmark::State& state) {
    set_up(static_cast<Setup>(state.range(0)));
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        int16_t x, y;
        sky_to_screen(s.ra, s.decl, &x, &y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_sky_to_screen)
    ->ArgName("Simple0_Ortho1_Radial2_Para3_AllSky4_Planetarium5")
    ->DenseRange(0, 5);

void BM_precession_rotate(benchmark::State& state) {
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        const Vec3 p = precession_rotate(kJdJ2000, kChartJd, s.ra, s.decl, 0.5);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_precession_rotate);

void BM_eraPmat76_eraRxp(benchmark::State& state) {
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        double m[3][3], p[3] = {s.ra, s.decl, 0.5}, q[3];
        eraPmat76(kChartJd, 0.0, m);
        eraRxp(m, p, q);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_eraPmat76_eraRxp);

// One J2000 star to a chart of date (Ortho): unit vector, precession, back to
// R.A. and Decl. in degrees, projection.
void BM_precess_and_project_star(benchmark::State& state) {
    set_up(kOrtho);
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        const Vec3 u = unit_vector(s.ra * kRadPerDeg, s.decl * kRadPerDeg);
        const Vec3 p = precession_rotate(kJdJ2000, kChartJd, u.x, u.y, u.z);
        double ra, decl;
        vector_to_spherical(p.x, p.y, p.z, &ra, &decl);
        if (ra < 0.0) ra += kTwoPi;
        int16_t x, y;
        sky_to_screen(ra * kDegPerRad, decl * kDegPerRad, &x, &y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_precess_and_project_star);

// The same with ERFA's rotation (IAU 1976) in place of ours.
void BM_erfa_precess_and_project_star(benchmark::State& state) {
    set_up(kOrtho);
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        double u[3], q[3], m[3][3], ra, decl;
        eraS2c(s.ra * kRadPerDeg, s.decl * kRadPerDeg, u);
        eraPmat76(kChartJd, 0.0, m);
        eraRxp(m, u, q);
        eraC2s(q, &ra, &decl);
        if (ra < 0.0) ra += kTwoPi;
        int16_t x, y;
        sky_to_screen(ra * kDegPerRad, decl * kDegPerRad, &x, &y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_erfa_precess_and_project_star);

// A J2000 catalogue star with proper motion onto a 1950 chart, beside
// eraFk524 (the same Standish transformation).
void BM_catalogue_to_chart_j2000(benchmark::State& state) {
    g_settings.equinox = kEquinox1950;
    g_settings.applyProperMotion = 1;
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        double ra, decl, pmRa, pmDecl;
        catalogue_to_chart_j2000(kChartJd, s.ra, s.decl, 0.3, -4.0, &ra, &decl, &pmRa, &pmDecl);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(decl);
    }
}
BENCHMARK(BM_catalogue_to_chart_j2000);

void BM_eraFk524(benchmark::State& state) {
    const std::vector<Star> stars = field_stars();
    size_t i = 0;
    for (auto _ : state) {
        const Star& s = stars[i++ & 1023];
        double r, d, dr, dd, p, v;
        eraFk524(s.ra * kRadPerDeg, s.decl * kRadPerDeg, 1e-7, -2e-7, 0.0, 0.0, &r, &d, &dr, &dd,
                 &p, &v);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_eraFk524);

}  // namespace
