// Plotters of the star catalogues: bright stars, Sky Catalogue 2000, the
// astrometric catalogues and the Guide Star Catalog.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/sexagesimal.h"
#include "catalog/spectral.h"
#include "chart/plot_labels.h"
#include "chart/plotters.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace {

// Turns tables of catalogue records into symbols, labels and proper-motion lines on the chart. A
// plotter walks its table once, drops what is fainter than the limiting magnitude, projects the
// position, drops what falls outside the chart, and only then draws. Five astrometric catalogues
// share one loop that takes its differences from a style record; the bright stars, Sky Catalogue
// and Guide Star Catalog have their own loops, since their units and filters differ. The chart
// settings are read and not changed. The current drawing colour is shared by all drawing, so the
// helpers set it just before they draw.
constexpr double kUnitsPerDegree = 10000000.0;  // 1e-7 degree

// The signed whole part as a double, keeping the minus of values between -1
// and 0 ("%+02.0lf" then shows "-0").
double signed_whole(const Sexagesimal& s) {
    // The sign comes from the negative flag alone. Taking the absolute value first means that a
    // whole part which already carries a minus is not negated twice.
    const double w = std::fabs(static_cast<double>(s.whole));
    return s.negative ? -w : w;
}

// decimals: the seconds' precision in format.
void ra_label(const char* format, int decimals, double raDeg, char* out, int outSize) {
    // decimals has to agree with the precision in format: with parts kept to three decimals and a
    // format showing one, 59.960 seconds would print as 60.0 without a carry into the minutes.
    const Sexagesimal s = ra_hours_parts(raDeg, decimals);
    std::snprintf(out, static_cast<size_t>(outSize), format, s.whole, s.minutes, s.seconds);
}

// format must take a double, an int and a double in that order. The degrees go in as a double
// because an int cannot hold minus zero.
void dms_label(const char* format, int decimals, double declDeg, char* out, int outSize) {
    const Sexagesimal s = sexagesimal_parts(declDeg, decimals);
    std::snprintf(out, static_cast<size_t>(outSize), format, signed_whole(s), s.minutes, s.seconds);
}

// How a star catalogue's symbols and labels differ from the others.
struct StarStyle {
    // Also the index into the magnitude and coordinate label switches.
    CatalogId id;
    // Used only when spectral colours are switched off.
    int baseColour;
    // Spectral colours do not affect the motion line.
    int motionColour;
    double motionRaPerUnit;   // degrees of R.A. per proper-motion unit in 10 000 years
    double motionDecPerUnit;  // degrees of Decl. likewise
    int magDx, magDy;         // magnitude label offset
    int sourceSuffix;         // 1: "T" for codes 13 and 14, "H" for 15
};

// One R.A. unit gives 1/240 degree, or 15 seconds of arc, in 10 000 years; one Decl. unit gives
// 1/360 degree, or 10 seconds of arc.
constexpr StarStyle kPpmStyle = {kPpm, 15, 14, 1.0 / 240, 1.0 / 360, -4, 4, 0};
// The motion units here are a hundred times finer than in the other styles, hence 24000 and 36000
// in place of 240 and 360.
constexpr StarStyle kAcrsStyle = {kAcrs, 10, 10, 1.0 / 24000, 1.0 / 36000, -4, 4, 0};
constexpr StarStyle kSaoJ2000Style = {kSaoJ2000, 15, 15, 1.0 / 240, 1.0 / 360, -4, 4, 1};
constexpr StarStyle kSaoStyle = {kSao, 15, 15, 1.0 / 240, 1.0 / 360, -4, 4, 1};
// The magnitude goes to the upper right of the star, where the other styles put it to the lower
// left.
constexpr StarStyle kAgk3Style = {kAgk3, 14, 14, 1.0 / 240, 1.0 / 360, 4, -4, 0};

// Colour of a star: its spectral class when spectral colours are on.
int star_colour(int baseColour, unsigned spectralCode) {
    // Whichever colour is chosen passes through object_colour here, so the result is ready for
    // drawing.
    return object_colour(g_settings.spectralColours ? spectral_colour(spectralCode) : baseColour);
}

