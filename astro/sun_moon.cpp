// The Sun and the Moon: the classical theory of the Sun, the lunar series in
// years from 1975, the observer's place, and the aberration and nutation
// steps applied to the Moon.
#include "astro/sun_moon.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kRadPerArcsec = kRadPerDeg / 3600.0;

// One row of the planetary perturbations of the Sun: the argument is
// d = j g + i M (degrees; g the Sun's mean anomaly, M that of the planet),
// each used pair adds C cos(theta - d) to longitude (arc seconds), log10 R
// (units of 1e-9) or latitude (arc seconds).
struct SunPerturbation {
    int16_t planet;  // 1 Mercury .. 5 Saturn; -9999 closes the table
    int16_t flags;   // 0x40 longitude pair used, 0x08 radius pair, 0x01 latitude pair
    int16_t j;
    int16_t i;
    float lonC, lonTheta;
    float radC, radTheta;
    float latC, latTheta;
};

constexpr int16_t kUseLongitude = 0x40;
constexpr int16_t kUseRadius = 0x08;
constexpr int16_t kUseLatitude = 0x01;
constexpr int16_t kEndOfTable = -9999;

// The eleven largest rows are those of the classical theory; the others were
// fitted to a modern ephemeris over 1900-2100 by
// tools/series/fit_sun_moon_series.py (arguments of the same form, the
// strongest kept: Mercury 4, Venus 40, Mars 45, Jupiter 21, Saturn 11 rows).
// clang-format off
const SunPerturbation kSunPerturbations[] = {
// @SUN_TABLE@
    {kEndOfTable, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};
// clang-format on

// Lunar series terms A sin(B + C a), a in Julian years from 1975 January 1,
// 0h; A and B in degrees, C in degrees a year. A = -9999 closes a table.
struct LunarTermF {
    float a, b, c;
};
struct LunarTermD {
    float a, b;
    double c;
};
constexpr float kEndOfSeries = -9999.0f;

// The leading terms of each table are those of the classical series; the
// others are terms of the classical lunar theory (multiples of D, M, M', F
// and the node, noted beside each) whose amplitudes and phases were fitted to
// a modern ephemeris over 1900-2100 by tools/series/fit_sun_moon_series.py.
// The longitude includes the nutation in longitude.
// clang-format off
// Corrections inside the argument of the anomaly term.
const LunarTermF kMoonAnomaly[] = {
// @S1_TABLE@
    {kEndOfSeries, 0.0f, 0.0f},
};
// Corrections inside the argument of the principal latitude term.
const LunarTermF kMoonLatitudeArgument[] = {
// @S2_TABLE@
    {kEndOfSeries, 0.0f, 0.0f},
};
const LunarTermD kMoonLongitude[] = {
// @LON_TABLE@
    {kEndOfSeries, 0.0f, 0.0},
};
const LunarTermD kMoonLatitude[] = {
// @LAT_TABLE@
    {kEndOfSeries, 0.0f, 0.0},
};
// Parallax terms are A cos(B + C a).
const LunarTermF kMoonParallax[] = {
// @PAR_TABLE@
    {kEndOfSeries, 0.0f, 0.0f},
};
// clang-format on

double sin_deg(double deg) { return std::sin(std::fmod(deg, 360.0) * kRadPerDeg); }
double cos_deg(double deg) { return std::cos(std::fmod(deg, 360.0) * kRadPerDeg); }
double sin_arcsec(double s) { return std::sin(std::fmod(s, 1296000.0) * kRadPerArcsec); }
double cos_arcsec(double s) { return std::cos(std::fmod(s, 1296000.0) * kRadPerArcsec); }

template <typename Term>
double sine_series(const Term* t, double years) {
    double sum = 0.0;
    for (; t->a != kEndOfSeries; ++t)
        sum += static_cast<double>(t->a) * sin_deg(static_cast<double>(t->b) + static_cast<double>(t->c) * years);
    return sum;
}

// Mean obliquity of the ecliptic of date in degrees, centuries from 1900.
double obliquity_deg(double t) { return 23.452294 - 0.0130125 * t - 1.64e-06 * t * t + 5.03e-07 * t * t * t; }

double centuries_1900(JulianDay jd) { return (jd - 2415020.0) / 36525.0; }

}  // namespace

