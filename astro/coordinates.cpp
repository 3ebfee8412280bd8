// Coordinate transforms, precession and the FK4 <-> FK5 conversions.
#include "astro/coordinates.h"

#include <cmath>

#include "shell/chart_settings.h"

Vec3 unit_vector(double ra, double dec) {
    const double cd = std::cos(dec);
    return Vec3{cd * std::cos(ra), cd * std::sin(ra), std::sin(dec)};
}

void vector_to_spherical(double x, double y, double z, double* ra, double* dec) {
    *ra = std::atan2(y, x);
    *dec = std::atan2(z, std::hypot(x, y));
}

void vector_to_spherical(double x, double y, double z, double* ra, double* dec, double* r) {
    vector_to_spherical(x, y, z, ra, dec);
    *r = std::sqrt(x * x + y * y + z * z);
}

// Newcomb's angles developed from B1950.0: T0 counts tropical centuries from
// B1950.0 to jdFrom, t from jdFrom to jdTo; the rates 2304.948" and 2004.255"
// are those of the epoch B1950.0.
Vec3 precession_rotate(JulianDay jdFrom, JulianDay jdTo, double x, double y, double z) {
    const double t0 = (jdFrom - kJdB1950) / kDaysPerTropicalCentury;
    const double t = (jdTo - jdFrom) / kDaysPerTropicalCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Arc seconds to radians.
    const double k = kRadPerDeg / 60.0 / 60.0;
    const double zeta = ((2304.948 + 1.396 * t0) * t + 0.302 * t2 + 0.018 * t3) * k;
    const double zz = zeta + (0.791 * t2 + 0.001 * t3) * k;
    const double theta = ((2004.255 - 0.853 * t0) * t - 0.426 * t2 - 0.042 * t3) * k;

    const double cze = std::cos(zeta), sze = std::sin(zeta);
    const double cz = std::cos(zz), sz = std::sin(zz);
    const double ct = std::cos(theta), st = std::sin(theta);
    Vec3 out;
    out.x = (cze * cz * ct - sze * sz) * x - (sze * cz * ct + cze * sz) * y - cz * st * z;
    out.y = (cze * sz * ct + sze * cz) * x + (cze * cz - sze * sz * ct) * y - sz * st * z;
    out.z = cze * st * x - sze * st * y + ct * z;
    return out;
}

Vec3 ecliptic_to_equatorial(JulianDay jd, double x, double y, double z) {
    const double t = (jd - 2415020.0) / 36525.0;
    const double eps =
        (23.452294 - 0.0130125 * t - 0.00000164 * t * t + 0.000000503 * t * t * t) * kRadPerDeg;
    const double ce = std::cos(eps), se = std::sin(eps);
    return Vec3{x, y * ce - z * se, y * se + z * ce};
}

void fk5_to_fk4_position(double ra, double dec, double* outRa, double* outDec) {
    const Vec3 u = unit_vector(ra, dec);
    const double x = 0.999925708 * u.x + 0.0111789382 * u.y + 0.0048590039 * u.z;
    const double y = -0.0111789382 * u.x + 0.9999375133 * u.y - 0.0000271579 * u.z;
    const double z = -0.0048590038 * u.x - 0.0000271626 * u.y + 0.9999881946 * u.z;
    double a, d;
    vector_to_spherical(x, y, z, &a, &d);

    // Elliptic terms of aberration; 2.945243112740431 rad is 11h 15m. The
    // corrections are in degrees. At a pole the R.A. term has no meaning and
    // is left out.
    const double h = a + 2.945243112740431;
    const double cd = std::cos(d);
    double dra = -0.0775;
    if (std::fabs(cd) > 1e-12) dra += -0.0227 * std::sin(h) / cd;
    const double ddec = -0.341 * std::cos(h) * std::sin(d) - 0.029 * cd;
    a += 15.0 * dra / 3600.0 * kRadPerDeg;
    d += ddec / 3600.0 * kRadPerDeg;
    while (a < 0.0) a += kTwoPi;
    *outRa = a;
    *outDec = d;
}