// Expects an unmapped colour, as object_colour is applied here. The end point is projected like a
// star and is not tested against the chart; the callers have tested only the start.
void motion_line(int colour, int x, int y, double endRa, double endDec) {
    int16_t ex = 0, ey = 0;
    sky_to_screen(endRa, endDec, &ex, &ey);
    gfx_set_colour(object_colour(colour));
    gfx_line(x, y, ex, ey);
}

void coordinate_labels(int colour, int x, int y, const char* ra, const char* decl) {
    plot_label(colour, x - 10, y - 14, ra);
    plot_label(colour, x - 10, y + 4, decl);
}

void astrometric_coordinates(int colour, int x, int y, double ra, double dec) {
    char raText[32], decText[32];
    astrometric_ra_label(ra, raText, sizeof raText);
    astrometric_decl_label(dec, decText, sizeof decText);
    coordinate_labels(colour, x, y, raText, decText);
}

// stars and ids are parallel tables: entry i of both must describe the same star, so they have to
// be filled and ordered together.
void plot_astrometric(const StarStyle& st, const StarPlotRecord* stars, const StarIdRecord* ids, int count) {
    const ChartSettings& s = g_settings;
    const LabelOptions& opt = s.labels;
    for (int i = 0; i < count; ++i) {
        const StarPlotRecord& p = stars[i];
        const StarIdRecord& id = ids[i];
        // Larger numbers are fainter: with a limit of 85 a star of 8.5 is kept and one of 8.6
        // skipped. Testing this first saves the projection for stars that are not shown.
        if (p.mag > s.limitingMag10) continue;
        const double ra = p.ra / kUnitsPerDegree, dec = p.dec / kUnitsPerDegree;
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        if (!plot_on_chart(x, y)) continue;
        const int c = star_colour(st.baseColour, id.spectralCode);
        set_object_colour(c);
        star_symbol(x, y, p.mag, c);
        if (opt.magnitude[st.id]) {
            const char* format = "%d";
            // The suffix replaces the whole format, so a magnitude of 85 with code 13 is written
            // "85T".
            if (st.sourceSuffix && (id.remarks == 13 || id.remarks == 14)) format = "%dT";
            if (st.sourceSuffix && id.remarks == 15) format = "%dH";
            plot_int_label(c, x + st.magDx, y + st.magDy, p.mag, format);
        }
        // With the 1/240 scale, a pmRA of 24 moves the end of the line by 0.1 degree of R.A.
        if (s.properMotion)
            motion_line(st.motionColour, x, y, ra + id.pmRA * st.motionRaPerUnit, dec + id.pmDec * st.motionDecPerUnit);
        if (opt.coordinates[st.id]) astrometric_coordinates(c, x, y, ra, dec);
    }
}

}  // namespace

// Takes degrees: 83.75 becomes "05h35m00s".
void bright_star_ra_label(double raDeg, char* out, int outSize) {
    ra_label("%02dh%02dm%02.0lfs", 0, raDeg, out, outSize);
}

// Shows whole minutes of arc and no seconds: 12.5 becomes "+12d30'" and -0.5 becomes "-0d30'".
void bright_star_decl_label(double declDeg, char* out, int outSize) {
    const SexagesimalMinutes s = sexagesimal_minutes(declDeg, 0);
    // Same sign handling as signed_whole, repeated because the parts come in another type, without
    // seconds.
    const double w = std::fabs(static_cast<double>(s.whole));
    std::snprintf(out, static_cast<size_t>(outSize), "%+02.0lfd%02.0lf'", s.negative ? -w : w, s.minutes);
}

void skycat_ra_label(double raDeg, char* out, int outSize) { ra_label("%02dh%02dm%04.1lfs", 1, raDeg, out, outSize); }

// Rounded to whole seconds of arc: -5.39 becomes "-5d23'24\"".
void skycat_decl_label(double declDeg, char* out, int outSize) {
    dms_label("%+02.0lfd%02d'%02.0lf\"", 0, declDeg, out, outSize);
}

void astrometric_ra_label(double raDeg, char* out, int outSize) {
    ra_label("%02dh%02dm%06.3lfs", 3, raDeg, out, outSize);
}

