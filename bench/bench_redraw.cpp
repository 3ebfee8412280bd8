// Redrawing a chart from the tables in memory: the bright stars (9100) and a
// full Sky Catalogue 2000 table (4500), through the whole redraw pass and
// through the two plotters alone.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "catalog/catalog_tables.h"
#include "catalog/records.h"
#include "chart/plotters.h"
#include "chart/projection.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"

namespace {

// Every benchmark here calls this before its loop, so a filtered run still finds full tables; the
// static flag makes later calls return at once.
void fill_tables() {
    static bool done = false;
    if (done) return;
    done = true;
    mem_set_budget(4000000);
    gfx_open(0);
    settings_reset(&g_settings);
    g_settings.centerRA = 90;
    g_settings.centerDecl = 20;
    g_settings.halfRange = 15;
    g_settings.limitingMag10 = 80;
    g_settings.display[kYcbs] = g_settings.display[kSkycat] = 1;
    g_settings.fileControl[kYcbs] = g_settings.fileControl[kSkycat] = 1;
    // The derived centre, the field bounds and the chart geometry come after the settings are
    // complete, so that a changed centre or range above carries through to them.
    settings_derive_centre(&g_settings);
    compute_field_bounds(1);
    set_chart_geometry(0);
    table_reserve(&g_brightStarTable, kBrightStarCapacity);
    table_reserve(&g_skycatTable, 4500);
    // A fixed seed gives each run on one C library the same stars. Both loops draw from one
    // sequence, so an extra rand() in the first also changes the second table.
    std::srand(7);
    for (int i = 0; i < kBrightStarCapacity; ++i) {
        BrightStarRecord& r = g_brightStarTable.records[i];
        r.ra = static_cast<int16_t>(std::rand() % 14400);
        // 0..10799 less 5400 gives -5400..5399.
        r.dec = static_cast<int16_t>(std::rand() % 10800 - 5400);
        r.mag = static_cast<int8_t>(std::rand() % 65);
        r.spectralCode = static_cast<uint8_t>(std::rand() % 70);
    }
    g_brightStarTable.count = kBrightStarCapacity;
    g_brightStarsLoaded = 1;
    for (int i = 0; i < 4500; ++i) {
        SkycatRecord& r = g_skycatTable.records[i];
        // 75.00 to 104.99, scaled by 1e7, spans the centre 90 plus or minus 15, as the next line
        // spans 20 plus or minus 15; the largest value, 1049900000, fits the 32-bit field.
        r.ra = static_cast<uint32_t>((75.0 + (std::rand() % 3000) / 100.0) * 1e7);
        r.dec = static_cast<int32_t>((5.0 + (std::rand() % 3000) / 100.0) * 1e7);
        r.mag = static_cast<int8_t>(std::rand() % 80);
    }
    g_skycatTable.count = 4500;
    g_settings.tablesLoaded = 1;
}

void BM_RedrawPass(benchmark::State& state) {
    fill_tables();
    for (auto _ : state) atlas_redraw_pass();
}
BENCHMARK(BM_RedrawPass)->Unit(benchmark::kMicrosecond);

void BM_PlotBrightStarsAndSkycat(benchmark::State& state) {
    fill_tables();
    for (auto _ : state) {
        plot_bright_stars(g_brightStarTable.records, g_brightStarTable.parallel, g_brightStarTable.count);
        plot_skycat(g_skycatTable.records, g_skycatTable.count);
    }
}
BENCHMARK(BM_PlotBrightStarsAndSkycat)->Unit(benchmark::kMicrosecond);

void BM_ClearPageOnly(benchmark::State& state) {
    fill_tables();
    for (auto _ : state) {
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(0, 0, 639, 399);
        // Makes the compiler treat the page memory as read, so stores it can see are not dropped
        // as overwritten by the next pass.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearPageOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
