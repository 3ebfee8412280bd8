// Every describer's box against the lines of its catalogue, pixel for pixel:
// one table of cases, each a record, the call and the expected texts at
// their positions.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "identify/describers.h"
#include "tests/identify/identify_fixture.h"
#include "ui/host/headless.h"

namespace {

// One expected string and the pixel position at which expected_region hands it to gfx_out_text_xy.
struct Text {
    int x, y;
    std::string text;
};

// Lines at x = 476 from y on, step apart.
std::vector<Text> column(std::vector<std::string> lines, int y = 238, int step = 16) {
    // With the defaults, three lines land at y = 238, 254 and 270, so a block that follows them
    // starts at 286. The start values in the cases below come from this sum.
    std::vector<Text> out;
    for (const std::string& line : lines) {
        out.push_back({476, y, line});
        y += step;
    }
    return out;
}

// Lets a case join blocks that have different starts, steps or x positions. The left list is taken
// by value and extended, so neither operand changes.
std::vector<Text> operator+(std::vector<Text> a, const std::vector<Text>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// N is deduced from the array, so this accepts only real char arrays and not pointers. Text that
// does not fit is cut and still terminated.
template <size_t N>
void set_text(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// The whole right part of the page below the finder, where the box lies.
std::vector<uint8_t> box_region() {
    // Pixels go in row by row, 180 to a row and 180 rows. The test loop turns an index back into a
    // position from these numbers, so the bounds here and the arithmetic there must change
    // together.
    std::vector<uint8_t> out;
    for (int y = 220; y < 400; ++y)
        for (int x = 460; x < 640; ++x) out.push_back(static_cast<uint8_t>(gfx_get_pixel(x, y)));
    return out;
}

// Paints the reference picture with the same drawing calls on the same page, which wipes what a
// describer drew. The caller must therefore copy the drawn pixels first. The region begins 12
// pixels left of and above the bar, so stray drawing just outside the box also counts as a
// difference.
std::vector<uint8_t> expected_region(const std::vector<Text>& texts) {
    gfx_clear_device();
    gfx_set_fill_style(kSolidFill, 7);
    gfx_bar(472, 232, 632, 392);
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(0);
    for (const Text& t : texts) gfx_out_text_xy(t.x, t.y, t.text.c_str());
    return box_region();
}

// "h/A:" of a position for the fixture's site and date.
std::string horizon(double ra, double decl) {
    // Reads g_settings, so it may be called only once the fixture has set the site and date; the
    // cases are built inside the test body for that reason. Angles go in and come out in radians,
    // and altitude is printed before azimuth although it is the second result.
    double azimuth = 0, altitude = 0;
    equatorial_to_horizon(g_settings.chartJD, g_settings.site.longitude, g_settings.site.latitude,
                          ra * kRadPerDeg, decl * kRadPerDeg, &azimuth, &altitude);
    char text[64];
    std::snprintf(text, sizeof text, "h/A:%+5.1lf\337/%5.1lf\337", altitude * kDegPerRad, azimuth * kDegPerRad);
    return text;
}

// The common position of the cases: R.A. 83.6 = 5h34m24s, Decl. 22.0145 =
// +22°00'52.2" (0.87 minutes).
constexpr double kRa = 83.6;
constexpr double kDecl = 22.0145;
// The strings below give the same position at the precision each catalogue prints. 34m24s is
// 34.4m; 52.2" becomes 52" in whole seconds; 0.87' becomes 0.9' in tenths and 01' in whole
// minutes.
const std::string kRaHms1 = "R.A.:05h34m24.0s";
const std::string kRaHms3 = "R.A.:05h34m24.000s";
const std::string kRaHm = "R.A.:05h34.4m";
// An octal escape takes at most three digits, so \33700 is the single byte \337, printed as the
// degree mark, followed by the two digits 00 of the minutes.
const std::string kDeclDms = "Decl:+22\33700'52\" ";
const std::string kDeclDms2 = "Decl:+22\33700'52.20\" ";
const std::string kDeclDm = "Decl:+22\33701'";
const std::string kDeclDm1 = "Decl:+22\33700.9'";

struct Case {
    const char* name;
    // Each function builds its records as locals and gives the table pointers to them, so the
    // table is valid only during the call. The expected texts, in contrast, are worked out when
    // the case is added.
    std::function<int()> describe;  // fills its table and runs the describer at (kRa, kDecl), r 0.1
    std::vector<Text> expected;
};

class DescriberTest : public IdentifyFixture {};

// Collects the cases first, then draws each box, copies its pixels, paints the expected texts on a
// cleared page and compares the two copies. A describer that moves, adds or drops a line fails
// even if its strings are right.
TEST_F(DescriberTest, EveryBoxMatchesItsLines) {
    const double r = 0.1;
    std::vector<Case> cases;

    // The record counts tenths of a minute of time and whole minutes of arc: 3344 is 334.4m, or
    // 5h34.4m, or 83.6 degrees, and -30 is -0°30', where the sign has to survive a zero degree
    // field. The horizon line is expected for the star's own position, not for the pointer's.
    cases.push_back({"bright star, 2r, Decl. -0.5", [r] {
        // 0.15 degree from the pointer: beyond r, inside 2r.
        std::vector<BrightStarRecord> rec{{3344, -30, 12, 42}};
        std::vector<BrightStarMotion> mot{{-15, 8}};
        BrightStarTable t;
        t.records = rec.data();
        t.parallel = mot.data();
        t.count = 1;
        return describe_bright_star(t, kRa + 0.15, -0.5, r);
    },
    column({"YCBS", kRaHm, "Decl:-0\33730'", "mag: 1.2", "PMA:-15\"/1000year", "PMD:+8\"/1000year", "SP:G2",
            horizon(kRa, -0.5)})});

    // Positions here are in units of 1e-7 degree, so 836000000 is 83.6. The two motions have
    // different scales: -12 prints as -12s but 34 as +340" per 1000 years. Magnitude -5 is -0.5,
    // which tests a negative value below one.
    cases.push_back({"SKYCAT", [r] {
        std::vector<SkycatRecord> rec{{836000000, 220145000, -12, 34, -5, 25}};
        SkycatTable t;
        t.records = rec.data();
        t.count = 1;
        return describe_skycat_star(t, kRa, kDecl, r);
    },
    column({"Sky Catalogue 2000", kRaHms1, kDeclDms, "mag:-0.5", "PMA:-12s/1000year", "PMD:+340\"/1000year",
            "SP:A5", horizon(kRa, kDecl)})});

    // The astrometric catalogues share one record.
    auto star = [r](int (*describe)(const StarTable&, double, double, double), double decl, StarIdRecord id) {
        // The position and magnitude are in one array and the identity data in a parallel one,
        // matched by index. The caller gives the declination because AGK3 builds the star's name
        // from it.
        std::vector<StarPlotRecord> rec{{836000000, static_cast<int32_t>(decl * 1e7), 75}};
        std::vector<StarIdRecord> ids{id};
        StarTable t;
        t.records = rec.data();
        t.parallel = ids.data();
        t.count = 1;
        return describe(t, kRa, decl, r);
    };
    cases.push_back({"PPM with remarks", [star] { return star(describe_ppm_star, kDecl, {123456, -123, 45, 50, 0x24}); },
                     column({"PPM 123456", kRaHms3, kDeclDms2, "mag: 7.5", "PMA:-0.0123s/year", "PMD:+0.045\"/year",
                             "SP:K0"},
                            236, 15) +
                         column({"remark on this star", "double star", "Do not be used"}, 341)});
    // 0x3f sets six flag bits but nine lines are expected, one of them twice, so remark lines and
    // bits do not pair one to one.
    cases.push_back({"PPM, every remark", [star] { return star(describe_ppm_star, kDecl, {7, 0, 0, 10, 0x3f}); },
                     column({"PPM 7", kRaHms3, kDeclDms2, "mag: 7.5", "PMA:+0.0000s/year", "PMD:+0.000\"/year",
                             "SP:B0"},
                            236, 15) +
                         column({"remark on this star", "FK5", "HPS of PPM", "double star", "Do not be used",
                                 "critical remark", "Do not be used", "problem case", "preferably not used"},
                                341)});
    // The same motion fields have another scale here: 1234 is 1.234s and -250 is -2.50", both per
    // 100 years. Spectral code 100 is the first one past the coded classes.
    cases.push_back({"ACRS", [star] { return star(describe_acrs_star, kDecl, {7, 1234, -250, 100, 0}); },
                     column({"ACRS 7", kRaHms3, kDeclDms2, "mag: 7.5", "PMA:+1.234s/100year", "PMD: -2.50\"/100year",
                             "SP:Undefined"},
                            236, 15)});
    // The last field, which held remark flags for PPM, is printed as a plain number here. This box
    // also keeps the default start and step of column.
    cases.push_back({"SAOJ2000", [star] { return star(describe_saoj2000_star, kDecl, {98765, 5, -5, 80, 3}); },
                     column({"SAOJ 98765", kRaHms3, kDeclDms2, "mag: 7.5", "PMA:+0.0005s/year", "PMD:-0.005\"/year",
                             "SP:S0", "mag_ref:3"})});
    cases.push_back({"SAO", [star] { return star(describe_sao_star, kDecl, {12, 0, 0, 0, 0}); },
                     column({"SAO 12", kRaHms3, kDeclDms2, "mag: 7.5", "PMA:+0.0000s/year", "PMD:+0.000\"/year",
                             "SP:O0", "mag_ref:0"})});
    // At -0.4 degrees the zone is zero but the name must still read -0, or the star could not be
    // told from number 123 of zone +0.
    cases.push_back({"AGK3 in zone -0", [star] { return star(describe_agk3_star, -0.4, {123, 10, 20, 61, 0}); },
                     column({"AGK3 -0123", kRaHms3, "Decl:-0\33724'00.00\" ", "mag: 7.5", "PMA:+0.0010s/year",
                             "PMD:+0.020\"/year", "SP:M1"})});
    // Zone and number are joined without a separator, so zone +22 and number 4567 give +224567.
    cases.push_back({"AGK3 in zone +22", [star] { return star(describe_agk3_star, kDecl, {4567, 0, 0, 41, 0}); },
                     column({"AGK3 +224567", kRaHms3, kDeclDms2, "mag: 7.5", "PMA:+0.0000s/year",
                             "PMD:+0.000\"/year", "SP:G1"})});

    // Magnitude is in hundredths here, 1234 for 12.34, unlike the tenths of the star tables. The
    // position error 3 is in tenths and the magnitude error 25 in hundredths.
    cases.push_back({"GSC", [r] {
        std::vector<GscPlotRecord> rec{{836000000, 220145000, 1234}};
        std::vector<GscIdRecord> ids{{4567, 89, 3, 25, 1, 0}};
        GscTable t;
        t.records = rec.data();
        t.parallel = ids.data();
        t.count = 1;
        return describe_gsc_object(t, kRa, kDecl, r);
    },
    column({"GSC reasion No.4567", "GSC ID 89", kRaHms3, kDeclDms2, "pos. error:  0.3\"", "mag:12.34",
            "mag error:0.25", "mag band:1", "class:Star"})});

    // Magnitude 68 is expected as 6 and not 7: the tenths are dropped, not rounded. The final 1 in
    // the record adds the p. Size 123 is in tenths of a minute.
    cases.push_back({"IC, photographic magnitude", [r] {
        std::vector<NgcRecord> rec(1);
        rec[0] = {'I', 0, 434, 'N', 0, 83.6f, 22.0145f, 123, 68, 1};
        CatalogTable<NgcRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_ngc_object(t, kRa, kDecl, r);
    },
    std::vector<Text>{{476, 238, "IC"}, {504, 238, "434"}} +
        column({kRaHm, "Decl:+22\33701' ", "mag: 6p", "N", "dia: 12.3'"}, 254)});
    // Magnitude 0 counts as none, and its row at y = 286 stays empty. The class and size keep
    // their rows at 302 and 318 and do not move up.
    cases.push_back({"NGC without magnitude", [r] {
        std::vector<NgcRecord> rec(1);
        rec[0] = {'N', 0, 1976, 'E', 0, 83.6f, 22.0145f, 5, 0, 0};
        CatalogTable<NgcRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_ngc_object(t, kRa, kDecl, r);
    },
    std::vector<Text>{{476, 238, "NGC"}, {504, 238, "1976"}, {476, 302, "E"}, {476, 318, "dia:  0.5'"}} +
        column({kRaHm, "Decl:+22\33701' "}, 254)});

    // Both magnitudes are printed as stored, 71 and 81, with no decimal point, and they share the
    // row at 286 as two separate texts. The lines after them therefore restart at 302.
    cases.push_back({"GCVS4", [r] {
        std::vector<GcvsRecord> rec(1);
        set_text(rec[0].name, "RR Lyr");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].maxMag = 71;
        rec[0].minMag = 81;
        set_text(rec[0].varType, "RRAB");
        rec[0].period = 0.5668;
        set_text(rec[0].spectralType, "A5-F7");
        CatalogTable<GcvsRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_gcvs_star(t, kRa, kDecl, r);
    },
    std::vector<Text>{{500, 238, "RR Lyr"}, {476, 286, "mag: 71"}, {540, 286, "-  81"}} +
        column({kRaHms1, kDeclDms}, 254) + column({"type:RRAB", "P:0.566800", "SP:A5-F7"}, 302)});

    cases.push_back({"NSV", [r] {
        std::vector<NsvRecord> rec(1);
        rec[0].number = 123;
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].maxMag = 105;
        rec[0].minMag = 112;
        set_text(rec[0].type, "EA");
        CatalogTable<NsvRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_nsv_star(t, kRa, kDecl, r);
    },
    std::vector<Text>{{500, 238, "NSV  123"}, {476, 286, "mag:105"}, {540, 286, "- 112"}, {500, 302, "EA"}} +
        column({kRaHms1, kDeclDms}, 254)});

    // The magnitude is printed as stored, but the axes are in tenths of a minute: 25 gives 2.5'.
    cases.push_back({"UGC", [r] {
        std::vector<UgcRecord> rec(1);
        rec[0].number = 1234;
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].mag = 145;
        rec[0].majorAxis = 25;
        rec[0].minorAxis = 12;
        rec[0].positionAngle = 45;
        set_text(rec[0].galaxyClass, "Sb");
        CatalogTable<UgcRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_ugc_galaxy(t, kRa, kDecl, r);
    },
    std::vector<Text>{{500, 238, "UGC1234"}} +
        column({kRaHm, kDeclDm, "pmag:145", "major axis: 2.5'", "minor axis: 1.2'", "P.A.: 45\337", "class:Sb"},
               254)});

