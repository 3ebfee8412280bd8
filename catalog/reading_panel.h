// The reading panel on the text layer while catalogues are read, and the ESC
// cancel the readers poll. Text positions are 1-based (column, row).
#pragma once
#include <cstdint>
#include <string>

// Number of catalogues already read in the current drawing: the view sets
// it to 0 before the first reader and adds 1 after each reader that ran.
extern int16_t reading_slot;

// "Reading %s" and 20 blanks at column 2 of row 25.
void show_reading(const std::string& path, int colour);
// The label as "%5s" at column 60, row 16 + slot (slots 0..7), or column 70,
// row 16 + slot - 8 (slots 8 and above).
void show_catalog_label(const char* label, int colour);
// The count as "%4d" six columns right of the label.
void show_catalog_count(int count, int colour);

// 1 once when ESC was waiting: the keys waiting behind it are discarded and
// the bell (7) goes to the standard output. Any other waiting key is taken
// and 0 returned; 0 with no key waiting.
// Drops the keys typed before a reading pass starts (while a chart was on
// the screen, on the control panel): an ESC among them is not a cancel of
// the pass that follows.
void drop_typed_ahead_keys();
int escape_pressed();
