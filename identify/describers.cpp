// The describers of identification: per catalogue the lines of its
// information box, and one walker that finds the matches of any table.
#include "identify/describers.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "astro/coordinates.h"
#include "astro/sexagesimal.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"
#include "ui/sound_time.h"

namespace {

// Turns catalogue records near the pointer into information boxes on the screen. Each describe
// function passes its table, a position reader and a box builder to describe_table, which tests
// the records in index order, clicks and draws a box for every match, and returns the number of
// matches. All boxes cover the same rectangle, so after several matches the last one stays
// visible. The box builders only collect placed text and info_box_draw does the drawing. Positions
// and the search radius r are in degrees.
constexpr double kUnitsPerDegree = 10000000.0;  // table positions, 1e-7 degree

// Lines at x = 476 going down from the first y by step; others where placed.
struct Layout {
    // The box grows in two ways that share no position: add moves y on, at leaves it alone. A
    // describer that mixes them must set y itself before it goes on with add.
    InfoBox box;
    int y = 238;
    int step = 16;

    // An empty text still takes up its row, so the lines after it keep their place.
    void add(const std::string& text) {
        box.push_back({476, y, text});
        y += step;
    }
    void at(int x, int atY, const std::string& text) { box.push_back({x, atY, text}); }
};

// The signed whole part as a double, so that "%+02.0lf" keeps the minus of
// values between -1 and 0.
double signed_whole(const Sexagesimal& s) {
    const double w = std::fabs(static_cast<double>(s.whole));
    return s.negative ? -w : w;
}

// The decimals of the last "%…lf" conversion of a format (the seconds or
// minutes field), so that a value carries exactly when it would print as 60.
int printed_decimals(const char* format) {
    // For "R.A.:%02dh%02dm%06.3lfs" the two %d fields leave the count alone and the last field
    // sets it to 3. A later %lf overrides an earlier one, which is how the %02.0lf of the degrees
    // gives way to the minutes or seconds.
    int decimals = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        const char* q = p + 1;
        while (*q && *q != 'l' && *q != 'd' && *q != 'f' && *q != '%') ++q;
        if (*q == 'l') {
            const char* dot = p;
            while (dot < q && *dot != '.') ++dot;
            // atoi stops at the 'l', so "3lf" reads as 3. Without a precision printf uses six
            // decimals, hence 6.
            decimals = dot < q ? std::atoi(dot + 1) : 6;
        }
        // Resumes after the conversion's letter, which also keeps the second sign of "%%" from
        // being taken as a new conversion.
        if (*q) p = q;
    }
    return decimals;
}

// R.A. (degrees) as hours and decimal minutes (0h .. 24h, 24h shown as 0h).
std::string ra_hm(const char* format, double raDeg) {
    // The inner fmod leaves a value between -360 and 360, the added turn makes it positive and the
    // outer fmod brings it below 360: -15 becomes 345, or 23h.
    const SexagesimalMinutes s = sexagesimal_minutes(std::fmod(std::fmod(raDeg, 360.0) + 360.0, 360.0) / 15.0,
                                                     printed_decimals(format));
    // Rounding can carry 23h 59.97m up to 24h at one decimal; the remainder shows it as 0h.
    return info_text(format, s.whole % 24, s.minutes);
}

// R.A. (degrees) as hours, minutes and seconds.
std::string ra_hms(const char* format, double raDeg) {
    // The hour is printed as it comes back, so the reduction to one day has to happen in
    // ra_hours_parts.
    const Sexagesimal s = ra_hours_parts(raDeg, printed_decimals(format));
    return info_text(format, s.whole, s.minutes, s.seconds);
}

// Decl. as signed whole degrees and decimal minutes.
std::string decl_dm(const char* format, double decl) {
    const SexagesimalMinutes m = sexagesimal_minutes(decl, printed_decimals(format));
    // An integer zero has no sign, so the sign is put on a double: -0.5 degrees prints as -0 and
    // 30'.
    const double w = std::fabs(static_cast<double>(m.whole));
    return info_text(format, m.negative ? -w : w, m.minutes);
}

