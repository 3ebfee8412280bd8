// The cost of placing the minor planets of a 7 000-line MPLA.DAT for one
// chart (the lines parsed, or kept from the last chart, their elements
// reduced from 2000.0, placed with light time for the chart date, carried
// to the chart equinox, projected; the few on the chart drawn and stored),
// one line's parse alone, and the same file's bytes read without parsing
// through the same DOS file layer, against fgets.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "bench/bench_support.h"
#include "ui/dos_files.h"
#include "ui/screen.h"

namespace {

constexpr int kLines = 7000;
constexpr JulianDay kChartJD = 2460310.5;

unsigned g_seed = 1801u;
double uniform() {
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 8) / 16777216.0;
}

// Main-belt-like elements in the columns of MPLA.DAT (161 characters, LF).
std::string planet_line(int number) {
    const double a = 2.1 + 1.4 * uniform();
    const double n = 0.9856076686 / (a * std::sqrt(a));
    char text[256];
    std::snprintf(text, sizeof text,
                  "%5d %-16s2459800.50 %6.2f %4.2f%10.5f%10.5f%10.5f%10.5f%10.7f%11.8f%11.7f %-43s", number,
                  "Synthetic", 8.0 + 10.0 * uniform(), 0.15, 360.0 * uniform(), 360.0 * uniform(), 360.0 * uniform(),
                  25.0 * uniform(), 0.3 * uniform(), n, a, "bench");
    std::string line(text);
    line.resize(161, ' ');
    return line + "\n";
}

const std::string& data_dir() {
    static std::string dir;
    if (!dir.empty()) return dir;
    char pattern[] = "/tmp/zeda_bench_orbit_XXXXXX";
    dir = mkdtemp(pattern);
    std::string bytes;
    for (int i = 1; i <= kLines; ++i) bytes += planet_line(i);
    FILE* f = std::fopen((dir + "/MPLA.DAT").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    age_file(dir + "/MPLA.DAT", 3600);
    return dir;
}

// A 20-degree chart on the ecliptic near opposition of the chart date.
void set_chart() {
    ChartSettings& s = g_settings;
    settings_reset(&s);
    s.directories[kMpDir] = data_dir();
    s.centerRA = 100.0;
    s.centerDecl = 23.0;
    s.halfRange = 10.0;
    s.chartJD = kChartJD;
    s.equinox = kEquinox2000;
    s.orbitEquinox = kOrbitEquinox2000;
    settings_derive_centre(&s);
    set_chart_geometry(0);
    gfx_open(0);
}

// A chart after the first: the parsed lines are kept.
void BM_MplaChartRead(benchmark::State& state) {
    set_chart();
    std::vector<MplaRecord> records(1500);
    const std::string path = data_dir() + "/MPLA.DAT";
    int n = 0;
    for (auto _ : state) {
        n = read_mpla_file(path, records.data(), 1500, 1);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["kept"] = n;
    state.counters["lines"] = kLines;
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_MplaChartRead)->Unit(benchmark::kMillisecond);

// The first chart after the file changed: every line parsed again (the
// file's modification time moved on each time).
void BM_MplaChartReadFileChanged(benchmark::State& state) {
    set_chart();
    std::vector<MplaRecord> records(1500);
    const std::string path = data_dir() + "/MPLA.DAT";
    int n = 0;
    long age = 7200;
    for (auto _ : state) {
        age_file(path, ++age);
        n = read_mpla_file(path, records.data(), 1500, 1);
        benchmark::DoNotOptimize(records.data());
    }
    age_file(path, 3600);
    state.counters["kept"] = n;
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_MplaChartReadFileChanged)->Unit(benchmark::kMillisecond);

void BM_MinorPlanetLineParse(benchmark::State& state) {
    const std::string line = planet_line(433);
    MinorPlanetLine p;
    for (auto _ : state) {
        parse_minor_planet_line(line, kOrbitEquinox2000, &p);
        benchmark::DoNotOptimize(p.elements.p);
    }
}
BENCHMARK(BM_MinorPlanetLineParse)->Unit(benchmark::kNanosecond);

// The file line by line in text mode, no parsing, against fgets.
void BM_MplaBytesOnly(benchmark::State& state) {
    const std::string path = data_dir() + "/MPLA.DAT";
    run_text_bytes_against_fgets(state, path);
}
BENCHMARK(BM_MplaBytesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