void equatorial_to_horizon(JulianDay jd, double longitude, double latitude, double ra, double dec,
                           double* azimuth, double* altitude) {
    const double h = greenwich_sidereal_angle(jd) + longitude - ra;
    const double sp = std::sin(latitude), cp = std::cos(latitude);
    const double sd = std::sin(dec), cd = std::cos(dec);
    const double ch = std::cos(h);
    const double x = sp * cd * ch - cp * sd;
    const double y = cd * std::sin(h);
    const double z = sp * sd + cp * cd * ch;
    double az = std::atan2(y, x);
    if (az <= 0.0) az += kTwoPi;
    *azimuth = az;
    *altitude = std::atan2(z, std::hypot(x, y));
}

void point_at_distance(double ra0, double dec0, double theta, double rho, double* ra, double* dec) {
    const double sd = std::sin(dec0), cd = std::cos(dec0);
    const double sr = std::sin(rho), cr = std::cos(rho);
    const double ct = std::cos(theta);
    const double x = cd * cr - sd * sr * ct;
    const double y = sr * std::sin(theta);
    const double z = sd * cr + cd * sr * ct;
    *ra = ra0 + std::atan2(y, x);
    *dec = std::atan2(z, std::hypot(x, y));
}

void angular_distance_pa(double ra1, double dec1, double ra2, double dec2, double* distance,
                         double* positionAngle) {
    const double dra = ra2 - ra1;
    const double s1 = std::sin(dec1), c1 = std::cos(dec1);
    const double s2 = std::sin(dec2), c2 = std::cos(dec2);
    const double cdra = std::cos(dra);
    // Towards the east and towards the north on the tangent plane at point 1.
    const double east = c2 * std::sin(dra);
    const double north = c1 * s2 - s1 * c2 * cdra;
    const double along = s1 * s2 + c1 * c2 * cdra;
    *distance = std::atan2(std::hypot(east, north), along);
    *positionAngle = (east == 0.0 && north == 0.0) ? 0.0 : std::atan2(east, north);
}

