// Orbits of comets and minor planets.
#include "astro/orbits.h"

#include <cmath>
#include <numbers>

namespace {

// Obliquity of the ecliptic of 1950.0 (23.4457889 degrees).
constexpr double kCosObliquity1950 = 0.91743695;
constexpr double kSinObliquity1950 = 0.39788118;

// Angles of the reduction of ecliptic elements from 2000.0 to 1950.0.
constexpr double kReductionPhi = 0.09073202483985779;     // 5.19856209 degrees
constexpr double kReductionL = 0.07854011095132257;       // 4.50001688 degrees
constexpr double kReductionJ = 0.0001137895331105735;     // 0.00651966 degrees

// Bounds on the iterations, which converge long before them; they only keep
// absurd elements (NaN, e >= 1 in the elliptic method) from hanging a chart.
constexpr int kMaxLightTimeSteps = 100;
constexpr int kMaxSeriesSteps = 1000;
constexpr int kMaxBarkerSteps = 200;

// The hyperbolic Kepler equation e sinh H - H = M by Newton's method, for
// the series method's fall-back on the far arms of a hyperbola, where the
// series in A diverges: x, y in the orbit plane and r, AU.
void hyperbolic_solve(double q, double e, double dt, double* x, double* y, double* r) {
    const double a = q / (e - 1.0);
    const double m = kGaussianGravitation / (a * std::sqrt(a)) * dt;
    double h = std::asinh(m / e);
    for (int k = 0; k < kMaxBarkerSteps; ++k) {
        const double step = (e * std::sinh(h) - h - m) / (e * std::cosh(h) - 1.0);
        h -= step;
        if (!(std::fabs(step) >= kOrbitTolerance)) break;
    }
    *x = a * (e - std::cosh(h));
    *y = a * std::sqrt(e * e - 1.0) * std::sinh(h);
    *r = a * (e * std::cosh(h) - 1.0);
}

}  // namespace

void orbit_vectors(double argPerihelion, double ascendingNode, double inclination, Vec3* p, Vec3* q) {
    const double sw = std::sin(argPerihelion), cw = std::cos(argPerihelion);
    const double sn = std::sin(ascendingNode), cn = std::cos(ascendingNode);
    const double si = std::sin(inclination), ci = std::cos(inclination);
    const double a1 = cw * sn + ci * sw * cn;
    const double b1 = ci * cw * cn - sw * sn;
    p->x = cw * cn - ci * sw * sn;
    q->x = -(ci * cw * sn + sw * cn);
    p->y = a1 * kCosObliquity1950 - sw * si * kSinObliquity1950;
    q->y = b1 * kCosObliquity1950 - cw * si * kSinObliquity1950;
    p->z = a1 * kSinObliquity1950 + sw * si * kCosObliquity1950;
    q->z = b1 * kSinObliquity1950 + cw * si * kCosObliquity1950;
}

namespace {

constexpr int kMaxNewtonSteps = 100;

// Kepler's equation E - e sin E = m by Newton's method from the guess E,
// to a step below the tolerance (the error left is then of the order of
// its square); writes the orbit-plane place and returns E.
double kepler_newton(const OrbitElements& el, double m, double bigE, double* x, double* y, double* r) {
    const double e = el.eccentricity;
    double s = std::sin(bigE), c = std::cos(bigE);
    for (int k = 0; k < kMaxNewtonSteps; ++k) {
        const double step = (bigE - e * s - m) / (1.0 - e * c);
        bigE -= step;
        s = std::sin(bigE);
        c = std::cos(bigE);
        if (!(std::fabs(step) >= kOrbitTolerance)) break;
    }
    const double a = el.semiMajorAxis;
    *x = a * (c - e);
    *y = a * std::sqrt(1.0 - e * e) * s;
    *r = a * (1.0 - e * c);
    return bigE;
}

// The mean anomaly within one revolution: beyond about 1e7 radians the
// rounding of n dt alone exceeds the tolerance.
double mean_anomaly(const OrbitElements& el, double dt) { return std::fmod(el.meanMotion * dt, kTwoPi); }

// A starting guess from which Newton's method converges for every e < 1:
// M + 0.85 e towards the side of sin M.
double kepler_start(double m, double e) {
    const double s = std::sin(m);
    return m + (s < 0.0 ? -0.85 : s > 0.0 ? 0.85 : 0.0) * e;
}

}  // namespace

void elliptic_solve(const OrbitElements& el, double dt, double* x, double* y, double* r) {
    const double m = mean_anomaly(el, dt);
    kepler_newton(el, m, kepler_start(m, el.eccentricity), x, y, r);
}