    cases.push_back({"ESO", [r] {
        std::vector<EsoRecord> rec(1);
        set_text(rec[0].name, "123-G45");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].mag = 1450;
        rec[0].majorAxis = 25;
        rec[0].minorAxis = 12;
        rec[0].positionAngle = 170;
        set_text(rec[0].galaxyClass, "SBc");
        CatalogTable<EsoRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_eso_galaxy(t, kRa, kDecl, r);
    },
    std::vector<Text>{{500, 238, "ESO123-G45"}} +
        column({kRaHm, kDeclDm, "pmag:1450", "major axis: 2.5'", "minor axis: 1.2'", "P.A.:170\337", "class:SBc"},
               254)});

    // The units differ from UGC and ESO although the box looks alike: axes are in hundredths, so
    // 250 gives 2.5', and magnitude 1450 prints as 14.50 where ESO prints 1450.
    cases.push_back({"MERCG", [r] {
        std::vector<MercgRecord> rec(1);
        set_text(rec[0].name, "+04-13-045");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].mag = 1450;
        rec[0].majorAxis = 250;
        rec[0].minorAxis = 120;
        rec[0].positionAngle = 5;
        set_text(rec[0].galaxyClass, "Sa");
        set_text(rec[0].ident, "N1234");
        CatalogTable<MercgRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_mercg_galaxy(t, kRa, kDecl, r);
    },
    std::vector<Text>{{500, 238, "MERCG+04-13-045"}} +
        column({kRaHm, kDeclDm, "pmag:14.50", "major axis: 2.5'", "minor axis: 1.2'", "P.A.:  5\337", "class:Sa",
                "ID:N1234"},
               254)});

    cases.push_back({"QSO", [r] {
        std::vector<QsoRecord> rec(1);
        set_text(rec[0].name, "3C 273");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].flux6cm = 43.5f;
        rec[0].flux11cm = 5.25f;
        rec[0].mag = 129;
        CatalogTable<QsoRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_qso(t, kRa, kDecl, r);
    },
    column({"QSO 3C 273", kRaHms1, "Decl:+22\33700'52\"", "mag:12.9", "Flux 6cm: 43.50J", "Flux11cm:  5.25J"})});

    // The flux line ends the first block at y = 286. Its unit has a row of its own at 302,
    // indented to x = 520, which puts the reference at 318.
    cases.push_back({"4C", [r] {
        std::vector<R4cRecord> rec(1);
        set_text(rec[0].name, "22.01");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].flux178 = 123.4f;
        set_text(rec[0].reference, "ABC");
        CatalogTable<R4cRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_r4c_source(t, kRa, kDecl, r);
    },
    column({"RADIO4C 22.01", kRaHms1, kDeclDm1, "Flux 178MHz:  123.4"}) +
        std::vector<Text>{{520, 302, "(W/M**2/HZ)"}, {476, 318, "Ref:ABC"}}});

    // Both infrared catalogues use this record and differ only in the describer and the heading.
    // The zero flux checks that the line is printed as 0.00 and not left out.
    auto iras = [r](int (*describe)(const CatalogTable<IrasRecord>&, double, double, double), const char* name) {
        std::vector<IrasRecord> rec(1);
        set_text(rec[0].name, name);
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].flux12 = 1.5f;
        rec[0].flux25 = 22.25f;
        rec[0].flux60 = 0.0f;
        rec[0].flux100 = 100.0f;
        CatalogTable<IrasRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe(t, kRa, kDecl, r);
    };
    const std::vector<std::string> fluxes{"Flux 12um:  1.50J", "Flux 25um: 22.25J", "Flux 60um:  0.00J",
                                          "Flux100um:100.00J"};
    cases.push_back({"SSS", [iras] { return iras(describe_sss_source, "0534+220"); },
                     column({"IRASSSS 0534+220", kRaHms1, "Decl:+22\33700'52\""}) + column(fluxes, 286)});
    cases.push_back({"PSC", [iras] { return iras(describe_psc_source, "05345+2200"); },
                     column({"IRASPSC 05345+2200", kRaHms1, "Decl:+22\33700'52\""}) + column(fluxes, 286)});

    // Magnitude 678 is in hundredths and prints as 6.78. The right ascension has whole seconds
    // only, so none of the shared strings fits.
    cases.push_back({"ANS", [r] {
        std::vector<AnsRecord> rec(1);
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].mag = 678;
        set_text(rec[0].spectralType, "B3");
        CatalogTable<AnsRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_ans_star(t, kRa, kDecl, r);
    },
    column({"ANS", "R.A.:05h34m24s", kDeclDm1, "vmag: 6.78", "sp:B3"})});

    // The heading is three separate texts at x = 476, 512 and 552. The row at 302 stays empty
    // between the magnitude at 286 and the type at 318.
    cases.push_back({"RNGC", [r] {
        std::vector<RngcRecord> rec(1);
        rec[0] = {1952, 'A', 0, 83.6f, 22.0145f, 84, '5'};
        CatalogTable<RngcRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_rngc_object(t, kRa, kDecl, r);
    },
    std::vector<Text>{{476, 238, "RNGC"}, {512, 238, "1952"}, {552, 238, "A"}, {476, 318, "type:5"}} +
        column({kRaHm, kDeclDm, "mag: 8.4"}, 254)});

    // The diameter is printed in seconds of arc as stored, and the magnitude 97 is in tenths.
    cases.push_back({"PLN", [r] {
        std::vector<PlnRecord> rec(1);
        set_text(rec[0].name, "NGC 6720");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].mag = 97;
        rec[0].diameter = 76;
        CatalogTable<PlnRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_pln_nebula(t, kRa, kDecl, r);
    },
    std::vector<Text>{{476, 238, "PLN"}, {512, 238, "NGC 6720"}} +
        column({"R.A.:05h34.40m", kDeclDm1, "vmag: 9.7", "dia:76\""}, 254)});

    // Shared by the three orbit cases. These four lines take 64 pixels, so a start at 286 puts the
    // next block at 350, and a start at 270 puts it at 334.
    const std::vector<std::string> orbit{"R.A.:05h34m24.00s", "Decl:+22\33700'52.2\" ", "Delta : 0.250",
                                         "Radius: 1.500"};
    // The horizon text is worked out from 83.6f and 22.0145f because the record stores floats.
    // Using the double constants could differ where a printed tenth is about to round.
    cases.push_back({"numbered minor planet", [r] {
        std::vector<MplaRecord> rec(1);
        rec[0].number = 433;
        set_text(rec[0].name, "Eros");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].r = 1.5f;
        rec[0].delta = 0.25f;
        rec[0].mag = 112;
        CatalogTable<MplaRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_minor_planet(t, kRa, kDecl, r);
    },
    column({"Minor Planet", "No.433", "Eros"}) + column(orbit, 286) +
        column({"vmag:11.2", horizon(83.6f, 22.0145f)}, 350)});
    cases.push_back({"unnumbered minor planet", [r] {
        std::vector<UnmpRecord> rec(1);
        set_text(rec[0].name, "1998 KY26");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].r = 1.5f;
        rec[0].delta = 0.25f;
        rec[0].mag = 112;
        CatalogTable<UnmpRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_unnumbered_minor_planet(t, kRa, kDecl, r);
    },
    column({"Undefined MP", "1998 KY26"}) + column(orbit, 270) +
        column({"vmag:11.2", horizon(83.6f, 22.0145f)}, 334)});
    // Designation and name share one row, the name in brackets, and the second designation has the
    // next. Magnitude -8 prints as -0.8.
    cases.push_back({"comet", [r] {
        std::vector<CometRecord> rec(1);
        set_text(rec[0].designation, "C/1995 O1");
        set_text(rec[0].secondDesignation, "1995II");
        set_text(rec[0].name, "Hale-Bopp");
        rec[0].ra = 83.6f;
        rec[0].dec = 22.0145f;
        rec[0].r = 1.5f;
        rec[0].delta = 0.25f;
        rec[0].mag = -8;
        CatalogTable<CometRecord> t;
        t.records = rec.data();
        t.count = 1;
        return describe_comet(t, kRa, kDecl, r);
    },
    column({"COMET", "C/1995 O1(Hale-Bopp)", "1995II"}) + column(orbit, 286) +
        column({"m1:-0.8", horizon(83.6f, 22.0145f)}, 350)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx_clear_device();
        // The headless clock is read around the call, so the 50 ms of the click are measured
        // exactly and do not depend on the speed of the machine.
        const int64_t before = headless_now_ms();
        EXPECT_EQ(c.describe(), 1);
        EXPECT_EQ(headless_now_ms() - before, 50) << "one click";
        EXPECT_EQ(headless_last_tone_hz(), 440);
        // Has to come before expected_region, which clears the page.
        const std::vector<uint8_t> drawn = box_region();
        const std::vector<uint8_t> expected = expected_region(c.expected);
        int wrong = 0, firstX = -1, firstY = -1;
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i] != expected[i] && wrong++ == 0) {
                // The increment in the condition counts each differing pixel, but this body runs
                // only for the first. Index 181, for example, is pixel (461, 221).
                firstX = 460 + static_cast<int>(i % 180);
                firstY = 220 + static_cast<int>(i / 180);
            }
        EXPECT_EQ(wrong, 0) << "first differing pixel at (" << firstX << "," << firstY << ")";
    }
}

