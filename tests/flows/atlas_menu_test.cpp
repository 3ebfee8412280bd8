// The atlas menu through zeda-batch, as a user works it: a chart is drawn on
// fixture catalogues, then each command is given and the next snapshot shows
// its effect (the panel's values, the chart, the readout, the main screen).
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "tests/catalog/catalog_fixture.h"
#include "tests/support/flow_support.h"
#include "ui/screen.h"

namespace {

// Atlas, "Drawing", then " O K  " of the control panel.
const char* const kDrawChart =
    "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
    "click left 40 58\nwait 300\nclick left 100 272\nwait 1000\n";

// A left or right click that rests on the spot first.
std::string click(const char* button, int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "move " + at + "\nwait 20\nclick " + button + " " + at + "\nwait 500\n";
}

// Item `item` of the pull-down that a right click at (x, y) opens there.
std::string choose(int x, int y, int item) {
    const std::string itemAt = std::to_string(x + 20) + " " + std::to_string(y + 16 * (item - 1) + 8);
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\nclick right " + std::to_string(x) +
           " " + std::to_string(y) + "\nwait 100\nmove " + itemAt + "\nwait 50\nclick left " + itemAt +
           "\nwait 500\n";
}

// The chart of the fixtures: 06h +20, range 20 degrees.
void write_sky(const std::filesystem::path& dir, const std::string& extraIni = "") {
    // One bright star in the field.
    flow::write_file(dir / "YCBS.BIN", catalog_test::ycbs_record(90 * 40, 20 * 60, 20, 40, 0, 0));
    // A Sky Catalogue file sorted by R.A.: filler far south, one star in the
    // field and one at +40, one chart height north of the centre.
    std::string skycat;
    int seq = 1;
    for (int i = 0; i < 300; ++i) {
        const int minutes = i * 1440 / 300;
        if (minutes / 60 == 6 && minutes % 60 == 0) {
            skycat += catalog_test::skycat_line(seq++, 5, 56, 0, "+18", 0, 0, 0, 0, 50, "K0");
            skycat += catalog_test::skycat_line(seq++, 6, 0, 0, "+40", 0, 0, 0, 0, 40, "A0");
        }
        skycat += catalog_test::skycat_line(seq++, minutes / 60, minutes % 60, 0, "-60", 0, 0, 0, 0, 60, "G2");
    }
    flow::write_file(dir / "SKYCAT.DAT", skycat);
    flow::write_file(dir / "zeda.ini", "YCBSDIR=.\nSKYCATDIR=.\nYCBS=ON\nSKYCAT=ON\nCenterRA=6\nCenterDecl=20\n"
                                       "Range=20\n" + extraIni);
}

flow::RunResult run_script(const std::filesystem::path& dir, const std::string& script) {
    flow::write_file(dir / "s.txt", script);
    return flow::run_in(dir, flow::bin_dir() + "/zeda-batch --clock '2026-03-01 00:00:00' --script s.txt");
}

flow::IndexedImage snapshot(const std::filesystem::path& file) {
    flow::IndexedImage img;
    EXPECT_TRUE(flow::read_png(file, &img)) << file;
    return img;
}

// The snapshot shows `text` in the default font at (x, y): its glyph pixels
// in `ink`, the rest of its 8-pixel band in `paper`.
::testing::AssertionResult shows_text(const flow::IndexedImage& img, int x, int y, const std::string& text, int ink,
                                      int paper) {
    gfx_open(0);
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(15);
    gfx_out_text_xy(x, y, text.c_str());
    for (int py = y; py < y + 8; ++py)
        for (int px = x; px < x + 8 * static_cast<int>(text.size()); ++px) {
            const int want = gfx_get_pixel(px, py) == 15 ? ink : paper;
            if (img.at(px, py) != want)
                return ::testing::AssertionFailure() << "\"" << text << "\" at (" << x << "," << y << "): pixel ("
                                                     << px << "," << py << ") is " << img.at(px, py);
        }
    return ::testing::AssertionSuccess();
}

// The panel's yellow values.
::testing::AssertionResult panel_shows(const flow::IndexedImage& img, const std::string& ra, const std::string& decl,
                                       const std::string& range) {
    auto r = shows_text(img, 528, 40, ra, 14, 0);
    if (r) r = shows_text(img, 520, 56, decl, 14, 0);
    if (r) r = shows_text(img, 528, 72, range, 14, 0);
    return r;
}

TEST(AtlasMenuFlow, ZoomFinderArrowsInitReadoutAndEnd) {
    auto dir = flow::scratch_dir("atlas-menu");
    write_sky(dir);
    std::string script = kDrawChart;
    script += "snap 0.png\nmove 200 199\nwait 20\ntext readout.txt\nmove 450 300\nwait 20\ntext blank.txt\n";
    script += click("left", 436, 214) + "snap 1.png\n";   // Zoom in: x 0.8
    script += click("right", 436, 214) + "snap 2.png\n";  // out: x 1.2
    script += click("left", 475, 312) + "snap 3.png\n";   // finder arrow east
    script += click("left", 552, 235) + "snap 4.png\n";   // north
    script += choose(200, 150, 3) + "snap 5.png\n";        // " Init "
    script += choose(200, 150, 6) + "wait 500\nsnap 6.png\ntext main.txt\n";  // " End "
    auto r = run_script(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    EXPECT_TRUE(panel_shows(snapshot(dir / "0.png"), "06h00m00.00s", "+20\337" "00'00.0\"", "20\337" "00'00.0\""));
    EXPECT_TRUE(panel_shows(snapshot(dir / "1.png"), "06h00m00.00s", "+20\337" "00'00.0\"", "16\337" "00'00.0\""));
    EXPECT_TRUE(panel_shows(snapshot(dir / "2.png"), "06h00m00.00s", "+20\337" "00'00.0\"", "19\337" "12'00.0\""));
    // One chart height (19.2 degrees) east: R.A. 109.2 degrees, then north.
    EXPECT_TRUE(panel_shows(snapshot(dir / "3.png"), "07h16m48.00s", "+20\337" "00'00.0\"", "19\337" "12'00.0\""));
    EXPECT_TRUE(panel_shows(snapshot(dir / "4.png"), "07h16m48.00s", "+39\337" "12'00.0\"", "19\337" "12'00.0\""));
    // " Init " goes back to the position the control panel left.
    EXPECT_TRUE(panel_shows(snapshot(dir / "5.png"), "06h00m00.00s", "+20\337" "00'00.0\"", "20\337" "00'00.0\""));

    // The readout at the chart centre, white, and blank over the panel.
    const auto readout = flow::lines_of(flow::read_file(dir / "readout.txt"));
    ASSERT_EQ(readout.size(), 25u);
    EXPECT_EQ(readout[6].substr(66, 12), "06h00m00.00s");
    EXPECT_EQ(readout[7].substr(66, 12), "+20\337" "00'00.0\"");
    const auto blank = flow::lines_of(flow::read_file(dir / "blank.txt"));
    EXPECT_EQ(blank[6].substr(66, 12), std::string(12, ' '));
    EXPECT_EQ(blank[7].substr(66, 12), std::string(12, ' '));

    // " End " leaves the atlas: the main screen's clock line is back and the
    // chart is gone.
    const auto main = flow::lines_of(flow::read_file(dir / "main.txt"));
    ASSERT_EQ(main.size(), 25u);
    EXPECT_NE(main[0].find("(JST) MoonAge:"), std::string::npos) << main[0];
    const flow::IndexedImage end = snapshot(dir / "6.png");
    EXPECT_NE(end.at(0, 200), 9) << "no chart frame";
}

TEST(AtlasMenuFlow, ReDrawReadsTheCataloguesAgain) {
    auto dir = flow::scratch_dir("atlas-menu-redraw");
    write_sky(dir);
    std::string script = kDrawChart;
    script += click("left", 552, 235) + "snap moved.png\n";  // north by one chart height, to +40
    script += choose(200, 150, 4) + "snap read.png\n";        // " ReDraw "
    auto r = run_script(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const flow::IndexedImage moved = snapshot(dir / "moved.png");
    const flow::IndexedImage read = snapshot(dir / "read.png");
    EXPECT_TRUE(panel_shows(moved, "06h00m00.00s", "+40\337" "00'00.0\"", "20\337" "00'00.0\""));
    // The star at +40 was not in the tables of the first field; the reading
    // for the new field finds it at the centre, in the Sky Catalogue colour.
    EXPECT_EQ(moved.at(200, 199), 0);
    EXPECT_EQ(read.at(200, 199), 10);
    EXPECT_TRUE(panel_shows(read, "06h00m00.00s", "+40\337" "00'00.0\"", "20\337" "00'00.0\""));
}

TEST(AtlasMenuFlow, WideChartInAndOut) {
    auto dir = flow::scratch_dir("atlas-menu-wide");
    write_sky(dir);
    std::string script = kDrawChart;
    script += click("left", 416, 10) + "snap wide.png\n";  // the square icon
    script += choose(100, 60, 7) + "snap status.png\n";     // " Data ": the status line
    script += click("left", 436, 214) + "snap inert.png\n"; // " Zoom " is chart here: recentres
    script += choose(100, 60, 9) + "snap back.png\n";       // " Return "
    auto r = run_script(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const flow::IndexedImage wide = snapshot(dir / "wide.png");
    EXPECT_NE(wide.at(500, 10), 3) << "no title bar";
    EXPECT_EQ(wide.at(639, 200), 9) << "the frame runs the whole width";
    EXPECT_EQ(wide.at(400, 300), 0) << "no panel";
    // halfRange x 399/640: the height 12.47 degrees, the width 20 again.
    const flow::IndexedImage status = snapshot(dir / "status.png");
    EXPECT_TRUE(shows_text(status, 208, 383, "RA:06h00m00.00s", 0, 15));
    EXPECT_TRUE(shows_text(status, 464, 383, "Range: 20.00\337x 12.47\337", 0, 15));
    const flow::IndexedImage inert = snapshot(dir / "inert.png");
    EXPECT_FALSE(shows_text(inert, 208, 383, "RA:06h00m00.00s", 0, 15)) << "the click centred the chart";
    EXPECT_TRUE(shows_text(inert, 464, 383, "Range: 20.00\337x 12.47\337", 0, 15)) << "and zoomed nothing";
    // Back: the panel, and the range as before within rounding.
    const flow::IndexedImage back = snapshot(dir / "back.png");
    EXPECT_EQ(back.at(500, 10), 3);
    EXPECT_TRUE(shows_text(back, 528, 72, "20\337" "00'00.0\"", 14, 0));
}

// A date step redraws from the tables but places the comets and minor
// planets again: their marks move.
struct OrbitCase {
    const char* file;
    const char* line;
    const char* ini;
    int colour;  // of the mark
};

void PrintTo(const OrbitCase& c, std::ostream* os) { *os << c.file; }

class DateChangeFlow : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(DateChangeFlow, MarksMoveOnTheNextRedraw) {
    const OrbitCase& c = GetParam();
    auto dir = flow::scratch_dir(std::string("atlas-menu-date-") + c.file);
    flow::write_file(dir / c.file, std::string(c.line) + "\n");
    flow::write_file(dir / "YCBS.BIN", catalog_test::ycbs_record(26 * 40, 5 * 60, 30, 40, 0, 0));
    flow::write_file(dir / "zeda.ini", std::string("YCBSDIR=.\nYCBS=ON\nRange=20\n") + c.ini);
    std::string script = kDrawChart;
    script += "snap read.png\n";
    script += choose(200, 150, 3) + "snap same.png\n";                 // " Init ": a redraw, same date
    script += click("left", 448 + 8 * 8 + 3, 30) + "snap later.png\n";  // the day's tens: 10 days on
    auto r = run_script(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const auto marks = [&c](const flow::IndexedImage& img) {
        std::set<std::pair<int, int>> at;
        for (int y = 1; y < 399; ++y)
            for (int x = 1; x < 399; ++x)
                if (img.at(x, y) == c.colour) at.insert({x, y});
        return at;
    };
    const auto read = marks(snapshot(dir / "read.png"));
    const auto same = marks(snapshot(dir / "same.png"));
    const auto later = marks(snapshot(dir / "later.png"));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(same, read) << "a redraw on the same date plots the positions kept";
    ASSERT_FALSE(later.empty());
    EXPECT_NE(later, read) << "ten days later the object stands elsewhere";
    // Both move east (to the left) in these ten days.
    EXPECT_LT(later.begin()->first, read.begin()->first);
}

INSTANTIATE_TEST_SUITE_P(
    AtlasMenuFlow, DateChangeFlow,
    ::testing::Values(
        // Ceres: at 2026-03-01 near R.A. 24.8, Decl. +4.1, 3.3 degrees east ten days later.
        OrbitCase{"MPLA.DAT",
                  "    1 Ceres           2459800.50   3.33 0.12 334.32717  73.53163  80.26644  10.58680 0.0786358 "
                  "0.21418055  2.7666190 1 Ceres (A801 AA), MBA                      ",
                  "MPDIR=.\nMPLA=ON\nCenterRA=1.75\nCenterDecl=5\n", 12},
        // 5D/Brorsen's old orbit: near R.A. 345.8, Decl. -25.4, 3.9 degrees east ten days later.
        OrbitCase{"COMET.DAT",
                  "1879 5D    79 Mar. 31.03410  0.5898470 0.809796         14.94680 102.96760  29.3821079 Apr.  1  "
                  "     IAUCAT03                       5D/Brorsen                     8.3 10.0           5D/Brorsen, "
                  "JFc                                                           ",
                  "COMETDIR=.\nCOMET=ON\nCenterRA=23.1667\nCenterDecl=-25\n", 14}),
    [](const ::testing::TestParamInfo<OrbitCase>& p) { return p.index == 0 ? "MinorPlanet" : "Comet"; });

}  // namespace
