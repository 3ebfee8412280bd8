// The finder chart of the status panel.
#include "chart/finder.h"

#include <cmath>

#include "astro/time.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace {

constexpr double kUnitsPerDegree = 10000000.0;  // star tables: 1e-7 degree

// Truncates toward zero. Values beyond 16 bits are clamped first, because converting them directly
// is undefined in C++; the clamped values and the 0 for NaN all fall outside in_drawing_area.
int16_t to_pixel(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(v);
}

// Both bounds are exclusive, so a star centre may lie on x 479..625 and y 239..385. The position
// (0, 0), which finder_to_screen gives for a star it cannot place, is rejected here.
bool in_drawing_area(int x, int y) { return 478 < x && x < 626 && 238 < y && y < 386; }

// The finder's star shape by magnitude in tenths, colour 15.
void finder_symbol(int x, int y, int mag10) {
    // Smaller magnitudes are brighter: 35 picks shape 2, 50 and fainter shape 0, and anything
    // below 20 gets the filled disc.
    if (mag10 >= 20) {
        small_star_shape(mag10 >= 50 ? 0 : mag10 >= 40 ? 1 : mag10 >= 30 ? 2 : 3, x, y, 15);
        return;
    }
    gfx_set_colour(15);
    gfx_set_fill_style(kSolidFill, 15);
    gfx_fill_ellipse(x, y, 2, 2);
}

void finder_star(double ra, double decl, int mag10) {
    int16_t x = 0, y = 0;
    finder_to_screen(ra, decl, &x, &y);
    if (in_drawing_area(x, y)) finder_symbol(x, y, mag10);
}

void line_in(int colour, int x1, int y1, int x2, int y2) {
    gfx_set_colour(colour);
    gfx_line(x1, y1, x2, y2);
}

// A 4-pixel arrowhead with its tip at (x, y) pointing along (dx, dy): the
// tip pixel, bars of 3 and 5 pixels across behind it and a short shaft.
void arrowhead(int x, int y, int dx, int dy) {
    // Swapping the components gives a perpendicular only while dx or dy is 0, as in the four calls
    // of draw_finder_frame.
    const int px = dy, py = dx;  // across the arrow
    gfx_put_pixel(x, y, 0);
    gfx_set_colour(0);
    const int x1 = x - dx, y1 = y - dy;
    gfx_line(x1 - px, y1 - py, x1 + px, y1 + py);
    const int x2 = x - 2 * dx, y2 = y - 2 * dy;
    gfx_line(x2 - 2 * px, y2 - 2 * py, x2 + 2 * px, y2 + 2 * py);
    gfx_line(x - 3 * dx, y - 3 * dy, x - 4 * dx, y - 4 * dy);
}

}  // namespace

void finder_to_screen(double ra, double decl, int16_t* x, int16_t* y) {
    const ChartSettings& s = g_settings;
    // Pixels per degree, taken from the previous field's half range, so the finder keeps that
    // field's scale while the chart itself may be narrower.
    const double c = kFinderPixelsPerHalfRange / s.previousHalfRange;
    if (s.mapType == kMapSimple) {
        *x = to_pixel((s.previousCenterRA - ra) * c * s.cosCenterDecl + kFinderCenterX);
        *y = to_pixel((s.previousCenterDecl - decl) * c + kFinderCenterY);
        return;
    }
    *x = 0;
    *y = 0;
    // Other map types keep (0, 0), and their stars are then not drawn.
    if (s.mapType != kMapOrtho && s.mapType != kMapRadial && s.mapType != kMapPara) return;
    const double k = c * kDegPerRad;
    const double sd = std::sin(decl * kRadPerDeg);
    const double cd = std::sqrt(1.0 - sd * sd);
    const double h = ra * kRadPerDeg - s.finderCenterRARad;
    const double sh = std::sin(h), ch = std::cos(h);
    // The centre's cosine is formed like the star's, so that the centre
    // itself gives offsets of exactly 0 and is not truncated a pixel off.
    const double s0 = s.finderSinDecl;
    const double c0 = std::sqrt(1.0 - s0 * s0);
    // Cosine of the angular distance from the finder centre. A negative value means more than 90
    // degrees away, where the formulas below would fold the star back onto the near side.
    const double cosC = s0 * sd + c0 * cd * ch;
    if (cosC < 0.0) return;
    // Right ascension grows to the left and declination upward, hence the signs. Both offsets are
    // in units of the sphere's radius, which k turns into pixels.
    double east = -cd * sh;
    double down = s0 * cd * ch - c0 * sd;
    if (s.mapType == kMapRadial) {
        east /= cosC;
        down /= cosC;
    } else if (s.mapType == kMapPara) {
        double f = 1.0;  // z / sin z, 1 at the centre
        // Rounding can lift cosC just above 1; fmax keeps the root real, and the test below avoids
        // 0/0 at the centre. At 60 degrees f is 1.0472 / 0.8660, about 1.209.
        const double sinZ = std::sqrt(std::fmax(0.0, 1.0 - cosC * cosC));
        if (cosC < 1.0 && sinZ > 0.0) f = std::acos(cosC) / sinZ;
        east *= f;
        down *= f;
    }
    *x = to_pixel(east * k + kFinderCenterX);
    *y = to_pixel(down * k + kFinderCenterY);
}

