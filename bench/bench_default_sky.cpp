// The imported default sky ($ZEDA_SKY, else /work/sky; every benchmark here
// skips when it is absent): a whole atlas chart of 30 degrees from the files
// to the finished page (bright stars, Sky Catalogue 2000, NGC/IC and the
// three orbit files, as the reading pass reads them) against a plain fgets
// walk over the same files; the redraw of that chart from its tables; the
// Sky Catalogue field of a chart near the pole (which walks the whole file)
// and our line reader alone, each against fgets over SKYCAT.DAT.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "astro/orbit_readers.h"
#include "bench/bench_support.h"
#include "catalog/catalog_tables.h"
#include "catalog/records.h"
#include "catalog/skycat_reader.h"
#include "chart/projection.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"

namespace {

constexpr const char* kTextFiles[] = {"SKYCAT.DAT", "NGC2000.DAT", "MPLA.DAT", "UNMP.DAT", "COMET.DAT"};

// The default sky's settings with NGC/IC and the orbit files switched on,
// a chart of halfRange degrees about (ra, dec) on 2027-01-01.
void set_default_sky_chart(const std::string& dir, double ra, double dec, double halfRange) {
    ChartSettings& s = g_settings;
    settings_reset(&s);
    mem_set_budget(4000000);
    for (CatalogDirId d : {kYcbsDir, kSkycatDir, kNgcIcDir, kMpDir, kUnmpDir, kCometDir}) s.directories[d] = dir;
    for (CatalogId id : {kYcbs, kSkycat, kNgcIc, kMpla, kUnmp, kComet}) s.fileControl[id] = s.display[id] = 1;
    s.sunMoon = 1;
    s.orbitEquinox = kOrbitEquinox2000;
    s.equinox = kEquinox2000;
    s.chartJD = 2461406.5;
    s.centerRA = ra;
    s.centerDecl = dec;
    s.halfRange = halfRange;
    s.limitingMag10 = 80;
    update_capacities();
    settings_derive_centre(&s);
    compute_field_bounds(0);
    set_chart_geometry(0);
    gfx_open(0);
    table_reserve(&g_skycatTable, s.capacity[kSkycat]);
    table_reserve(&g_ngcTable, s.capacity[kNgcIc]);
    table_reserve(&g_brightStarTable, kBrightStarCapacity);
    reserve_orbit_tables();
}

void free_default_sky_tables() {
    table_free(&g_skycatTable);
    table_free(&g_ngcTable);
    table_free(&g_brightStarTable);
    free_orbit_tables();
    g_brightStarsLoaded = 0;
}

// Every file of the chart with plain C reads: fgets over the text files,
// fread over the bright-star file.
long plain_read_of_chart_files(const std::string& dir) {
    long bytes = 0;
    for (const char* name : kTextFiles) bytes += fgets_file_bytes(dir + "/" + name);
    FILE* f = std::fopen((dir + "/YCBS.BIN").c_str(), "rb");
    if (f != nullptr) {
        char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes += static_cast<long>(n);
        std::fclose(f);
    }
    return bytes;
}

// A chart of the default sky on the ecliptic near opposition (30 degrees),
// from the files: the bright stars are read again each time.
void BM_DefaultSkyChart(benchmark::State& state) {
    const std::string dir = default_sky_or_skip(state);
    if (dir.empty()) return;
    set_default_sky_chart(dir, 100.0, 23.0, 15.0);
    const double baseline = best_seconds([&] { benchmark::DoNotOptimize(plain_read_of_chart_files(dir)); });
    LoopClock clock;
    for (auto _ : state) {
        g_brightStarsLoaded = 0;
        atlas_reading_pass();
    }
    report_against(state, "x_fgets", clock, baseline);
    state.counters["skycat"] = g_skycatTable.count;
    state.counters["mpla"] = g_mplaTable.count;
    state.counters["unmp"] = g_unmpTable.count;
    state.counters["comet"] = g_cometTable.count;
    free_default_sky_tables();
}
BENCHMARK(BM_DefaultSkyChart)->Unit(benchmark::kMillisecond);

// The same chart when the three orbit files changed since the last one (a
// copy of the default sky whose files get a new modification time each
// time): every element line parsed again.
void BM_DefaultSkyChartOrbitFilesChanged(benchmark::State& state) {
    const std::string sky = default_sky_or_skip(state);
    if (sky.empty()) return;
    char pattern[] = "/tmp/zeda_bench_sky_XXXXXX";
    const std::string dir = mkdtemp(pattern);
    for (const char* name : {"YCBS.BIN", "SKYCAT.DAT", "NGC2000.DAT", "MPLA.DAT", "UNMP.DAT", "COMET.DAT"})
        std::filesystem::copy_file(sky + "/" + name, dir + "/" + name);
    set_default_sky_chart(dir, 100.0, 23.0, 15.0);
    const double baseline = best_seconds([&] { benchmark::DoNotOptimize(plain_read_of_chart_files(dir)); });
    long age = 3600;
    LoopClock clock;
    for (auto _ : state) {
        ++age;
        for (const char* name : {"MPLA.DAT", "UNMP.DAT", "COMET.DAT"}) age_file(dir + "/" + name, age);
        g_brightStarsLoaded = 0;
        atlas_reading_pass();
    }
    report_against(state, "x_fgets", clock, baseline);
    free_default_sky_tables();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DefaultSkyChartOrbitFilesChanged)->Unit(benchmark::kMillisecond);

// The same chart drawn again from its tables.
void BM_DefaultSkyRedraw(benchmark::State& state) {
    const std::string dir = default_sky_or_skip(state);
    if (dir.empty()) return;
    set_default_sky_chart(dir, 100.0, 23.0, 15.0);
    atlas_reading_pass();
    compute_field_bounds(1);
    const double clearPage = best_seconds([] {
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(0, 0, 639, 399);
        benchmark::ClobberMemory();
    });
    LoopClock clock;
    for (auto _ : state) atlas_redraw_pass();
    report_against(state, "x_page_clear", clock, clearPage);
    free_default_sky_tables();
}
BENCHMARK(BM_DefaultSkyRedraw)->Unit(benchmark::kMicrosecond);

// The Sky Catalogue field of a 30-degree chart about the pole: no R.A.
// window, so the reader walks all of SKYCAT.DAT. x_fgets is its bytes per
// second as a fraction of the fgets loop's.
void BM_SkycatWholeFileField(benchmark::State& state) {
    const std::string dir = default_sky_or_skip(state);
    if (dir.empty()) return;
    set_default_sky_chart(dir, 0.0, 80.0, 15.0);
    const std::string path = dir + "/SKYCAT.DAT";
    const long bytes = fgets_file_bytes(path);
    const double baseline = best_seconds([&] { benchmark::DoNotOptimize(fgets_file_bytes(path)); });
    int n = 0;
    LoopClock clock;
    for (auto _ : state) {
        n = read_skycat(g_skycatTable.records, g_skycatTable.capacity);
        benchmark::DoNotOptimize(g_skycatTable.records);
    }
    report_against(state, "x_fgets", clock, baseline);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["stars"] = n;
    free_default_sky_tables();
}
BENCHMARK(BM_SkycatWholeFileField)->Unit(benchmark::kMicrosecond);

// dos_read_line alone over SKYCAT.DAT against the fgets loop.
void BM_SkycatLineReader(benchmark::State& state) {
    const std::string dir = default_sky_or_skip(state);
    if (dir.empty()) return;
    const std::string path = dir + "/SKYCAT.DAT";
    run_text_bytes_against_fgets(state, path);
}
BENCHMARK(BM_SkycatLineReader)->Unit(benchmark::kMicrosecond);

}  // namespace
