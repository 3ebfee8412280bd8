// Identification of the object under the pointer: every table entry within a
// small box around it is described in the information box. Positions in
// degrees on the chart's equinox.
#pragma once

// One step of the identification mode; the atlas menu calls it until the
// right button is down.
void identify_at_pointer();
