// Zone tables, the compact binary record and the text layouts of the
// astrometric catalogues.
#include "catalog/astrometric_layouts.h"

#include <algorithm>
#include <cmath>

#include "catalog/fields.h"
#include "catalog/spectral.h"

namespace {

constexpr long kPpmNorthText[12] = {0, 0, 4253, 11838, 24897, 42445, 64893, 89307, 116046, 143034, 174650, 181731};
constexpr long kPpmSouthText[11] = {0, 0, 13873, 32635, 58931, 83121, 104173, 123162, 134933, 141880, 144786};
constexpr long kPpmBinary[20] = {0,      0,      4253,   11838,  24897,  42445,  64893,  89307,  116046, 143034,
                                 174650, 181731, 195604, 214366, 240662, 264852, 285904, 304893, 316664, 323612};
constexpr long kSao[19] = {0,      0,      4015,   10936,  21022,  36006,  53593,  73708,  91672, 108980,
                           128547, 147050, 166008, 192333, 214939, 231903, 248106, 255628, 258207};

}  // namespace

// The count must equal the array's length: zone_span relies on it to refuse a bad zone and to
// recognise the last one.
const ZoneTable kPpmNorthTextZones = {kPpmNorthText, 12};
const ZoneTable kPpmSouthTextZones = {kPpmSouthText, 11};
const ZoneTable kPpmBinaryZones = {kPpmBinary, 20};
const ZoneTable kSaoZones = {kSao, 19};

// Zone 0, reached only at +90, shares the N80 name with zone 1. The extra S02 entry puts the later
// southern names one place further on than in kSaoZoneNames: S10 is 12 here and 11 there.
const char* const kPpmZoneNames[20] = {"N80", "N80", "N70", "N60", "N50", "N40", "N30", "N20", "N10", "N00",
                                       "S00", "S02", "S10", "S20", "S30", "S40", "S50", "S60", "S70", "S80"};
const long kPpmZoneFileBytes[20] = {0,      0,      63780,  113775, 195885, 263220, 336720, 366210, 401085, 404820,
                                    474285, 106230, 208080, 281430, 394440, 362850, 315780, 284835, 176565, 104220};
const char* const kSaoZoneNames[19] = {"N80", "N80", "N70", "N60", "N50", "N40", "N30", "N20", "N10", "N00",
                                       "S00", "S10", "S20", "S30", "S40", "S50", "S60", "S70", "S80"};
const long kSaoZoneFileRecords[19] = {0,     0,     4015,  6921,  10086, 14984, 17587, 20115, 17964, 17308,
                                      19567, 18503, 18958, 26325, 22606, 16964, 16203, 7522,  2579};

// The lower edge belongs to the zone: 0 gives 18 - 9 = 9, -0.5 gives 18 - 8 = 10, and -10 is still
// 10. A NaN is caught first because converting it to int is undefined. No other range check is
// made, so dec is expected within -90..+90.
int astrometric_zone(double dec) {
    if (std::isnan(dec)) return 18;
    return 18 - static_cast<int>((dec + 90.0) / 10.0);
}

// Both ends are clamped to the real file size, so a short file gives a short or empty span and
// never one past its end. With 10000 records in the PPM binary form, zone 2 is [4253, 10000) and
// zone 3 is [10000, 10000). A zone outside the table gives [0, 0).
void zone_span(const ZoneTable& table, int k, long fileRecords, long* first, long* end) {
    if (k < 0 || k >= table.zones) {
        *first = *end = 0;
        return;
    }
    const long a = table.start[k];
    const long b = k + 1 < table.zones ? table.start[k + 1] : fileRecords;
    *first = std::clamp(a, 0L, std::max(0L, fileRecords));
    *end = std::clamp(b, *first, std::max(*first, fileRecords));
}

// ---- Compact record ---------------------------------------------------------

namespace {

// Assembled byte by byte, so the result does not depend on the host's byte order or alignment. The
// casts come before the shifts because a top byte of 128 or more shifted by 24 would not fit a
// signed int.
uint32_t get32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}

}  // namespace

// The buffer must hold at least 14 bytes, and 15 when recordBytes says so; the shorter record
// reads its remarks as 0. Signed fields are fetched unsigned and then cast, which restores
// negative values. An ra of 21600000 is 6h, or 90 degrees.
void compact_decode(const unsigned char* b, long recordBytes, CompactStar* out) {
    out->ra = get32(b);
    out->dec = static_cast<int32_t>(get32(b + 4));
    out->mag = b[8];
    out->spectral = b[9];
    out->pmRA = static_cast<int16_t>(get16(b + 10));
    out->pmDec = static_cast<int16_t>(get16(b + 12));
    out->remarks = recordBytes > 14 ? b[14] : 0;
}

