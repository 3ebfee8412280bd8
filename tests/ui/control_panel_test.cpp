// The control panel: the help box to the pixel, the value-field steppers as a
// table, the saved position, and the panel loop under scripted pointer input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "astro/time.h"
#include "shell/chart_settings.h"
#include "tests/support/scripted_input.h"
#include "ui/control_panel.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/widgets.h"

namespace {

constexpr int kBackground = 7;

void fill_page(int page, int colour) {
    gfx_set_active_page(page);
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(0, 0, 639, 399);
}

// Pixel of either page.
int page_pixel(int page, int x, int y) { return g_screen.pages[page][y][x]; }

class ControlPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_open(0);
        mouse_reset();
        settings_reset(&g_settings);
        fill_page(1, kBackground);
        fill_page(0, kBackground);
    }
    void TearDown() override { headless_set_poll_hook(nullptr); }

    // The field at (x0, y0) on page 0 looks exactly as value_box draws
    // `expected` there (white on black), and nothing right of the box moved.
    static void expect_field_shows(int x0, int y0, const std::string& expected) {
        gfx_set_active_page(1);
        value_box(x0, y0, expected.c_str(), 15, 0, kSolidFill);
        gfx_set_active_page(0);
        const int right = x0 + 8 * static_cast<int>(expected.size());
        int differing = 0;
        for (int y = y0 - 1; y <= y0 + 17; ++y)
            for (int x = x0 - 1; x <= right + 1; ++x) differing += page_pixel(0, x, y) != page_pixel(1, x, y);
        EXPECT_EQ(differing, 0) << "field at (" << x0 << "," << y0 << ") should show \"" << expected << "\"";
        fill_page(1, kBackground);
        gfx_set_active_page(0);
    }
};

// ---- The help box -------------------------------------------------------

// Pixels of `text` in the default font drawn at (x, y) and at (x + dx, y),
// as a mask over a blank page.
std::vector<std::pair<int, int>> text_mask(int x, int y, const char* text, int dx) {
    fill_page(1, 0);
    gfx_set_colour(15);
    gfx_out_text_xy(x, y, text);
    if (dx) gfx_out_text_xy(x + dx, y, text);
    std::vector<std::pair<int, int>> mask;
    for (int py = 0; py < kScreenHeight; ++py)
        for (int px = 0; px < kScreenWidth; ++px)
            if (page_pixel(1, px, py) == 15) mask.emplace_back(px, py);
    gfx_set_active_page(0);
    return mask;
}

// Every pixel of the band (left..right, top..bottom) is colour `ink` exactly
// on the mask and `paper` elsewhere.
void expect_text_band(int left, int top, int right, int bottom, const std::vector<std::pair<int, int>>& mask,
                      int ink, int paper) {
    std::vector<uint8_t> inked(kScreenWidth * kScreenHeight, 0);
    for (const auto& [x, y] : mask) inked[y * kScreenWidth + x] = 1;
    int wrong = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            wrong += page_pixel(0, x, y) != (inked[y * kScreenWidth + x] ? ink : paper);
    EXPECT_EQ(wrong, 0) << "band " << left << "," << top << ".." << right << "," << bottom;
}

TEST_F(ControlPanelTest, HelpBoxToThePixel) {
    control_panel_draw();
    struct Probe {
        int x, y, colour;
    } probes[] = {
        {30, 110, 11},  {370, 290, 11}, {35, 250, 11},   // the face
        {29, 109, 0},   {371, 291, 0},  {29, 200, 0},    {200, 291, 0},   // inner black frame
        {28, 108, 15},  {372, 292, 15}, {27, 107, 15},   {373, 293, 15},  // two white frames
        {200, 107, 15}, {27, 200, 15},  {26, 106, kBackground}, {374, 294, kBackground},
        {400, 200, kBackground},
        // " O K  " and "Cancel", raised: face, top-left light, bottom-right dark edges.
        {80 + 47, 264 + 15, 11}, {78, 262, 15}, {130, 282, 0}, {129, 281, 3},
        {248 + 47, 264 + 15, 11}, {246, 262, 15}, {298, 282, 0}, {297, 281, 3},
    };
    for (const Probe& p : probes) EXPECT_EQ(page_pixel(0, p.x, p.y), p.colour) << p.x << "," << p.y;

    // The title in black, drawn twice one pixel apart (bold).
    const char* title = "Set Control Panel and Push [OK] Switch";
    expect_text_band(31, 111, 369, 127, text_mask(40, 120, title, 1), 0, 11);
    // The help lines in blue at x = 48, nothing between them and the buttons.
    const struct {
        int y;
        const char* text;
    } lines[] = {
        {136, "Set Value : Date   R.A.   Decl."},
        {152, "            Range  Mag."},
        {168, "Set Switch: Star   NoStar Comet  Mi.PL"},
        {184, "            EPH/ID Zoom   SysCon"},
        {216, "Mouse Left  Click : Switch ON  or +"},
        {232, "Mouse Right Click : Switch OFF or -"},
    };
    for (const auto& line : lines) expect_text_band(31, line.y, 369, line.y + 15, text_mask(48, line.y, line.text, 0), 1, 11);
    expect_text_band(31, 248, 369, 261, {}, 0, 11);
}