TEST_F(DescriberTest, TheTestIsStrictAndTakesNoWrapOrCosine) {
    // A row of PPM stars around the pointer at Decl. 60 (where cos Decl. would
    // widen the R.A. box to 0.2): only those strictly within 0.1 in each
    // coordinate match.
    struct Offset {
        double dRa, dDecl;
        int matches;
    };
    // 0.099 in both coordinates is about 0.14 away and still matches, so the test is a box and not
    // a circle. The offset 0.15 lies inside the 0.2 that a cosine correction would allow and must
    // not match.
    const Offset offsets[] = {{0.0, 0.0, 1},  {0.099, 0.099, 1}, {-0.099, -0.099, 1}, {0.101, 0.0, 0},
                              {0.15, 0.0, 0}, {0.0, -0.101, 0},  {0.0, 0.125, 0}};
    for (const Offset& o : offsets) {
        std::vector<StarPlotRecord> rec{{ra_units(100.0 + o.dRa), decl_units(60.0 + o.dDecl), 50}};
        std::vector<StarIdRecord> ids{{1, 0, 0, 0, 0}};
        StarTable t;
        t.records = rec.data();
        t.parallel = ids.data();
        t.count = 1;
        EXPECT_EQ(describe_ppm_star(t, 100.0, 60.0, 0.1), o.matches) << o.dRa << " " << o.dDecl;
    }
    // Just below 360 is far from just above 0.
    std::vector<StarPlotRecord> rec{{ra_units(359.98), 0, 50}};
    std::vector<StarIdRecord> ids{{1, 0, 0, 0, 0}};
    StarTable t;
    t.records = rec.data();
    t.parallel = ids.data();
    t.count = 1;
    // The two are 0.04 degree apart across 0h, but their plain difference is 359.96.
    EXPECT_EQ(describe_ppm_star(t, 0.02, 0.0, 0.1), 0);
    // Records past the count are not looked at; an empty table draws nothing.
    t.count = 0;
    gfx_clear_device();
    // The pointer is exactly on the record still in the array, so only the zero count can prevent
    // a match. A drawn box would have painted over the cleared pixel checked next.
    EXPECT_EQ(describe_ppm_star(t, 359.98, 0.0, 0.1), 0);
    EXPECT_EQ(gfx_get_pixel(500, 300), 0);
    EXPECT_EQ(describe_ppm_star(StarTable{}, 359.98, 0.0, 0.1), 0);
}

