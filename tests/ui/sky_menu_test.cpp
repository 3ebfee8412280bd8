// The sky menu of the planetarium and the all-sky view, pass by pass under
// scripted pointer input: the date, site and magnitude cells, the close icon
// and the Sky pull-down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "astro/time.h"
#include "shell/chart_settings.h"
#include "tests/support/scripted_input.h"
#include "ui/host/headless.h"
#include "ui/host/host.h"
#include "ui/input.h"
#include "ui/planes.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"
#include "ui/view_menus.h"

namespace {

constexpr int kHold = 8;

std::vector<InputStep> click_at(int x, int y, int left, int right) {
    return {{x, y, 0, 0, kHold}, {x, y, left, right, kHold}};
}

std::vector<InputStep> operator+(std::vector<InputStep> a, const std::vector<InputStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<InputStep> kClose = click_at(620, 10, 1, 0);

class SkyMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_open(0);
        mouse_reset();
        text_clear();
        settings_reset(&g_settings);
        g_settings.chartJD = 2461100.5;
        g_settings.limitingMag10 = 50;
        g_settings.planetariumView = 1;
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(0, 0, 639, 399);
        gfx_put_pixel(250, 170, 14);
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        while (host_key_available()) host_key_take();
    }

    static int run(const std::vector<InputStep>& steps) {
        scripted_input_set(steps);
        return sky_menu_run();
    }
};

TEST_F(SkyMenuTest, SiteCellsInDegrees) {
    const struct {
        int x, y, left;
        double longitudeDeg, latitudeDeg;  // the change
    } cases[] = {
        {520, 108, 1, 100.0, 0.0}, {527, 108, 0, -100.0, 0.0}, {528, 101, 1, 10.0, 0.0},
        {536, 115, 1, 1.0, 0.0},   {544, 108, 0, -0.5, 0.0},   {559, 108, 1, 0.1, 0.0},
        {520, 124, 1, 0.0, 10.0},  {528, 117, 0, 0.0, -1.0},   {540, 131, 1, 0.0, 0.5},
        {551, 124, 0, 0.0, -0.1},
    };
    for (const auto& c : cases) {
        settings_reset(&g_settings);
        g_settings.planetariumView = 1;
        const ObserverSite before = g_settings.site;
        sound_tone(1000, 0);
        EXPECT_EQ(run(click_at(c.x, c.y, c.left, !c.left)), 1) << c.x << "," << c.y;
        EXPECT_NEAR(g_settings.site.longitude - before.longitude, c.longitudeDeg * kRadPerDeg, 1e-12) << c.x;
        EXPECT_NEAR(g_settings.site.latitude - before.latitude, c.latitudeDeg * kRadPerDeg, 1e-12) << c.x;
        EXPECT_EQ(headless_last_tone_hz(), 440) << "a click";
    }
    // No bound: the latitude goes past the pole.
    g_settings.site.latitude = 85.0 * kRadPerDeg;
    EXPECT_EQ(run(click_at(520, 124, 1, 0)), 1);
    EXPECT_NEAR(g_settings.site.latitude, 95.0 * kRadPerDeg, 1e-12);

    // Outside the cells (the row edges are exclusive, the longitude ends
    // at 559 and the latitude at 551), and in the all-sky view: nothing.
    const ObserverSite before = g_settings.site;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{519, 108}, {560, 108}, {530, 100}, {552, 124},
                                                               {530, 132}}) {
        EXPECT_EQ(run(click_at(x, y, 1, 0) + kClose), 0) << x << "," << y;
    }
    g_settings.planetariumView = 0;
    g_settings.allSkyView = 1;
    EXPECT_EQ(run(click_at(520, 108, 1, 0) + click_at(520, 124, 0, 1) + kClose), 0);
    EXPECT_EQ(g_settings.site.longitude, before.longitude);
    EXPECT_EQ(g_settings.site.latitude, before.latitude);
}

TEST_F(SkyMenuTest, MagnitudeLimitOfEachView) {
    const struct {
        int planetarium, x, y, left, change;
    } cases[] = {
        {1, 416, 158, 1, 10}, {1, 423, 158, 0, -10}, {1, 424, 151, 1, 5}, {1, 431, 165, 0, -5},
        {1, 432, 158, 1, 1},  {1, 439, 158, 0, -1},  {0, 570, 381, 1, 10}, {0, 639, 399, 0, -10},
    };
    for (const auto& c : cases) {
        g_settings.planetariumView = static_cast<int16_t>(c.planetarium);
        g_settings.allSkyView = static_cast<int16_t>(!c.planetarium);
        g_settings.limitingMag10 = 50;
        EXPECT_EQ(run(click_at(c.x, c.y, c.left, !c.left)), 1) << c.x << "," << c.y;
        EXPECT_EQ(g_settings.limitingMag10, 50 + c.change) << c.x << "," << c.y;
    }
    // Each view's field is inert in the other, and the edges are outside.
    g_settings.planetariumView = 1;
    g_settings.allSkyView = 0;
    g_settings.limitingMag10 = 50;
    EXPECT_EQ(run(click_at(600, 390, 1, 0) + click_at(420, 150, 1, 0) + click_at(440, 158, 1, 0) + kClose), 0);
    g_settings.planetariumView = 0;
    g_settings.allSkyView = 1;
    EXPECT_EQ(run(click_at(420, 158, 1, 0) + click_at(569, 390, 1, 0) + click_at(600, 380, 1, 0) + kClose), 0);
    EXPECT_EQ(g_settings.limitingMag10, 50);
}

