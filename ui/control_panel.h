// The control panel: the help box over the chart area and the value fields of
// the status panel (date, R.A., Decl., range, magnitude), changed by clicking
// their characters, left +1 / right -1.
//
// Values live in g_settings: chartJD (chart JulianDay, dynamical time; shown
// as Japan Standard Time), centerRA and centerDecl (degrees, on the chart's
// equinox), halfRange (degrees, half the chart height; shown doubled as the
// range) and limitingMag10 (tenths of a magnitude). Screen pixels.
#pragma once
#include <cstdint>
#include <string>

#include "astro/time.h"

// Text origins of the value fields; every row is 16 pixels high.
constexpr int kDateFieldX = 448, kDateFieldY = 24;
constexpr int kRaFieldX = 528, kRaFieldY = 40;
constexpr int kDeclFieldX = 520, kDeclFieldY = 56;
constexpr int kRangeFieldX = 528, kRangeFieldY = 72;

// The buttons below the status panel that open settings, with the corner of
// the dialog each opens. A hit is 412 <= x <= 460 and top <= y <= top + 16.
struct PanelButton {
    const char* label;
    int top;
    int dialogX, dialogY;
};
constexpr int kPanelButtonX = 412;
constexpr int kPanelButtonCount = 7;
extern const PanelButton kPanelButtons[kPanelButtonCount];
// Index into kPanelButtons of the button under (x, y), or -1.
int panel_button_at(int x, int y);

// The bounds of halfRange (degrees) the range field keeps; zeda.ini values
// are brought into them as they are read.
constexpr double kSmallestHalfRange = 0.00000001;
constexpr double kLargestHalfRange = 180.0;

// The texts the fields show (no "Date:" prefix). The date is the JST of a
// chart JulianDay; R.A. in degrees is shown in hours (24h as 0h); the range
// text is that of 2 x halfRange and ends with a blank. Seconds that would
// print as 60 become 0 with a carry into the minutes, minutes into the whole
// unit, for both signs (astro/sexagesimal.h).
std::string date_field_text(JulianDay chartJD);
std::string ra_field_text(double raDeg);
std::string decl_field_text(double declDeg);
std::string range_field_text(double halfRangeDeg);

// The field steppers: (x0, y0) the field's text origin, (x, y) the pointer,
// sign +1 (left button) or -1 (right button). Character k of the field lies
// at x0 + 8k <= x < x0 + 8k + 8; its step is added, the value normalised, a
// click sounded and the field redrawn at (x0, y0) in colour 15 on black with
// the pointer hidden. Return 1, or 0 with nothing done when x lies on no
// cell that has a step.
//   date:  chartJD by 364240 days (k = 0) down to 1 s (k = 18), unbounded;
//   R.A.:  150 degrees (10 h) down to 1/24000 degree (0.01 s), then below 0
//          +360, above 360 -360;
//   Decl.: 100 degrees (the sign cell) down to 1/36000 degree (0.1"), then
//          below -90 +180, above 90 -180;
//   range: cells k = -1 .. 9 add half the Decl. step of cell k + 1 to
//          halfRange, then <= 0 gives 1e-8 and >= 180 gives 180.
int step_date_field(int x0, int y0, int x, int y, int sign);
int step_ra_field(int x0, int y0, int x, int y, int sign);
int step_decl_field(int x0, int y0, int x, int y, int sign);
int step_range_field(int x0, int y0, int x, int y, int sign);
// The magnitude field at (408, 150): with 408 <= x < 440 and 150 < y < 166,
// limitingMag10 changes by sign x 100, 10, 5 or 1 (x < 416, < 424, < 432,
// otherwise), unbounded; returns 1. Elsewhere 0 and nothing changes. The
// caller redraws the panel.
int step_magnitude_field(int x, int y, int sign);
// The row of the four value fields that y lies in (date 24 <= y < 40, R.A.
// 40..55, Decl. 56..71, range 72..87) stepped at its own origin; 0 when y
// is in no row or x on no cell.
int step_field_row(int x, int y, int sign);

// The saved position: commit copies centre and range into the previous
// values and recomputes the projection centre and the finder centre;
// restore copies them back and recomputes the projection centre.
void commit_position();
void restore_position();

// The help box with " O K  " and "Cancel"; the caller hides the pointer.
void control_panel_draw();
// Polls the mouse until the user asks for something: 0 Cancel, 1 a setting
// changed (the caller redraws the panel screen and calls again), 2 OK. After
// a magnitude or Zoom step a button still held repeats that step only after
// a 200 ms pause (the redraw's click makes the 250 ms pace of the value
// rows); let go sooner, the click has stepped once.
int16_t control_panel_run();