// ---- Field texts ---------------------------------------------------------

TEST_F(ControlPanelTest, FieldTextsCarryAtTheirPrintedPrecision) {
    EXPECT_EQ(ra_field_text(75.0), "05h00m00.00s");
    // Seconds carry exactly when they would print as 60: 59.996 s does,
    // 59.994 s prints as it is.
    EXPECT_EQ(ra_field_text((5 + 59.996 / 3600) * 15), "05h01m00.00s");
    EXPECT_EQ(ra_field_text((5 + 59.994 / 3600) * 15), "05h00m59.99s");
    EXPECT_EQ(ra_field_text((8 + 59.0 / 60 + 59.998 / 3600) * 15), "09h00m00.00s");
    // 24h is 0h, also after a carry.
    EXPECT_EQ(ra_field_text(360.0), "00h00m00.00s");
    EXPECT_EQ(ra_field_text((23 + 59.0 / 60 + 59.999 / 3600) * 15), "00h00m00.00s");
    EXPECT_EQ(ra_field_text(-0.0), "00h00m00.00s");

    EXPECT_EQ(decl_field_text(30.5), "+30\33730'00.0\"");
    EXPECT_EQ(decl_field_text(-0.5), "-00\33730'00.0\"");
    EXPECT_EQ(decl_field_text(10 + 59.0 / 60 + 59.96 / 3600), "+11\33700'00.0\"");
    EXPECT_EQ(decl_field_text(10 + 59.0 / 60 + 59.94 / 3600), "+10\33759'59.9\"");
    // Negative values carry as positive ones do; -0 has no sign.
    EXPECT_EQ(decl_field_text(-(10 + 59.0 / 60 + 59.96 / 3600)), "-11\33700'00.0\"");
    EXPECT_EQ(decl_field_text(-0.0), "+00\33700'00.0\"");
    EXPECT_EQ(decl_field_text(-0.001 / 3600), "+00\33700'00.0\"");

    EXPECT_EQ(range_field_text(5.0), "10\33700'00.0\" ");
    EXPECT_EQ(range_field_text(0.00000001), "00\33700'00.0\" ");
    EXPECT_EQ(range_field_text(180.0), "360\33700'00.0\" ");

    // Values far beyond reason (a zeda.ini of 40 digits) saturate their parts
    // and print without overflowing on a carry (the sanitizer build checks).
    for (double v : {1e40, 3.3e38, 2147483647.9999999, -1e40})
        EXPECT_FALSE(ra_field_text(v).empty() || decl_field_text(v).empty() || range_field_text(v).empty()) << v;

    CalendarTime jst{2000, 1, 31, 12, 0, 0};
    // The chart JulianDay of a civil time lies 0.78 s after it (+1e-5 - 1e-6 day).
    EXPECT_EQ(date_field_text(chart_julian_day_from_civil(jst)), "2000/01/31 12h00m01s");
}

// ---- Steppers ------------------------------------------------------------

enum Field { kDate, kRa, kDecl, kRange };

struct FieldInfo {
    int x0, y0;
    int (*step)(int, int, int, int, int);
    double* value;
};

