// Object symbols: star shapes sized by magnitude, fixed marks, galaxy outlines.
#include "chart/symbols.h"

#include <cmath>
#include <cstdlib>

#include "astro/time.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace {

// Draws the chart's object symbols as pixels, lines and ellipses around a screen position. A
// star's magnitude is measured against g_settings.limitingMag10 to pick one of four pixel shapes
// or, for the brightest, a disc; the two star functions share that test and differ in thresholds
// and in who sets the fill colour. Galaxy axes are scaled by g_settings.pixelsPerDegree and pass
// through pixels_from before they become int. Colours are used as given, so mono mode takes effect
// only where object_colour was applied first.
constexpr double kHalfPi = 1.5707963267948966;

// (x, y) is the upper left pixel: the block extends right and down and is not centred.
void block(int x, int y, int colour) {
    gfx_put_pixel(x, y, colour);
    gfx_put_pixel(x + 1, y, colour);
    gfx_put_pixel(x, y + 1, colour);
    gfx_put_pixel(x + 1, y + 1, colour);
}

void five_plus(int x, int y, int colour) {
    gfx_put_pixel(x, y, colour);
    gfx_put_pixel(x - 1, y, colour);
    gfx_put_pixel(x + 1, y, colour);
    gfx_put_pixel(x, y - 1, colour);
    gfx_put_pixel(x, y + 1, colour);
}

void eight_pixels(int x, int y, int colour) {
    gfx_put_pixel(x, y, colour);
    gfx_put_pixel(x, y - 1, colour);
    gfx_put_pixel(x, y + 1, colour);
    gfx_put_pixel(x, y + 2, colour);
    gfx_put_pixel(x + 1, y, colour);
    gfx_put_pixel(x + 1, y + 1, colour);
    gfx_put_pixel(x - 1, y, colour);
    gfx_put_pixel(x - 1, y + 1, colour);
}

// Size class of a star: the first of the four bounds that m lies above, else
// 4 (a disc).
int size_class(int m, const int bounds[4]) {
    // The bounds must descend: with 55, 45, 35, 25 a star of 40 fails the first two and gets class
    // 2.
    for (int k = 0; k < 4; ++k)
        if (m > bounds[k]) return k;
    return 4;
}

}  // namespace

void small_star_shape(int sizeClass, int x, int y, int colour) {
    switch (sizeClass) {
    case 0: gfx_put_pixel(x, y, colour); break;
    case 1: block(x, y, colour); break;
    case 2: five_plus(x, y, colour); break;
    default: eight_pixels(x, y, colour); break;
    }
}

int pixels_from(double v) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 1e9) return 1000000000;
    if (v <= -1e9) return -1000000000;
    return static_cast<int>(v);
}

int object_colour(int colour) { return g_settings.mono ? 0 : colour; }

void set_object_colour(int colour) {
    const int c = object_colour(colour);
    gfx_set_colour(c);
    gfx_set_fill_style(kSolidFill, c);
}

void bright_star_symbol(int x, int y, int mag10, int colour) {
    const int lim = g_settings.limitingMag10;
    const int bounds[4] = {lim - 10, lim - 20, lim - 30, lim - 40};
    const int k = size_class(mag10, bounds);
    if (k < 4) {
        small_star_shape(k, x, y, colour);
        return;
    }
    gfx_set_colour(colour);
    gfx_set_fill_style(kSolidFill, colour);
    // With lim 65 a star of 20 gives 45 / 10 - 2 = 2; the last bound, lim - 40, gives 2 as well,
    // so no disc is smaller.
    const int r = (lim - mag10) / 10 - 2;
    gfx_fill_ellipse(x, y, r, r);
}

void star_symbol(int x, int y, int mag10, int colour) {
    const int lim = g_settings.limitingMag10;
    int r = 2;
    int k = 0;
    if (lim <= 200) {
        const int bounds[4] = {lim - 20, lim - 30, lim - 40, lim - 50};
        k = size_class(mag10, bounds);
        // One less than for bright stars because the bounds lie ten tenths lower: at lim - 50 the
        // radius is again 2.
        r = (lim - mag10) / 10 - 3;
    } else if (lim <= 1000) {
        const int bounds[4] = {89, 79, 69, 59};
        k = size_class(mag10, bounds);
        // Here the size no longer depends on lim: 59 gives 7 - 5 = 2 and -10 gives 8. Above 1000
        // the disc keeps radius 2.
        r = 7 - mag10 / 10;
    } else {
        const int bounds[4] = {79, 59, 39, 19};
        k = size_class(mag10, bounds);
    }
    if (k < 4) {
        small_star_shape(k, x, y, colour);
        return;
    }
    gfx_set_colour(colour);
    gfx_fill_ellipse(x, y, r, r);
}

