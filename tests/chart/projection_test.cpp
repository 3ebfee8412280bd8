// Chart projection: each view and map type at its centre, edge and just past
// it; inverse back to the pixel; the integer fast path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "astro/time.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"

namespace {

enum View { kChart, kWide, kAllSky, kPlanetarium };

class Projection : public ::testing::Test {
protected:
    void SetUp() override { saved_ = g_settings; }
    void TearDown() override { g_settings = saved_; }

    // A chart as the views set it up. For the planetarium, ra and decl are
    // the local sidereal time and the latitude.
    static void chart(View view, int16_t mapType, double ra, double decl, double halfRange) {
        ChartSettings& s = g_settings;
        s.mapType = mapType;
        s.allSkyView = view == kAllSky;
        s.planetariumView = view == kPlanetarium;
        s.wideChart = view != kChart;
        s.halfRange = view == kPlanetarium ? 90.0 : halfRange;
        s.centerRA = ra;
        s.centerDecl = decl;
        settings_derive_centre(&s);
        set_chart_geometry(view == kWide || view == kAllSky);
    }
    ChartSettings saved_;
};

struct ForwardCase {
    const char* what;
    View view;
    int16_t mapType;
    double centerRA, centerDecl, halfRange;
    double ra, decl;
    int x, y;
};

// Expected pixels worked out by hand from the projection formulas.
const ForwardCase kForward[] = {
    // The centre lands on the centre pixel in every type.
    {"simple centre", kChart, kMapSimple, 83.0, 22.0, 5.0, 83.0, 22.0, 200, 199},
    {"ortho centre", kChart, kMapOrtho, 83.0, 22.0, 5.0, 83.0, 22.0, 200, 199},
    {"radial centre", kChart, kMapRadial, 83.0, 22.0, 5.0, 83.0, 22.0, 200, 199},
    {"para centre (z / sin z = 1)", kChart, kMapPara, 83.0, 22.0, 5.0, 83.0, 22.0, 200, 199},
    {"wide simple centre", kWide, kMapSimple, 10.0, -40.0, 5.0, 10.0, -40.0, 320, 199},
    {"wide ortho centre", kWide, kMapOrtho, 300.0, 60.0, 20.0, 300.0, 60.0, 320, 199},
    // Simple: 1 degree of Decl is 399 / 10 = 39.9 pixels; truncation of the
    // whole sum: 199 - 39.9 = 159.1 -> 159, 199 + 39.9 = 238.9 -> 238.
    {"simple north", kChart, kMapSimple, 83.0, 0.0, 5.0, 83.0, 1.0, 200, 159},
    {"simple south", kChart, kMapSimple, 83.0, 0.0, 5.0, 83.0, -1.0, 200, 238},
    {"simple east is left", kChart, kMapSimple, 83.0, 0.0, 5.0, 84.0, 0.0, 160, 199},
    // The top edge: 199 - 199.5 = -0.5 truncates toward zero to row 0.
    {"simple top edge", kChart, kMapSimple, 83.0, 0.0, 5.0, 83.0, 5.0, 200, 0},
    // The R.A. difference is taken across 0h: 359 is 2 degrees west of 1
    // (200 + 79.8), 1 is 2 degrees east of 359 (200 - 79.8).
    {"simple RA across 0h west", kChart, kMapSimple, 1.0, 0.0, 5.0, 359.0, 0.0, 279, 199},
    {"simple RA across 0h east", kChart, kMapSimple, 359.0, 0.0, 5.0, 1.0, 0.0, 120, 199},
    {"simple RA 360 is 0", kChart, kMapSimple, 0.0, 0.0, 5.0, 360.0, 0.0, 200, 199},
    // 90.5 degrees from the centre: rejected by the azimuthal types, placed
    // by Simple wherever the formula puts it.
    {"ortho 90.5 deg", kChart, kMapOrtho, 0.0, 0.0, 5.0, 90.5, 0.0, 0, 0},
    {"radial 90.5 deg", kChart, kMapRadial, 0.0, 0.0, 5.0, 90.5, 0.0, 0, 0},
    {"para 90.5 deg", kChart, kMapPara, 0.0, 0.0, 5.0, 90.5, 0.0, 0, 0},
    {"simple 90.5 deg", kChart, kMapSimple, 0.0, 0.0, 5.0, 0.0, 90.5, 200, -3411},
    // 89.5 degrees: Ortho 200 - sin(89.5) x 2286.05 = -2086.01 -> -2086.
    {"ortho 89.5 deg", kChart, kMapOrtho, 0.0, 0.0, 5.0, 89.5, 0.0, -2086, 199},
    // Radial grows as tan c and saturates instead of wrapping into the chart.
    {"radial 89.5 deg saturates", kChart, kMapRadial, 0.0, 0.0, 5.0, 89.5, 0.0, -32768, 199},
    // cos c = 0 exactly is not rejected: the pole seen from the equator.
    {"radial cos c = 0", kChart, kMapRadial, 0.0, 0.0, 5.0, 0.0, 90.0, 0, -32768},
    // Para is equidistant: 47.3 degrees north is 47.3 x 39.9 = 1887.27 px up.
    {"para 47.3 deg north", kChart, kMapPara, 0.0, 0.0, 5.0, 0.0, 47.3, 200, -1688},
    // All-sky (639 x 399 about (320, 199)): RA 180 on the centre column, RA 0
    // on the right edge, 360 on the left, +90 on row 0 (-0.5 truncated).
    {"all-sky RA 180", kAllSky, kMapOrtho, 0.0, 0.0, 5.0, 180.0, 0.0, 320, 199},
    {"all-sky RA 0", kAllSky, kMapOrtho, 0.0, 0.0, 5.0, 0.0, 0.0, 640, 199},
    {"all-sky RA 360", kAllSky, kMapOrtho, 0.0, 0.0, 5.0, 360.0, 0.0, 0, 199},
    {"all-sky pole", kAllSky, kMapSimple, 0.0, 0.0, 5.0, 90.0, 90.0, 320, 0},
    {"all-sky south pole", kAllSky, kMapSimple, 0.0, 0.0, 5.0, 90.0, -90.0, 320, 398},
    // Planetarium at latitude 35, LST 100: zenith on the centre, the pole 55
    // degrees up (55 x 399 / 180 = 121.9 -> 199 - 121.9 = 77.08), a point
    // 0.1 degree above the south point 199.28 pixels down, below the horizon
    // rejected.
    {"planetarium zenith", kPlanetarium, kMapSimple, 100.0, 35.0, 0.0, 100.0, 35.0, 200, 199},
    {"planetarium pole", kPlanetarium, kMapSimple, 100.0, 35.0, 0.0, 0.0, 90.0, 200, 77},
    {"planetarium south point", kPlanetarium, kMapOrtho, 100.0, 35.0, 0.0, 100.0, -54.9, 200, 398},
    {"planetarium below horizon", kPlanetarium, kMapSimple, 100.0, 35.0, 0.0, 100.0, -56.0, 0, 0},
};

TEST_F(Projection, ForwardCases) {
    for (const ForwardCase& c : kForward) {
        chart(c.view, c.mapType, c.centerRA, c.centerDecl, c.halfRange);
        int16_t x = 1234, y = 1234;
        sky_to_screen(c.ra, c.decl, &x, &y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST_F(Projection, CentreLandsOnTheCentrePixelForManyCentres) {
    // The centre must not drift to row 198 or column 199 by rounding of
    // cos(decl) formed as sqrt(1 - sin^2).
    for (int16_t type : {static_cast<int16_t>(kMapOrtho), static_cast<int16_t>(kMapRadial),
                         static_cast<int16_t>(kMapPara)}) {
        for (double decl = -89.0; decl <= 89.0; decl += 0.7) {
            for (double ra = 0.0; ra < 360.0; ra += 13.1) {
                chart(kChart, type, ra, decl, 3.0);
                int16_t x, y;
                sky_to_screen(ra, decl, &x, &y);
                ASSERT_EQ(x, 200) << type << " " << ra << " " << decl;
                ASSERT_EQ(y, 199) << type << " " << ra << " " << decl;
            }
        }
    }
}

TEST_F(Projection, PlanetariumHorizonIsTheCircleOfRadius200) {
    chart(kPlanetarium, kMapSimple, 250.0, 35.0, 0.0);
    // Objects on the horizon at azimuths all round.
    const double lat = 35.0 * kRadPerDeg;
    for (double az = 0.0; az < 360.0; az += 15.0) {
        // Horizon point (altitude 0) at azimuth az from the north through east.
        const double a = az * kRadPerDeg;
        const double sd = std::cos(lat) * std::cos(a);
        const double decl = std::asin(sd);
        const double h = std::atan2(-std::sin(a), -std::sin(lat) * std::cos(a));
        const double ra = 250.0 - h * kDegPerRad;
        int16_t x, y;
        sky_to_screen(ra, decl * kDegPerRad, &x, &y);
        if (x == 0 && y == 0) continue;  // cos z a hair below 0
        const double r = std::hypot(x - 200.0, y - 199.0);
        EXPECT_NEAR(r, 199.5, 1.5) << az;
    }
}

// A centre beyond any sky saturates in the fast path's units, so a star's
// difference from it still fits 32 bits and lands off the chart.
TEST_F(Projection, LinearFastPathCentreBeyondAnySky) {
    for (double centre : {1e30, -1e30, 5e21, std::nan("")}) {
        chart(kChart, kMapSimple, 100.0, 20.0, 10.0);
        g_settings.centerRA = centre;
        g_settings.centerDecl = centre;
        int32_t a, b;
        double d, e;
        linear_to_screen_setup(&a, &b, &d, &e);
        EXPECT_LE(std::abs(a), 1000000000) << centre;
        EXPECT_LE(std::abs(b), 1000000000) << centre;
        int16_t x, y;
        linear_to_screen(-14400, -5400, a, b, d, e, &x, &y);
        if (!std::isnan(centre)) {
            EXPECT_FALSE(x > 0 && x < 399 && y > 0 && y < 399) << centre;
        }
    }
}

TEST_F(Projection, LinearFastPathTruncatesBeforeAddingTheCentre) {
    chart(kChart, kMapSimple, 100.0, 20.0, 10.0);
    int32_t a, b;
    double d, e;
    linear_to_screen_setup(&a, &b, &d, &e);
    EXPECT_EQ(a, 4000);
    EXPECT_EQ(b, 1200);
    EXPECT_DOUBLE_EQ(e, 0.3325);
    EXPECT_DOUBLE_EQ(d, 0.3325 * 1.5 * std::cos(20.0 * kRadPerDeg));
    int16_t x, y;
    linear_to_screen(4000, 1200, a, b, d, e, &x, &y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 199);
    // One degree east and north: 40 x 0.46867 = 18.7 -> 18; 60 x 0.3325 =
    // 19.95 -> -19 before 199 is added (sky_to_screen gives 179 here).
    linear_to_screen(3960, 1260, a, b, d, e, &x, &y);
    EXPECT_EQ(x, 218);
    EXPECT_EQ(y, 180);
    sky_to_screen(101.0, 21.0, &x, &y);
    EXPECT_EQ(y, 179);
}

struct InverseCase {
    const char* what;
    View view;
    int16_t mapType;
    double centerRA, centerDecl, halfRange;
    int16_t x, y;
    double ra, decl, tol;  // degrees
};

const InverseCase kInverse[] = {
    // Simple is exact at the centre and linear away from it.
    {"simple centre", kChart, kMapSimple, 83.0, 22.0, 5.0, 200, 199, 83.0, 22.0, 1e-12},
    {"simple corner", kChart, kMapSimple, 83.0, 0.0, 5.0, 0, 0, 83.0 + 200 * 10.0 / 399,
     199 * 10.0 / 399, 1e-12},
    {"simple wide x 1.6", kWide, kMapSimple, 83.0, 0.0, 5.0, 0, 199, 83.0 + 320 * 10.0 * 1.6 / 639,
     0.0, 1e-12},
    {"simple RA not reduced", kChart, kMapSimple, 359.0, 0.0, 5.0, 0, 199, 359.0 + 200 * 10.0 / 399,
     0.0, 1e-12},
    // Ortho, Para and Radial measure from (199.5, 199.5): the centre pixel is
    // half a pixel off, 0.0125 deg at 39.9 px per degree (R.A. / cos 22).
    {"ortho centre", kChart, kMapOrtho, 83.0, 22.0, 5.0, 200, 199, 83.0, 22.0, 0.014},
    {"para centre", kChart, kMapPara, 83.0, 22.0, 5.0, 200, 199, 83.0, 22.0, 0.014},
    {"radial centre", kChart, kMapRadial, 83.0, 22.0, 5.0, 200, 199, 83.0, 22.0, 0.014},
    // Outside the sphere (R = 399 / sin 120 = 460.7 px) gives (0, 0).
    {"ortho outside sphere", kChart, kMapOrtho, 83.0, 22.0, 60.0, -300, 199, 0.0, 0.0, 0.0},
    {"para outside sphere", kWide, kMapPara, 83.0, 22.0, 60.0, -200, -300, 0.0, 0.0, 0.0},
    {"ortho inside sphere", kChart, kMapOrtho, 0.0, 0.0, 60.0, 199, 199, 0.0, 0.0, 0.1},
    // Radial brings R.A. into 0..360: west of R.A. 0 is near 360.
    {"radial RA wraps", kChart, kMapRadial, 0.0, 0.0, 5.0, 300, 199, 357.5, 0.0, 0.1},
};

TEST_F(Projection, InverseCases) {
    for (const InverseCase& c : kInverse) {
        chart(c.view, c.mapType, c.centerRA, c.centerDecl, c.halfRange);
        double ra = -999.0, decl = -999.0;
        screen_to_sky(c.x, c.y, &ra, &decl);
        EXPECT_NEAR(ra, c.ra, c.tol) << c.what;
        EXPECT_NEAR(decl, c.decl, c.tol) << c.what;
    }
}

TEST_F(Projection, InverseOfAnUnknownTypeWritesNothing) {
    chart(kChart, 7, 83.0, 22.0, 5.0);
    double ra = -999.0, decl = -999.0;
    screen_to_sky(200, 199, &ra, &decl);
    EXPECT_EQ(ra, -999.0);
    EXPECT_EQ(decl, -999.0);
}

TEST_F(Projection, OrthoAndRadialComeBackWithinAPixelNearTheCentre) {
    // The inverse uses R = H / sin(2 h) (Ortho) or H / tan(2 h) (Radial)
    // against the forward K = H / (2 h rad), and centres on (199.5, 199.5):
    // near the centre both differences stay below a pixel on the usual
    // fields. The scale error is 1 - sin(2h) / 2h (Ortho) or tan(2h) / 2h - 1
    // (Radial): 0.5 % (2 %) at h = 5 degrees, so 40 pixels out still comes
    // back within a pixel; at h = 20 it is 8 % (20 %), which the system
    // accepts as it is.
    const struct {
        double halfRange;
        int reach;
    } fields[] = {{1.0, 40}, {5.0, 40}};
    for (int16_t type : {static_cast<int16_t>(kMapOrtho), static_cast<int16_t>(kMapRadial)}) {
        for (const auto& f : fields) {
            const double halfRange = f.halfRange;
            chart(kChart, type, 83.0, 22.0, halfRange);
            for (int dx = -f.reach; dx <= f.reach; dx += f.reach / 4) {
                for (int dy = -f.reach; dy <= f.reach; dy += f.reach / 4) {
                    const double ra0 = 83.0 + dx * halfRange / 200.0;
                    const double decl0 = 22.0 + dy * halfRange / 200.0;
                    int16_t x, y, x2, y2;
                    sky_to_screen(ra0, decl0, &x, &y);
                    double ra, decl;
                    screen_to_sky(x, y, &ra, &decl);
                    sky_to_screen(ra, decl, &x2, &y2);
                    EXPECT_LE(std::abs(x2 - x), 1) << type << " " << halfRange << " " << dx;
                    EXPECT_LE(std::abs(y2 - y), 1) << type << " " << halfRange << " " << dy;
                }
            }
        }
    }
}

}  // namespace
