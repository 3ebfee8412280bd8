// Legends of the status panel: the magnitude legend sized to the faint limit
// and the catalogue symbol legend in three pages. Screen pixels of the panel
// column x = 400 .. 639; magnitudes in tenths (g_settings.limitingMag10).
#pragma once
#include <cstdint>

// Which catalogue legend page (0 .. 2) is shown; the atlas menu steps it.
extern int16_t g_legendPage;

// The scale text at (408, 136), one star symbol in colour 15 at y = 158 per
// whole magnitude of the scale not fainter than the limit, and the limit
// itself as "%4.1lf" at (408, 150). Default font.
void draw_magnitude_legend();

// Clears (409, 174)-(632, 196) and draws page g_legendPage: the catalogue
// names in the Small font at size 4 and a sample of each one's symbol.
// Leaves the default font selected.
void draw_catalogue_legend();