FieldInfo field_info(Field f) {
    switch (f) {
    case kDate: return {kDateFieldX, kDateFieldY, step_date_field, &g_settings.chartJD};
    case kRa: return {kRaFieldX, kRaFieldY, step_ra_field, &g_settings.centerRA};
    case kDecl: return {kDeclFieldX, kDeclFieldY, step_decl_field, &g_settings.centerDecl};
    case kRange: break;
    }
    return {kRangeFieldX, kRangeFieldY, step_range_field, &g_settings.halfRange};
}

// Every cell's step, as the panel lists them, on values far from any
// normalisation: the left button adds it, the right button subtracts it.
TEST_F(ControlPanelTest, EveryCellAddsItsStep) {
    constexpr double h = 1.0 / 24, m = h / 60, s = m / 60;
    const struct {
        Field field;
        double start;
        std::vector<double> steps;  // cells k = first .. first + n - 1
        int first;
    } table[] = {
        {kDate, 2451545.0,
         {364240, 36424, 3642.4, 364.24, 182.12, 300, 30, 15, 10, 1, 0.5, 10 * h, h, 30 * m, 10 * m, m, 30 * s,
          10 * s, s},
         0},
        {kRa, 180.0,
         {150, 15, 7.5, 2.5, 0.25, 0.125, 1.0 / 24, 1.0 / 240, 1.0 / 480, 1.0 / 2400, 1.0 / 24000}, 0},
        // The sign cell (100 degrees) always normalises: see the next test.
        {kDecl, -9.0, {10, 1, 0.5, 1.0 / 6, 1.0 / 60, 1.0 / 120, 1.0 / 360, 1.0 / 3600, 1.0 / 7200, 1.0 / 36000}, 1},
        // The range shows twice halfRange: its cells move halfRange by half
        // the shown step, from the blank left of the text (k = -1) on.
        {kRange, 60.0,
         {50, 5, 0.5, 0.25, 1.0 / 12, 1.0 / 120, 1.0 / 240, 1.0 / 720, 1.0 / 7200, 1.0 / 14400, 1.0 / 72000}, -1},
    };
    for (const auto& row : table) {
        const FieldInfo f = field_info(row.field);
        for (size_t i = 0; i < row.steps.size(); ++i) {
            const int k = row.first + static_cast<int>(i);
            for (int sign : {+1, -1}) {
                for (int dx : {0, 7}) {  // both edges of the cell
                    *f.value = row.start;
                    EXPECT_EQ(f.step(f.x0, f.y0, f.x0 + 8 * k + dx, f.y0 + 8, sign), 1);
                    // A JulianDay near 2.45e6 holds about 5e-10 day.
                    const double tolerance = row.field == kDate ? 1e-8 : 1e-12;
                    EXPECT_NEAR(*f.value - row.start, sign * row.steps[i], tolerance)
                        << "field " << row.field << " cell " << k << " sign " << sign << " dx " << dx;
                }
            }
        }
    }
}

// Cells without a step: the trailing unit letters, and left of the field.
TEST_F(ControlPanelTest, CellsWithoutAStepChangeNothing) {
    g_settings.chartJD = 2451545.0;
    g_settings.centerRA = 75.0;
    g_settings.centerDecl = 30.0;
    g_settings.halfRange = 5.0;
    sound_tone(1000, 0);
    const std::vector<uint8_t> before(&g_screen.pages[0][0][0], &g_screen.pages[0][0][0] + kScreenWidth * kScreenHeight);
    const struct {
        Field field;
        int k;
    } cells[] = {
        {kDate, 19},  // the final "s"
        {kDate, -1},  {kRa, 11},  // the final "s"
        {kRa, -1},    {kDecl, 11}, {kDecl, -1}, {kRange, 10}, {kRange, 11}, {kRange, -2},
    };
    for (const auto& c : cells) {
        const FieldInfo f = field_info(c.field);
        for (int sign : {+1, -1}) {
            const double value = *f.value;
            EXPECT_EQ(f.step(f.x0, f.y0, f.x0 + 8 * c.k + 4, f.y0 + 8, sign), 0) << c.field << " k " << c.k;
            EXPECT_EQ(*f.value, value) << c.field << " k " << c.k;
        }
    }
    EXPECT_TRUE(std::memcmp(before.data(), &g_screen.pages[0][0][0], before.size()) == 0) << "nothing redrawn";
    EXPECT_EQ(headless_last_tone_hz(), 1000) << "no click";
}