// Decl. as signed whole degrees, minutes and seconds.
std::string decl_dms(const char* format, double decl) {
    const Sexagesimal s = sexagesimal_parts(decl, printed_decimals(format));
    return info_text(format, signed_whole(s), s.minutes, s.seconds);
}

// Altitude and azimuth for the chart's time and observing site in g_settings, from R.A. and Decl.
// in degrees. The conversion works in radians both ways and returns the azimuth first, while the
// text shows the altitude first.
std::string altitude_azimuth(double ra, double decl) {
    double azimuth = 0.0, altitude = 0.0;
    equatorial_to_horizon(g_settings.chartJD, g_settings.site.longitude, g_settings.site.latitude,
                          ra * kRadPerDeg, decl * kRadPerDeg, &azimuth, &altitude);
    return info_text("h/A:%+5.1lf\337/%5.1lf\337", altitude * kDegPerRad, azimuth * kDegPerRad);
}

// The R.A. and Decl. lines of the astrometric catalogues and GSC.
void precise_position(Layout* l, double ra, double decl) {
    // Three decimals of a second of time match two of an arc second: 0.001s is 0.015" at the
    // equator.
    l->add(ra_hms("R.A.:%02dh%02dm%06.3lfs", ra));
    l->add(decl_dms("Decl:%+02.0lf\337%02d'%05.2lf\" ", decl));
}

// The R.A. and Decl. lines of QSO, SSS and PSC.
void source_position(Layout* l, double ra, double decl) {
    l->add(ra_hms("R.A.:%02dh%02dm%04.1lfs", ra));
    l->add(decl_dms("Decl:%+02.0lf\337%02d'%02.0lf\"", decl));
}

// The R.A. and Decl. lines of GCVS4 and NSV.
void variable_position(Layout* l, double ra, double decl) {
    l->add(ra_hms("R.A.:%02dh%02dm%04.1lfs", ra));
    l->add(decl_dms("Decl:%+02.0lf\337%02d'%02.0lf\" ", decl));
}

// The R.A. and Decl. lines of UGC, ESO and MERCG.
void galaxy_position(Layout* l, double ra, double decl) {
    l->add(ra_hm("R.A.:%02dh%04.1lfm", ra));
    l->add(decl_dm("Decl:%+02.0lf\337%02.0lf'", decl));
}

// Axes, P.A. and class of UGC, ESO and MERCG; axes in arc minutes.
void galaxy_shape(Layout* l, double major, double minor, int positionAngle, const char* galaxyClass) {
    // Callers scale their own units first, because the catalogues store axes in tenths or in
    // hundredths.
    l->add(info_text("major axis:%4.1lf'", major));
    l->add(info_text("minor axis:%4.1lf'", minor));
    l->add(info_text("P.A.:%3d\337", positionAngle));
    l->add(info_text("class:%s", galaxyClass));
}

// The minor planets' and comets' position, distance and magnitude lines.
void orbit_lines(Layout* l, double ra, double decl, double delta, double radius, const char* magFormat,
                 int mag10) {
    // Adds six rows. After the three heading rows of a minor planet or comet, which start at 238,
    // the last one lies at 366, inside the grey area that ends at 392.
    l->add(ra_hms("R.A.:%02dh%02dm%05.2lfs", ra));
    l->add(decl_dms("Decl:%+02.0lf\337%02d'%04.1lf\" ", decl));
    l->add(info_text("Delta :%6.3lf", delta));
    l->add(info_text("Radius:%6.3lf", radius));
    // magFormat must hold exactly one floating conversion; the magnitude is stored in tenths, so
    // 123 prints as 12.3.
    l->add(info_text(magFormat, mag10 / 10.0));
    l->add(altitude_azimuth(ra, decl));
}

// For records whose ra and dec are already degrees; the cast widens them to double for the
// comparison and the formats.
template <typename Record>
double float_ra(const Record& r) {
    return static_cast<double>(r.ra);
}
template <typename Record>
double float_decl(const Record& r) {
    return static_cast<double>(r.dec);
}

