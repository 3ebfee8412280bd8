// Chart projection: sky position <-> chart pixel.
//
// Sky positions are right ascension and declination in degrees, already on
// the chart's equinox (no time scale enters). Pixels are signed 16-bit
// screen coordinates, x to the right, y down; east is to the left and north
// up. The geometry, centre and map type are read from g_settings:
// centerRA, centerDecl (degrees), centerRARad, sinCenterDecl, cosCenterDecl
// (in the planetarium: local sidereal angle, sine and cosine of the site
// latitude), halfRange (degrees), mapType, chartWidth, chartHeight,
// chartCenterX, chartCenterY, pixelsPerDegree, pixelsPerRadian and the view
// flags allSkyView and planetariumView, which override mapType.
#pragma once
#include <cstdint>

// Always writes x and y. A position that cannot be shown gives (0, 0); a
// caller accepts a point only when 0 < x < chartWidth and 0 < y < chartHeight.
// Values beyond the 16-bit range saturate, so they always fall off the chart.
void sky_to_screen(double ra, double decl, int16_t* x, int16_t* y);

// Pixel -> sky for the four map types (degrees). A pixel outside the
// projected sphere gives ra = decl = 0; an unknown mapType writes nothing.
// The Simple R.A. is not reduced to 0..360; the Radial one is.
void screen_to_sky(int16_t x, int16_t y, double* ra, double* decl);

// In Simple the R.A. difference from the centre is taken into (-180, 180].
//
// The integer fast path of the Simple type for the bright stars: ra in
// 1/40 degree, decl in arc minutes, the centre in the same units, raScale
// in pixels per R.A. unit and declScale in pixels per arc minute.
void linear_to_screen(int32_t ra, int32_t decl, int32_t centerRa, int32_t centerDecl,
                      double raScale, double declScale, int16_t* x, int16_t* y);
// The centre and the two scales of linear_to_screen for the current chart.
void linear_to_screen_setup(int32_t* centerRa, int32_t* centerDecl, double* raScale,
                            double* declScale);

// Chart size, centre pixel and the two scales for halfRange: 399 x 399 about
// (200, 199), or 639 x 399 about (320, 199) when wide is non-zero.
void set_chart_geometry(int16_t wide);