void astrometric_decl_label(double declDeg, char* out, int outSize) {
    dms_label("%+02.0lfd%02d'%05.2lf\"", 2, declDeg, out, outSize);
}

// stars and motions are parallel tables; motions is read only when proper motions are switched on.
void plot_bright_stars(const BrightStarRecord* stars, const BrightStarMotion* motions, int count) {
    const ChartSettings& s = g_settings;
    const bool viewFlag = s.allSkyView || s.planetariumView;
    // The integer field window, only where R.A. and Decl. bound the field.
    const bool window = !s.raWraps && !viewFlag && s.declMin > -70.0 && s.declMax < 70.0;
    // The records hold R.A. in 1/40 degree and Decl. in 1/60 degree, so the bounds are brought to
    // the same integers: an raMin of 80.0 becomes 3200.
    const int32_t raLo = static_cast<int32_t>(s.raMin * 40), raHi = static_cast<int32_t>(s.raMax * 40);
    const int32_t decLo = static_cast<int32_t>(s.declMin * 60), decHi = static_cast<int32_t>(s.declMax * 60);
    // The linear mapping replaces the full projection only on the simple map, outside the all-sky
    // and planetarium views, and when the half range exceeds 5 degrees.
    const bool fast = s.mapType == kMapSimple && !viewFlag && s.halfRange > 5.0;
    int32_t centreRa = 0, centreDec = 0;
    double raScale = 0.0, decScale = 0.0;
    if (fast) linear_to_screen_setup(&centreRa, &centreDec, &raScale, &decScale);

    for (int i = 0; i < count; ++i) {
        const BrightStarRecord& st = stars[i];
        // This only thins out the table cheaply; plot_on_chart still decides after the projection.
        if (window && (st.ra < raLo || st.ra > raHi || st.dec < decLo || st.dec > decHi)) continue;
        if (st.mag > s.limitingMag10) continue;
        int16_t x = 0, y = 0;
        if (fast)
            linear_to_screen(st.ra, st.dec, centreRa, centreDec, raScale, decScale, &x, &y);
        else
            sky_to_screen(st.ra / 40.0, st.dec / 60.0, &x, &y);
        if (!plot_on_chart(x, y)) continue;
        const int c = star_colour(15, st.spectralCode);
        bright_star_symbol(x, y, st.mag, c);
        if (s.labels.magnitude[kYcbs]) plot_int_label(c, x - 16, y - 4, st.mag);
        if (s.properMotion) {
            // Proper motions in mas per year: 10 000 years of them are
            // pm / 360 degrees.
            const BrightStarMotion& m = motions[i];
            // In record units pm / 360 degrees is pm / 9 for R.A. (40 / 360) and pm / 6 for Decl.
            // (60 / 360). A pmRA of 900 gives 100 units, which is 2.5 degrees on either path.
            int16_t ex = 0, ey = 0;
            if (fast)
                linear_to_screen(st.ra + static_cast<int32_t>(m.pmRA / 9.0), st.dec + static_cast<int32_t>(m.pmDec / 6.0),
                                 centreRa, centreDec, raScale, decScale, &ex, &ey);
            else
                sky_to_screen(st.ra / 40.0 + m.pmRA / 360.0, st.dec / 60.0 + m.pmDec / 360.0, &ex, &ey);
            gfx_set_colour(object_colour(13));
            gfx_line(x, y, ex, ey);
        }
        if (s.labels.coordinates[kYcbs]) {
            char raText[32], decText[32];
            bright_star_ra_label(st.ra / 40.0, raText, sizeof raText);
            bright_star_decl_label(st.dec / 60.0, decText, sizeof decText);
            coordinate_labels(c, x, y, raText, decText);
        }
    }
}

