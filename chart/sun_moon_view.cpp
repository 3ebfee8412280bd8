// Sun and Moon panel, dial and discs.
#include "chart/sun_moon_view.h"

#include <cmath>
#include <cstdio>

#include "astro/sun_moon.h"
#include "catalog/catalog_precession.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// Hours and minutes of a right ascension in radians, minutes carried.
void hours_minutes(double ra, int* hours, double* minutes) {
    // 15 degrees make one hour of right ascension.
    double h = ra * kDegPerRad / 15.0;
    double whole = std::floor(h);
    double m = (h - whole) * 60.0;
    // The panel prints two decimals, so 59.995 minutes would show as 60.00. Here 5h 59.995m
    // becomes 6h 00.00m instead.
    if (m > 59.99) {
        m = 0.0;
        whole += 1.0;
    }
    // Catches the carry from 23h to 24h. One turn is taken off at most, so ra is expected in 0 to
    // 2 pi.
    if (whole >= 24.0) whole -= 24.0;
    *hours = static_cast<int>(whole);
    *minutes = m;
}

// Whole degrees and minutes of arc of a declination in radians; the sign is
// kept in `sign` so that -0°30' shows as such.
void degrees_minutes(double decl, char* sign, int* degrees, double* minutes) {
    // Splitting the absolute value keeps floor from rounding away from zero: -0.5 degree gives 0
    // degrees 30 minutes, not -1 degree.
    const double d = std::fabs(decl * kDegPerRad);
    double whole = std::floor(d);
    double m = (d - whole) * 60.0;
    if (m > 59.99) {
        m = 0.0;
        whole += 1.0;
    }
    *sign = decl < 0 ? '-' : '+';
    *degrees = static_cast<int>(whole);
    *minutes = m;
}

// width counts the sign, which is printed separately: with width 3, five degrees north shows as
// "+05", with width 2 as "+5".
void panel_decl_line(int row, double decl, int width) {
    char sign;
    int degrees;
    double minutes;
    degrees_minutes(decl, &sign, &degrees, &minutes);
    text_goto(56, row);
    text_printf("       Decl:%c%0*d\337%04.1lf'", sign, width - 1, degrees, minutes);
}

// body should be five characters long, padded with blanks, to keep the columns aligned.
void panel_ra_line(int row, const char* body, double ra) {
    int hours;
    double minutes;
    hours_minutes(ra, &hours, &minutes);
    text_goto(56, row);
    text_printf("%s: R.A :%02dh%05.2lfm", body, hours, minutes);
}

// A B1950.0 place (radians) on the chart equinox, degrees.
void to_chart_equinox(double ra, double decl, double* raDeg, double* declDeg) {
    precess_from_b1950(ra * kDegPerRad, decl * kDegPerRad, raDeg, declDeg);
}

// A radius in pixels, bounded: on a chart of a tiny range a disc about an
// on-chart centre may come out billions of pixels wide. Beyond 32767 its
// outline is far off the screen whatever its exact size, so that is where it
// stops (NaN gives 0).
int radius_pixels(double v) {
    // Must come before the cast: NaN fails both comparisons below, and converting it to int is
    // undefined, as it is for values outside the range of int.
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32767.0) return -32767;
    return static_cast<int>(v);
}

// semiDiameter is in radians. At 100 pixels per degree 0.00465 gives 0.266 degree, or 26 pixels
// after truncation.
int disc_radius(double semiDiameter) {
    const ChartSettings& s = g_settings;
    // In these two views the bodies are one-pixel marks, not discs to scale.
    if (s.allSkyView || s.planetariumView) return 1;
    return radius_pixels(semiDiameter * kDegPerRad * s.pixelsPerDegree);
}

int on_chart(int16_t x, int16_t y) {
    return x > 0 && x < g_settings.chartWidth && y > 0 && y < g_settings.chartHeight;
}

void disc(double raDeg, double declDeg, int radius, int colour) {
    int16_t x, y;
    sky_to_screen(raDeg, declDeg, &x, &y);
    // Only the centre decides: a disc centred off the chart is not drawn, even if its edge would
    // reach in.
    if (!on_chart(x, y)) return;
    gfx_set_colour(colour);
    gfx_ellipse(x, y, 0, 360, radius, radius);
}

}  // namespace

// Shows the places as the ephemeris routines give them, without the precession to the chart
// equinox that draw_sun_moon applies.
void sun_moon_panel() {
    const ChartSettings& s = g_settings;
    double sunRa, sunDecl, sunR, moonRa, moonDecl, sigma;
    sun_for_display(s.chartJD, &sunRa, &sunDecl, &sunR);
    moon_for_display(s.chartJD, s.site, &moonRa, &moonDecl, &sigma);
    text_colour(15);
    text_goto(56, 3);
    text_printf("JD   : %13.5lf", s.chartJD);
    panel_ra_line(4, "Sun  ", sunRa);
    panel_decl_line(5, sunDecl, 2);
    panel_ra_line(6, "Moon ", moonRa);
    panel_decl_line(7, moonDecl, 3);
}

