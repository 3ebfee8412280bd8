// Chart projection: the all-sky and planetarium views and the Simple, Ortho,
// Radial and Para map types, forward and inverse.
#include "chart/projection.h"

#include <cmath>

#include "astro/time.h"
#include "shell/chart_settings.h"

namespace {

// Truncation toward zero into a pixel coordinate; out-of-range values
// saturate (and so stay off the chart) and NaN gives 0 (rejected).
int16_t to_pixel(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(v);
}

// z / sin z from cos z, 1 at the centre.
double equidistant_ratio(double cosZ) {
    if (cosZ >= 1.0) return 1.0;
    const double s = std::sqrt(1.0 - cosZ * cosZ);
    if (s == 0.0) return 1.0;
    return std::acos(cosZ) / s;
}

}  // namespace

void sky_to_screen(double ra, double decl, int16_t* x, int16_t* y) {
    const ChartSettings& s = g_settings;
    const double x0 = s.chartCenterX;
    const double y0 = s.chartCenterY;
    const int type = s.planetariumView ? static_cast<int>(kMapPara) : s.mapType;
    if (type == kMapSimple && !s.allSkyView) {
        // The R.A. difference is reduced into (-180, 180], so that a field
        // across 0h keeps the stars on its far side.
        double dRa = s.centerRA - ra;
        if (dRa > 180.0 || dRa <= -180.0) {
            dRa = std::remainder(dRa, 360.0);
            if (dRa <= -180.0) dRa += 360.0;
        }
        *x = to_pixel(dRa * s.pixelsPerDegree * s.cosCenterDecl + x0);
        *y = to_pixel((s.centerDecl - decl) * s.pixelsPerDegree + y0);
        return;
    }

    const double sd = std::sin(decl * kRadPerDeg);
    const double cd = std::sqrt(1.0 - sd * sd);
    if (s.allSkyView) {
        *x = to_pixel(-(ra - 180.0) * std::sqrt(cd) * 640.0 / 360.0 + x0);
        *y = to_pixel(-decl * 399.0 / 2.0 / 90.0 + y0);
        return;
    }
    if (type != kMapPara && type != kMapOrtho && type != kMapRadial) {
        *x = 0;
        *y = 0;
        return;
    }

    const double h = ra * kRadPerDeg - s.centerRARad;
    const double sh = std::sin(h), ch = std::cos(h);
    // The centre's cosine is formed like the star's, so that the centre
    // itself gives offsets of exactly 0 (cos() and the square root can differ
    // in the last bit, which truncation would turn into a pixel).
    const double s0 = s.sinCenterDecl;
    const double c0 = std::sqrt(1.0 - s0 * s0);
    const double cosC = s0 * sd + c0 * cd * ch;
    if (cosC < 0.0) {
        *x = 0;
        *y = 0;
        return;
    }
    const double k = s.pixelsPerRadian;
    const double east = -cd * sh;
    const double down = s0 * cd * ch - c0 * sd;
    if (type == kMapPara) {
        const double f = equidistant_ratio(cosC);
        *x = to_pixel(f * east * k + x0);
        *y = to_pixel(f * down * k + y0);
    } else if (type == kMapOrtho) {
        *x = to_pixel(east * k + x0);
        *y = to_pixel(down * k + y0);
    } else {
        *x = to_pixel(east / cosC * k + x0);
        *y = to_pixel(down / cosC * k + y0);
    }
}

