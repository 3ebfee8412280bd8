// Snapshots of the headless screen as files. Pictures are 640 x 400.
#pragma once
#include <string>

// What a person sees now — the visible page with the text layer over it, no
// pointer — as an 8-bit indexed PNG whose pixel values are the colour numbers
// 0..15 and whose 16-entry palette is the current one. Returns 1 when
// written, 0 when not.
int snapshot_write_png(const std::string& path);

// The text layer: 25 lines of 80 characters (blanks included), each ended by
// '\n'. Returns 1 when written, 0 when not.
int snapshot_write_text(const std::string& path);
