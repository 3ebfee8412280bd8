// Orbits of comets and minor planets: orientation vectors, the elliptic,
// parabolic and near-parabolic solutions of the motion, the light-time loop,
// phase angle and magnitudes, and the reduction of ecliptic elements from
// the equinox of 2000.0 to that of 1950.0.
//
// Units: angles in radians, distances in AU, times in days. Every JulianDay
// is dynamical time (the chart JulianDay of astro/time.h). The orientation
// vectors, the Sun's vector passed in and every position returned are
// equatorial, referred to the mean equator and equinox of B1950.0 (the
// obliquity of 1950.0 is built into orbit_vectors); the angles of an element
// record are referred to the ecliptic and equinox of 1950.0.
#pragma once

#include "astro/coordinates.h"
#include "astro/time.h"

constexpr double kLightTimeDaysPerAu = 0.005775518308;
constexpr double kGaussianGravitation = 0.01720209895;  // k, radians per day at 1 AU
constexpr double kOrbitTolerance = 1e-9;                // every iteration of the orbit code
constexpr double kNearParabolicLimit = 0.95;            // e above it: the near-parabolic method

// One comet or minor planet as the element readers fill it.
struct OrbitElements {
    JulianDay perihelionTime = 0.0;  // T, time of perihelion passage
    double perihelionDistance = 0.0; // q, AU (near-parabolic method)
    double semiMajorAxis = 0.0;      // a, AU (elliptic method; e < 1)
    double eccentricity = 0.0;       // e
    double meanMotion = 0.0;         // n, radians per day (elliptic method)
    double argPerihelion = 0.0;      // omega, radians
    double ascendingNode = 0.0;      // Omega, radians
    double inclination = 0.0;        // i, radians
    Vec3 p{1.0, 0.0, 0.0};           // orientation vectors from orbit_vectors
    Vec3 q{0.0, 1.0, 0.0};
    double magH = 10.0;              // absolute magnitude H (minor planet) or comet H
    double magSlope = 10.0;          // G (minor planet) or K (comet)
};

// Equatorial (B1950.0) orientation vectors P (towards the perihelion) and Q
// (90 degrees ahead in the orbit) from omega, Omega and i on the ecliptic of
// 1950.0.
void orbit_vectors(double argPerihelion, double ascendingNode, double inclination, Vec3* p, Vec3* q);

// The object at jd seen from the point whose vector to the Sun is sun
// (the Sun's geocentric, or topocentric, rectangular coordinates, AU, B1950.0),
// corrected for light time: writes the vector from that point to the object
// (AU), ra in (-pi, pi], dec, the distance delta from that point and the
// distance r from the Sun. Elements with e > 0.95 take the near-parabolic
// method, the others the elliptic one. Returns 1.
int geocentric_position(JulianDay jd, const OrbitElements& el, const Vec3& sun, Vec3* geo, double* ra,
                        double* dec, double* delta, double* r);

// The part of the sky a chart can show, for passing over objects far outside
// it: every place on the chart lies within radius (radians) of the unit
// vector centre (equatorial, B1950.0). Not active: no object is passed over.
struct OrbitFieldBound {
    Vec3 centre{1.0, 0.0, 0.0};
    double radius = 0.0;
    int active = 0;
};

// geocentric_position, except that an object whose first place (for the
// first guess of delta) lies so far outside field that the light-time
// correction cannot bring it within the field's radius is left there: 0 is
// returned and nothing written. The bound of that correction is the
// object's largest speed on its orbit (at perihelion) over the light-time
// difference between the first guess and the true delta.
int geocentric_position_in_field(JulianDay jd, const OrbitElements& el, const Vec3& sun, const OrbitFieldBound& field,
                                 Vec3* geo, double* ra, double* dec, double* delta, double* r);

// Kepler's equation by Newton's method for dt days after perihelion:
// x, y in the orbit plane (x towards the perihelion) and r, AU. Needs
// semiMajorAxis, eccentricity < 1 and meanMotion.
void elliptic_solve(const OrbitElements& el, double dt, double* x, double* y, double* r);

// Barker's equation s + s^3 / 3 = w by Newton's iteration; s = tan(v / 2).
double parabolic_solve(double w);

// The series method for orbits near e = 1 (either side), dt days after
// perihelion, from perihelionDistance and eccentricity: x, y, r as above.
// Returns s = tan(v / 2); when the series would not hold (the orbit is too
// far from a parabola at this dt, 0.00036155 |A|^7 > 1e-8) the elliptic
// solution (e < 1) or the hyperbolic one (e > 1) is written instead and 0 is
// returned.
double near_parabolic_solve(const OrbitElements& el, double dt, double* x, double* y, double* r);

// Phase angle, at the object, of the Sun-Earth-object triangle with sides
// sunEarth = R, sunObject = r and earthObject = delta: radians in [0, pi].
double phase_angle(double sunEarth, double sunObject, double earthObject);
// The angle of the same triangle at the Earth (the elongation of the object
// from the Sun), radians in [0, pi].
double phase_angle_at_earth(double sunEarth, double sunObject, double earthObject);

// Magnitude of a minor planet in the H, G system; r, delta in AU, beta the
// phase angle in radians.
double minor_planet_magnitude(double h, double g, double r, double delta, double beta);
// Magnitude of a comet, H + 5 log10 delta + K log10 r.
double comet_magnitude(double h, double k, double r, double delta);

// omega, Omega, i (radians) on the ecliptic and equinox of 2000.0 turned to
// those of 1950.0; i' comes out in [0, pi].
void elements_2000_to_1950(double argPerihelion, double ascendingNode, double inclination,
                           double* outArgPerihelion, double* outAscendingNode, double* outInclination);
