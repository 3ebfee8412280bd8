// Atlas -> Search from the main screen, through zeda-batch: on fixture files
// and on the sky data that zeda-import made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "astro/orbit_lines.h"
#include "tests/support/flow_support.h"
#include "ui/screen.h"

namespace fs = std::filesystem;

namespace {

// Each test joins the click strings below into one script, runs zeda-batch on it once and then
// examines the snapshots the script saved. Text in a snapshot is checked by line_reads(), which
// draws the expected line with the same graphics routines and compares pixels. The first test uses
// small files written here, so its expected lines are mostly fixed; the second uses the imported
// sky, where zeda-calc supplies the numbers for the comet and the minor planets.
std::string batch() { return flow::bin_dir() + "/zeda-batch"; }
std::string calc() { return flow::bin_dir() + "/tools/zeda-calc"; }

// The main screen's Atlas pull-down, its Search item, and the dialog at (2, 50).
const char* const kOpenSearch =
    "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 74\nwait 10\nclick left 40 74\nwait 300\n";
// A click turns the switch over, so sending the same string a second time puts it back. The waits
// let the program handle one click before the next arrives.
const char* const kNgcSwitch = "click left 30 68\nwait 50\n";
const char* const kCometSwitch = "click left 30 93\nwait 50\n";
const char* const kMplaSwitch = "click left 90 93\nwait 50\n";
const char* const kUnmpSwitch = "click left 150 93\nwait 50\n";
const char* const kSearchButton = "click left 90 125\nwait 50\n";
const char* const kNext = "click left 60 308\nwait 300\n";
const char* const kOk = "click left 60 343\nwait 300\n";
const char* const kCancel = "click left 120 343\nwait 300\n";

// Whether the result line at (x, y) of a snapshot reads exactly text (the
// same text drawn here over the box's colour gives the same pixels).
bool line_reads(const flow::IndexedImage& img, int x, int y, const std::string& text) {
    gfx_open(0);
    gfx_set_fill_style(kSolidFill, 11);
    gfx_bar(5, y, 249, y + 7);
    gfx_set_colour(0);
    gfx_out_text_xy(x, y, text.c_str());
    // The whole width of the box is compared, not just the width of the text, so a longer line
    // that merely begins with the expected text does not pass.
    for (int row = y; row < y + 8; ++row)
        for (int col = 5; col <= 249; ++col)
            if (img.at(col, row) != gfx_get_pixel(col, row)) return false;
    return true;
}

// Hours and minutes are cut, not rounded, and only the seconds keep a fraction: 10.675 degrees is
// 0.71167 h, then 42.7 minutes, then 42 seconds, giving 00h42m42.00s. Cutting this way needs raDeg
// to be 0 or more.
std::string ra_line(double raDeg) {
    double h = raDeg / 15.0;
    int hours = static_cast<int>(h);
    double m = (h - hours) * 60.0;
    int minutes = static_cast<int>(m);
    double s = (m - minutes) * 60.0;
    char text[64];
    std::snprintf(text, sizeof text, "R.A.  :%02dh%02dm%05.2lfs", hours, minutes, s);
    return text;
}

flow::IndexedImage snap(const fs::path& p) {
    flow::IndexedImage img;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A
    // picture that cannot be read marks the test as failed, and the caller goes on with the image
    // as it stands.
    EXPECT_TRUE(flow::read_png(p, &img)) << p;
    return img;
}

TEST(SearchFlow, FixturesNgcThenCometAndTheAtlasOpensOnTheChoice) {
    auto dir = flow::scratch_dir("search-flow");
    flow::write_file(dir / "zeda.ini", "NGCICDIR=.\nCOMETDIR=.\n");
    // Two objects carry the number 224, one of them with the letter I, so that Next has a second
    // match to go to. Object 100 stands before them and must be passed over.
    flow::write_file(dir / "NGC2000.DAT",
                     "  100X00100+1000 1.015\r\n  224X00427+4116 178 4\r\nI 224X02248-1234 0.915\r\n");
    // The number typed for the NGC search also occurs in this line, in 224P/Test, so the one typed
    // word finds something in both searches.
    std::string comet =
        "1986 1P    86 Feb.  5.89532  0.5859781 0.967143        111.33249  58.42008 162.2626994 Feb. 17       "
        "JPL J863/77                    224P/Test                      5.5 10.0 13.6  5.0 1P/Halley, HTC";
    // Blanks fill the line up to 256 characters. The same padded text is parsed again below to get
    // the expected name.
    comet.resize(256, ' ');
    flow::write_file(dir / "COMET.DAT", comet + "\n");
    std::string script = kOpenSearch;
    script += "snap dialog.png\n";
    script += kNgcSwitch;
    script += kCometSwitch;
    script += kSearchButton;
    script += "type 224\nwait 300\nsnap m1.png\n";
    script += kNext;
    script += "snap m2.png\n";
    script += kOk;
    script += "snap comet.png\n";
    // The first OK accepts the NGC object and leads on to the comet; this second one accepts the
    // comet and leads to the atlas.
    script += kOk;
    script += "wait 500\nsnap atlas.png\n";
    flow::write_file(dir / "s.zs", script);
    auto r = flow::run_in(dir, batch() + " --clock '2026-12-31 12:00:00' --script s.zs");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const auto dialog = snap(dir / "dialog.png");
    EXPECT_EQ(dialog.at(100, 55), 11) << "dialog face";
    EXPECT_EQ(dialog.at(30, 125), 3) << "sunken field";
    EXPECT_EQ(dialog.at(12, 125), 0) << "its dark left edge";

    const auto m1 = snap(dir / "m1.png");
    EXPECT_TRUE(line_reads(m1, 8, 176, "  224"));
    EXPECT_TRUE(line_reads(m1, 8, 192, "R.A.  :00h42m42.00s"));
    const auto m2 = snap(dir / "m2.png");
    EXPECT_TRUE(line_reads(m2, 8, 176, "I 224"));
    // An octal escape ends after three digits, so this is the character 0337 followed by 34: the
    // -1234 of the fixture shown as -12 degrees 34 minutes.
    EXPECT_TRUE(line_reads(m2, 8, 208, "Decl. :-12\33734'00.0\""));
    EXPECT_TRUE(line_reads(m2, 16, 224, "mag   :150"));
    // OK on the NGC object, then the comet search runs.
    const auto c = snap(dir / "comet.png");
    CometLine parsed;
    ASSERT_EQ(parse_comet_line(comet + "\n", 1, 0, &parsed), 1);
    EXPECT_TRUE(line_reads(c, 8, 176, parsed.secondDesignation + parsed.name));
    // The atlas's control panel comes up over the found object.
    const auto atlas = snap(dir / "atlas.png");
    int panel = 0;
    for (int y = 120; y < 280; ++y)
        for (int x = 40; x < 370; ++x) panel += atlas.at(x, y) == 11;
    // The area scanned is 330 x 160 = 52800 pixels, and more than 42240 of them must have the face
    // colour. The remaining fifth leaves room for the panel's lettering and edges.
    EXPECT_GT(panel, 330 * 160 * 8 / 10);
    EXPECT_FALSE(line_reads(atlas, 8, 176, parsed.secondDesignation + parsed.name)) << "the dialog is gone";
}

TEST(SearchFlow, TheImportedSkyFindsM31AndPlacesCometsAndMinorPlanets) {
    if (!fs::exists("/work/sky/zeda.ini")) GTEST_SKIP() << "no imported sky in /work/sky";
    auto dir = flow::scratch_dir("search-sky");
    fs::copy_file("/work/sky/zeda.ini", dir / "zeda.ini");
    std::string script = kOpenSearch;
    script += kNgcSwitch;
    script += kSearchButton;
    script += "type 224\nwait 300\nsnap m31.png\n";
    script += kCancel;
    // Each switch is turned off before the next one is turned on, so that every search covers a
    // single catalogue.
    script += kNgcSwitch;  // off again
    script += kCometSwitch;
    script += kSearchButton;
    script += "type Halley\nwait 300\nsnap halley.png\n";
    script += kCancel;
    script += kCometSwitch;
    script += kMplaSwitch;
    script += kSearchButton;
    script += "type Ceres\nwait 300\nsnap ceres.png\n";
    script += kCancel;
    script += kMplaSwitch;
    script += kUnmpSwitch;
    script += kSearchButton;
    script += "type 1927\nwait 300\nsnap unmp.png\n";
    flow::write_file(dir / "s.zs", script);
    auto r = flow::run_in(dir, batch() + " --clock '2026-12-31 12:00:00' --script s.zs");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const auto m31 = snap(dir / "m31.png");
    // NGC objects may be marked with N or with a blank, depending on the form of the imported
    // file, so either is accepted.
    EXPECT_TRUE(line_reads(m31, 8, 176, "N 224") || line_reads(m31, 8, 176, "  224"));
    EXPECT_TRUE(line_reads(m31, 8, 192, "R.A.  :00h42m42.00s"));
    EXPECT_TRUE(line_reads(m31, 8, 208, "Decl. :+41\33716'00.0\""));
    EXPECT_TRUE(line_reads(m31, 16, 256, "Ref.  :Galaxy"));

    // Placed for the chart's date (JST 21:00 is JD 2461406.0 UT; plus the dynamical-time offset) as zeda-calc
    // places the same lines.
    struct Orbit {
        const char* png;
        const char* file;
        const char* magFormat;
    };
    const Orbit orbits[] = {{"halley.png", "COMET.DAT", "m1    :%+5.1lf"},
                            {"ceres.png", "MPLA.DAT", "mag   :%+5.1lf"},
                            {"unmp.png", "UNMP.DAT", "mag   :%+5.1lf"}};
    for (const Orbit& o : orbits) {
        auto q = flow::run_in(dir, calc() + " orbit /work/sky/" + o.file + " 1 2461406.0006960");
        ASSERT_EQ(q.exitCode, 0) << q.err;
        std::istringstream in(q.out);
        // The declination is read only to get at the numbers behind it; it is not compared with
        // the screen.
        double ra = 0, dec = 0, delta = 0, rSun = 0, mag = 0;
        in >> ra >> dec >> delta >> rSun >> mag;
        const auto img = snap(dir / o.png);
        char text[64];
        EXPECT_TRUE(line_reads(img, 8, 192, ra_line(ra))) << o.file << " " << ra_line(ra);
        // Rounded here with the dialog's own number of decimals, since the pixels match only if
        // every printed digit does.
        std::snprintf(text, sizeof text, "Delta :%6.3lf", delta);
        EXPECT_TRUE(line_reads(img, 8, 224, text)) << o.file << " " << text;
        std::snprintf(text, sizeof text, "Radius:%6.3lf", rSun);
        EXPECT_TRUE(line_reads(img, 8, 240, text)) << o.file << " " << text;
        std::snprintf(text, sizeof text, o.magFormat, mag);
        EXPECT_TRUE(line_reads(img, 8, 256, text)) << o.file << " " << text;
    }
    EXPECT_TRUE(line_reads(snap(dir / "ceres.png"), 8, 176, "    1 Ceres           2"));
    EXPECT_TRUE(line_reads(snap(dir / "unmp.png"), 8, 176, "      1927 LA         2"));
}

}  // namespace
