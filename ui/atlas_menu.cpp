// The atlas menu: what the mouse does over a finished star-atlas chart. Each
// call polls until one command is done and returns 0 (leave the atlas) or 1
// (draw again). Positions in degrees on the chart equinox; screen pixels.
#include <cmath>

#include "astro/time.h"
#include "chart/legends.h"
#include "chart/star_atlas.h"
#include "identify/identify.h"
#include "identify/measure.h"
#include "identify/selection.h"
#include "output/hard_copy.h"
#include "shell/chart_settings.h"
#include "shell/menus.h"
#include "ui/control_panel.h"
#include "ui/dialogs.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/view_menus.h"
#include "ui/widgets.h"

namespace {

// The wide chart is 640 pixels across where the normal one is 399 high.
constexpr double kToWide = 399.0 / 640.0;
constexpr double kFromWide = 640.0 / 399.0;

// What a command asks of the pass loop.
constexpr int kGoOn = -1;

ChartSettings& S() { return g_settings; }

double ra_in_circle(double ra) {
    ra = std::fmod(ra, 360.0);
    return ra < 0 ? ra + 360.0 : ra;
}

// The projection centre (not the finder's) from centerRA and centerDecl.
void set_projection_centre() {
    ChartSettings& s = S();
    s.centerRARad = s.centerRA * kRadPerDeg;
    s.centerDeclRad = s.centerDecl * kRadPerDeg;
    s.sinCenterDecl = std::sin(s.centerDeclRad);
    s.cosCenterDecl = std::cos(s.centerDeclRad);
}

// A pull-down opened at the pointer, kept 40 pixels clear of the top and
// left edges.
int16_t menu_at(int x, int y, int widthChars, int n, const char* const* strings) {
    if (x < 40) x += 40;
    if (y < 40) y += 40;
    return pull_down(x, y, widthChars, n, strings, 1);
}

// The row buttons beside " Zoom " carry their label in dark grey.
void row_button_raised(int x, const char* label) {
    button_draw_raised(x, 206, label);
    mouse_hide();
    gfx_set_colour(8);
    gfx_out_text_xy(x, 206, label);
    mouse_show();
}

void clear_and_frame(int right) {
    mouse_hide();
    gfx_set_fill_style(kSolidFill, 0);
    gfx_bar(0, 0, right, 399);
    gfx_set_colour(9);
    gfx_rectangle(0, 0, right, 399);
    mouse_show();
}

// " ReDraw ": the field is read again from the files.
int redraw_from_files(int right) {
    clear_and_frame(right);
    S().tablesLoaded = 0;
    compute_field_bounds(1);
    commit_position();
    return 1;
}

void with_pointer_hidden(void (*action)()) {
    mouse_hide();
    action();
    mouse_show();
}

// The value fields and the legend box (step 2); kGoOn when nothing was hit.
int value_fields(const MousePointer& at, const MousePointer& buttons) {
    for (const int sign : {-1, +1}) {
        if (!(sign < 0 ? buttons.right : buttons.left)) continue;
        if (step_magnitude_field(at.x, at.y, sign)) return 1;
        if (at.x >= 448 && 16 < at.y && at.y < 88 && step_field_row(at.x, at.y, sign)) return 1;
    }
    if (at.x >= 409 && 174 < at.y && at.y < 196 && (buttons.left || buttons.right)) {
        g_legendPage = static_cast<int16_t>((g_legendPage + (buttons.left ? 1 : 2)) % 3);
        mouse_hide();
        draw_catalogue_legend();
        mouse_show();
        delay_ms(500);
    }
    return kGoOn;
}

// The four arrows of the finder frame move the centre by one chart height.
int finder_arrows(int x, int y) {
    ChartSettings& s = S();
    const double step = 2.0 * s.halfRange;
    if (310 <= y && y <= 314 && ((473 <= x && x <= 477) || (627 <= x && x <= 631))) {
        s.centerRA = ra_in_circle(s.centerRA + (x < 500 ? step : -step));
        set_projection_centre();
        return 1;
    }
    if (550 <= x && x <= 554 && ((233 <= y && y <= 237) || (387 <= y && y <= 391))) {
        s.centerDecl += y < 300 ? step : -step;  // no bound
        set_projection_centre();
        return 1;
    }
    return kGoOn;
}

// The Output menu of the selection: kGoOn after writing, 1 on "Cancel".
int selection_loop() {
    g_selectionCount = 0;
    for (;;) {
        MousePointer p;
        do {
            select_at_pointer();
            p = mouse_read_pointer();
        } while (!p.right);
        const int16_t choice = pull_down(p.x, p.y, 6, 3, kOutputPullDown, 1);
        row_button_raised(580, "Select");
        if (choice == 1 || choice == 2) {
            write_selection(choice - 1);
            wait_for_buttons_up();
            return kGoOn;
        }
        // "Cancel", or a menu that could not be opened (which would
        // otherwise come back at once, for ever).
        if (choice == 3 || choice < 0) return 1;
    }
}

// The panel buttons (step 4); kGoOn when none was hit.
int panel_buttons(int x, int y) {
    ChartSettings& s = S();
    const auto in_rows = [y](int top) { return top <= y && y <= top + 16; };
    if (412 <= x && x <= 460) {
        if (in_rows(206)) {
            button_draw_pressed(412, 206, " Zoom ");
            s.halfRange *= 0.8;
            return 1;
        }
        if (in_rows(229)) {
            button_draw_pressed(412, 229, "Search");
            for (;;) {
                identify_at_pointer();
                if (mouse_read_pointer().right) break;
            }
            return 1;
        }
        // The settings buttons, in the order of kPanelButtons (" Zoom " is
        // answered above).
        static void (*const kOpen[kPanelButtonCount])(int, int) = {
            map_switch_dialog, nullptr,        star_options_dialog, nonstellar_options_dialog,
            comet_dialog,      minor_planet_dialog, eph_id_dialog,
        };
        const int b = panel_button_at(x, y);
        if (b >= 0 && kOpen[b]) {
            const PanelButton& button = kPanelButtons[b];
            const bool star = kOpen[b] == star_options_dialog;  // opens without a pressed look
            const bool sysCon = kOpen[b] == map_switch_dialog;  // stays pressed until the redraw
            if (!star) button_draw_pressed(412, button.top, button.label);
            kOpen[b](button.dialogX, button.dialogY);
            if (!star && !sysCon) button_draw_raised(412, button.top, button.label);
            return 1;
        }
    }
    if (206 <= y && y <= 222) {
        if (468 <= x && x <= 516) {
            button_draw_pressed(468, 206, "Range ");
            zoom_box();
            row_button_raised(468, "Range ");
            return 1;
        }
        if (524 <= x && x <= 572) {
            button_draw_pressed(524, 206, "Angle ");
            measure_angle();
            row_button_raised(524, "Angle ");
            return 1;
        }
        if (580 <= x && x <= 628) {
            button_draw_pressed(580, 206, "Select");
            return selection_loop();
        }
    }
    if (2 <= y && y <= 18) {
        if (408 <= x && x <= 424) {
            square_icon_pressed();
            sound_click();
            s.wideChart = 1;
            s.halfRange *= kToWide;
            return 1;
        }
        if (615 <= x && x <= 631) {
            close_icon_pressed();
            sound_click();
            return 0;
        }
    }
    return kGoOn;
}

int atlas_pull_down(int x, int y) {
    switch (menu_at(x, y, 9, 6, kAtlasPullDown)) {
        case 1: with_pointer_hidden(screen_save); break;
        case 2: with_pointer_hidden(hard_copy); break;
        case 3: {
            ChartSettings& s = S();
            restore_position();
            s.centerRA = ra_in_circle(s.centerRA);
            s.previousCenterRA = ra_in_circle(s.previousCenterRA);
            s.centerRARad = s.centerRA * kRadPerDeg;
            return 1;
        }
        case 4: return redraw_from_files(399);
        case 5: delay_ms(500); break;
        case 6: return 0;
        default: break;
    }
    wait_for_buttons_up();
    return kGoOn;
}

int wide_chart_pull_down(int x, int y) {
    ChartSettings& s = S();
    switch (menu_at(x, y, 9, 10, kWideChartPullDown)) {
        case 1: s.halfRange *= 0.8; return 1;
        case 2: s.halfRange *= 1.2; return 1;
        case 3: s.properMotion = static_cast<int16_t>(!s.properMotion); return 1;
        case 4: s.lines = static_cast<int16_t>(!s.lines); return 1;
        case 5: with_pointer_hidden(screen_save); break;
        case 6: with_pointer_hidden(hard_copy); break;
        case 7: g_wideStatusLine = static_cast<int16_t>(!g_wideStatusLine); return 1;
        case 8: return redraw_from_files(639);
        case 9:
            s.wideChart = 0;
            s.halfRange *= kFromWide;
            return 1;
        case 10: return 0;
        default: break;
    }
    wait_for_buttons_up();
    return kGoOn;
}

}  // namespace

