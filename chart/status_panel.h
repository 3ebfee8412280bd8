// The status panel right of the chart (screen x = 400 .. 639): title bar with
// the program's name and the chart equinox, the chart date in Japan Standard
// Time (from the chart JulianDay, dynamical time), the chart centre (R.A. in
// hours, Decl. in degrees, on the chart equinox), the full range in degrees,
// the mouse-position captions, the legends and the finder frame. The value
// texts are those of the control panel's fields (ui/control_panel.h), drawn
// at the same origins, so a stepped field and a redrawn panel agree.
#pragma once

#include "astro/time.h"

// chartJD at the last drawing of the panel: the atlas view compares it with
// chartJD to decide whether comets and minor planets must be recomputed.
extern JulianDay g_panelJD;

// What stands on the colour 3 title bar: the square and close icons (raised),
// "ZEDA ver1.01" and, for the equinoxes 1950 and 2000, "[1950.0]" or
// "[2000.0]". Default font.
void draw_title_bar();

// The whole panel (pointer hidden meanwhile); sets g_panelJD. The
// planetarium form leaves out the mouse captions and the finder frame.
void draw_status_panel();