// The walk every describer shares: the position of record i, the test, a
// click and the box of every match.
template <typename Table, typename Position, typename Lines>
int describe_table(const Table& table, double ra, double decl, double r, Position position, Lines lines) {
    // A table that is not loaded counts as having no matches. Only records is tested here;
    // describers that also read the parallel array test that one first.
    if (table.records == nullptr) return 0;
    int matches = 0;
    for (int i = 0; i < table.count; ++i) {
        double recordRa = 0.0, recordDecl = 0.0;
        position(table, i, &recordRa, &recordDecl);
        if (!near_pointer(recordRa, recordDecl, ra, decl, r)) continue;
        ++matches;
        sound_click();
        info_box_draw(lines(table, i));
    }
    return matches;
}

// Position of the float tables (non-stellar, variable, orbit objects).
template <typename Table>
void float_position(const Table& table, int i, double* ra, double* decl) {
    *ra = float_ra(table.records[i]);
    *decl = float_decl(table.records[i]);
}

// For tables that store integer units; the type of the field selects the matching table_degrees
// overload.
template <typename Table>
void star_position(const Table& table, int i, double* ra, double* decl) {
    *ra = table_degrees(table.records[i].ra);
    *decl = table_degrees(table.records[i].dec);
}

// The five astrometric catalogues' differences.
struct AstrometricForm {
    const char* title;
    int firstY, step;
    const char* pmRaFormat;
    double pmRaDivisor;
    const char* pmDeclFormat;
    double pmDeclDivisor;
    int magRef;   // "mag_ref:%d" of the second code
    int remarks;  // PPM remark lines
};

// Indexed by the StarCatalog value, so the rows must follow the order of that enumeration. The
// null title belongs to AGK3, whose title is built in code and must never reach info_text from
// here.
const AstrometricForm kAstrometric[] = {
    {"PPM %ld", 236, 15, "PMA:%+6.4lfs/year", 10000.0, "PMD:%+5.3lf\"/year", 1000.0, 0, 1},
    {"ACRS %ld", 236, 15, "PMA:%+6.3lfs/100year", 1000.0, "PMD:%+6.2lf\"/100year", 100.0, 0, 0},
    {"SAOJ %ld", 238, 16, "PMA:%+6.4lfs/year", 10000.0, "PMD:%+5.3lf\"/year", 1000.0, 1, 0},
    {"SAO %ld", 238, 16, "PMA:%+6.4lfs/year", 10000.0, "PMD:%+5.3lf\"/year", 1000.0, 1, 0},
    {nullptr, 238, 16, "PMA:%+6.4lfs/year", 10000.0, "PMD:%+5.3lf\"/year", 1000.0, 0, 0},
};

// PPM remark bits and their lines, in the order they are shown.
struct RemarkLines {
    // Several bits may be set at once and each adds its own text; a null second means a single
    // row.
    unsigned bit;
    const char* first;
    const char* second;
};
const RemarkLines kPpmRemarks[] = {
    {0x20, "remark on this star", nullptr},
    {0x10, "FK5", nullptr},
    {0x08, "HPS of PPM", nullptr},
    {0x04, "double star", "Do not be used"},
    {0x02, "critical remark", "Do not be used"},
    {0x01, "problem case", "preferably not used"},
};

// The star and its identification data live in two arrays joined by the same index i.
InfoBox astrometric_lines(StarCatalog catalogue, const StarTable& table, int i) {
    return astrometric_box(catalogue, table.records[i], table.parallel[i], 0);
}

int describe_astrometric(StarCatalog catalogue, const StarTable& table, double ra, double decl, double r) {
    // The box needs the identification record, so without the parallel array nothing is described
    // even if positions are loaded.
    if (table.parallel == nullptr) return 0;
    return describe_table(table, ra, decl, r, star_position<StarTable>,
                          [catalogue](const StarTable& t, int i) { return astrometric_lines(catalogue, t, i); });
}