void screen_to_sky(int16_t x, int16_t y, double* ra, double* decl) {
    const ChartSettings& s = g_settings;
    const double w = s.chartWidth;
    const double hh = s.chartHeight;
    const double ra0 = s.centerRA;
    const double dec0 = s.centerDecl;
    const double s0 = s.sinCenterDecl, c0 = s.cosCenterDecl;
    const double span = s.halfRange * 2.0;

    switch (s.mapType) {
    case kMapSimple: {
        const double wideFactor = s.wideChart ? 1.6 : 1.0;
        *ra = ra0 + (s.chartCenterX - x) * span * wideFactor / c0 / w;
        *decl = dec0 + (s.chartCenterY - y) * span / hh;
        return;
    }
    case kMapOrtho:
    case kMapPara: {
        const double r = hh / std::sin(span * kRadPerDeg);
        const double px = x - w / 2.0;
        const double py = hh / 2.0 - y;
        const double v = r * r - px * px - py * py;
        if (!(v > 0.0)) {
            *ra = 0.0;
            *decl = 0.0;
            return;
        }
        const double pz = std::sqrt(v);
        const double q = (pz * s0 + py * c0) / r;
        if (!(q <= 1.0)) {
            *ra = 0.0;
            *decl = 0.0;
            return;
        }
        *ra = ra0 - std::atan2(px, pz * c0 - py * s0) * kDegPerRad;
        // Rounding can take q a hair below -1; that is the south pole.
        *decl = std::asin(q < -1.0 ? -1.0 : q) * kDegPerRad;
        return;
    }
    case kMapRadial: {
        const double r = hh / std::tan(span * kRadPerDeg);
        const double t = w / 2.0 - x;
        const double u = hh / 2.0 - y;
        const double len = std::sqrt(r * r + t * t + u * u);
        const double p = r * t / len;
        const double q1 = r * r / len;
        const double rr = r * u / len;
        double a = ra0 + std::atan2(p, c0 * q1 - s0 * rr) * kDegPerRad;
        if (a < 0.0) a += 360.0;
        if (a > 360.0) a -= 360.0;
        const double q = (q1 * s0 + rr * c0) / r;
        if (!(q <= 1.0)) {
            *ra = 0.0;
            *decl = 0.0;
            return;
        }
        *ra = a;
        *decl = std::asin(q < -1.0 ? -1.0 : q) * kDegPerRad;
        return;
    }
    default:
        return;
    }
}

void linear_to_screen(int32_t ra, int32_t decl, int32_t centerRa, int32_t centerDecl,
                      double raScale, double declScale, int16_t* x, int16_t* y) {
    // R.A. units are 1/40 degree: the difference is reduced into
    // (-7200, 7200], half the circle either way.
    int32_t dRa = (centerRa - ra) % 14400;
    if (dRa > 7200) dRa -= 14400;
    if (dRa <= -7200) dRa += 14400;
    const int32_t dx = to_pixel(static_cast<double>(dRa) * raScale);
    const int32_t dy = to_pixel(static_cast<double>(centerDecl - decl) * declScale);
    *x = to_pixel(static_cast<double>(dx + g_settings.chartCenterX));
    *y = to_pixel(static_cast<double>(dy + g_settings.chartCenterY));
}

void linear_to_screen_setup(int32_t* centerRa, int32_t* centerDecl, double* raScale,
                            double* declScale) {
    const ChartSettings& s = g_settings;
    // A centre beyond any sky (zeda.ini may say anything) saturates at 1e9
    // units, far off every chart, so that differences stay within 32 bits.
    auto units = [](double v) {
        if (std::isnan(v)) return int32_t{0};
        if (v >= 1e9) return int32_t{1000000000};
        if (v <= -1e9) return int32_t{-1000000000};
        return static_cast<int32_t>(v);
    };
    *centerRa = units(s.centerRA * 40.0 + 0.5);
    *centerDecl = units(s.centerDecl * 60.0 + 0.5);
    *declScale = 6.65 / s.halfRange / 2.0;
    *raScale = *declScale * 1.5 * s.cosCenterDecl;
}

void set_chart_geometry(int16_t wide) {
    ChartSettings& s = g_settings;
    s.chartWidth = wide ? 639 : 399;
    s.chartHeight = 399;
    s.chartCenterX = wide ? 320 : 200;
    s.chartCenterY = 199;
    s.pixelsPerDegree = s.chartHeight / s.halfRange / 2.0;
    s.pixelsPerRadian = s.pixelsPerDegree * kDegPerRad;
}
