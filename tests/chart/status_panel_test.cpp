// The status panel: its strings at their coordinates (compared pixel for
// pixel with the same text drawn alone), the frame, the equinox tag, the
// magnitude legend by limit, the three catalogue legend pages, the
// planetarium and mono forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "astro/time.h"
#include "chart/legends.h"
#include "chart/status_panel.h"
#include "chart_drawing.h"

namespace {

class StatusPanel : public ChartDrawing {
protected:
    void SetUp() override {
        ChartDrawing::SetUp();
        g_legendPage = 0;
        // 21h30m44.00s JST; chart_julian_day_from_civil adds 0.864 s, so
        // the panel shows 45 s.
        CalendarTime jst{2024, 3, 15, 21, 30, 4400};
        g_settings.chartJD = chart_julian_day_from_civil(jst);
        // 05h35m17.30s, -05 deg 23' 28.0", range 2 x 2.5 deg.
        g_settings.centerRA = 15.0 * (5.0 + 35.0 / 60.0 + 17.3 / 3600.0);
        g_settings.centerDecl = -(5.0 + 23.0 / 60.0 + 28.0 / 3600.0);
        g_settings.halfRange = 2.5;
    }

    // The text drawn at (x, y) in the default font: every pixel of its 8 x 8
    // cells on the panel is the text colour where the text alone sets a
    // pixel and the box colour elsewhere. With a shadow, the same text one
    // pixel right and down in the shadow colour lies under it.
    static void expect_text(int x, int y, const std::string& text, int colour, int box, int shadow = -1) {
        const PixelSet glyphs = text_pixels(x, y, text.c_str());
        const PixelSet shade = shadow >= 0 ? text_pixels(x + 1, y + 1, text.c_str()) : PixelSet{};
        const int width = 8 * static_cast<int>(text.size());
        int wrong = 0;
        for (int yy = y; yy < y + 9; ++yy)
            for (int xx = x; xx < x + width + 1; ++xx) {
                if (shadow < 0 && (yy == y + 8 || xx == x + width)) continue;
                const int want = glyphs.count({xx, yy}) ? colour : shade.count({xx, yy}) ? shadow : box;
                if (px(xx, yy) != want) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "\"" << text << "\" at (" << x << "," << y << ")";
    }
};

TEST_F(StatusPanel, StringsAtTheirCoordinates) {
    draw_status_panel();
    struct Expected {
        int x, y;
        const char* text;
        int colour, box;
        int shadow = -1;
    };
    const Expected texts[] = {
        {440, 4, "ZEDA ver1.01", 15, 3, 0},
        {540, 4, "[2000.0]", 0, 3},
        {408, 24, "Date:2024/03/15 21h30m45s", 15, 0},
        {408, 40, "Center R.A.  :", 15, 0},
        {408, 56, "Center Decl. :", 15, 0},
        {408, 72, "Range        :", 15, 0},
        {408, 96, "Mouse  R.A.  :", 15, 0},
        {408, 112, "Mouse  Decl. :", 15, 0},
        {528, 40, "05h35m17.30s", 14, 0},
        {520, 56, "-05\33723'28.0\"", 14, 0},
        {528, 72, "05\33700'00.0\"", 14, 0},
        {408, 136, "Mag. >1 2 3 4 5 6 <7", 15, 0},
        {408, 150, " 6.5", 15, 0},
    };
    for (const Expected& e : texts) expect_text(e.x, e.y, e.text, e.colour, e.box, e.shadow);
    EXPECT_EQ(g_panelJD, g_settings.chartJD);
}

TEST_F(StatusPanel, FrameBoxesAndTitleBar) {
    draw_status_panel();
    struct Probe {
        int x, y, colour;
    };
    const Probe probes[] = {
        {400, 10, 15},  {639, 200, 15}, {401, 200, 0}, {638, 200, 0},  // outer rectangles
        {450, 15, 3},   {420, 300, 11},                                 // title bar, panel
        {500, 21, 0},                                                    // line under the title bar
        {420, 89, 15},  {420, 129, 15}, {420, 167, 15}, {420, 197, 15}, // lines under the boxes
        {632, 30, 15},  {632, 100, 15}, {632, 140, 15},                 // right edges
        {632, 180, 0},  // ... but the legend's clearing covers the last one
        {630, 86, 0},   {630, 126, 0},  {630, 164, 0},  {630, 194, 0},  // inside the boxes
        {416, 11, 3},   {617, 6, 11},  {623, 11, 0},                                  // square and close icons
        {472, 240, 3},  {500, 300, 0},                                  // finder frame
    };
    for (const Probe& p : probes) EXPECT_EQ(px(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(g_screen.font, kDefaultFont);
    EXPECT_EQ(g_screen.charSize, 1);
}

TEST_F(StatusPanel, EquinoxTagOnlyFor1950And2000) {
    const struct {
        int16_t equinox;
        const char* tag;
    } cases[] = {{kEquinox1950, "[1950.0]"}, {kEquinox2000, "[2000.0]"}, {kEquinoxOrig, nullptr}, {kEquinoxDate, nullptr}};
    for (const auto& c : cases) {
        fill_page(0);
        g_settings.equinox = c.equinox;
        draw_status_panel();
        if (c.tag) {
            expect_text(540, 4, c.tag, 0, 3);
        } else {
            for (int y = 4; y < 12; ++y)
                for (int x = 540; x < 604; ++x) ASSERT_EQ(px(x, y), 3) << c.equinox << " at " << x << "," << y;
        }
    }
}

TEST_F(StatusPanel, PlanetariumAndMonoForms) {
    g_settings.planetariumView = 1;
    draw_status_panel();
    for (int y = 96; y < 120; ++y)
        for (int x = 408; x < 520; ++x) ASSERT_EQ(px(x, y), 0) << "mouse captions at " << x << "," << y;
    EXPECT_EQ(px(472, 240), 11);  // no finder frame
    EXPECT_EQ(px(400, 200), 11);  // no white rectangle either
    g_settings.planetariumView = 0;
    g_settings.mono = 1;
    fill_page(0);
    draw_status_panel();
    EXPECT_EQ(px(400, 200), 11);
    EXPECT_EQ(px(401, 200), 11);
    EXPECT_EQ(px(472, 240), 3);
}

struct LegendCase {
    int limit;
    const char* text;
    int first, count, step;  // whole magnitudes first .. at x = 460 + step * i
    int shown;               // how many symbols are drawn
};

const LegendCase kLegendCases[] = {
    {65, "Mag. >1 2 3 4 5 6 <7", 1, 9, 16, 6},
    {80, "Mag. >1 2 3 4 5 6 <7", 1, 9, 16, 8},
    {81, "mag. >2 3 4 5 6 7 8 9 10 <11", 2, 10, 16, 7},
    {120, "mag. >2 3 4 5 6 7 8 9 10 <11", 2, 10, 16, 10},
    {121, "mag. >9 10 11 12 13 14 15 16", 9, 8, 24, 4},
    {160, "mag. >9 10 11 12 13 14 15 16", 9, 8, 24, 8},
};

TEST_F(StatusPanel, MagnitudeLegendFollowsTheLimit) {
    for (const LegendCase& c : kLegendCases) {
        fill_page(0);
        g_settings.limitingMag10 = static_cast<int16_t>(c.limit);
        draw_status_panel();
        expect_text(408, 136, c.text, 15, 0);
        char limit[16];
        std::snprintf(limit, sizeof limit, "%4.1lf", c.limit / 10.0);
        expect_text(408, 150, limit, 15, 0);
        for (int i = 0; i < c.count; ++i) {
            const int want = i < c.shown ? 15 : 0;
            EXPECT_EQ(px(460 + c.step * i, 158), want) << "L " << c.limit << " magnitude " << c.first + i;
        }
    }
}

TEST_F(StatusPanel, CatalogueLegendPages) {
    struct Page {
        int page;
        const char* lines[2];
        int lineY[2];
        struct {
            int x, y, colour;
        } probes[4];
    };
    const Page pages[] = {
        {0, {"SAO   PPM   ACRS   GSC   NGC IC GCVS4", "YCBS  AGK3 SKYCAT"}, {173, 181},
         {{455, 193, 15}, {457, 193, 14}, {567, 188, 14}, {587, 192, 10}}},
        {1, {"NSV PSC ANS RNGC UGC ESO MERCG PLN QSO", nullptr}, {174, 0},
         {{443, 192, 12}, {490, 188, 14}, {545, 188, 13}, {617, 192, 11}}},
        {2, {"R4C SSS COMET MPLA UNMP", nullptr}, {174, 0},
         {{419, 192, 10}, {444, 188, 12}, {506, 190, 12}, {534, 188, 13}}},
    };
    draw_status_panel();
    for (const Page& p : pages) {
        g_legendPage = static_cast<int16_t>(p.page);
        draw_catalogue_legend();
        EXPECT_EQ(g_screen.font, kDefaultFont);
        // The names in the Small font, size 4: every pixel of the text alone
        // is set, and the cleared box holds nothing else but the samples.
        gfx_set_text_style(kSmallFont, kHorizDir, 4);
        PixelSet text;
        for (int k = 0; k < 2; ++k)
            if (p.lines[k]) {
                const PixelSet t = text_pixels(409, p.lineY[k], p.lines[k]);
                text.insert(t.begin(), t.end());
            }
        gfx_set_text_style(kDefaultFont, kHorizDir, 1);
        ASSERT_FALSE(text.empty());
        for (const auto& [x, y] : text) {
            if (y < 174 || y > 186) continue;
            EXPECT_EQ(px(x, y), 15) << "page " << p.page << " text at " << x << "," << y;
        }
        for (const auto& probe : p.probes)
            EXPECT_EQ(px(probe.x, probe.y), probe.colour) << "page " << p.page << " at " << probe.x << "," << probe.y;
    }
    // Page 2 cleared what page 0 and 1 drew there.
    EXPECT_EQ(px(455, 193), 0);
    EXPECT_EQ(px(590, 192), 0);
}

}  // namespace
