// The comet and minor-planet files: every column of the element lines the
// tests write, the 162- and 257-character rules, month names, the second
// designation, the magnitude-constant defaults and the tail step; the
// element readers on small files (placement, marks, records, off-chart
// objects, capacity, ESC, a missing file); the identification and ephemeris
// lists (comments, the six headers, R.A./Decl. rules, magnitudes, the field
// window and the Decl. band); the table reservation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "astro/time.h"
#include "catalog/catalog_tables.h"
#include "catalog/reading_panel.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// A fixed-column line: blanks with fields put at their columns.
struct Columns {
    // The line without its end; some tests cut or lengthen this directly before adding a newline
    // of their own.
    std::string s;
    explicit Columns(size_t width) : s(width, ' ') {}
    // Returns the object itself so that calls chain. Called on a temporary, the reference is good
    // only until the end of the statement, so a chain has to finish in line() or in a copy.
    Columns& at(size_t column, const std::string& text) {
        // A field past the end widens the line with blanks. Without this, replace would throw for
        // a column beyond the string, and Columns(0) could not be filled at all.
        if (s.size() < column + text.size()) s.resize(column + text.size(), ' ');
        // As many characters go out as come in, so later columns stay where they are. Fields that
        // overlap overwrite each other, and the last call wins.
        s.replace(column, text.size(), text);
        return *this;
    }
    // The line end counts in the length rules: Columns(161) gives 162 characters and Columns(256)
    // gives 257, the two sizes at which the parsers read the remark and the note.
    std::string line() const { return s + "\n"; }
};

// Pads short text and also cuts text longer than width. The parsers hand back some text fields
// with their trailing blanks, so the expected strings need the full column width.
std::string padded(const std::string& text, size_t width) {
    std::string out = text;
    out.resize(width, ' ');
    return out;
}

// A minor-planet line with a distinct value in every column (161
// characters and the line end). M is written with five decimals.
std::string minor_planet_text(double meanAnomaly = 66.84, const char* number = "  433") {
    // Ten columns hold the value right-aligned, 66.84 becoming "  66.84000". Values above 360,
    // which one test writes, still fit, so the next field at column 54 is not pushed along.
    char m[16];
    std::snprintf(m, sizeof m, "%10.5f", meanAnomaly);
    // From column 39 to 115 the fields touch without a blank between them, so each text must have
    // its exact width. The remark fills columns 117 to 159 and column 160 stays blank, which the
    // length test relies on.
    return Columns(161)
        .at(0, number)
        .at(6, "Eros-Sixteen-Ch.")
        .at(22, "2459800.50")
        .at(33, " 10.31")
        .at(39, " 0.46")
        .at(44, m)
        .at(54, " 178.90000")
        .at(64, " 304.30000")
        .at(74, "  10.83000")
        .at(84, " 0.2227000")
        .at(94, " 0.55970000")
        .at(105, "  1.4580000")
        .at(117, padded("433 Eros (A898 PA), AMO", 43))
        .line();
}

// A comet line with every column (256 characters and the line end).
Columns comet_columns() {
    // Returned as Columns and not as text, so that a test can put one field over another before it
    // calls line(). The note runs from column 182 for 74 characters and ends exactly at the width
    // of 256.
    return Columns(256)
        .at(0, "1985d Tst  ")
        .at(11, "86")
        .at(14, "Feb. ")
        .at(19, " 9.45890")
        .at(27, "  0.5871000")
        .at(38, " 0.967277")
        .at(54, " 111.84660")
        .at(64, "  58.14390")
        .at(74, " 162.23930")
        .at(84, "86")
        .at(87, "Mar. ")
        .at(92, " 1")
        .at(101, "Ref-0123456789-ABCDEFGH")
        .at(129, "5d ")
        .at(132, padded("P/Halley (test)", 28))
        .at(161, "  5.5")
        .at(166, "  8.0")
        .at(171, " 13.6")
        .at(176, "  4.5")
        .at(182, padded("a note to the end of the line", 74));
}

TEST(OrbitLines, MinorPlanetEveryColumn) {
    MinorPlanetLine p;
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text(), kOrbitEquinox1950, &p), 1);
    EXPECT_EQ(p.number, "  433");
    EXPECT_EQ(p.name, "Eros-Sixteen-Ch.");
    EXPECT_EQ(p.remark, padded("433 Eros (A898 PA), AMO", 43));
    EXPECT_DOUBLE_EQ(p.epoch, 2459800.5);
    EXPECT_DOUBLE_EQ(p.h, 10.31);
    EXPECT_DOUBLE_EQ(p.g, 0.46);
    EXPECT_DOUBLE_EQ(p.meanAnomalyDeg, 66.84);
    // A reference into p, still used in the last check after the second parse. That is why the
    // second parse fills an object of its own; parsing into p again would change the values
    // compared.
    const OrbitElements& el = p.elements;
    // Elements on 1950.0 are used as read.
    EXPECT_DOUBLE_EQ(el.argPerihelion, 178.9 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.ascendingNode, 304.3 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.inclination, 10.83 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.eccentricity, 0.2227);
    EXPECT_DOUBLE_EQ(el.meanMotion, 0.5597 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.semiMajorAxis, 1.458);
    // The time of perihelion is the epoch less the mean anomaly over the daily motion: 66.84 /
    // 0.5597 is about 119.42 days, which gives about 2459681.08.
    EXPECT_DOUBLE_EQ(el.perihelionTime, 2459800.5 - 66.84 / 0.5597);
    // 1.458 * 0.7773 is about 1.1333; this value is not on the line but derived from the two that
    // are.
    EXPECT_DOUBLE_EQ(el.perihelionDistance, 1.458 * (1.0 - 0.2227));
    EXPECT_DOUBLE_EQ(el.magH, 10.31);
    EXPECT_DOUBLE_EQ(el.magSlope, 0.46);
    Vec3 pv, qv;
    // The stored vectors must agree with the stored angles, already in radians. One component or
    // two of each is enough to show that they were filled from these angles.
    orbit_vectors(el.argPerihelion, el.ascendingNode, el.inclination, &pv, &qv);
    EXPECT_DOUBLE_EQ(el.p.x, pv.x);
    EXPECT_DOUBLE_EQ(el.p.z, pv.z);
    EXPECT_DOUBLE_EQ(el.q.y, qv.y);

    // On 2000.0 the angles are reduced to 1950.0 first.
    MinorPlanetLine j;
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text(), kOrbitEquinox2000, &j), 1);
    double w, node, incl;
    elements_2000_to_1950(178.9 * kRadPerDeg, 304.3 * kRadPerDeg, 10.83 * kRadPerDeg, &w, &node, &incl);
    EXPECT_DOUBLE_EQ(j.elements.argPerihelion, w);
    EXPECT_DOUBLE_EQ(j.elements.ascendingNode, node);
    EXPECT_DOUBLE_EQ(j.elements.inclination, incl);
    // The vectors have to be built from the reduced angles. Had the parser built them before the
    // reduction, the angles above would pass and this check would fail.
    orbit_vectors(w, node, incl, &pv, &qv);
    EXPECT_DOUBLE_EQ(j.elements.q.x, qv.x);
    // Shows that the reduction really moves the node. The equalities above would also hold if
    // elements_2000_to_1950 gave its input back unchanged.
    EXPECT_NE(j.elements.ascendingNode, el.ascendingNode);
}