double parabolic_solve(double w) {
    double previous = 0.0;
    double s = w;
    for (int k = 0; k < kMaxBarkerSteps && std::fabs(s - previous) > kOrbitTolerance; ++k) {
        previous = s;
        s = (w + 2.0 / 3.0 * s * s * s) / (s * s + 1.0);
    }
    return s;
}

double near_parabolic_solve(const OrbitElements& el, double dt, double* x, double* y, double* r) {
    const double e = el.eccentricity;
    const double q = el.perihelionDistance;
    const double w = std::sqrt((1.0 + 9.0 * e) / 10.0) * kGaussianGravitation / std::sqrt(2.0) * dt /
                     (q * std::sqrt(q));
    double s = 0.0;
    double u = 1.0;
    if (e == 1.0) {
        s = parabolic_solve(w);
    } else {
        const double factor = 5.0 * (1.0 - e) / (1.0 + 9.0 * e);
        double a = 0.0;
        double b = 0.0;
        for (int k = 0; k < kMaxSeriesSteps; ++k) {
            const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a, a7 = a6 * a;
            b = parabolic_solve(w * (1.0 - 0.017142857 * a2 - 0.003809524 * a3 - 0.001104267 * a4 -
                                     0.000367358 * a5 - 0.000131675 * a6 - 0.000049577 * a7));
            const double next = factor * b * b;
            const double n7 = next * next * next * next * next * next * next;
            if (e > 1.0 && -0.00036155 * n7 > 1e-8) {
                // The same bound on the hyperbolic side (A < 0), where the
                // series would run away: solve the hyperbola.
                hyperbolic_solve(q, e, dt, x, y, r);
                return 0.0;
            }
            if (0.00036155 * n7 > 1e-8) {
                // Too far from a parabola for the series: solve the ellipse.
                OrbitElements ellipse = el;
                if (!(ellipse.semiMajorAxis > 0.0 && ellipse.meanMotion > 0.0)) {
                    ellipse.semiMajorAxis = q / (1.0 - e);
                    ellipse.meanMotion = kGaussianGravitation /
                                         (ellipse.semiMajorAxis * std::sqrt(ellipse.semiMajorAxis));
                }
                elliptic_solve(ellipse, dt, x, y, r);
                return 0.0;
            }
            const double change = std::fabs(next - a);
            a = next;
            if (!(change >= kOrbitTolerance)) break;
        }
        const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a, a7 = a6 * a;
        s = b * std::sqrt(5.0 * (1.0 + e) / (1.0 + 9.0 * e)) *
            (1.0 + 0.4 * a + 0.21714286 * a2 + 0.12495238 * a3 + 0.07339814 * a4 + 0.0435161 * a5 +
             0.02592289 * a6 + 0.01548368 * a7);
        u = 1.0 - a + 0.2 * a2 + 0.00571429 * a3 + 0.00495238 * a4 + 0.00132888 * a5 + 0.00048295 * a6 +
            0.00017652 * a7;
    }
    *x = q * u * (1.0 - s * s);
    *y = 2.0 * q * u * s;
    *r = q * u * (1.0 + s * s);
    return s;
}

