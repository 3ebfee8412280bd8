// The planetarium and the all-sky view over a YCBS.BIN and an MPLA.DAT the
// tests write: where the zenith, the horizon and the pole land, what the
// horizon and the limits keep off the chart, the panel, the grid, the Sun,
// and the settings given back on leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/sun_moon.h"
#include "astro/time.h"
#include "catalog/catalog_precession.h"
#include "catalog/catalog_tables.h"
#include "catalog/records.h"
#include "chart/sky_views.h"
#include "chart/star_atlas.h"
#include "chart/symbols.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/chart/chart_drawing.h"
#include "tests/support/scripted_input.h"
#include "ui/memory_budget.h"
#include "ui/text_screen.h"

namespace {

constexpr JulianDay kJD = 2461406.0;  // 2026-12-31 12h TT, 21h JST

// A line of MPLA.DAT: (1) Ceres with its elements of 2022 August 9.
const char* const kCeresLine =
    "    1 Ceres           2459800.50   3.33 0.12 334.32717  73.53163  80.26644  10.58680 0.0786358 "
    "0.21418055  2.7666190 1 Ceres (A801 AA), MBA           ";

// R.A. and Decl. (degrees) of the point at altitude alt and azimuth az
// (degrees from the north through the east) for latitude phi and local
// sidereal time lst (degrees).
void from_horizon(double alt, double az, double phi, double lst, double* ra, double* decl) {
    const double a = alt * kRadPerDeg, A = az * kRadPerDeg, p = phi * kRadPerDeg;
    const double sd = std::sin(p) * std::sin(a) + std::cos(p) * std::cos(a) * std::cos(A);
    const double d = std::asin(sd);
    const double sinH = -std::sin(A) * std::cos(a) / std::cos(d);
    const double cosH = (std::sin(a) - std::sin(p) * sd) / (std::cos(p) * std::cos(d));
    double r = lst - std::atan2(sinH, cosH) * kDegPerRad;
    r = std::fmod(r + 720.0, 360.0);
    *ra = r;
    *decl = d * kDegPerRad;
}

struct Star {
    double ra, decl;  // degrees, rounded to the file's units when written
    int mag10;
};

// The star as the file holds it (1/40 degree, arc minutes), in degrees.
Star as_stored(const Star& s) {
    return {std::round(s.ra * 40) / 40.0, std::round(s.decl * 60) / 60.0, s.mag10};
}

class SkyViews : public ChartDrawing {
protected:
    void SetUp() override {
        ChartDrawing::SetUp();
        mem_set_budget(kDefaultMemoryBudget);
        text_clear();
        dir_ = catalog_test::make_scratch_dir();
        ChartSettings& s = g_settings;
        s.directories[kYcbsDir] = dir_;
        s.directories[kMpDir] = dir_;
        s.chartJD = kJD;
        s.equinox = kEquinox2000;
        // The caller's chart: an atlas field far from the zenith.
        chart(kMapSimple, 200.0, -40.0, 7.5);
        forget_bright_stars();
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        forget_bright_stars();
        free_orbit_tables();
        ChartDrawing::TearDown();
    }

    static void forget_bright_stars() {
        table_free(&g_brightStarTable);
        g_brightStarsLoaded = 0;
    }

    void write_stars(const std::vector<Star>& stars) {
        std::string bytes;
        for (const Star& s : stars)
            bytes += catalog_test::ycbs_record(static_cast<int>(std::lround(s.ra * 40)),
                                               static_cast<int>(std::lround(s.decl * 60)), s.mag10, 40, 0, 0);
        catalog_test::write_bytes(dir_ + "/YCBS.BIN", bytes);
    }

    void with_ceres() {
        catalog_test::write_bytes(dir_ + "/MPLA.DAT", std::string(kCeresLine) + "\r\n");
        ChartSettings& s = g_settings;
        s.fileControl[kMpla] = 1;
        s.display[kMpla] = 1;
        s.capacity[kMpla] = 10;
    }