TEST(OrbitLines, RemarkOnlyInLinesOf162Characters) {
    const std::string full = minor_planet_text();
    // The cases below are cut from this string by position, so their sizes are right only while
    // the full line has exactly 162 characters.
    ASSERT_EQ(full.size(), 162u);
    const struct {
        std::string line;
        bool remark;
    } cases[] = {
        {full, true},
        {full.substr(0, 161), false},                 // the last line, without its line end
        {full.substr(0, 161) + "x\n", false},         // 163 characters
        {full.substr(0, 160) + "\n", false},          // 161 characters
    };
    // Size decides, not content: the 161-character case loses only the blank column 160 and still
    // holds the whole remark, yet none is read. The elements come through at each of these sizes.
    for (const auto& c : cases) {
        MinorPlanetLine p;
        ASSERT_EQ(parse_minor_planet_line(c.line, kOrbitEquinox1950, &p), 1);
        EXPECT_EQ(!p.remark.empty(), c.remark) << c.line.size();
        EXPECT_DOUBLE_EQ(p.elements.semiMajorAxis, 1.458) << c.line.size();
    }
}

TEST(OrbitLines, ShortLineReadsZeroAndBlankLineNothing) {
    MinorPlanetLine p;
    // The first 39 characters end just behind the 10.31 in columns 33 to 38. Fields beyond the end
    // read as 0 and the line still counts as an object, so the caller gets 1 and has to cope with
    // elements of zero.
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text().substr(0, 39) + "\n", kOrbitEquinox1950, &p), 1);
    EXPECT_EQ(p.name, "Eros-Sixteen-Ch.");
    EXPECT_DOUBLE_EQ(p.h, 10.31);
    EXPECT_EQ(p.g, 0.0);
    EXPECT_EQ(p.elements.eccentricity, 0.0);
    EXPECT_EQ(p.elements.meanMotion, 0.0);
    EXPECT_EQ(p.elements.semiMajorAxis, 0.0);
    EXPECT_TRUE(p.remark.empty());

    // A blank line returns 0 and leaves the name already in the result as it was. Callers must
    // therefore look at the return value, since the object may still hold an earlier line.
    MinorPlanetLine untouched;
    untouched.name = "kept";
    EXPECT_EQ(parse_minor_planet_line("      \n", kOrbitEquinox1950, &untouched), 0);
    EXPECT_EQ(parse_minor_planet_line("", kOrbitEquinox1950, &untouched), 0);
    EXPECT_EQ(untouched.name, "kept");
    CometLine c;
    EXPECT_EQ(parse_comet_line(" \r\n", kOrbitEquinox1950, 0, &c), 0);
}

// The first character counts ten thousands, with A as 10, Z as 35, a as 36 and z as 61: "A0001" is
// 10 * 10000 + 1. Behind "~" the digits are in base 62 and start at 620000, so "~0011" is 620000 +
// 62 + 1. A blank or malformed field gives 0.
TEST(OrbitLines, MinorPlanetNumbers) {
    const struct {
        const char* field;
        long number;
    } cases[] = {{"    1", 1},     {"99999", 99999},  {"A0001", 100001}, {"Z9999", 359999},
                 {"a0001", 360001}, {"z9999", 619999}, {"~0000", 620000}, {"~0011", 620063},
                 {"     ", 0},     {"", 0},           {"A00x1", 0}};
    for (const auto& c : cases) EXPECT_EQ(minor_planet_number(c.field), c.number) << c.field;
}

