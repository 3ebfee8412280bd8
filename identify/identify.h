// Identification of the object under the pointer: every table entry within a
// small box around it is described in the information box. Positions in
// degrees on the chart's equinox, R.A. 0 .. 360.
#pragma once

#include "ui/view_menus.h"  // pointer_sky_position

// One step of the identification mode; the atlas menu calls it until the
// right button is down. Reads the pointer, shows its sky position, and on a
// left press on the chart (x < 400) runs the describers of every displayed
// catalogue. Returns the number of objects that matched (0 without a press).
int identify_at_pointer();

// The describers of the displayed catalogues, in their fixed order, around
// (ra, decl) with the radius halfRange / 50; the number of matches.
int identify_at(double ra, double decl);


// The readout of identification and selection in text colour 3: R.A.
// "%02dh%02dm%05.2lfs" at (67, 7), Decl. "+%02d\337%02d'%04.1lf\"" (or "-")
// at (67, 8).
void identify_readout(double ra, double decl);
