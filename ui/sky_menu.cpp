// The sky menu of the planetarium and the all-sky view: the date, the
// observer's place and the magnitude limit stepped on the panel, the Sky
// pull-down and the close icon. Returns 0 (leave the view) or 1 (draw again).
// The site is kept in radians; its steps are given in degrees.
#include <cstdint>

#include "astro/time.h"
#include "output/hard_copy.h"
#include "shell/chart_settings.h"
#include "shell/menus.h"
#include "ui/control_panel.h"
#include "ui/input.h"
#include "ui/sound_time.h"
#include "ui/view_menus.h"

namespace {

// Degrees per 8-pixel cell from x = 520 on: longitude "+135.0", latitude "+35.0".
constexpr double kLongitudeSteps[] = {100.0, 10.0, 1.0, 0.5, 0.1};
constexpr double kLatitudeSteps[] = {10.0, 1.0, 0.5, 0.1};

// The panel values under (x, y) for one button: 1 when the pass ends with a
// redraw, 0 when nothing there answers.
int step_sky_value(int x, int y, int sign) {
    ChartSettings& s = g_settings;
    if (x >= 400 && 16 < y && y < 80) {
        if (24 <= y && y < 40) step_date_field(kDateFieldX, kDateFieldY, x, y, sign);
        return 1;
    }
    if (s.planetariumView) {
        if (520 <= x && x < 560 && 100 < y && y < 116) {
            s.site.longitude += sign * kLongitudeSteps[(x - 520) / 8] * kRadPerDeg;
            sound_click();
            return 1;
        }
        if (520 <= x && x < 552 && 116 < y && y < 132) {
            s.site.latitude += sign * kLatitudeSteps[(x - 520) / 8] * kRadPerDeg;
            sound_click();
            return 1;
        }
        if (416 <= x && x < 440 && 150 < y && y < 166) {
            const int step = x < 424 ? 10 : x < 432 ? 5 : 1;
            s.limitingMag10 = static_cast<int16_t>(s.limitingMag10 + sign * step);
            return 1;
        }
    }
    if (s.allSkyView && x >= 570 && y > 380) {
        s.limitingMag10 = static_cast<int16_t>(s.limitingMag10 + sign * 10);
        return 1;
    }
    return 0;
}

}  // namespace

int sky_menu_run() {
    ChartSettings& s = g_settings;
    mouse_show();
    wait_for_buttons_up();
    for (;;) {
        int left, right, x, y;
        mouse_read(&left, &right, &x, &y);  // this position serves the whole pass
        if (right && step_sky_value(x, y, -1)) return 1;
        if (left && step_sky_value(x, y, +1)) return 1;
        if (left && 615 <= x && x <= 631 && 2 <= y && y <= 18) return 0;

        int px, py;
        mouse_read(&left, &right, &px, &py);
        if (!right || x >= 400) continue;
        switch (pull_down(x, y, 9, 4, kSkyPullDown, 1)) {
            case 1: s.raDecLines = static_cast<int16_t>(!s.raDecLines); return 1;
            case 2: s.spectralColours = static_cast<int16_t>(!s.spectralColours); return 1;
            case 3:
                mouse_hide();
                screen_save();
                mouse_show();
                break;
            case 4: return 0;
            default: break;
        }
        wait_for_buttons_up();
    }
}