namespace {

// Position (unit vector) and velocity (arc seconds per century) of a star.
struct PosVel {
    double p[3];
    double v[3];
};

// The Standish (1982) FK4 B1950.0 -> FK5 J2000.0 matrix and its inverse, as
// printed in the Astronomical Almanac from 1984. Columns: position, then
// velocity in arc seconds per (tropical, resp. Julian) century.
constexpr double kFk4ToFk5[6][6] = {
    {0.9999256782, -0.0111820611, -0.0048579477, 0.00000242395018, -0.00000002710663, -0.00000001177656},
    {0.0111820610, 0.9999374784, -0.0000271765, 0.00000002710663, 0.00000242397878, -0.00000000006587},
    {0.0048579479, -0.0000271474, 0.9999881997, 0.00000001177656, -0.00000000006582, 0.00000242410173},
    {-0.000551, -0.238565, 0.435739, 0.99994704, -0.01118251, -0.00485767},
    {0.238514, -0.002667, -0.008541, 0.01118251, 0.99995883, -0.00002718},
    {-0.435623, 0.012254, 0.002117, 0.00485767, -0.00002714, 1.00000956},
};
constexpr double kFk5ToFk4[6][6] = {
    {0.9999256795, 0.0111814828, 0.0048590039, -0.00000242389840, -0.00000002710544, -0.00000001177742},
    {-0.0111814828, 0.9999374849, -0.0000271771, 0.00000002710544, -0.00000242392702, 0.00000000006585},
    {-0.0048590040, -0.0000271557, 0.9999881946, 0.00000001177742, 0.00000000006585, -0.00000242404995},
    {-0.000551, 0.238509, -0.435614, 0.99990432, 0.01118145, 0.00485852},
    {-0.238560, -0.002667, 0.012254, -0.01118145, 0.99991613, -0.00002717},
    {0.435730, -0.008541, 0.002117, -0.00485852, -0.00002716, 0.99996684},
};

// Elliptic aberration vector (radians) and its rate (arc seconds per
// tropical century), B1950.0.
constexpr double kETerms[3] = {-1.62557e-6, -0.31919e-6, -0.13843e-6};
constexpr double kETermsRate[3] = {1.244e-3, -1.579e-3, -0.660e-3};

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// raRate, decRate in arc seconds per century (raRate the rate of R.A.).
PosVel to_pos_vel(double ra, double dec, double raRate, double decRate) {
    const double sa = std::sin(ra), ca = std::cos(ra);
    const double sd = std::sin(dec), cd = std::cos(dec);
    PosVel s;
    s.p[0] = cd * ca;
    s.p[1] = cd * sa;
    s.p[2] = sd;
    s.v[0] = -sa * cd * raRate - ca * sd * decRate;
    s.v[1] = ca * cd * raRate - sa * sd * decRate;
    s.v[2] = cd * decRate;
    return s;
}

// Inverse of to_pos_vel for a vector of any length; at a pole the rates
// are taken as zero.
void from_pos_vel(const PosVel& s, double* ra, double* dec, double* raRate, double* decRate) {
    const double x = s.p[0], y = s.p[1], z = s.p[2];
    vector_to_spherical(x, y, z, ra, dec);
    const double rxy2 = x * x + y * y;
    if (rxy2 == 0.0) {
        *raRate = 0.0;
        *decRate = 0.0;
        return;
    }
    const double r2 = rxy2 + z * z;
    *raRate = (x * s.v[1] - y * s.v[0]) / rxy2;
    *decRate = (s.v[2] * rxy2 - z * (x * s.v[0] + y * s.v[1])) / (r2 * std::sqrt(rxy2));
}

PosVel apply(const double (&m)[6][6], const PosVel& in) {
    const double in6[6] = {in.p[0], in.p[1], in.p[2], in.v[0], in.v[1], in.v[2]};
    double out6[6];
    for (int i = 0; i < 6; ++i) {
        double w = 0.0;
        for (int j = 0; j < 6; ++j) w += m[i][j] * in6[j];
        out6[i] = w;
    }
    return PosVel{{out6[0], out6[1], out6[2]}, {out6[3], out6[4], out6[5]}};
}

// FK4 B1950.0 -> FK5 J2000.0: take the E-terms out, then the matrix.
PosVel fk4_to_fk5(const PosVel& s) {
    PosVel t;
    const double pa = dot(s.p, kETerms);
    const double pad = dot(s.p, kETermsRate);
    for (int i = 0; i < 3; ++i) {
        t.p[i] = s.p[i] - kETerms[i] + pa * s.p[i];
        t.v[i] = s.v[i] - kETermsRate[i] + pad * s.p[i];
    }
    return apply(kFk4ToFk5, t);
}

// FK5 J2000.0 -> FK4 B1950.0: the inverse matrix, then the E-terms put back
// (the direction solved by two fixed-point steps; the terms are 0.3").
PosVel fk5_to_fk4(const PosVel& s) {
    const PosVel r = apply(kFk5ToFk4, s);
    const double len = std::sqrt(dot(r.p, r.p));
    double s1[3], v1[3];
    for (int i = 0; i < 3; ++i) {
        s1[i] = r.p[i] / len;
        v1[i] = r.v[i] / len;
    }
    PosVel out{{s1[0], s1[1], s1[2]}, {0.0, 0.0, 0.0}};
    for (int pass = 0; pass < 2; ++pass) {
        const double w = dot(out.p, kETerms);
        for (int i = 0; i < 3; ++i) out.p[i] = s1[i] + kETerms[i] - w * out.p[i];
    }
    const double wd = dot(out.p, kETermsRate);
    for (int i = 0; i < 3; ++i) out.v[i] = v1[i] + kETermsRate[i] - wd * out.p[i];
    return out;
}

}  // namespace

