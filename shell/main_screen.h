// The main screen: title picture, clock line with the Moon's age, memory line
// and the menu bar with its pull-downs.
#pragma once
#include <cstdint>

#include "astro/time.h"

// While set, chartJD follows the clock on the main screen; cleared the first
// time the user reaches the menu bar.
extern int16_t g_clockFollow;
// Set while the search runs from the main menu.
extern int16_t g_searchFromMainMenu;

// The clock as Japan Standard Time: UTC fields, hour + 9, the date advanced
// (with month and year carry) when the hour passes 24; centisec = seconds x 100.
void read_jst_clock(CalendarTime* jst);

void title_screen_draw();
// Entered at start, after every view and after the OS shell; returns when a
// view has run and the screen must be rebuilt.
void main_screen_run();