// IRAS small-scale structures and point sources share their box.
InfoBox iras_box(const char* title, const IrasRecord& s) {
    // title is a format with one %s for the source name.
    Layout l;
    l.add(info_text(title, s.name));
    source_position(&l, float_ra(s), float_decl(s));
    l.add(info_text("Flux 12um:%6.2lfJ", static_cast<double>(s.flux12)));
    l.add(info_text("Flux 25um:%6.2lfJ", static_cast<double>(s.flux25)));
    l.add(info_text("Flux 60um:%6.2lfJ", static_cast<double>(s.flux60)));
    l.add(info_text("Flux100um:%6.2lfJ", static_cast<double>(s.flux100)));
    return l.box;
}

}  // namespace

std::string info_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy, taken before that
    // call.
    va_copy(again, args);
    // With no buffer the call only measures: it returns the length without the terminating zero,
    // or a negative value on error, which ends as an empty string.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The size includes the terminator, which lands in the string's own closing zero.
    if (length > 0) std::vsnprintf(out.data(), out.size() + 1, format, again);
    va_end(again);
    return out;
}

void info_box_draw(const InfoBox& box) {
    gfx_set_fill_style(kSolidFill, 7);
    // The filled bar wipes the previous box first, as the new text may have fewer or shorter rows.
    // The fill style, text style and colour set here remain in force afterwards.
    gfx_bar(472, 232, 632, 392);
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(0);
    for (const InfoLine& line : box) gfx_out_text_xy(line.x, line.y, line.text.c_str());
}

int near_pointer(double recordRa, double recordDecl, double ra, double decl, double r) {
    // A square window of half width r around the pointer, edges excluded: r = 0 matches nothing,
    // and a NaN coordinate fails the test too.
    return std::fabs(recordRa - ra) < r && std::fabs(recordDecl - decl) < r;
}

std::string spectral_text(unsigned code) {
    // The codes of spectral_code: O 0 .. M 60, C/N/R 70, S 80; 100 and
    // anything beyond the classes is undefined.
    static const char kLetters[] = "OBAFGKMRS";
    // Keeps the index within the nine letters: 89 / 10 is 8, the last one. Code 45 prints as
    // SP:G5. A negative argument turns into a large unsigned value and ends here too.
    if (code >= 90) return "SP:Undefined";
    return info_text("SP:%c%d", kLetters[code / 10], static_cast<int>(code % 10));
}

// Truncation instead of printf's rounding: 45.7 belongs to zone +45, not +46. South of the equator
// the minus survives for zone 0, so -0.5 prints as -0 and stays distinct from +0.
double agk3_zone(double decl) {
    const double whole = std::trunc(decl);
    return decl < 0 ? -std::fabs(whole) : whole;
}

// The unit is 1/40 degree, a tenth of a minute of time: 14399 is 359.975 degrees or 23h 59.9m.
// Declinations are in arc minutes.
double bright_star_ra(const BrightStarRecord& star) { return star.ra / 40.0; }
double bright_star_decl(const BrightStarRecord& star) { return star.dec / 60.0; }
// Two overloads because R.A. up to 360 degrees is 3.6e9 units, too large for int32_t, while
// declinations need a sign and stay within 9e8.
double table_degrees(int32_t value) { return value / kUnitsPerDegree; }
double table_degrees(uint32_t value) { return value / kUnitsPerDegree; }

InfoBox bright_star_box(const BrightStarRecord& star, const BrightStarMotion& motion, int forSelection) {
    const double ra = bright_star_ra(star), decl = bright_star_decl(star);
    Layout l;
    l.add("YCBS");
    l.add(ra_hm("R.A.:%02dh%04.1lfm", ra));
    l.add(decl_dm("Decl:%+02.0lf\337%02.0lf'", decl));
    l.add(info_text("mag:%4.1f", star.mag / 10.0));
    l.add(info_text("PMA:%+d\"/1000year", motion.pmRA));
    l.add(info_text("PMD:%+d\"/1000year", motion.pmDec));
    l.add(spectral_text(star.spectralCode));
    // The altitude row depends on the chart's time and site, and is left out of the box for a
    // selection.
    if (!forSelection) l.add(altitude_azimuth(ra, decl));
    return l.box;
}

