// Reading zeda.ini, table capacities and the free-memory estimate.
#include "shell/configuration.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/control_panel.h"
#include "ui/dos_files.h"

const TableLimit kTableLimits[kTableLimitCount] = {
    {"Skycat_MAX", kSkycat, 4500, 4500, 4500},
    {"PPM_MAX", kPpm, 4500, 6500, 4500},
    {"ACRS_MAX", kAcrs, 4500, 6500, 4500},
    {"SAOJ2000_MAX", kSaoJ2000, 4500, 6500, 4500},
    {"SAO+AGK3_MAX", kSao, 4500, 6500, 4500},
    {"NGC2000_MAX", kNgcIc, 1000, 4000, 1000},
    {"RNGC_MAX", kRngc, 500, 5000, 500},
    {"GCVS4_MAX", kGcvs4, 500, 1000, 500},
    {"NSV_MAX", kNsv, 500, 3000, 500},
    {"UGC_MAX", kUgc, 500, 2500, 500},
    {"ESO_MAX", kEso, 500, 1500, 500},
    {"MERCG_MAX", kMercg, 500, 1500, 500},
    {"PLN_MAX", kPln, 100, 3000, 100},
    {"QSO_MAX", kQso, 500, 2000, 500},
    {"R4C_MAX", kR4c, 500, 2000, 500},
    {"SSS_MAX", kSss, 500, 1500, 500},
    {"PSC_MAX", kPsc, 500, 1500, 500},
    {"ANS_MAX", kAns, 300, 5000, 300},
    {"MP_ID_MAX", kMplaId, 500, 4000, 500},
    {"UNMP_ID_MAX", kUnmpId, 300, 3000, 300},
    {"COMET_ID_MAX", kCometId, 200, 3000, 300},  // fallback differs from the default
    {"MP_MAX", kMpla, 500, 1500, 500},
    {"UNMP_MAX", kUnmp, 300, 2500, 300},
    {"COMET_MAX", kComet, 300, 900, 300},
    {"MP_EPH_MAX", kMplaEph, 500, 4000, 500},
    {"UNMP_EPH_MAX", kUnmpEph, 500, 4000, 500},
    {"COMET_EPH_MAX", kCometEph, 500, 2000, 500},
    {"GSC_MAX", kGsc, 6500, 6500, 6500},
};

