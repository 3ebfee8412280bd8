// Fixture files of the astrometric catalogues, written by the tests in each
// exact layout: stars in integer units, their text lines and compact
// records, and whole files laid out on the zone tables (fill lines before
// each zone's stars, as zeda-pack lays out its binary zones).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/astrometric_layouts.h"

namespace astro_fixture {

// One star in the units of the compact record.
struct Star {
    long raMs;        // milliseconds of time
    long decCs;       // 0.01" (signed)
    int pmRa;         // 0.0001 s of time per year (raw units in ACRS, SAO short, AGK3)
    int pmDec;        // 0.001" per year (likewise)
    int mag10;        // tenths
    const char* sp;   // 2 characters
    long number;
    const char* flags = "      ";  // PPM columns 125..130
    int epoch = 5000;              // AGK3 long: (year of observation - 1900) x 100
};

inline Star star_at(double raDeg, double decDeg, int mag10, long number, int pmRa = 0, int pmDec = 0,
                    const char* sp = "G5") {
    Star s{};
    s.raMs = static_cast<long>(raDeg * 240000.0 + 0.5);
    // Odd units keep 1e-7-degree values off their truncation edges.
    if (s.raMs % 3 == 0) s.raMs += 1;
    s.decCs = static_cast<long>(decDeg * 360000.0 + (decDeg < 0 ? -0.5 : 0.5));
    if (s.decCs % 9 == 0) s.decCs += 1;
    s.pmRa = pmRa;
    s.pmDec = pmDec;
    s.mag10 = mag10;
    s.sp = sp;
    s.number = number;
    return s;
}

inline double dbl(long v) { return static_cast<double>(v); }
inline double ra_deg(const Star& s) { return dbl(s.raMs) / 240000.0; }
inline double dec_deg(const Star& s) { return dbl(s.decCs) / 360000.0; }

inline void put(std::string* line, int column, const char* text) {
    const std::string t(text);
    if (line->size() < column + t.size()) line->resize(column + t.size(), ' ');
    line->replace(static_cast<size_t>(column), t.size(), t);
}
inline void putf(std::string* line, int column, const char* format, long v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    put(line, column, buf);
}
inline void putd(std::string* line, int column, const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    put(line, column, buf);
}

// R.A. hours, minutes, milliseconds of the minute; Decl. sign, degrees,
// minutes and hundredths of a second.
struct Parts {
    long h, m, msOfMinute;
    bool minus;
    long d, dm, csOfMinute;
};
inline Parts parts(const Star& s) {
    Parts p{};
    p.h = s.raMs / 3600000;
    p.m = s.raMs / 60000 % 60;
    p.msOfMinute = s.raMs % 60000;
    p.minus = s.decCs < 0;
    const long a = std::labs(s.decCs);
    p.d = a / 360000;
    p.dm = a / 6000 % 60;
    p.csOfMinute = a % 6000;
    return p;
}
inline void put_deg(std::string* line, int column, const Parts& p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%02ld", p.minus ? '-' : '+', p.d);
    put(line, column, buf);
}
// A signed value with its sign first and zeros after it ("-00123"), the way
// the fixed-column digit fields read it.
inline void put_signed(std::string* line, int column, int width, long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%0*ld", v < 0 ? '-' : '+', width - 1, std::labs(v));
    put(line, column, buf);
}
inline void put_signed_fraction(std::string* line, int column, int width, int decimals, long v) {
    // v in units of 10^-decimals: "+0.0123"
    long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%0*ld.%0*ld", v < 0 ? '-' : '+', width - decimals - 2, std::labs(v) / scale,
                  decimals, std::labs(v) % scale);
    put(line, column, buf);
}

inline std::string finish(std::string line, long contentChars) {
    line.resize(static_cast<size_t>(contentChars), ' ');
    return line + "\r\n";
}

