// Readers of the comet and minor-planet element files and of the
// identification and ephemeris lists, and the tables they fill.
#include "astro/orbit_readers.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbits.h"
#include "astro/sun_moon.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/catalog_tables.h"
#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/screen.h"

CatalogTable<MplaRecord> g_mplaTable;
CatalogTable<UnmpRecord> g_unmpTable;
CatalogTable<CometRecord> g_cometTable;
CatalogTable<MplaIdRecord> g_mplaIdTable;
CatalogTable<UnmpIdRecord> g_unmpIdTable;
CatalogTable<CometIdRecord> g_cometIdTable;
CatalogTable<MinorPlanetEphRecord> g_mplaEphTable;
CatalogTable<MinorPlanetEphRecord> g_unmpEphTable;
CatalogTable<CometEphRecord> g_cometEphTable;

namespace {

constexpr double kPi = std::numbers::pi;

// Colours of the files' marks and of their lines on the reading panel.
constexpr int kMplaColour = 12;
constexpr int kUnmpColour = 13;
constexpr int kCometColour = 14;

constexpr int kListLineChars = 255;  // list lines are read with at most 254 characters
constexpr int kListHeaderLines = 6;

void copy_text(char* to, size_t size, const std::string& from) {
    const size_t n = from.size() < size - 1 ? from.size() : size - 1;
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

void copy_field(char* to, size_t size, const std::string& line, int column, int width) {
    const char* f = field_text(line, column, width);
    copy_text(to, size, f != nullptr ? std::string(f) : std::string());
}

double number_of(const std::string& line, int column, int width) {
    return field_number(field_text(line, column, width));
}

bool blank_line(const std::string& line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

double ra_0_360(double ra) {
    if (ra < 0.0 || ra >= 360.0) ra = std::fmod(ra, 360.0);
    if (ra < 0.0) ra += 360.0;
    return ra;
}

// The Sun as seen from the observer for the chart, and its distance R.
struct SunFromSite {
    Vec3 sun;
    double distance;
};

// One object placed on the chart.
struct Placement {
    double ra, dec;   // degrees, chart equinox, R.A. 0 .. 360
    double r, delta;  // AU
    double beta;      // phase angle, radians
    int16_t x, y;
};

// Places an object for the chart JulianDay; 1 when it lands on the chart.
int place_object(const OrbitElements& el, const SunFromSite& sun, const OrbitFieldBound& field, Placement* p) {
    const ChartSettings& s = g_settings;
    double raDeg = 0.0, decDeg = 0.0, r = 0.0, delta = 0.0;
    if (!orbit_sky_position_in_field(s.chartJD, el, sun.sun, field, &raDeg, &decDeg, &r, &delta)) return 0;
    int16_t x = 0, y = 0;
    sky_to_screen(raDeg, decDeg, &x, &y);
    const int lastColumn = s.wideChart ? s.chartWidth - 1 : 399;
    if (y < 1 || y > 398 || x < 1 || x > lastColumn) return 0;
    p->ra = raDeg;
    p->dec = decDeg;
    p->r = r;
    p->delta = delta;
    p->beta = phase_angle(sun.distance, r, delta);
    p->x = x;
    p->y = y;
    return 1;
}

// The parsed lines of an element file, kept from chart to chart while the
// file (its size and modification time) and the settings its lines are
// parsed with stay the same. A reading that stopped early (table full, ESC)
// leaves the rest of the file to the next one, which reads on from there.
template <typename Line>
struct ElementCache {
    std::string hostPath;
    long long size = -1;
    long long modified = -1;  // nanoseconds
    long long filledAt = -1;  // the clock when the lines were first read, nanoseconds
    int parseKey = -1;        // the settings the lines were parsed with
    std::vector<Line> lines;  // the lines that parsed, in file order
    std::vector<int> numbers; // their line numbers in the file, from 1
    int linesRead = 0;        // lines read, those that did not parse included
    long resumeAt = 0;        // where the rest of the file begins
    bool complete = false;
};

ElementCache<MinorPlanetLine> g_mplaCache;
ElementCache<MinorPlanetLine> g_unmpCache;
ElementCache<CometLine> g_cometCache;

long long clock_now_ns() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A file written less than this before its lines were read may be written
// again within the same tick of the file system's clock, size unchanged,
// without its modification time telling: such a file is read afresh.
constexpr long long kModifiedTimeTrust = 2000000000LL;  // ns

// The cache for hostPath as the file is now; emptied when anything changed.
template <typename Line>
void validate_cache(ElementCache<Line>* cache, const std::string& hostPath, int parseKey) {
    struct stat st;
    long long size = -2, modified = -2;
    if (::stat(hostPath.c_str(), &st) == 0) {
        size = static_cast<long long>(st.st_size);
        modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    }
    if (cache->hostPath == hostPath && cache->size == size && cache->modified == modified &&
        cache->parseKey == parseKey && size >= 0 && cache->filledAt - modified > kModifiedTimeTrust)
        return;
    *cache = ElementCache<Line>{};
    cache->hostPath = hostPath;
    cache->size = size;
    cache->modified = modified;
    cache->filledAt = clock_now_ns();
    cache->parseKey = parseKey;
}

// The chart's extent about its centre, for passing over the objects far
// outside it (orbit_sky_position_in_field). The Simple map shows a strip of
// R.A. and Decl. without wrap; the others are azimuthal about the centre
// and show nothing beyond 90 degrees from it. The sky views show the whole
// sky: nothing is passed over there.
OrbitFieldBound chart_field_bound() {
    const ChartSettings& s = g_settings;
    OrbitFieldBound field;
    if (s.allSkyView || s.planetariumView || !(s.pixelsPerDegree > 0.0)) return field;
    // Farthest pixel offsets an object on the chart can have (x 1 ..
    // lastColumn, y 1 .. 398, values truncated), two pixels to spare.
    const int lastColumn = s.wideChart ? s.chartWidth - 1 : 399;
    const double dx = std::max(s.chartCenterX - 1.0, lastColumn + 1.0 - s.chartCenterX) + 2.0;
    const double dy = std::max(s.chartCenterY - 1.0, 399.0 - s.chartCenterY) + 2.0;
    double radius = 0.0;
    if (s.mapType == kMapSimple) {
        if (!(s.cosCenterDecl > 0.05)) return field;
        const double halfRa = dx / (s.pixelsPerDegree * s.cosCenterDecl) * kRadPerDeg;
        if (halfRa >= kPi) return field;
        const double d0 = s.centerDecl * kRadPerDeg;
        const double dLow = std::max(-kPi / 2, d0 - dy / s.pixelsPerDegree * kRadPerDeg);
        const double dHigh = std::min(kPi / 2, d0 + dy / s.pixelsPerDegree * kRadPerDeg);
        // Farthest point of the strip: on its R.A. edge, at some Decl.
        // (steps of well under the slack the test allows).
        constexpr int kSteps = 2000;
        for (int i = 0; i <= kSteps; ++i) {
            const double d = dLow + (dHigh - dLow) * i / kSteps;
            const double c = std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(halfRa);
            radius = std::max(radius, std::acos(std::clamp(c, -1.0, 1.0)));
        }
        radius += kPi / kSteps;
    } else if (s.mapType == kMapOrtho || s.mapType == kMapPara || s.mapType == kMapRadial) {
        const double rho = std::sqrt(dx * dx + dy * dy) / s.pixelsPerRadian;
        if (s.mapType == kMapOrtho)
            radius = rho >= 1.0 ? kPi / 2 : std::asin(rho);
        else if (s.mapType == kMapPara)
            radius = std::min(rho, kPi / 2);
        else
            radius = std::atan(rho);
    } else {
        return field;
    }
    // The centre on B1950.0, where the orbit code works.
    double ra = s.centerRA, dec = s.centerDecl;
    if (s.equinox == kEquinox2000) precess_degrees(kJdJ2000, kJdB1950, ra, dec, &ra, &dec);
    if (s.equinox == kEquinoxDate) precess_degrees(s.chartJD, kJdB1950, ra, dec, &ra, &dec);
    const double a = ra * kRadPerDeg, d = dec * kRadPerDeg;
    field.centre = Vec3{std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
    field.radius = radius;
    field.active = 1;
    return field;
}

// How often the running line number is put on the reading panel.
constexpr int kLineNumberEvery = 64;

// The loop shared by the element files. parse(text, &line) fills a parsed
// line (0 to pass over the text); store(index, line, placement) fills the
// record; mark(x, y) draws the object. The lines come from cache while it
// holds them, then from the file.
template <typename Line, typename Parse, typename Store, typename Mark>
int16_t read_element_lines(const std::string& path, const char* label, int colour, int16_t capacity, int marks,
                           ElementCache<Line>* cache, int parseKey, Parse parse, Store store, Mark mark) {
    const std::string hostPath = dos_map_path(path);
    validate_cache(cache, hostPath, parseKey);
    DosFile file;
    const bool needFile = !cache->complete;
    if (cache->size < 0 || (needFile && !dos_open(&file, path, "r"))) {
        *cache = ElementCache<Line>{};
        report_missing_file(path);
        return 0;
    }
    show_catalog_label(label, colour);
    show_reading(path, colour);
    SunFromSite sun{};
    sun.sun = sun_from_site(g_settings.chartJD, g_settings.site, &sun.distance);
    const OrbitFieldBound field = chart_field_bound();

    int16_t count = 0;
    bool stopped = false;
    auto place = [&](const Line& line) {
        Placement p;
        if (!place_object(line.elements, sun, field, &p)) return;
        if (marks) mark(p.x, p.y);
        store(count, line, p);
        ++count;
        show_catalog_count(count, colour);
    };
    for (size_t i = 0; i < cache->lines.size(); ++i) {
        if (count >= capacity) break;
        if (escape_pressed()) {
            stopped = true;
            break;
        }
        if (cache->numbers[i] % kLineNumberEvery == 0) show_catalog_count(cache->numbers[i], colour);
        place(cache->lines[i]);
    }
    if (needFile) {
        if (!stopped && count < capacity) {
            dos_seek(&file, cache->resumeAt);
            std::string text;
            Line line;
            for (;;) {
                if (count >= capacity) break;
                const long before = dos_tell(&file);
                if (!dos_read_line(&file, &text, 0)) {
                    cache->complete = true;
                    break;
                }
                if (escape_pressed()) {
                    dos_seek(&file, before);
                    break;
                }
                const int lineNumber = ++cache->linesRead;
                if (lineNumber % kLineNumberEvery == 0) show_catalog_count(lineNumber, colour);
                if (!parse(text, &line)) continue;
                cache->lines.push_back(line);
                cache->numbers.push_back(lineNumber);
                place(cache->lines.back());
            }
            cache->resumeAt = dos_tell(&file);
        }
        dos_close(&file);
    }
    show_catalog_count(count, colour);
    return count;
}

// Sexagesimal R.A. (hours, minutes, seconds) and Decl. fields of a list
// line, degrees; the Decl. is negative when its degree field holds a '-',
// wherever it stands (" -5" is as south as "-05").
double list_ra(const std::string& line, int h, int m, int s, int ss) {
    return (number_of(line, h, 2) + number_of(line, m, 2) / 60.0 + number_of(line, s, ss) / 3600.0) * 15.0;
}

double list_dec(const std::string& line, int d, int m, int s, int ss) {
    const char* field = field_text(line, d, 3);
    std::string digits = field != nullptr ? field : "";
    const bool minus = digits.find('-') != std::string::npos;
    for (char& c : digits)
        if (c == '-' || c == '+') c = ' ';
    const double degrees = std::fabs(field_number(digits.c_str()));
    const double rest = number_of(line, m, 2) / 60.0 + number_of(line, s, ss) / 3600.0;
    return minus ? -(degrees + rest) : degrees + rest;
}

// The identification window about the chart centre.
bool in_id_window(double ra, double dec) {
    const ChartSettings& s = g_settings;
    if (s.allSkyView || s.planetariumView) return true;
    // The R.A. difference is taken across 0h, so a window about 0h keeps
    // both sides.
    double d = std::remainder(ra - s.centerRA, 360.0);
    if (d <= -180.0) d += 360.0;
    return std::fabs(d) < 1.5 * s.halfRange && dec >= s.declMin - 2.0 && dec <= s.declMax + 2.0;
}

void id_mark(double ra, double dec, int colour) {
    int16_t x = 0, y = 0;
    sky_to_screen(ra, dec, &x, &y);
    if (x < 1 || x > 399 || y < 1 || y > 398) return;
    gfx_set_colour(object_colour(colour));
    gfx_circle(x, y, 2);
}

// The loop shared by the lists. fill(line, &record, &ra, &dec) reads a data
// line; identification lists (id) test the window and mark what they keep.
template <typename Record, typename Fill>
int16_t read_list(const std::string& path, const char* label, int colour, Record* records, int16_t capacity, bool id,
                  Fill fill) {
    DosFile file;
    if (!dos_open(&file, path, "r")) {
        report_missing_file(path);
        return 0;
    }
    show_catalog_label(label, colour);
    show_reading(path, colour);
    int16_t count = 0;
    int headers = 0;
    std::string line;
    while (count < capacity && dos_read_line(&file, &line, kListLineChars)) {
        if (escape_pressed()) break;
        if (!line.empty() && line[0] == ';') continue;
        if (headers < kListHeaderLines) {
            ++headers;
            continue;
        }
        if (blank_line(line)) continue;
        Record r{};
        double ra = 0.0, dec = 0.0;
        fill(line, &r, &ra, &dec);
        if (id) {
            if (!in_id_window(ra, dec)) continue;
            id_mark(ra, dec, colour);
        }
        records[count] = r;
        ++count;
        show_catalog_count(count, colour);
    }
    dos_close(&file);
    return count;
}

// Position, motions and magnitude of an identification line, from the
// columns of its file.
struct IdColumns {
    int raH, raM, raS, decD, decM, decS, decSWidth, mag, magWidth, raMotion, decMotion;
};
constexpr IdColumns kCometIdColumns{11, 14, 17, 23, 27, 30, 4, 36, 4, 40, 49};
constexpr IdColumns kMplaIdColumns{6, 9, 12, 18, 22, 25, 4, 31, 4, 35, 44};
constexpr IdColumns kUnmpIdColumns{6, 9, 12, 18, 22, 25, 4, 30, 5, 35, 44};

template <typename Record>
void fill_id(const std::string& line, const IdColumns& c, Record* r, double* ra, double* dec) {
    *ra = list_ra(line, c.raH, c.raM, c.raS, 5);
    *dec = list_dec(line, c.decD, c.decM, c.decS, c.decSWidth);
    r->ra = static_cast<float>(*ra);
    r->dec = static_cast<float>(*dec);
    r->mag = magnitude_tenths(number_of(line, c.mag, c.magWidth));
    r->raMotion = static_cast<float>(number_of(line, c.raMotion, 9) * 15.0 / 60.0);
    r->decMotion = static_cast<float>(number_of(line, c.decMotion, 8) / 60.0);
}

template <typename Record>
void fill_eph(const std::string& line, Record* r, double* ra, double* dec) {
    copy_field(r->name, sizeof r->name, line, 5, 5);
    *ra = list_ra(line, 21, 24, 27, 5);
    *dec = list_dec(line, 33, 37, 40, 4);
    r->ra = static_cast<float>(*ra);
    r->dec = static_cast<float>(*dec);
    r->mag = magnitude_tenths(number_of(line, 46, 5));
}

template <typename Table>
void reserve_if(int on, Table* table, int capacity) {
    if (on) table_reserve(table, capacity);
}

// Runs one reader when its file is displayed and has a table; the table's
// count is 0 otherwise.
template <typename Table, typename Read>
void read_if(CatalogId id, Table* table, Read read) {
    table->count = 0;
    if (!g_settings.display[id] || table->records == nullptr) return;
    table->count = read(table->records, table->capacity);
    ++reading_slot;
}

// The fields the numbered and the unnumbered minor-planet records share.
template <typename Record>
void fill_minor_planet(Record* r, const MinorPlanetLine& p, const Placement& at) {
    copy_text(r->name, sizeof r->name, p.name);
    r->ra = static_cast<float>(at.ra);
    r->dec = static_cast<float>(at.dec);
    r->r = static_cast<float>(at.r);
    r->delta = static_cast<float>(at.delta);
    r->mag = magnitude_tenths(minor_planet_magnitude(p.h, p.g, at.r, at.delta, at.beta));
}

}  // namespace

Vec3 sun_from_site(JulianDay jd, const ObserverSite& site, double* distance) {
    Vec3 sun{};
    sun_vector_b1950(jd, &sun, nullptr);
    const Vec3 o = observer_offset(site.longitude, site.latitude, site.height, jd);
    sun.x += o.x;
    sun.y += o.y;
    sun.z += o.z;
    *distance = std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z);
    return sun;
}

int orbit_sky_position(JulianDay jd, const OrbitElements& el, const Vec3& sun, double* raDeg, double* decDeg,
                       double* r, double* delta) {
    return orbit_sky_position_in_field(jd, el, sun, OrbitFieldBound{}, raDeg, decDeg, r, delta);
}

int orbit_sky_position_in_field(JulianDay jd, const OrbitElements& el, const Vec3& sun, const OrbitFieldBound& field,
                                double* raDeg, double* decDeg, double* r, double* delta) {
    // A negative (or unreadable) eccentricity has no orbit.
    if (!(el.eccentricity >= 0.0)) return 0;
    Vec3 geo;
    double ra = 0.0, dec = 0.0, d = 0.0, radius = 0.0;
    if (!geocentric_position_in_field(jd, el, sun, field, &geo, &ra, &dec, &d, &radius)) return 0;
    // Elements that give no place (a line of zeros, a hyperbola beyond the
    // series) never reach the chart.
    if (!std::isfinite(ra) || !std::isfinite(dec) || !std::isfinite(d) || !std::isfinite(radius)) return 0;
    double a = ra * kDegPerRad, b = dec * kDegPerRad;
    precess_from_b1950(a, b, &a, &b);
    *raDeg = ra_0_360(a);
    *decDeg = b;
    *r = radius;
    *delta = d;
    return 1;
}

int16_t magnitude_tenths(double magnitude) {
    const double t = std::trunc(magnitude * 10.0);
    if (std::isnan(t)) return 0;
    if (t > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (t < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(t);
}

// What the element lines' parsing depends on besides the file.
int parse_key() { return g_settings.orbitEquinox * 2 + (g_settings.cometTailLength == 1 ? 1 : 0); }

int16_t read_mpla_file(const std::string& path, MplaRecord* records, int16_t capacity, int marks) {
    const int16_t equinox = g_settings.orbitEquinox;
    return read_element_lines(
        path, "MPLA", kMplaColour, capacity, marks, &g_mplaCache, parse_key(),
        [&](const std::string& text, MinorPlanetLine* p) { return parse_minor_planet_line(text, equinox, p); },
        [&](int i, const MinorPlanetLine& p, const Placement& at) {
            MplaRecord& r = records[i];
            r = MplaRecord{};
            r.number = static_cast<int32_t>(minor_planet_number(p.number));
            fill_minor_planet(&r, p, at);
        },
        [](int x, int y) { plus_mark(x, y, object_colour(kMplaColour)); });
}

int16_t read_unmp_file(const std::string& path, UnmpRecord* records, int16_t capacity, int marks) {
    const int16_t equinox = g_settings.orbitEquinox;
    return read_element_lines(
        path, "UNMP", kUnmpColour, capacity, marks, &g_unmpCache, parse_key(),
        [&](const std::string& text, MinorPlanetLine* p) { return parse_minor_planet_line(text, equinox, p); },
        [&](int i, const MinorPlanetLine& p, const Placement& at) {
            UnmpRecord& r = records[i];
            r = UnmpRecord{};
            fill_minor_planet(&r, p, at);
        },
        [](int x, int y) { plus_mark(x, y, object_colour(kUnmpColour)); });
}

int16_t read_comet_file(const std::string& path, CometRecord* records, int16_t capacity, int marks) {
    const int16_t equinox = g_settings.orbitEquinox;
    const int16_t tail = g_settings.cometTailLength;
    return read_element_lines(
        path, "COMET", kCometColour, capacity, marks, &g_cometCache, parse_key(),
        [&](const std::string& text, CometLine* c) { return parse_comet_line(text, equinox, tail, c); },
        [&](int i, const CometLine& c, const Placement& at) {
            CometRecord& r = records[i];
            r = CometRecord{};
            copy_text(r.designation, sizeof r.designation, c.designation);
            copy_text(r.secondDesignation, sizeof r.secondDesignation, c.secondDesignation);
            copy_text(r.name, sizeof r.name, c.name);
            r.ra = static_cast<float>(at.ra);
            r.dec = static_cast<float>(at.dec);
            r.r = static_cast<float>(at.r);
            r.delta = static_cast<float>(at.delta);
            r.mag = magnitude_tenths(comet_magnitude(c.magnitude[0], c.magnitude[1], at.r, at.delta));
        },
        [](int x, int y) { small_circle(x, y, object_colour(kCometColour)); });
}

int16_t read_mpla_id_file(const std::string& path, MplaIdRecord* records, int16_t capacity) {
    return read_list(path, "MPLA", kMplaColour, records, capacity, true,
                     [](const std::string& line, MplaIdRecord* r, double* ra, double* dec) {
                         const char* f = field_text(line, 0, 5);
                         r->number = static_cast<int32_t>(minor_planet_number(f != nullptr ? f : ""));
                         fill_id(line, kMplaIdColumns, r, ra, dec);
                     });
}

int16_t read_unmp_id_file(const std::string& path, UnmpIdRecord* records, int16_t capacity) {
    return read_list(path, "UNMP", kUnmpColour, records, capacity, true,
                     [](const std::string& line, UnmpIdRecord* r, double* ra, double* dec) {
                         copy_field(r->name, sizeof r->name, line, 0, 5);
                         fill_id(line, kUnmpIdColumns, r, ra, dec);
                     });
}

int16_t read_comet_id_file(const std::string& path, CometIdRecord* records, int16_t capacity) {
    return read_list(path, "COMET", kCometColour, records, capacity, true,
                     [](const std::string& line, CometIdRecord* r, double* ra, double* dec) {
                         copy_field(r->name, sizeof r->name, line, 0, 10);
                         fill_id(line, kCometIdColumns, r, ra, dec);
                     });
}

int16_t read_mpla_eph_file(const std::string& path, MinorPlanetEphRecord* records, int16_t capacity) {
    return read_list(path, "MPLA", kMplaColour, records, capacity, false,
                     [](const std::string& line, MinorPlanetEphRecord* r, double* ra, double* dec) {
                         fill_eph(line, r, ra, dec);
                     });
}

int16_t read_unmp_eph_file(const std::string& path, MinorPlanetEphRecord* records, int16_t capacity) {
    return read_list(path, "UNMP", kUnmpColour, records, capacity, false,
                     [](const std::string& line, MinorPlanetEphRecord* r, double* ra, double* dec) {
                         fill_eph(line, r, ra, dec);
                     });
}

int16_t read_comet_eph_file(const std::string& path, CometEphRecord* records, int16_t capacity) {
    return read_list(path, "Comet", kCometColour, records, capacity, false,
                     [](const std::string& line, CometEphRecord* r, double* ra, double* dec) {
                         fill_eph(line, r, ra, dec);
                         r->tailAngle = static_cast<int16_t>(field_integer(field_text(line, 53, 3)));
                         r->tailLength = static_cast<float>(number_of(line, 57, 4));
                     });
}

void reserve_orbit_tables() {
    const int16_t* fc = g_settings.fileControl;
    const int16_t* cap = g_settings.capacity;
    reserve_if(fc[kMplaId], &g_mplaIdTable, cap[kMplaId]);
    reserve_if(fc[kUnmpId], &g_unmpIdTable, cap[kUnmpId]);
    reserve_if(fc[kCometId], &g_cometIdTable, cap[kCometId]);
    reserve_if(fc[kMplaEph], &g_mplaEphTable, cap[kMplaEph]);
    reserve_if(fc[kUnmpEph], &g_unmpEphTable, cap[kUnmpEph]);
    reserve_if(fc[kCometEph], &g_cometEphTable, cap[kCometEph]);
    reserve_if(fc[kMpla], &g_mplaTable, cap[kMpla]);
    reserve_if(fc[kUnmp], &g_unmpTable, cap[kUnmp]);
    reserve_if(fc[kComet], &g_cometTable, cap[kComet]);
}

void free_orbit_tables() {
    table_free(&g_mplaIdTable);
    table_free(&g_unmpIdTable);
    table_free(&g_cometIdTable);
    table_free(&g_mplaEphTable);
    table_free(&g_unmpEphTable);
    table_free(&g_cometEphTable);
    table_free(&g_mplaTable);
    table_free(&g_unmpTable);
    table_free(&g_cometTable);
}

void set_orbit_decl_band() {
    ChartSettings& s = g_settings;
    if (s.allSkyView || s.planetariumView) {
        s.declMin = -90.0;
        s.declMax = 90.0;
        return;
    }
    s.declMin = std::trunc(s.centerDecl - s.halfRange) - 1.0;
    s.declMax = std::trunc(s.centerDecl + s.halfRange) + 1.0;
    if (s.declMin < -90.0) s.declMin = -90.0;
    if (s.declMax > 90.0) s.declMax = 90.0;
}

void read_orbit_lists() {
    read_if(kMplaId, &g_mplaIdTable, [](MplaIdRecord* r, int16_t n) {
        return read_mpla_id_file(resolve_simple_path("MPDIR", "MPLA.ID"), r, n);
    });
    read_if(kMplaEph, &g_mplaEphTable, [](MinorPlanetEphRecord* r, int16_t n) {
        return read_mpla_eph_file(resolve_simple_path("MPDIR", "MPLA.EPH"), r, n);
    });
    read_if(kUnmpId, &g_unmpIdTable, [](UnmpIdRecord* r, int16_t n) {
        return read_unmp_id_file(resolve_simple_path("UNMPDIR", "UNMP.ID"), r, n);
    });
    read_if(kUnmpEph, &g_unmpEphTable, [](MinorPlanetEphRecord* r, int16_t n) {
        return read_unmp_eph_file(resolve_simple_path("UNMPDIR", "UNMP.EPH"), r, n);
    });
    read_if(kCometId, &g_cometIdTable, [](CometIdRecord* r, int16_t n) {
        return read_comet_id_file(resolve_simple_path("COMETDIR", "COMET.ID"), r, n);
    });
    read_if(kCometEph, &g_cometEphTable, [](CometEphRecord* r, int16_t n) {
        return read_comet_eph_file(resolve_simple_path("COMETDIR", "COMET.EPH"), r, n);
    });
}

void compute_orbit_elements(int marks) {
    read_if(kMpla, &g_mplaTable, [marks](MplaRecord* r, int16_t n) {
        return read_mpla_file(resolve_simple_path("MPDIR", "MPLA.DAT"), r, n, marks);
    });
    read_if(kUnmp, &g_unmpTable, [marks](UnmpRecord* r, int16_t n) {
        return read_unmp_file(resolve_simple_path("UNMPDIR", "UNMP.DAT"), r, n, marks);
    });
    read_if(kComet, &g_cometTable, [marks](CometRecord* r, int16_t n) {
        return read_comet_file(resolve_simple_path("COMETDIR", "COMET.DAT"), r, n, marks);
    });
}
