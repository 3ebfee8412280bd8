// The distance and position-angle tool and the zoom box, with scripted input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/projection.h"
#include "identify/measure.h"
#include "shell/chart_settings.h"
#include "tests/support/scripted_input.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

class MeasureTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset(&g_settings);
        g_settings.mapType = kMapSimple;
        g_settings.centerRA = 100.0;
        g_settings.centerDecl = 10.0;
        g_settings.halfRange = 5.0;
        settings_derive_centre(&g_settings);
        set_chart_geometry(0);
        mem_set_budget(kDefaultMemoryBudget);
        gfx_open(0);
        text_clear();
        mouse_reset();
        gfx_set_colour(15);
    }
    void TearDown() override { headless_set_poll_hook(nullptr); }
};

TEST_F(MeasureTest, APointToItselfWritesNoDistance) {
    scripted_input_set({{200, 200, 1, 0, 10}, {200, 200, 0, 0, 20}, {200, 200, 0, 1, 5}});
    measure_angle();
    EXPECT_EQ(text_row(17), std::string(80, ' '));
    EXPECT_EQ(text_row(18), std::string(80, ' '));
    EXPECT_EQ(text_row(7).substr(66, 3), "06h") << "the readout of R.A. 100 - about 6h40m";
    EXPECT_EQ(g_screen.writeMode, kCopyPut);
}

TEST_F(MeasureTest, DistanceAndAPositionAngleJustBelowZero) {
    // Straight up is north; one pixel to the right is a little west: PA just below 360.
    scripted_input_set({{200, 200, 1, 0, 10}, {201, 120, 0, 0, 20}, {201, 120, 0, 1, 5}});
    measure_angle();
    const std::string lenth = text_row(17).substr(60);
    const std::string pa = text_row(18).substr(60);
    // 80 pixels at 39.9 pixels a degree: about 2°00'.
    EXPECT_EQ(lenth.substr(0, 9), "Lenth:+2\337") << lenth;
    EXPECT_EQ(pa.substr(0, 9), "PA  :+359") << pa;
    // The rubber band stays on the screen: XOR line from start to the pointer.
    EXPECT_EQ(gfx_get_pixel(200, 199), 15);
    EXPECT_EQ(gfx_get_pixel(201, 121), 15);
}

TEST_F(MeasureTest, RubberBandDrawnTwiceIsErased) {
    // The pointer moves: the first line must be gone, only the last one stays.
    scripted_input_set({{200, 200, 1, 0, 10}, {300, 200, 0, 0, 10}, {200, 300, 0, 0, 10}, {200, 300, 0, 1, 5}});
    measure_angle();
    EXPECT_EQ(gfx_get_pixel(250, 200), 0) << "the first line erased";
    EXPECT_EQ(gfx_get_pixel(200, 250), 15) << "the last line kept";
}

TEST_F(MeasureTest, HoldingTheButtonNinetyNinePassesThenGoHalvesTheRange) {
    // One poll sees the start press, then 99 passes of two reads each with
    // the left button held; the 100th pass sees the right button.
    scripted_input_set({{200, 200, 1, 0, 1 + 2 * 99},
                        {200, 200, 0, 1, 2},
                        {200, 200, 0, 0, 1},          // where the menu opens
                        {210, 208, 0, 0, 30},         // on " G o  "
                        {210, 208, 1, 0, 30}});
    double ra, decl;
    screen_to_sky(200, 200, &ra, &decl);
    EXPECT_EQ(zoom_box(), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 2.5);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, ra);
    EXPECT_DOUBLE_EQ(g_settings.centerDecl, decl);
    EXPECT_NEAR(g_settings.sinCenterDecl, std::sin(decl * 0.017453292519943295), 1e-15);
    EXPECT_EQ(g_screen.writeMode, kCopyPut);
}

TEST_F(MeasureTest, CancelErasesTheSquare) {
    std::vector<uint8_t> before(&g_screen.pages[0][0][0], &g_screen.pages[0][0][0] + 640 * 400);
    scripted_input_set({{150, 150, 1, 0, 1 + 2 * 9},
                        {150, 150, 0, 1, 2},
                        {150, 150, 0, 0, 1},
                        {160, 158 + 16, 0, 0, 30},   // on "Cancel"
                        {160, 158 + 16, 1, 0, 30}});
    const double range = g_settings.halfRange;
    EXPECT_EQ(zoom_box(), 0);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, range);
    // Apart from the range readout at the top right, the page is as it was.
    for (int y = 100; y < 400; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(g_screen.pages[0][y][x], before[y * 640 + x]) << x << "," << y;
}

}  // namespace
