// zeda-calc commands over the catalogue readers: `ycbs FILE` and
// `skycat FILE` read a bright-star or Sky Catalogue 2000 file for a chart
// field as the atlas does and print the records the reader stores, one a
// line. Angles in degrees; --date is the chart JulianDay (dynamical time).
#include <cmath>
#include <cstdio>
#include <string>
#include <strings.h>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/bright_star_reader.h"
#include "catalog/skycat_reader.h"
#include "chart/projection.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "tools/calc/calc_commands.h"
#include "ui/dos_files.h"
#include "ui/screen.h"

namespace {

using Args = std::vector<std::string>;

// The options that set_field applies later; date, equinox and proper motion go straight into
// g_settings. The flags are needed because 0 is a valid RA or DEC and cannot stand for "not
// given".
struct FieldOptions {
    std::string file;
    double centerRA = 0.0, centerDecl = 0.0, range = 0.0;
    bool haveCenter = false, haveRange = false;
};

// Parses FILE --center RA DEC --range DEGREES --equinox E [--date JD] [--pm]
// into g_settings; 1 when done, else the error has been reported.
int parse_field(const char* name, const Args& args, FieldOptions* o) {
    // Reports the error and turns the 2 of calc_bad_arguments into parse_field's 0; the commands
    // return 2 themselves.
    auto fail = [name](const std::string& what) {
        calc_bad_arguments(name, what.c_str());
        return 0;
    };
    // The reset comes before the loop, or it would wipe the options stored there. J2000 stands
    // when --date is absent.
    settings_reset(&g_settings);
    g_settings.chartJD = kJdJ2000;
    bool haveEquinox = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves i onto it, so the loop does not see it again. In "--center
        // 83.8 -5.4" the -5.4 is consumed here and is never tested as an option.
        auto value = [&args, &i](double* out) {
            return i + 1 < args.size() && calc_parse_double(args[++i].c_str(), out);
        };
        if (a == "--center") {
            if (!value(&o->centerRA) || !value(&o->centerDecl))
                return fail("--center needs RA and DEC in degrees");
            o->haveCenter = true;
        } else if (a == "--range") {
            if (!value(&o->range) || !(o->range > 0.0) || o->range > 180.0)
                return fail("--range needs the chart height in degrees, 0 < range <= 180");
            o->haveRange = true;
        } else if (a == "--date") {
            double jd;
            if (!value(&jd)) return fail("--date needs a Julian Day");
            g_settings.chartJD = jd;
        } else if (a == "--equinox") {
            if (i + 1 >= args.size()) return fail("--equinox needs a value");
            const char* e = args[++i].c_str();
            if (strcasecmp(e, "1950") == 0) g_settings.equinox = kEquinox1950;
            else if (strcasecmp(e, "2000") == 0) g_settings.equinox = kEquinox2000;
            else if (strcasecmp(e, "date") == 0) g_settings.equinox = kEquinoxDate;
            else if (strcasecmp(e, "orig.") == 0 || strcasecmp(e, "orig") == 0) g_settings.equinox = kEquinoxOrig;
            else return fail("the equinox is 1950, 2000, Date or Orig.");
            haveEquinox = true;
        } else if (a == "--pm") {
            g_settings.applyProperMotion = 1;
        } else if (a.size() > 1 && a[0] == '-' && a.compare(0, 2, "--") == 0) {
            return fail("unknown option " + a);
        } else if (o->file.empty()) {
            o->file = a;
        } else {
            return fail("one FILE only");
        }
    }
    // Checked after the loop, so options and FILE may come in any order.
    if (o->file.empty()) return fail("FILE is missing");
    if (!o->haveCenter || !o->haveRange || !haveEquinox)
        return fail("--center, --range and --equinox are needed");
    if (o->centerDecl < -90.0 || o->centerDecl > 90.0)
        return fail("DEC lies in -90 .. 90");
    return 1;
}