TEST(OrbitLines, CometEveryColumn) {
    CometLine c;
    ASSERT_EQ(parse_comet_line(comet_columns().line(), kOrbitEquinox1950, 0, &c), 1);
    EXPECT_EQ(c.designation, "1985d Tst  ");
    // Built from the first three characters of the line and the three at column 129: "198" and "5d
    // ".
    EXPECT_EQ(c.secondDesignation, "1985d ");
    EXPECT_EQ(c.reference, "Ref-0123456789-ABCDEFGH");
    EXPECT_EQ(c.name, padded("P/Halley (test)", 28));
    EXPECT_EQ(c.note, padded("a note to the end of the line", 74));
    // The century comes from the first two characters of the designation and the rest from column
    // 11: "19" and "86".
    EXPECT_EQ(c.perihelionYear, 1986);
    EXPECT_EQ(c.perihelionMonth, 2);
    EXPECT_DOUBLE_EQ(c.perihelionDay, 9.4589);
    // Year, month and day of this epoch stand at columns 84, 87 and 92, apart from those of the
    // perihelion.
    EXPECT_DOUBLE_EQ(c.osculationEpoch, julian_day_from_day_fraction(1986, 3, 1.0));
    EXPECT_DOUBLE_EQ(c.magnitude[0], 5.5);
    EXPECT_DOUBLE_EQ(c.magnitude[1], 8.0);
    EXPECT_DOUBLE_EQ(c.magnitude[2], 13.6);
    EXPECT_DOUBLE_EQ(c.magnitude[3], 4.5);
    EXPECT_DOUBLE_EQ(c.tailStep, 0.02);
    const OrbitElements& el = c.elements;
    EXPECT_DOUBLE_EQ(el.perihelionTime, julian_day_from_day_fraction(1986, 2, 9.4589));
    EXPECT_DOUBLE_EQ(el.perihelionDistance, 0.5871);
    EXPECT_DOUBLE_EQ(el.eccentricity, 0.967277);
    // The line holds no semi-major axis, so it is derived: 0.5871 / 0.032723 is about 17.94. The
    // mean motion follows from it as about 0.01297 degrees a day, one turn in some 76 years.
    const double a = 0.5871 / (1.0 - 0.967277);
    EXPECT_DOUBLE_EQ(el.semiMajorAxis, a);
    EXPECT_DOUBLE_EQ(el.meanMotion, 0.985607669 / (a * std::sqrt(a)) * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.argPerihelion, 111.8466 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.ascendingNode, 58.1439 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.inclination, 162.2393 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(el.magH, 5.5);
    EXPECT_DOUBLE_EQ(el.magSlope, 8.0);

    // A hyperbola keeps a = q / (1 - e) and no mean motion; a parabola neither.
    CometLine h, p;
    ASSERT_EQ(parse_comet_line(comet_columns().at(38, " 1.013932").line(), kOrbitEquinox1950, 0, &h), 1);
    // With e above 1 the axis comes out negative, here about -42.14. A mean motion would need the
    // square root of it, so that stays 0. For e of exactly 1 the division itself has no result,
    // and both stay 0.
    EXPECT_DOUBLE_EQ(h.elements.semiMajorAxis, 0.5871 / (1.0 - 1.013932));
    EXPECT_EQ(h.elements.meanMotion, 0.0);
    ASSERT_EQ(parse_comet_line(comet_columns().at(38, " 1.000000").line(), kOrbitEquinox1950, 0, &p), 1);
    EXPECT_EQ(p.elements.semiMajorAxis, 0.0);
    EXPECT_EQ(p.elements.meanMotion, 0.0);
}

TEST(OrbitLines, CometYearEpochAndTail) {
    CometLine c;
    // "- " at the start: only the first character goes before [11, 2).
    ASSERT_EQ(parse_comet_line(comet_columns().at(0, "- 43 Test  ").at(11, "44").line(), kOrbitEquinox1950, 0, &c), 1);
    // The minus sign and the two digits join to "-44". The blank behind the sign has to stay out,
    // or it would part the sign from the digits.
    EXPECT_EQ(c.perihelionYear, -44);
    // A blank column 84: no osculation epoch.
    ASSERT_EQ(parse_comet_line(comet_columns().at(84, "  ").line(), kOrbitEquinox1950, 0, &c), 1);
    // The month and day of the epoch are still on this line; the blank year alone is enough to
    // give 0.
    EXPECT_EQ(c.osculationEpoch, 0.0);
    // The tail step follows the comet dialog's radio pair.
    ASSERT_EQ(parse_comet_line(comet_columns().line(), kOrbitEquinox1950, 1, &c), 1);
    EXPECT_DOUBLE_EQ(c.tailStep, 0.2);
    ASSERT_EQ(parse_comet_line(comet_columns().line(), kOrbitEquinox1950, 0, &c), 1);
    EXPECT_DOUBLE_EQ(c.tailStep, 0.02);
    // Elements on 2000.0 are reduced.
    ASSERT_EQ(parse_comet_line(comet_columns().line(), kOrbitEquinox2000, 0, &c), 1);
    double w, node, incl;
    elements_2000_to_1950(111.8466 * kRadPerDeg, 58.1439 * kRadPerDeg, 162.2393 * kRadPerDeg, &w, &node, &incl);
    EXPECT_DOUBLE_EQ(c.elements.ascendingNode, node);
    EXPECT_DOUBLE_EQ(c.elements.inclination, incl);
}

TEST(OrbitLines, MonthNamesComparedWhole) {
    const char* const names[12] = {"Jan. ", "Feb. ", "Mar. ", "Apr. ", "May  ", "June ",
                                   "July ", "Aug. ", "Sept.", "Oct. ", "Nov. ", "Dec. "};
    // Each name is tried on its own and again inside a line, so that the five columns from 14 are
    // cut exactly. "May  " carries two blanks and "Sept." none, and both must match to the last
    // character.
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(comet_month_from_name(names[m]), m + 1) << names[m];
        CometLine c;
        ASSERT_EQ(parse_comet_line(comet_columns().at(14, names[m]).line(), kOrbitEquinox1950, 0, &c), 1);
        EXPECT_EQ(c.perihelionMonth, m + 1);
    }
    // Near misses in the point, the padding, the case and the length. There is no trimming and no
    // matching of prefixes, so 0 stands for no month.
    for (const char* bad : {"May. ", "Sept ", "jan. ", "Jan.", "Jan.  ", "", "Janu."})
        EXPECT_EQ(comet_month_from_name(bad), 0) << "'" << bad << "'";
    EXPECT_EQ(comet_month_from_name(nullptr), 0);
    // A line that ends inside the month name has none.
    CometLine c;
    // Seventeen characters keep only "Feb" of the month name. The line still parses, so a month of
    // 0 does not mean that the line was refused.
    ASSERT_EQ(parse_comet_line(comet_columns().line().substr(0, 17) + "\n", kOrbitEquinox1950, 0, &c), 1);
    EXPECT_EQ(c.perihelionMonth, 0);
}

TEST(OrbitLines, MagnitudeConstantsAndTheirDefaults) {
    // Kept constant; the cases that alter a field work on copies, Columns(with), so the order of
    // the cases does not matter.
    const Columns with = comet_columns();
    const struct {
        std::string line;
        double m[4];
        bool note;
    } cases[] = {
        {with.line(), {5.5, 8.0, 13.6, 4.5}, true},
        {Columns(with).at(161, "     ").line(), {10.0, 10.0, 15.0, 5.0}, true},      // first constant blank
        {Columns(with).at(161, "  0.0").line(), {10.0, 10.0, 15.0, 5.0}, true},      // first constant 0
        {with.s.substr(0, 200) + "\n", {10.0, 10.0, 15.0, 5.0}, false},             // not 257 characters
        {with.s + " \n", {10.0, 10.0, 15.0, 5.0}, false},                           // 258 characters
        {with.s.substr(0, 160) + "\n", {10.0, 10.0, 15.0, 5.0}, false},             // no constants at all
    };
    // The defaults come as a set: with the first constant blank or 0, the 8.0, 13.6 and 4.5 still
    // on the line are dropped too. The lines of 201 and 258 characters do hold all four constants,
    // and only their length turns them away.
    for (const auto& c : cases) {
        CometLine p;
        ASSERT_EQ(parse_comet_line(c.line, kOrbitEquinox1950, 0, &p), 1);
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(p.magnitude[k], c.m[k]) << c.line.size() << " " << k;
        // The elements carry copies of the first two constants, so the defaults must be settled
        // before they are filled.
        EXPECT_DOUBLE_EQ(p.elements.magH, c.m[0]);
        EXPECT_DOUBLE_EQ(p.elements.magSlope, c.m[1]);
        EXPECT_EQ(!p.note.empty(), c.note) << c.line.size();
    }
}

