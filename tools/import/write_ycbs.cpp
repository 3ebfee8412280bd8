// YCBS.BIN: 10-byte little-endian records, no header. RA (signed 16-bit,
// 1/40 degree) and Dec (signed 16-bit, arc minutes), equinox J2000.0; V in
// tenths (signed 8-bit); spectral code (unsigned 8-bit); proper motions in RA
// and Dec (signed 16-bit, mas/yr). The RA motion is the rate of the RA
// coordinate itself, because the reader adds it to RA unscaled.
#include <algorithm>
#include <cmath>

#include "catalog/spectral.h"
#include "tools/import/zeda_import.h"

namespace {

constexpr double kRadPerDegree = 0.017453292519943295;

long clamp_long(long value, long low, long high) { return std::min(std::max(value, low), high); }

void put16(std::string& out, long value) {
    uint16_t bits = static_cast<uint16_t>(static_cast<int16_t>(clamp_long(value, -32768, 32767)));
    out += static_cast<char>(bits & 0xFF);
    out += static_cast<char>(bits >> 8);
}

long ycbs_ra_units(double raDeg) {
    long ra = std::lround(raDeg * 40.0) % 14400;
    return ra < 0 ? ra + 14400 : ra;
}

}  // namespace

double ra_rate_mas(const StarEntry& star) {
    double cosDec = std::cos(star.decDeg * kRadPerDegree);
    if (cosDec < 1e-9) return 0.0;   // at a pole the RA rate has no meaning
    return star.pmRaCosDecMas / cosDec;
}

std::vector<StarEntry> select_bright_stars(const std::vector<StarEntry>& stars) {
    std::vector<StarEntry> selected;
    for (const StarEntry& star : stars)
        if (star.vMag <= kYcbsMagLimit) selected.push_back(star);
    std::stable_sort(selected.begin(), selected.end(),
                     [](const StarEntry& a, const StarEntry& b) { return a.vMag < b.vMag; });
    if (selected.size() > kYcbsMaxStars) selected.resize(kYcbsMaxStars);
    std::stable_sort(selected.begin(), selected.end(), [](const StarEntry& a, const StarEntry& b) {
        return ycbs_ra_units(a.raDeg) < ycbs_ra_units(b.raDeg);
    });
    return selected;
}

std::string ycbs_record(const StarEntry& star) {
    std::string out;
    put16(out, ycbs_ra_units(star.raDeg));
    put16(out, std::lround(star.decDeg * 60.0));
    out += static_cast<char>(static_cast<int8_t>(clamp_long(std::lround(star.vMag * 10.0), -128, 127)));
    out += static_cast<char>(spectral_code(star.spectral.c_str()));
    put16(out, std::lround(ra_rate_mas(star)));
    put16(out, std::lround(star.pmDecMas));
    return out;
}

std::string ycbs_file(const std::vector<StarEntry>& selected) {
    std::string out;
    out.reserve(selected.size() * kYcbsRecordBytes);
    for (const StarEntry& star : selected) out += ycbs_record(star);
    return out;
}
