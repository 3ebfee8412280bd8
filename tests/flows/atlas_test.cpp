// Atlas -> Drawing -> " O K  " through zeda-batch, on fixture catalogues the
// test writes itself: the stars land at the pixels the projection gives and
// the panel texts stand at theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"
#include "ui/control_panel.h"
#include "ui/screen.h"

namespace {

struct FixtureStar {
    double raDeg, declDeg;
    int mag10;
};

// Spectral code 40 (G), no proper motion; positions truncated to the file's units.
std::string ycbs_bytes(const std::vector<FixtureStar>& stars) {
    std::string out;
    for (const FixtureStar& s : stars)
        out += catalog_test::ycbs_record(static_cast<int>(s.raDeg * 40), static_cast<int>(s.declDeg * 60), s.mag10,
                                         40, 0, 0);
    return out;
}

// The fixture sky of the atlas flows (bright stars and a Sky Catalogue about
// 6h +20) and a script that draws it and snaps chart.png; `beforeOk` is played
// between the control panel's coming up and the click on " O K  ". Returns
// the stars.
const std::vector<FixtureStar>& write_fixture_sky(const std::filesystem::path& dir, const std::string& extraIni,
                                                  const std::string& beforeOk = "") {
    static const std::vector<FixtureStar> stars = {
        {90.0, 20.0, 10}, {93.0, 24.0, 20}, {86.5, 15.5, 15}, {91.0, 12.0, 30}, {200.0, -40.0, 10},
    };
    flow::write_file(dir / "YCBS.BIN", ycbs_bytes(stars));
    flow::write_file(dir / "SKYCAT.DAT", flow::skycat_about_6h());
    flow::write_file(dir / "zeda.ini",
                     "YCBSDIR=.\nSKYCATDIR=.\nYCBS=ON\nSKYCAT=ON\nCenterRA=6\nCenterDecl=20\nRange=20\n" + extraIni);
    flow::write_file(dir / "s.txt", flow::atlas_chart_script(beforeOk));
    return stars;
}

TEST(AtlasFlow, DrawingShowsTheFixtureStarsAndThePanel) {
    auto dir = flow::scratch_dir("atlas");
    const std::vector<FixtureStar>& stars = write_fixture_sky(dir, "");
    auto r = flow::run_atlas_script(dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "chart.png", &img));

    // The same chart geometry in this process.
    flow::atlas_chart_geometry(90.0, 20.0, 10.0);
    for (size_t i = 0; i + 1 < stars.size(); ++i) {
        int16_t x, y;
        sky_to_screen(static_cast<int>(stars[i].raDeg * 40) / 40.0, static_cast<int>(stars[i].declDeg * 60) / 60.0,
                      &x, &y);
        ASSERT_GT(x, 0);
        ASSERT_LT(x, 399);
        EXPECT_EQ(img.at(x, y), 15) << "star " << i << " at " << x << "," << y;
    }
    // The Sky Catalogue stars in their colour, 10.
    for (auto [ra, decl] : {std::pair{88.0, 17.0}, std::pair{91.0, 22.5}}) {
        int16_t x, y;
        sky_to_screen(ra, decl, &x, &y);
        EXPECT_EQ(img.at(x, y), 10) << "Sky Catalogue star at " << x << "," << y;
    }
    // A dark spot away from every star.
    EXPECT_EQ(img.at(300, 350), 0);
    // The chart frame and the status panel.
    EXPECT_EQ(img.at(0, 200), 9);
    EXPECT_EQ(img.at(500, 10), 3) << "title bar";
    for (const char* label : {"Center R.A.  :", "Center Decl. :", "Range        :"}) {
        const int y = label[7] == 'R' ? 40 : (label[7] == 'D' ? 56 : 72);
        for (auto [px, py] : flow::text_pixels(408, y, label)) EXPECT_EQ(img.at(px, py), 15) << label;
    }
    // The centre in yellow: 06h00m00.00s.
    for (auto [px, py] : flow::text_pixels(528, 40, "06h00m00.00s")) EXPECT_EQ(img.at(px, py), 14);
    for (auto [px, py] : flow::text_pixels(528, 72, "20\337" "00'00.0\"")) EXPECT_EQ(img.at(px, py), 14);
}

