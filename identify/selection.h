// The selection list: objects chosen with the pointer, numbered on the chart,
// and written to a text file in list order or by right ascension.
#pragma once
#include <cstdint>

// Number of objects in the list; the atlas menu sets it to 0 before a
// selection loop.
extern int16_t g_selectionCount;

// One step of the selection mode; called until the right button is down.
void select_at_pointer();
// Appends the list to a file named by the user; byRA 0 in list order, 1 in
// increasing right ascension.
void write_selection(int byRA);