void sun_position(JulianDay jd, Vec3* rect, SunPolar* polar) {
    const double t = centuries_1900(jd);
    const double t2 = t * t, t3 = t2 * t;

    // Mean longitude and the long-period arguments (degrees).
    const double meanLongitude = 1006908.04 + 129602768.13 * t + 1.089 * t2;
    const double a1 = 57.24 + 150.27 * t;
    const double a2 = 231.19 + 20.2 * t;
    const double a3 = 31.8 + 119.0 * t;
    const double a4 = 315.6 + 893.3 * t;
    const double longPeriodA1 = (1.882 - 0.016 * t) * sin_deg(a1);

    // Mean anomaly with its long-period terms; arc seconds, and degrees.
    const double g = 1290513.0 + 129596579.1 * t - 0.54 * t2 - 0.012 * t3 + longPeriodA1 + 6.4 * sin_deg(a2) +
                     0.266 * sin_deg(a3);
    const double gDeg = g / 3600.0;

    const double centre = (6910.057 - 17.242 * t - 0.052 * t2) * sin_deg(gDeg) +
                          (72.339 - 0.361 * t) * sin_deg(2.0 * gDeg) + (1.05 - 0.008 * t) * sin_deg(3.0 * gDeg) +
                          0.017 * sin_deg(4.0 * gDeg);
    const double longPeriod = longPeriodA1 + 6.4 * sin_deg(a2) + 0.266 * sin_deg(a3) + 0.202 * sin_deg(a4);

    // Planetary perturbations.
    double planetAnomaly[6];
    planetAnomaly[0] = 0.0;
    planetAnomaly[1] = 102.2 + 149472.35 * t;
    planetAnomaly[2] = 212.45 + 58517.493 * t;
    planetAnomaly[3] = 319.58 + 19139.977 * t;
    planetAnomaly[4] = 225.28 + 3034.583 * t + (0.332 - 0.0015 * t) * sin_deg(133.91 + 38.394 * t);
    planetAnomaly[5] = 175.6 + 1221.794 * t;
    double pLon = 0.0, pRad = 0.0, pLat = 0.0;
    for (const SunPerturbation* row = kSunPerturbations; row->planet != kEndOfTable; ++row) {
        const double d = row->j * gDeg + row->i * planetAnomaly[row->planet];
        if (row->flags & kUseLongitude) pLon += row->lonC * cos_deg(row->lonTheta - d);
        if (row->flags & kUseRadius) pRad += row->radC * cos_deg(row->radTheta - d);
        if (row->flags & kUseLatitude) pLat += row->latC * cos_deg(row->latTheta - d);
    }

    // Perturbations by the Moon (the Earth's place about the Earth-Moon
    // barycentre). Arguments in arc seconds.
    const double dd = 1262654.95 + 1602961611.18 * t - 5.17 * t2 + 0.0068 * t3;
    const double l = 1065976.59 + 1717915856.79 * t + 33.09 * t2 + 0.0518 * t3;
    const double f = 40503.2 + 1739527290.54 * t - 11.56 * t2 - 0.0012 * t3;
    const double u = 73848.25 + 136565679.36 * t - 6.391 * t2 - 0.008 * t3;
    const double lunarLon = 6.454 * sin_arcsec(dd) + 0.013 * sin_arcsec(3.0 * dd) + 0.177 * sin_arcsec(dd + l) -
                            0.424 * sin_arcsec(dd - l) + 0.039 * sin_arcsec(3.0 * dd - l) - 0.064 * sin_arcsec(dd + g) +
                            0.172 * sin_arcsec(dd - g) - 0.013 * sin_arcsec(dd - l - g) - 0.013 * sin_arcsec(2.0 * u);
    const double lunarRad = 13360.0 * cos_arcsec(dd) + 30.0 * cos_arcsec(3.0 * dd) + 370.0 * cos_arcsec(dd + l) -
                            1330.0 * cos_arcsec(dd - l) + 80.0 * cos_arcsec(3.0 * dd - l) - 140.0 * cos_arcsec(dd + g) +
                            360.0 * cos_arcsec(dd - g) - 30.0 * cos_arcsec(dd - l - g) + 30.0 * cos_arcsec(2.0 * u);
    const double lunarLat = 0.576 * sin_arcsec(f) + 0.016 * sin_arcsec(f + l) - 0.047 * sin_arcsec(f - l) +
                            0.021 * sin_arcsec(f - 2.0 * u) + 0.005 * sin_arcsec(f - 2.0 * u - l) +
                            0.005 * sin_arcsec(f + g) + 0.005 * sin_arcsec(f - g);

    const double lambda =
        std::fmod(meanLongitude + centre + longPeriod + pLon + lunarLon, 1296000.0) / 3600.0 * kRadPerDeg;
    const double beta = (pLat + lunarLat) / 3600.0 * kRadPerDeg;
    const double logR = (30570.0 - 150.0 * t) + (-7274120.0 + 18150.0 * t + 60.0 * t2) * cos_deg(gDeg) +
                        (-91380.0 + 460.0 * t) * cos_deg(2.0 * gDeg) + (-1450.0 + 10.0 * t) * cos_deg(3.0 * gDeg) -
                        20.0 * cos_deg(4.0 * gDeg) + pRad + lunarRad;
    const double radius = std::pow(10.0, logR * 1e-9);

    if (polar != nullptr) {
        polar->lambda = lambda < 0.0 ? lambda + kTwoPi : lambda;
        polar->beta = beta;
        polar->radius = radius;
    }
    if (rect != nullptr) {
        const double eps = (84428.26 - 46.845 * t - 0.0059 * t2 + 0.00181 * t3) / 3600.0 * kRadPerDeg;
        const double ce = std::cos(eps), se = std::sin(eps);
        const double cb = std::cos(beta), sb = std::sin(beta);
        const double cl = std::cos(lambda), sl = std::sin(lambda);
        rect->x = radius * cb * cl;
        rect->y = radius * (ce * cb * sl - se * sb);
        rect->z = radius * (se * cb * sl + ce * sb);
    }
}

