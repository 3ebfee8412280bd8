// The planetarium: the sky above the observer's site at the chart's time.
#include <cmath>
#include <cstdio>

#include "astro/time.h"
#include "chart/grid.h"
#include "chart/sky_views.h"
#include "chart/status_panel.h"
#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"
#include "ui/view_menus.h"

namespace {

constexpr double kHalfRange = 90.0;
constexpr int16_t kLimit = 50;
// The caller's halfRange, given back on leaving.
double g_savedHalfRange = 0.0;

// The zenith of the site as the projection centre: the local sidereal angle
// and the latitude (here the projection's sine and cosine are the latitude's).
void centre_on_zenith() {
    ChartSettings& s = g_settings;
    const double lst = local_sidereal_time(s.chartJD, s.site.longitude);
    s.centerRA = lst;
    s.previousCenterRA = lst;
    s.centerRARad = lst * kRadPerDeg;
    s.finderCenterRARad = s.centerRARad;
    s.centerDecl = s.site.latitude * kDegPerRad;
    s.previousCenterDecl = s.centerDecl;
    s.centerDeclRad = s.site.latitude;
    s.sinCenterDecl = std::sin(s.site.latitude);
    s.cosCenterDecl = std::cos(s.site.latitude);
}

// A 399 x 399 chart about (200,199) covering 90 degrees from the zenith.
void planetarium_geometry() {
    ChartSettings& s = g_settings;
    s.wideChart = 1;
    s.chartWidth = 399;
    s.chartHeight = 399;
    s.chartCenterX = 200;
    s.chartCenterY = 199;
    s.pixelsPerDegree = 399 / kHalfRange / 2.0;
    s.pixelsPerRadian = s.pixelsPerDegree * kDegPerRad;
}

// The date and the site over the panel's value boxes.
void site_lines() {
    const ChartSettings& s = g_settings;
    CalendarTime jst;
    civil_from_chart_julian_day(s.chartJD, &jst);
    char text[160];
    gfx_set_colour(15);
    std::snprintf(text, sizeof text, "Date:%4d/%02d/%02d %02dh%02dm%02.0fs", jst.year, jst.month, jst.day, jst.hour,
                  jst.minute, jst.centisec / 100.0);
    gfx_out_text_xy(408, 24, text);
    std::snprintf(text, sizeof text, "longitude : %+06.1lf (deg)", s.site.longitude * kDegPerRad);
    gfx_out_text_xy(408, 96, text);
    // The flags "% +" print as "+" alone (the plus wins over the blank).
    std::snprintf(text, sizeof text, "latitude  : %+05.1lf (deg)", s.site.latitude * kDegPerRad);
    gfx_out_text_xy(408, 112, text);
}

}  // namespace

// One drawing of the view, on the hidden page from the second pass on.
void planetarium_draw() {
    ChartSettings& s = g_settings;
    mouse_hide();
    text_clear();
    sky_view_drawing_bar(490, 368);
    centre_on_zenith();
    planetarium_geometry();
    sky_view_place_orbit_objects();

    sky_view_begin_page();
    gfx_set_fill_style(kSolidFill, 11);
    gfx_bar(0, 0, 639, 399);
    // The sky and its rim, the horizon.
    gfx_set_colour(0);
    gfx_set_fill_style(kSolidFill, 0);
    gfx_fill_ellipse(200, 200, 200, 200);
    gfx_set_colour(9);
    gfx_arc(200, 200, 0, 360, 200);

    if (s.raDecLines) {
        gfx_set_text_style(kSmallFont, kHorizDir, 4);
        gfx_set_colour(9);
        draw_coarse_grid();
    }
    sky_view_plot_objects();

    draw_status_panel();
    gfx_set_visual_page(s.activePage);
    site_lines();
    mouse_show();
}

void planetarium_enter() {
    ChartSettings& s = g_settings;
    s.planetariumView = 1;
    s.allSkyView = 0;
    s.limitingMag10 = kLimit;
    g_savedHalfRange = s.halfRange;
    s.halfRange = kHalfRange;

    // The readers keep what lands on the chart, so the chart is set first.
    centre_on_zenith();
    planetarium_geometry();
    sky_view_read_tables();
}

void planetarium_leave() {
    ChartSettings& s = g_settings;
    sky_view_leave();
    s.planetariumView = 0;
    s.halfRange = g_savedHalfRange;
}

void planetarium() {
    planetarium_enter();
    do {
        planetarium_draw();
    } while (sky_menu_run() != 0);
    planetarium_leave();
}
