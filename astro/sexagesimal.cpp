// Sexagesimal display values.
#include "astro/sexagesimal.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The value v (0 <= v) as "%.*f" prints it, read back: the printed
// rounding decides the carry, so it always matches the text.
double as_printed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, v);
    return std::strtod(text, nullptr);
}

int saturated_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    // -INT_MAX, not INT_MIN: callers print the absolute value of the whole part.
    if (v <= -static_cast<double>(INT_MAX)) return -INT_MAX;
    return static_cast<int>(v);
}

// |value| split into whole units, whole minutes and the rest in seconds,
// the carries taken at the printed precision.
void split_abs(double a, int decimals, double* whole, double* minutes, double* seconds) {
    *whole = std::floor(a);
    const double m = (a - *whole) * 60.0;
    *minutes = std::floor(m);
    *seconds = (m - *minutes) * 60.0;
    if (*seconds < 0.0) *seconds = 0.0;
    if (as_printed(*seconds, decimals) >= 60.0) {
        *seconds = 0.0;
        *minutes += 1.0;
    }
    if (*minutes >= 60.0) {
        *minutes = 0.0;
        *whole += 1.0;
    }
}

}  // namespace

Sexagesimal sexagesimal_parts(double value, int decimals) {
    Sexagesimal s{};
    if (std::isnan(value)) return s;
    double whole, minutes, seconds;
    split_abs(std::fabs(value), decimals, &whole, &minutes, &seconds);
    const bool zero = whole == 0.0 && minutes == 0.0 && as_printed(seconds, decimals) == 0.0;
    s.negative = value < 0 && !zero ? 1 : 0;
    s.whole = saturated_int(s.negative ? -whole : whole);
    s.minutes = static_cast<int>(minutes);
    s.seconds = seconds;
    return s;
}

Sexagesimal sexagesimal_from(double value) { return sexagesimal_parts(value, 2); }

Sexagesimal ra_hours_parts(double raDeg, int decimals) {
    double hours = std::isfinite(raDeg) ? std::fmod(raDeg / 15.0, 24.0) : 0.0;
    if (hours < 0.0) hours += 24.0;
    Sexagesimal s = sexagesimal_parts(hours, decimals);
    if (s.whole >= 24) s.whole -= 24;
    return s;
}

SexagesimalMinutes sexagesimal_minutes(double value, int decimals) {
    SexagesimalMinutes s{};
    if (std::isnan(value)) return s;
    const double a = std::fabs(value);
    double whole = std::floor(a);
    double minutes = (a - whole) * 60.0;
    if (as_printed(minutes, decimals) >= 60.0) {
        minutes = 0.0;
        whole += 1.0;
    }
    const bool zero = whole == 0.0 && as_printed(minutes, decimals) == 0.0;
    s.negative = value < 0 && !zero ? 1 : 0;
    s.whole = saturated_int(s.negative ? -whole : whole);
    s.minutes = minutes;
    return s;
}

void format_signed_whole(char* out, int outSize, const Sexagesimal& s, int width) {
    if (s.negative && s.whole == 0)
        std::snprintf(out, static_cast<size_t>(outSize), "-%0*d", width > 1 ? width - 1 : 1, 0);
    else
        std::snprintf(out, static_cast<size_t>(outSize), "%+0*d", width, s.whole);
}
