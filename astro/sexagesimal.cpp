// Sexagesimal display values.
#include "astro/sexagesimal.h"

#include <cmath>
#include <cstdio>

Sexagesimal sexagesimal_from(double value) {
    Sexagesimal s{};
    s.negative = value < 0 ? 1 : 0;
    const double a = std::fabs(value);
    double whole = std::floor(a);
    double minutes = std::floor((a - whole) * 60.0);
    double seconds = ((a - whole) * 60.0 - minutes) * 60.0;
    if (seconds > 59.99) {
        seconds = 0.0;
        minutes += 1.0;
    }
    if (minutes > 59.0) {
        minutes = 0.0;
        whole += 1.0;
    }
    s.whole = static_cast<int>(s.negative ? -whole : whole);
    s.minutes = static_cast<int>(minutes);
    s.seconds = seconds;
    return s;
}

void format_signed_whole(char* out, int outSize, const Sexagesimal& s, int width) {
    if (s.negative && s.whole == 0)
        std::snprintf(out, static_cast<size_t>(outSize), "-%0*d", width > 1 ? width - 1 : 1, 0);
    else
        std::snprintf(out, static_cast<size_t>(outSize), "%+0*d", width, s.whole);
}
