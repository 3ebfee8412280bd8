// The two rubber-band tools of the star atlas, on the chart area (x < 400):
// angular distance and position angle from one sky point to another, and the
// zoom box that becomes the next chart. Both draw in XOR mode. Sky positions
// in degrees on the chart's equinox; the position angle runs from the north
// through the east.
#pragma once

// Runs until the right button is pressed.
void measure_angle();
// Returns 1 when " G o  " set a new centre and halfRange, 0 on "Cancel".
int zoom_box();

// The pointer readout: R.A. at text (67, 7) and Decl. at (67, 8), colour 2.
void pointer_readout(double ra, double decl);