InfoBox skycat_box(const SkycatRecord& star, int forSelection) {
    const double ra = table_degrees(star.ra), decl = table_degrees(star.dec);
    Layout l;
    l.add(forSelection ? "SKYCAT2000" : "Sky Catalogue 2000");
    l.add(ra_hms("R.A.:%02dh%02dm%04.1lfs", ra));
    l.add(decl_dms("Decl:%+02.0lf\337%02d'%02.0lf\" ", decl));
    l.add(info_text("mag:%4.1f", star.mag / 10.0));
    l.add(info_text("PMA:%+ds/1000year", star.pmRA));
    // The motion is stored in tens, and the literal 0 after %+d supplies the last digit: 12 prints
    // as +120.
    l.add(info_text("PMD:%+d0\"/1000year", star.pmDec));
    l.add(spectral_text(star.spectralCode));
    if (!forSelection) l.add(altitude_azimuth(ra, decl));
    return l.box;
}

InfoBox astrometric_box(StarCatalog catalogue, const StarPlotRecord& star, const StarIdRecord& id,
                        int forSelection) {
    // The catalogue must be a valid row index; there is no range check.
    const AstrometricForm& f = kAstrometric[catalogue];
    const double ra = table_degrees(star.ra), decl = table_degrees(star.dec);
    Layout l;
    l.y = f.firstY;
    l.step = f.step;
    if (catalogue == kStarAgk3 && forSelection)
        l.add(info_text("AGK3 %ld", static_cast<long>(id.number)));
    else if (catalogue == kStarAgk3)
        l.add(info_text("AGK3 %+02.0lf%ld", agk3_zone(decl), static_cast<long>(id.number)));
    else
        l.add(info_text(f.title, static_cast<long>(id.number)));
    precise_position(&l, ra, decl);
    // For these three catalogues a selection shows the stored tenths unchanged: 85 prints as 85
    // instead of 8.5.
    const int tenthsForm = forSelection && (catalogue == kStarPpm || catalogue == kStarSao || catalogue == kStarAgk3);
    l.add(tenthsForm ? info_text("mag:%3d", star.mag) : info_text("mag:%4.1f", star.mag / 10.0));
    l.add(info_text(f.pmRaFormat, id.pmRA / f.pmRaDivisor));
    l.add(info_text(f.pmDeclFormat, id.pmDec / f.pmDeclDivisor));
    l.add(spectral_text(id.spectralCode));
    // The same remarks field serves two purposes: a plain number for the two SAO catalogues, a set
    // of bits for PPM.
    if (f.magRef) l.add(info_text("mag_ref:%d", id.remarks));
    if (f.remarks) {
        // Seven rows at 15 pixels from 236 already bring y to 341; from here the spacing widens to
        // 16. Bits 0x14 give FK5 at 341, double star at 357 and its second text at 373.
        l.y = 341;
        l.step = 16;
        for (const RemarkLines& remark : kPpmRemarks) {
            if ((id.remarks & remark.bit) == 0) continue;
            l.add(remark.first);
            if (remark.second) l.add(remark.second);
        }
    }
    return l.box;
}

InfoBox gsc_box(const GscPlotRecord& star, const GscIdRecord& id) {
    Layout l;
    l.add(info_text("GSC reasion No.%d", id.smallRegion));
    l.add(info_text("GSC ID %d", id.number));
    precise_position(&l, table_degrees(star.ra), table_degrees(star.dec));
    l.add(info_text("pos. error:%5.1lf\"", id.posError / 10.0));
    // GSC magnitudes are in hundredths, unlike the tenths of the other star boxes: 1234 prints as
    // 12.34. The position error is in tenths of an arc second.
    l.add(info_text("mag:%5.2lf", star.mag / 100.0));
    l.add(info_text("mag error:%4.2lf", id.magError / 100.0));
    l.add(info_text("mag band:%d", id.band));
    l.add(id.objectClass == 0 ? "class:Star" : "class:Non star");
    return l.box;
}

