// Grid overlays.
#include "chart/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/time.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace {

// Draws the chart's coordinate lines as chains of straight segments between closely spaced
// projected sky points, which is how straight strokes follow a curved projection. Both grids walk
// a line point by point through grid_polyline_point, with a fresh GridPolyline per line so that no
// stroke joins two lines. The coarse grid has fixed steps over the whole sky; the fine grid first
// picks steps and R.A. bounds from the field in g_settings, then draws and labels declination
// lines before hour lines. Labels take their place from the last point left in the polyline.
int general_limit() { return g_settings.chartWidth + 2; }  // x <= chartWidth + 1


// Blackens the background so that a label stays readable over lines already drawn; the text must
// therefore follow the bar.
void label_bar(int left, int top, int right, int bottom) {
    gfx_set_fill_style(kSolidFill, 0);
    gfx_bar(left, top, right, bottom);
}

}  // namespace

// The new point is stored even when it is rejected, so a rejected point breaks the line on both
// sides: neither the segment to it nor the one from it is drawn. Only the current x is held
// against xLimit, so a segment may still start beyond it.
void grid_polyline_point(GridPolyline* p, double ra, double decl, int xLimit) {
    int16_t x, y;
    sky_to_screen(ra, decl, &x, &y);
    // Only (0, 0) is a rejected point; a point on the left or top edge is not.
    const bool rejected = x == 0 && y == 0;
    const bool lastRejected = p->lastX == 0 && p->lastY == 0;
    if (p->started && !rejected && !lastRejected && x < xLimit)
        gfx_line(p->lastX, p->lastY, x, y);
    p->lastX = x;
    p->lastY = y;
    p->started = 1;
}

// Numbers go to text with a given count of significant digits.
void grid_decl_label_text(double decl, double halfRange, char* out, int outSize) {
    // Small fields show just the arc minutes, without sign or degrees. Rounding can leave a whole
    // degree as 40.99999, whose fraction gives 59.9999; the test below turns that into 0.
    if (halfRange < 1.0) {
        double minutes = std::fabs((decl - std::trunc(decl)) * 60.0);
        if (minutes < 0.01 || minutes > 59.9) minutes = 0.0;
        std::snprintf(out, static_cast<size_t>(outSize), "%.5g", minutes);
    } else {
        std::snprintf(out, static_cast<size_t>(outSize), "%.3g", std::trunc(decl));
    }
}

void grid_ra_label_text(double ra, char* out, int outSize) {
    // Taking the floor keeps the minutes positive below R.A. 0: -0.25 degrees is -0.0167 hours,
    // floor -1, which gives 59. Likewise 187.75 degrees is 12.5167 hours and gives 31.
    const double hours = ra / 15.0;
    std::snprintf(out, static_cast<size_t>(outSize), "%.4g", (hours - std::floor(hours)) * 60.0);
}

void draw_coarse_grid() {
    for (int decl = 80; decl >= -80; decl -= 10) {
        GridPolyline line;
        for (int ra = 360; ra >= 0; ra -= 5) grid_polyline_point(&line, ra, decl, general_limit());
    }
    for (int ra = 360; ra >= 0; ra -= 15) {
        GridPolyline line;
        for (int decl = 80; decl >= -80; decl -= 5) grid_polyline_point(&line, ra, decl, general_limit());
    }
    // The ordinary hour lines end 10 degrees short of the poles. These strokes carry R.A. 0 and
    // 360, passed to the projection as separate values, on to both poles.
    if (g_settings.allSkyView) {
        for (int ra = 0; ra <= 360; ra += 360) {
            GridPolyline north;
            for (int decl = 90; decl >= 80; --decl) grid_polyline_point(&north, ra, decl, general_limit());
            GridPolyline south;
            for (int decl = -90; decl <= -80; ++decl) grid_polyline_point(&south, ra, decl, general_limit());
        }
    }
}

