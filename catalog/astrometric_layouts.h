// The file layouts of the astrometric star catalogues (PPM, ACRS, SAO J2000,
// SAO, AGK3): declination zones and their constant zone tables, the compact
// 15-byte binary record, and the fixed-column text lines. Shared by the
// readers and by zeda-pack, which writes the binary forms the readers read.
//
// Positions are degrees (right ascension as hours x 15) on the catalogue's
// own equinox: J2000.0 for PPM, ACRS and SAO J2000, B1950.0 for SAO and AGK3.
// Proper motions are kept in the units the star tables hold: 0.0001 s of time
// and 0.001" per year (ACRS: its own units, see AcrsMotion below).
#pragma once
#include <cstdint>
#include <string>

// ---- Declination zones ------------------------------------------------------

// Zones of 10 degrees: k = 18 - trunc((d + 90) / 10); 0 only for +90, 1 for
// +80..+90, 9 for 0..+10, 10 for -10..0, 18 for -90..-80.
int astrometric_zone(double dec);

// A zone table: the first line or record of each zone in a file; zone k ends
// where zone k + 1 starts, the last zone runs to the end of the file.
struct ZoneTable {
    const long* start;
    int zones;
};

extern const ZoneTable kPpmNorthTextZones;  // "PPMNORTH.DAT", zones 0..11
extern const ZoneTable kPpmSouthTextZones;  // "PPMSOUTH.DAT", zones 0..10 (k - 9)
extern const ZoneTable kPpmBinaryZones;     // "PPM.BIN" and the PPM zone files, zones 0..19
extern const ZoneTable kSaoZones;           // every SAO and SAO J2000 form, zones 0..18

// Zone-file suffixes ("PPM." / "SAO." / "SAOJ2000." + name) and the sizes the
// catalogue disc gives them (PPM in bytes, SAO in records). The readers
// probe on the size of the file actually opened; the sizes are kept as the
// disc's reference.
extern const char* const kPpmZoneNames[20];
extern const long kPpmZoneFileBytes[20];
extern const char* const kSaoZoneNames[19];
extern const long kSaoZoneFileRecords[19];

// Records of zone k of a file of fileRecords records: [*first, *end).
void zone_span(const ZoneTable& table, int k, long fileRecords, long* first, long* end);

// ---- Compact binary record --------------------------------------------------

// 15 bytes, little-endian, no header ("SAO.BIN": 14, no remark byte).
struct CompactStar {
    uint32_t ra;       // milliseconds of time (degrees = ra / 240000)
    int32_t dec;       // 0.01" (degrees = dec / 360000)
    uint8_t mag;       // tenths
    uint8_t spectral;  // spectral_code
    int16_t pmRA;      // 0.0001 s of time per year (ACRS: its own unit)
    int16_t pmDec;     // 0.001" per year (ACRS: its own unit)
    uint8_t remarks;   // PPM remark bits
};
constexpr long kCompactBytes = 15;
constexpr long kCompactBytesSao = 14;

void compact_decode(const unsigned char* bytes, long recordBytes, CompactStar* out);
void compact_encode(const CompactStar& star, long recordBytes, unsigned char* out);
inline double compact_ra_degrees(const CompactStar& s) { return s.ra / 240000.0; }
inline double compact_dec_degrees(const CompactStar& s) { return s.dec / 360000.0; }
// A record no field selects (R.A. 0h, Decl. +91 degrees): zeda-pack fills
// the zones of a partial catalogue with it up to the next zone's start.
CompactStar compact_fill();

// ---- Text lines -------------------------------------------------------------

enum AstrometricLayout {
    kLayoutPpm,       // "PPMNORTH.DAT", "PPMSOUTH.DAT": 135 bytes on disk
    kLayoutAcrs,      // "ACRS1.DAT", "ACRS2.DAT": 194
    kLayoutSaoJ2000,  // "SAO.DAT" of SAO J2000: 206
    kLayoutSaoLong,   // "SAO.TXT", 152
    kLayoutSaoShort,  // "SAO.TXT", 42
    kLayoutAgk3Long,  // "AGK3.TXT", 82
    kLayoutAgk3Short  // "AGK3.TXT", 40
};

// Bytes of one line on disk, CR LF included.
long layout_line_bytes(AstrometricLayout layout);

// One catalogue star as its line or record gives it.
struct AstrometricStar {
    double ra = 0.0, dec = 0.0;  // degrees, catalogue equinox
    int32_t number = 0;
    int16_t pmRA = 0, pmDec = 0;  // table units
    int mag10 = 0;                // tenths
    uint8_t spectral = 0;
    uint8_t remarks = 0;
};

// R.A. of a line in degrees (the probes read only this).
double layout_line_ra(AstrometricLayout layout, const std::string& line);
// Every field of a line. The AGK3 long layout's position is brought back to
// epoch 1950.0 by its proper motion and epoch of observation.
void layout_parse_line(AstrometricLayout layout, const std::string& line, AstrometricStar* out);

// A proper motion value in 16 bits: truncated, saturating, NaN as 0.
int16_t motion16(double v);
