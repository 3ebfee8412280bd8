// The Sun and the Moon.
//
// Time: every JulianDay here is dynamical (ephemeris) time, the chart
// JulianDay of astro/time.h. Angles are radians unless a name says degrees;
// distances in astronomical units (1 AU = 149597870.0 km).
//
// The Sun: the classical theory of the Sun (Newcomb's mean elements, the
// equation of the centre, long-period terms, perturbations by Mercury, Venus,
// Mars, Jupiter, Saturn and the Moon). The geometric place, referred to the
// mean ecliptic and equinox of the date; sun_vector_b1950 refers it to the
// mean equator and equinox of B1950.0, which the orbit code needs.
//
// The Moon: a trigonometric series in Julian years from 1975 January 1, 0h,
// giving the longitude on the ecliptic of date counted from the true equinox
// of date (nutation included), the latitude and the horizontal parallax;
// moon_position carries it to the observer's place and to a mean equinox.
//
// What the charts show of both is referred to B1950.0 whatever the chart's
// equinox (sun_for_display, moon_for_display).
#pragma once

#include "astro/coordinates.h"
#include "astro/time.h"
#include "shell/chart_settings.h"

constexpr double kKmPerAu = 149597870.0;
constexpr double kEarthRadiusKm = 6378.14;                        // equatorial
constexpr double kEarthRadiusAtOneAuRad = 4.263451511677259e-05;  // 8.794 arc seconds
constexpr double kEarthRadiusAu = 4.2635232707524516e-05;         // 6378.14 km in AU
constexpr double kEarthFlattening = 0.003352891869237217;         // 1 / 298.25
constexpr double kHeightFactorPerMetre = 1.568e-07;               // metres -> Earth radii
constexpr double kMoonToEarthRadius = 0.2725998488587582;
constexpr double kSunSemiDiameterAtOneAuRad = 0.004652399128410051;  // 959.63 arc seconds
constexpr double kAberrationConstantRad = 9.938680462745487e-05;    // 20.5 arc seconds

// Ecliptic longitude and latitude (radians, mean ecliptic and equinox of the
// date) and radius vector (AU) of the Sun.
struct SunPolar {
    double lambda;
    double beta;
    double radius;
};

// The Sun for jd: rect = geocentric rectangular equatorial coordinates, AU,
// mean equator and equinox of jd; polar as above. Either pointer may be null.
void sun_position(JulianDay jd, Vec3* rect, SunPolar* polar);

// sun_position followed by precess_date_to_b1950: rect is referred to the
// mean equator and equinox of B1950.0; polar stays that of the date.
void sun_vector_b1950(JulianDay jd, Vec3* rect, SunPolar* polar);

// An equatorial vector of the mean equinox of jd carried back to B1950.0 by
// a fixed polynomial matrix in tropical centuries (36524.22 days) from
// B1950.0; the identity at jd = 2433282.423.
Vec3 precess_date_to_b1950(JulianDay jd, double x, double y, double z);

// The lunar series for jd: lambda = geocentric longitude on the ecliptic of
// date from the true equinox of date, beta = latitude, parallax = equatorial
// horizontal parallax; radians.
void moon_ecliptic(JulianDay jd, double* lambda, double* beta, double* parallax);

// The Moon as seen from site (longitude east positive, geodetic latitude in
// radians, height in metres): topocentric right ascension ra in [0, 2pi) and
// declination dec, radians, referred to the mean equator and equinox of
// equinoxJd (every caller passes B1950.0, 2433282.423), and sigma =
// asin(Earth radius / topocentric distance).
void moon_position(JulianDay jd, JulianDay equinoxJd, const ObserverSite& site, double* ra, double* dec,
                   double* sigma);

// The vector from an observer at east longitude eastLongitude and geodetic
// latitude latitude (radians), height metres above the spheroid, to the
// Earth's centre at jd: AU, equator of date, x towards the equinox.
Vec3 observer_offset(double eastLongitude, double latitude, double height, JulianDay jd);

// Takes the annual aberration out of an apparent place (radians in and out):
// the longitude of the Sun-Earth line is the Sun's geocentric longitude at jd,
// so a body plotted among mean star places keeps its place relative to them.
void aberration_correction(JulianDay jd, double ra, double dec, double* outRa, double* outDec);

// Takes the nutation (the 18.6-year term of the node) out of a true place of
// jd: radians in and out.
void nutation_correction(JulianDay jd, double ra, double dec, double* outRa, double* outDec);

// The Sun for the charts and the panel: right ascension in [0, 2pi) and
// declination (radians), mean equinox of B1950.0, and the radius vector R in
// AU.
void sun_for_display(JulianDay jd, double* ra, double* dec, double* radius);

// The Moon for the charts and the panel: moon_position for B1950.0, then the
// aberration and nutation corrections; ra, dec radians (mean equinox of
// B1950.0) and sigma as for moon_position.
void moon_for_display(JulianDay jd, const ObserverSite& site, double* ra, double* dec, double* sigma);

// Semi-diameters of the discs, radians: the Moon's from sigma, the Sun's from
// its distance in AU.
double moon_semi_diameter(double sigma);
double sun_semi_diameter(double radiusAu);
