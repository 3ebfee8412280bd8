// Shared fixture of the drawing tests: a fresh screen and a Simple chart
// about R.A. 83, Decl. 22 with a half range of 5 degrees and the limit 6.5,
// plus pixel helpers over the active page.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/host/host.h"
#include "ui/screen.h"

using PixelSet = std::set<std::pair<int, int>>;

class ChartDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_settings;
        settings_reset(&g_settings);
        host_open();  // the headless host: the panel hides and shows the pointer
        gfx_open(0);
        gfx_set_active_page(0);
        chart(kMapSimple, 83.0, 22.0, 5.0);
        g_settings.limitingMag10 = 65;
    }
    void TearDown() override {
        g_settings = saved_;
        host_close();
    }

    static void chart(int16_t mapType, double ra, double decl, double halfRange) {
        ChartSettings& s = g_settings;
        s.mapType = mapType;
        s.centerRA = ra;
        s.centerDecl = decl;
        s.halfRange = halfRange;
        s.previousCenterRA = ra;
        s.previousCenterDecl = decl;
        s.previousHalfRange = halfRange;
        settings_derive_centre(&s);
        set_chart_geometry(0);
        // Field bounds as the atlas view sets them (margin 1.2, plus 1).
        const double raHalf = halfRange / s.cosCenterDecl * 1.2 + 1.0;
        s.raMin = ra - raHalf;
        s.raMax = ra + raHalf;
        s.declMin = decl - halfRange * 1.2 - 1.0;
        s.declMax = decl + halfRange * 1.2 + 1.0;
        s.raWraps = 0;
    }

    static void fill_page(int colour) {
        gfx_set_fill_style(kSolidFill, colour);
        gfx_bar(0, 0, 639, 399);
    }

    static int px(int x, int y) { return gfx_get_pixel(x, y); }

    // Offsets from (cx, cy) of the pixels in the box of half size r that are
    // not the background colour.
    static PixelSet drawn_around(int cx, int cy, int r, int background = 0) {
        PixelSet out;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (px(x, y) != background) out.insert({x - cx, y - cy});
        return out;
    }

    // Every pixel of the page that differs from the background.
    static PixelSet drawn_anywhere(int background = 0) {
        PixelSet out;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (px(x, y) != background) out.insert({x, y});
        return out;
    }

    // Where text drawn with the current style at (x, y) in colour on a
    // background page puts its pixels (page 1 is used as scratch and the
    // active page is put back).
    static PixelSet text_pixels(int x, int y, const char* text, int background = 0) {
        const int page = g_screen.activePage;
        gfx_set_active_page(1);
        fill_page(background);
        gfx_set_colour(background == 15 ? 0 : 15);
        gfx_out_text_xy(x, y, text);
        PixelSet out = drawn_anywhere(background);
        gfx_set_active_page(page);
        return out;
    }

    ChartSettings saved_;
};

inline PixelSet pixel_set(std::initializer_list<std::pair<int, int>> offsets) { return PixelSet(offsets); }

inline std::string describe(const PixelSet& s) {
    std::string out;
    for (const auto& [x, y] : s) {
        out += '(';
        out += std::to_string(x);
        out += ',';
        out += std::to_string(y);
        out += ')';
    }
    return out;
}