TEST(OrbitLines, SecondDesignation) {
    const struct {
        const char* start;  // columns 0..3
        const char* at129;  // columns 129..131
        const char* expected;
    } cases[] = {
        {"1985", "5d ", "1985d "},  // same decade
        {"1989", "0a ", "1990a "},  // 9 - 0 = 9: the next decade
        {"1990", "9z ", "1989z "},  // the decade before
        {"1996", "0b ", "2000b "},  // exactly 6
        {"1995", "0b ", "1990b "},  // 5: the prefix as it stands
        {"1985", "5  ", "      "},  // column 130 blank
    };
    // The last digit of the year is set against the digit in column 129. A difference of 6 or more
    // either way means that the decade has changed: for "1990" and "9z ", 0 - 9 = -9 takes the
    // prefix back from "199" to "198".
    for (const auto& c : cases) {
        const std::string line = comet_columns().at(0, c.start).at(129, c.at129).line();
        EXPECT_EQ(comet_second_designation(line), c.expected) << c.start << " " << c.at129;
    }
    // A line that ends before column 129 gives the same six blanks as an empty field, so the
    // result keeps its length.
    EXPECT_EQ(comet_second_designation("1985d short\n"), "      ");
}

// ---- readers -----------------------------------------------------------

std::string scratch_dir() {
    // mkdtemp writes the name over the X characters, so this must be an array that can be changed
    // and not a pointer to a literal. The returned pointer leads into it, and the result is copied
    // into a string before the array goes.
    char pattern[] = "/tmp/zeda_orbit_files_XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir != nullptr ? dir : "/tmp";
}

void write_file(const std::string& path, const std::string& bytes) {
    // Binary mode writes the bytes as given. A line end turned into two characters would change
    // the line lengths on which the parsers decide.
    FILE* f = std::fopen(path.c_str(), "wb");
    // ASSERT_NE needs a function that returns void, and on failure it leaves only this helper; the
    // calling test goes on.
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

using Pixels = std::set<std::pair<int, int>>;

// Takes in the whole screen, not just the chart, so a comparison with an expected set finds stray
// pixels as well as lacking ones. A mark drawn in colour 0 would not show here.
Pixels drawn_anywhere() {
    Pixels out;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (gfx_get_pixel(x, y) != 0) out.insert({x, y});
    return out;
}

// The same day as the epoch on the minor-planet lines. The mean anomaly written there is thus the
// one at the chart date, and changing it moves the object along its orbit directly.
constexpr JulianDay kChartJD = 2459800.5;

class OrbitReaders : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings, keys, screen and reading_slot are globals that outlive a test. They are saved
        // or reset here before anything reads them; an ESC left in the queue would stop the next
        // reader at once.
        saved_ = g_settings;
        settings_reset(&g_settings);
        host_open();
        gfx_open(0);
        // The screen has to be blank at the start, because drawn_anywhere counts each pixel that
        // is not 0.
        gfx_clear_device();
        text_clear();
        while (key_hit()) key_read();
        dir_ = scratch_dir();
        reading_slot = 0;
        g_settings.chartJD = kChartJD;
        g_settings.equinox = kEquinox2000;
        g_settings.orbitEquinox = kOrbitEquinox2000;
    }
    void TearDown() override {
        while (key_hit()) key_read();
        g_settings = saved_;
        host_close();
    }

    // A Simple chart about (ra, dec) with the atlas's field bounds.
    static void chart(double ra, double dec, double halfRange) {
        ChartSettings& s = g_settings;
        s.mapType = kMapSimple;
        s.centerRA = ra;
        s.centerDecl = dec;
        s.halfRange = halfRange;
        // Called after the centre and the range are set, as it works on the fields of the same
        // settings.
        settings_derive_centre(&s);
        set_chart_geometry(0);
        // Set by hand, 7 degrees to each side for a half range of 5. A test that wants the band of
        // the identification lists must call set_orbit_decl_band after chart, since this would
        // overwrite it.
        s.declMin = dec - halfRange * 1.2 - 1;
        s.declMax = dec + halfRange * 1.2 + 1;
    }

    // Where the reader places the object of a line, and its magnitude.
    static void expected_place(const OrbitElements& el, double* ra, double* dec, double* r, double* delta,
                               double* beta) {
        // Uses kChartJD and not the setting, so the result matches the reader only while
        // g_settings.chartJD holds the same day. The site does come from the settings.
        double sunDistance = 0.0;
        const Vec3 sun = sun_from_site(kChartJD, g_settings.site, &sunDistance);
        ASSERT_EQ(orbit_sky_position(kChartJD, el, sun, ra, dec, r, delta), 1);
        *beta = phase_angle(sunDistance, *r, *delta);
    }

    std::string dir_;
    ChartSettings saved_;
};