// The normalisations and the shown text after each step.
TEST_F(ControlPanelTest, StepsNormaliseAndRedrawTheField) {
    const struct {
        Field field;
        double start;
        int k, sign;
        double expected;
        const char* text;
    } table[] = {
        // Right on the hours tens of 05h00m00.00s: 75 - 150 + 360.
        {kRa, 75.0, 0, -1, 285.0, "19h00m00.00s"},
        {kRa, 0.1, 4, -1, 359.85, "23h59m24.00s"},
        {kRa, 359.75, 4, +1, 360.0, "00h00m00.00s"},  // 360 itself stays, shown as 0h
        {kRa, 350.0, 1, +1, 5.0, "00h20m00.00s"},
        // Left on the sign at +30: 130 - 180.
        {kDecl, 30.0, 0, +1, -50.0, "-50\33700'00.0\""},
        {kDecl, 30.0, 0, -1, -70.0, "-70\33700'00.0\""},
        {kDecl, -80.0, 1, -1, -90.0, "-90\33700'00.0\""},  // -90 itself stays
        {kDecl, -85.0, 1, -1, 85.0, "+85\33700'00.0\""},
        {kDecl, 89.5, 2, +1, -89.5, "-89\33730'00.0\""},
        // Right on the tens of a 10 degree range: halfRange 0 becomes 1e-8.
        {kRange, 5.0, 0, -1, 0.00000001, "00\33700'00.0\" "},
        {kRange, 150.0, -1, +1, 180.0, "360\33700'00.0\" "},
        {kRange, 179.0, 1, +1, 179.5, "359\33700'00.0\" "},  // 180 only when reached
        {kRange, 5.0, 2, +1, 5.25, "10\33730'00.0\" "},      // the degree mark: 0.5 degree shown
    };
    for (const auto& row : table) {
        const FieldInfo f = field_info(row.field);
        *f.value = row.start;
        sound_tone(1000, 0);
        ASSERT_EQ(f.step(f.x0, f.y0, f.x0 + 8 * row.k + 2, f.y0 + 3, row.sign), 1);
        EXPECT_NEAR(*f.value, row.expected, 1e-12) << row.text;
        EXPECT_EQ(headless_last_tone_hz(), kClickHz) << "a click after the step";
        expect_field_shows(f.x0, f.y0, row.text);
        fill_page(0, kBackground);
    }
}

// Months are 30 days, years 364.24 days; the date text is JST.
TEST_F(ControlPanelTest, DateStepsShowTheCivilDate) {
    const CalendarTime jst{2000, 1, 31, 12, 0, 0};
    const struct {
        int k, sign;
        const char* text;
    } table[] = {
        {6, +1, "2000/03/01 12h00m01s"},  // "one month": 30 days from 31 January of a leap year
        {9, -1, "2000/01/30 12h00m01s"},
        {10, +1, "2000/02/01 00h00m01s"},  // the blank: half a day
        {13, +1, "2000/01/31 12h30m01s"},  // the "h": 30 minutes
        {18, +1, "2000/01/31 12h00m02s"},
        {3, +1, "2001/01/29 17h45m37s"},   // 364.24 days
        {4, +1, "2000/07/31 14h52m49s"},   // the "/": 182.12 days
    };
    for (const auto& row : table) {
        g_settings.chartJD = chart_julian_day_from_civil(jst);
        ASSERT_EQ(step_date_field(kDateFieldX, kDateFieldY, kDateFieldX + 8 * row.k + 5, 30, row.sign), 1);
        EXPECT_EQ(date_field_text(g_settings.chartJD), row.text) << "cell " << row.k;
        expect_field_shows(kDateFieldX, kDateFieldY, row.text);
        fill_page(0, kBackground);
    }
}

