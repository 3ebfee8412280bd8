// The astrometric catalogue drivers and their text, binary and zone-file
// readers.
#include "catalog/astrometric_readers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/coordinates.h"
#include "catalog/astrometric_layouts.h"
#include "catalog/catalog_files.h"
#include "catalog/field_window.h"
#include "catalog/reading_panel.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"

namespace {

// How a catalogue's proper motions go to the transformation: value passed
// (s of time and " per century) = stored x toCentury; back by x fromCentury.
struct MotionUnits {
    double raToCentury, decToCentury, raFromCentury, decFromCentury;
};
constexpr MotionUnits kTableMotion = {100.0 / 10000.0, 100.0 / 1000.0, 10000.0 / 100.0, 1000.0 / 100.0};
constexpr MotionUnits kAcrsMotion = {1.0 / 1000.0, 1.0 / 100.0, 1000.0, 100.0};

// One reading into a pair of tables.
struct Reading {
    StarPlotRecord* plot;
    StarIdRecord* ids;
    int16_t capacity;
    int16_t count;
    int labelColour;
    bool j2000;          // catalogue equinox J2000.0 (else B1950.0)
    MotionUnits motion;
    bool done;           // ESC, capacity reached or a zone file declined
};

Reading start_reading(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity, int labelColour, bool j2000,
                      const MotionUnits& motion) {
    Reading r{plot, ids, capacity, 0, labelColour, j2000, motion, false};
    if (plot == nullptr || ids == nullptr || capacity <= 0) r.done = true;
    return r;
}

uint32_t ra_units(double ra) {
    if (ra < 0.0 || ra >= 360.0) ra = std::fmod(ra, 360.0);
    if (ra < 0.0) ra += 360.0;
    return static_cast<uint32_t>(ra * 10000000.0);
}

int32_t dec_units(double dec) { return static_cast<int32_t>(std::clamp(dec, -180.0, 180.0) * 10000000.0); }

// The Decl. test, the transformation, the screen test, the symbol and the
// record of one star whose R.A. passed the window.
void place_star(Reading* r, const AstrometricStar& star, int colour) {
    const ChartSettings& s = g_settings;
    // A damaged line can read as NaN or infinity ("nan" in a field).
    if (!std::isfinite(star.ra) || !std::isfinite(star.dec)) return;
    if (star.dec < s.declMin || star.dec > s.declMax) return;
    double ra = star.ra, dec = star.dec;
    int16_t pmRa = star.pmRA, pmDec = star.pmDec;
    // Carried to the chart's system unless it is the catalogue's own: J2000
    // catalogues for "2000", B1950 ones for "1950" and "Orig." ("Date" always
    // moves them), as the catalogue framework carries the J2000 catalogues.
    const bool native = r->j2000 ? s.equinox == kEquinox2000
                                 : (s.equinox == kEquinox1950 || s.equinox == kEquinoxOrig);
    const bool transform = s.applyProperMotion || !native;
    if (transform) {
        double outRa = ra, outDec = dec, outPmRa = 0, outPmDec = 0;
        const double inPmRa = pmRa * r->motion.raToCentury, inPmDec = pmDec * r->motion.decToCentury;
        const int moved =
            r->j2000 ? catalogue_to_chart_j2000(s.chartJD, ra, dec, inPmRa, inPmDec, &outRa, &outDec, &outPmRa, &outPmDec)
                     : catalogue_to_chart_b1950(s.chartJD, ra, dec, inPmRa, inPmDec, &outRa, &outDec, &outPmRa,
                                                &outPmDec);
        if (moved) {
            ra = outRa;
            dec = outDec;
            pmRa = motion16(outPmRa * r->motion.raFromCentury);
            pmDec = motion16(outPmDec * r->motion.decFromCentury);
        }
    }
    int16_t x = 0, y = 0;
    sky_to_screen(ra, dec, &x, &y);
    if (x < 1 || x > 399 || y < 1 || y > 398) return;
    const int mag = static_cast<uint8_t>(star.mag10);
    set_object_colour(colour);
    star_symbol(x, y, mag, object_colour(colour));
    StarPlotRecord& p = r->plot[r->count];
    p.ra = ra_units(ra);
    p.dec = dec_units(dec);
    p.mag = static_cast<uint8_t>(mag);
    StarIdRecord& id = r->ids[r->count];
    id.number = star.number;
    id.pmRA = pmRa;
    id.pmDec = pmDec;
    id.spectralCode = star.spectral;
    id.remarks = star.remarks;
    ++r->count;
    show_catalog_count(r->count, r->labelColour);
    if (r->count >= r->capacity) r->done = true;
}

// ---- Files of fixed-size records (text lines or binary records) ---------------

// An open catalogue file walked record by record: text lines of a layout, or
// compact binary records of recordBytes.
struct RecordFile {
    DosFile file;
    bool text;
    AstrometricLayout layout;
    long recordBytes;  // on disk
    long records;      // in the file actually opened
    std::string line;
    CompactStar compact{};
};

long file_bytes(DosFile* f) {
    if (f->fp == nullptr) return 0;
    const long here = std::ftell(f->fp);
    std::fseek(f->fp, 0, SEEK_END);
    const long size = std::ftell(f->fp);
    std::fseek(f->fp, here, SEEK_SET);
    return size < 0 ? 0 : size;
}

void measure(RecordFile* rf) {
    const long bytes = file_bytes(&rf->file);
    // A last text line without its line end still counts.
    rf->records = rf->text ? (bytes + rf->recordBytes - 1) / rf->recordBytes : bytes / rf->recordBytes;
}

// Reads the record at the current position; false at the end of the file.
bool read_record(RecordFile* rf) {
    if (rf->text) return dos_read_line(&rf->file, &rf->line, 256) != 0;
    unsigned char bytes[kCompactBytes];
    if (dos_read(&rf->file, bytes, rf->recordBytes) != rf->recordBytes) return false;
    compact_decode(bytes, rf->recordBytes, &rf->compact);
    return true;
}

double record_ra(const RecordFile& rf) {
    return rf.text ? layout_line_ra(rf.layout, rf.line) : compact_ra_degrees(rf.compact);
}

// The star of the record just read; number is the catalogue number the form
// gives a binary record (text lines carry their own).
void record_star(const RecordFile& rf, int32_t number, AstrometricStar* star) {
    if (rf.text) {
        layout_parse_line(rf.layout, rf.line, star);
        return;
    }
    const CompactStar& c = rf.compact;
    *star = AstrometricStar{};
    star->ra = compact_ra_degrees(c);
    star->dec = compact_dec_degrees(c);
    star->number = number;
    star->pmRA = c.pmRA;
    star->pmDec = c.pmDec;
    star->mag10 = c.mag;
    star->spectral = c.spectral;
    star->remarks = c.remarks;
}

bool seek_record(RecordFile* rf, long index) { return dos_seek(&rf->file, index * rf->recordBytes) != 0; }

// Ten probes inside [first, end) against the lower R.A. bound lo: probe i
// jumps (end - first) / 2^i records on from where the last one left; a probe
// record below lo keeps the file behind it, any other (or one past the zone)
// sends it back. Returns the record to read from.
long probe_zone(RecordFile* rf, long first, long end, double lo) {
    const long count = end - first;
    long at = first;
    for (int i = 1; i <= 10; ++i) {
        const long step = count / (1L << i);
        const long probe = at + step;
        if (probe >= end || !seek_record(rf, probe) || !read_record(rf)) continue;
        if (lo > record_ra(*rf)) at = probe + 1;
    }
    return at;
}

// Numbering of binary records: the catalogue number is base + the 1-based
// record position (in the file, or in the zone file), plus southAdd when the
// star's declination is 0 or less.
struct Numbering {
    long base;
    long southAdd;
};

// Reads the records [first, end) of one R.A. window: from the probed start
// to the first record beyond hi. raWindow false: probes on the field's lower
// bound, then only the Decl. test (AGK3 near the poles).
void read_span(Reading* r, RecordFile* rf, long first, long end, const RaWindow& w, bool raWindow, int colour,
               const Numbering& numbering) {
    if (r->done || first >= end) return;
    long at = probe_zone(rf, first, end, raWindow ? w.lo : g_settings.raMin);
    if (!seek_record(rf, at)) return;
    for (; at < end; ++at) {
        if (escape_pressed()) {
            r->done = true;
            return;
        }
        if (!read_record(rf)) return;
        const double ra = record_ra(*rf);
        if (raWindow) {
            if (ra < w.lo) continue;
            if (ra > w.hi) return;
        }
        AstrometricStar star;
        record_star(*rf, static_cast<int32_t>(numbering.base + at + 1), &star);
        if (!rf->text && star.dec <= 0.0) star.number = static_cast<int32_t>(star.number + numbering.southAdd);
        place_star(r, star, colour);
        if (r->done) return;
    }
}

// Every R.A. window of the field over the records [first, end).
void read_windows(Reading* r, RecordFile* rf, long first, long end, bool raWindow, int colour,
                  const Numbering& numbering) {
    RaWindow windows[2];
    const int n = raWindow ? field_ra_windows(windows) : 1;
    if (!raWindow) windows[0] = {g_settings.raMin, g_settings.raMax};
    for (int i = 0; i < n && !r->done; ++i) read_span(r, rf, first, end, windows[i], raWindow, colour, numbering);
}

bool open_text(RecordFile* rf, const std::string& path, AstrometricLayout layout) {
    rf->text = true;
    rf->layout = layout;
    rf->recordBytes = layout_line_bytes(layout);
    if (!dos_open(&rf->file, path, "r")) return false;
    measure(rf);
    return true;
}

void as_binary(RecordFile* rf, long recordBytes) {
    rf->text = false;
    rf->recordBytes = recordBytes;
    measure(rf);
}

bool open_binary(RecordFile* rf, const std::string& path, long recordBytes) {
    if (!dos_open(&rf->file, path, "rb")) return false;
    as_binary(rf, recordBytes);
    return true;
}

void announce(const Reading& r, const std::string& path, const char* label) {
    show_catalog_label(label, r.labelColour);
    show_reading(path, r.labelColour);
}

// The zones from k(upper Decl. bound) + upperAdd to k(lower bound) + lowerAdd
// (the additions only when that bound is negative), limited to the table.
void zone_range(int zones, int upperAdd, int lowerAdd, int* first, int* last) {
    const ChartSettings& s = g_settings;
    *first = astrometric_zone(s.declMax) + (s.declMax < 0 ? upperAdd : 0);
    *last = astrometric_zone(s.declMin) + (s.declMin < 0 ? lowerAdd : 0);
    *first = std::clamp(*first, 0, zones - 1);
    *last = std::clamp(*last, 0, zones - 1);
}

// Zones of one file of a zone table (text or single binary file), zone
// numbers in the table's own numbering.
void read_zones(Reading* r, RecordFile* rf, const ZoneTable& table, int first, int last, int colour,
                const Numbering& numbering) {
    for (int k = first; k <= last && !r->done; ++k) {
        long a = 0, b = 0;
        zone_span(table, k, rf->records, &a, &b);
        read_windows(r, rf, a, b, true, colour, numbering);
    }
}

// The zone-file form: base + "." + zone name, one file per zone. A zone whose
// file is the one just read (zones 0 and 1 share "N80") is not read twice.
// The numbers follow numberBase[k].
void read_zone_files(Reading* r, const char* key, const char* subdirectory, const char* base,
                     const char* const* names, const ZoneTable& numberBase, int first, int last, const char* label) {
    for (int k = first; k <= last && !r->done; ++k) {
        if (k > first && std::string(names[k]) == names[k - 1]) continue;
        const std::string path = resolve_catalog_path(key, subdirectory, (std::string(base) + "." + names[k]).c_str());
        RecordFile rf;
        if (!ask_retry_open(&rf.file, path, "rb")) {
            r->done = true;
            return;
        }
        as_binary(&rf, kCompactBytes);
        announce(*r, path, label);
        read_windows(r, &rf, 0, rf.records, true, 15, Numbering{numberBase.start[k], 0});
        dos_close(&rf.file);
    }
}

// True when at least one zone file of the form is present.
bool any_zone_file(const char* key, const char* subdirectory, const char* base, const char* const* names,
                   int zones) {
    for (int k = 0; k < zones; ++k) {
        DosFile f;
        const std::string path = resolve_catalog_path(key, subdirectory, (std::string(base) + "." + names[k]).c_str());
        if (dos_open(&f, path, "rb")) {
            dos_close(&f);
            return true;
        }
    }
    return false;
}

// Opens a text catalogue whose first line (line end included) tells its
// layout: longChars -> longLayout, shortChars -> shortLayout. 1 open, 0 not
// present, -1 present with another first line (reported).
int open_by_first_line(RecordFile* rf, const std::string& path, int longChars, AstrometricLayout longLayout,
                       int shortChars, AstrometricLayout shortLayout) {
    DosFile probe;
    if (!dos_open(&probe, path, "r")) return 0;
    std::string first;
    dos_read_line(&probe, &first, 256);
    dos_close(&probe);
    AstrometricLayout layout;
    if (static_cast<int>(first.size()) == longChars && first.back() == '\n')
        layout = longLayout;
    else if (static_cast<int>(first.size()) == shortChars && first.back() == '\n')
        layout = shortLayout;
    else {
        report_missing_file(path);
        return -1;
    }
    return open_text(rf, path, layout) ? 1 : 0;
}

constexpr const char* kPpmKey = "PPMDIR";
constexpr const char* kPpmSub = "ASTROM\\PPM";
constexpr const char* kAcrsKey = "ACRSDIR";
constexpr const char* kAcrsSub = "ASTROM\\ACRS";
constexpr const char* kSaoJKey = "SAOJ2000DIR";
constexpr const char* kSaoJSub = "ASTROM\\SAOJ2000";
constexpr const char* kSaoKey = "SAODIR";
constexpr const char* kSaoSub = "ASTROM\\SAO";
constexpr const char* kAgkKey = "AGK3DIR";
constexpr const char* kAgkSub = "ASTROM\\AGK3";

// The numbers of PPM.BIN: record position, + 325351 south of the equator.
constexpr long kPpmSouthNumberOffset = 325351;

}  // namespace

