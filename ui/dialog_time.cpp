// The Time and place dialog: the chart date (Japan Standard Time of the
// chart JulianDay, dynamical time), the site's longitude and latitude
// (degrees on the screen, radians in ObserverSite, east and north positive)
// and height (m), stepped a character at a time; the equinox and proper
// motion switches.
#include <cstdio>
#include <string>

#include "astro/time.h"
#include "shell/chart_settings.h"
#include "ui/control_panel.h"
#include "ui/dialogs.h"
#include "ui/dialogs_common.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/widgets.h"

namespace {

constexpr int kFieldX = 8;
constexpr int kDateY = 8, kLongitudeY = 24, kLatitudeY = 40, kHeightY = 66;
// The values start at x + 56, after "longi:" and "high :"; the latitude's
// label "lati : " is one character longer, so its sign stands at x + 64.
constexpr int kValueX = 56;

// Degrees by character: hundreds, tens, units, the decimal point, then
// tenths down to ten-thousandths.
constexpr double kAngleSteps[8] = {100, 10, 1, 0.5, 0.1, 0.01, 0.001, 0.0001};
constexpr double kHeightSteps[4] = {1000, 100, 10, 1};

std::string format(const char* f, double v) {
    char text[64];
    std::snprintf(text, sizeof text, f, v);
    return text;
}

void field(int x, int y, int dy, const std::string& text) {
    value_box(x + kFieldX, y + dy, text.c_str(), 0, 11, kSolidFill);
}

void draw_date(int x, int y) { field(x, y, kDateY, date_field_text(g_settings.chartJD)); }
void draw_longitude(int x, int y) {
    field(x, y, kLongitudeY, format("longi:%+08.4lf (deg)", g_settings.site.longitude * kDegPerRad));
}
void draw_latitude(int x, int y) {
    field(x, y, kLatitudeY, format("lati : %+07.4lf (deg)", g_settings.site.latitude * kDegPerRad));
}
void draw_height(int x, int y) { field(x, y, kHeightY, format("high :%04.0lf (m)", g_settings.site.height)); }

void draw_fields(int x, int y) {
    draw_date(x, y);
    draw_longitude(x, y);
    draw_latitude(x, y);
    draw_height(x, y);
}

// Character index of mx in a value whose character 0 starts at x0, or -1
// when mx lies outside its `cells` characters.
int cell(int x0, int mx, int cells) {
    if (mx < x0) return -1;
    const int i = (mx - x0) / 8;
    return i < cells ? i : -1;
}

void redraw(int x, int y, void (*draw)(int, int)) {
    sound_click();
    mouse_hide();
    draw(x, y);
    mouse_show();
}

int step_value(int x, int y, int mx, int my, int sign) {
    ChartSettings& s = g_settings;
    const int w = x + kValueX;
    if (y + kDateY <= my && my < y + kDateY + 16) {
        // The control panel's date stepper; the field is then shown in
        // this dialog's colours.
        if (!step_date_field(x + kFieldX, y + kDateY, mx, my, sign)) return 0;
        mouse_hide();
        draw_date(x, y);
        mouse_show();
        return 1;
    }
    if (y + kLongitudeY <= my && my < y + kLongitudeY + 16) {
        const int i = cell(w + 8, mx, 8);
        if (i < 0) return 0;
        double deg = s.site.longitude * kDegPerRad + sign * kAngleSteps[i];
        if (deg > 360)
            deg -= 360;
        else if (deg < -360)
            deg += 360;
        s.site.longitude = deg * kRadPerDeg;
        redraw(x, y, draw_longitude);
        return 1;
    }
    if (y + kLatitudeY <= my && my < y + kLatitudeY + 16) {
        const int i = cell(w + 8, mx, 8);
        if (i < 0) return 0;
        double deg = s.site.latitude * kDegPerRad + sign * kAngleSteps[i];
        if (deg > 90)
            deg -= 180;
        else if (deg < -90)
            deg += 180;
        s.site.latitude = deg * kRadPerDeg;
        redraw(x, y, draw_latitude);
        return 1;
    }
    if (y + kHeightY <= my && my < y + kHeightY + 16) {
        const int i = cell(w, mx, 4);
        if (i < 0) return 0;
        double h = s.site.height + sign * kHeightSteps[i];
        if (h > 9999 || h < 0) h = 0;
        s.site.height = h;
        redraw(x, y, draw_height);
        return 1;
    }
    return 0;
}

}  // namespace

void time_place_dialog(int x, int y) {
    ChartSettings& s = g_settings;
    DialogLayout layout;
    layout.width = 245;
    layout.height = 125;
    layout.saveBackground = 1;
    DialogButton b1950 = dialog_button_at(10, 100, "1950.0", &s.equinox);
    b1950.radioValue = kEquinox1950;
    DialogButton b2000 = dialog_button_at(70, 100, "2000.0", &s.equinox);
    b2000.radioValue = kEquinox2000;
    layout.buttons = {b1950, b2000, dialog_button_at(170, 100, "ProMot", &s.applyProperMotion)};
    layout.drawMore = &draw_fields;
    layout.press = &step_value;
    layout.closeOutsideOnly = 1;
    layout.pollDelayMs = 100;
    dialog_run(x, y, layout);
}
