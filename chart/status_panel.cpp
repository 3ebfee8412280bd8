// The status panel: frame, title bar, date, centre and range, legends.
#include "chart/status_panel.h"

#include <string>

#include "chart/finder.h"
#include "chart/legends.h"
#include "shell/chart_settings.h"
#include "ui/control_panel.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/widgets.h"

// Paints the status panel in layers: coloured bars, border, black value boxes, title bar, then
// captions, legends and values. The order matters, because each layer is painted over those before
// it. Everything shown comes from the chart settings, and the date drawn is kept here for later
// comparison.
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
    // Top and bottom rows of each box; the left and right edges are the same for all four.
    static const int kBoxes[4][2] = {{24, 88}, {96, 128}, {136, 166}, {174, 196}};
    for (const auto& box : kBoxes) {
        bar_in(0, 408, box[0], 632, box[1]);
        line_in(15, 408, box[1] + 1, 632, box[1] + 1);
        line_in(15, 632, box[0], 632, box[1]);
    }
}

}  // namespace

void draw_title_bar() {
    square_icon_raised();
    close_icon_raised();
    // The black copy, one pixel right and down, is a shadow and must be drawn before the white
    // text that covers it.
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
    // The double border is left out in the planetarium view and in mono.
    if (!s.planetariumView && !s.mono) {
        gfx_set_colour(15);
        gfx_rectangle(400, 0, 639, 399);
        gfx_set_colour(0);
        gfx_rectangle(401, 1, 638, 398);
    }
    value_boxes();
    draw_title_bar();

    g_panelJD = s.chartJD;
    text_at(15, 408, 24, ("Date:" + date_field_text(s.chartJD)).c_str());
    text_at(15, 408, 40, "Center R.A.  :");
    text_at(15, 408, 56, "Center Decl. :");
    text_at(15, 408, 72, "Range        :");
    if (!s.planetariumView) {
        text_at(15, 408, 96, "Mouse  R.A.  :");
        text_at(15, 408, 112, "Mouse  Decl. :");
    }

    draw_magnitude_legend();
    draw_catalogue_legend();

    text_at(14, kRaFieldX, kRaFieldY, ra_field_text(s.centerRA).c_str());
    text_at(14, kDeclFieldX, kDeclFieldY, decl_field_text(s.centerDecl).c_str());
    // The field's text ends with a blank, which the panel does not write.
    std::string range = range_field_text(s.halfRange);
    // Removes one blank at most; the test for an empty text must come first, since back() needs at
    // least one character.
    if (!range.empty() && range.back() == ' ') range.pop_back();
    text_at(14, kRangeFieldX, kRangeFieldY, range.c_str());

    // Puts the default font back, whatever style the legends left set.
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    if (!s.planetariumView) draw_finder_frame();
    mouse_show();
}
