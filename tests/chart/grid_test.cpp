// Grid overlays: spacing, line placement, labels and broken lines.
#include <gtest/gtest.h>

#include <string>

#include "chart/grid.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace {

void chart_at(int mapType, double ra, double decl, double halfRange) {
    settings_reset(&g_settings);
    g_settings.mapType = static_cast<int16_t>(mapType);
    g_settings.centerRA = ra;
    g_settings.centerDecl = decl;
    g_settings.halfRange = halfRange;
    settings_derive_centre(&g_settings);
    set_chart_geometry(0);
    gfx_open(0);
    gfx_set_colour(9);
}

TEST(GridSpacing, FollowsRangeAndDeclination) {
    struct Case {
        double halfRange, decl, raStep, declStep;
    } cases[] = {
        {5, 0, 1, 1},          {5, 70, 3, 1},       {5, -70, 1, 1},  {5, 50, 1.5, 1},
        {5, 85, 15, 1},        {5, 80, 15, 1},      {5, 60, 3, 1},   {5, 45, 1.5, 1},
        {0.1, 0, 0.025, 1.0 / 60}, {0.5, 0, 0.25, 1.0 / 6}, {1.0 / 6, 0, 0.25, 1.0 / 6},
        {12, 70, 7.5, 5},      {25, 0, 15, 10},     {9.99, 65, 3, 1},
    };
    for (const Case& c : cases) {
        double ra, decl;
        fine_grid_spacing(c.halfRange, c.decl, &ra, &decl);
        EXPECT_DOUBLE_EQ(ra, c.raStep) << c.halfRange << " at " << c.decl;
        EXPECT_DOUBLE_EQ(decl, c.declStep) << c.halfRange << " at " << c.decl;
    }
}

TEST(FineGrid, SimpleChartOfFiveDegreesHasLinesEveryDegree) {
    chart_at(kMapSimple, 100.5, 0.0, 5.0);
    draw_fine_grid();
    const double k = g_settings.pixelsPerDegree;
    // Declination lines at 0, +1, +2 and -1; between them nothing.
    for (int d : {0, 1, 2, -1}) {
        const int y = static_cast<int>((0.0 - d) * k + 199);
        EXPECT_EQ(gfx_get_pixel(200, y), 9) << "declination " << d;
    }
    EXPECT_EQ(gfx_get_pixel(200, 180), 0);
    // Hour lines at R.A. 100 and 101 (east to the left).
    for (int a : {100, 101, 99, 102}) {
        const int x = static_cast<int>((100.5 - a) * k * g_settings.cosCenterDecl + 200);
        EXPECT_EQ(gfx_get_pixel(x, 170), 9) << "R.A. " << a;
    }
    EXPECT_EQ(gfx_get_pixel(190, 170), 0);
}

// Hour lines at +70° every 3° of R.A., at -70° every 1°: count the columns
// the hour lines cross on one row between declination lines.
int hour_lines_on_row(int y) {
    int count = 0;
    for (int x = 1; x < 399; ++x)
        if (gfx_get_pixel(x, y) == 9 && gfx_get_pixel(x - 1, y) != 9) ++count;
    return count;
}

TEST(FineGrid, HourLinesThinOutTowardsThePole) {
    chart_at(kMapSimple, 100.0, 70.0, 5.0);
    draw_fine_grid();
    const int north = hour_lines_on_row(180);
    chart_at(kMapSimple, 100.0, -70.0, 5.0);
    draw_fine_grid();
    const int south = hour_lines_on_row(180);
    // The chart spans 10° / cos 70° ≈ 29° of R.A.: about 10 lines at 3°, 29 at 1°.
    EXPECT_GE(north, 9);
    EXPECT_LE(north, 11);
    EXPECT_GE(south, 28);
    EXPECT_LE(south, 31);
}

TEST(FineGrid, LabelTexts) {
    char text[32];
    grid_decl_label_text(35.0, 5.0, text, sizeof text);
    EXPECT_STREQ(text, "35");
    grid_decl_label_text(-12.0, 5.0, text, sizeof text);
    EXPECT_STREQ(text, "-12");
    // halfRange below 1: arc minutes of the declination.
    grid_decl_label_text(10.5, 0.1, text, sizeof text);
    EXPECT_STREQ(text, "30");
    grid_decl_label_text(-10.25, 0.1, text, sizeof text);
    EXPECT_STREQ(text, "15");
    grid_decl_label_text(10.0 + 59.95 / 60, 0.1, text, sizeof text);
    EXPECT_STREQ(text, "0");
    grid_ra_label_text(97.5, text, sizeof text);  // 6h30m
    EXPECT_STREQ(text, "30");
    grid_ra_label_text(90.0, text, sizeof text);
    EXPECT_STREQ(text, "0");
}