namespace {

constexpr int kMaxLineChars = 256;  // as fgets with a 256-byte buffer: 255 characters a read
constexpr int kScanChars = 80;

const char* const kDirectoryKeys[kCatalogDirCount] = {
    "YCBSDIR", "SKYCATDIR", "NGCICDIR", "GSCDIR", "ADCDIR", "MPDIR", "UNMPDIR", "COMETDIR",
    "PPMDIR", "ACRSDIR", "SAOJ2000DIR", "SAODIR", "AGK3DIR", "GCVS4DIR", "NSVDIR", "UGCDIR",
    "ESODIR", "MERCGDIR", "RNGCDIR", "PLNDIR", "QSODIR", "R4CDIR", "SSSDIR", "PSCDIR", "ANSDIR",
};

// Catalogue switches, in CatalogId order.
const char* const kCatalogKeys[kCatalogCount] = {
    "YCBS", "SKYCAT", "PPM", "ACRS", "SAOJ2000", "SAO", "AGK3", "GSC", "NGC/IC", "RNGC",
    "GCVS4", "NSV", "UGC", "ESO", "MERCG", "PLN", "QSO", "R4C", "SSS", "PSC", "ANS",
    "COMET", "MPLA", "UNMP", "Comet.eph", "Mpla.eph", "Unmp.eph", "Comet.id", "Mpla.id", "Unmp.id",
};

struct DisplaySwitchKey {
    const char* key;
    int16_t ChartSettings::*field;
};

const DisplaySwitchKey kDisplaySwitchKeys[] = {
    {"Spectora", &ChartSettings::spectralColours}, {"ProMotion", &ChartSettings::properMotion},
    {"Line", &ChartSettings::lines},               {"RA&DC", &ChartSettings::raDecLines},
    {"Finder", &ChartSettings::finder},            {"Center", &ChartSettings::centerMark},
    {"Circle", &ChartSettings::circle},            {"Sun&Moon", &ChartSettings::sunMoon},
    {"Mono", &ChartSettings::mono},                {"Mag", &ChartSettings::magnitudeSymbols},
};

bool same_text(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

// The decimal number at the start of text (sign, digits, point, exponent);
// 0 when there is none or it does not fit a double. Hex, "inf" and "nan"
// are not decimal numbers and read as 0.
double leading_decimal(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    size_t start = text[0] == '+' ? 1 : 0;
    double value = 0.0;
    const auto res = std::from_chars(text.data() + start, text.data() + i, value);
    if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

// The decimal integer at the start of text, 0 when there is none; values
// beyond long saturate (and so fall outside every table maximum).
long leading_integer(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

void set_catalog_switch(ChartSettings* s, int id) {
    s->display[id] = 1;
    // SAO and AGK3 share one table and so one fileControl flag, kept at SAO.
    s->fileControl[id == kAgk3 ? kSao : id] = 1;
    if (id == kGsc) {
        s->gscStars = 1;
        s->gscNonStellar = 1;
    }
    if (id == kCometEph || id == kMplaEph || id == kUnmpEph) s->anyEphemerisFile = 1;
    if (id == kCometId || id == kMplaId || id == kUnmpId) s->anyIdFile = 1;
}

// Splits one line: at most the first 80 characters, up to ";" or the line
// end; blanks and tabs dropped everywhere; the first "=" ends the key and
// further ones are dropped.
void split_line(const std::string& line, std::string* key, std::string* value) {
    key->clear();
    value->clear();
    bool inValue = false;
    const size_t n = line.size() < static_cast<size_t>(kScanChars) ? line.size() : kScanChars;
    for (size_t i = 0; i < n; ++i) {
        const char c = line[i];
        if (c == ';' || c == '\n' || c == '\r' || c == '\0') break;
        if (c == ' ' || c == '\t') continue;
        if (c == '=') {
            inValue = true;
            continue;
        }
        (inValue ? value : key)->push_back(c);
    }
}

// The chart centre and range as they mean: R.A. reduced into [0, 360),
// Decl. clamped to [-90, 90], the half range into the control panel's
// limits; -0 is 0. Other values stand as read.
double bring_into_meaning(const double* field, const ChartSettings* s, double v) {
    if (field == &s->centerRA) {
        v = std::fmod(v, 360.0);
        if (v < 0.0) v += 360.0;
        if (v >= 360.0) v = 0.0;  // a tiny negative value rounds up to 360
    } else if (field == &s->centerDecl) {
        v = v < -90.0 ? -90.0 : (v > 90.0 ? 90.0 : v);
    } else if (field == &s->halfRange) {
        v = v < kSmallestHalfRange ? kSmallestHalfRange : (v > kLargestHalfRange ? kLargestHalfRange : v);
    }
    return v == 0.0 ? 0.0 : v;
}

// 1 when the key is known (whatever its value does), 0 when not.
int apply_setting(ChartSettings* s, const std::string& key, const std::string& value) {
    for (int i = 0; i < kCatalogDirCount; ++i) {
        if (same_text(key, kDirectoryKeys[i])) {
            if (!value.empty()) s->directories[i] = value;
            return 1;
        }
    }

    struct NumericKey {
        const char* key;
        double* field;
        double scale;
    };
    const NumericKey numeric[] = {
        {"CenterRA", &s->centerRA, 15.0},
        {"CenterDecl", &s->centerDecl, 1.0},
        {"Range", &s->halfRange, 0.5},  // the file gives the full height
        {"Longitude", &s->site.longitude, kRadPerDeg},
        {"Latitude", &s->site.latitude, kRadPerDeg},
        {"High", &s->site.height, 1.0},
    };
    for (const NumericKey& k : numeric) {
        if (same_text(key, k.key)) {
            if (value.empty()) return 1;
            // A value that overflows once scaled is as unreadable as one that
            // does not fit a double.
            double v = leading_decimal(value) * k.scale;
            if (!std::isfinite(v)) v = 0.0;
            *k.field = bring_into_meaning(k.field, s, v);
            return 1;
        }
    }

    if (same_text(key, "Equinox")) {
        if (same_text(value, "2000")) s->equinox = kEquinox2000;
        else if (same_text(value, "1950")) s->equinox = kEquinox1950;
        else if (same_text(value, "Orig.")) s->equinox = kEquinoxOrig;
        else if (same_text(value, "Date")) s->equinox = kEquinoxDate;
        return 1;
    }

    for (int id = 0; id < kCatalogCount; ++id) {
        if (same_text(key, kCatalogKeys[id])) {
            if (same_text(value, "ON")) set_catalog_switch(s, id);
            return 1;
        }
    }

    if (same_text(key, "MapType")) {
        if (same_text(value, "Simple")) s->mapType = kMapSimple;
        else if (same_text(value, "Ortho")) s->mapType = kMapOrtho;
        else if (same_text(value, "Radial")) s->mapType = kMapRadial;
        else if (same_text(value, "Para")) s->mapType = kMapPara;
        return 1;
    }

    for (const DisplaySwitchKey& k : kDisplaySwitchKeys) {
        if (same_text(key, k.key)) {
            if (same_text(value, "ON")) s->*k.field = 1;
            return 1;
        }
    }

    for (const TableLimit& t : kTableLimits) {
        if (same_text(key, t.key)) {
            if (value.empty()) return 1;
            // Tested before it is narrowed, so a value beyond 16 bits falls
            // back instead of wrapping into range.
            const long v = leading_integer(value);
            s->limits[t.id] = (v <= 0 || v > t.maximum) ? t.fallback : static_cast<int16_t>(v);
            return 1;
        }
    }

    if (same_text(key, "Orbit_Equinox")) {
        if (same_text(value, "2000")) s->orbitEquinox = kOrbitEquinox2000;
        else if (same_text(value, "1950")) s->orbitEquinox = kOrbitEquinox1950;
        return 1;
    }
    // Unknown keys are ignored.
    return 0;
}

struct BytesPerObject {
    CatalogId id;
    int32_t bytes;
};

// Sizes of the in-memory records; a sum stands for two parallel tables.
const BytesPerObject kBytesPerObject[] = {
    {kYcbs, 6 + 4},      {kSkycat, 14},     {kPpm, 10 + 10},  {kAcrs, 10 + 10},
    {kSaoJ2000, 10 + 10}, {kSao, 10 + 10},  {kGsc, 10 + 10},  {kNgcIc, 18},
    {kRngc, 14},         {kGcvs4, 48},      {kNsv, 20},       {kUgc, 26},
    {kEso, 44},          {kMercg, 42},      {kPln, 22},       {kQso, 30},
    {kR4c, 30},          {kSss, 36},        {kPsc, 36},       {kAns, 14},
    {kMplaEph, 16},      {kUnmpEph, 16},    {kCometEph, 22},  {kMplaId, 20},
    {kUnmpId, 24},       {kCometId, 30},    {kMpla, 38},      {kUnmp, 24},
    {kComet, 72},
};

// Whether text starts with a decimal number (sign, then a digit or a point
// and a digit), as leading_decimal and leading_integer read one.
bool starts_with_number(const std::string& text) {
    size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// How apply_setting takes a key: 1 a number, 0 a word or a directory, -1
// not at all (an unknown key). An empty key is a blank or comment line.
int key_kind(const std::string& key) {
    for (const char* k : {"CenterRA", "CenterDecl", "Range", "Longitude", "Latitude", "High"})
        if (same_text(key, k)) return 1;
    for (const TableLimit& t : kTableLimits)
        if (same_text(key, t.key)) return 1;
    if (key.empty() || same_text(key, "Equinox") || same_text(key, "MapType") || same_text(key, "Orbit_Equinox"))
        return 0;
    for (const char* k : kDirectoryKeys)
        if (same_text(key, k)) return 0;
    for (const char* k : kCatalogKeys)
        if (same_text(key, k)) return 0;
    for (const DisplaySwitchKey& k : kDisplaySwitchKeys)
        if (same_text(key, k.key)) return 0;
    return -1;
}

// The text as a message can show it: unprintable bytes as '?'.
std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) out += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) ? '?' : c;
    return out;
}

// Says on the error stream what of a line of zeda.ini was not understood:
// an unknown key, a value that is not a number, or text after a NUL byte or
// a lone carriage return (a file with CR line ends is one long line).
void report_unread_parts(int lineNumber, const std::string& line, const std::string& key, const std::string& value) {
    const int kind = key_kind(key);
    if (kind < 0) std::fprintf(stderr, "zeda.ini:%d: unknown key '%s'\n", lineNumber, shown(key).c_str());
    if (kind == 1 && !value.empty() && !starts_with_number(value))
        std::fprintf(stderr, "zeda.ini:%d: '%s' is not a number for %s\n", lineNumber, shown(value).c_str(),
                     shown(key).c_str());
    const size_t stop = line.find_first_of(std::string("\r\0;\n", 4));
    if (stop == std::string::npos || line[stop] == ';' || line[stop] == '\n') return;
    const size_t rest = line.find_first_not_of(std::string("\r\n\0 \t", 5), stop);
    if (rest == std::string::npos) return;
    std::fprintf(stderr, "zeda.ini:%d: the text after a %s is not read: '%s'\n", lineNumber,
                 line[stop] == '\r' ? "carriage return without a line feed" : "NUL byte",
                 shown(line.substr(rest, 40)).c_str());
}

}  // namespace

void read_configuration() { read_configuration_file("zeda.ini"); }

int read_configuration_file(const std::string& path) {
    DosFile f;
    if (!dos_open(&f, path, "r")) return 0;
    std::string line, key, value, rest;
    bool first = true;
    int lineNumber = 0;
    while (dos_read_line(&f, &line, kMaxLineChars)) {
        ++lineNumber;
        // The rest of a line longer than a read is skipped, not taken for
        // the next line.
        if (line.empty() || line.back() != '\n')
            while (dos_read_line(&f, &rest, kMaxLineChars) && rest.back() != '\n') {
            }
        // A UTF-8 byte-order mark before the first key is no part of it.
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        first = false;
        split_line(line, &key, &value);
        apply_setting(&g_settings, key, value);
        report_unread_parts(lineNumber, line, key, value);
    }
    dos_close(&f);
    return 1;
}

int apply_configuration_line(const std::string& line) {
    std::string key, value;
    split_line(line, &key, &value);
    return apply_setting(&g_settings, key, value);
}

int configuration_switch_key(const std::string& key) {
    for (const char* k : kCatalogKeys)
        if (same_text(key, k)) return 1;
    for (const DisplaySwitchKey& k : kDisplaySwitchKeys)
        if (same_text(key, k.key)) return 1;
    return 0;
}

void clear_configuration_switch(const std::string& key) {
    ChartSettings& s = g_settings;
    for (const DisplaySwitchKey& k : kDisplaySwitchKeys)
        if (same_text(key, k.key)) s.*k.field = 0;
    for (int id = 0; id < kCatalogCount; ++id) {
        if (!same_text(key, kCatalogKeys[id])) continue;
        s.display[id] = 0;
        if (id == kSao || id == kAgk3) {
            // The shared SAO+AGK3 table stays while either is on.
            s.fileControl[kSao] = static_cast<int16_t>(s.display[kSao] || s.display[kAgk3]);
        } else {
            s.fileControl[id] = 0;
        }
        if (id == kGsc) s.gscStars = s.gscNonStellar = 0;
        s.anyEphemerisFile = static_cast<int16_t>(s.display[kCometEph] || s.display[kMplaEph] || s.display[kUnmpEph]);
        s.anyIdFile = static_cast<int16_t>(s.display[kCometId] || s.display[kMplaId] || s.display[kUnmpId]);
    }
}

void update_capacities() {
    ChartSettings& s = g_settings;
    s.capacity[kYcbs] = kBrightStarCapacity;
    if (!s.fileControl[kGsc]) {
        for (int id = 0; id < kCatalogCount; ++id)
            if (id != kYcbs) s.capacity[id] = s.limits[id];
        return;
    }
    // The Guide Star Catalog takes most of memory; the others get small
    // fixed tables.
    s.capacity[kGsc] = s.limits[kGsc];
    s.capacity[kSkycat] = 300;
    s.capacity[kPpm] = 500;
    s.capacity[kAcrs] = 500;
    s.capacity[kSaoJ2000] = 500;
    s.capacity[kSao] = 500;
    s.capacity[kMplaId] = 50;
    s.capacity[kUnmpId] = 30;
    s.capacity[kCometId] = 20;
    s.capacity[kMpla] = 50;
    s.capacity[kUnmp] = 50;
    s.capacity[kComet] = 50;
    s.capacity[kMplaEph] = 500;
    s.capacity[kUnmpEph] = 500;
    s.capacity[kCometEph] = 500;
    s.capacity[kGcvs4] = 100;
    s.capacity[kNsv] = 100;
    s.capacity[kUgc] = 100;
    s.capacity[kEso] = 100;
    s.capacity[kMercg] = 100;
    s.capacity[kNgcIc] = 200;
    s.capacity[kRngc] = 100;
    s.capacity[kPln] = 20;
    s.capacity[kQso] = 100;
    s.capacity[kR4c] = 100;
    s.capacity[kSss] = 100;
    s.capacity[kPsc] = 300;
    s.capacity[kAns] = 100;
}

int32_t estimate_free_memory() {
    ChartSettings& s = g_settings;
    int32_t left = s.startFreeMemory;
    for (const BytesPerObject& b : kBytesPerObject)
        if (s.fileControl[b.id]) left -= static_cast<int32_t>(s.capacity[b.id]) * b.bytes;
    s.freeMemoryEstimate = left;
    return left;
}