void plot_skycat(const SkycatRecord* stars, int count) {
    const ChartSettings& s = g_settings;
    for (int i = 0; i < count; ++i) {
        const SkycatRecord& st = stars[i];
        if (st.mag > s.limitingMag10) continue;
        const double ra = st.ra / kUnitsPerDegree, dec = st.dec / kUnitsPerDegree;
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        if (!plot_on_chart(x, y)) continue;
        const int c = star_colour(10, st.spectralCode);
        set_object_colour(c);
        star_symbol(x, y, st.mag, c);
        if (s.labels.magnitude[kSkycat]) plot_int_label(c, x + 4, y - 4, st.mag);
        // These motion units are coarser than the astrometric ones: a pmDec of 18 gives 18 / 36,
        // or half a degree, in 10 000 years.
        if (s.properMotion) motion_line(10, x, y, ra + st.pmRA / 24.0, dec + st.pmDec / 36.0);
        if (s.labels.coordinates[kSkycat]) {
            char raText[32], decText[32];
            skycat_ra_label(ra, raText, sizeof raText);
            skycat_decl_label(dec, decText, sizeof decText);
            coordinate_labels(c, x, y, raText, decText);
        }
    }
}

void plot_ppm(const StarPlotRecord* stars, const StarIdRecord* ids, int count) {
    plot_astrometric(kPpmStyle, stars, ids, count);
}

void plot_acrs(const StarPlotRecord* stars, const StarIdRecord* ids, int count) {
    plot_astrometric(kAcrsStyle, stars, ids, count);
}

void plot_saoj2000(const StarPlotRecord* stars, const StarIdRecord* ids, int count) {
    plot_astrometric(kSaoJ2000Style, stars, ids, count);
}

void plot_sao(const StarPlotRecord* stars, const StarIdRecord* ids, int count) {
    plot_astrometric(kSaoStyle, stars, ids, count);
}

void plot_agk3(const StarPlotRecord* stars, const StarIdRecord* ids, int count) {
    plot_astrometric(kAgk3Style, stars, ids, count);
}

void plot_gsc(const GscPlotRecord* stars, const GscIdRecord* ids, int count) {
    const ChartSettings& s = g_settings;
    int labelBelow = 1;  // magnitude labels alternate below and above
    for (int i = 0; i < count; ++i) {
        const GscPlotRecord& st = stars[i];
        const bool stellar = ids[i].objectClass == 0;
        // Stars and non-stellar objects each have their own switch; class 0 is the stellar one.
        if (stellar ? !s.gscStars : !s.gscNonStellar) continue;
        // The division drops the last digit, so 1239 counts as 123 and still passes a limit of
        // 12.3.
        const int mag10 = st.mag / 10;  // stored in hundredths
        if (mag10 > s.limitingMag10) continue;
        const double ra = st.ra / kUnitsPerDegree, dec = st.dec / kUnitsPerDegree;
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        if (!plot_on_chart(x, y)) continue;
        const int c = object_colour(stellar ? 11 : 10);
        set_object_colour(c);
        star_symbol(x, y, mag10, c);
        if (s.labels.magnitude[kGsc]) {
            // The label shows the stored hundredths, not the tenths used for the limit and the
            // symbol.
            plot_int_label(c, x - 8, labelBelow ? y + 4 : y - 12, st.mag);
            // Flipped only when a label is written, so skipped stars do not disturb the
            // alternation.
            labelBelow = !labelBelow;
        }
        if (s.labels.coordinates[kGsc]) astrometric_coordinates(c, x, y, ra, dec);
    }
}

// Label helpers shared with the non-stellar plotters.

bool plot_on_chart(int16_t x, int16_t y) {
    // The edges themselves count as outside: x = 0 and x = chartWidth both fail.
    return 0 < x && x < g_settings.chartWidth && 0 < y && y < g_settings.chartHeight;
}

void plot_label(int colour, int x, int y, const char* text) {
    gfx_set_colour(colour);
    gfx_out_text_xy(x, y, text);
}

// format must hold exactly one int conversion. Text beyond 31 characters is cut off.
void plot_int_label(int colour, int x, int y, int value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    plot_label(colour, x, y, text);
}

void plot_field_label(int colour, int x, int y, const char* field, int width) {
    char text[64];
    // Leaves the last byte of text for the terminator. width must not be negative, as it is cast
    // to an unsigned size below.
    if (width > 63) width = 63;
    // The field need not be terminated: the copy ends at a zero byte or after width characters,
    // whichever comes first.
    const size_t n = strnlen(field, static_cast<size_t>(width));
    std::memcpy(text, field, n);
    text[n] = '\0';
    plot_label(colour, x, y, text);
}
