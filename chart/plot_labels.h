// Helpers shared by the plotters (chart/plotters.h): the acceptance test and
// label drawing in the current text style. Screen pixels.
#pragma once
#include <cstdint>

// 0 < x < chartWidth and 0 < y < chartHeight.
bool plot_on_chart(int16_t x, int16_t y);
// text at (x, y) in colour (already resolved for mono).
void plot_label(int colour, int x, int y, const char* text);
// An integer label, "%d" unless a format with one int is given.
void plot_int_label(int colour, int x, int y, int value, const char* format = "%d");
// A text field of a record: at most width characters, stopping at its end.
void plot_field_label(int colour, int x, int y, const char* field, int width);
