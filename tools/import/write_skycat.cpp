// SKYCAT.DAT: 50 characters and CR LF a line, sorted by RA, equinox J2000.0:
//   [0,6) sequence number  [6,2) RA h  [8,2) RA m  [10,3) RA s in tenths
//   [13,3) Dec degrees with the sign in front ("-00" for -0 deg 30')
//   [16,2) Dec '  [18,2) Dec "  [20,5) pmRA, 0.001 s of time a year, signed
//   [25,4) pmDec, 0.01" a year, signed  [30,2) V in tenths  [32,5) B-V
//   [37,2) spectral type  [40,10) Bayer/Flamsteed designation
// The readers take the motion fields with blanks read as zeros, so they are
// written zero-filled with the sign first. V has two characters: stars
// brighter than -0.9 are written as -0.9.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/import/zeda_import.h"

namespace {

// RA in tenths of a second of time, 0 .. 863999.
long long ra_tenths(double raDeg) {
    long long t = std::llround(raDeg / 15.0 * 36000.0) % 864000;
    return t < 0 ? t + 864000 : t;
}

std::string formatted(const char* format, long long a, long long b = 0, long long c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

long long clamp_ll(long long value, long long low, long long high) { return std::min(std::max(value, low), high); }

}  // namespace

std::vector<StarEntry> select_skycat_stars(const std::vector<StarEntry>& stars) {
    std::vector<StarEntry> selected;
    for (const StarEntry& star : stars)
        if (star.vMag <= kSkycatMagLimit) selected.push_back(star);
    std::stable_sort(selected.begin(), selected.end(), [](const StarEntry& a, const StarEntry& b) {
        return ra_tenths(a.raDeg) < ra_tenths(b.raDeg);
    });
    return selected;
}

std::string skycat_line(const StarEntry& star, int sequence) {
    std::string line(kSkycatLineBytes - 2, ' ');
    put_text(line, 0, formatted("%6lld", clamp_ll(sequence, 0, 999999)));
    long long t = ra_tenths(star.raDeg);
    put_text(line, 6, formatted("%02lld%02lld%03lld", t / 36000, t / 600 % 60, t % 600));
    long long arcsec = std::llround(std::fabs(star.decDeg) * 3600.0);
    put_text(line, 13, std::string(1, star.decDeg < 0.0 && arcsec > 0 ? '-' : '+'));
    put_text(line, 14, formatted("%02lld%02lld%02lld", arcsec / 3600, arcsec / 60 % 60, arcsec % 60));
    long long pmRa = clamp_ll(std::llround(ra_rate_mas(star) / 15.0), -9999, 9999);
    long long pmDec = clamp_ll(std::llround(star.pmDecMas / 10.0), -999, 999);
    put_text(line, 20, formatted("%+05lld%+04lld", pmRa, pmDec));
    put_text(line, 30, formatted("%2lld", clamp_ll(std::llround(star.vMag * 10.0), -9, 99)));
    if (star.hasBv) put_number(line, 32, 5, star.bv, 2);
    put_text(line, 37, ascii_field(star.spectral, 2));
    put_text(line, 40, ascii_field(star.designation, 10));
    return line + "\r\n";
}

std::string skycat_file(const std::vector<StarEntry>& selected) {
    std::string out;
    out.reserve(selected.size() * kSkycatLineBytes);
    int sequence = 0;
    for (const StarEntry& star : selected) out += skycat_line(star, ++sequence);
    return out;
}