int describe_bright_star(const BrightStarTable& table, double ra, double decl, double r) {
    if (table.parallel == nullptr) return 0;
    return describe_table(
        table, ra, decl, 2.0 * r,
        [](const BrightStarTable& t, int i, double* a, double* d) {
            *a = bright_star_ra(t.records[i]);
            *d = bright_star_decl(t.records[i]);
        },
        [](const BrightStarTable& t, int i) { return bright_star_box(t.records[i], t.parallel[i], 0); });
}

int describe_skycat_star(const SkycatTable& table, double ra, double decl, double r) {
    // No parallel array is involved: motion and spectral code are part of the record itself.
    return describe_table(table, ra, decl, r, star_position<SkycatTable>,
                          [](const SkycatTable& t, int i) { return skycat_box(t.records[i], 0); });
}

int describe_ppm_star(const StarTable& table, double ra, double decl, double r) {
    return describe_astrometric(kStarPpm, table, ra, decl, r);
}
int describe_acrs_star(const StarTable& table, double ra, double decl, double r) {
    return describe_astrometric(kStarAcrs, table, ra, decl, r);
}
int describe_saoj2000_star(const StarTable& table, double ra, double decl, double r) {
    return describe_astrometric(kStarSaoJ2000, table, ra, decl, r);
}
int describe_sao_star(const StarTable& table, double ra, double decl, double r) {
    return describe_astrometric(kStarSao, table, ra, decl, r);
}
int describe_agk3_star(const StarTable& table, double ra, double decl, double r) {
    return describe_astrometric(kStarAgk3, table, ra, decl, r);
}

int describe_gsc_object(const GscTable& table, double ra, double decl, double r) {
    // gsc_box reads the parallel array at the same index, so it must exist before the walk starts.
    if (table.parallel == nullptr) return 0;
    return describe_table(table, ra, decl, r, star_position<GscTable>,
                          [](const GscTable& t, int i) { return gsc_box(t.records[i], t.parallel[i]); });
}

int describe_ngc_object(const CatalogTable<NgcRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<NgcRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const NgcRecord& o = t.records[i];
        Layout l;
        l.at(476, 238, o.letter == 'I' ? "IC" : "NGC");
        l.at(504, 238, info_text("%d", o.number));
        // The heading was placed with at, which does not advance y; position rows follow at 254
        // and 270.
        l.y = 254;
        l.add(ra_hm("R.A.:%02dh%04.1lfm", float_ra(o)));
        l.add(decl_dm("Decl:%+02.0lf\337%02.0lf' ", float_decl(o)));
        // Zero means that no magnitude is shown. Row 286 then stays blank, and the fixed rows
        // below do not move up. Photographic values lose their tenths: 145 prints as 14p.
        if (o.mag != 0)
            l.at(476, 286, o.photographic ? info_text("mag:%2dp", o.mag / 10) : info_text("mag:%4.1f", o.mag / 10.0));
        // The type is a single character and needs a terminator before it can become a string; a
        // zero type gives an empty row.
        const char type[2] = {static_cast<char>(o.type), '\0'};
        l.at(476, 302, type);
        l.at(476, 318, info_text("dia:%5.1f'", o.size / 10.0));
        return l.box;
    });
}

int describe_gcvs_star(const CatalogTable<GcvsRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<GcvsRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const GcvsRecord& o = t.records[i];
        Layout l;
        l.at(500, 238, o.name);
        l.y = 254;
        variable_position(&l, float_ra(o), float_decl(o));
        // Both magnitudes are printed as stored, without a decimal point, and share row 286; y is
        // then set past it by hand.
        l.at(476, 286, info_text("mag:%3d", o.maxMag));
        l.at(540, 286, info_text("- %3d", o.minMag));
        l.y = 302;
        l.add(info_text("type:%s", o.varType));
        l.add(info_text("P:%lf", o.period));
        l.add(info_text("SP:%s", o.spectralType));
        return l.box;
    });
}

