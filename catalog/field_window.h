// The R.A. windows of the current field, from g_settings.raMin, raMax and
// raWraps (compute_field_bounds). Degrees on the chart's equinox, 0 .. 360.
// A field that crosses 0h is two windows; readers walk each in turn.
//
// compute_field_bounds leaves a field that crosses 0h as raWraps = 1 with
// raMin > raMax: the windows are then raMin .. 360 and 0 .. raMax. Every
// window therefore begins either at raMin (so the positioning against
// g_settings.raMin finds its start) or at 0 (the start of a file sorted by
// R.A.). A field that holds a pole is the one window 0 .. 360.
#pragma once

struct RaWindow {
    double lo, hi;  // degrees, lo <= hi
};

// Fills out[0] (and out[1] when the field crosses 0h); returns 1 or 2.
int field_ra_windows(RaWindow out[2]);
// 1 when ra (0 .. 360) lies in one of the field's windows.
int ra_in_field(double ra);