TEST_F(DescriberTest, SpectralTypesAndZones) {
    struct Code {
        unsigned code;
        const char* text;
    };
    // The tens pick the letter in the order O B A F G K M R S and the units are the subclass: 57
    // is 5 for K, then 7. The tested codes from 100 up have no letter.
    const Code codes[] = {{0, "SP:O0"},  {19, "SP:B9"},        {25, "SP:A5"},        {38, "SP:F8"},
                          {40, "SP:G0"}, {57, "SP:K7"},        {63, "SP:M3"},        {72, "SP:R2"},
                          {85, "SP:S5"}, {100, "SP:Undefined"}, {105, "SP:Undefined"}, {255, "SP:Undefined"}};
    for (const Code& c : codes) EXPECT_EQ(spectral_text(c.code), c.text) << c.code;

    struct Zone {
        double decl;
        const char* text;
    };
    // The zone drops the fraction towards zero, so 35.7 gives +35 and -1.5 gives -1. It has to be
    // a floating-point value, since -0.4 must print as -0 and an integer zero has no sign.
    const Zone zones[] = {{35.7, "+35"}, {35.0, "+35"}, {0.2, "+0"}, {-0.4, "-0"}, {-1.5, "-1"}, {89.9, "+89"}};
    for (const Zone& z : zones) {
        char text[16];
        std::snprintf(text, sizeof text, "%+02.0lf", agk3_zone(z.decl));
        EXPECT_STREQ(text, z.text) << z.decl;
    }
}

}  // namespace

