// The Sun and the Moon on the screen: the JD, Sun and Moon panel of the main
// screen, the altitude dial beside the charts and the two discs with the
// Earth's shadow on a chart. Positions come from astro/sun_moon.h for the
// chart JulianDay (dynamical time), referred to B1950.0; on a chart they are
// carried to the chart equinox first.
#pragma once

#include "astro/time.h"

// Text column 56, rows 3..7, text colour 15: the chart JulianDay and the
// Sun's and Moon's R.A. and Decl. (B1950.0).
void sun_moon_panel();

// The dial about (550, 290): the chart centre stands for the zenith; a line
// towards each body's azimuth (north up, east left) and the altitudes and the
// Moon's age below it. Radians, on the chart equinox.
void sun_moon_dial(double sunRa, double sunDecl, double moonRa, double moonDecl);

// The Moon (colour 14), the Sun (colour 12) and the Earth's shadow (colour 3)
// on the chart for jd, and the dial unless the finder or a view flag is on.
void draw_sun_moon(JulianDay jd);