// Must mirror compact_decode offset for offset. With recordBytes 14 the remarks are dropped and
// byte 14 is left untouched, so a 14-byte buffer is enough.
void compact_encode(const CompactStar& s, long recordBytes, unsigned char* out) {
    put32(out, s.ra);
    put32(out + 4, static_cast<uint32_t>(s.dec));
    out[8] = s.mag;
    out[9] = s.spectral;
    put16(out + 10, static_cast<uint16_t>(s.pmRA));
    put16(out + 12, static_cast<uint16_t>(s.pmDec));
    if (recordBytes > 14) out[14] = s.remarks;
}

CompactStar compact_fill() {
    CompactStar s{};
    // 32760000 hundredths of an arcsecond, which compact_dec_degrees turns into 91, beyond any
    // real declination.
    s.dec = 91 * 360000;
    return s;
}

// ---- Text layouts -----------------------------------------------------------

int16_t motion16(double v) {
    // Tested first because a NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(v);
}

namespace {

double digits(const std::string& line, int column, int width) {
    return field_number(field_digits(line, column, width));
}
double text(const std::string& line, int column, int width) { return field_number(field_text(line, column, width)); }

// Columns count from 0. Past the end of a short line the result is '\0', which matches neither a
// sign nor a remark letter.
char char_at(const std::string& line, int column) {
    return column >= 0 && static_cast<size_t>(column) < line.size() ? line[static_cast<size_t>(column)] : '\0';
}

// Where and how a layout keeps its position, motions, magnitude and number.
struct Columns {
    // The tables in columns_of are filled by position, so a member added or moved here must be
    // added or moved in each of them. The divisors restore implied decimals: seconds stored as
    // 12345 with divisor 1000 are 12.345.
    long lineBytes;
    int raH, raM, raS, raSWidth;
    double raSDivisor;
    int decD, decM, decS, decSWidth;
    double decSDivisor;
    bool positionAsText;  // field_text (AGK3) rather than field_digits
    int pmRaCol, pmRaWidth;
    double pmRaFactor;    // 0: the integer as read
    int pmDecCol, pmDecWidth;
    double pmDecFactor;
    int magCol, magWidth;
    double magFactor;     // 10: magnitudes, 1: already tenths
    int numCol, numWidth;
    int specCol;
};

const Columns& columns_of(AstrometricLayout layout) {
    static const Columns kPpm = {135, 27, 30, 33, 6, 1, 41, 45, 48, 5, 1, false, 55, 7, 10000, 63, 6, 1000,
                                 19,  4,  10, 0,  6, 24};
    static const Columns kAcrs = {194, 150, 152, 154, 5, 1000, 171, 174, 176, 4, 100, false, 159, 6, 0, 180, 6, 0,
                                  81,  3,   10,  1,   6, 86};
    static const Columns kSaoJ = {206, 150, 152, 154, 6, 1, 167, 170, 172, 5, 1, false, 160, 7, 10000, 177, 6, 1000,
                                  80,  4,   10,  0,   6, 84};
    static const Columns kSaoLong = {152, 7, 9, 11, 6, 1, 41, 44, 46, 5, 1, false, 17, 7, 10000, 51, 6, 1000,
                                     80,  4, 10, 0, 6, 84};
    static const Columns kSaoShort = {42, 6, 8, 10, 5, 1000, 15, 18, 20, 4, 100, false, 29, 6, 0, 35, 5, 0,
                                      24, 3, 1, 0,  6, 27};
    static const Columns kAgkLong = {82, 13, 15, 17, 5, 1000, 22, 25, 27, 4, 100, true, 61, 6, 0, 42, 5, 0,
                                     8,  3,  1,  0,  4, 11};
    static const Columns kAgkShort = {40, 4, 6, 8, 5, 1000, 13, 16, 18, 4, 100, true, 27, 6, 0, 33, 5, 0,
                                      22, 3, 1, 0, 4, 25};
    switch (layout) {
    case kLayoutPpm: return kPpm;
    case kLayoutAcrs: return kAcrs;
    case kLayoutSaoJ2000: return kSaoJ;
    case kLayoutSaoLong: return kSaoLong;
    case kLayoutSaoShort: return kSaoShort;
    case kLayoutAgk3Long: return kAgkLong;
    case kLayoutAgk3Short: break;
    }
    // Reached by the short AGK3 layout, and also by any value outside the enum.
    return kAgkShort;
}

double field(const Columns& c, const std::string& line, int column, int width) {
    return c.positionAsText ? text(line, column, width) : digits(line, column, width);
}

double ra_of(const Columns& c, const std::string& line) {
    const double h = field(c, line, c.raH, 2);
    const double m = field(c, line, c.raM, 2);
    const double s = field(c, line, c.raS, c.raSWidth) / c.raSDivisor;
    // 6h 30m 0s gives 6.5 * 15 = 97.5 degrees.
    return ((s / 60.0 + m) / 60.0 + h) * 15.0;
}

double dec_of(const Columns& c, const std::string& line) {
    const double d = field(c, line, c.decD, 3);
    const double m = field(c, line, c.decM, 2);
    const double s = field(c, line, c.decS, c.decSWidth) / c.decSDivisor;
    const double fraction = (m + s / 60.0) / 60.0;
    // The sign is taken from the character, not from d, since "-00" has the value zero: -00 30 00
    // must give -0.5, not +0.5. For other southern stars d is already negative, so the fraction is
    // subtracted: -12 30 00 gives -12.5.
    return char_at(line, c.decD) == '-' ? d - fraction : d + fraction;
}

}  // namespace