// The box's R.A. and Decl. carry exactly when a field would print as 60 at
// its own precision (here 0.1 s of time and 1" of arc), and 24h shows as 0h.
TEST(DescriberCarry, FieldsCarryAtTheirPrintedPrecision) {
    // skycat_box returns the lines without drawing them, so this test needs neither the fixture
    // nor the screen. The other fields stay zero, as only the position matters here.
    SkycatRecord star{};
    // 23h59m59.97s and +10°59'59.6": both print as 60 at their precision.
    star.dec = static_cast<int32_t>((10.0 + 59.0 / 60.0 + 59.6 / 3600.0) * 1e7);
    // One second of time is 1/240 degree, so this is 0.03s before 24h. The value, about 3.6e9, is
    // too large for a signed 32-bit integer, hence the unsigned cast.
    star.ra = static_cast<uint32_t>((360.0 - 0.03 / 240.0) * 1e7);
    std::vector<std::string> texts;
    for (const InfoLine& line : skycat_box(star, 0)) texts.push_back(line.text);
    // At a tenth of a second 59.97 rounds to 60.0, which carries through minutes and hours to 24h
    // and is shown as 00h. In the same way 59.6" carries +10°59' to +11°00'00".
    EXPECT_NE(std::find(texts.begin(), texts.end(), "R.A.:00h00m00.0s"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Decl:+11\33700'00\" "), texts.end()) << ::testing::PrintToString(texts);
}
