// The all-sky view: the whole celestial sphere on the full screen.
#include <cstdio>

#include "astro/time.h"
#include "chart/grid.h"
#include "chart/sky_views.h"
#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"
#include "ui/view_menus.h"

namespace {

constexpr int16_t kLimit = 40;

// The full-width chart about (320,199). The projection has its own fixed
// scales; the disc sizes (the Earth's shadow) take the declination scale,
// 399 pixels for 180 degrees.
void all_sky_geometry() {
    ChartSettings& s = g_settings;
    s.wideChart = 1;
    s.chartWidth = 639;
    s.chartHeight = 399;
    s.chartCenterX = 320;
    s.chartCenterY = 199;
    s.pixelsPerDegree = 399.0 / 2.0 / 90.0;
    s.pixelsPerRadian = s.pixelsPerDegree * kDegPerRad;
}

// The date and the limit, in colour 14 over the finished chart.
void date_and_limit() {
    const ChartSettings& s = g_settings;
    CalendarTime jst;
    civil_from_chart_julian_day(s.chartJD, &jst);
    char text[96];
    gfx_set_colour(14);
    std::snprintf(text, sizeof text, "Date:%4d/%02d/%02d %02dh%02dm", jst.year, jst.month, jst.day, jst.hour,
                  jst.minute);
    gfx_out_text_xy(408, 24, text);
    std::snprintf(text, sizeof text, "mag:%4.1lf", s.limitingMag10 / 10.0);
    gfx_out_text_xy(570, 380, text);
}

}  // namespace

// One drawing of the view, on the hidden page from the second pass on.
void all_sky_draw() {
    ChartSettings& s = g_settings;
    mouse_hide();
    text_clear();
    sky_view_drawing_bar(250, 368);
    all_sky_geometry();
    sky_view_place_orbit_objects();

    sky_view_begin_page();
    gfx_set_fill_style(kSolidFill, 0);
    gfx_bar(0, 0, 639, 399);
    gfx_set_colour(1);
    gfx_rectangle(0, 0, 639, 399);
    if (s.lines) {
        gfx_set_text_style(kSmallFont, kHorizDir, 4);
        gfx_set_colour(1);
        draw_coarse_grid();
        gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    }
    sky_view_plot_objects();

    gfx_set_visual_page(s.activePage);
    date_and_limit();
    mouse_show();
}

void all_sky_enter() {
    ChartSettings& s = g_settings;
    s.lines = 1;
    s.allSkyView = 1;
    s.planetariumView = 0;
    s.limitingMag10 = kLimit;

    // The readers keep what lands on the chart, so the chart is set first.
    all_sky_geometry();
    sky_view_read_tables();
}

void all_sky_leave() {
    ChartSettings& s = g_settings;
    sky_view_leave();
    s.lines = 0;
    s.allSkyView = 0;
}

void all_sky() {
    all_sky_enter();
    do {
        all_sky_draw();
    } while (sky_menu_run() != 0);
    all_sky_leave();
}
