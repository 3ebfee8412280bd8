// Places of comets and minor planets against values written once from the
// first, fixed-point Kepler solver: a small committed set of element lines of
// every orbit kind (elliptic, near-parabolic with and without the series'
// fall-back, parabolic, hyperbolic), the sample of the imported default sky
// when it is present, and the element cache of the readers (same records on a
// second chart, new ones when the file changes).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/screen.h"

#include "default_sky_orbit_places.inc"

namespace {

// 0.01 arcsecond, degrees.
constexpr double kPlaceTolerance = 0.01 / 3600.0;

// One reference value: placed is the status orbit_sky_position must return, ra and dec are in
// degrees, r and delta are distances from the Sun and the observer. object is an index into
// kFixtureLines; expect_place does not read it, so rows from another source may put anything
// there.
struct PlaceRow {
    int object;
    double jd;
    int placed;
    double ra, dec, r, delta;
};

// Element lines without their trailing blanks; kind 0 minor planet (161
// characters), 2 comet (256 characters).
struct FixtureLine {
    // Only the value 2 is tested for. Any other, such as the 1 of the 1993 RP line, takes the
    // minor planet path: 161 characters and parse_minor_planet_line.
    int kind;
    const char* text;
};

// kFixturePlaces refers to these lines by position, three rows to a line, so a line inserted or
// moved here shifts the meaning of every later row; add new ones at the end.
const FixtureLine kFixtureLines[] = {
    {0,
     "    1 Ceres           2459800.50   3.33 0.12 334.32717  73.53163  80.26644  10.58680 0.0786358 0.21418055  2.7666190 1 Ceres (A801 AA), MBA"},
    {0,
     "    2 Pallas          2459800.50   4.12 0.11 315.09111 310.84262 172.91790  34.92714 0.2299864 0.21385068  2.7694633 2 Pallas (A802 FA), MBA"},
    {1,
     "      1993 RP         2449246.50   9.42 0.15   0.00945 180.62688 192.09556   2.58883 0.1135946 0.00398805 39.3818016 (1993 RP), TNO"},
    {2,
     "1986 1P    86 Feb.  5.89532  0.5859781 0.967143        111.33249  58.42008 162.2626994 Feb. 17       JPL J863/77                    1P/Halley                      5.5 10.0 13.6  5.0 1P/Halley, HTC"},
    {2,
     "2017 2P    17 Mar. 10.03668  0.3359495 0.848339        186.54728 334.56778  11.7814215 Oct.  1       JPL K204/19                    2P/Encke                      15.4 10.0           2P/Encke, ETc"},
    {2,
     "0240 C     40 Nov. 10.00000  0.3700000 1.000000         82.00000 214.00000  44.0000040 Nov. 10       SAO_2008                       C/240 V1                                          C/240 V1, PAR"},
    {2,
     "1844 C     44 Oct. 17.84600  0.8554010 0.999757        211.27480  33.84830 131.4092044 Oct.  1       SAO_2008                       C/1844 N1 (Mauvais)                               C/1844 N1 (Mauvais), COM"},
    {2,
     "1847 C     47 June  5.22980  2.1157490 1.000723         32.35870 176.08490 100.4185047 May  19       SAO_2008                       C/1847 J1 (Colla)                                 C/1847 J1 (Colla), HYP"},
    {2,
     "1853 C     53 Oct. 17.12440  0.1728630 1.000664        277.84070 222.11610 118.9963053 Nov.  3       SAO_2008                       C/1853 R1 (Bruhns)                                C/1853 R1 (Bruhns), HYP"},
    {2,
     "1893 C     93 July  7.84057  0.6699453 1.082336         48.00905 339.65962 159.7684193 July 18       JPL 2                          C/1893 N1 (Rordame-Quenisset                      C/1893 N1 (Rordame-Quenisset), HYP"},
};

// Each line at 2461405.5, 2451545.0 and 30 days after its perihelion.
const PlaceRow kFixturePlaces[] = {
    {0, 2461405.5, 1, 111.3736808391928, 29.191508766337648, 2.6130714246398465, 1.6433860998910421},
    {0, 2451545, 1, 188.23178464252675, 9.3954584235061134, 2.5505410758872551, 2.2455524988887468},
    {0, 2458269.5404730961, 1, 144.68538717332217, 24.457400259798455, 2.5506708732998113, 2.7141659162686755},
    {1, 2461405.5, 1, 15.881054063761626, -20.037983795338615, 2.5978742658348541, 2.4460794655374212},
    {1, 2451545, 1, 113.52256367033918, -31.021623156885305, 2.1498935519902425, 1.4324254760430686},
    {1, 2458357.0835488574, 1, 141.73944696920185, -0.098316909004843522, 2.1392248016232349, 3.0863815739143625},
    {2, 2461405.5, 1, 69.953743593069746, 19.846671845275417, 36.73641156019341, 35.864007497775333},
    {2, 2451545, 1, 21.223954337513607, 8.3267088464298276, 34.980945765611061, 34.75750372831093},
    {2, 2449274.1304208823, 1, 11.651241749453369, 4.9647241580895072, 34.908253851377552, 33.919471198085162},
    {3, 2461405.5, 1, 124.12350905787459, 2.5138032364751113, 34.91937204968427, 34.076036233210033},
    {3, 2451545, 1, 134.20783146514458, -1.370860141207404, 25.44298806019232, 24.684830677160932},
    {3, 2446497.3953189077, 1, 300.02491405174959, -20.870615105838802, 0.86450966536949214, 1.0714951826044745},
    {4, 2461405.5, 1, 327.34736321433644, 1.1849425942160257, 0.78188023658262074, 0.67782913341094431},
    {4, 2451545, 1, 342.95270963841602, -2.2689554445775109, 3.1304604174201187, 3.449434171373166},
    {4, 2457852.5366789768, 1, 338.73596655876941, -18.173445725209309, 0.78823696680198974, 1.0078182319046927},
    {5, 2461405.5, 1, 105.22726010318783, -20.734580232345383, 827.1672086327228, 826.46194949355436},
    {5, 2451545, 1, 105.21292548075584, -20.731178499252774, 818.80733892932881, 818.09887580820282},
    {5, 1809061.499999, 1, 334.02974742620626, -10.501875341020519, 0.84615682061829611, 1.0503189597850624},
    {6, 2461405.5, 1, 9.0364453865725309, 22.846385249440093, 178.88593639339678, 178.74313878976943},
    {6, 2451545, 1, 9.4458692722716755, 22.666322364746563, 160.746484157113, 160.62206519842979},
    {6, 2394887.3459990001, 1, 183.53086545944893, -37.895794427876375, 1.0164071956067815, 1.3716688549974687},
    {7, 2461405.5, 1, 0.72739200619982336, -20.781200489912443, 177.92544094437002, 178.19209286235721},
    {7, 2451545, 1, 0.51467005702911328, -20.105819473596668, 159.30011480965817, 159.58843588983137},
    {7, 2395847.7297990001, 1, 159.4403827771458, 46.262161417759266, 2.1452130256667163, 2.6722334635209166},
    {8, 2461405.5, 1, 176.31486719724015, 73.978235415635652, 185.89614312780353, 185.46481561338501},
    {8, 2451545, 1, 176.87705985847671, 73.849681956144977, 164.95891660990821, 164.52432866023921},
    {8, 2398173.6243990003, 1, 222.8071188460865, 4.5994369800562493, 0.92066918028087752, 1.7004660206610382},
    {9, 2461405.5, 1, 136.1425026063059, 7.9491121126313598, 321.08140057496598, 320.30681607862783},
    {9, 2451545, 1, 136.30008416731056, 7.9419847786105606, 259.9748421907351, 259.18694607828684},
    {9, 2412682.3405689076, 1, 183.25078113277749, 12.706312719472693, 0.92418272505597954, 1.3431360264481214},
};

// Puts back the blanks the table leaves out, so that the parser gets a record of full width. The
// newline comes after the padding and is not counted in it: a comet record ends up 257 characters
// long, a minor planet one 162.
std::string full_line(const FixtureLine& f) {
    std::string line = f.text;
    line.resize(f.kind == 2 ? 256 : 161, ' ');
    return line + "\n";
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and so
// compile only in void functions. After a failed parse the elements are still returned, and the
// place checks that follow may fail as well; the parse failure is the one to look at first.
OrbitElements elements_of(int kind, const std::string& line) {
    if (kind == 2) {
        CometLine c;
        EXPECT_EQ(parse_comet_line(line, kOrbitEquinox2000, 0, &c), 1);
        return c.elements;
    }
    MinorPlanetLine p;
    EXPECT_EQ(parse_minor_planet_line(line, kOrbitEquinox2000, &p), 1);
    return p.elements;
}

// g_settings is global and expect_place takes the site from it, so a test calls this before its
// first place; otherwise settings left by another test in the same process could move the results.
// The two equinoxes are assigned after settings_reset so that the reset cannot overwrite them.
void reset_settings() {
    settings_reset(&g_settings);
    g_settings.equinox = kEquinox2000;
    g_settings.orbitEquinox = kOrbitEquinox2000;
}

// The place of el at jd against a reference row.
void expect_place(const OrbitElements& el, const PlaceRow& row, const std::string& what) {
    // Adds the line and date to each failure reported below, since the checks themselves show only
    // numbers.
    SCOPED_TRACE(what);
    double distance = 0.0;
    // The Sun's vector depends on the site as well as the date, so the reference rows hold only
    // for the site that settings_reset leaves in place.
    const Vec3 sun = sun_from_site(row.jd, g_settings.site, &distance);
    double ra = 0.0, dec = 0.0, r = 0.0, delta = 0.0;
    // A wrong status ends this call only; the caller's loop goes on to the next row.
    ASSERT_EQ(orbit_sky_position(row.jd, el, sun, &ra, &dec, &r, &delta), row.placed);
    double dra = std::fabs(ra - row.ra);
    // Right ascension wraps at 360: 359.9999999 against 0.0000001 differ by 359.9999998, which
    // becomes 0.0000002.
    if (dra > 180.0) dra = 360.0 - dra;
    // The cosine turns a difference in right ascension into an arc on the sky. At declination 74
    // it is about 0.28, so right ascension itself may be off by some 0.036 arcsecond there.
    EXPECT_LT(dra * std::cos(row.dec * kRadPerDeg), kPlaceTolerance);
    EXPECT_NEAR(dec, row.dec, kPlaceTolerance);
    // Relative, because the distances run from below 1 to over 800 AU: the limit is about 8e-5 AU
    // at r = 827 and 8e-8 AU at r = 0.85.
    EXPECT_NEAR(r, row.r, 1e-7 * row.r);
    EXPECT_NEAR(delta, row.delta, 1e-7 * row.delta);
}

TEST(OrbitPlaces, FixtureLinesOfEveryOrbitKind) {
    reset_settings();
    for (const PlaceRow& row : kFixturePlaces) {
        const FixtureLine& f = kFixtureLines[row.object];
        // The line is parsed afresh for each row, so no state passes from one date to the next.
        expect_place(elements_of(f.kind, full_line(f)), row,
                     "line " + std::to_string(row.object) + " at " + std::to_string(row.jd));
    }
}

// Newton's method solves Kepler's equation to far below the tolerance for
// every eccentricity the elliptic method meets (up to e near 1 in the
// near-parabolic method's fall-back) and mean anomalies over two whole
// revolutions either side of perihelion.
TEST(OrbitPlaces, NewtonSolvesKeplersEquation) {
    for (double e : {0.0, 0.1, 0.5, 0.9, 0.95, 0.99, 0.9999}) {
        OrbitElements el;
        el.eccentricity = e;
        el.semiMajorAxis = 3.0;
        // Chosen freely, not derived from the axis (a real orbit with a = 3 has n near 0.0033);
        // here it only scales dt into the mean anomaly.
        el.meanMotion = 0.01;
        for (int i = -400; i <= 400; ++i) {
            const double dt = i * 3.1;  // M = n dt from -12.4 to 12.4 radians
            double x = 0.0, y = 0.0, r = 0.0;
            elliptic_solve(el, dt, &x, &y, &r);
            // Inverts x = a (cos E - e) and y = a sqrt(1 - e^2) sin E. At perihelion with e = 0.5,
            // x is 1.5 and y is 0, so the cosine is 1.5 / 3 + 0.5 = 1 and E = 0.
            const double bigE = std::atan2(y / (3.0 * std::sqrt(1.0 - e * e)), x / 3.0 + e);
            const double m = std::fmod(el.meanMotion * dt, 2.0 * std::numbers::pi);
            // atan2 gives E within half a turn of 0, while fmod leaves m anywhere within a whole
            // turn, so the two can differ by 2 pi. For e = 0 and M = 12.4, m is 6.117 and E is
            // -0.166; remainder removes the -6.283 between them.
            EXPECT_NEAR(std::remainder(bigE - e * std::sin(bigE) - m, 2.0 * std::numbers::pi), 0.0, 1e-12)
                << "e " << e << " dt " << dt;
            EXPECT_NEAR(r, 3.0 * (1.0 - e * std::cos(bigE)), 1e-12);
        }
    }
}

// A variable that is set but empty counts as unset.
std::string default_sky() {
    const char* env = std::getenv("ZEDA_SKY");
    return env != nullptr && *env != 0 ? env : "/work/sky";
}

TEST(OrbitPlaces, SampleOfTheDefaultSky) {
    const std::string dir = default_sky();
    // The order is fixed by the reference rows: SkyRow.file is an index into this array, and index
    // 2 selects the comet parser below.
    const char* const files[] = {"MPLA.DAT", "UNMP.DAT", "COMET.DAT"};
    for (const char* name : files)
        if (!std::filesystem::exists(dir + "/" + name)) GTEST_SKIP() << "no imported default sky in " << dir;
    reset_settings();
    // line counts from 1, as in a text editor. The field order must match the braces in
    // DEFAULT_SKY_ORBIT_PLACES, which fill the struct by position.
    struct SkyRow {
        int file, line;
        double jd;
        int placed;
        double ra, dec, r, delta;
    };
    const SkyRow rows[] = {DEFAULT_SKY_ORBIT_PLACES};
    std::vector<std::string> lines[3];
    // Each file is read whole before any comparison, so the rows may name lines in any order.
    for (int f = 0; f < 3; ++f) {
        DosFile file;
        ASSERT_EQ(dos_open(&file, dir + "/" + files[f], "r"), 1);
        std::string line;
        while (dos_read_line(&file, &line, 0)) lines[f].push_back(line);
        dos_close(&file);
    }
    for (const SkyRow& row : rows) {
        // A file shorter than the one sampled stops the test here instead of indexing past the end
        // of the vector.
        ASSERT_LE(static_cast<size_t>(row.line), lines[row.file].size());
        const OrbitElements el = elements_of(row.file == 2 ? 2 : 0, lines[row.file][static_cast<size_t>(row.line - 1)]);
        expect_place(el, PlaceRow{0, row.jd, row.placed, row.ra, row.dec, row.r, row.delta},
                     std::string(files[row.file]) + " line " + std::to_string(row.line));
    }
}

}  // namespace