void fine_grid_spacing(double halfRange, double centerDecl, double* raStep, double* declStep) {
    if (halfRange < 1.0 / 6.0) {
        *raStep = 0.025;
        *declStep = 1.0 / 60.0;
    } else if (halfRange < 1.0) {
        *raStep = 0.25;
        *declStep = 1.0 / 6.0;
    } else if (halfRange < 10.0) {
        *raStep = 1.0;
        *declStep = 1.0;
    } else if (halfRange < 25.0) {
        *raStep = 7.5;
        *declStep = 5.0;
    } else {
        *raStep = 15.0;
        *declStep = 10.0;
    }
    // Hour lines crowd together towards the pole, so the R.A. step is widened, with the highest
    // limit tested first. Half range 5 at declination 65 gives 1.0 * 3 = 3 degrees.
    if (halfRange < 10.0) {
        if (centerDecl >= 80.0)
            *raStep *= 15.0;
        else if (centerDecl >= 60.0)
            *raStep *= 3.0;
        else if (centerDecl >= 45.0)
            *raStep *= 1.5;
    }
}

void draw_fine_grid() {
    const ChartSettings& s = g_settings;
    double raStep, declStep;
    fine_grid_spacing(s.halfRange, s.centerDecl, &raStep, &declStep);

    // One extra step beyond the field lets lines run past the chart's edge. The limit of 89
    // degrees keeps the cosine below away from zero.
    const double top = std::min(s.centerDecl + s.halfRange + declStep, 89.0);
    const double bottom = std::max(s.centerDecl - s.halfRange - declStep, -89.0);
    // The edge farther from the equator needs the widest R.A. span. With half range 5 at
    // declination 60, top is 66 and w is 5 / cos 66, about 12.3 degrees.
    const double declMax = std::fabs(top) > std::fabs(bottom) ? top : bottom;
    const double w = s.halfRange / std::cos(declMax * kRadPerDeg);
    double lower, upper;
    const bool wholeCircle = w > 179.0;
    if (wholeCircle) {
        lower = 0.0;
        // Starting 10 degrees past 360 closes the circles: with a step of 15 the points run from
        // 370 down to 10, the same place on the sky.
        upper = 370.0;
    } else {
        double half = w + raStep;
        if (s.wideChart) half *= 2.0;
        lower = s.centerRA - half;
        upper = s.centerRA + half;
    }

    // Declination lines, from the north down; steps are counted, not summed,
    // so fine spacings do not drift.
    for (int k = 0;; ++k) {
        const double decl = 90.0 - k * declStep;
        if (decl < bottom) break;
        if (decl > top) continue;
        GridPolyline line;
        for (int j = 0;; ++j) {
            const double ra = upper - j * raStep;
            // A field across 0h runs on below 0 (the projection takes the
            // R.A. difference across 0h); the whole circle stops at 0.
            if (!(ra >= lower - raStep) || (wholeCircle && !(ra > 0.0))) break;
            grid_polyline_point(&line, ra, decl, 2 * s.chartWidth);
        }
        if (s.raDecLines && line.started) {
            const int y = line.lastY;
            label_bar(3, y - 2, 24, y + 10);
            char text[32];
            grid_decl_label_text(decl, s.halfRange, text, sizeof text);
            gfx_out_text_xy(6, y, text);
        }
    }

    // Hour lines, from R.A. 0 up (from below 0 for a field across 0h).
    const int firstHour = wholeCircle ? 0 : static_cast<int>(std::ceil(lower / raStep));
    for (int k = firstHour;; ++k) {
        const double ra = k * raStep;
        if (ra > upper) break;
        if (ra < lower) continue;
        GridPolyline line;
        for (int j = 0;; ++j) {
            const double decl = 90.0 - j * declStep;
            if (decl < bottom) break;
            if (decl > top) continue;
            grid_polyline_point(&line, ra, decl, s.chartWidth);
        }
        if (s.raDecLines && line.started) {
            const int x = line.lastX;
            label_bar(x, 2, x + 20, 14);
            char text[32];
            grid_ra_label_text(ra, text, sizeof text);
            gfx_out_text_xy(x + 2, 4, text);
        }
    }
}