    // Where Ceres stands for the chart JulianDay, seen from the site.
    static void ceres_place(double* ra, double* decl) {
        MinorPlanetLine line;
        ASSERT_EQ(parse_minor_planet_line(kCeresLine, g_settings.orbitEquinox, &line), 1);
        double distance = 0.0, r = 0.0, delta = 0.0;
        const Vec3 sun = sun_from_site(g_settings.chartJD, g_settings.site, &distance);
        ASSERT_EQ(orbit_sky_position(g_settings.chartJD, line.elements, sun, ra, decl, &r, &delta), 1);
    }

    static int visible(int x, int y) { return g_screen.pages[g_screen.visualPage][y][x]; }

    // The pixels of colour in the box of half size r about (cx, cy) on the
    // visible page, as offsets.
    static PixelSet visible_of(int colour, int cx, int cy, int r) {
        PixelSet out;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight && visible(x, y) == colour)
                    out.insert({x - cx, y - cy});
        return out;
    }

    // Text in the default font: whether the visible page has colour at every
    // pixel the text sets (worked out on the hidden page).
    static bool visible_text(int x, int y, const char* text, int colour) {
        const int page = g_screen.activePage;
        gfx_set_active_page(1 - g_screen.visualPage);
        fill_page(0);
        gfx_set_text_style(kDefaultFont, kHorizDir, 1);
        gfx_set_colour(15);
        gfx_out_text_xy(x, y, text);
        const PixelSet pixels = drawn_anywhere();
        gfx_set_active_page(page);
        for (const auto& [px, py] : pixels)
            if (visible(px, py) != colour) return false;
        return !pixels.empty();
    }

    // Offsets of a symbol drawn alone at (100,100) on the scratch page.
    template <typename Draw>
    static PixelSet alone(Draw draw) {
        const int page = g_screen.activePage;
        gfx_set_active_page(1 - g_screen.visualPage);
        fill_page(0);
        draw();
        PixelSet out = drawn_around(100, 100, 6);
        gfx_set_active_page(page);
        return out;
    }

    std::string dir_;
};

