// The finder: its projection in each map type, the frame and arrowheads,
// which source it draws, its drawing area, symbols and the current-field
// square.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/finder.h"
#include "chart_drawing.h"

namespace {

class Finder : public ChartDrawing {
protected:
    // Finder centre R.A. 100, Decl. 0; the previous field as given.
    static void finder_field(int16_t mapType, double previousHalfRange) {
        chart(mapType, 100.0, 0.0, previousHalfRange);
    }
};

struct FinderCase {
    const char* what;
    int16_t mapType;
    double previousHalfRange;
    double ra, decl;
    int x, y;
};

// Worked out from the formulas: c = 74 / previousHalfRange pixels per degree,
// K = c x 57.29577951308232 per radian, centre (552, 312).
const FinderCase kFinderCases[] = {
    {"simple centre", kMapSimple, 10.0, 100.0, 0.0, 552, 312},
    // 1 degree east: 552 - 7.4 = 544.6 -> 544; 1 degree north 304.6 -> 304.
    {"simple east", kMapSimple, 10.0, 101.0, 0.0, 544, 312},
    {"simple north", kMapSimple, 10.0, 100.0, 1.0, 552, 304},
    {"ortho centre", kMapOrtho, 60.0, 100.0, 0.0, 552, 312},
    {"radial centre", kMapRadial, 60.0, 100.0, 0.0, 552, 312},
    {"para centre", kMapPara, 60.0, 100.0, 0.0, 552, 312},
    // 40 degrees north, K = 70.665: ortho sin 40 x K = 45.42 -> 266.58;
    // radial tan 40 x K = 59.30 -> 252.70; para 0.69813 x K = 49.33 -> 262.67.
    {"ortho 40 north", kMapOrtho, 60.0, 100.0, 40.0, 552, 266},
    {"radial 40 north", kMapRadial, 60.0, 100.0, 40.0, 552, 252},
    {"para 40 north", kMapPara, 60.0, 100.0, 40.0, 552, 262},
    // 10 degrees east: -sin 10 x K = -12.27 -> 539.73.
    {"ortho 10 east", kMapOrtho, 60.0, 110.0, 0.0, 539, 312},
    // 90.5 degrees away: rejected.
    {"ortho beyond 90", kMapOrtho, 60.0, 190.5, 0.0, 0, 0},
    {"radial beyond 90", kMapRadial, 60.0, 190.5, 0.0, 0, 0},
    {"para beyond 90", kMapPara, 60.0, 190.5, 0.0, 0, 0},
};

TEST_F(Finder, ProjectionByMapType) {
    for (const FinderCase& c : kFinderCases) {
        finder_field(c.mapType, c.previousHalfRange);
        int16_t x = -1, y = -1;
        finder_to_screen(c.ra, c.decl, &x, &y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST_F(Finder, SimpleUsesThePreviousCentreAndTheChartCosine) {
    // The chart moved to Decl. 60 while the finder still shows the field
    // about (100, 0): R.A. offsets shrink by cos 60.
    finder_field(kMapSimple, 10.0);
    g_settings.centerDecl = 60.0;
    settings_derive_centre(&g_settings);
    int16_t x = 0, y = 0;
    finder_to_screen(102.0, 0.0, &x, &y);  // 552 - 2 x 7.4 x 0.5 = 544.6
    EXPECT_EQ(x, 544);
    EXPECT_EQ(y, 312);
}

TEST_F(Finder, CentreStaysOnItsPixelForManyCentres) {
    for (int16_t type : {static_cast<int16_t>(kMapOrtho), static_cast<int16_t>(kMapRadial),
                         static_cast<int16_t>(kMapPara)})
        for (double decl = -85.0; decl <= 85.0; decl += 1.3) {
            chart(type, 37.0, decl, 20.0);
            int16_t x = 0, y = 0;
            finder_to_screen(37.0, decl, &x, &y);
            ASSERT_EQ(x, 552) << type << " " << decl;
            ASSERT_EQ(y, 312) << type << " " << decl;
        }
}

TEST_F(Finder, FrameAndArrowheads) {
    draw_finder_frame();
    struct Probe {
        int x, y, colour;
    };
    const Probe probes[] = {
        {472, 232, 3},  {632, 392, 3},  {477, 300, 3},  {478, 238, 0}, {626, 386, 0}, {552, 312, 0},
        {471, 231, 0},  {470, 230, 0},  {471, 300, 0},  {470, 393, 0}, {470, 394, 15}, {550, 231, 0}, {550, 230, 0},
        {633, 300, 15}, {634, 300, 15}, {550, 393, 15}, {550, 394, 15}, {634, 230, 15}, {633, 393, 15},
        // Arrow tips at the middle of each side.
        {473, 312, 0},  {631, 312, 0},  {552, 233, 0},  {552, 391, 0},
    };
    for (const Probe& p : probes) EXPECT_EQ(px(p.x, p.y), p.colour) << p.x << "," << p.y;

    // Each arrow lies inside the 5 x 5 hot spot that the atlas menu answers,
    // dark on the colour 3 border (the stretch of border around it holds no
    // other dark pixel), one pixel at the tip and five wide behind it.
    const struct {
        int left, top;                  // hot spot
        int stripL, stripT, stripR, stripB;  // border around it
        int tipX, tipY, backX, backY;   // tip, and the wide bar two behind it
    } arrows[] = {
        {473, 310, 472, 300, 477, 324, 473, 312, 475, 312},
        {627, 310, 627, 300, 632, 324, 631, 312, 629, 312},
        {550, 233, 540, 232, 564, 237, 552, 233, 552, 235},
        {550, 387, 540, 387, 564, 392, 552, 391, 552, 389},
    };
    for (const auto& a : arrows) {
        int dark = 0;
        for (int y = a.stripT; y <= a.stripB; ++y)
            for (int x = a.stripL; x <= a.stripR; ++x) {
                if (px(x, y) != 0) continue;
                ++dark;
                EXPECT_TRUE(x >= a.left && x <= a.left + 4 && y >= a.top && y <= a.top + 4)
                    << "arrow pixel outside its hot spot at " << x << "," << y;
            }
        EXPECT_GE(dark, 6) << a.tipX << "," << a.tipY;
        const int across = a.backX == a.tipX ? 1 : 0;  // x step across the arrow
        EXPECT_EQ(px(a.tipX + across, a.tipY + 1 - across), 3);
        EXPECT_EQ(px(a.backX + 2 * across, a.backY + 2 * (1 - across)), 0);
        EXPECT_EQ(px(a.backX - 2 * across, a.backY - 2 * (1 - across)), 0);
    }
}

TEST_F(Finder, DrawsTheFirstDisplayedSourceOnly) {
    finder_field(kMapSimple, 10.0);
    // Bright star at (101, 0) -> x 544; a SKYCAT star at (99, 0) -> x 559.
    BrightStarRecord bright[2] = {{101 * 40, 0, 39, 0}, {100 * 40, 60, 40, 0}};  // 3.9 drawn, 4.0 not
    SkycatRecord sky[1] = {{99u * 10000000u, 0, 0, 0, 30, 0}};
    g_settings.display[kYcbs] = 1;
    g_settings.display[kSkycat] = 1;
    draw_finder(bright, 2, sky, 1, nullptr, 0, nullptr, 0);
    EXPECT_EQ(px(544, 312), 15);
    EXPECT_EQ(px(552, 304), 0) << "magnitude 4.0 is not brighter than 4.0";
    EXPECT_EQ(px(559, 312), 0) << "SKYCAT is not drawn when the bright stars are";

    // With the GSC displayed every star of the source is drawn.
    fill_page(0);
    g_settings.display[kGsc] = 1;
    draw_finder(bright, 2, sky, 1, nullptr, 0, nullptr, 0);
    EXPECT_EQ(px(552, 304), 15);

    // Bright stars displayed but not reserved: the next source is used.
    fill_page(0);
    g_settings.display[kGsc] = 0;
    draw_finder(nullptr, 0, sky, 1, nullptr, 0, nullptr, 0);
    EXPECT_EQ(px(559, 312), 15);

    // GSC alone: magnitudes in hundredths, brighter than 10.0.
    fill_page(0);
    g_settings.display[kYcbs] = g_settings.display[kSkycat] = 0;
    g_settings.display[kGsc] = 1;
    GscPlotRecord gsc[2] = {{101u * 10000000u, 0, 999}, {99u * 10000000u, 0, 1000}};
    draw_finder(nullptr, 0, nullptr, 0, nullptr, 0, gsc, 2);
    EXPECT_EQ(px(544, 312), 15);
    EXPECT_EQ(px(559, 312), 0);
}

TEST_F(Finder, OnlyTheDrawingAreaAndSymbolsByMagnitude) {
    finder_field(kMapSimple, 10.0);
    g_settings.display[kGsc] = 1;
    // x = trunc((100 - ra) x 7.4 + 552): 478.5 and 479.5 give 478 (outside)
    // and 479 (inside).
    const double raOut = 100.0 + 73.5 / 7.4, raIn = 100.0 + 72.5 / 7.4;
    int16_t x = 0, y = 0;
    finder_to_screen(raOut, 0.0, &x, &y);
    ASSERT_EQ(x, 478);
    finder_to_screen(raIn, 0.0, &x, &y);
    ASSERT_EQ(x, 479);
    // One GSC star per symbol class, 2 degrees apart in Decl. (14.8 px).
    auto units = [](double deg) { return static_cast<int32_t>(deg * 10000000.0); };
    GscPlotRecord gsc[7] = {
        {static_cast<uint32_t>(units(raOut)), units(4.0), 500},
        {static_cast<uint32_t>(units(raIn)), units(4.0), 500},
        {static_cast<uint32_t>(units(100.0)), units(4.0), 500},   // one pixel
        {static_cast<uint32_t>(units(100.0)), units(2.0), 450},   // block
        {static_cast<uint32_t>(units(100.0)), units(0.0), 350},   // plus
        {static_cast<uint32_t>(units(100.0)), units(-2.0), 250},  // eight pixels
        {static_cast<uint32_t>(units(100.0)), units(-4.0), 150},  // disc of radius 2
    };
    draw_finder(nullptr, 0, nullptr, 0, nullptr, 0, gsc, 7);
    // 4 degrees north: 312 - 29.6 = 282.4 -> 282.
    EXPECT_EQ(px(478, 282), 0) << "x = 478 is outside the drawing area";
    EXPECT_EQ(px(479, 282), 15);
    EXPECT_EQ(drawn_around(552, 282, 4), pixel_set({{0, 0}}));
    EXPECT_EQ(drawn_around(552, 297, 4), pixel_set({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));  // 312 - 14.8 = 297.2
    EXPECT_EQ(drawn_around(552, 312, 4), pixel_set({{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
    EXPECT_EQ(drawn_around(552, 326, 4),
              pixel_set({{0, 0}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {-1, 0}, {-1, 1}}));  // 326.8
    const PixelSet disc = drawn_around(552, 341, 4);  // 341.6
    EXPECT_TRUE(disc.count({2, 0}) && disc.count({-2, 0}) && disc.count({0, 2}) && disc.count({0, -2}));
    for (const auto& [dx, dy] : disc) EXPECT_TRUE(std::abs(dx) <= 2 && std::abs(dy) <= 2);
}

TEST_F(Finder, SquareOfTheCurrentFieldOnlyWhenSmaller) {
    finder_field(kMapSimple, 10.0);
    g_settings.halfRange = 5.0;  // the previous field stays 10
    set_chart_geometry(0);
    draw_finder(nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    // Half side trunc(5 x 74 / 10) = 37 about (552, 312).
    EXPECT_EQ(px(552 - 37, 312), 11);
    EXPECT_EQ(px(552 + 37, 312 + 37), 11);
    EXPECT_EQ(px(552 - 38, 312), 0);
    EXPECT_EQ(px(552, 312), 0);

    fill_page(0);
    g_settings.halfRange = 10.0;
    draw_finder(nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    EXPECT_TRUE(drawn_anywhere().empty()) << "no frame when the chart is as large as the previous one";
}

}  // namespace