// Fills the black field as well as the border, so it has to run before draw_finder or it would
// erase the stars.
void draw_finder_frame() {
    gfx_set_fill_style(kSolidFill, 3);
    gfx_bar(472, 232, 632, 392);
    gfx_set_fill_style(kSolidFill, 0);
    gfx_bar(478, 238, 626, 386);
    arrowhead(473, 312, -1, 0);
    arrowhead(631, 312, 1, 0);
    arrowhead(552, 233, 0, -1);
    arrowhead(552, 391, 0, 1);
    line_in(0, 471, 231, 633, 231);
    line_in(0, 470, 230, 634, 230);
    line_in(0, 471, 231, 471, 393);
    line_in(0, 470, 230, 470, 394);
    line_in(15, 633, 231, 633, 393);
    line_in(15, 634, 230, 634, 394);
    line_in(15, 471, 393, 633, 393);
    line_in(15, 470, 394, 634, 394);
}

void draw_finder(const BrightStarRecord* bright, int brightCount, const SkycatRecord* skycat,
                 int skycatCount, const StarPlotRecord* sao, int saoCount, const GscPlotRecord* gsc,
                 int gscCount) {
    ChartSettings& s = g_settings;
    // finder_to_screen reads the stored sine, so it must be set before the first star is placed;
    // the centre's right ascension in radians is expected to be set already.
    s.finderSinDecl = std::sin(s.finderCenterDeclRad);
    s.finderCosDecl = std::cos(s.finderCenterDeclRad);
    const bool withGsc = s.display[kGsc] != 0;

    // One table supplies the stars: the first in this order that is switched on and not null. An
    // empty one still keeps the later ones from being tried.
    if (s.display[kYcbs] && bright) {
        for (int i = 0; i < brightCount; ++i)
            if (withGsc || bright[i].mag < 40) finder_star(bright[i].ra / 40.0, bright[i].dec / 60.0, bright[i].mag);
    } else if (s.display[kSkycat] && skycat) {
        for (int i = 0; i < skycatCount; ++i)
            if (withGsc || skycat[i].mag < 65)
                finder_star(skycat[i].ra / kUnitsPerDegree, skycat[i].dec / kUnitsPerDegree, skycat[i].mag);
    } else if (s.display[kSao] && sao) {
        for (int i = 0; i < saoCount; ++i)
            if (withGsc || sao[i].mag < 65)
                finder_star(sao[i].ra / kUnitsPerDegree, sao[i].dec / kUnitsPerDegree, sao[i].mag);
    } else if (withGsc && gsc) {
        for (int i = 0; i < gscCount; ++i) {
            // GSC magnitudes are hundredths: 999 becomes 99 and is drawn, 1000 becomes 100 and is
            // left out.
            const int mag10 = gsc[i].mag / 10;
            if (mag10 < 100) finder_star(gsc[i].ra / kUnitsPerDegree, gsc[i].dec / kUnitsPerDegree, mag10);
        }
    }

    // Outlines the current field when it is narrower than the previous one. With half the previous
    // half range, the rectangle reaches half of kFinderPixelsPerHalfRange to either side.
    if (s.halfRange < s.previousHalfRange) {
        int16_t x = 0, y = 0;
        finder_to_screen(s.centerRA, s.centerDecl, &x, &y);
        const int half = to_pixel(s.halfRange * kFinderPixelsPerHalfRange / s.previousHalfRange);
        gfx_set_colour(11);
        gfx_rectangle(x - half, y - half, x + half, y + half);
    }
}
