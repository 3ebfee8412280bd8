// NGC2000.DAT: 22 characters and CR LF a line (24 bytes), sorted by RA,
// equinox J2000.0:
//   [0] blank for NGC, "I" for IC (as the NGC 2000.0 file has it)
//   [1,4) number  [5] object type code
//   [6,2) RA h  [8,3) RA minutes in tenths  [11,3) Dec degrees, sign first
//   [14,2) Dec '  [16,4) size (largest dimension), arc minutes
//   [20,2) magnitude, whole magnitudes (the line has no room for tenths)
// Numbered components ("IC 186A") keep the number only.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/import/zeda_import.h"

namespace {

// RA in tenths of a minute of time, 0 .. 14399.
long ra_tenth_minutes(double raDeg) {
    long t = std::lround(raDeg / 15.0 * 600.0) % 14400;
    return t < 0 ? t + 14400 : t;
}

std::string formatted(const char* format, long a, long b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

}  // namespace

char ngc_type_code(int sourceType) {
    switch (sourceType) {
    case 0: case 1: return '1';     // star
    case 17: return '2';            // double or multiple star
    case 3: return 'O';             // open cluster
    case 4: return 'G';             // globular cluster
    case 5: case 7: case 15: return 'N';  // gaseous nebula, supernova remnant, dark nebula
    case 6: return 'P';             // planetary nebula
    case 8: case 14: return 'X';    // galaxy, galaxy cluster
    case 13: return 'A';            // asterism
    default: return '?';            // unknown, duplicate, nonexistent
    }
}

std::string ngc_line(const DeepSkyEntry& object) {
    std::string line(kNgcLineBytes - 2, ' ');
    line[0] = object.letter == 'I' ? 'I' : ' ';
    put_text(line, 1, formatted("%4ld", std::min(std::max(object.number, 0), 9999)));
    line[5] = ngc_type_code(object.sourceType);
    long t = ra_tenth_minutes(object.raDeg);
    put_text(line, 6, formatted("%02ld%03ld", t / 600, t % 600));
    long arcmin = std::lround(std::fabs(object.decDeg) * 60.0);
    line[11] = object.decDeg < 0.0 && arcmin > 0 ? '-' : '+';
    put_text(line, 12, formatted("%02ld%02ld", arcmin / 60, arcmin % 60));
    if (object.hasSize) put_number(line, 16, 4, std::min(object.sizeArcmin, 9999.0), 1);
    if (object.hasMag)
        put_text(line, 20, formatted("%2ld", std::min(std::max(std::lround(object.mag), -9L), 99L)));
    return line + "\r\n";
}

std::string ngc_file(const std::vector<DeepSkyEntry>& objects) {
    std::vector<const DeepSkyEntry*> sorted;
    for (const DeepSkyEntry& object : objects) sorted.push_back(&object);
    std::stable_sort(sorted.begin(), sorted.end(), [](const DeepSkyEntry* a, const DeepSkyEntry* b) {
        return ra_tenth_minutes(a->raDeg) < ra_tenth_minutes(b->raDeg);
    });
    std::string out;
    out.reserve(sorted.size() * kNgcLineBytes);
    for (const DeepSkyEntry* object : sorted) out += ngc_line(*object);
    return out;
}