int16_t read_ppm(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity) {
    Reading r = start_reading(plot, ids, capacity, 15, true, kTableMotion);
    if (r.done) return 0;
    const ChartSettings& s = g_settings;
    int upper = astrometric_zone(s.declMax);
    int lower = astrometric_zone(s.declMin) + (s.declMin < 0 ? 1 : 0);

    RecordFile rf;
    std::string path = resolve_catalog_path(kPpmKey, kPpmSub, "PPMNORTH.DAT");
    if (open_text(&rf, path, kLayoutPpm)) {
        announce(r, path, "PPM");
        read_zones(&r, &rf, kPpmNorthTextZones, std::max(upper, 0), std::min(lower, 10), 14, Numbering{0, 0});
        dos_close(&rf.file);
    } else if (path = resolve_catalog_path(kPpmKey, kPpmSub, "PPM.BIN"), open_binary(&rf, path, kCompactBytes)) {
        announce(r, path, "PPM");
        int first = 0, last = 0;
        zone_range(kPpmBinaryZones.zones, 1, 1, &first, &last);
        read_zones(&r, &rf, kPpmBinaryZones, first, last, 15, Numbering{0, kPpmSouthNumberOffset});
        dos_close(&rf.file);
    } else if (any_zone_file(kPpmKey, kPpmSub, "PPM", kPpmZoneNames, kPpmBinaryZones.zones)) {
        int first = 0, last = 0;
        zone_range(kPpmBinaryZones.zones, 1, 2, &first, &last);
        read_zone_files(&r, kPpmKey, kPpmSub, "PPM", kPpmZoneNames, kPpmBinaryZones, first, last, "PPM");
    }
    if (r.done) return r.count;

    RecordFile south;
    path = resolve_catalog_path(kPpmKey, kPpmSub, "PPMSOUTH.DAT");
    if (open_text(&south, path, kLayoutPpm)) {
        announce(r, path, "PPM");
        read_zones(&r, &south, kPpmSouthTextZones, std::max(upper - 9, 1), std::min(lower - 9, 10), 14,
                   Numbering{0, 0});
        dos_close(&south.file);
    }
    return r.count;
}

