// zeda-calc commands over the coordinate and projection routines. Angles at
// this interface are degrees, Julian Days are dynamical time (the chart's
// JulianDay). Each command prints one line and returns 0, or returns 2 on
// bad arguments after a line and the usage on the error stream.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astro/time.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_coordinates.h"

namespace {

using Args = std::vector<std::string>;

// Accepts a word only if the whole of it is a finite decimal number, so the commands need no
// checks for infinity or NaN.
bool parse_number(const std::string& text, double* out) {
    return calc_parse_double(text.c_str(), out) == 1;
}

// Reads count words starting at first. Too few words give false before anything is written, but a
// bad word leaves the earlier values in out. Extra words are not refused here; callers compare the
// size themselves.
bool parse_numbers(const Args& args, size_t first, size_t count, double* out) {
    if (args.size() < first + count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!parse_number(args[first + i], &out[i])) return false;
    return true;
}

// The limits are those of int16_t, so the cast is exact: 40000 is refused instead of wrapping to a
// negative pixel.
bool parse_pixel(const std::string& text, int16_t* out) {
    long v;
    if (!calc_parse_int(text.c_str(), -32768, 32767, &v)) return false;
    *out = static_cast<int16_t>(v);
    return true;
}

// Takes the name or its index, so "radial" and "2" both give 2. The order of the names is
// therefore the numbering stored in mapType. Case matters, and "02" is refused.
bool parse_map_type(const std::string& text, int16_t* out) {
    static const char* const names[] = {"simple", "ortho", "radial", "para"};
    for (int16_t i = 0; i < 4; ++i) {
        if (text == names[i] || text == std::to_string(i)) {
            *out = i;
            return true;
        }
    }
    return false;
}

// Brings an angle into 0 <= ra < 360. The order of the loops matters: a tiny negative value plus
// 360 rounds to 360 exactly, and the second loop then turns it into 0.
double ra_in_range(double ra) {
    while (ra < 0.0) ra += 360.0;
    while (ra >= 360.0) ra -= 360.0;
    return ra;
}

// Sets the chart centre with its radian, sine and cosine forms.
void set_centre(double ra, double decl) {
    g_settings.centerRA = ra;
    g_settings.centerDecl = decl;
    // Must follow the two assignments, because the derived forms are computed from them.
    settings_derive_centre(&g_settings);
}

// Shared body of b1950 and j2000, which differ only in the name shown in errors and in the
// conversion called. Options may stand anywhere between the five numbers.
int catalogue_command(const Args& args, bool b1950) {
    const char* name = b1950 ? "b1950" : "j2000";
    Args pos;
    int16_t equinox = kEquinox2000;
    int16_t pm = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--pm") {
            pm = 1;
        } else if (args[i] == "--equinox") {
            if (i + 1 >= args.size()) return calc_bad_arguments(name, "--equinox needs a value");
            const std::string& e = args[++i];
            if (e == "1950") equinox = kEquinox1950;
            else if (e == "2000") equinox = kEquinox2000;
            else if (e == "orig") equinox = kEquinoxOrig;
            else if (e == "date") equinox = kEquinoxDate;
            else return calc_bad_arguments(name, "the equinox is 1950, 2000, orig or date");
        } else if (args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
            return calc_bad_arguments(name, "unknown option");
        } else {
            pos.push_back(args[i]);
        }
    }
    double v[5];
    if (pos.size() != 5 || !parse_numbers(pos, 0, 5, v))
        return calc_bad_arguments(name, "expected five numbers");
    // The equinox and the proper-motion switch reach the conversion through g_settings, not as
    // arguments, so they must be set before the call. They are written only once the whole command
    // line has been accepted.
    g_settings.equinox = equinox;
    g_settings.applyProperMotion = pm;
    // As a reader does: the catalogue values stand when the routine writes nothing.
    double ra = v[1], dec = v[2], pmRa = v[3], pmDec = v[4];
    if (b1950)
        catalogue_to_chart_b1950(v[0], v[1], v[2], v[3], v[4], &ra, &dec, &pmRa, &pmDec);
    else
        catalogue_to_chart_j2000(v[0], v[1], v[2], v[3], v[4], &ra, &dec, &pmRa, &pmDec);
    // 17 significant digits are enough to read back exactly the same double.
    std::printf("%.17g %.17g %.17g %.17g\n", ra, dec, pmRa, pmDec);
    return 0;
}