Vec3 precess_date_to_b1950(JulianDay jd, double x, double y, double z) {
    const double t = (jd - kJdB1950) / 36524.22;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const double m11 = 1.0 - 0.0002969571 * t2 - 1.311e-07 * t3 + 1.46e-08 * t4;
    const double m12 = 0.0223494065 * t + 6.7631e-06 * t2 - 2.2082e-06 * t3 - 1.7e-09 * t4 + 1e-10 * t5;
    const double m13 = 0.0097169024 * t - 2.0653e-06 * t2 - 9.613e-07 * t3 + 1e-10 * t4;
    const double m21 = -0.0223494065 * t - 6.7632e-06 * t2 + 2.2083e-06 * t3 + 1.5e-09 * t4 - 1e-10 * t5;
    const double m22 = 1.0 - 0.000249748 * t2 - 1.512e-07 * t3 + 1.22e-08 * t4;
    const double m23 = -0.0001085835 * t2 + 8.9e-09 * t3 + 5.4e-09 * t4;
    const double m31 = -0.0097169024 * t + 2.0653e-06 * t2 + 9.613e-07 * t3 + 3e-10 * t4;
    const double m32 = -0.0001085835 * t2 - 2.84e-08 * t3 + 5.3e-09 * t4;
    const double m33 = 1.0 - 4.72091e-05 * t2 + 2.01e-08 * t3 + 2.3e-09 * t4;
    return Vec3{m11 * x + m12 * y + m13 * z, m21 * x + m22 * y + m23 * z, m31 * x + m32 * y + m33 * z};
}