void fold_over_pole(double* raDeg, double* decDeg) {
    if (!std::isfinite(*decDeg) || (*decDeg >= -90.0 && *decDeg <= 90.0)) return;
    double d = std::remainder(*decDeg, 360.0);  // [-180, 180]
    if (d > 90.0 || d < -90.0) {
        d = (d > 0.0 ? 180.0 : -180.0) - d;
        *raDeg += 180.0;
    }
    *decDeg = d;
}

namespace {

// catalogueSystem: kEquinox1950 (FK4) or kEquinox2000 (FK5).
int catalogue_to_chart(int catalogueSystem, JulianDay jd, double ra, double dec, double pmRa,
                       double pmDec, double* outRa, double* outDec, double* outPmRa,
                       double* outPmDec) {
    // "Orig." is drawn on B1950.0 like "1950"; "Date" is the J2000.0 place
    // at the chart date carried to the mean equinox of that date, as the
    // bright stars are (catalog/catalog_precession.h).
    const int setting = g_settings.equinox;
    const int equinox = (setting == kEquinox1950 || setting == kEquinoxOrig) ? kEquinox1950 : kEquinox2000;

    double a = ra * kRadPerDeg;
    double d = dec * kRadPerDeg;
    // Radians per century.
    double ma = pmRa * 15.0 / 3600.0 * kRadPerDeg;
    double md = pmDec / 3600.0 * kRadPerDeg;
    double reportedPmRa = pmRa, reportedPmDec = pmDec;

    if (catalogueSystem != equinox) {
        const PosVel s = to_pos_vel(a, d, ma * kArcsecPerRad, md * kArcsecPerRad);
        const PosVel t = catalogueSystem == kEquinox1950 ? fk4_to_fk5(s) : fk5_to_fk4(s);
        double raRate, decRate;  // arc seconds per century
        from_pos_vel(t, &a, &d, &raRate, &decRate);
        // A converted R.A. is kept in [0, 2pi) in both directions, so the
        // unreduced R.A. difference of the Simple chart keeps working.
        while (a < 0.0) a += kTwoPi;
        ma = raRate / kArcsecPerRad;
        md = decRate / kArcsecPerRad;
        reportedPmRa = raRate / 15.0;
        reportedPmDec = decRate;
    }
    *outPmRa = reportedPmRa;
    *outPmDec = reportedPmDec;

    if (!g_settings.applyProperMotion) {
        ma = 0.0;
        md = 0.0;
    }
    const double epoch = equinox == kEquinox1950 ? kJdB1950 : kJdJ2000;
    const double years = (jd - epoch) / kDaysPerYearPm;
    a += ma * years / 100.0;
    d += md * years / 100.0;
    if (std::fabs(d) > kTwoPi / 4.0) {
        // Motion carried the place past a pole: it comes down the other side.
        double raDeg = a * kDegPerRad, decDeg = d * kDegPerRad;
        fold_over_pole(&raDeg, &decDeg);
        a = raDeg * kRadPerDeg;
        d = decDeg * kRadPerDeg;
    }
    if (setting == kEquinoxDate) {
        const Vec3 u = unit_vector(a, d);
        const Vec3 v = precession_rotate(kJdJ2000, jd, u.x, u.y, u.z);
        a = std::atan2(v.y, v.x);
        while (a < 0.0) a += kTwoPi;
        d = std::atan2(v.z, std::hypot(v.x, v.y));
    }
    *outRa = a * kDegPerRad;
    *outDec = d * kDegPerRad;
    return 1;
}

}  // namespace

int catalogue_to_chart_b1950(JulianDay jd, double ra, double dec, double pmRa, double pmDec,
                             double* outRa, double* outDec, double* outPmRa, double* outPmDec) {
    return catalogue_to_chart(kEquinox1950, jd, ra, dec, pmRa, pmDec, outRa, outDec, outPmRa,
                              outPmDec);
}

int catalogue_to_chart_j2000(JulianDay jd, double ra, double dec, double pmRa, double pmDec,
                             double* outRa, double* outDec, double* outPmRa, double* outPmDec) {
    return catalogue_to_chart(kEquinox2000, jd, ra, dec, pmRa, pmDec, outRa, outDec, outPmRa,
                              outPmDec);
}
