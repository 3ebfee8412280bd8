// "YYYY-MM-DD HH:MM:SS" into a HostClock.
#include "ui/clock_text.h"

#include "astro/time.h"

namespace {

// Reads `digits` decimal digits at s[*pos]; 1 when they are there.
int take_digits(const std::string& s, size_t* pos, size_t digits, int* out) {
    // Checked before any character is read; each failure returns with *pos and *out untouched.
    if (*pos + digits > s.size()) return 0;
    int v = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = s[*pos + i];
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    *pos += digits;
    *out = v;
    return 1;
}

int take_char(const std::string& s, size_t* pos, char c) {
    if (*pos >= s.size() || s[*pos] != c) return 0;
    ++*pos;
    return 1;
}

}  // namespace

int parse_clock_text(const std::string& s, HostClock* out) {
    HostClock c{};
    size_t p = 0;
    // The && chain runs left to right and stops at the first mismatch. A failed blank leaves p in
    // place, so 'T' is tried at the same character; the last test rejects text after the seconds.
    const int shape = take_digits(s, &p, 4, &c.year) && take_char(s, &p, '-') &&
                      take_digits(s, &p, 2, &c.month) && take_char(s, &p, '-') &&
                      take_digits(s, &p, 2, &c.day) && (take_char(s, &p, ' ') || take_char(s, &p, 'T')) &&
                      take_digits(s, &p, 2, &c.hour) && take_char(s, &p, ':') &&
                      take_digits(s, &p, 2, &c.minute) && take_char(s, &p, ':') &&
                      take_digits(s, &p, 2, &c.second) && p == s.size();
    if (!shape) return 0;
    // The month range must hold before gregorian_month_length gets the month. 2023-02-29 passes
    // here and fails on the day below.
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.hour > 23 || c.minute > 59 || c.second > 59) return -1;
    if (c.day < 1 || c.day > gregorian_month_length(c.year, c.month)) return -1;
    c.hundredths = 0;
    *out = c;
    return 1;
}