void sun_vector_b1950(JulianDay jd, Vec3* rect, SunPolar* polar) {
    Vec3 v;
    sun_position(jd, &v, polar);
    if (rect != nullptr) *rect = precess_date_to_b1950(jd, v.x, v.y, v.z);
}

void moon_ecliptic(JulianDay jd, double* lambda, double* beta, double* parallax) {
    const double a = (jd - 2442412.5) / 365.25;
    const double s1 = sine_series(kMoonAnomaly, a);
    const double s2 = sine_series(kMoonLatitudeArgument, a);
    double lon = 124.8754 + 4812.67881 * a + 1.978e-07 * a * a + 1.833e-12 * a * a * a +
                 6.2887 * sin_deg(338.915 + 4771.9886 * a + s1) + sine_series(kMoonLongitude, a);
    lon = std::fmod(lon, 360.0);
    if (lon < 0.0) lon += 360.0;
    const double lat = 5.1282 * sin_deg(236.231 + 4832.0202 * a + s2) + sine_series(kMoonLatitude, a);
    double par = 0.0;
    for (const LunarTermF* t = kMoonParallax; t->a != kEndOfSeries; ++t)
        par += static_cast<double>(t->a) * cos_deg(static_cast<double>(t->b) + static_cast<double>(t->c) * a);
    *lambda = lon * kRadPerDeg;
    *beta = lat * kRadPerDeg;
    *parallax = 0.016592845198710092 + par * kRadPerDeg;
}

Vec3 observer_offset(double eastLongitude, double latitude, double height, JulianDay jd) {
    // C = 1 / sqrt(cos^2 phi + (1 - f)^2 sin^2 phi) and S = (1 - f)^2 C as
    // their series to f^3.
    const double f = kEarthFlattening;
    const double f2 = f * f, f3 = f2 * f;
    const double c2 = std::cos(2.0 * latitude), c4 = std::cos(4.0 * latitude), c6 = std::cos(6.0 * latitude);
    const double bigC = 1.0 + f * (1.0 - c2) / 2.0 + f2 * (5.0 / 16.0 - c2 / 2.0 + 3.0 * c4 / 16.0) +
                        f3 * (7.0 / 32.0 - 27.0 * c2 / 64.0 + 9.0 * c4 / 32.0 - 5.0 * c6 / 64.0);
    const double bigS = 1.0 - f * (3.0 + c2) / 2.0 + f2 * (5.0 / 16.0 + c2 / 2.0 + 3.0 * c4 / 16.0) +
                        f3 * (3.0 / 32.0 + 5.0 * c2 / 64.0 - 3.0 * c4 / 32.0 - 5.0 * c6 / 64.0);
    const double h = kHeightFactorPerMetre * height;
    const double s = std::sin(kEarthRadiusAtOneAuRad);
    const double theta = greenwich_sidereal_angle(jd) + eastLongitude;
    const double cp = std::cos(latitude), sp = std::sin(latitude);
    return Vec3{-s * (bigC + h) * cp * std::cos(theta), -s * (bigC + h) * cp * std::sin(theta),
                -s * (bigS + h) * sp};
}

