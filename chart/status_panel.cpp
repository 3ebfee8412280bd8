// The status panel: frame, title bar, date, centre and range, legends.
#include "chart/status_panel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/sexagesimal.h"
#include "chart/finder.h"
#include "chart/legends.h"
#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/widgets.h"

JulianDay g_panelJD = 0.0;

namespace {

void text_at(int colour, int x, int y, const char* text) {
    gfx_set_colour(colour);
    gfx_out_text_xy(x, y, text);
}

void bar_in(int colour, int left, int top, int right, int bottom) {
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(left, top, right, bottom);
}

void line_in(int colour, int x1, int y1, int x2, int y2) {
    gfx_set_colour(colour);
    gfx_line(x1, y1, x2, y2);
}

// The four black value boxes, each with a white line under it and on its
// right edge.
void value_boxes() {
    static const int kBoxes[4][2] = {{24, 88}, {96, 128}, {136, 166}, {174, 196}};
    for (const auto& box : kBoxes) {
        bar_in(0, 408, box[0], 632, box[1]);
        line_in(15, 408, box[1] + 1, 632, box[1] + 1);
        line_in(15, 632, box[0], 632, box[1]);
    }
}

}  // namespace

void format_panel_ra(double raDeg, char* out, int outSize) {
    const Sexagesimal s = sexagesimal_from(raDeg / 15.0);
    std::snprintf(out, static_cast<size_t>(outSize), "%02dh%02dm%05.2lfs", s.whole, s.minutes, s.seconds);
}

void format_panel_decl(double declDeg, char* out, int outSize) {
    const Sexagesimal s = sexagesimal_from(declDeg);
    std::snprintf(out, static_cast<size_t>(outSize), "%c%02d\337%02d'%04.1lf\"", s.negative ? '-' : '+',
                  std::abs(s.whole), s.minutes, s.seconds);
}

void format_panel_angle(double deg, char* out, int outSize) {
    const Sexagesimal s = sexagesimal_from(deg);
    std::snprintf(out, static_cast<size_t>(outSize), "%02d\337%02d'%04.1lf\"", s.whole, s.minutes, s.seconds);
}

void format_panel_date(JulianDay chartJD, char* out, int outSize) {
    CalendarTime t{};
    civil_from_chart_julian_day(chartJD, &t);
    std::snprintf(out, static_cast<size_t>(outSize), "%4d/%02d/%02d %02dh%02dm%02.0lfs", t.year, t.month, t.day,
                  t.hour, t.minute, t.centisec / 100.0);
}

void draw_title_bar() {
    square_icon_raised();
    close_icon_raised();
    text_at(0, 441, 5, "ZEDA ver1.01");
    text_at(15, 440, 4, "ZEDA ver1.01");
    if (g_settings.equinox == kEquinox1950)
        text_at(0, 540, 4, "[1950.0]");
    else if (g_settings.equinox == kEquinox2000)
        text_at(0, 540, 4, "[2000.0]");
}

void draw_status_panel() {
    const ChartSettings& s = g_settings;
    mouse_hide();
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    bar_in(3, 400, 0, 639, 21);
    bar_in(11, 400, 22, 639, 399);
    line_in(0, 400, 21, 639, 21);
    if (!s.planetariumView && !s.mono) {
        gfx_set_colour(15);
        gfx_rectangle(400, 0, 639, 399);
        gfx_set_colour(0);
        gfx_rectangle(401, 1, 638, 398);
    }
    value_boxes();
    draw_title_bar();

    g_panelJD = s.chartJD;
    char text[64];
    char line[80];
    format_panel_date(s.chartJD, text, sizeof text);
    std::snprintf(line, sizeof line, "Date:%s", text);
    text_at(15, 408, 24, line);
    text_at(15, 408, 40, "Center R.A.  :");
    text_at(15, 408, 56, "Center Decl. :");
    text_at(15, 408, 72, "Range        :");
    if (!s.planetariumView) {
        text_at(15, 408, 96, "Mouse  R.A.  :");
        text_at(15, 408, 112, "Mouse  Decl. :");
    }

    draw_magnitude_legend();
    draw_catalogue_legend();

    format_panel_ra(s.centerRA, text, sizeof text);
    text_at(14, 528, 40, text);
    format_panel_decl(s.centerDecl, text, sizeof text);
    text_at(14, 520, 56, text);
    format_panel_angle(s.halfRange * 2.0, text, sizeof text);
    text_at(14, 528, 72, text);

    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    if (!s.planetariumView) draw_finder_frame();
    mouse_show();
}