// Draws the directions of Sun and Moon as seen from a place that has the chart centre at its
// zenith. The four places are in radians and must be on the chart equinox, like the centre they
// are compared with.
void sun_moon_dial(double sunRa, double sunDecl, double moonRa, double moonDecl) {
    const ChartSettings& s = g_settings;
    gfx_set_colour(11);
    gfx_circle(550, 290, 30);
    gfx_line(550, 255, 550, 325);
    gfx_line(515, 290, 585, 290);

    // The centre's R.A. serves as the sidereal time and its Decl. as the latitude.
    const double theta = s.centerRA * kRadPerDeg;
    const double phi = s.centerDecl * kRadPerDeg;
    double altitude[2];
    const double ra[2] = {sunRa, moonRa};
    const double decl[2] = {sunDecl, moonDecl};
    const int colour[2] = {12, 14};
    for (int k = 0; k < 2; ++k) {
        const double h = ra[k] - theta;
        // ax and ay are the horizontal components towards east and north, so the azimuth runs from
        // north through east.
        const double ax = std::sin(h) * std::cos(decl[k]);
        const double ay = std::cos(phi) * std::sin(decl[k]) - std::cos(h) * std::sin(phi) * std::cos(decl[k]);
        const double azimuth = std::atan2(ax, ay);
        // Height over horizontal distance: a body at the chart centre gets 90 degrees, one below
        // the horizon a negative value.
        altitude[k] = std::atan2(std::cos(h) * std::cos(phi) * std::cos(decl[k]) + std::sin(decl[k]) * std::sin(phi),
                                 std::hypot(ax, ay));
        gfx_set_colour(colour[k]);
        // North is up and east is left: azimuth 0 ends at (550, 250), azimuth 90 degrees at (510,
        // 290).
        gfx_line(550, 290, static_cast<int>(550 - 40 * std::sin(azimuth)),
                 static_cast<int>(290 - 40 * std::cos(azimuth)));
    }
    char text[32];
    gfx_set_colour(12);
    std::snprintf(text, sizeof text, "Sun  %3.0lf", altitude[0] * kDegPerRad);
    gfx_out_text_xy(510, 330, text);
    gfx_set_colour(14);
    std::snprintf(text, sizeof text, "Moon %3.0lf", altitude[1] * kDegPerRad);
    gfx_out_text_xy(510, 346, text);
    std::snprintf(text, sizeof text, "Age   %2.0lf", moon_age(s.chartJD));
    gfx_out_text_xy(510, 362, text);
}

void draw_sun_moon(JulianDay jd) {
    const ChartSettings& s = g_settings;
    mouse_hide();
    double moonRa, moonDecl, sigma;
    moon_for_display(jd, s.site, &moonRa, &moonDecl, &sigma);
    double moonRaDeg, moonDeclDeg;
    to_chart_equinox(moonRa, moonDecl, &moonRaDeg, &moonDeclDeg);
    disc(moonRaDeg, moonDeclDeg, disc_radius(moon_semi_diameter(sigma)), 14);

    double sunRa, sunDecl, sunR;
    sun_for_display(jd, &sunRa, &sunDecl, &sunR);
    // fmod keeps the sign of its argument, so a negative result still needs one turn added to fall
    // within 0 to 2 pi.
    sunRa = std::fmod(sunRa, kTwoPi);
    if (sunRa < 0) sunRa += kTwoPi;
    const double sunSemi = sun_semi_diameter(sunR);
    double sunRaDeg, sunDeclDeg;
    to_chart_equinox(sunRa, sunDecl, &sunRaDeg, &sunDeclDeg);
    disc(sunRaDeg, sunDeclDeg, disc_radius(sunSemi), 12);

    // The dial accompanies only the ordinary chart, not the finder, all-sky or planetarium forms.
    if (!s.finder && !s.allSkyView && !s.planetariumView)
        sun_moon_dial(sunRaDeg * kRadPerDeg, sunDeclDeg * kRadPerDeg, moonRaDeg * kRadPerDeg,
                      moonDeclDeg * kRadPerDeg);

    // The Earth's shadow at the antisolar point, its umbra and penumbra.
    double shadowRa = sunRaDeg + 180.0;
    // A Sun at 200 degrees gives 380, brought back to 20. The declination of the opposite point is
    // simply the Sun's with its sign changed.
    if (shadowRa >= 360.0) shadowRa -= 360.0;
    int16_t x, y;
    sky_to_screen(shadowRa, -sunDeclDeg, &x, &y);
    if (on_chart(x, y)) {
        const double scale = 1.02 * kDegPerRad * s.pixelsPerDegree;
        gfx_set_colour(3);
        // The sum gives the outer circle, the penumbra, and the difference the umbra. With sigma
        // 0.0166, sunSemi 0.00465 and 100 pixels per degree the radii are 124 and 69 pixels.
        gfx_circle(x, y, radius_pixels((sigma + sunSemi) * scale));
        gfx_circle(x, y, radius_pixels((sigma - sunSemi) * scale));
    }
    mouse_show();
}