TEST_F(ControlPanelTest, MagnitudeFieldSteps) {
    const struct {
        int x, y, sign, delta;
    } table[] = {
        {408, 151, +1, 100}, {415, 165, -1, -100}, {416, 158, +1, 10}, {423, 158, -1, -10},
        {424, 158, +1, 5},   // the point: half a magnitude
        {431, 158, -1, -5},  {432, 158, +1, 1},    {439, 158, -1, -1},
        {407, 158, +1, 0},   {440, 158, +1, 0},    {420, 150, +1, 0},  {420, 166, -1, 0},
    };
    for (const auto& row : table) {
        g_settings.limitingMag10 = 65;
        EXPECT_EQ(step_magnitude_field(row.x, row.y, row.sign), row.delta != 0 ? 1 : 0) << row.x << "," << row.y;
        EXPECT_EQ(g_settings.limitingMag10, 65 + row.delta) << row.x << "," << row.y;
    }
    g_settings.limitingMag10 = 50;
    step_magnitude_field(410, 158, -1);
    EXPECT_EQ(g_settings.limitingMag10, -50) << "no lower bound";
}

TEST_F(ControlPanelTest, RowsPickTheirField) {
    g_settings.centerRA = 100.0;
    g_settings.centerDecl = 10.0;
    g_settings.halfRange = 10.0;
    g_settings.chartJD = 2451545.0;
    // x = 536 is cell 1 of R.A. and range, cell 2 of Decl., cell 11 of the date.
    EXPECT_EQ(step_field_row(536, 39, +1), 1);
    EXPECT_NEAR(g_settings.chartJD, 2451545.0 + 10.0 / 24, 1e-9);
    EXPECT_EQ(step_field_row(536, 40, +1), 1);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 115.0);
    EXPECT_EQ(step_field_row(536, 71, -1), 1);
    EXPECT_DOUBLE_EQ(g_settings.centerDecl, 9.0);
    EXPECT_EQ(step_field_row(536, 87, +1), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 10.5);
    EXPECT_EQ(step_field_row(536, 23, +1), 0);
    EXPECT_EQ(step_field_row(536, 88, +1), 0);
}

// ---- Saved position ------------------------------------------------------