int16_t read_acrs(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity) {
    Reading r = start_reading(plot, ids, capacity, 15, true, kAcrsMotion);
    static const char* const kText[2] = {"ACRS1.DAT", "ACRS2.DAT"};
    static const char* const kBinary[2] = {"ACRS1.BIN", "ACRS2.BIN"};
    for (int part = 0; part < 2 && !r.done; ++part) {
        RecordFile rf;
        std::string path = resolve_catalog_path(kAcrsKey, kAcrsSub, kText[part]);
        bool open = open_text(&rf, path, kLayoutAcrs);
        if (!open) {
            path = resolve_catalog_path(kAcrsKey, kAcrsSub, kBinary[part]);
            open = open_binary(&rf, path, kCompactBytes);
        }
        if (!open) continue;
        announce(r, path, "ACRS");
        read_windows(&r, &rf, 0, rf.records, true, 10, Numbering{0, 0});
        dos_close(&rf.file);
    }
    return r.count;
}

int16_t read_saoj2000(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity) {
    Reading r = start_reading(plot, ids, capacity, 15, true, kTableMotion);
    if (r.done) return 0;
    int first = 0, last = 0;
    zone_range(kSaoZones.zones, 0, 0, &first, &last);
    RecordFile rf;
    std::string path = resolve_catalog_path(kSaoJKey, kSaoJSub, "SAO.DAT");
    if (open_text(&rf, path, kLayoutSaoJ2000)) {
        announce(r, path, "SAOJ");
        read_zones(&r, &rf, kSaoZones, first, last, 15, Numbering{0, 0});
        dos_close(&rf.file);
    } else if (path = resolve_catalog_path(kSaoJKey, kSaoJSub, "SAOJ2000.BIN"), open_binary(&rf, path, kCompactBytes)) {
        announce(r, path, "SAOJ");
        read_zones(&r, &rf, kSaoZones, first, last, 15, Numbering{0, 0});
        dos_close(&rf.file);
    } else if (any_zone_file(kSaoJKey, kSaoJSub, "SAOJ2000", kSaoZoneNames, kSaoZones.zones)) {
        read_zone_files(&r, kSaoJKey, kSaoJSub, "SAOJ2000", kSaoZoneNames, kSaoZones, first, last, "SAOJ");
    }
    return r.count;
}

