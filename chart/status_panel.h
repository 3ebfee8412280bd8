// The status panel right of the chart (screen x = 400 .. 639): title bar with
// the program's name and the chart equinox, the chart date in Japan Standard
// Time (from the chart JulianDay, dynamical time), the chart centre (R.A. in
// hours, Decl. in degrees, on the chart equinox), the full range in degrees,
// the mouse-position captions, the legends and the finder frame.
#pragma once

#include "astro/time.h"

// chartJD at the last drawing of the panel: the atlas view compares it with
// chartJD to decide whether comets and minor planets must be recomputed.
extern JulianDay g_panelJD;

// The value texts of the panel (also those of the control panel's fields),
// each into out (at least 32 bytes). Seconds above 59.99 become 0 and carry.
// R.A. in degrees as "%02dh%02dm%05.2lfs" of hours.
void format_panel_ra(double raDeg, char* out, int outSize);
// Decl. in degrees as "+%02d\337%02d'%04.1lf\"" or "-%02d\337%02d'%04.1lf\"".
void format_panel_decl(double declDeg, char* out, int outSize);
// An angle in degrees as "%02d\337%02d'%04.1lf\"".
void format_panel_angle(double deg, char* out, int outSize);
// The JST date of a chart JulianDay as "%4d/%02d/%02d %02dh%02dm%02.0lfs".
void format_panel_date(JulianDay chartJD, char* out, int outSize);

// What stands on the colour 3 title bar: the square and close icons (raised),
// "ZEDA ver1.01" and, for the equinoxes 1950 and 2000, "[1950.0]" or
// "[2000.0]". Default font.
void draw_title_bar();

// The whole panel (pointer hidden meanwhile); sets g_panelJD. The
// planetarium form leaves out the mouse captions and the finder frame.
void draw_status_panel();