TEST_F(SkyMenuTest, DateRowStepsAndTheBandAboveRedraws) {
    // The day's units cell: one day, left +, right -.
    const JulianDay jd = g_settings.chartJD;
    EXPECT_EQ(run(click_at(448 + 8 * 9 + 1, 30, 1, 0)), 1);
    EXPECT_DOUBLE_EQ(g_settings.chartJD, jd + 1.0);
    EXPECT_EQ(run(click_at(448 + 8 * 9 + 1, 39, 0, 1)), 1);
    EXPECT_DOUBLE_EQ(g_settings.chartJD, jd);
    // Elsewhere in 16 < y < 80 over the panel the pass ends with a redraw,
    // stepping nothing; also in the all-sky view.
    g_settings.planetariumView = 0;
    g_settings.allSkyView = 1;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{500, 17}, {400, 50}, {639, 79}, {447, 30}}) {
        EXPECT_EQ(run(click_at(x, y, 1, 0)), 1) << x << "," << y;
    }
    EXPECT_DOUBLE_EQ(g_settings.chartJD, jd);
    EXPECT_EQ(run(click_at(500, 16, 1, 0) + click_at(399, 30, 1, 0) + kClose), 0) << "just outside";
}

TEST_F(SkyMenuTest, SkyPullDown) {
    // The menu opens at the pointer; the pointer rests on an item to mark it.
    const auto choose = [](int item) {
        std::vector<InputStep> steps = click_at(200, 150, 0, 1);
        const int iy = 150 + 16 * (item - 1) + 8;
        steps.push_back({220, iy, 0, 0, 30});
        steps.push_back({220, iy, 1, 0, kHold});
        return steps;
    };
    EXPECT_EQ(run(choose(1)), 1);
    EXPECT_EQ(g_settings.raDecLines, 1);
    EXPECT_EQ(run(choose(1)), 1);
    EXPECT_EQ(g_settings.raDecLines, 0);
    EXPECT_EQ(run(choose(2)), 1);
    EXPECT_EQ(g_settings.spectralColours, 1);
    // " Gsave " asks for a name and saves the three planes of the screen
    // under it; the menu goes on, the chart under the menu is back.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zeda-skymenu-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char c : (dir / "sky").string()) headless_push_key(static_cast<unsigned char>(c));
    headless_push_key(kKeyReturn);
    // Each typed key takes a poll of the prompt: the pointer rests meanwhile.
    EXPECT_EQ(run(choose(3) + std::vector<InputStep>{{300, 300, 0, 0, 100}} + kClose), 0);
    EXPECT_EQ(text_row(1).substr(9, 17), "Input file name :");
    EXPECT_FALSE(host_key_available());
    EXPECT_EQ(g_screen.pages[0][170][250], 14);
    EXPECT_EQ(g_screen.pages[0][160][210], 0);
    std::vector<uint8_t> screen[3];
    planes_from_page(0, screen);
    const char* const extensions[3] = {".b1", ".r1", ".g1"};
    for (const int plane : {kBluePlane, kRedPlane, kGreenPlane}) {
        std::ifstream in(dir / (std::string("sky") + extensions[plane]), std::ios::binary);
        const std::vector<uint8_t> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(saved, screen[plane]) << extensions[plane] << ": the chart, without the menu over it";
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run(choose(4)), 0) << " End ";
    // Over the panel the right button opens nothing.
    EXPECT_EQ(run(click_at(450, 300, 0, 1) + kClose), 0);
    EXPECT_EQ(g_settings.raDecLines, 0);
    EXPECT_EQ(g_settings.spectralColours, 1);
}

TEST_F(SkyMenuTest, CloseIconEdges) {
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{615, 2}, {631, 16}}) {
        EXPECT_EQ(run(click_at(x, y, 1, 0)), 0) << x << "," << y;
    }
    // Its two lowest rows lie in the date band, which is tested first.
    EXPECT_EQ(run(click_at(620, 17, 1, 0)), 1);
    // Just outside it, and the right button on it: the run goes on.
    EXPECT_EQ(run(click_at(614, 10, 1, 0) + click_at(632, 10, 1, 0) + click_at(620, 10, 0, 1) + kClose), 0);
}

}  // namespace
