// Julian Day from a calendar date and time: ours beside ERFA's eraCal2jd on
// the same dates (eraCal2jd gives the day; the time of day is added as ours
// adds it, so both do the whole conversion).
#include <benchmark/benchmark.h>

#include <erfa.h>
#include <vector>

#include "astro/time.h"

namespace {

struct Date {
    int year, month, day, hour, minute, centisec;
};

std::vector<Date> dates() {
    std::vector<Date> out;
    unsigned seed = 2024u;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned r = seed >> 8;
        out.push_back({1600 + static_cast<int>(r % 800), 1 + static_cast<int>(r / 800 % 12),
                       1 + static_cast<int>(r / 9600 % 28), static_cast<int>(r % 24), static_cast<int>(r % 60),
                       static_cast<int>(r % 6000)});
    }
    return out;
}

void BM_JulianDayFromCalendar(benchmark::State& state) {
    const std::vector<Date> d = dates();
    size_t i = 0;
    for (auto _ : state) {
        const Date& x = d[i++ & 4095];
        benchmark::DoNotOptimize(julian_day_from_calendar(x.year, x.month, x.day, x.hour, x.minute, x.centisec));
    }
}
BENCHMARK(BM_JulianDayFromCalendar);

void BM_EraCal2jd(benchmark::State& state) {
    const std::vector<Date> d = dates();
    size_t i = 0;
    for (auto _ : state) {
        const Date& x = d[i++ & 4095];
        double djm0 = 0, djm = 0;
        eraCal2jd(x.year, x.month, x.day, &djm0, &djm);
        benchmark::DoNotOptimize(djm0 + djm + (x.hour + (x.minute + x.centisec / 6000.0) / 60.0) / 24.0);
    }
}
BENCHMARK(BM_EraCal2jd);

}  // namespace
