// zeda-chart against what it cannot avoid: the whole command (a process that
// reads the settings, draws the atlas's chart and writes the PNG) beside the
// atlas's own steps for the same chart in this process (the panel page,
// " O K  " and the reading pass) and beside starting the program for its
// usage alone. The sky: 9100 bright stars over the whole sky and a Sky
// Catalogue file of 45 000 lines in R.A. order, a 20-degree field.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

extern char** environ;

namespace {

constexpr int kSkycatLines = 45000;

void write(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The sky and its zeda.ini in a temporary directory, made once.
const std::string& data_dir() {
    static std::string dir;
    if (!dir.empty()) return dir;
    char pattern[] = "/tmp/zeda_bench_chart_XXXXXX";
    dir = mkdtemp(pattern);
    std::string ycbs;
    for (int i = 0; i < kBrightStarCapacity; ++i) {
        // A golden-angle spiral: even over the sphere.
        const double z = 1.0 - (i + 0.5) * 2.0 / kBrightStarCapacity;
        const double ra = std::fmod(i * 137.50776405003785, 360.0);
        put16(&ycbs, static_cast<int>(ra * 40));
        put16(&ycbs, static_cast<int>(std::asin(z) * 57.29577951308232 * 60));
        ycbs.push_back(static_cast<char>(i % 75 - 10));
        ycbs.push_back(static_cast<char>(i % 70));
        put16(&ycbs, i % 200 - 100);
        put16(&ycbs, i % 190 - 95);
    }
    std::string sky;
    sky.reserve(kSkycatLines * 52);
    for (int i = 0; i < kSkycatLines; ++i) {
        const long t = static_cast<long>((i + 0.5) * 864000.0 / kSkycatLines);
        const double dec = std::asin(std::fmod(i * 0.6180339887498949, 1.0) * 2 - 1) * 57.29577951308232;
        const long arcsec = std::lround(std::fabs(dec) * 3600);
        char line[160];
        std::snprintf(line, sizeof line, "%6d%02ld%02ld%03ld%c%02ld%02ld%02ld%+05d%+04d %2d     %-2s           ", i + 1,
                      t / 36000, t / 600 % 60, t % 600, dec < 0 ? '-' : '+', arcsec / 3600, arcsec / 60 % 60,
                      arcsec % 60, i % 200 - 100, i % 180 - 90, i % 80 + 10, "G2");
        sky += std::string(line, 50) + "\r\n";
    }
    write(dir + "/YCBS.BIN", ycbs);
    write(dir + "/SKYCAT.DAT", sky);
    write(dir + "/zeda.ini", "YCBSDIR=" + dir + "\nSKYCATDIR=" + dir +
                                 "\nYCBS=ON\nSKYCAT=ON\nSun&Moon=ON\nCenterRA=5.5\nCenterDecl=-5\nRange=20\n");
    return dir;
}

std::string chart_program() {
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    std::string self = n > 0 ? std::string(buf.data(), static_cast<size_t>(n)) : std::string("bench/x");
    return self.substr(0, self.rfind('/')) + "/../tools/zeda-chart";
}

// Runs the program with its standard output thrown away; its exit code.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ChartCommand(benchmark::State& state) {
    const std::string dir = data_dir();
    const std::vector<std::string> args = {chart_program(), "--ini", dir + "/zeda.ini", "--date",
                                           "2026-12-31 12:00:00", "--out", dir + "/chart.png"};
    for (auto _ : state)
        if (run(args) != 0) state.SkipWithError("zeda-chart failed");
}
BENCHMARK(BM_ChartCommand)->Unit(benchmark::kMillisecond);

// The same chart's steps in this process: the baseline the command adds
// its start-up and the PNG to.
void BM_AtlasStepsInProcess(benchmark::State& state) {
    const std::string dir = data_dir();
    gfx_open(0);
    settings_reset(&g_settings);
    g_settings.chartJD = 2461406.0;
    read_configuration_file(dir + "/zeda.ini");
    settings_derive_centre(&g_settings);
    g_settings.startFreeMemory = 410000;
    update_capacities();
    for (auto _ : state) {
        g_brightStarsLoaded = 0;
        atlas_enter();
        atlas_draw_panel_screen();
        atlas_prepare_chart();
        atlas_reading_pass();
        text_clear();
    }
}
BENCHMARK(BM_AtlasStepsInProcess)->Unit(benchmark::kMillisecond);

// Starting the program for its usage: the process alone.
void BM_ProgramStart(benchmark::State& state) {
    const std::vector<std::string> args = {chart_program(), "--help"};
    for (auto _ : state)
        if (run(args) != 0) state.SkipWithError("zeda-chart --help failed");
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);

}  // namespace
