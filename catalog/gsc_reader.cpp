// The Guide Star Catalog reader.
#include "catalog/gsc_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/input.h"

// Indexed by gsc_band: twelve northern bands from the equator outward, then twelve southern ones.
// A name gives the edge nearer the equator in degrees and minutes, so N0730 starts at 7.5 degrees.
// The rows of the large-region index follow the same order.
const char* const kGscBandDirectories[24] = {"N0000", "N0730", "N1500", "N2230", "N3000", "N3730", "N4500", "N5230",
                                             "N6000", "N6730", "N7500", "N8230", "S0000", "S0730", "S1500", "S2230",
                                             "S3000", "S3730", "S4500", "S5230", "S6000", "S6730", "S7500", "S8230"};

namespace {

constexpr long kIndexHeaderBytes = 8640;
constexpr long kRegionTableHeaderBytes = 14400;
constexpr long kRegionRowBytes = 48;
constexpr long kRegionFileHeaderBytes = 8640;
constexpr long kStarRowBytes = 45;
constexpr int kLargeRegions = 732;
constexpr int kFirstSouthernSmallRegion = 4663;
constexpr int kGscColour = 11;

// The index tables, kept for the run.
struct GscIndex {
    // Set after both index tables are read, so a declined prompt makes the next read_gsc start the
    // loading over.
    bool loaded = false;
    int bandCount[24] = {};
    int bandFirst[24] = {};
    int largeFirstSmall[kLargeRegions] = {};
    // A large region with n divisions holds n x n small regions, numbered consecutively from
    // largeFirstSmall.
    int largeDivisions[kLargeRegions] = {};
};
GscIndex g_index;

// Blanks count as zeros, so "  7" gives 7; a column beyond the end of the line gives 0.
int digits_at(const std::string& line, int column, int width) {
    return static_cast<int>(field_integer(field_digits(line, column, width)));
}

// Opens an index table, asking while it is missing; 0 when declined.
int open_index(DosFile* f, const std::string& path, const char* name) {
    for (;;) {
        if (dos_open(f, path, "r")) break;
        text_put_on_row(1, 25, 12, std::string("GSC Index file(") + name + ") not found. Retry(y/n)");
        const int key = key_read();
        if (key == 'n' || key == 'N') return 0;
    }
    text_put_on_row(1, 25, 11, std::string("    GSC Index file(") + name + ") reading                ");
    return 1;
}

int load_index() {
    DosFile f;
    if (!open_index(&f, resolve_simple_path("GSCDIR", "tables\\lg_reg_x.tbl"), "lg_reg_x.tbl")) return 0;
    dos_seek(&f, kIndexHeaderBytes);
    std::string line;
    // Rows carry meaning by position: the first line after the header is band 0. A table that ends
    // early leaves the remaining entries untouched.
    for (int band = 0; band < 24 && dos_read_line(&f, &line, 256); ++band) {
        g_index.bandCount[band] = digits_at(line, 7, 3);
        g_index.bandFirst[band] = digits_at(line, 12, 3);
    }
    dos_close(&f);
    if (!open_index(&f, resolve_simple_path("GSCDIR", "tables\\sm_reg_x.tbl"), "sm_reg_x.tbl")) return 0;
    dos_seek(&f, kIndexHeaderBytes);
    for (int large = 0; large < kLargeRegions && dos_read_line(&f, &line, 256); ++large) {
        g_index.largeFirstSmall[large] = digits_at(line, 5, 4);
        g_index.largeDivisions[large] = digits_at(line, 11, 1);
    }
    dos_close(&f);
    g_index.loaded = true;
    return 1;
}

// The box of a small region, degrees J2000: R.A. edges as listed, Decl. with
// the lower edge first.
struct RegionBox {
    double ra1, ra2, decLow, decHigh;
};

// Hours, minutes and seconds stand at h, h + 3 and h + 6: "12 30 15.00" gives (12 + 30.25 / 60) x
// 15 = 187.5625 degrees.
double box_ra(const std::string& row, int h) {
    const double hours = field_number(field_digits(row, h, 2));
    const double minutes = field_number(field_digits(row, h + 3, 2));
    const double seconds = field_number(field_digits(row, h + 6, 5));
    return (hours + (minutes + seconds / 60.0) / 60.0) * 15.0;
}

double box_dec(const std::string& row, int d) {
    const double degrees = field_number(field_digits(row, d, 3));
    const double minutes = field_number(field_digits(row, d + 4, 4));
    // The sign is taken from its character, because the number -0 would lose it in a comparison:
    // "-00 30.0" must give -0.5, not 0.5.
    const bool minus = static_cast<size_t>(d) < row.size() && row[static_cast<size_t>(d)] == '-';
    return minus ? degrees - minutes / 60.0 : degrees + minutes / 60.0;
}

// Reads row region - 1 of REGIONS.TBL. 1 read, 0 declined, -1 no such row.
int read_region_box(int region, RegionBox* box) {
    const std::string path = resolve_simple_path("GSCDIR", "TABLES\\REGIONS.TBL");
    DosFile f;
    for (;;) {
        if (dos_open(&f, path, "rb")) break;
        text_put_on_row(1, 25, 12, path + " file not found. Retry(y/n)          ");
        const int key = key_read();
        if (key == 'n' || key == 'N') return 0;
    }
    std::string row(static_cast<size_t>(kRegionRowBytes), ' ');
    // Regions count from 1, so region 3 is found at 14400 + 2 x 48 = 14496.
    dos_seek(&f, kRegionTableHeaderBytes + static_cast<long>(region - 1) * kRegionRowBytes);
    const long got = dos_read(&f, row.data(), kRegionRowBytes);
    dos_close(&f);
    text_put_on_row(1, 25, kGscColour, "Reading " + path);
    // A missing row makes read_gsc skip this region, whereas the 0 of a declined prompt ends the
    // whole reading.
    if (got != kRegionRowBytes) return -1;
    box->ra1 = box_ra(row, 7);
    box->ra2 = box_ra(row, 19);
    box->decLow = box_dec(row, 31);
    box->decHigh = box_dec(row, 40);
    // From this region on the edges are taken as listed with the one nearer the equator first: 0
    // and -7.5 become -7.5 and 0. box_touches_chart relies on decLow <= decHigh.
    if (region >= kFirstSouthernSmallRegion) std::swap(box->decLow, box->decHigh);
    return 1;
}

// The region's box (J2000) against the chart centre on J2000 (ra0, dec0):
// compared with a B1950 or an of-date centre the boxes would be off by the
// precession between (0.64 degrees of R.A. for B1950 near 0h) and lose
// the stars at their edges. The box is also tried a turn east and west of
// where it is listed, so that a chart across 0h meets the regions on its
// other side.
bool box_touches_chart(const RegionBox& b, double ra0, double dec0) {
    const double h = g_settings.halfRange;
    // Meridians close up towards the poles, so the reach in R.A. grows with declination: halfRange
    // 5 at 60 degrees gives 1.1 x 5 / 0.5 = 11 degrees.
    const double raReach = 1.1 * h / std::cos(dec0 * kRadPerDeg);
    if (!(dec0 + h >= b.decLow && dec0 - h <= b.decHigh)) return false;
    // With a centre at 1 degree and a reach of 5, a box listed as 355 to 360 is met as -5 to 0 by
    // the -360 turn.
    for (double turn : {0.0, -360.0, 360.0})
        if (ra0 + raReach >= b.ra1 + turn && ra0 - raReach <= b.ra2 + turn) return true;
    return false;
}

// One 45-byte row.
struct GscRow {
    double ra, dec;  // degrees, J2000
    int number, posError, mag, magError, band, objectClass;
};

int row_int(const std::string& row, int column, int width) {
    return static_cast<int>(field_integer(field_digits(row, column, width)));
}

GscRow parse_row(const std::string& row) {
    GscRow r{};
    r.number = row_int(row, 0, 5);
    r.ra = field_number(field_digits(row, 5, 9));
    // Read without turning blanks into zeros: a blank before the sign would become "0-5.1", which
    // converts to 0.
    r.dec = field_number(field_text(row, 14, 9));
    // The decimal point's column is skipped and the digits joined into an integer: position error
    // in tenths, magnitude and its error in hundredths, so " 9.53" becomes 953.
    r.posError = row_int(row, 23, 3) * 10 + row_int(row, 27, 1);
    r.mag = row_int(row, 28, 2) * 100 + row_int(row, 31, 2);
    r.magError = row_int(row, 33, 1) * 100 + row_int(row, 35, 2);
    r.band = row_int(row, 37, 2);
    r.objectClass = row_int(row, 39, 1);
    return r;
}

// J2000 to the chart equinox.
void to_chart_equinox(double ra, double dec, double* outRa, double* outDec) {
    *outRa = ra;
    *outDec = dec;
    if (g_settings.equinox == kEquinox2000) return;
    double ra50 = 0, dec50 = 0;
    fk5_to_fk4_position(ra * kRadPerDeg, dec * kRadPerDeg, &ra50, &dec50);
    *outRa = ra50 * kDegPerRad;
    *outDec = dec50 * kDegPerRad;
    // "Orig." and "1950" end with the B1950 position; "Date" is carried on from there. *outRa and
    // *outDec serve as input and target at once, which works because they are passed by value.
    if (g_settings.equinox == kEquinoxDate)
        precess_degrees(kJdB1950, g_settings.chartJD, *outRa, *outDec, outRa, outDec);
}

// State shared by the region files of one read_gsc call. plot[i] and ids[i] describe the same
// star, and count is the next free index in both.
struct GscReading {
    GscPlotRecord* plot;
    GscIdRecord* ids;
    int16_t capacity;
    int16_t count;
};

// Reads one region file. 1 go on, 0 stop (ESC or a declined file).
int read_region_file(GscReading* r, int region, int band, int s, int regions, int probe) {
    // The clamp keeps the number to four digits, so that names such as "0042.GSC" fit the buffer.
    char name[16];
    std::snprintf(name, sizeof name, "%04d.GSC", std::clamp(region, 0, 9999));
    const std::string path =
        resolve_simple_path("GSCDIR", (std::string("GSC\\") + kGscBandDirectories[band] + "\\" + name).c_str());
    char progress[64];
    std::snprintf(progress, sizeof progress, " %d/%d(%d)    ", s + 1, regions, probe);
    text_put_on_row(1, 25, kGscColour, "Reading '" + path + "'" + progress);
    DosFile f;
    for (;;) {
        if (dos_open(&f, path, "rb")) break;
        text_put_on_row(1, 25, 12, "GSC Data file not found. Retry(y/n)          ");
        const int key = key_read();
        if (key == 'n' || key == 'N') return 0;
    }
    show_catalog_label("GSC", kGscColour);
    const ChartSettings& st = g_settings;
    dos_seek(&f, kRegionFileHeaderBytes);
    std::string row(static_cast<size_t>(kStarRowBytes), ' ');
    for (;;) {
        // Tested before each row, so ESC also interrupts a long region file; the stars stored so
        // far remain counted.
        if (escape_pressed()) {
            dos_close(&f);
            return 0;
        }
        // A short last row is no star.
        if (dos_read(&f, row.data(), kStarRowBytes) != kStarRowBytes) break;
        const GscRow g = parse_row(row);
        if (!std::isfinite(g.ra) || !std::isfinite(g.dec)) continue;  // a damaged row
        const bool stellar = g.objectClass == 0;
        if (stellar ? !st.gscStars : !st.gscNonStellar) continue;
        double ra = 0, dec = 0;
        to_chart_equinox(g.ra, g.dec, &ra, &dec);
        // limitingMag10 is in tenths and mag in hundredths: a limit of 95 becomes 950 and drops a
        // star of 953.
        if (g.mag > st.limitingMag10 * 10) continue;
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        // A region whose box merely touches the chart also holds stars outside it, so each star is
        // tested again on its screen position.
        if (x < 0 || x > 400 || y < 0 || y > 400) continue;
        const int colour = stellar ? kGscColour : 10;
        set_object_colour(colour);
        star_symbol(x, y, g.mag / 10, object_colour(colour));
        // The symbol is already drawn here, so stars beyond the capacity still appear on the chart
        // but are neither stored nor counted.
        if (r->count < r->capacity) {
            GscPlotRecord& p = r->plot[r->count];
            double ra360 = std::fmod(ra, 360.0);
            // Must come before the cast, since a negative double has no defined unsigned value. At
            // 10000000 units per degree, 360 degrees come to 3.6 billion, which fits 32 bits
            // unsigned but not signed; declination stays within 900 million either way.
            if (ra360 < 0) ra360 += 360.0;
            p.ra = static_cast<uint32_t>(ra360 * 10000000.0);
            p.dec = static_cast<int32_t>(std::clamp(dec, -90.0, 90.0) * 10000000.0);
            p.mag = static_cast<int16_t>(g.mag);
            GscIdRecord& id = r->ids[r->count];
            id.smallRegion = static_cast<int16_t>(region);
            id.number = static_cast<int16_t>(g.number);
            id.posError = static_cast<int16_t>(g.posError);
            id.magError = static_cast<int16_t>(g.magError);
            id.band = static_cast<uint8_t>(g.band);
            id.objectClass = static_cast<uint8_t>(g.objectClass);
            ++r->count;
        }
        show_catalog_count(r->count, kGscColour);
    }
    dos_close(&f);
    return 1;
}

// The search centre in J2000: the chart centre, from B1950 for "Orig." and
// "1950" (FK4 -> FK5 without proper motion).
void search_centre(double* ra, double* dec) {
    ChartSettings& s = g_settings;
    *ra = s.centerRA;
    *dec = s.centerDecl;
    // For "2000" and "Date" the centre is returned as it stands, on the chart's own equinox.
    if (s.equinox != kEquinoxOrig && s.equinox != kEquinox1950) return;
    const int16_t equinox = s.equinox, motion = s.applyProperMotion;
    // The conversion gets its target equinox and proper-motion switch through g_settings, so both
    // are changed for this one call. They must be put back before returning, or the stars would be
    // placed for the wrong equinox.
    s.equinox = kEquinox2000;
    s.applyProperMotion = 0;
    double pmRa = 0, pmDec = 0;
    catalogue_to_chart_b1950(s.chartJD, s.centerRA, s.centerDecl, 0.0, 0.0, ra, dec, &pmRa, &pmDec);
    s.equinox = equinox;
    s.applyProperMotion = motion;
}

}  // namespace