void moon_position(JulianDay jd, JulianDay equinoxJd, const ObserverSite& site, double* ra, double* dec,
                   double* sigma) {
    double lambda, beta, parallax;
    moon_ecliptic(jd, &lambda, &beta, &parallax);
    const double cb = std::cos(beta);
    Vec3 v = ecliptic_to_equatorial(jd, cb * std::cos(lambda), cb * std::sin(lambda), std::sin(beta));
    const double distance = kEarthRadiusKm / std::sin(parallax) / kKmPerAu;
    // The observer's offset is on the equator of date: add it before the
    // vector is carried to the requested equinox.
    const Vec3 o = observer_offset(site.longitude, site.latitude, site.height, jd);
    v.x = v.x * distance + o.x;
    v.y = v.y * distance + o.y;
    v.z = v.z * distance + o.z;
    v = precession_rotate(jd, equinoxJd, v.x, v.y, v.z);
    double a, d, r;
    vector_to_spherical(v.x, v.y, v.z, &a, &d, &r);
    while (a < 0.0) a += kTwoPi;
    *ra = a;
    *dec = d;
    *sigma = std::asin(kEarthRadiusAu / r);
}

void aberration_correction(JulianDay jd, double ra, double dec, double* outRa, double* outDec) {
    const double eps = obliquity_deg(centuries_1900(jd)) * kRadPerDeg;
    // L: the Sun's geocentric longitude of the date, so the step takes the
    // annual aberration out (with the Earth's heliocentric longitude it would
    // put it in). The stars are plotted at their mean places, which carry no
    // aberration; the Moon seen among them is displaced by the same annual
    // aberration as they are, so removing it keeps the Moon where it stands
    // relative to the stars (an occultation is drawn where it happens).
    SunPolar sun;
    sun_position(jd, nullptr, &sun);
    const double sl = std::sin(sun.lambda), cl = std::cos(sun.lambda);
    const double ce = std::cos(eps), te = std::tan(eps);
    const double sa = std::sin(ra), ca = std::cos(ra);
    const double sd = std::sin(dec), cd = std::cos(dec);
    const double k = kAberrationConstantRad;
    *outRa = ra + k * (ce * cl * ca + sl * sa) / cd;
    *outDec = dec + k * (ce * cl * (te * cd - sa * sd) + sl * ca * sd);
}

void nutation_correction(JulianDay jd, double ra, double dec, double* outRa, double* outDec) {
    const double eps = obliquity_deg(centuries_1900(jd)) * kRadPerDeg;
    const double d = jd - 2415020.0;
    const double node = 259.183275 - 0.0529539222 * d + 1.557e-12 * d * d + 4.6e-20 * d * d * d;
    const double dpsi = -0.004786111111111112 * sin_deg(node) * kRadPerDeg;
    const double deps = 0.0025583333333333335 * cos_deg(node) * kRadPerDeg;
    const double se = std::sin(eps), ce = std::cos(eps);
    const double sa = std::sin(ra), ca = std::cos(ra);
    const double td = std::tan(dec);
    *outRa = ra - ((ce + se * sa * td) * dpsi - ca * td * deps);
    *outDec = dec - (se * ca * dpsi + sa * deps);
}

void sun_for_display(JulianDay jd, double* ra, double* dec, double* radius) {
    Vec3 v;
    SunPolar polar;
    sun_position(jd, &v, &polar);
    v = precession_rotate(jd, kJdB1950, v.x, v.y, v.z);
    double a = std::atan2(v.y, v.x);
    while (a < 0.0) a += kTwoPi;
    *ra = a;
    *dec = std::atan2(v.z, std::hypot(v.x, v.y));
    *radius = polar.radius;
}

void moon_for_display(JulianDay jd, const ObserverSite& site, double* ra, double* dec, double* sigma) {
    double a, d;
    moon_position(jd, kJdB1950, site, &a, &d, sigma);
    aberration_correction(jd, a, d, &a, &d);
    nutation_correction(jd, a, d, &a, &d);
    while (a < 0.0) a += kTwoPi;
    while (a >= kTwoPi) a -= kTwoPi;
    *ra = a;
    *dec = d;
}

double moon_semi_diameter(double sigma) { return std::asin(kMoonToEarthRadius * std::sin(sigma)); }

double sun_semi_diameter(double radiusAu) { return std::asin(kSunSemiDiameterAtOneAuRad / radiusAu); }
