// What the flow tests of charts drawn by zeda-batch share: the script that
// opens Atlas -> "Drawing" and presses " O K  ", the same chart's geometry
// set up in this process (centre and half range in degrees, on the chart's
// equinox), a Sky Catalogue file about 6h +20, and the pixels a text of the
// default font puts on the screen.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/flow_support.h"
#include "ui/screen.h"

namespace flow {

// Atlas, "Drawing", then " O K  " of the control panel, and chart.png taken;
// beforeOk is played between the control panel's coming up and the click.
inline std::string atlas_chart_script(const std::string& beforeOk = "") {
    return "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
           "click left 40 58\nwait 300\n" +
           beforeOk + "click left 100 272\nwait 1000\nsnap chart.png\n";
}

// zeda-batch on the script s.txt in dir, with the clock of the chart flows.
inline RunResult run_atlas_script(const std::filesystem::path& dir) {
    return run_in(dir, bin_dir() + "/zeda-batch --clock '2026-03-01 00:00:00' --script s.txt");
}

// Fresh settings and the atlas's geometry of a chart about (raDeg, declDeg)
// with the half range given, so that sky_to_screen gives its pixels.
inline void atlas_chart_geometry(double raDeg, double declDeg, double halfRangeDeg) {
    settings_reset(&g_settings);
    g_settings.centerRA = raDeg;
    g_settings.centerDecl = declDeg;
    g_settings.halfRange = halfRangeDeg;
    settings_derive_centre(&g_settings);
    set_chart_geometry(0);
}

// A SKYCAT.DAT of 300 lines sorted by R.A., one every 4.8 minutes at -60,
// and two in the field about 6h +20: 05h52m +17 (K0) and 06h04m +22d30' (A0).
inline std::string skycat_about_6h() {
    std::string skycat;
    int seq = 1;
    for (int i = 0; i < 300; ++i) {
        const int minutes = i * 1440 / 300;  // 0h .. 23h55m
        if (minutes == 360) {
            skycat += catalog_test::skycat_line(seq++, 5, 52, 0, "+17", 0, 0, 0, 0, 50, "K0");
            skycat += catalog_test::skycat_line(seq++, 6, 4, 0, "+22", 30, 0, 0, 0, 50, "A0");
        }
        skycat += catalog_test::skycat_line(seq++, minutes / 60, minutes % 60, 0, "-60", 0, 0, 0, 0, 60, "G2");
    }
    return skycat;
}

// The pixels of a text drawn alone in colour 15 on a black page.
inline std::vector<std::pair<int, int>> text_pixels(int x, int y, const char* text) {
    gfx_open(0);
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(15);
    gfx_out_text_xy(x, y, text);
    std::vector<std::pair<int, int>> pixels;
    for (int py = y; py < y + 8; ++py)
        for (int px = x; px < x + 8 * static_cast<int>(std::string(text).size()); ++px)
            if (gfx_get_pixel(px, py) == 15) pixels.emplace_back(px, py);
    return pixels;
}

}  // namespace flow