TEST_F(OrbitReaders, MinorPlanetsOnTheChartAreDrawnAndStored) {
    MinorPlanetLine p;
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text(), kOrbitEquinox2000, &p), 1);
    double ra, dec, r, delta, beta;
    expected_place(p.elements, &ra, &dec, &r, &delta, &beta);
    // Centring the chart on the computed place puts the first object on a known pixel, whatever
    // its coordinates turn out to be.
    chart(ra, dec, 5.0);

    // The object, three hundred far from the field, a blank line, a line
    // of zeros (no place), and the object a little further on its orbit.
    std::string file = minor_planet_text();
    // The mean anomalies run from 86.84 to 385.84. The last is 25.84 after a full turn, so each
    // stays 20 degrees or more from 66.84 on both sides. Their number would read 100001 if one
    // were stored by mistake.
    for (int k = 0; k < 300; ++k) file += minor_planet_text(66.84 + 20.0 + k, "A0001");
    // Thirty characters keep the number, the name and part of the epoch but no elements. The last
    // object is 0.06 degrees on, about a tenth of a day of motion, so it stays within the field.
    // It also shows that reading goes on past lines that give nothing.
    file += "\n" + minor_planet_text().substr(0, 30) + "\n" + minor_planet_text(66.9, "B0042");
    write_file(dir_ + "/MPLA.DAT", file);

    std::vector<MplaRecord> records(20);
    // The last argument turns the marks on. The result is the number of records filled, counted
    // from the start of the table without gaps.
    ASSERT_EQ(read_mpla_file(dir_ + "/MPLA.DAT", records.data(), 20, 1), 2);
    const MplaRecord& m = records[0];
    EXPECT_EQ(m.number, 433);
    EXPECT_STREQ(m.name, "Eros-Sixteen-Ch.");
    EXPECT_FLOAT_EQ(m.ra, static_cast<float>(ra));
    EXPECT_FLOAT_EQ(m.dec, static_cast<float>(dec));
    EXPECT_FLOAT_EQ(m.r, static_cast<float>(r));
    EXPECT_FLOAT_EQ(m.delta, static_cast<float>(delta));
    EXPECT_EQ(m.mag, magnitude_tenths(minor_planet_magnitude(10.31, 0.46, r, delta, beta)));
    // B stands for 11, so "B0042" is 11 * 10000 + 42. Finding it second shows that the objects
    // passed over took no place in the table.
    EXPECT_EQ(records[1].number, 110042);

    // The plus marks, colour 12, at the two places (as projected from the
    // computed places, before they were rounded to floats).
    MinorPlanetLine second;
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text(66.9), kOrbitEquinox2000, &second), 1);
    double ra2, dec2, r2, delta2, beta2;
    expected_place(second.elements, &ra2, &dec2, &r2, &delta2, &beta2);
    Pixels expected;
    // Each mark is a plus five pixels wide and five high, nine pixels in all. The two may overlap,
    // which a set absorbs.
    for (const auto& [a, b] : {std::pair{ra, dec}, std::pair{ra2, dec2}}) {
        int16_t x, y;
        sky_to_screen(a, b, &x, &y);
        for (int d = -2; d <= 2; ++d) {
            expected.insert({x + d, y});
            expected.insert({x, y + d});
        }
    }
    EXPECT_TRUE(expected.count({200, 199})) << "the first object lies at the chart centre";
    EXPECT_EQ(drawn_anywhere(), expected);
    EXPECT_EQ(gfx_get_pixel(200, 199), 12);
    EXPECT_NE(text_row(25).find("Reading " + dir_ + "/MPLA.DAT"), std::string::npos);
    // The panel shows the table name and the count, right-aligned in five columns each.
    EXPECT_EQ(text_row(16).substr(59, 10), " MPLA    2");

    // Without marks nothing is drawn; the records are the same.
    gfx_clear_device();
    std::vector<MplaRecord> again(20);
    ASSERT_EQ(read_mpla_file(dir_ + "/MPLA.DAT", again.data(), 20, 0), 2);
    EXPECT_TRUE(drawn_anywhere().empty());
    EXPECT_FLOAT_EQ(again[1].ra, records[1].ra);

    // Full table: the reader stops at the capacity.
    ASSERT_EQ(read_mpla_file(dir_ + "/MPLA.DAT", again.data(), 1, 0), 1);
}

TEST_F(OrbitReaders, OffChartObjectsAreNeverStored) {
    MinorPlanetLine p;
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text(), kOrbitEquinox2000, &p), 1);
    double ra, dec, r, delta, beta;
    expected_place(p.elements, &ra, &dec, &r, &delta, &beta);
    // Every object of the file lies more than a chart away.
    chart(std::fmod(ra + 40.0, 360.0), dec, 5.0);
    std::string file;
    // The mean anomaly grows by only 3.99 degrees over the 400 lines, so the objects stay close
    // together, away from the field. The table has just five places, but none may be used.
    for (int k = 0; k < 400; ++k) file += minor_planet_text(66.84 + 0.01 * k);
    write_file(dir_ + "/UNMP.DAT", file);
    std::vector<UnmpRecord> records(5);
    EXPECT_EQ(read_unmp_file(dir_ + "/UNMP.DAT", records.data(), 5, 1), 0);
    EXPECT_TRUE(drawn_anywhere().empty());
    EXPECT_EQ(text_row(16).substr(59, 10), " UNMP    0");
}

TEST_F(OrbitReaders, NoPlaceForElementsWithoutAnOrbit) {
    // The outputs start at -1, a value no right ascension takes, so the check on ra shows that a
    // refused orbit leaves it untouched.
    double sunDistance = 0.0, ra = -1.0, dec = -1.0, r = -1.0, delta = -1.0;
    const Vec3 sun = sun_from_site(kChartJD, g_settings.site, &sunDistance);
    const struct {
        std::string line;
        bool comet;
        const char* what;
    } cases[] = {
        {Columns(0).at(0, minor_planet_text().substr(0, 161)).at(84, "-5.0000000").line(), false, "negative e"},
        {minor_planet_text().substr(0, 60) + "\n", false, "no e, n or a"},
    };
    for (const auto& c : cases) {
        MinorPlanetLine p;
        CometLine k;
        const OrbitElements* el = nullptr;
        if (c.comet) {
            ASSERT_EQ(parse_comet_line(c.line, kOrbitEquinox2000, 0, &k), 1);
            el = &k.elements;
        } else {
            ASSERT_EQ(parse_minor_planet_line(c.line, kOrbitEquinox2000, &p), 1);
            el = &p.elements;
        }
        // The lines themselves parse, with a result of 1; it is the placing that refuses them.
        // Whoever uses the elements has to check this return value as well.
        EXPECT_EQ(orbit_sky_position(kChartJD, *el, sun, &ra, &dec, &r, &delta), 0) << c.what;
        EXPECT_EQ(ra, -1.0) << c.what;
    }
}

// A hyperbola 36 years from perihelion lies beyond the series; the
// fall-back solves the hyperbolic equation and gives a real place, far from
// the Sun.
TEST_F(OrbitReaders, HyperbolaFarFromPerihelionHasAPlace) {
    double sunDistance = 0.0, ra = -1.0, dec = -1.0, r = -1.0, delta = -1.0;
    const Vec3 sun = sun_from_site(kChartJD, g_settings.site, &sunDistance);
    CometLine k;
    // The semi-major axis is 0.5871 / (1 - 1.082336), about -7.13.
    ASSERT_EQ(parse_comet_line(comet_columns().at(38, " 1.082336").line(), kOrbitEquinox2000, 0, &k), 1);
    EXPECT_EQ(orbit_sky_position(kChartJD, k.elements, sun, &ra, &dec, &r, &delta), 1);
    // Checked apart from the distances, because an infinite value would pass a test for greater
    // than.
    EXPECT_TRUE(std::isfinite(ra) && std::isfinite(dec));
    EXPECT_GT(r, 10.0);
    // The Earth is about one unit from the Sun, so a distance above 10 from the Sun leaves more
    // than about 9 from the Earth.
    EXPECT_GT(delta, 9.0);
}

