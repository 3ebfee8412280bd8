// Sky -> Planetarium and All -> All Star from the main screen through
// zeda-batch: on bright stars the test writes itself (where the zenith, the
// pole and the horizon land, the limits, the panel), and on a copy of the
// imported default sky when it is there. Each view is left with the cross
// icon and the main screen comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "astro/time.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"
#include "ui/screen.h"

namespace {

struct Star {
    double raDeg, declDeg;
    int mag10;
};

// Spectral code 40, no proper motion; positions rounded to the file's units.
std::string ycbs_bytes(const std::vector<Star>& stars) {
    std::string out;
    for (const Star& s : stars)
        out += catalog_test::ycbs_record(static_cast<int>(std::lround(s.raDeg * 40)),
                                         static_cast<int>(std::lround(s.declDeg * 60)), s.mag10, 40, 0, 0);
    return out;
}

// Main screen -> Sky -> " Planetarium ", a snapshot, the cross icon, a
// snapshot; then All -> " All Star ", the same.
const char* const kScript =
    "wait 1100\n"
    "move 140 10\nwait 10\nclick left 140 10\nmove 140 58\nwait 10\nclick left 140 58\nwait 500\n"
    "snap planetarium.png\n"
    "click left 620 10\nwait 500\nsnap main1.png\n"
    "move 200 10\nwait 10\nclick left 200 10\nmove 190 58\nwait 10\nclick left 190 58\nwait 500\n"
    "snap allsky.png\n"
    "click left 620 10\nwait 500\nsnap main2.png\n";

const char* const kClock = "2026-12-31 12:00:00";  // 21h JST

// The main screen is back: its white clock field right of the menu bar and
// its grey ground.
bool main_screen_shown(const flow::IndexedImage& img) { return img.at(630, 18) == 15 && img.at(320, 380) == 7; }

// The chart JulianDay of the run (the clock a second or two on) and the
// planetarium's projection for the default site.
void planetarium_projection() {
    settings_reset(&g_settings);
    ChartSettings& s = g_settings;
    CalendarTime jst{2026, 12, 31, 21, 0, 100};
    s.chartJD = chart_julian_day_from_civil(jst);
    const double lst = local_sidereal_time(s.chartJD, s.site.longitude);
    s.planetariumView = 1;
    s.centerRA = lst;
    s.centerRARad = lst * kRadPerDeg;
    s.centerDecl = s.site.latitude * kDegPerRad;
    s.sinCenterDecl = std::sin(s.site.latitude);
    s.cosCenterDecl = std::cos(s.site.latitude);
    s.chartWidth = 399;
    s.chartHeight = 399;
    s.chartCenterX = 200;
    s.chartCenterY = 199;
    s.pixelsPerDegree = 399 / 90.0 / 2.0;
    s.pixelsPerRadian = s.pixelsPerDegree * kDegPerRad;
}

TEST(SkyViewsFlow, PlanetariumAndAllSkyFromTheMainScreen) {
    planetarium_projection();
    const double lst = g_settings.centerRA;
    // Zenith (disc), north horizon (2 x 2 block at altitude 1), pole
    // (disc), below the southern horizon; for the all-sky view a 4.0 and a
    // 4.1 star far from the others.
    const std::vector<Star> stars = {
        {lst, 35.0, 10},
        {std::fmod(lst + 180.0, 360.0), 56.0, 40},
        {0.0, 90.0, 10},
        {lst, -60.0, 10},
        {std::fmod(lst + 90.0, 360.0), -77.5, 40},
        {std::fmod(lst + 100.0, 360.0), -72.5, 41},
    };
    auto dir = flow::scratch_dir("sky-views");
    flow::write_file(dir / "YCBS.BIN", ycbs_bytes(stars));
    flow::write_file(dir / "zeda.ini", "YCBSDIR=.\nYCBS=ON\n");
    flow::write_file(dir / "s.txt", kScript);
    auto r = flow::run_in(dir, flow::bin_dir() + "/zeda-batch --clock '" + kClock + "' --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "planetarium.png", &img));
    EXPECT_FALSE(main_screen_shown(img));
    // The zenith star covers the centre (200,199); the pole lies 55 degrees
    // up: 55 * 399 / 180 pixels above it.
    EXPECT_EQ(img.at(200, 199), 15);
    EXPECT_EQ(img.at(200, 77), 15);
    EXPECT_EQ(img.at(200, 73), 0) << "above the pole's disc of radius 2";
    // The horizon star at the top of the circle of radius 200.
    int16_t x, y;
    sky_to_screen(std::round(stars[1].raDeg * 40) / 40.0, stars[1].declDeg, &x, &y);
    EXPECT_LE(std::abs(x - 200), 1);
    EXPECT_NEAR(199 - y, 199.5 - 1.0 * 399 / 180.0, 1.0);
    EXPECT_EQ(img.at(x, y), 15);
    // Below the horizon, nothing: the whole sky disc holds exactly the stars
    // above it and the two 4.x stars are too far down to be shown.
    int white = 0;
    for (int py = 0; py < 400; ++py)
        for (int px = 0; px < 400; ++px) white += img.at(px, py) == 15;
    EXPECT_EQ(white, 21 + 21 + 4) << "two discs of radius 2 and one 2 x 2 block";
    // Sky, horizon and panel colours; the site on the panel.
    EXPECT_EQ(img.at(200, 300), 0);
    EXPECT_EQ(img.at(200, 0), 9);
    EXPECT_EQ(img.at(10, 390), 11);
    for (auto [px, py] : flow::text_pixels(408, 96, "longitude : +135.0 (deg)")) EXPECT_EQ(img.at(px, py), 15);
    for (auto [px, py] : flow::text_pixels(408, 112, "latitude  : +35.0 (deg)")) EXPECT_EQ(img.at(px, py), 15);
    // The range of the whole view, 180 degrees, in yellow.
    for (auto [px, py] : flow::text_pixels(528, 72, "180\337" "00'00.0\"")) EXPECT_EQ(img.at(px, py), 14);

    ASSERT_TRUE(flow::read_png(dir / "main1.png", &img));
    EXPECT_TRUE(main_screen_shown(img));

    ASSERT_TRUE(flow::read_png(dir / "allsky.png", &img));
    EXPECT_FALSE(main_screen_shown(img));
    settings_reset(&g_settings);
    g_settings.allSkyView = 1;
    g_settings.chartWidth = 639;
    g_settings.chartHeight = 399;
    g_settings.chartCenterX = 320;
    g_settings.chartCenterY = 199;
    auto at = [&](const Star& s) {
        int16_t sx, sy;
        sky_to_screen(std::round(s.raDeg * 40) / 40.0, std::round(s.declDeg * 60) / 60.0, &sx, &sy);
        return img.at(sx, sy);
    };
    EXPECT_EQ(at(stars[4]), 15) << "4.0: at the limit";
    EXPECT_EQ(at(stars[5]), 0) << "4.1: fainter than the limit";
    EXPECT_EQ(at(stars[3]), 15) << "below the site's horizon, but on the whole sphere";
    EXPECT_EQ(img.at(320, 199), 1) << "the grid, though the lines switch was off";
    EXPECT_EQ(img.at(0, 100), 1) << "the frame";
    for (auto [px, py] : flow::text_pixels(570, 380, "mag: 4.0")) EXPECT_EQ(img.at(px, py), 14);
    for (auto [px, py] : flow::text_pixels(408, 24, "Date:2026/12/31 21h00m")) EXPECT_EQ(img.at(px, py), 14);

    ASSERT_TRUE(flow::read_png(dir / "main2.png", &img));
    EXPECT_TRUE(main_screen_shown(img));
}

// The imported default sky, copied: both views draw their thousands of
// stars, comets and minor planets and give the main screen back.
TEST(SkyViewsFlow, OnACopyOfTheDefaultSky) {
    const std::filesystem::path sky = "/work/sky";
    if (!std::filesystem::exists(sky / "YCBS.BIN")) GTEST_SKIP() << "no imported default sky";
    auto dir = flow::scratch_dir("sky-views-default");
    for (const char* name : {"YCBS.BIN", "COMET.DAT", "MPLA.DAT", "UNMP.DAT"})
        std::filesystem::copy_file(sky / name, dir / name);
    flow::write_file(dir / "zeda.ini",
                     "YCBSDIR=.\nMPDIR=.\nUNMPDIR=.\nCOMETDIR=.\nYCBS=ON\nSun&Moon=ON\nOrbit_Equinox=2000\n"
                     "COMET=ON\nMPLA=ON\nUNMP=ON\n");
    flow::write_file(dir / "s.txt", kScript);
    auto r = flow::run_in(dir, flow::bin_dir() + "/zeda-batch --clock '" + kClock + "' --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    auto count = [](const flow::IndexedImage& img, int colour, int right) {
        int n = 0;
        for (int y = 1; y < 399; ++y)
            for (int x = 1; x < right; ++x) n += img.at(x, y) == colour;
        return n;
    };
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "planetarium.png", &img));
    EXPECT_GT(count(img, 15, 399), 300) << "bright stars";
    EXPECT_GT(count(img, 12, 399), 100) << "minor planets";
    EXPECT_GT(count(img, 14, 399), 100) << "comets";
    ASSERT_TRUE(flow::read_png(dir / "main1.png", &img));
    EXPECT_TRUE(main_screen_shown(img));
    ASSERT_TRUE(flow::read_png(dir / "allsky.png", &img));
    EXPECT_GT(count(img, 15, 639), 300);
    EXPECT_GT(count(img, 12, 639), 100);
    ASSERT_TRUE(flow::read_png(dir / "main2.png", &img));
    EXPECT_TRUE(main_screen_shown(img));
}

}  // namespace