inline std::string text_line(AstrometricLayout layout, const Star& s) {
    const Parts p = parts(s);
    std::string l;
    switch (layout) {
    case kLayoutPpm:
        putf(&l, 0, "%6ld", s.number);
        putd(&l, 19, "%4.1f", s.mag10 / 10.0);
        put(&l, 24, s.sp);
        putf(&l, 27, "%02ld", p.h);
        putf(&l, 30, "%02ld", p.m);
        putd(&l, 33, "%06.3f", dbl(p.msOfMinute) / 1000.0);
        put_deg(&l, 41, p);
        putf(&l, 45, "%02ld", p.dm);
        putd(&l, 48, "%05.2f", dbl(p.csOfMinute) / 100.0);
        put_signed_fraction(&l, 55, 7, 4, s.pmRa);
        put_signed_fraction(&l, 63, 6, 3, s.pmDec);
        put(&l, 125, s.flags);
        return finish(l, 133);
    case kLayoutAcrs:
        putf(&l, 1, "%6ld", s.number);
        putd(&l, 81, "%3.1f", s.mag10 / 10.0);
        put(&l, 86, s.sp);
        putf(&l, 150, "%02ld", p.h);
        putf(&l, 152, "%02ld", p.m);
        putf(&l, 154, "%05ld", p.msOfMinute);
        put_signed(&l, 159, 6, s.pmRa);
        put_deg(&l, 171, p);
        putf(&l, 174, "%02ld", p.dm);
        putf(&l, 176, "%04ld", p.csOfMinute);
        put_signed(&l, 180, 6, s.pmDec);
        return finish(l, 192);
    case kLayoutSaoJ2000:
        putf(&l, 0, "%6ld", s.number);
        putd(&l, 80, "%4.1f", s.mag10 / 10.0);
        put(&l, 84, s.sp);
        putf(&l, 150, "%02ld", p.h);
        putf(&l, 152, "%02ld", p.m);
        putd(&l, 154, "%06.3f", dbl(p.msOfMinute) / 1000.0);
        put_signed_fraction(&l, 160, 7, 4, s.pmRa);
        put_deg(&l, 167, p);
        putf(&l, 170, "%02ld", p.dm);
        putd(&l, 172, "%05.2f", dbl(p.csOfMinute) / 100.0);
        put_signed_fraction(&l, 177, 6, 3, s.pmDec);
        return finish(l, 204);
    case kLayoutSaoLong:
        putf(&l, 0, "%6ld", s.number);
        putf(&l, 7, "%02ld", p.h);
        putf(&l, 9, "%02ld", p.m);
        putd(&l, 11, "%06.3f", dbl(p.msOfMinute) / 1000.0);
        put_signed_fraction(&l, 17, 7, 4, s.pmRa);
        put_deg(&l, 41, p);
        putf(&l, 44, "%02ld", p.dm);
        putd(&l, 46, "%05.2f", dbl(p.csOfMinute) / 100.0);
        put_signed_fraction(&l, 51, 6, 3, s.pmDec);
        putd(&l, 80, "%4.1f", s.mag10 / 10.0);
        put(&l, 84, s.sp);
        return finish(l, 150);
    case kLayoutSaoShort:
        putf(&l, 0, "%6ld", s.number);
        putf(&l, 6, "%02ld", p.h);
        putf(&l, 8, "%02ld", p.m);
        putf(&l, 10, "%05ld", p.msOfMinute);
        put_deg(&l, 15, p);
        putf(&l, 18, "%02ld", p.dm);
        putf(&l, 20, "%04ld", p.csOfMinute);
        putf(&l, 24, "%3ld", s.mag10);
        put(&l, 27, s.sp);
        put_signed(&l, 29, 6, s.pmRa);
        put_signed(&l, 35, 5, s.pmDec);
        return finish(l, 40);
    case kLayoutAgk3Long:
        putf(&l, 0, "%4ld", s.number);
        putf(&l, 8, "%3ld", s.mag10);
        put(&l, 11, s.sp);
        putf(&l, 13, "%02ld", p.h);
        putf(&l, 15, "%02ld", p.m);
        putf(&l, 17, "%05ld", p.msOfMinute);
        put_deg(&l, 22, p);
        putf(&l, 25, "%02ld", p.dm);
        putf(&l, 27, "%04ld", p.csOfMinute);
        putf(&l, 33, "%4ld", s.epoch);
        put_signed(&l, 42, 5, s.pmDec);
        put_signed(&l, 61, 6, s.pmRa);
        return finish(l, 80);
    case kLayoutAgk3Short:
        putf(&l, 0, "%4ld", s.number);
        putf(&l, 4, "%02ld", p.h);
        putf(&l, 6, "%02ld", p.m);
        putf(&l, 8, "%05ld", p.msOfMinute);
        put_deg(&l, 13, p);
        putf(&l, 16, "%02ld", p.dm);
        putf(&l, 18, "%04ld", p.csOfMinute);
        putf(&l, 22, "%3ld", s.mag10);
        put(&l, 25, s.sp);
        put_signed(&l, 27, 6, s.pmRa);
        put_signed(&l, 33, 5, s.pmDec);
        return finish(l, 38);
    }
    return {};
}

// A line no field selects: 0h, Decl. +99.
inline std::string fill_line(AstrometricLayout layout) {
    Star s{};
    s.decCs = 99L * 360000;
    s.sp = "  ";
    return text_line(layout, s);
}

inline std::string compact_record(const Star& s, long recordBytes, int remarks = 0) {
    CompactStar c{};
    c.ra = static_cast<uint32_t>(s.raMs);
    c.dec = static_cast<int32_t>(s.decCs);
    c.mag = static_cast<uint8_t>(s.mag10);
    c.spectral = 0;
    c.pmRA = static_cast<int16_t>(s.pmRa);
    c.pmDec = static_cast<int16_t>(s.pmDec);
    c.remarks = static_cast<uint8_t>(remarks);
    unsigned char b[kCompactBytes];
    compact_encode(c, recordBytes, b);
    return std::string(reinterpret_cast<const char*>(b), static_cast<size_t>(recordBytes));
}

// Stars of one zone (sorted by R.A.), in the table's numbering.
struct ZoneStars {
    int zone;
    std::vector<Star> stars;
};

// A text file laid out on a zone table: zone k starts at line start[k], its
// stars stand at the end of the zone (fill lines before them), so a zone
// of table size n holding m stars puts star i at line start[k + 1] - m + i.
// Zones after the last given one are left out. Number of each star = its
// line + 1 + numberBase (set here).
inline std::string zoned_text(AstrometricLayout layout, const ZoneTable& table, std::vector<ZoneStars>* zones,
                              long numberBase) {
    std::string out;
    long lines = 0;
    const std::string fill = fill_line(layout);
    for (ZoneStars& z : *zones) {
        const long end = z.zone + 1 < table.zones ? table.start[z.zone + 1]
                                                  : table.start[z.zone] + static_cast<long>(z.stars.size());
        const long firstStar = end - static_cast<long>(z.stars.size());
        for (; lines < firstStar; ++lines) out += fill;
        for (Star& s : z.stars) {
            s.number = numberBase + lines + 1;
            out += text_line(layout, s);
            ++lines;
        }
    }
    return out;
}

inline void write_file(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace astro_fixture