TEST(FineGrid, LabelsDrawnOnTheirBarsWithRaDecLines) {
    chart_at(kMapSimple, 100.5, 0.0, 5.0);
    g_settings.raDecLines = 1;
    gfx_set_fill_style(kSolidFill, 7);
    gfx_bar(0, 0, 639, 399);
    gfx_set_text_style(kSmallFont, kHorizDir, 4);
    draw_fine_grid();
    // The declination 0 line ends at the right; its label bar sits at x 3..24 on its row.
    EXPECT_EQ(gfx_get_pixel(4, 199 - 1), 0);
    int labelPixels = 0;
    for (int y = 199; y < 209; ++y)
        for (int x = 6; x < 24; ++x) labelPixels += gfx_get_pixel(x, y) == 9;
    EXPECT_GT(labelPixels, 0);
    // Hour labels on a black bar along the top.
    int topBars = 0;
    for (int x = 0; x < 399; ++x) topBars += gfx_get_pixel(x, 13) == 0;
    EXPECT_GT(topBars, 20);
}

TEST(GridPolylineRule, OrthoLineIsBrokenWhereRejectedNotJoinedAcrossTheGap) {
    // Centre at R.A. 0, Decl. +45: the equator is visible for R.A. 270..90,
    // met by the line as 360..270 then (a gap) 90..0. A join across the gap
    // would run along the centre row from limb to limb.
    chart_at(kMapOrtho, 0.0, 45.0, 60.0);
    GridPolyline line;
    int rejected = 0;
    for (int ra = 360; ra >= 0; ra -= 5) {
        grid_polyline_point(&line, ra, 0.0, g_settings.chartWidth + 2);
        if (line.lastX == 0 && line.lastY == 0) ++rejected;
    }
    EXPECT_GT(rejected, 20);
    for (int x = 150; x <= 250; ++x) EXPECT_EQ(gfx_get_pixel(x, 199), 0) << x;
    // The visible arcs were drawn.
    int drawn = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) drawn += gfx_get_pixel(x, y) == 9;
    EXPECT_GT(drawn, 100);
}

TEST(CoarseGrid, AllSkyCarriesTheEdgeMeridiansToThePoles) {
    settings_reset(&g_settings);
    g_settings.allSkyView = 1;
    g_settings.halfRange = 90;
    set_chart_geometry(1);
    gfx_open(0);
    gfx_set_colour(1);
    draw_coarse_grid();
    // Declination circle 0 along the centre row; the 80° circle near the top.
    EXPECT_EQ(gfx_get_pixel(320, 199), 1);
    EXPECT_EQ(gfx_get_pixel(320, static_cast<int>(-80 * 399 / 2.0 / 90 + 199)), 1);
    // The R.A. 0 meridian continued from 80° towards the pole, where it bends
    // in to the centre column (at 89° it stands near x = 362, row 1). The
    // pole itself lands on row 0 and so breaks the line.
    int top = 0;
    for (int y = 1; y < 6; ++y)
        for (int x = 340; x <= 400; ++x) top += gfx_get_pixel(x, y) == 1;
    EXPECT_GT(top, 0);
    g_settings.allSkyView = 0;
}

// A point on the left edge (x truncated to 0) is not a rejected point: at
// R.A. 5 the line through R.A. 10 meets x = 0.5 -> 0, and the declination
// line runs on to the edge.
TEST(FineGrid, NoGapAtTheLeftEdge) {
    chart_at(kMapSimple, 5.0, 0.0, 5.0);
    int16_t x, y;
    sky_to_screen(10.0, 0.0, &x, &y);
    ASSERT_EQ(x, 0);
    draw_fine_grid();
    for (int px = 1; px < 40; ++px) EXPECT_EQ(gfx_get_pixel(px, 199), 9) << px;
}

// A field across 0h has its grid on both sides: the declination lines run
// across and the hour lines of 359 and 358 stand west of the centre.
TEST(FineGrid, FieldAcrossRaZeroHasLinesOnBothSides) {
    for (int type : {kMapSimple, kMapOrtho}) {
        chart_at(type, 0.5, 0.0, 3.0);
        draw_fine_grid();
        for (int px = 5; px < 395; ++px) EXPECT_EQ(gfx_get_pixel(px, 199), 9) << type << " x " << px;
        for (double a : {359.0, 358.0, 0.0, 1.0, 2.0}) {
            int16_t x, y;
            sky_to_screen(a, 1.5, &x, &y);
            EXPECT_EQ(gfx_get_pixel(x, y), 9) << type << " R.A. " << a;
        }
    }
}

}  // namespace