TEST_F(ControlPanelTest, CommitAndRestorePosition) {
    ChartSettings& s = g_settings;
    s.centerRA = 90.0;
    s.centerDecl = 30.0;
    s.halfRange = 7.5;
    commit_position();
    EXPECT_EQ(s.previousCenterRA, 90.0);
    EXPECT_EQ(s.previousCenterDecl, 30.0);
    EXPECT_EQ(s.previousHalfRange, 7.5);
    EXPECT_DOUBLE_EQ(s.centerRARad, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(s.sinCenterDecl, 0.5);
    EXPECT_DOUBLE_EQ(s.finderCenterRARad, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(s.finderCenterDeclRad, std::numbers::pi / 6);
    EXPECT_DOUBLE_EQ(s.finderSinDecl, 0.5);
    EXPECT_DOUBLE_EQ(s.finderCosDecl, std::sqrt(3.0) / 2);

    s.centerRA = 180.0;
    s.centerDecl = -60.0;
    s.halfRange = 1.0;
    settings_derive_centre(&s);  // as a move would leave it
    s.finderCenterRARad = 0.25;  // the finder as its last drawing left it
    s.finderSinDecl = 0.125;
    restore_position();
    EXPECT_EQ(s.centerRA, 90.0);
    EXPECT_EQ(s.centerDecl, 30.0);
    EXPECT_EQ(s.halfRange, 7.5);
    EXPECT_DOUBLE_EQ(s.centerRARad, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(s.centerDeclRad, std::numbers::pi / 6);
    EXPECT_DOUBLE_EQ(s.sinCenterDecl, 0.5);
    EXPECT_DOUBLE_EQ(s.cosCenterDecl, std::sqrt(3.0) / 2);
    EXPECT_EQ(s.finderCenterRARad, 0.25) << "restore leaves the finder centre";
    EXPECT_EQ(s.finderSinDecl, 0.125);
}

// ---- The panel loop ------------------------------------------------------

constexpr InputStep kPressOk{100, 270, 1, 0, 30};
constexpr int kOkX = 80, kCancelX = 248, kButtonsY = 264;

class ControlPanelRunTest : public ControlPanelTest {
protected:
    void SetUp() override {
        ControlPanelTest::SetUp();
        g_settings.centerRA = 75.0;
        g_settings.centerDecl = 30.0;
        g_settings.halfRange = 5.0;
        g_settings.limitingMag10 = 65;
        g_settings.chartJD = 2451545.0;
        commit_position();
        control_panel_draw();
        sound_tone(1000, 0);
    }
};

TEST_F(ControlPanelRunTest, OkAndCancel) {
    scripted_input_set({{200, 200, 0, 0, 5}, kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
    EXPECT_EQ(page_pixel(0, kOkX + 47, kButtonsY + 15), 3) << "OK drawn pressed";
    EXPECT_EQ(headless_last_tone_hz(), kClickHz);

    sound_tone(1000, 0);
    scripted_input_set({{200, 200, 0, 0, 5}, {kCancelX + 24, kButtonsY + 8, 1, 0, 30}});
    EXPECT_EQ(control_panel_run(), 0);
    EXPECT_EQ(page_pixel(0, kCancelX + 47, kButtonsY + 15), 3) << "Cancel drawn pressed";
    EXPECT_EQ(headless_last_tone_hz(), kClickHz);

    // The hit areas are inclusive on all sides; the right button presses neither.
    const struct {
        int x, y, left;
        int16_t result;
    } edges[] = {
        {80, 264, 1, 2}, {128, 280, 1, 2}, {248, 264, 1, 0}, {296, 280, 1, 0},
    };
    for (const auto& e : edges) {
        scripted_input_set({{e.x, e.y, e.left, 0, 30}});
        EXPECT_EQ(control_panel_run(), e.result) << e.x << "," << e.y;
    }
    // Just outside Cancel, and a right click on it: the loop goes on to OK.
    scripted_input_set({{247, 270, 1, 0, 30}, {297, 270, 1, 0, 30}, {270, 263, 1, 0, 30}, {270, 270, 0, 1, 30},
                        kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
}

TEST_F(ControlPanelRunTest, MagnitudeAndZoomReturnAtOnce) {
    scripted_input_set({{410, 158, 0, 1, 30}});
    EXPECT_EQ(control_panel_run(), 1);
    EXPECT_EQ(g_settings.limitingMag10, -35);
    scripted_input_set({{435, 158, 1, 0, 30}});
    EXPECT_EQ(control_panel_run(), 1);
    EXPECT_EQ(g_settings.limitingMag10, -34);

    scripted_input_set({{436, 214, 1, 0, 30}});
    EXPECT_EQ(control_panel_run(), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 4.0);
    EXPECT_EQ(page_pixel(0, 412 + 47, 206 + 15), 3) << " Zoom  drawn pressed";
    scripted_input_set({{460, 222, 0, 1, 30}});
    EXPECT_EQ(control_panel_run(), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 4.8);
    EXPECT_EQ(g_settings.previousHalfRange, 5.0) << "zooming keeps the saved position";
}

// A left or right press on a value row steps the field once per pass and
// commits the position; the pass goes on until OK.
TEST_F(ControlPanelRunTest, ValueRowsStepAndCommitThePosition) {
    // A pass reads the position first and the buttons again after it: with the
    // pointer already there, two polls of the button make exactly one step
    // whatever the phase.
    scripted_input_set({{536, 45, 0, 0, 5}, {536, 45, 1, 0, 2}, {536, 45, 0, 0, 5}, kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 90.0);
    EXPECT_DOUBLE_EQ(g_settings.previousCenterRA, 90.0) << "the saved position follows the panel";
    EXPECT_DOUBLE_EQ(g_settings.centerRARad, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(g_settings.finderCenterRARad, std::numbers::pi / 2);
    expect_field_shows(kRaFieldX, kRaFieldY, "06h00m00.00s");

    // Held for 20 polls: ten steps, each with a click and the 200 ms pause.
    const int64_t t0 = headless_now_ms();
    scripted_input_set({{536, 60, 0, 1, 20}, {200, 200, 0, 0, 5}, kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
    EXPECT_NEAR(g_settings.centerDecl, 20.0, 1e-12) << "ten steps of -1 degree";
    EXPECT_NEAR(g_settings.previousCenterDecl, 20.0, 1e-12);
    EXPECT_GE(headless_now_ms() - t0, 10 * (kClickMs + 200));
}

// The buttons of a pass's second read act at the position of its first.
TEST_F(ControlPanelRunTest, ThePassUsesThePositionOfItsFirstRead) {
    // Read 1 on R.A. with no button; read 2 on " O K  " with the left button:
    // the R.A. steps. The next pass sees OK.
    scripted_input_set({{536, 45, 0, 0, 1}, kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 90.0);
}

// The right button needs x >= 448 on the rows, the left x >= 400: seen in
// whether the position is committed when x lies on no cell.
TEST_F(ControlPanelRunTest, RowLimitsForEachButton) {
    g_settings.centerRA = 100.0;  // moved without a commit
    scripted_input_set({{440, 45, 0, 1, 2}, {200, 200, 0, 0, 5}, kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
    EXPECT_EQ(g_settings.previousCenterRA, 75.0);
    scripted_input_set({{440, 45, 1, 0, 2}, {200, 200, 0, 0, 5}, kPressOk});
    EXPECT_EQ(control_panel_run(), 2);
    EXPECT_EQ(g_settings.previousCenterRA, 100.0);
    EXPECT_EQ(g_settings.centerRA, 100.0);
}

// What the screen showed while a settings dialog was open.
int g_faceWhileOpen = -1, g_cornerWhileOpen = -1;
int g_probeTop = 0, g_probeDialogX = 0, g_probeDialogY = 0;
void probe_open_dialog() {
    g_faceWhileOpen = page_pixel(0, 415, g_probeTop + 14);
    g_cornerWhileOpen = page_pixel(0, g_probeDialogX, g_probeDialogY);
}

TEST_F(ControlPanelRunTest, SettingsButtonsAndTheSquareIcon) {
    // Each button opens its dialog at its corner; the right button closes
    // it and the pass returns 1. " Star " is never drawn pressed; NoStar,
    // Comet, Mi.PL and EPH/ID are pressed while open and raised after.
    const char* labels[] = {"SysCon", " Star ", "NoStar", "Comet ", "Mi.PL ", "EPH/ID"};
    for (const char* label : labels) {
        const PanelButton* button = nullptr;
        for (const PanelButton& b : kPanelButtons)
            if (std::strcmp(b.label, label) == 0) button = &b;
        ASSERT_NE(button, nullptr) << label;
        const int top = button->top;
        EXPECT_GE(panel_button_at(412, top), 0);
        EXPECT_EQ(panel_button_at(412, top), panel_button_at(460, top + 16));
        EXPECT_EQ(panel_button_at(411, top + 8), -1);
        EXPECT_EQ(panel_button_at(461, top + 8), -1);
        fill_page(0, kBackground);
        g_probeTop = top;
        g_probeDialogX = button->dialogX;
        g_probeDialogY = button->dialogY;
        g_faceWhileOpen = g_cornerWhileOpen = -1;
        InputStep open{460, top + 16, 0, 0, 3};
        open.probe = &probe_open_dialog;
        scripted_input_set({{460, top + 16, 1, 0, 10}, open, {200, 380, 0, 1, 3}, {200, 380, 0, 0, 3}});
        EXPECT_EQ(control_panel_run(), 1) << label;
        EXPECT_EQ(g_cornerWhileOpen, 15) << label << ": its frame was drawn";
        const bool coveredByDialog = std::strcmp(label, "SysCon") == 0;
        if (std::strcmp(label, " Star ") == 0) {
            EXPECT_EQ(g_faceWhileOpen, kBackground) << "Star is not drawn pressed";
        } else if (!coveredByDialog) {
            EXPECT_EQ(g_faceWhileOpen, 3) << label << " pressed while its dialog is open";
            EXPECT_EQ(page_pixel(0, 415, top + 14), 11) << label << " raised again";
        }
    }
    EXPECT_EQ(panel_button_at(430, 251), -1);
    EXPECT_EQ(panel_button_at(430, 269), -1);

    // The square title-bar icon goes back to the saved position.
    g_settings.centerRA = 200.0;
    g_settings.centerDecl = -10.0;
    g_settings.halfRange = 20.0;
    scripted_input_set({{424, 2, 1, 0, 30}});
    EXPECT_EQ(control_panel_run(), 1);
    EXPECT_EQ(g_settings.centerRA, 75.0);
    EXPECT_EQ(g_settings.centerDecl, 30.0);
    EXPECT_EQ(g_settings.halfRange, 5.0);
    EXPECT_DOUBLE_EQ(g_settings.centerRARad, 75.0 * kRadPerDeg);
}

}  // namespace