int describe_nsv_star(const CatalogTable<NsvRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<NsvRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const NsvRecord& o = t.records[i];
        Layout l;
        l.at(500, 238, info_text("NSV%5d", o.number));
        l.y = 254;
        variable_position(&l, float_ra(o), float_decl(o));
        // Maximum and minimum share row 286 in two columns, as in the GCVS4 box.
        l.at(476, 286, info_text("mag:%3d", o.maxMag));
        l.at(540, 286, info_text("- %3d", o.minMag));
        l.at(500, 302, o.type);
        return l.box;
    });
}

int describe_ugc_galaxy(const CatalogTable<UgcRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<UgcRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const UgcRecord& o = t.records[i];
        Layout l;
        l.at(500, 238, info_text("UGC%d", o.number));
        l.y = 254;
        galaxy_position(&l, float_ra(o), float_decl(o));
        l.add(info_text("pmag:%3d", o.mag));
        // UGC axes are in tenths of an arc minute, so 25 prints as 2.5'.
        galaxy_shape(&l, o.majorAxis / 10.0, o.minorAxis / 10.0, o.positionAngle, o.galaxyClass);
        return l.box;
    });
}

int describe_eso_galaxy(const CatalogTable<EsoRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<EsoRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const EsoRecord& o = t.records[i];
        Layout l;
        // ESO objects are identified by text, not by a number as in UGC; the rest of the box has
        // the same rows.
        l.at(500, 238, info_text("ESO%s", o.name));
        l.y = 254;
        galaxy_position(&l, float_ra(o), float_decl(o));
        l.add(info_text("pmag:%3d", o.mag));
        galaxy_shape(&l, o.majorAxis / 10.0, o.minorAxis / 10.0, o.positionAngle, o.galaxyClass);
        return l.box;
    });
}

int describe_mercg_galaxy(const CatalogTable<MercgRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<MercgRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const MercgRecord& o = t.records[i];
        Layout l;
        l.at(500, 238, info_text("MERCG%s", o.name));
        l.y = 254;
        galaxy_position(&l, float_ra(o), float_decl(o));
        // Magnitudes are in hundredths here, so they get a decimal point that the UGC and ESO
        // boxes lack.
        l.add(info_text("pmag:%5.2lf", o.mag / 100.0));
        // MERCG keeps its axes in hundredths of an arc minute.
        galaxy_shape(&l, o.majorAxis / 100.0, o.minorAxis / 100.0, o.positionAngle, o.galaxyClass);
        l.add(info_text("ID:%s", o.ident));
        return l.box;
    });
}

int describe_qso(const CatalogTable<QsoRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<QsoRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const QsoRecord& o = t.records[i];
        Layout l;
        l.add(info_text("QSO %s", o.name));
        // Takes rows 254 and 270, so the magnitude follows at 286 and the two fluxes at 302 and
        // 318.
        source_position(&l, float_ra(o), float_decl(o));
        l.add(info_text("mag:%4.1lf", o.mag / 10.0));
        l.add(info_text("Flux 6cm:%6.2lfJ", static_cast<double>(o.flux6cm)));
        l.add(info_text("Flux11cm:%6.2lfJ", static_cast<double>(o.flux11cm)));
        return l.box;
    });
}

int describe_r4c_source(const CatalogTable<R4cRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<R4cRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const R4cRecord& o = t.records[i];
        Layout l;
        l.add(info_text("RADIO4C %s", o.name));
        l.add(ra_hms("R.A.:%02dh%02dm%04.1lfs", float_ra(o)));
        l.add(decl_dm("Decl:%+02.0lf\337%04.1lf'", float_decl(o)));
        l.add(info_text("Flux 178MHz:%7.1lf", static_cast<double>(o.flux178)));
        // The unit goes on its own row, indented, below the flux at 286. As at leaves y at 302,
        // the next statement moves it to 318 to keep the reference off this row.
        l.at(520, 302, "(W/M**2/HZ)");
        l.y = 318;
        l.add(info_text("Ref:%s", o.reference));
        return l.box;
    });
}