int atlas_menu_run() {
    ChartSettings& s = S();
    mouse_show();
    wait_for_buttons_up();
    int lastX = 0, lastY = 0;
    double skyRA, skyDecl;
    pointer_sky_position(0, 0, &skyRA, &skyDecl);
    for (;;) {
        // 1. The readout follows the pointer.
        const MousePointer at = mouse_read_pointer();
        if (at.x != lastX || at.y != lastY) {
            pointer_sky_position(at.x, at.y, &skyRA, &skyDecl);
            if (!s.wideChart) mouse_readout(at.x, at.y);
            lastX = at.x;
            lastY = at.y;
        }
        // 2. Buttons of a second read, at the position of the first.
        MousePointer buttons = mouse_read_pointer();
        int r = kGoOn;
        if (!s.wideChart) r = value_fields(at, buttons);
        if (r != kGoOn) return r;
        if (buttons.left) {
            // 3. The finder arrows.
            if (!s.wideChart && at.x >= 400 && at.y > 200) r = finder_arrows(at.x, at.y);
            if (r != kGoOn) return r;
            // 4. The panel buttons.
            if (at.x > s.chartWidth) r = panel_buttons(at.x, at.y);
            if (r != kGoOn) return r;
            // 5. A click on the chart centres it there.
            if (0 <= at.x && at.x <= s.chartWidth && 0 <= at.y && at.y <= s.chartHeight) {
                s.centerRA = ra_in_circle(skyRA);
                s.centerDecl = skyDecl;
                set_projection_centre();
                return 1;
            }
        }
        // 6. and 7. The right button: a menu, or the zoom out.
        buttons = mouse_read_pointer();
        if (!buttons.right) continue;
        if (s.wideChart) {
            r = wide_chart_pull_down(at.x, at.y);
        } else if (at.x < 400) {
            r = atlas_pull_down(at.x, at.y);
        } else if (412 <= at.x && at.x <= 460 && 206 <= at.y && at.y <= 222) {
            button_draw_pressed(412, 206, " Zoom ");
            s.halfRange *= 1.2;
            r = 1;
        }
        if (r != kGoOn) return r;
    }
}
