// Coordinate transforms: spherical and rectangular positions, precession
// between two mean equinoxes, ecliptic to equator, equator to horizon, the
// FK5 -> FK4 position, and the carrying of a catalogue star (FK4/B1950.0 or
// FK5/J2000.0, with proper motion) to the chart's equinox and date.
//
// Units: angles are radians unless a name or comment says degrees; Julian
// Days are dynamical time (the chart JulianDay of astro/time.h).
// Rectangular equatorial vectors have x towards the equinox, z towards the
// north pole of the mean equator named by each routine.
#pragma once
#include <cstdint>

#include "astro/time.h"

constexpr double kTwoPi = 6.283185307179586;
constexpr double kJdB1950 = 2433282.423;          // B1950.0, JulianDay
constexpr double kJdJ2000 = 2451545.0;            // J2000.0, JulianDay
constexpr double kDaysPerYearPm = 365.2425;       // year of the proper-motion steps, days
constexpr double kDaysPerTropicalCentury = 36524.2194;  // precession time unit, days
constexpr double kArcsecPerRad = 206264.80624709636;

struct Vec3 {
    double x, y, z;
};

// (cos dec cos ra, cos dec sin ra, sin dec); ra, dec in radians.
Vec3 unit_vector(double ra, double dec);

// ra = atan2(y, x) in (-pi, pi], dec = atan2(z, hypot(x, y)); radians.
void vector_to_spherical(double x, double y, double z, double* ra, double* dec);
// The same, also giving the length r = sqrt(x^2 + y^2 + z^2).
void vector_to_spherical(double x, double y, double z, double* ra, double* dec, double* r);

// Rotates an equatorial vector from the mean equator and equinox of jdFrom to
// that of jdTo (Newcomb's angles referred to B1950.0, time in tropical
// centuries of 36524.2194 days).
Vec3 precession_rotate(JulianDay jdFrom, JulianDay jdTo, double x, double y, double z);

// Ecliptic of date -> equator of date: rotation about x by the mean
// obliquity of jd (Newcomb, centuries from JD 2415020.0).
Vec3 ecliptic_to_equatorial(JulianDay jd, double x, double y, double z);

// A J2000.0 (FK5) position referred to B1950.0 (FK4) with the elliptic terms
// of aberration put back; radians in and out, outRa made non-negative.
void fk5_to_fk4_position(double ra, double dec, double* outRa, double* outDec);

// Mean equatorial position of date -> horizon. longitude east-positive and
// latitude of the site, ra, dec, all radians; jd the chart JulianDay (its
// Greenwich sidereal angle gives the hour angle). azimuth is counted from
// the south point through the west, in (0, 2pi]; altitude in [-pi/2, pi/2].
void equatorial_to_horizon(JulianDay jd, double longitude, double latitude, double ra, double dec,
                           double* azimuth, double* altitude);

// The point at angular distance rho from (ra0, dec0) in position angle theta
// (from the north through the east); radians. ra is ra0 plus the offset, not
// brought into a range.
void point_at_distance(double ra0, double dec0, double theta, double rho, double* ra, double* dec);

// Angular distance of (ra2, dec2) from (ra1, dec1), radians in [0, pi], and
// the position angle of the second point seen from the first, from the north
// through the east, radians in (-pi, pi]. All inputs radians.
void angular_distance_pa(double ra1, double dec1, double ra2, double dec2, double* distance,
                         double* positionAngle);

// A place carried by proper motion past a pole, Decl. beyond +-90 degrees
// (degrees in and out), comes down the other side: Decl. folded back into
// -90..+90 and R.A. turned by 180 degrees (not reduced). Any other place,
// and a NaN or infinite Decl., is left as it is.
void fold_over_pole(double* raDeg, double* decDeg);

// A catalogue star to the chart, by g_settings.equinox and
// g_settings.applyProperMotion:
//   ra, dec in degrees on the catalogue's system (B1950.0/FK4 for _b1950,
//   J2000.0/FK5 for _j2000); pmRa in seconds of time per century (the rate of
//   R.A., not multiplied by cos dec), pmDec in seconds of arc per century;
//   jd the chart JulianDay.
// Writes the position in degrees on the chart's system at the chart date
// (proper motion applied only when the switch is on, motion past a pole
// folded as above) and the proper motions on that system in the input units
// (whatever the switch); returns 1.
// "1950" and "Orig." are B1950.0/FK4, "2000" is J2000.0/FK5, "Date" is the
// J2000.0/FK5 place precessed to the mean equinox of jd (its proper motions
// are reported on J2000.0) -- the systems the bright stars are drawn on.
int catalogue_to_chart_b1950(JulianDay jd, double ra, double dec, double pmRa, double pmDec,
                             double* outRa, double* outDec, double* outPmRa, double* outPmDec);
int catalogue_to_chart_j2000(JulianDay jd, double ra, double dec, double pmRa, double pmDec,
                             double* outRa, double* outDec, double* outPmRa, double* outPmDec);
