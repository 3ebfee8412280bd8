// What the benchmarks share: the machine's limit for reading a text file line
// by line (a plain fgets loop, the parsing readers' baseline), the same walk
// through our own DOS file layer, and the timing of a baseline inside the
// benchmark that compares against it, so every figure is a ratio of two
// measurements of one run.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "ui/dos_files.h"

// Reads the file with a plain fgets loop into a 512-byte buffer; returns the
// bytes read. Nothing of ours in it.
inline long fgets_file_bytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return 0;
    char buf[512];
    long bytes = 0;
    while (std::fgets(buf, sizeof buf, f) != nullptr) bytes += static_cast<long>(std::strlen(buf));
    std::fclose(f);
    return bytes;
}

// Reads the file line by line in text mode through dos_read_line, without
// parsing; returns the bytes read (line ends counted as one byte).
inline long text_file_bytes(const std::string& path) {
    DosFile f;
    if (!dos_open(&f, path, "r")) return 0;
    std::string line;
    long bytes = 0;
    while (dos_read_line(&f, &line, 0)) bytes += static_cast<long>(line.size());
    dos_close(&f);
    return bytes;
}

// Seconds of one call of fn, the best of runs calls.
template <typename Fn>
double best_seconds(Fn fn, int runs = 7) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return best;
}

// Wall time of the benchmark loop; started just before it.
struct LoopClock {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// Counter name = the baseline's time over one iteration's (a speed as a
// fraction of the baseline's: 0.4 is 40 % of its bytes per second), and
// name_ms = one iteration in milliseconds.
inline void report_against(benchmark::State& state, const char* name, const LoopClock& clock,
                           double baselineSeconds) {
    const double perIteration = clock.seconds() / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters[name] = baselineSeconds / perIteration;
    state.counters[std::string(name) + "_ms"] = perIteration * 1000.0;
    state.counters["baseline_ms"] = baselineSeconds * 1000.0;
}

// The benchmark loop of a file read line by line in text mode through
// dos_read_line, without parsing, timed against the fgets loop over the same
// file (counter x_fgets); bytes processed are the bytes read.
inline void run_text_bytes_against_fgets(benchmark::State& state, const std::string& path) {
    const double baseline = best_seconds([&] { benchmark::DoNotOptimize(fgets_file_bytes(path)); });
    long bytes = 0;
    LoopClock clock;
    for (auto _ : state) {
        bytes = text_file_bytes(path);
        benchmark::DoNotOptimize(bytes);
    }
    report_against(state, "x_fgets", clock, baseline);
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Appends v as a signed 16-bit little-endian word (the binary catalogue files).
inline void put16(std::string* out, int v) {
    const uint16_t u = static_cast<uint16_t>(static_cast<int16_t>(v));
    out->push_back(static_cast<char>(u & 0xFF));
    out->push_back(static_cast<char>(u >> 8));
}

// Sets the file's modification time seconds in the past (the orbit readers
// keep parsed lines only of files not written just now).
inline void age_file(const std::string& path, long seconds) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

// The imported default sky: $ZEDA_SKY, else /work/sky; empty when its
// files are not there.
inline std::string default_sky_dir() {
    const char* env = std::getenv("ZEDA_SKY");
    std::string dir = env != nullptr && *env != 0 ? env : "/work/sky";
    FILE* f = std::fopen((dir + "/SKYCAT.DAT").c_str(), "r");
    if (f == nullptr) return std::string();
    std::fclose(f);
    return dir;
}

// The imported default sky, or empty after marking the benchmark skipped.
inline std::string default_sky_or_skip(benchmark::State& state) {
    const std::string dir = default_sky_dir();
    if (dir.empty()) state.SkipWithError("no imported default sky ($ZEDA_SKY or /work/sky)");
    return dir;
}