int describe_sss_source(const CatalogTable<IrasRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<IrasRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>,
                          [](const Table& t, int i) { return iras_box("IRASSSS %s", t.records[i]); });
}

int describe_psc_source(const CatalogTable<IrasRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<IrasRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>,
                          [](const Table& t, int i) { return iras_box("IRASPSC %s", t.records[i]); });
}

int describe_ans_star(const CatalogTable<AnsRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<AnsRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const AnsRecord& o = t.records[i];
        Layout l;
        l.add("ANS");
        // With no decimals the seconds must carry at 59.5 and above, which printed_decimals makes
        // possible by returning 0 for this format.
        l.add(ra_hms("R.A.:%02dh%02dm%02.0lfs", float_ra(o)));
        l.add(decl_dm("Decl:%+02.0lf\337%04.1lf'", float_decl(o)));
        l.add(info_text("vmag:%5.2lf", o.mag / 100.0));
        l.add(info_text("sp:%s", o.spectralType));
        return l.box;
    });
}

int describe_rngc_object(const CatalogTable<RngcRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<RngcRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const RngcRecord& o = t.records[i];
        Layout l;
        l.at(476, 238, "RNGC");
        l.at(512, 238, info_text("%d", o.number));
        l.at(552, 238, info_text("%c", o.code));
        l.y = 254;
        l.add(ra_hm("R.A.:%02dh%04.1lfm", float_ra(o)));
        l.add(decl_dm("Decl:%+02.0lf\337%02.0lf'", float_decl(o)));
        l.add(info_text("mag:%4.1f", o.mag / 10.0));
        // Placed by hand at 318; the magnitude is at 286, so row 302 stays empty.
        l.at(476, 318, info_text("type:%c", o.type));
        return l.box;
    });
}

int describe_pln_nebula(const CatalogTable<PlnRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<PlnRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const PlnRecord& o = t.records[i];
        Layout l;
        l.at(476, 238, "PLN");
        l.at(512, 238, o.name);
        l.y = 254;
        // Two decimals of a minute of time here, against one in the NGC box; the diameter below is
        // in arc seconds, not arc minutes.
        l.add(ra_hm("R.A.:%02dh%05.2lfm", float_ra(o)));
        l.add(decl_dm("Decl:%+02.0lf\337%04.1lf'", float_decl(o)));
        l.add(info_text("vmag:%4.1f", o.mag / 10.0));
        l.add(info_text("dia:%d\"", o.diameter));
        return l.box;
    });
}

int describe_minor_planet(const CatalogTable<MplaRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<MplaRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const MplaRecord& o = t.records[i];
        Layout l;
        l.add("Minor Planet");
        l.add(info_text("No.%d", o.number));
        l.add(o.name);
        // Three heading rows come first, so the orbit rows start at 286.
        orbit_lines(&l, float_ra(o), float_decl(o), o.delta, o.r, "vmag:%4.1f", o.mag);
        return l.box;
    });
}

int describe_unnumbered_minor_planet(const CatalogTable<UnmpRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<UnmpRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const UnmpRecord& o = t.records[i];
        Layout l;
        l.add("Undefined MP");
        l.add(o.name);
        // Without a number row the orbit rows start one step higher, at 270.
        orbit_lines(&l, float_ra(o), float_decl(o), o.delta, o.r, "vmag:%4.1f", o.mag);
        return l.box;
    });
}

int describe_comet(const CatalogTable<CometRecord>& table, double ra, double decl, double r) {
    using Table = CatalogTable<CometRecord>;
    return describe_table(table, ra, decl, r, float_position<Table>, [](const Table& t, int i) {
        const CometRecord& o = t.records[i];
        Layout l;
        l.add("COMET");
        l.add(info_text("%s(%s)", o.designation, o.name));
        // Added even when empty, so that the orbit rows start at 286 for every comet.
        l.add(o.secondDesignation);
        orbit_lines(&l, float_ra(o), float_decl(o), o.delta, o.r, "m1:%4.1f", o.mag);
        return l.box;
    });
}