TEST_F(SkyViews, PlanetariumZenithHorizonPoleAndWhatIsKeptOff) {
    ChartSettings& s = g_settings;
    const double lat = s.site.latitude * kDegPerRad;
    ASSERT_NEAR(lat, 35.0, 1e-12);
    const double lst = local_sidereal_time(kJD, s.site.longitude);

    Star horizon, below, faint, limit;
    from_horizon(0.3, 90.0, lat, lst, &horizon.ra, &horizon.decl);  // due east (left), just above the horizon
    horizon.mag10 = 40;
    // 20 degrees below the north-east horizon: a projection that did not
    // reject it would put it near (28,27), on the chart.
    from_horizon(-20.0, 45.0, lat, lst, &below.ra, &below.decl);
    below.mag10 = 10;
    from_horizon(60.0, 180.0, lat, lst, &faint.ra, &faint.decl);
    faint.mag10 = 51;
    from_horizon(60.0, 270.0, lat, lst, &limit.ra, &limit.decl);
    limit.mag10 = 50;
    const Star zenith{lst, lat, 10}, pole{0.0, 90.0, 10};
    write_stars({zenith, pole, horizon, below, faint, limit});

    planetarium_enter();
    EXPECT_EQ(s.planetariumView, 1);
    EXPECT_EQ(s.limitingMag10, 50);
    EXPECT_EQ(s.halfRange, 90.0);
    EXPECT_EQ(g_brightStarTable.count, 6);
    planetarium_draw();
    EXPECT_EQ(g_screen.visualPage, g_screen.activePage);

    // The projection centre is the zenith of the site.
    EXPECT_DOUBLE_EQ(s.centerRA, lst);
    EXPECT_DOUBLE_EQ(s.centerDecl, lat);
    int16_t x, y;
    sky_to_screen(s.centerRA, s.centerDecl, &x, &y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 199);

    // The zenith star: a disc of radius 2 about (200,199) (the stored place
    // is within 1/40 degree of the zenith).
    const Star z = as_stored(zenith);
    sky_to_screen(z.ra, z.decl, &x, &y);
    EXPECT_LE(std::abs(x - 200), 1);
    EXPECT_LE(std::abs(y - 199), 1);
    EXPECT_EQ(visible(200, 199), 15);

    // The pole, 55 degrees from the zenith towards the top: 55 * 399 / 180
    // pixels above the centre.
    sky_to_screen(0.0, 90.0, &x, &y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, static_cast<int>(199 - 55.0 * 399.0 / 180.0));
    const PixelSet disc = alone([] {
        gfx_set_colour(15);
        gfx_set_fill_style(kSolidFill, 15);
        gfx_fill_ellipse(100, 100, 2, 2);
    });
    EXPECT_EQ(visible_of(15, x, y, 4), disc) << describe(visible_of(15, x, y, 4));

    // The horizon star: a 2 x 2 block on the circle of radius 200.
    const Star h = as_stored(horizon);
    sky_to_screen(h.ra, h.decl, &x, &y);
    EXPECT_NEAR(std::hypot(x - 200.0, y - 199.0), 199.5 - 0.3 * 399.0 / 180.0, 1.5);
    EXPECT_LT(x, 10);
    EXPECT_EQ(visible_of(15, x, y, 2), pixel_set({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    // Below the horizon: rejected, and the corner where it would stand keeps
    // the panel colour.
    const Star b = as_stored(below);
    sky_to_screen(b.ra, b.decl, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(visible_of(15, 28, 27, 12).empty());

    // The limit 5.0: one pixel at 5.0, nothing at 5.1.
    const Star l = as_stored(limit);
    sky_to_screen(l.ra, l.decl, &x, &y);
    EXPECT_EQ(visible_of(15, x, y, 3), pixel_set({{0, 0}}));
    const Star f = as_stored(faint);
    sky_to_screen(f.ra, f.decl, &x, &y);
    EXPECT_TRUE(visible_of(15, x, y, 3).empty());

    // The sky disc (colour 0) inside the horizon (colour 9) on colour 11.
    EXPECT_EQ(visible(200, 300), 0);
    EXPECT_EQ(visible(200, 0), 9);
    EXPECT_EQ(visible(0, 200), 9);
    EXPECT_EQ(visible(5, 5), 11);

    planetarium_leave();
    EXPECT_EQ(s.planetariumView, 0);
    EXPECT_EQ(s.halfRange, 7.5);
}

// The view's own loop, left with the cross icon: the panel's planetarium
// form while the menu runs, and everything given back after it.
// The visible page at every poll while the view runs; after a few polls the
// left button goes down on the cross icon, so the last picture kept is the
// one the sky menu was showing.
std::vector<uint8_t> g_seenPage;
int g_polls = 0;
void watch_and_leave(int) {
    if (g_settings.planetariumView || g_settings.allSkyView) {
        const uint8_t* p = &g_screen.pages[g_screen.visualPage][0][0];
        g_seenPage.assign(p, p + kScreenWidth * kScreenHeight);
    }
    headless_set_mouse_position(620, 10);
    headless_set_buttons(++g_polls > 5, 0);
}

TEST_F(SkyViews, PlanetariumLoopPanelAndLeaving) {
    ChartSettings& s = g_settings;
    write_stars({{10.0, 10.0, 30}});
    s.raDecLines = 1;
    g_polls = 0;
    g_seenPage.clear();
    headless_set_poll_hook(&watch_and_leave);
    planetarium();
    ASSERT_FALSE(g_seenPage.empty());

    EXPECT_EQ(s.halfRange, 7.5) << "the caller's half range comes back";
    EXPECT_EQ(s.planetariumView, 0);
    EXPECT_EQ(g_mplaTable.records, nullptr);
    EXPECT_TRUE(drawn_anywhere().empty()) << "both pages cleared";
    EXPECT_EQ(g_brightStarsLoaded, 1) << "the bright stars stay";

    auto seen = [](int x, int y) { return g_seenPage[static_cast<size_t>(y) * kScreenWidth + x]; };
    auto seen_text = [&](int x, int y, const char* text, int colour) {
        gfx_set_text_style(kDefaultFont, kHorizDir, 1);
        const PixelSet pixels = text_pixels(x, y, text);
        for (const auto& [px, py] : pixels)
            if (seen(px, py) != colour) return false;
        return !pixels.empty();
    };
    EXPECT_TRUE(seen_text(408, 96, "longitude : +135.0 (deg)", 15));
    EXPECT_TRUE(seen_text(408, 112, "latitude  : +35.0 (deg)", 15));
    CalendarTime jst;
    civil_from_chart_julian_day(kJD, &jst);
    char date[64];
    std::snprintf(date, sizeof date, "Date:%4d/%02d/%02d %02dh%02dm%02.0fs", jst.year, jst.month, jst.day, jst.hour,
                  jst.minute, jst.centisec / 100.0);
    EXPECT_EQ(jst.hour, 20) << "21h JST less the dynamical-time offset";
    EXPECT_TRUE(seen_text(408, 24, date, 15)) << date;
    EXPECT_TRUE(seen_text(408, 136, "Mag. >1 2 3 4 5 6 <7", 15));
    EXPECT_FALSE(seen_text(408, 96, "Mouse  R.A.  :", 15)) << "no mouse captions";
    // No finder frame: its face (colour 3) is panel colour here.
    EXPECT_EQ(seen(475, 300), 11);
    // The coarse grid (raDecLines on) in colour 9 inside the sky.
    int gridPixels = 0;
    for (int y = 20; y < 380; ++y)
        for (int x = 20; x < 380; ++x)
            if (std::hypot(x - 200.0, y - 200.0) < 190 && seen(x, y) == 9) ++gridPixels;
    EXPECT_GT(gridPixels, 500);
}

// Ceres at the zenith of the site is kept and drawn, though the caller's
// chart (an atlas field on the opposite side of the sky) would not hold it:
// the view places the orbit objects on its own chart.
TEST_F(SkyViews, PlanetariumPlacesCometsAndMinorPlanetsOnItsOwnChart) {
    ChartSettings& s = g_settings;
    write_stars({{10.0, 10.0, 30}});
    with_ceres();
    double ra = 0.0, decl = 0.0;
    ceres_place(&ra, &decl);
    s.site.latitude = decl * kRadPerDeg;
    s.site.longitude = ra * kRadPerDeg - greenwich_sidereal_angle(kJD);
    chart(kMapSimple, std::fmod(ra + 180.0, 360.0), -decl, 7.5);

    planetarium_enter();
    ASSERT_EQ(g_mplaTable.count, 1);
    planetarium_draw();
    int16_t x, y;
    sky_to_screen(g_mplaTable.records[0].ra, g_mplaTable.records[0].dec, &x, &y);
    EXPECT_LE(std::abs(x - 200), 1);
    EXPECT_LE(std::abs(y - 199), 1);
    const PixelSet plus = alone([] { plus_mark(100, 100, 12); });
    EXPECT_EQ(visible_of(12, x, y, 4), plus) << describe(visible_of(12, x, y, 4));
    planetarium_leave();
}

TEST_F(SkyViews, AllSkyGridLimitSunAndDate) {
    ChartSettings& s = g_settings;
    s.lines = 0;
    s.sunMoon = 1;
    const Star at40{90.0, 30.0, 40}, at41{100.0, -10.0, 41};
    write_stars({at40, at41});

    all_sky_enter();
    EXPECT_EQ(s.allSkyView, 1);
    EXPECT_EQ(s.lines, 1) << "the grid is on whatever the switch was";
    EXPECT_EQ(s.limitingMag10, 40);
    all_sky_draw();

    int16_t x40, y40, x41, y41;
    sky_to_screen(at40.ra, at40.decl, &x40, &y40);
    sky_to_screen(at41.ra, at41.decl, &x41, &y41);
    EXPECT_EQ(visible_of(15, x40, y40, 3), pixel_set({{0, 0}}));
    EXPECT_TRUE(visible_of(15, x41, y41, 3).empty()) << "4.1 is fainter than the limit 4.0";

    // The coarse grid in colour 1: the equator runs across the whole width
    // on row 199, the hour circle of 180 degrees down the middle column.
    int onEquator = 0, onMiddle = 0;
    for (int x = 1; x < 639; ++x) onEquator += visible(x, 199) == 1;
    for (int y = 20; y < 380; ++y) onMiddle += visible(320, y) == 1;
    EXPECT_GT(onEquator, 600);
    EXPECT_GT(onMiddle, 340);
    EXPECT_EQ(visible(639, 100), 1) << "the frame";

    // The Sun: a circle of radius 1 at its place, whatever its size.
    double sunRa, sunDecl, sunR;
    sun_for_display(kJD, &sunRa, &sunDecl, &sunR);
    sunRa = std::fmod(sunRa + kTwoPi, kTwoPi);
    double sunRaDeg, sunDeclDeg;
    precess_from_b1950(sunRa * kDegPerRad, sunDecl * kDegPerRad, &sunRaDeg, &sunDeclDeg);
    int16_t sx, sy;
    sky_to_screen(sunRaDeg, sunDeclDeg, &sx, &sy);
    const PixelSet ring = alone([] {
        gfx_set_colour(12);
        gfx_ellipse(100, 100, 0, 360, 1, 1);
    });
    EXPECT_EQ(visible_of(12, sx, sy, 4), ring) << describe(visible_of(12, sx, sy, 4));

    CalendarTime jst;
    civil_from_chart_julian_day(kJD, &jst);
    char date[64];
    std::snprintf(date, sizeof date, "Date:%4d/%02d/%02d %02dh%02dm", jst.year, jst.month, jst.day, jst.hour,
                  jst.minute);
    EXPECT_TRUE(visible_text(408, 24, date, 14)) << date;
    EXPECT_TRUE(visible_text(570, 380, "mag: 4.0", 14));

    // The sky menu raises the limit and the view draws again.
    s.limitingMag10 = 50;
    all_sky_draw();
    EXPECT_EQ(visible_of(15, x41, y41, 3), pixel_set({{0, 0}}));
    EXPECT_EQ(visible_of(15, x40, y40, 3), pixel_set({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_TRUE(visible_text(570, 380, "mag: 5.0", 14));
    all_sky_leave();
    EXPECT_EQ(s.allSkyView, 0);
    EXPECT_EQ(s.lines, 0);
}

// A date stepped in the sky menu moves Ceres to its place for the new date.
TEST_F(SkyViews, AllSkyPlacesMinorPlanetsAgainForANewDate) {
    ChartSettings& s = g_settings;
    write_stars({{10.0, 10.0, 30}});
    with_ceres();
    all_sky_enter();
    ASSERT_EQ(g_mplaTable.count, 1);
    all_sky_draw();
    const float firstRa = g_mplaTable.records[0].ra;
    int16_t x0, y0;
    sky_to_screen(g_mplaTable.records[0].ra, g_mplaTable.records[0].dec, &x0, &y0);
    EXPECT_EQ(visible(x0, y0), 12);

    s.chartJD = kJD + 60.0;
    all_sky_draw();
    double ra = 0.0, decl = 0.0;
    ceres_place(&ra, &decl);
    ASSERT_EQ(g_mplaTable.count, 1);
    EXPECT_FLOAT_EQ(g_mplaTable.records[0].ra, static_cast<float>(ra));
    EXPECT_FLOAT_EQ(g_mplaTable.records[0].dec, static_cast<float>(decl));
    EXPECT_GT(std::fabs(g_mplaTable.records[0].ra - firstRa), 1.0f);
    int16_t x1, y1;
    sky_to_screen(ra, decl, &x1, &y1);
    EXPECT_EQ(visible(x1, y1), 12);
    EXPECT_NE(visible(x0, y0), 12) << "nothing left at the old place";
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(text_row(row).find_first_not_of(' '), std::string::npos) << "the readers' lines cleared, row " << row;
    all_sky_leave();
}

// The whole view from a lines switch that was on: off after leaving, and
// the orbit tables and both pages cleared.
TEST_F(SkyViews, AllSkyLoopLeavesTheLinesOff) {
    ChartSettings& s = g_settings;
    write_stars({{10.0, 10.0, 30}});
    with_ceres();
    s.lines = 1;
    g_polls = 0;
    g_seenPage.clear();
    headless_set_poll_hook(&watch_and_leave);
    all_sky();
    ASSERT_FALSE(g_seenPage.empty());
    EXPECT_EQ(g_seenPage[static_cast<size_t>(199) * kScreenWidth + 320], 1) << "the grid was drawn";
    EXPECT_EQ(s.lines, 0);
    EXPECT_EQ(s.allSkyView, 0);
    EXPECT_EQ(g_mplaTable.records, nullptr);
    EXPECT_TRUE(drawn_anywhere().empty());
}

}  // namespace
