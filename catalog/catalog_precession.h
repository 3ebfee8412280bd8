// Catalogue positions to the chart equinox (g_settings.equinox), by the
// rotation of precession between two mean equinoxes (astro/coordinates.h).
// Degrees in and out, right ascension brought into 0 .. 360. The epochs are
// B1950.0 = JD 2433282.423, J2000.0 = JD 2451545.0 and the chart date
// g_settings.chartJD (dynamical time).
//
//   chart equinox   precess_from_b1950      precess_from_j2000
//   "Orig."         unchanged               to B1950.0
//   "1950"          unchanged               to B1950.0
//   "2000"          B1950.0 to J2000.0      unchanged
//   "Date"          B1950.0 to chart date   J2000.0 to chart date
#pragma once

void precess_from_b1950(double ra, double dec, double* outRa, double* outDec);
void precess_from_j2000(double ra, double dec, double* outRa, double* outDec);

// Rotates (ra, dec) in degrees from the mean equinox of jdFrom to that of
// jdTo; right ascension in 0 .. 360.
void precess_degrees(double jdFrom, double jdTo, double ra, double dec, double* outRa, double* outDec);
