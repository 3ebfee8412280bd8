// The magnitude legend and the three pages of the catalogue legend.
#include "chart/legends.h"

#include <cstdio>

#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

// Draws the two legends of the status panel straight from the settings and g_legendPage, keeping
// no other state. The magnitude legend picks one of three fixed scales from the faint limit and
// shows its symbols down to that limit. The catalogue legend clears its box and hands over to one
// page function, whose names and sample symbols sit at fixed pixels. The two depend on each other
// through the font: the catalogue legend works in the small one and must put the default back for
// the other texts.
int16_t g_legendPage = 0;

namespace {

// One scale of the magnitude legend: its text and the symbols for the whole
// magnitudes first .. first + count - 1 at x = 460 + step * i.
struct MagnitudeScale {
    const char* text;
    int first;
    int count;
    int step;
};

// The last symbols fall at x = 588, 604 and 628, so all three scales stay inside the panel; a
// longer scale needs a smaller step.
constexpr MagnitudeScale kBrightScale = {"Mag. >1 2 3 4 5 6 <7", 1, 9, 16};
constexpr MagnitudeScale kMiddleScale = {"mag. >2 3 4 5 6 7 8 9 10 <11", 2, 10, 16};
constexpr MagnitudeScale kFaintScale = {"mag. >9 10 11 12 13 14 15 16", 9, 8, 24};

// The limits belong to the lower scale: 80 still gives the bright one, 81 to 120 the middle one
// and 121 the faint one.
const MagnitudeScale& scale_for(int limit) {
    if (limit <= 80) return kBrightScale;
    if (limit > 120) return kFaintScale;
    return kMiddleScale;
}

void text_at(int colour, int x, int y, const char* text) {
    gfx_set_colour(colour);
    gfx_out_text_xy(x, y, text);
}

// A filled disc of radius 2: outline colour, inside fillColour.
void disc(int x, int y, int colour, int fillColour) {
    gfx_set_colour(colour);
    gfx_set_fill_style(kSolidFill, fillColour);
    gfx_fill_ellipse(x, y, 2, 2);
}

void circle_at(int x, int y, int colour) {
    gfx_set_colour(colour);
    gfx_circle(x, y, 2);
}

// Symbol positions are matched by hand to the names above them, so a change to the text means
// moving the symbols too.
void page_stars() {
    text_at(15, 409, 173, "SAO   PPM   ACRS   GSC   NGC IC GCVS4");
    text_at(15, 409, 181, "YCBS  AGK3 SKYCAT");
    disc(420, 193, 15, 15);
    disc(455, 193, 14, 15);
    disc(493, 193, 10, 10);
    disc(525, 190, 11, 11);
    disc(536, 190, 10, 10);
    diamond(567, 190, 14);
    diamond(587, 190, 10);
    circle_at(614, 190, 15);
}

void page_nonstellar() {
    text_at(15, 409, 174, "NSV PSC ANS RNGC UGC ESO MERCG PLN QSO");
    circle_at(417, 190, 15);
    cross(441, 190, 12);
    cross(465, 190, 9);
    // square takes no colour and draws in the current one, so it has to be set here.
    gfx_set_colour(14);
    square(492, 190);
    cross(519, 190, 13);
    cross(543, 190, 13);
    cross(567, 190, 10);
    circle_at(591, 190, 12);
    cross(615, 190, 11);
}

void page_radio_orbits() {
    text_at(15, 409, 174, "R4C SSS COMET MPLA UNMP");
    cross(417, 190, 10);
    cross(442, 190, 12);
    circle_at(471, 190, 12);
    plus_mark(504, 190, 12);
    plus_mark(534, 190, 13);
}

}  // namespace

void draw_magnitude_legend() {
    const int limit = g_settings.limitingMag10;
    const MagnitudeScale& scale = scale_for(limit);
    text_at(15, 408, 136, scale.text);
    gfx_set_fill_style(kSolidFill, 15);
    for (int i = 0; i < scale.count; ++i) {
        const int mag10 = (scale.first + i) * 10;
        // A limit of 65 on the bright scale draws magnitudes 1 to 6 and leaves 7 to 9 blank. The
        // place depends on i alone, so the drawn symbols keep their columns.
        if (mag10 <= limit) star_symbol(460 + scale.step * i, 158, mag10, 15);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%4.1lf", limit / 10.0);
    text_at(15, 408, 150, text);
}

void draw_catalogue_legend() {
    gfx_set_text_style(kSmallFont, kHorizDir, 4);
    gfx_set_fill_style(kSolidFill, 0);
    // Without this the names and symbols of the page shown before would remain under the new one.
    gfx_bar(409, 174, 632, 196);
    switch (g_legendPage) {
    case 1: page_nonstellar(); break;
    case 2: page_radio_orbits(); break;
    // Page 0 and values outside the known pages both end up here.
    default: page_stars(); break;
    }
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
}
