// The cost of reading catalogues for a chart: the whole bright-star file of
// 9100 stars (decoded, precessed to B1950.0, stored, the field drawn), a Sky
// Catalogue 2000 field out of a 45 000-line file (positioned on R.A., parsed,
// projected, drawn and stored), and the same files' bytes read without
// parsing, through the same DOS file layer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/bright_star_reader.h"
#include "catalog/records.h"
#include "catalog/skycat_reader.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "bench/bench_support.h"
#include "ui/dos_files.h"
#include "ui/screen.h"

namespace {

constexpr int kSkycatLines = 45000;

unsigned g_seed = 2024u;
double uniform() {
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 8) / 16777216.0;
}

// 9100 stars spread over the sky, and 45 000 Sky Catalogue lines in R.A.
// order (52 bytes with CR LF, 2 340 000 bytes against the nominal 2 353 989).
const std::string& data_dir() {
    static std::string dir;
    if (!dir.empty()) return dir;
    char pattern[] = "/tmp/zeda_bench_catalog_XXXXXX";
    dir = mkdtemp(pattern);
    std::string ycbs;
    for (int i = 0; i < kBrightStarCapacity; ++i) {
        put16(&ycbs, static_cast<int>(uniform() * 14400));
        put16(&ycbs, static_cast<int>(std::asin(uniform() * 2 - 1) * 57.29577951308232 * 60));
        ycbs.push_back(static_cast<char>(static_cast<int>(uniform() * 80) - 10));
        ycbs.push_back(static_cast<char>(static_cast<int>(uniform() * 70)));
        put16(&ycbs, static_cast<int>(uniform() * 200) - 100);
        put16(&ycbs, static_cast<int>(uniform() * 200) - 100);
    }
    std::string sky;
    sky.reserve(kSkycatLines * 52);
    for (int i = 0; i < kSkycatLines; ++i) {
        const long t = static_cast<long>((i + 0.5) * 864000.0 / kSkycatLines);
        const double dec = std::asin(uniform() * 2 - 1) * 57.29577951308232;
        const long arcsec = std::lround(std::fabs(dec) * 3600);
        char line[160];
        std::snprintf(line, sizeof line, "%6d%02ld%02ld%03ld%c%02ld%02ld%02ld%+05d%+04d %2d     %-2s           ", i + 1,
                      t / 36000, t / 600 % 60, t % 600, dec < 0 ? '-' : '+', arcsec / 3600, arcsec / 60 % 60,
                      arcsec % 60, static_cast<int>(uniform() * 200) - 100, static_cast<int>(uniform() * 200) - 100,
                      static_cast<int>(uniform() * 80) + 10, "G2");
        sky += std::string(line, 50) + "\r\n";
    }
    for (const auto& [name, bytes] : {std::pair<const char*, std::string*>{"YCBS.BIN", &ycbs},
                                      std::pair<const char*, std::string*>{"SKYCAT.DAT", &sky}}) {
        FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        std::fwrite(bytes->data(), 1, bytes->size(), f);
        std::fclose(f);
    }
    return dir;
}

// A 10-degree Simple chart about (180, 20), with the atlas's field bounds.
void set_chart(int16_t equinox) {
    ChartSettings& s = g_settings;
    settings_reset(&s);
    s.directories[kYcbsDir] = data_dir();
    s.directories[kSkycatDir] = data_dir();
    s.centerRA = 180.0;
    s.centerDecl = 20.0;
    s.halfRange = 5.0;
    s.limitingMag10 = 80;
    s.equinox = equinox;
    s.chartJD = 2460310.5;
    settings_derive_centre(&s);
    set_chart_geometry(0);
    const double c = std::cos(20.0 * 0.017453292519943295);
    s.raMin = 180.0 - 5.0 / c * 1.2 - 1;
    s.raMax = 180.0 + 5.0 / c * 1.2 + 1;
    s.declMin = 20.0 - 5.0 * 1.2 - 1;
    s.declMax = 20.0 + 5.0 * 1.2 + 1;
    gfx_open(0);
}

void BM_BrightStarRead(benchmark::State& state) {
    set_chart(static_cast<int16_t>(state.range(0)));
    std::vector<BrightStarRecord> stars(kBrightStarCapacity);
    std::vector<BrightStarMotion> motions(kBrightStarCapacity);
    int n = 0;
    for (auto _ : state) {
        n = read_bright_stars(stars.data(), motions.data());
        benchmark::DoNotOptimize(stars.data());
    }
    state.counters["stars"] = n;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BrightStarRead)->Arg(kEquinox2000)->Arg(kEquinox1950)->ArgName("equinox")->Unit(benchmark::kMicrosecond);

void BM_SkycatFieldRead(benchmark::State& state) {
    set_chart(static_cast<int16_t>(state.range(0)));
    std::vector<SkycatRecord> records(4500);
    int n = 0;
    for (auto _ : state) {
        n = read_skycat(records.data(), 4500);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["stars"] = n;
}
BENCHMARK(BM_SkycatFieldRead)->Arg(kEquinox2000)->Arg(kEquinox1950)->ArgName("equinox")->Unit(benchmark::kMicrosecond);

// The whole Sky Catalogue file line by line in text mode, no parsing: what
// a reader that had to walk the file from the start would pay for I/O;
// x_fgets is its speed as a fraction of a plain fgets loop's.
void BM_SkycatBytesOnly(benchmark::State& state) {
    const std::string path = data_dir() + "/SKYCAT.DAT";
    run_text_bytes_against_fgets(state, path);
    state.counters["lines"] = kSkycatLines;
}
BENCHMARK(BM_SkycatBytesOnly)->Unit(benchmark::kMicrosecond);

// The bright-star file in 10-byte reads, no decoding.
void BM_BrightStarBytesOnly(benchmark::State& state) {
    const std::string path = data_dir() + "/YCBS.BIN";
    long bytes = 0;
    for (auto _ : state) {
        DosFile f;
        dos_open(&f, path, "rb");
        unsigned char rec[10];
        bytes = 0;
        while (dos_read(&f, rec, 10) == 10) bytes += 10;
        dos_close(&f);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_BrightStarBytesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