TEST_F(OrbitReaders, CometsWithTheirDesignationsAndMagnitude) {
    // Halley in 1986, elements as written, no magnitude constants (the
    // defaults 10, 10 give the magnitude).
    g_settings.chartJD = kChartJD;
    // Cut to 201 characters, the line is no longer 257 long, so its constants are passed over
    // although they are still there. The designations and the name end before the cut.
    const std::string line = comet_columns().s.substr(0, 200) + "\n";
    CometLine c;
    ASSERT_EQ(parse_comet_line(line, kOrbitEquinox2000, 0, &c), 1);
    double ra, dec, r, delta, beta;
    expected_place(c.elements, &ra, &dec, &r, &delta, &beta);
    chart(ra, dec, 2.0);
    // The same line twice gives two records: equal objects are not merged.
    write_file(dir_ + "/COMET.DAT", line + line);
    std::vector<CometRecord> records(4);
    ASSERT_EQ(read_comet_file(dir_ + "/COMET.DAT", records.data(), 4, 1), 2);
    const CometRecord& k = records[0];
    EXPECT_STREQ(k.designation, "1985d Tst  ");
    EXPECT_STREQ(k.secondDesignation, "1985d ");
    EXPECT_STREQ(k.name, padded("P/Halley (test)", 28).c_str());
    EXPECT_FLOAT_EQ(k.ra, static_cast<float>(ra));
    EXPECT_FLOAT_EQ(k.delta, static_cast<float>(delta));
    EXPECT_EQ(k.mag, magnitude_tenths(10.0 + 5.0 * std::log10(delta) + 10.0 * std::log10(r)));
    // The circle has radius 2 and is not filled, so it shows two pixels to the right of the centre
    // and leaves the centre itself at 0.
    EXPECT_EQ(gfx_get_pixel(202, 199), 14);  // the small circle about the centre
    EXPECT_EQ(gfx_get_pixel(200, 199), 0);
}

TEST_F(OrbitReaders, EscapeAndMissingFile) {
    MinorPlanetLine p;
    ASSERT_EQ(parse_minor_planet_line(minor_planet_text(), kOrbitEquinox2000, &p), 1);
    double ra, dec, r, delta, beta;
    expected_place(p.elements, &ra, &dec, &r, &delta, &beta);
    chart(ra, dec, 5.0);
    write_file(dir_ + "/MPLA.DAT", minor_planet_text() + minor_planet_text());
    std::vector<MplaRecord> records(4);
    // The keys wait in the queue before the reading starts, so the ESC is met before the first
    // object is stored. The second key would otherwise answer a later prompt.
    headless_push_key(27);
    headless_push_key('x');
    EXPECT_EQ(read_mpla_file(dir_ + "/MPLA.DAT", records.data(), 4, 1), 0);
    EXPECT_FALSE(key_hit());  // the keys behind ESC are gone

    // The message about the file waits for a key, so one has to be in the queue before the call.
    // It is used up by the prompt, as the last check shows.
    headless_push_key(' ');
    EXPECT_EQ(read_mpla_file(dir_ + "/NONE.DAT", records.data(), 4, 1), 0);
    EXPECT_NE(text_row(24).find(dir_ + "/NONE.DAT not found."), std::string::npos);
    EXPECT_NE(text_row(25).find("Push any key!!"), std::string::npos);
    EXPECT_FALSE(key_hit());
}

// ---- identification and ephemeris lists ---------------------------------

// Six header lines with comments among them; the fourth header has the
// form of a data line inside the window and must be passed over.
std::string list_head(const std::string& dataLikeLine) {
    // The blank line counts as the second of the six headers, but the comments do not count. The
    // line passed in is the fourth and must bring its own line end.
    return "; a comment before the headers\n"
           "header one\n"
           "\n"
           "; a comment among the headers\n"
           "header three\n" +
           dataLikeLine + "header five\nheader six\n";
}

std::string comet_id_line(const char* name, const char* h, const char* m, const char* s, const char* d,
                          const char* dm, const char* ds, const char* mag) {
    // The magnitude has columns 36 to 39 only. Five characters such as "12.37" run into column 40,
    // where the motion written next covers the last one and leaves "12.3"; the order of these two
    // calls therefore matters.
    return Columns(57)
        .at(0, padded(name, 10))
        .at(11, h)
        .at(14, m)
        .at(17, s)
        .at(23, d)
        .at(27, dm)
        .at(30, ds)
        .at(36, mag)
        .at(40, "   -0.250")
        .at(49, "  +3.000")
        .line();
}

