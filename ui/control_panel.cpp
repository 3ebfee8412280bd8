// The control panel: help box, value-field steppers and the panel loop.
#include "ui/control_panel.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/widgets.h"

const PanelButton kPanelButtons[kPanelButtonCount] = {
    {"SysCon", 252, 385, 200}, {" Zoom ", 206, -1, -1},  {" Star ", 280, 420, 50},
    {"NoStar", 303, 385, 20},  {"Comet ", 326, 385, 200}, {"Mi.PL ", 349, 385, 200},
    {"EPH/ID", 372, 385, 200},
};

namespace {

constexpr int kZoomButton = 1;

// Steps of the character cells, index k of the field's text.
constexpr double kDay = 1.0;
constexpr double kHour = kDay / 24.0;
constexpr double kMinute = kHour / 60.0;
constexpr double kSecond = kMinute / 60.0;
// A "year" of 364.24 days and "months" of 30 days, as the panel has them.
constexpr double kDateSteps[] = {
    364240.0, 36424.0, 3642.4, 364.24, 182.12,   // yyyy and the "/"
    300.0, 30.0, 15.0,                           // MM and the "/"
    10.0, 1.0, 0.5,                              // DD and the blank
    10 * kHour, kHour, 30 * kMinute,             // hh and the "h"
    10 * kMinute, kMinute, 30 * kSecond,         // mm and the "m"
    10 * kSecond, kSecond,                       // ss (the final "s" has none)
};
// Degrees of R.A.: 10 h, 1 h, the "h" 30 min, 10 min, 1 min, the "m" 30 s,
// 10 s, 1 s, the "." 0.5 s, 0.1 s, 0.01 s.
constexpr double kRaSteps[] = {150.0, 15.0, 7.5, 2.5, 0.25, 0.125,
                               1.0 / 24, 1.0 / 240, 1.0 / 480, 1.0 / 2400, 1.0 / 24000};
// Degrees of Decl.: the sign 100, 10, 1, the degree mark 0.5, 10', 1', the
// "'" 30", 10", 1", the "." 0.5", 0.1". The range uses them one cell on.
constexpr double kDeclSteps[] = {100.0, 10.0, 1.0, 0.5, 1.0 / 6, 1.0 / 60,
                                 1.0 / 120, 1.0 / 360, 1.0 / 3600, 1.0 / 7200, 1.0 / 36000};
constexpr int kDateCells = static_cast<int>(sizeof kDateSteps / sizeof kDateSteps[0]);
constexpr int kSexagesimalCells = static_cast<int>(sizeof kRaSteps / sizeof kRaSteps[0]);

constexpr double kSmallestHalfRange = 0.00000001;
constexpr double kLargestHalfRange = 180.0;

std::string printf_string(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printf_string(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return out;
}

// The integer part of v, saturated to the int range (a value read from
// zeda.ini may be anything).
int whole_part(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

struct Split {
    int whole, minutes;
    double seconds;
};

// Whole units, minutes and seconds of v >= 0, with the carries only when
// asked (the negative declination prints its parts without them).
Split split_sexagesimal(double v, bool carry) {
    Split s;
    s.whole = whole_part(v);
    const double minutes = (v - s.whole) * 60.0;
    s.minutes = whole_part(minutes);
    s.seconds = (minutes - s.minutes) * 60.0;
    if (carry) {
        if (s.seconds > 59.99) {
            s.seconds = 0.0;
            if (s.minutes < std::numeric_limits<int>::max()) ++s.minutes;  // saturated parts stay so
        }
        if (s.minutes > 59) {
            s.minutes = 0;
            if (s.whole < std::numeric_limits<int>::max()) ++s.whole;
        }
    }
    return s;
}

// Cell index of pointer x in a field whose character 0 starts at x0.
int cell_of(int x0, int x) {
    const int d = x - x0;
    return d >= 0 ? d / 8 : -((-d + 7) / 8);
}

// The click and the redraw that end every step.
void show_field(int x0, int y0, const std::string& text) {
    sound_click();
    mouse_hide();
    value_box(x0, y0, text.c_str(), 15, 0, kSolidFill);
    mouse_show();
}

bool inside_panel_button(int index, int x, int y) {
    const int top = kPanelButtons[index].top;
    return kPanelButtonX <= x && x <= kPanelButtonX + 48 && top <= y && y <= top + 16;
}

}  // namespace

int panel_button_at(int x, int y) {
    for (int i = 0; i < kPanelButtonCount; ++i)
        if (inside_panel_button(i, x, y)) return i;
    return -1;
}

std::string date_field_text(JulianDay chartJD) {
    CalendarTime t;
    civil_from_chart_julian_day(chartJD, &t);
    return printf_string("%4d/%02d/%02d %02dh%02dm%02.0lfs", t.year, t.month, t.day, t.hour, t.minute,
                         t.centisec / 100.0);
}

std::string ra_field_text(double raDeg) {
    const Split s = split_sexagesimal(raDeg / 15.0, true);
    return printf_string("%02dh%02dm%05.2lfs", s.whole, s.minutes, s.seconds);
}

std::string decl_field_text(double declDeg) {
    if (declDeg < 0) {
        const Split s = split_sexagesimal(-declDeg, false);
        return printf_string("-%02d\337%02d'%04.1lf\"", s.whole, s.minutes, s.seconds);
    }
    const Split s = split_sexagesimal(declDeg, true);
    return printf_string("+%02d\337%02d'%04.1lf\"", s.whole, s.minutes, s.seconds);
}

std::string range_field_text(double halfRangeDeg) {
    const Split s = split_sexagesimal(halfRangeDeg * 2.0, true);
    return printf_string("%02d\337%02d'%04.1lf\" ", s.whole, s.minutes, s.seconds);
}

int step_date_field(int x0, int y0, int x, int /*y*/, int sign) {
    const int k = cell_of(x0, x);
    if (k < 0 || k >= kDateCells) return 0;
    g_settings.chartJD += sign * kDateSteps[k];
    show_field(x0, y0, date_field_text(g_settings.chartJD));
    return 1;
}

int step_ra_field(int x0, int y0, int x, int /*y*/, int sign) {
    const int k = cell_of(x0, x);
    if (k < 0 || k >= kSexagesimalCells) return 0;
    double& ra = g_settings.centerRA;
    ra += sign * kRaSteps[k];
    if (ra < 0)
        ra += 360.0;
    else if (ra > 360)
        ra -= 360.0;
    show_field(x0, y0, ra_field_text(ra));
    return 1;
}

int step_decl_field(int x0, int y0, int x, int /*y*/, int sign) {
    const int k = cell_of(x0, x);
    if (k < 0 || k >= kSexagesimalCells) return 0;
    double& decl = g_settings.centerDecl;
    decl += sign * kDeclSteps[k];
    if (decl < -90)
        decl += 180.0;
    else if (decl > 90)
        decl -= 180.0;
    show_field(x0, y0, decl_field_text(decl));
    return 1;
}

// Cell k = -1 is the blank left of the text: the shown range (twice
// halfRange) changes by the Decl. step of cell k + 1.
int step_range_field(int x0, int y0, int x, int /*y*/, int sign) {
    const int k = cell_of(x0, x) + 1;
    if (k < 0 || k >= kSexagesimalCells) return 0;
    double& half = g_settings.halfRange;
    half += sign * kDeclSteps[k] / 2.0;
    if (half <= 0)
        half = kSmallestHalfRange;
    else if (half >= kLargestHalfRange)
        half = kLargestHalfRange;
    show_field(x0, y0, range_field_text(half));
    return 1;
}

int step_magnitude_field(int x, int y, int sign) {
    if (x < 408 || x >= 440 || y <= 150 || y >= 166) return 0;
    const int step = x < 416 ? 100 : x < 424 ? 10 : x < 432 ? 5 : 1;
    // No bound: the 16-bit field wraps as it always did.
    g_settings.limitingMag10 = static_cast<int16_t>(g_settings.limitingMag10 + sign * step);
    return 1;
}

int step_field_row(int x, int y, int sign) {
    if (24 <= y && y < 40) return step_date_field(kDateFieldX, kDateFieldY, x, y, sign);
    if (40 <= y && y < 56) return step_ra_field(kRaFieldX, kRaFieldY, x, y, sign);
    if (56 <= y && y < 72) return step_decl_field(kDeclFieldX, kDeclFieldY, x, y, sign);
    if (72 <= y && y < 88) return step_range_field(kRangeFieldX, kRangeFieldY, x, y, sign);
    return 0;
}

void commit_position() {
    ChartSettings& s = g_settings;
    s.previousCenterRA = s.centerRA;
    s.previousCenterDecl = s.centerDecl;
    s.previousHalfRange = s.halfRange;
    settings_derive_centre(&s);  // the projection centre and the finder centre
}

void restore_position() {
    ChartSettings& s = g_settings;
    s.centerRA = s.previousCenterRA;
    s.centerDecl = s.previousCenterDecl;
    s.halfRange = s.previousHalfRange;
    // Only the projection centre: the finder goes on showing the field it
    // was committed with.
    const double finder[4] = {s.finderCenterRARad, s.finderCenterDeclRad, s.finderSinDecl, s.finderCosDecl};
    settings_derive_centre(&s);
    s.finderCenterRARad = finder[0];
    s.finderCenterDeclRad = finder[1];
    s.finderSinDecl = finder[2];
    s.finderCosDecl = finder[3];
}

void control_panel_draw() {
    gfx_set_fill_style(kSolidFill, 11);
    gfx_bar(30, 110, 370, 290);
    gfx_set_colour(0);
    gfx_rectangle(29, 109, 371, 291);
    gfx_set_colour(15);
    gfx_rectangle(28, 108, 372, 292);
    gfx_rectangle(27, 107, 373, 293);

    gfx_set_colour(0);
    gfx_out_text_xy(40, 120, "Set Control Panel and Push [OK] Switch");
    gfx_out_text_xy(41, 120, "Set Control Panel and Push [OK] Switch");

    gfx_set_colour(1);
    gfx_out_text_xy(48, 136, "Set Value : Date   R.A.   Decl.");
    gfx_out_text_xy(48, 152, "            Range  Mag.");
    gfx_out_text_xy(48, 168, "Set Switch: Star   NoStar Comet  Mi.PL");
    gfx_out_text_xy(48, 184, "            EPH/ID Zoom   SysCon");
    gfx_out_text_xy(48, 216, "Mouse Left  Click : Switch ON  or +");
    gfx_out_text_xy(48, 232, "Mouse Right Click : Switch OFF or -");

    button_draw_raised(80, 264, " O K  ");
    button_draw_raised(248, 264, "Cancel");
}

int16_t control_panel_run() {
    for (;;) {
        int left = 0, right = 0, x = 0, y = 0;
        mouse_read(&left, &right, &x, &y);  // this position serves the whole pass

        if (right) {
            if (step_magnitude_field(x, y, -1)) return 1;
            if (inside_panel_button(kZoomButton, x, y)) {
                button_draw_pressed(kPanelButtonX, kPanelButtons[kZoomButton].top, kPanelButtons[kZoomButton].label);
                g_settings.halfRange *= 1.2;
                return 1;
            }
            if (x >= 448 && 16 < y && y < 88) {
                step_field_row(x, y, -1);
                commit_position();
            }
        }

        int ignoredX = 0, ignoredY = 0;
        mouse_read(&left, &right, &ignoredX, &ignoredY);

        if (left) {
            if (step_magnitude_field(x, y, +1)) return 1;
            if (x >= 400 && 16 < y && y < 88) {
                step_field_row(x, y, +1);
                commit_position();
            }
        }

        if (left && x > 400) {
            const int b = panel_button_at(x, y);
            if (b == kZoomButton) {
                button_draw_pressed(kPanelButtonX, kPanelButtons[b].top, kPanelButtons[b].label);
                g_settings.halfRange *= 0.8;
                return 1;
            }
            if (b >= 0) {
                // The settings dialogs are not built yet: the button shows
                // pressed and the panel is drawn again. Each will open at
                // (dialogX, dialogY) here; " Star " is then not pressed,
                // and all but "SysCon" are raised again after it closes.
                button_draw_pressed(kPanelButtonX, kPanelButtons[b].top, kPanelButtons[b].label);
                return 1;
            }
            if (408 <= x && x <= 424 && 2 <= y && y <= 18) {
                restore_position();
                return 1;
            }
        }

        if (left && x < 400) {
            if (248 <= x && x <= 296 && 264 <= y && y <= 280) {
                button_draw_pressed(248, 264, "Cancel");
                sound_click();
                return 0;
            }
            if (80 <= x && x <= 128 && 264 <= y && y <= 280) {
                button_draw_pressed(80, 264, " O K  ");
                sound_click();
                return 2;
            }
        }

        if (x > 400 && 20 < y && y < 200) delay_ms(200);
    }
}