const char* const kProjectWhat =
    "MAPTYPE (simple, ortho, radial, para or 0-3) and five numbers, HALF_RANGE > 0";

}  // namespace

int calc_precess(const Args& args) {
    double v[4];
    if (args.size() != 4 || !parse_numbers(args, 0, 4, v))
        return calc_bad_arguments("precess", "expected four numbers");
    // Goes by way of a unit vector: degrees to radians, to x, y, z, through the rotation, then
    // back to angles. The first two numbers go to the rotation as given.
    const Vec3 u = unit_vector(v[2] * kRadPerDeg, v[3] * kRadPerDeg);
    const Vec3 p = precession_rotate(v[0], v[1], u.x, u.y, u.z);
    double ra, dec;
    vector_to_spherical(p.x, p.y, p.z, &ra, &dec);
    // Only the right ascension is folded into one turn; the declination needs no wrapping.
    std::printf("%.17g %.17g\n", ra_in_range(ra * kDegPerRad), dec * kDegPerRad);
    return 0;
}

int calc_fk5to4(const Args& args) {
    double v[2];
    if (args.size() != 2 || !parse_numbers(args, 0, 2, v))
        return calc_bad_arguments("fk5to4", "expected two numbers");
    double ra, dec;
    fk5_to_fk4_position(v[0] * kRadPerDeg, v[1] * kRadPerDeg, &ra, &dec);
    std::printf("%.17g %.17g\n", ra * kDegPerRad, dec * kDegPerRad);
    return 0;
}

int calc_b1950(const Args& args) { return catalogue_command(args, true); }
int calc_j2000(const Args& args) { return catalogue_command(args, false); }

int calc_horizon(const Args& args) {
    double v[5];
    if (args.size() != 5 || !parse_numbers(args, 0, 5, v))
        return calc_bad_arguments("horizon", "expected five numbers");
    double az, alt;
    // The first number is passed on unconverted; the other four are degrees and become radians.
    equatorial_to_horizon(v[0], v[1] * kRadPerDeg, v[2] * kRadPerDeg, v[3] * kRadPerDeg,
                          v[4] * kRadPerDeg, &az, &alt);
    std::printf("%.17g %.17g\n", az * kDegPerRad, alt * kDegPerRad);
    return 0;
}

int calc_offset(const Args& args) {
    double v[4];
    if (args.size() != 4 || !parse_numbers(args, 0, 4, v))
        return calc_bad_arguments("offset", "expected four numbers");
    double ra, dec;
    point_at_distance(v[0] * kRadPerDeg, v[1] * kRadPerDeg, v[2] * kRadPerDeg, v[3] * kRadPerDeg,
                      &ra, &dec);
    std::printf("%.17g %.17g\n", ra * kDegPerRad, dec * kDegPerRad);
    return 0;
}

int calc_sep(const Args& args) {
    double v[4];
    if (args.size() != 4 || !parse_numbers(args, 0, 4, v))
        return calc_bad_arguments("sep", "expected four numbers");
    // A negative position angle is raised by whole turns before printing, so -90 degrees comes out
    // as 270.
    double dist, pa;
    angular_distance_pa(v[0] * kRadPerDeg, v[1] * kRadPerDeg, v[2] * kRadPerDeg,
                        v[3] * kRadPerDeg, &dist, &pa);
    while (pa < 0.0) pa += kTwoPi;
    std::printf("%.17g %.17g\n", dist * kDegPerRad, pa * kDegPerRad);
    return 0;
}