long layout_line_bytes(AstrometricLayout layout) { return columns_of(layout).lineBytes; }

double layout_line_ra(AstrometricLayout layout, const std::string& line) { return ra_of(columns_of(layout), line); }

// The output is reset first, so a reused star keeps nothing from an earlier line. The motions must
// be final before the epoch correction at the end, which uses them.
void layout_parse_line(AstrometricLayout layout, const std::string& line, AstrometricStar* out) {
    const Columns& c = columns_of(layout);
    *out = AstrometricStar{};
    out->ra = ra_of(c, line);
    out->dec = dec_of(c, line);
    const bool agk3 = layout == kLayoutAgk3Long || layout == kLayoutAgk3Short;
    // A non-zero factor scales a decimal field to table units: 0.0125 s in a PPM line becomes 125.
    // Zero means the integer is already in the catalogue's own units.
    const double pmRa = c.pmRaFactor != 0 ? digits(line, c.pmRaCol, c.pmRaWidth) * c.pmRaFactor
                                          : static_cast<double>(field_integer(field_digits(line, c.pmRaCol, c.pmRaWidth)));
    const double pmDec = c.pmDecFactor != 0
                             ? digits(line, c.pmDecCol, c.pmDecWidth) * c.pmDecFactor
                             : static_cast<double>(field_integer(field_digits(line, c.pmDecCol, c.pmDecWidth)));
    out->pmRA = motion16(pmRa);
    out->pmDec = motion16(pmDec);
    if (agk3) {
        // AGK3 marks a missing motion with 30000 or more (R.A.) and 9999 (Decl.).
        if (pmRa >= 30000.0) out->pmRA = 0;
        // Equality is exact because the AGK3 motions are read as integers. Clearing them here also
        // keeps the epoch correction from shifting the star by a marker value.
        if (pmDec == 9999.0) out->pmDec = 0;
    }
    double mag = digits(line, c.magCol, c.magWidth) * c.magFactor;
    if (!std::isfinite(mag)) mag = 0.0;
    // The clamp keeps the conversion from double to int within range, where it is defined.
    out->mag10 = static_cast<uint8_t>(static_cast<int>(std::clamp(mag, -1e6, 1e6)));
    out->number = static_cast<int32_t>(agk3 ? field_integer(field_text(line, c.numCol, c.numWidth))
                                            : field_integer(field_digits(line, c.numCol, c.numWidth)));
    const char* type = field_text(line, c.specCol, 2);
    out->spectral = spectral_code(type != nullptr ? type : "");
    if (layout == kLayoutPpm) {
        // The letter at column 125 + i sets bit i, so the order here fixes the meaning of the
        // stored bits: P and D together give 1 + 4 = 5.
        static const char kFlags[6] = {'P', 'C', 'D', 'H', 'F', 'R'};
        for (int i = 0; i < 6; ++i)
            if (char_at(line, 125 + i) == kFlags[i]) out->remarks = static_cast<uint8_t>(out->remarks | (1 << i));
    }
    if (layout == kLayoutAgk3Long) {
        // Back from the epoch of observation to 1950.0.
        double years = text(line, 33, 4) / 100.0 - 50.0;
        // Without a usable epoch the position stays as the line gives it.
        if (!std::isfinite(years)) years = 0.0;
        // An epoch field of 5950 gives 9.5 years. With pmRA 100, that is 0.01 s a year, the shift
        // is 0.095 s of time, or about 0.0004 degrees; the factor 15 turns hours into degrees and
        // is absent for the declination.
        out->ra -= out->pmRA / 10000.0 * years / 3600.0 * 15.0;
        out->dec -= out->pmDec / 1000.0 * years / 3600.0;
    }
}