TEST_F(OrbitReaders, IdentificationListWindowAndMarks) {
    chart(82.5, 22.0, 5.0);
    set_orbit_decl_band();  // Decl. 16 .. 28, so lines from 14 to 30 count
    ASSERT_DOUBLE_EQ(g_settings.declMin, 16.0);
    ASSERT_DOUBLE_EQ(g_settings.declMax, 28.0);
    const std::string file =
        list_head(comet_id_line("Header", "05", "30", "00.0", "+22", "00", "00.0", "10.0")) +
        comet_id_line("Centre", "05", "30", "00.0", "+22", "00", "00.0", "12.37") +
        "; a comment among the data\n" +
        comet_id_line("EastEdge", "05", "00", "00.0", "+22", "00", "00.0", " 9.0") +   // R.A. 75 exactly: out
        comet_id_line("EastIn", "05", "00", "00.5", "+22", "00", "00.0", " 9.0") +     // kept, off the chart
        comet_id_line("WestOut", "06", "00", "00.0", "+22", "00", "00.0", " 9.0") +    // R.A. 90: out
        comet_id_line("North", "05", "30", "00.0", "+30", "00", "00.0", "-1.25") +     // Decl. 30: kept
        comet_id_line("TooNorth", "05", "30", "00.0", "+30", "00", "36.0", " 9.0") +   // 30.01: out
        comet_id_line("TooSouth", "05", "30", "00.0", "+13", "59", "24.0", " 9.0") +   // 13.99: out
        "   \n";
    write_file(dir_ + "/COMET.ID", file);
    std::vector<CometIdRecord> records(10);
    ASSERT_EQ(read_comet_id_file(dir_ + "/COMET.ID", records.data(), 10), 3);
    EXPECT_STREQ(records[0].name, "Centre    ");
    EXPECT_FLOAT_EQ(records[0].ra, 82.5f);
    EXPECT_FLOAT_EQ(records[0].dec, 22.0f);
    EXPECT_EQ(records[0].mag, 123);  // [36, 4) is "12.3": x 10, truncated
    // The motion is in minutes of time: times 15 gives minutes of arc and over 60 degrees, so
    // -0.250 becomes -0.0625. The motion in declination is in minutes of arc already and is only
    // divided by 60.
    EXPECT_FLOAT_EQ(records[0].raMotion, static_cast<float>(-0.25 * 15.0 / 60.0));
    EXPECT_FLOAT_EQ(records[0].decMotion, static_cast<float>(3.0 / 60.0));
    EXPECT_STREQ(records[1].name, "EastIn    ");
    EXPECT_FLOAT_EQ(records[1].ra, static_cast<float>(75.0 + 0.5 / 240.0));
    EXPECT_STREQ(records[2].name, "North     ");
    EXPECT_EQ(records[2].mag, -12);

    // A circle of radius 2 in colour 14 at the one kept object that lies on
    // the chart (the others are kept off it).
    EXPECT_EQ(gfx_get_pixel(202, 199), 14);
    // Taken before the screen is cleared, since the expected circle is then drawn on the same
    // screen with the same routine.
    const Pixels marks = drawn_anywhere();
    gfx_clear_device();
    gfx_set_colour(14);
    gfx_circle(200, 199, 2);
    EXPECT_EQ(marks, drawn_anywhere());
    // The panel counts the records stored, three here, not the marks drawn, of which there is one.
    EXPECT_EQ(text_row(16).substr(59, 10), "COMET    3");

    // A window about 0h keeps both sides of it.
    chart(0.5, 22.0, 1.0);
    set_orbit_decl_band();
    write_file(dir_ + "/COMET.ID",
               list_head("x\n") + comet_id_line("Before0h", "23", "59", "00.0", "+22", "00", "00.0", " 9.0") +
                   comet_id_line("After0h", "00", "03", "00.0", "+22", "00", "00.0", " 9.0") +
                   comet_id_line("Far", "23", "50", "00.0", "+22", "00", "00.0", " 9.0"));
    // The centre is at 0.5 degrees. 23h 59m is 359.75, only 0.75 away across 0h, and 0h 03m is
    // 0.75, on the other side. 23h 50m is 357.5, 3 degrees off, and is left out.
    ASSERT_EQ(read_comet_id_file(dir_ + "/COMET.ID", records.data(), 10), 2);
    EXPECT_STREQ(records[0].name, "Before0h  ");
    EXPECT_STREQ(records[1].name, "After0h   ");
    write_file(dir_ + "/COMET.ID", file);
    chart(82.5, 22.0, 5.0);
    set_orbit_decl_band();

    // The all-sky view takes every line.
    g_settings.allSkyView = 1;
    // The seven data lines, those outside the window included. The headers, the comments and the
    // line of blanks still do not count.
    EXPECT_EQ(read_comet_id_file(dir_ + "/COMET.ID", records.data(), 10), 7);
    // The capacity stops the reading.
    EXPECT_EQ(read_comet_id_file(dir_ + "/COMET.ID", records.data(), 2), 2);
}

TEST_F(OrbitReaders, MinorPlanetIdentificationColumns) {
    chart(82.5, 22.0, 5.0);
    set_orbit_decl_band();
    const std::string mpla = Columns(52)
                                 .at(0, "A0001")
                                 .at(6, "05")
                                 .at(9, "30")
                                 .at(12, "36.0 ")
                                 .at(18, "+21")
                                 .at(22, "30")
                                 .at(25, "36.0")
                                 .at(31, "14.5")
                                 .at(35, "    0.500")
                                 .at(44, "  -6.000")
                                 .line();
    write_file(dir_ + "/MPLA.ID", list_head("x\n") + mpla);
    std::vector<MplaIdRecord> m(4);
    ASSERT_EQ(read_mpla_id_file(dir_ + "/MPLA.ID", m.data(), 4), 1);
    // The number field uses the packed form here too: A stands for 10, so this is 10 * 10000 + 1.
    EXPECT_EQ(m[0].number, 100001);
    // The hours come to 5.51, and times 15 that is 82.65 degrees.
    EXPECT_FLOAT_EQ(m[0].ra, static_cast<float>((5 + 30 / 60.0 + 36 / 3600.0) * 15.0));
    EXPECT_FLOAT_EQ(m[0].dec, static_cast<float>(21 + 30 / 60.0 + 36 / 3600.0));
    EXPECT_EQ(m[0].mag, 145);
    EXPECT_FLOAT_EQ(m[0].raMotion, 0.125f);
    EXPECT_FLOAT_EQ(m[0].decMotion, -0.1f);

    // UNMP.ID: the name in [0, 5) and the magnitude in [30, 5).
    const std::string unmp = Columns(52).at(0, "AB12C").at(6, "05").at(9, "30").at(18, "+22").at(30, "16.75").line();
    // The seconds are left blank and read as 0, so the place is exactly 5h 30m and +22.
    write_file(dir_ + "/UNMP.ID", list_head("x\n") + unmp);
    std::vector<UnmpIdRecord> u(4);
    ASSERT_EQ(read_unmp_id_file(dir_ + "/UNMP.ID", u.data(), 4), 1);
    EXPECT_STREQ(u[0].name, "AB12C");
    EXPECT_EQ(u[0].mag, 167);
    EXPECT_FLOAT_EQ(u[0].dec, 22.0f);

    // The sign of the Decl. wherever it stands in [18, 3).
    chart(82.5, 0.0, 5.0);
    set_orbit_decl_band();
    const struct {
        const char* degrees;
        float dec;
    } signs[] = {{"-05", -5.5f}, {" -5", -5.5f}, {"- 5", -5.5f}, {"-00", -0.5f}, {" +5", 5.5f}, {"  5", 5.5f}};
    // The degrees and the 30 minutes are added first and the sign is put on the sum. It has to
    // come from the characters, because "-00" as a number has lost it and would give +0.5.
    for (const auto& c : signs) {
        write_file(dir_ + "/UNMP.ID", list_head("x\n") + Columns(52)
                                                              .at(0, "AB12C")
                                                              .at(6, "05")
                                                              .at(9, "30")
                                                              .at(18, c.degrees)
                                                              .at(22, "30")
                                                              .at(30, "16.75")
                                                              .line());
        ASSERT_EQ(read_unmp_id_file(dir_ + "/UNMP.ID", u.data(), 4), 1) << c.degrees;
        EXPECT_FLOAT_EQ(u[0].dec, c.dec) << c.degrees;
    }
}

