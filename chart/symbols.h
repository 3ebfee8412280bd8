// Object symbols of the chart: the magnitude-scaled star shapes, the fixed
// marks of the non-stellar catalogues and the galaxy outline.
//
// Positions are screen pixels (the chart's viewport); magnitudes are signed
// tenths of a magnitude, compared with the faint limit L =
// g_settings.limitingMag10 (tenths). Colours are palette indices (0..15) and
// are drawn as given: the plotters pass object_colour() of their colour, so
// that mono charts come out in colour 0, while the readers and the status
// panel's legends draw in the catalogue's own colour. No sky coordinates,
// time scales or equinoxes enter here.
#pragma once
#include <cstdint>

// An outline whose every point lies this far or farther from a point of the
// chart has no pixel on the screen; larger circles are not drawn.
constexpr int kOffScreenRadius = 1024;
// A pixel distance from a computed value: truncated toward zero, saturating
// at +-1e9, NaN as 0 (catalogue values can be anything).
int pixels_from(double v);

// The colour an object is drawn in: colour 0 in mono mode, else colour.
int object_colour(int colour);
// Drawing colour and solid fill colour for an object (object_colour of colour).
void set_object_colour(int colour);

// The four pixel shapes of the star symbols by size class: 0 one pixel, 1 a
// 2 x 2 block, 2 a five-pixel plus, 3 the eight-pixel shape (x, y), (x, y-1),
// (x, y+1), (x, y+2), (x+1, y), (x+1, y+1), (x-1, y), (x-1, y+1).
void small_star_shape(int sizeClass, int x, int y, int colour);

// The bright-star shapes, by m = mag10 against L: one pixel above L - 10; a
// 2 x 2 block above L - 20; a five-pixel plus above L - 30; the eight-pixel
// shape above L - 40; else a disc of radius (L - m) / 10 - 2 in colour,
// outline and fill (both set here).
void bright_star_symbol(int x, int y, int mag10, int colour);
// The same shapes for every other star and magnitude-sized object, with
// thresholds that follow L (200 and 1000 tenths change the scale). The disc
// has its outline in colour and its inside in the current fill colour, so
// callers set that first with set_object_colour.
void star_symbol(int x, int y, int mag10, int colour);
// Circle outline of radius (L - mag10) / 10; nothing when that is negative
// (or off the screen).
void flux_circle(int x, int y, int mag10, int colour);

void diamond(int x, int y, int colour);       // eight pixels at distance 2
void square(int x, int y);                    // 5 x 5 outline, current colour
void cross(int x, int y, int colour);         // two diagonals of 5 x 5
void small_circle(int x, int y, int colour);  // ellipse of radii 2, 2
void plus_mark(int x, int y, int colour);     // nine pixels, arms of 2

// Outline of a galaxy: axes are full diameters in tenths of an arc minute,
// positionAngle in degrees from north through east. Scaled by
// g_settings.pixelsPerDegree; 0 and 90 draw an axis-aligned ellipse with the
// major axis horizontal, other angles a rotated outline of line segments (one
// per pixel of the major semi-axis up to 2048, coarser beyond).
void galaxy_ellipse(int x, int y, int major, int minor, int positionAngle, int colour);
