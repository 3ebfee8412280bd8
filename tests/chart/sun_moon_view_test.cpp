// The Sun and Moon on the chart: discs, the Earth's shadow and the dial.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/sun_moon.h"
#include "catalog/catalog_precession.h"
#include "chart/projection.h"
#include "chart/sun_moon_view.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

constexpr double kJd = 2461406.0;  // 2026-12-31 12h, dynamical time

void chart_about(double ra, double decl, double halfRange) {
    settings_reset(&g_settings);
    g_settings.chartJD = kJd;
    g_settings.centerRA = ra;
    g_settings.centerDecl = decl;
    g_settings.halfRange = halfRange;
    g_settings.equinox = kEquinox2000;
    settings_derive_centre(&g_settings);
    set_chart_geometry(0);
    gfx_open(0);
    text_clear();
}

void sun_on_chart_equinox(double* ra, double* decl, double* radius) {
    double r, d;
    sun_for_display(kJd, &r, &d, radius);
    precess_from_b1950(r * kDegPerRad, d * kDegPerRad, ra, decl);
}

TEST(DrawSunMoon, SunDiscAtItsPlaceWithItsSemiDiameter) {
    double ra, decl, radius;
    sun_on_chart_equinox(&ra, &decl, &radius);
    chart_about(ra, decl, 2.0);
    g_settings.finder = 1;  // no dial
    draw_sun_moon(kJd);
    int16_t x, y;
    sky_to_screen(ra, decl, &x, &y);
    // 959.63" at 1 AU, ~0.27°, at 99.75 pixels a degree: a radius of about 27.
    const int r = static_cast<int>(std::asin(0.004652399128410051 / radius) * kDegPerRad * g_settings.pixelsPerDegree);
    EXPECT_GE(r, 25);
    EXPECT_LE(r, 28);
    EXPECT_EQ(gfx_get_pixel(x + r, y), 12);
    EXPECT_EQ(gfx_get_pixel(x - r, y), 12);
    EXPECT_EQ(gfx_get_pixel(x, y - r), 12);
    EXPECT_EQ(gfx_get_pixel(x, y), 0) << "an outline, not a filled disc";
    EXPECT_EQ(gfx_get_pixel(550, 290 - 30), 0) << "no dial with the finder on";
}

TEST(DrawSunMoon, EarthShadowAtTheAntisolarPoint) {
    double ra, decl, radius;
    sun_on_chart_equinox(&ra, &decl, &radius);
    const double shadowRa = std::fmod(ra + 180.0, 360.0);
    chart_about(shadowRa, -decl, 2.0);
    g_settings.finder = 1;
    draw_sun_moon(kJd);
    // Umbra and penumbra: radii (π ± s☉) × 1.02 with π about 0.9-1.0°.
    int rings = 0;
    for (int x = 201; x < 399; ++x)
        if (gfx_get_pixel(x, 199) == 3) ++rings;
    EXPECT_GE(rings, 2);
    int inner = 0;
    for (int x = 201; x < 399; ++x)
        if (gfx_get_pixel(x, 199) == 3) {
            inner = x - 200;
            break;
        }
    EXPECT_GT(inner, 65);   // (0.89 - 0.27) × 1.02 × 99.75
    EXPECT_LT(inner, 80);   // (1.03 - 0.27) × 1.02 × 99.75
}

// At the control panel's floor of the range a degree is billions of pixels:
// the discs and the shadow rings are then far off the chart and nothing of
// them may be drawn (nor may their radii overflow on the way).
TEST(DrawSunMoon, TinyRangeDrawsNothingOfTheDiscs) {
    double ra, decl, radius;
    sun_on_chart_equinox(&ra, &decl, &radius);
    for (double halfRange : {1e-8, 1e-12}) {
        for (double centreRa : {ra, std::fmod(ra + 180.0, 360.0)}) {
            const double centreDecl = centreRa == ra ? decl : -decl;
            chart_about(centreRa, centreDecl, halfRange);
            g_settings.finder = 1;
            draw_sun_moon(kJd);
            int drawn = 0;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 400; ++x) drawn += gfx_get_pixel(x, y) != 0;
            EXPECT_EQ(drawn, 0) << "half range " << halfRange << ", centre R.A. " << centreRa;
        }
    }
}

TEST(SunMoonDial, AzimuthLinesAndAltitudes) {
    chart_about(0.0, 0.0, 10.0);
    const double rad = 0.017453292519943295;
    // The Sun 10° north of the zenith point: north (up), altitude 80.
    // The Moon 10° east of it: east (left), altitude 80.
    sun_moon_dial(0.0, 10.0 * rad, 10.0 * rad, 0.0);
    EXPECT_EQ(gfx_get_pixel(550, 290 - 35), 12);
    EXPECT_EQ(gfx_get_pixel(550 - 35, 290), 14);
    EXPECT_EQ(gfx_get_pixel(550 + 35, 290), 11) << "the west arm of the cross";
    EXPECT_EQ(gfx_get_pixel(550 + 20, 290 - 10), 0);
    EXPECT_EQ(gfx_get_pixel(550 + 30, 290 - 1), 11) << "the circle of radius 30";
    int sunText = 0;
    for (int y = 330; y < 338; ++y)
        for (int x = 510; x < 574; ++x) sunText += gfx_get_pixel(x, y) == 12;
    EXPECT_GT(sunText, 10);
}

TEST(SunMoonPanel, FiveLinesAtColumn56) {
    chart_about(0.0, 0.0, 10.0);
    g_settings.chartJD = kJd;
    sun_moon_panel();
    EXPECT_EQ(text_row(3).substr(55, 20), "JD   : 2461406.00000");
    EXPECT_EQ(text_row(4).substr(55, 12), "Sun  : R.A :");
    EXPECT_EQ(text_row(4).substr(69, 1), "h");
    EXPECT_EQ(text_row(4).substr(75, 1), "m");
    EXPECT_EQ(text_row(5).substr(55, 13), "       Decl:-");
    EXPECT_EQ(text_row(6).substr(55, 12), "Moon : R.A :");
    EXPECT_EQ(text_row(7).substr(55, 12), "       Decl:");
    EXPECT_EQ(g_text.cells[2][55].colour, 15);
}

}  // namespace