// The Simple chart about the centre and the atlas's field bounds for it.
void set_field(const FieldOptions& o) {
    ChartSettings& s = g_settings;
    // fmod keeps the sign of its argument, hence the extra turn: 725 gives 5, and -30 stays -30
    // and becomes 330.
    s.centerRA = std::fmod(o.centerRA, 360.0);
    if (s.centerRA < 0.0) s.centerRA += 360.0;
    s.centerDecl = o.centerDecl;
    // --range is the full chart height and the settings hold half of it: 10 is stored as 5.
    s.halfRange = o.range / 2.0;
    s.mapType = kMapSimple;
    s.limitingMag10 = 100;
    // The centre and half range must be stored by now: the derived centre, the geometry and the
    // field bounds are worked out from g_settings, not from arguments.
    settings_derive_centre(&s);
    set_chart_geometry(0);
    s.wideChart = 0;
    compute_field_bounds(0);
    gfx_open(0);
}

// The readers prompt for a key when the file is missing; here that is an
// error line instead.
int file_opens(const char* name, const std::string& path, const char* mode) {
    // Only a trial: the file is closed again and the reader opens it afresh from its path.
    DosFile f;
    if (!dos_open(&f, path, mode)) {
        std::fprintf(stderr, "zeda-calc: %s: cannot open %s\n", name, path.c_str());
        return 0;
    }
    dos_close(&f);
    return 1;
}

}  // namespace

// Returns 2 for bad arguments, 1 when the file does not open and 0 otherwise, even when no star
// was stored and nothing is printed.
int calc_ycbs(const Args& args) {
    FieldOptions o;
    if (!parse_field("ycbs", args, &o)) return 2;
    if (!file_opens("ycbs", o.file, "rb")) return 1;
    set_field(o);
    // The reader is passed no capacity, so both arrays must have kBrightStarCapacity entries. They
    // run in parallel: entry i of motions belongs to star i.
    std::vector<BrightStarRecord> stars(kBrightStarCapacity);
    std::vector<BrightStarMotion> motions(kBrightStarCapacity);
    const int n = read_bright_stars_file(o.file, stars.data(), motions.data());
    for (int i = 0; i < n; ++i) {
        // ra is in 1/40 degree and dec in arc minutes: 3600 prints as 90.0000 and -300 as -5.0000.
        const BrightStarRecord& r = stars[static_cast<size_t>(i)];
        const BrightStarMotion& m = motions[static_cast<size_t>(i)];
        int16_t x, y;
        // x and y are printed only when the star is drawn. Otherwise two dashes take their place,
        // so a line has eleven columns either way.
        if (bright_star_drawn_at(r.ra, r.dec, &x, &y))
            std::printf("%d %d %d %.4f %.4f %d %d %d %d %d %d\n", i + 1, r.ra, r.dec, r.ra / 40.0, r.dec / 60.0,
                        r.mag, r.spectralCode, m.pmRA, m.pmDec, x, y);
        else
            std::printf("%d %d %d %.4f %.4f %d %d %d %d - -\n", i + 1, r.ra, r.dec, r.ra / 40.0, r.dec / 60.0,
                        r.mag, r.spectralCode, m.pmRA, m.pmDec);
    }
    return 0;
}

int calc_skycat(const Args& args) {
    FieldOptions o;
    if (!parse_field("skycat", args, &o)) return 2;
    if (!file_opens("skycat", o.file, "r")) return 1;
    set_field(o);
    // The limit comes from the settings that parse_field reset. A negative one gives an empty
    // vector; cast directly to size_t it would become a huge size.
    const int16_t capacity = g_settings.limits[kSkycat];
    std::vector<SkycatRecord> records(static_cast<size_t>(capacity > 0 ? capacity : 0));
    const int n = read_skycat_file(o.file, records.data(), capacity);
    for (int i = 0; i < n; ++i) {
        const SkycatRecord& r = records[static_cast<size_t>(i)];
        int16_t x, y;
        // Positions are stored in units of 1e-7 degree: 836331250 is 83.633125. Unlike in
        // calc_ycbs, the pixel is printed for each record with no test of whether it is drawn.
        sky_to_screen(r.ra / 1e7, r.dec / 1e7, &x, &y);
        // ra needs %u: 360 degrees is 3600000000, beyond a signed 32-bit integer, while dec is
        // signed.
        std::printf("%d %u %d %.7f %.7f %d %d %d %d %d %d\n", i + 1, r.ra, r.dec, r.ra / 1e7, r.dec / 1e7, r.pmRA,
                    r.pmDec, r.mag, r.spectralCode, x, y);
    }
    return 0;
}