namespace {

// Angle beyond the computed bound that a first place must keep from the
// field before the object is passed over (radians, about 0.6 degree).
constexpr double kFieldSlack = 0.01;

// True when the first place v (delta d, from the first guess of delta)
// cannot come within the field once light time is corrected.
bool far_outside(const OrbitElements& el, const OrbitFieldBound& field, const Vec3& v, double d, double firstGuess) {
    const double q = el.perihelionDistance;
    if (!(q > 0.0) || !(d > 0.0) || !std::isfinite(d)) return false;
    // Largest speed on the orbit, AU per day; the light-time loop moves
    // t' by at most twice the first step's change while this speed times
    // the light-time constant stays below one half.
    const double vmax = kGaussianGravitation * std::sqrt((1.0 + el.eccentricity) / q);
    if (!(vmax * kLightTimeDaysPerAu < 0.5)) return false;
    const double days = 2.0 * std::fabs(d - firstGuess) * kLightTimeDaysPerAu;
    const double shift = vmax * days;  // AU the object can move
    if (!(shift < 0.5 * d)) return false;
    const double turn = shift / (d - shift);  // radians, bounds the angle it can turn
    const double cosAngle = (v.x * field.centre.x + v.y * field.centre.y + v.z * field.centre.z) / d;
    const double limit = field.radius + turn + kFieldSlack;
    if (limit >= std::numbers::pi) return false;
    return cosAngle < std::cos(limit);
}

int geocentric_position_with(JulianDay jd, const OrbitElements& el, const Vec3& sun, const OrbitFieldBound* field,
                             Vec3* geo, double* ra, double* dec, double* delta, double* r) {
    constexpr double kFirstGuess = 1.5;
    double d = kFirstGuess;
    double x = 0.0, y = 0.0, radius = 0.0;
    Vec3 v{0.0, 0.0, 0.0};
    double bigE = 0.0, lastM = 0.0;
    for (int k = 0; k < kMaxLightTimeSteps; ++k) {
        const double dt = jd - d * kLightTimeDaysPerAu - el.perihelionTime;
        if (el.eccentricity > kNearParabolicLimit) {
            near_parabolic_solve(el, dt, &x, &y, &radius);
        } else {
            // Each light-time step moves M, and so E, by little: the last
            // step's E moved on by the change of M is the next guess (which
            // also follows M across a whole revolution).
            const double m = mean_anomaly(el, dt);
            const double guess = k == 0 ? kepler_start(m, el.eccentricity) : bigE + (m - lastM);
            bigE = kepler_newton(el, m, guess, &x, &y, &radius);
            lastM = m;
        }
        v.x = x * el.p.x + y * el.q.x + sun.x;
        v.y = x * el.p.y + y * el.q.y + sun.y;
        v.z = x * el.p.z + y * el.q.z + sun.z;
        const double next = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (k == 0 && field != nullptr && field->active && far_outside(el, *field, v, next, kFirstGuess)) return 0;
        const double change = std::fabs(next - d);
        d = next;
        if (!(change > kOrbitTolerance)) break;
    }
    *geo = v;
    vector_to_spherical(v.x, v.y, v.z, ra, dec);
    *delta = d;
    *r = radius;
    return 1;
}

}  // namespace

int geocentric_position(JulianDay jd, const OrbitElements& el, const Vec3& sun, Vec3* geo, double* ra,
                        double* dec, double* delta, double* r) {
    return geocentric_position_with(jd, el, sun, nullptr, geo, ra, dec, delta, r);
}

int geocentric_position_in_field(JulianDay jd, const OrbitElements& el, const Vec3& sun, const OrbitFieldBound& field,
                                 Vec3* geo, double* ra, double* dec, double* delta, double* r) {
    return geocentric_position_with(jd, el, sun, &field, geo, ra, dec, delta, r);
}

namespace {

// 2 asin(sqrt(value)), the argument kept in [0, 1] against rounding in flat
// triangles.
double half_angle_form(double value) {
    if (!(value > 0.0)) return 0.0;
    if (value > 1.0) value = 1.0;
    return 2.0 * std::asin(std::sqrt(value));
}

}  // namespace

double phase_angle(double sunEarth, double sunObject, double earthObject) {
    return half_angle_form((sunEarth + sunObject - earthObject) * (earthObject + sunEarth - sunObject) /
                           (4.0 * sunObject * earthObject));
}

double phase_angle_at_earth(double sunEarth, double sunObject, double earthObject) {
    return half_angle_form((sunObject + sunEarth - earthObject) * (earthObject + sunObject - sunEarth) /
                           (4.0 * sunEarth * earthObject));
}

double minor_planet_magnitude(double h, double g, double r, double delta, double beta) {
    const double t = std::tan(beta / 2.0);
    const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
    return h + 5.0 * std::log10(r * delta) - 2.5 * std::log10((1.0 - g) * phi1 + g * phi2);
}

double comet_magnitude(double h, double k, double r, double delta) {
    return h + 5.0 * std::log10(delta) + k * std::log10(r);
}

void elements_2000_to_1950(double argPerihelion, double ascendingNode, double inclination,
                           double* outArgPerihelion, double* outAscendingNode, double* outInclination) {
    const double sj = std::sin(kReductionJ), cj = std::cos(kReductionJ);
    const double si = std::sin(inclination), ci = std::cos(inclination);
    const double w = kReductionL + ascendingNode;
    const double sw = std::sin(w), cw = std::cos(w);
    const double a = si * cj - ci * sj * cw;
    const double b = sj * sw;
    *outArgPerihelion = argPerihelion - std::atan2(b, a);
    *outAscendingNode = std::atan2(si * sw, cw * si * cj - ci * sj) - kReductionPhi;
    double i = std::atan(std::sqrt(a * a + b * b) / (ci * cj + cw * sj * si));
    if (i < 0.0) i += std::numbers::pi;
    *outInclination = i;
}