// Collects the view option and six positional words, writes them to g_settings, sets up the
// geometry for that view and prints the pixel of one sky point. The words are the map type, the
// centre's RA and DEC, the half range, and the point's RA and DEC.
int calc_project(const Args& args) {
    Args pos;
    int view = 0;  // 1 wide, 2 all-sky, 3 planetarium
    double site[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--wide" || a == "--allsky" || a == "--planetarium") {
            // Also refuses the same view given twice, since any earlier view option leaves view
            // non-zero.
            if (view != 0) return calc_bad_arguments("project", "one of --wide, --allsky, --planetarium");
            view = a == "--wide" ? 1 : a == "--allsky" ? 2 : 3;
            if (view == 3) {
                if (!parse_numbers(args, i + 1, 3, site))
                    return calc_bad_arguments("project", "--planetarium needs LONGITUDE LATITUDE JD");
                // Skips the three site values so they do not land among the positional words. With
                // the option at index 2 they are words 3 to 5, and the loop goes on at 6.
                i += 3;
            }
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            return calc_bad_arguments("project", "unknown option");
        } else {
            pos.push_back(a);
        }
    }
    int16_t mapType;
    double v[5];
    // The size test comes first because the tests after it index pos.
    if (pos.size() != 6 || !parse_map_type(pos[0], &mapType) || !parse_numbers(pos, 1, 5, v) ||
        !(v[2] > 0.0))
        return calc_bad_arguments("project", kProjectWhat);

    // g_settings is global, so the view flags are set or cleared on each call. All three special
    // views also count as wide.
    ChartSettings& s = g_settings;
    s.mapType = mapType;
    s.allSkyView = view == 2;
    s.planetariumView = view == 3;
    s.wideChart = view != 0;
    s.halfRange = v[2];
    set_centre(v[0], v[1]);
    if (view == 2) {
        set_chart_geometry(1);
    } else if (view == 3) {
        // The planetarium: zenith at the centre, the horizon 200 pixels out.
        const double lon = site[0] * kRadPerDeg, lat = site[1] * kRadPerDeg;
        // East longitude is positive, as it is added to the Greenwich angle. One correction is
        // enough for a sum less than a turn out of range: -20 becomes 340 and 365 becomes 5.
        double lst = (greenwich_sidereal_angle(site[2]) + lon) * kDegPerRad;
        if (lst < 0.0) lst += 360.0;
        if (lst > 360.0) lst -= 360.0;
        // This view takes its centre and range from the site: the half range and the centre given
        // on the command line are replaced here and below.
        s.halfRange = 90.0;
        set_chart_geometry(0);
        // The zenith's right ascension is the local sidereal time and its declination the
        // latitude. The derived radian, sine and cosine fields are set by hand along with them and
        // must agree with them.
        s.centerRA = lst;
        s.centerRARad = lst * kRadPerDeg;
        s.centerDecl = lat * kDegPerRad;
        s.sinCenterDecl = std::sin(lat);
        s.cosCenterDecl = std::cos(lat);
        // 399 / 90 / 2 is about 2.217 pixels a degree, which puts the horizon, 90 degrees out, at
        // 199.5 pixels. It is set after set_chart_geometry so that this scale is the one in force
        // for sky_to_screen.
        s.pixelsPerDegree = 399 / 90.0 / 2.0;
        s.pixelsPerRadian = s.pixelsPerDegree * kDegPerRad;
    } else {
        set_chart_geometry(s.wideChart);
    }
    int16_t x, y;
    sky_to_screen(v[3], v[4], &x, &y);
    std::printf("%d %d\n", x, y);
    return 0;
}

// The reverse of calc_project for the normal and wide charts: map type, centre, half range and a
// pixel in, sky position out.
int calc_unproject(const Args& args) {
    Args pos;
    int16_t wide = 0;
    for (const std::string& a : args) {
        if (a == "--wide") {
            wide = 1;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            return calc_bad_arguments("unproject", "unknown option");
        } else {
            // Negative pixels such as -5 arrive here too, having only one dash.
            pos.push_back(a);
        }
    }
    int16_t mapType, x, y;
    double v[3];
    if (pos.size() != 6 || !parse_map_type(pos[0], &mapType) || !parse_numbers(pos, 1, 3, v) ||
        !(v[2] > 0.0) || !parse_pixel(pos[4], &x) || !parse_pixel(pos[5], &y))
        return calc_bad_arguments("unproject", "MAPTYPE, three numbers (HALF_RANGE > 0) and two 16-bit pixels");
    ChartSettings& s = g_settings;
    s.mapType = mapType;
    // Cleared explicitly, because this command has no option for either view.
    s.allSkyView = 0;
    s.planetariumView = 0;
    s.wideChart = wide;
    s.halfRange = v[2];
    set_centre(v[0], v[1]);
    // Uses the half range, map type and centre stored above, so it comes after them and before
    // screen_to_sky.
    set_chart_geometry(wide);
    // Started at zero so that the line printed below has defined values even if screen_to_sky sets
    // neither.
    double ra = 0.0, dec = 0.0;
    screen_to_sky(x, y, &ra, &dec);
    std::printf("%.17g %.17g\n", ra, dec);
    return 0;
}
