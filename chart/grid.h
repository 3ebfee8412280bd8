// Coordinate grids drawn through the chart projection, so they bend with the
// map type. Sky positions in degrees on the chart's equinox. Both draw in the
// current drawing colour; labels use the current text style (the caller sets
// the Small font, size 4).
#pragma once
#include <cstdint>

// Declination circles every 10° and hour circles every 15° over the whole sky.
void draw_coarse_grid();
// Lines whose spacing follows halfRange and the declination, with edge labels
// when raDecLines is on.
void draw_fine_grid();

// One grid line: points are projected one after the other and a segment joins
// the previous point to the current one only when the current point is not
// the first, neither point was rejected (a rejected projection gives
// (0, 0); a point with one coordinate 0 lies on the chart's edge and counts)
// and the current x is below xLimit.
struct GridPolyline {
    int16_t lastX = 0, lastY = 0;
    int started = 0;
};
void grid_polyline_point(GridPolyline* line, double ra, double decl, int xLimit);

// Label texts of the fine grid: a declination line's (whole degrees, or arc
// minutes when halfRange < 1) and an hour line's (minutes of time).
void grid_decl_label_text(double decl, double halfRange, char* out, int outSize);
void grid_ra_label_text(double ra, char* out, int outSize);

// The fine grid's spacing for a field: R.A. step in degrees of R.A. and
// declination step in degrees.
void fine_grid_spacing(double halfRange, double centerDecl, double* raStep, double* declStep);