std::string eph_line(const char* date, const char* h, const char* m, const char* s, const char* d, const char* dm,
                     const char* ds, const char* mag, const char* angle = "   ", const char* length = "    ") {
    // The tail angle and length are blank unless given, so the same helper serves the minor-planet
    // lists, which have no tail.
    return Columns(61)
        .at(5, date)
        .at(21, h)
        .at(24, m)
        .at(27, s)
        .at(33, d)
        .at(37, dm)
        .at(40, ds)
        .at(46, mag)
        .at(53, angle)
        .at(57, length)
        .line();
}

TEST_F(OrbitReaders, EphemerisListsKeepEveryLine) {
    // Far from the chart: the ephemeris lists have no window.
    chart(200.0, -40.0, 5.0);
    set_orbit_decl_band();
    const std::string file = list_head(eph_line("00.00", "05", "30", "00.0", "+22", "00", "00.0", " 1.00")) +
                             eph_line("08.01", "12", "15", "30.0", "-00", "30", "00.0", "-1.25") +
                             eph_line("08.02", "00", "00", "00.0", "+05", "15", "36.0", "14.57") + "\n" +
                             eph_line("08.03", "23", "59", "59.9", " -5", "30", "00.0", " 9.99");
    write_file(dir_ + "/MPLA.EPH", file);
    std::vector<MinorPlanetEphRecord> e(10);
    // Three of the lines count: the fourth header, though it looks like data, and the blank line
    // give no record.
    ASSERT_EQ(read_mpla_eph_file(dir_ + "/MPLA.EPH", e.data(), 10), 3);
    EXPECT_STREQ(e[0].name, "08.01");
    EXPECT_FLOAT_EQ(e[0].ra, static_cast<float>((12 + 15 / 60.0 + 30 / 3600.0) * 15.0));
    EXPECT_FLOAT_EQ(e[0].dec, -0.5f);  // "-00" with 30': the minus rule
    EXPECT_EQ(e[0].mag, -12);
    EXPECT_FLOAT_EQ(e[1].dec, static_cast<float>(5 + 15 / 60.0 + 36 / 3600.0));
    // The magnitude has five columns here, so "14.57" is read whole; times 10 it is 145.7, and the
    // fraction is dropped.
    EXPECT_EQ(e[1].mag, 145);
    // The sign counts wherever it stands in the degrees: " -5" with 30' is
    // -5.5, as "-05" would be.
    EXPECT_FLOAT_EQ(e[2].dec, -5.5f);
    EXPECT_EQ(e[2].mag, 99);
    EXPECT_TRUE(drawn_anywhere().empty());  // their drawing is the plotter's
    // The minor-planet file serves this reader as well, since both use the same columns and the
    // same record. The table of two stops it before the third line.
    EXPECT_EQ(read_unmp_eph_file(dir_ + "/MPLA.EPH", e.data(), 2), 2);

    write_file(dir_ + "/COMET.EPH",
               list_head("x\n") + eph_line("01.15", "10", "00", "00.0", "+10", "00", "00.0", " 7.5", "245", "1.50"));
    std::vector<CometEphRecord> c(4);
    ASSERT_EQ(read_comet_eph_file(dir_ + "/COMET.EPH", c.data(), 4), 1);
    EXPECT_STREQ(c[0].name, "01.15");
    EXPECT_EQ(c[0].mag, 75);
    EXPECT_EQ(c[0].tailAngle, 245);
    EXPECT_FLOAT_EQ(c[0].tailLength, 1.5f);
    // The name on the panel is written "Comet" for this list, while the identification list of
    // comets shows "COMET".
    EXPECT_EQ(text_row(16).substr(59, 10), "Comet    1");
}

TEST_F(OrbitReaders, DeclinationBand) {
    const struct {
        double centerDecl, halfRange;
        int allSky;
        double min, max;
    } cases[] = {
        {35.7, 5.0, 0, 29.0, 41.0},
        {-3.5, 5.0, 0, -9.0, 2.0},  // trunc toward zero on both sides
        {88.0, 5.0, 0, 82.0, 90.0},
        {-87.2, 10.0, 0, -90.0, -76.0},
        {10.0, 5.0, 1, -90.0, 90.0},
    };
    // Each edge is centre plus or minus half range, cut to a whole degree toward zero, then moved
    // out by one and held within 90. For 35.7 and 5, 30.7 goes to 30 and 29, and 40.7 to 40 and
    // 41. For -3.5, 1.5 goes to 1 and 2. The all-sky view takes the whole range.
    for (const auto& c : cases) {
        g_settings.centerDecl = c.centerDecl;
        g_settings.halfRange = c.halfRange;
        g_settings.allSkyView = static_cast<int16_t>(c.allSky);
        set_orbit_decl_band();
        EXPECT_DOUBLE_EQ(g_settings.declMin, c.min) << c.centerDecl;
        EXPECT_DOUBLE_EQ(g_settings.declMax, c.max) << c.centerDecl;
    }
}

TEST_F(OrbitReaders, TablesReservedFromTheBudgetAndFreed) {
    // Measured before the reservation, so that both the amount taken and its full return can be
    // checked against it.
    const long before = mem_largest_free_block();
    g_settings.fileControl[kMpla] = 1;
    g_settings.fileControl[kCometEph] = 1;
    g_settings.capacity[kMpla] = 100;
    g_settings.capacity[kCometEph] = 50;
    reserve_orbit_tables();
    EXPECT_EQ(g_mplaTable.capacity, 100);
    EXPECT_NE(g_mplaTable.records, nullptr);
    EXPECT_EQ(g_cometEphTable.capacity, 50);
    // No control was switched on for this table, so it gets no records.
    EXPECT_EQ(g_cometTable.records, nullptr);
    // The budget counts 38 and 22 bytes a record, 4900 in all. A change to either record size has
    // to be made here too.
    EXPECT_EQ(before - mem_largest_free_block(), 100 * 38 + 50 * 22);
    free_orbit_tables();
    EXPECT_EQ(g_mplaTable.records, nullptr);
    EXPECT_EQ(mem_largest_free_block(), before);
}

// Times 10 and cut toward zero, so -12.5 becomes -12 and not -13. Too large a value is held at the
// top of the 16-bit range, and a value that is no number gives 0, as converting either straight to
// an integer is undefined in C++.
TEST(OrbitReaderValues, MagnitudeTenths) {
    EXPECT_EQ(magnitude_tenths(12.37), 123);
    EXPECT_EQ(magnitude_tenths(-1.25), -12);
    EXPECT_EQ(magnitude_tenths(15.0), 150);  // beyond a signed byte
    EXPECT_EQ(magnitude_tenths(1e9), 32767);
    EXPECT_EQ(magnitude_tenths(std::nan("")), 0);
}

}  // namespace