// Bands are 7.5 degrees high: -16 gives step 2 and band 14, S1500. The cap of 11 puts the pole
// itself, 90 / 7.5 = 12, into the last band.
int gsc_band(double dec) {
    if (std::isnan(dec)) return 0;
    const int steps = std::min(static_cast<int>(std::fabs(dec) / 7.5), 11);
    return dec < 0 ? 12 + steps : steps;
}

// Makes the next read_gsc load both tables again, as is needed when GSCDIR points elsewhere.
void gsc_forget_index() { g_index = GscIndex{}; }

// Nine probe points find the large regions around the chart; their small regions are narrowed down
// by box, and the files that remain are read and drawn. Returns the number of stars stored, also
// when ESC or a declined prompt ends the reading early.
int16_t read_gsc(GscPlotRecord* plot, GscIdRecord* ids, int16_t capacity) {
    if (!g_index.loaded && !load_index()) return 0;
    // If either array is null the capacity is 0: the stars are drawn and none is stored.
    GscReading r{plot, ids, static_cast<int16_t>(plot && ids ? std::max<int16_t>(capacity, 0) : 0), 0};

    double ra0 = 0, dec0 = 0;
    search_centre(&ra0, &dec0);
    // The probes start from the search centre as it is; the boxes are
    // compared with the centre on J2000 also for "Date".
    double boxRa = ra0, boxDec = dec0;
    if (g_settings.equinox == kEquinoxDate)
        precess_degrees(g_settings.chartJD, kJdJ2000, ra0, dec0, &boxRa, &boxDec);
    const double h = g_settings.halfRange;
    // The centre, four points at 45, 135, 225, 315 degrees at sqrt(2) x 2h,
    // four at 90, 180, 270, 360 degrees at 2h.
    double probeRa[9], probeDec[9];
    probeRa[0] = ra0;
    probeDec[0] = dec0;
    for (int i = 0; i < 8; ++i) {
        const bool diagonal = i < 4;
        const double angle = diagonal ? 45.0 + 90.0 * i : 90.0 * (i - 3);
        const double distance = diagonal ? std::sqrt(2.0) * 2.0 * h : 2.0 * h;
        double ra = 0, dec = 0;
        point_at_distance(ra0 * kRadPerDeg, dec0 * kRadPerDeg, angle * kRadPerDeg, distance * kRadPerDeg, &ra, &dec);
        probeRa[i + 1] = ra * kDegPerRad;
        probeDec[i + 1] = dec * kDegPerRad;
    }

    int searched[9];
    // -999 can never equal a large region's index, which is clamped to 0..731.
    std::fill(std::begin(searched), std::end(searched), -999);
    for (int p = 0; p < 9; ++p) {
        const int band = gsc_band(probeDec[p]);
        double ra = std::fmod(probeRa[p], 360.0);
        if (ra < 0) ra += 360.0;
        // The band is cut into bandCount equal steps of R.A., numbered from bandFirst. With 48
        // regions from number 1, R.A. 91 gives 12.13 + 1, cut to 13, hence index 12.
        const int large = std::clamp(
            static_cast<int>(ra / 360.0 * g_index.bandCount[band] + g_index.bandFirst[band]) - 1, 0, kLargeRegions - 1);
        // Neighbouring probes often fall into the same large region, above all on small charts;
        // reading it twice would store its stars twice.
        if (std::find(std::begin(searched), std::end(searched), large) != std::end(searched)) continue;
        searched[p] = large;
        const int n = g_index.largeDivisions[large];
        // Three divisions and a first small region of 100 give regions 100 to 108; zero divisions
        // give none.
        for (int s = 0; s < n * n; ++s) {
            const int region = g_index.largeFirstSmall[large] + s;
            RegionBox box{};
            const int got = read_region_box(region, &box);
            if (got == 0) return r.count;
            if (got < 0 || !box_touches_chart(box, boxRa, boxDec)) continue;
            if (!read_region_file(&r, region, band, s, n * n, p)) return r.count;
        }
    }
    return r.count;
}