// An ESC typed before the reading pass (here on the control panel, which
// reads no keys) is not taken for a cancel of the reading.
TEST(AtlasFlow, KeysTypedBeforeTheReadingDoNotCancelIt) {
    auto plain = flow::scratch_dir("atlas-plain");
    auto typed = flow::scratch_dir("atlas-typed");
    write_fixture_sky(plain, "");
    write_fixture_sky(typed, "", "key ESC\nwait 50\n");
    for (const auto& dir : {plain, typed}) {
        auto r = flow::run_atlas_script(dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    EXPECT_EQ(flow::read_file(plain / "chart.png"), flow::read_file(typed / "chart.png"));
}

TEST(AtlasFlow, NothingSelectedSaysSo) {
    auto dir = flow::scratch_dir("atlas-empty");
    flow::write_file(dir / "s.txt",
                     "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
                     "click left 40 58\nwait 300\nclick left 100 272\nwait 500\ntext t.txt\n");
    auto r = flow::run_in(dir, flow::bin_dir() + "/zeda-batch --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = flow::lines_of(flow::read_file(dir / "t.txt"));
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[23].substr(4, 35), "Datafile not select in File Control");
}

// A mono chart: the chart area white, the stars in colour 0 (as read, before
// any redraw).
TEST(AtlasFlow, MonoDrawsBlackStarsOnWhite) {
    auto dir = flow::scratch_dir("atlas-mono");
    const std::vector<FixtureStar>& stars = write_fixture_sky(dir, "Mono=ON\n");
    auto r = flow::run_atlas_script(dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "chart.png", &img));
    flow::atlas_chart_geometry(90.0, 20.0, 10.0);
    for (size_t i = 0; i + 1 < stars.size(); ++i) {
        int16_t x, y;
        sky_to_screen(static_cast<int>(stars[i].raDeg * 40) / 40.0, static_cast<int>(stars[i].declDeg * 60) / 60.0,
                      &x, &y);
        EXPECT_EQ(img.at(x, y), 0) << "star " << i << " at " << x << "," << y;
    }
    for (auto [ra, decl] : {std::pair{88.0, 17.0}, std::pair{91.0, 22.5}}) {
        int16_t x, y;
        sky_to_screen(ra, decl, &x, &y);
        EXPECT_EQ(img.at(x, y), 0) << "Sky Catalogue star at " << x << "," << y;
    }
    EXPECT_EQ(img.at(300, 350), 15);
    EXPECT_EQ(img.at(20, 20), 15);
}

// One click on the magnitude's point adds 0.5 once; one on Zoom makes the
// range 0.8 times once. Held for 600 ms a step repeats at the 250 ms pace.
TEST(AtlasFlow, OneClickOneStepOnTheControlPanel) {
    const struct {
        const char* what;
        int x, y, holdMs;
        const char* magnitude;
        const char* range;
    } cases[] = {
        {"point 100 ms", 428, 158, 100, " 7.0", "10\33700'00.0\" "},
        {"point 600 ms", 428, 158, 600, " 8.0", "10\33700'00.0\" "},
        {"zoom 100 ms", 436, 214, 100, " 6.5", "08\33700'00.0\" "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = flow::scratch_dir("atlas-step");
        flow::write_file(dir / "zeda.ini", "Range=10\n");
        flow::write_file(dir / "s.txt",
                         "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
                         "click left 40 58\nwait 300\nmove " +
                             std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 10\npress left\nwait " +
                             std::to_string(c.holdMs) + "\nrelease left\nmove 200 200\nwait 600\nsnap p.png\n");
        auto r = flow::run_in(dir, flow::bin_dir() + "/zeda-batch --script s.txt");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        flow::IndexedImage img;
        ASSERT_TRUE(flow::read_png(dir / "p.png", &img));
        const struct {
            int x, y;
            const char* text;
            int colour;
        } fields[] = {{408, 150, c.magnitude, 15}, {kRangeFieldX, kRangeFieldY, c.range, 14}};
        for (const auto& f : fields) {
            const auto want = flow::text_pixels(f.x, f.y, f.text);
            ASSERT_FALSE(want.empty());
            int differing = 0;
            for (int py = f.y; py < f.y + 8; ++py)
                for (int px = f.x; px < f.x + 8 * static_cast<int>(std::string(f.text).size()); ++px) {
                    const bool inWant =
                        std::find(want.begin(), want.end(), std::pair<int, int>(px, py)) != want.end();
                    differing += inWant != (img.at(px, py) == f.colour);
                }
            EXPECT_EQ(differing, 0) << f.text;
        }
    }
}

}  // namespace