int16_t read_sao(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity) {
    Reading r = start_reading(plot, ids, capacity, 15, false, kTableMotion);
    if (r.done) return 0;
    int first = 0, last = 0;
    zone_range(kSaoZones.zones, 0, 0, &first, &last);
    RecordFile rf;
    std::string path = resolve_catalog_path(kSaoKey, kSaoSub, "SAO.TXT");
    const int text = open_by_first_line(&rf, path, 151, kLayoutSaoLong, 41, kLayoutSaoShort);
    if (text < 0) return 0;
    if (text > 0) {
        announce(r, path, "SAO");
        read_zones(&r, &rf, kSaoZones, first, last, 15, Numbering{0, 0});
        dos_close(&rf.file);
    } else if (path = resolve_catalog_path(kSaoKey, kSaoSub, "SAO.BIN"), open_binary(&rf, path, kCompactBytesSao)) {
        announce(r, path, "SAO");
        read_zones(&r, &rf, kSaoZones, first, last, 15, Numbering{0, 0});
        dos_close(&rf.file);
    } else if (any_zone_file(kSaoKey, kSaoSub, "SAO", kSaoZoneNames, kSaoZones.zones)) {
        read_zone_files(&r, kSaoKey, kSaoSub, "SAO", kSaoZoneNames, kSaoZones, first, last, "SAO");
    }
    return r.count;
}

int16_t read_agk3(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity) {
    Reading r = start_reading(plot, ids, capacity, 11, false, kTableMotion);
    RecordFile rf;
    const std::string path = resolve_catalog_path(kAgkKey, kAgkSub, "AGK3.TXT");
    const int text = open_by_first_line(&rf, path, 81, kLayoutAgk3Long, 39, kLayoutAgk3Short);
    if (text == 0) report_missing_file(path);
    if (text <= 0) return 0;
    if (!r.done) {
        announce(r, path, "AGK3");
        read_windows(&r, &rf, 0, rf.records, std::fabs(g_settings.centerDecl) < 70.0, 14, Numbering{0, 0});
    }
    dos_close(&rf.file);
    return r.count;
}