void flux_circle(int x, int y, int mag10, int colour) {
    const int r = (g_settings.limitingMag10 - mag10) / 10;
    if (r < 0 || r > kOffScreenRadius) return;  // fainter than the limit: no circle
    gfx_set_colour(colour);
    gfx_circle(x, y, r);
}

void diamond(int x, int y, int colour) {
    gfx_put_pixel(x, y - 2, colour);
    gfx_put_pixel(x + 1, y - 1, colour);
    gfx_put_pixel(x + 2, y, colour);
    gfx_put_pixel(x + 1, y + 1, colour);
    gfx_put_pixel(x, y + 2, colour);
    gfx_put_pixel(x - 1, y + 1, colour);
    gfx_put_pixel(x - 2, y, colour);
    gfx_put_pixel(x - 1, y - 1, colour);
}

void square(int x, int y) { gfx_rectangle(x - 2, y + 2, x + 2, y - 2); }

void cross(int x, int y, int colour) {
    gfx_set_colour(colour);
    gfx_line(x + 2, y + 2, x - 2, y - 2);
    gfx_line(x - 2, y + 2, x + 2, y - 2);
}

void small_circle(int x, int y, int colour) {
    gfx_set_colour(colour);
    gfx_ellipse(x, y, 0, 360, 2, 2);
}

void plus_mark(int x, int y, int colour) {
    gfx_put_pixel(x, y, colour);
    for (int d = 1; d <= 2; ++d) {
        gfx_put_pixel(x, y - d, colour);
        gfx_put_pixel(x, y + d, colour);
        gfx_put_pixel(x - d, y, colour);
        gfx_put_pixel(x + d, y, colour);
    }
}

void galaxy_ellipse(int x, int y, int major, int minor, int positionAngle, int colour) {
    const double ppd = g_settings.pixelsPerDegree;
    const int a = pixels_from(major / 2.0 / 10.0 / 60.0 * ppd);
    const int b = pixels_from(minor / 2.0 / 10.0 / 60.0 * ppd);
    // Both axes must be too large: a long, thin outline can still cross the screen near its
    // centre.
    if (std::abs(a) > kOffScreenRadius && std::abs(b) > kOffScreenRadius) return;
    gfx_set_colour(colour);
    // A zero major axis leaves no segment to join (and the rotated form would
    // divide by it): the outline shrinks to the axis-aligned form, a point.
    if (positionAngle == 0 || positionAngle == 90 || a <= 0) {
        gfx_ellipse(x, y, 0, 360, a, b);
        return;
    }
    // Screen y grows downward, so angle 0 would point up and 45 up and to the left, with north up
    // and east left.
    const double theta = -positionAngle * kRadPerDeg - kHalfPi;
    const double c = std::cos(theta), s = std::sin(theta);
    // Very large outlines (deep zooms) are joined from at most about 4096
    // segments per half.
    const int step = 1 + a / 2048;
    int prevX = 0, prevY = 0;
    // i runs along the major axis from end to end. The last step is clamped to a, so the outline
    // closes there even when step does not divide 2a.
    for (int i = -a;; i += step) {
        if (i > a) i = a;
        // Half width of the ellipse at i, zero at both ends. The squares are taken as double
        // because a * a can overflow int.
        const double u = std::sqrt(static_cast<double>(a) * a - static_cast<double>(i) * i) * b / a;
        const int px = pixels_from(c * i - u * s);
        const int py = pixels_from(c * u + s * i);
        if (i > -a) {
            gfx_line(x + prevX, y + prevY, x + px, y + py);
            // The other half is the same segment mirrored through the centre.
            gfx_line(x - prevX, y - prevY, x - px, y - py);
        }
        prevX = px;
        prevY = py;
        if (i == a) break;
    }
}
