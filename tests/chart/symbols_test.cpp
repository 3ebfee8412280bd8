// Object symbols to the pixel: the magnitude thresholds of both star
// symbols, the fixed marks, flux circles, galaxy outlines and mono colours.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/symbols.h"
#include "chart_drawing.h"

namespace {

constexpr int kX = 200, kY = 199;

const PixelSet kDot = pixel_set({{0, 0}});
const PixelSet kBlock = pixel_set({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
const PixelSet kPlus = pixel_set({{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}});
const PixelSet kEight = pixel_set({{0, 0}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {-1, 0}, {-1, 1}});

struct SymbolCase {
    const char* what;
    int limit;
    int mag10;
    const PixelSet* shape;  // null: a disc of the radius below
    int radius;
};

class Symbols : public ChartDrawing {
protected:
    // A disc of radius r about (kX, kY): its four extreme points are drawn,
    // nothing lies beyond them, and the outline and inside have their colours.
    static void expect_disc(int r, int outline, int inside, const char* what) {
        const PixelSet drawn = drawn_around(kX, kY, r + 3);
        for (const auto& [dx, dy] : drawn) {
            EXPECT_LE(std::abs(dx), r) << what;
            EXPECT_LE(std::abs(dy), r) << what;
        }
        EXPECT_EQ(px(kX + r, kY), outline) << what;
        EXPECT_EQ(px(kX - r, kY), outline) << what;
        EXPECT_EQ(px(kX, kY + r), outline) << what;
        EXPECT_EQ(px(kX, kY - r), outline) << what;
        EXPECT_EQ(px(kX, kY), inside) << what;
    }
};

// Bright-star symbol at L = 65: the bounds L - 10 ... L - 40 belong to the
// larger shape.
const SymbolCase kBrightCases[] = {
    {"faintest allowed", 65, 65, &kDot, 0},
    {"one tenth fainter than L - 10", 65, 56, &kDot, 0},
    {"exactly L - 10 is a block", 65, 55, &kBlock, 0},
    {"L - 19", 65, 46, &kBlock, 0},
    {"exactly L - 20 is a plus", 65, 45, &kPlus, 0},
    {"exactly L - 30 is eight pixels", 65, 35, &kEight, 0},
    {"L - 39", 65, 26, &kEight, 0},
    {"exactly L - 40 is a disc of radius 2", 65, 25, nullptr, 2},
    {"6.0 magnitudes above L: radius 4", 65, 5, nullptr, 4},
    {"negative magnitude", 65, -15, nullptr, 6},
};

TEST_F(Symbols, BrightStarThresholds) {
    for (const SymbolCase& c : kBrightCases) {
        fill_page(0);
        g_settings.limitingMag10 = static_cast<int16_t>(c.limit);
        bright_star_symbol(kX, kY, c.mag10, 14);
        if (c.shape) {
            EXPECT_EQ(drawn_around(kX, kY, 8), *c.shape) << c.what << ": " << describe(drawn_around(kX, kY, 8));
            EXPECT_EQ(px(kX, kY), 14) << c.what;
        } else {
            expect_disc(c.radius, 14, 14, c.what);  // colour and fill set by the symbol
        }
    }
}

// star_symbol in its three scales of L.
const SymbolCase kStarCases[] = {
    {"L 100: above L - 20", 100, 81, &kDot, 0},
    {"L 100: L - 20 is a block", 100, 80, &kBlock, 0},
    {"L 100: L - 30 is a plus", 100, 70, &kPlus, 0},
    {"L 100: L - 40 is eight pixels", 100, 60, &kEight, 0},
    {"L 100: L - 50 is a disc (L - m) / 10 - 3", 100, 50, nullptr, 2},
    {"L 100: m 0", 100, 0, nullptr, 7},
    {"L 200 still the first scale", 200, 180, &kBlock, 0},
    {"L 500: 90 one pixel", 500, 90, &kDot, 0},
    {"L 500: 89 a block", 500, 89, &kBlock, 0},
    {"L 500: 79 a plus", 500, 79, &kPlus, 0},
    {"L 500: 69 eight pixels", 500, 69, &kEight, 0},
    {"L 500: 59 disc 7 - m / 10", 500, 59, nullptr, 2},
    {"L 500: -15 disc 7 - (-1)", 500, -15, nullptr, 8},
    {"L 1000 still the second scale", 1000, 85, &kBlock, 0},
    {"L 1200: 80 one pixel", 1200, 80, &kDot, 0},
    {"L 1200: 79 a block", 1200, 79, &kBlock, 0},
    {"L 1200: 59 a plus", 1200, 59, &kPlus, 0},
    {"L 1200: 39 eight pixels", 1200, 39, &kEight, 0},
    {"L 1200: 19 disc of radius 2", 1200, 19, nullptr, 2},
    {"L 1200: -50 still radius 2", 1200, -50, nullptr, 2},
};

TEST_F(Symbols, StarSymbolThresholdsFollowTheLimit) {
    for (const SymbolCase& c : kStarCases) {
        fill_page(0);
        g_settings.limitingMag10 = static_cast<int16_t>(c.limit);
        gfx_set_fill_style(kSolidFill, 15);
        star_symbol(kX, kY, c.mag10, 12);
        if (c.shape) {
            EXPECT_EQ(drawn_around(kX, kY, 8), *c.shape) << c.what << ": " << describe(drawn_around(kX, kY, 8));
            EXPECT_EQ(px(kX, kY), 12) << c.what;
        } else {
            // The disc takes the caller's fill colour inside.
            expect_disc(c.radius, 12, 15, c.what);
        }
    }
}

TEST_F(Symbols, FixedMarks) {
    struct MarkCase {
        const char* what;
        void (*draw)();
        PixelSet shape;
    };
    const MarkCase cases[] = {
        {"diamond", [] { diamond(kX, kY, 13); },
         pixel_set({{0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}})},
        {"plus mark", [] { plus_mark(kX, kY, 13); },
         pixel_set({{0, 0}, {0, -1}, {0, 1}, {0, -2}, {0, 2}, {-1, 0}, {1, 0}, {-2, 0}, {2, 0}})},
        {"cross", [] { cross(kX, kY, 13); },
         pixel_set({{0, 0}, {-1, -1}, {1, 1}, {-2, -2}, {2, 2}, {-1, 1}, {1, -1}, {-2, 2}, {2, -2}})},
        {"square", [] { gfx_set_colour(13); square(kX, kY); },
         pixel_set({{-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2},
                    {-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1}})},
    };
    for (const MarkCase& c : cases) {
        fill_page(0);
        c.draw();
        const PixelSet drawn = drawn_around(kX, kY, 6);
        EXPECT_EQ(drawn, c.shape) << c.what << ": " << describe(drawn);
        for (const auto& [dx, dy] : drawn) EXPECT_EQ(px(kX + dx, kY + dy), 13) << c.what;
    }

    // The small circle: an outline of radius 2, hollow.
    fill_page(0);
    small_circle(kX, kY, 14);
    const PixelSet ring = drawn_around(kX, kY, 6);
    EXPECT_TRUE(ring.count({2, 0}) && ring.count({-2, 0}) && ring.count({0, 2}) && ring.count({0, -2}))
        << describe(ring);
    EXPECT_FALSE(ring.count({0, 0}));
    for (const auto& [dx, dy] : ring) EXPECT_TRUE(std::abs(dx) <= 2 && std::abs(dy) <= 2) << describe(ring);
}

TEST_F(Symbols, FluxCircleRadiusFromTheLimit) {
    g_settings.limitingMag10 = 65;
    flux_circle(kX, kY, 15, 11);  // (65 - 15) / 10 = 5
    EXPECT_EQ(px(kX + 5, kY), 11);
    EXPECT_EQ(px(kX, kY - 5), 11);
    EXPECT_EQ(px(kX + 6, kY), 0);
    EXPECT_EQ(px(kX, kY), 0);

    // Fainter than the limit: a negative radius draws nothing (rather than a
    // circle of the absolute value).
    fill_page(0);
    flux_circle(kX, kY, 95, 11);
    EXPECT_TRUE(drawn_around(kX, kY, 10).empty());
}

TEST_F(Symbols, GalaxyEllipseAxisAlignedAtZeroAndNinety) {
    // halfRange 5: 39.9 pixels per degree. 30' major = 300 tenths -> a =
    // 0.25 deg x 39.9 = 9.975 -> 9; 12' minor -> b = 3.99 -> 3.
    for (int pa : {0, 90}) {
        fill_page(0);
        galaxy_ellipse(kX, kY, 300, 120, pa, 13);
        EXPECT_EQ(px(kX + 9, kY), 13) << pa;
        EXPECT_EQ(px(kX - 9, kY), 13) << pa;
        EXPECT_EQ(px(kX, kY + 3), 13) << pa;
        EXPECT_EQ(px(kX, kY - 3), 13) << pa;
        for (const auto& [dx, dy] : drawn_around(kX, kY, 15)) {
            EXPECT_LE(std::abs(dx), 9) << pa;
            EXPECT_LE(std::abs(dy), 3) << pa;
        }
    }
}

TEST_F(Symbols, GalaxyEllipseRotated) {
    // PA 45 (north through east, east to the left): the major axis runs from
    // upper left to lower right. theta = -45 deg - 90 deg; the end of the
    // major axis at i = a is (a cos theta, a sin theta) = (-6.36, -6.36) for
    // a = 9 -> (-6, -6), mirrored to (6, 6).
    galaxy_ellipse(kX, kY, 300, 120, 45, 10);
    const PixelSet drawn = drawn_around(kX, kY, 15);
    EXPECT_TRUE(drawn.count({-6, -6})) << describe(drawn);
    EXPECT_TRUE(drawn.count({6, 6})) << describe(drawn);
    // Symmetric through the centre, nothing on the other diagonal beyond the
    // minor axis, hollow.
    for (const auto& [dx, dy] : drawn) EXPECT_TRUE(drawn.count({-dx, -dy})) << dx << "," << dy;
    EXPECT_FALSE(drawn.count({-5, 5}));
    EXPECT_FALSE(drawn.count({5, -5}));
    EXPECT_FALSE(drawn.count({0, 0}));
    for (const auto& [dx, dy] : drawn) EXPECT_EQ(px(kX + dx, kY + dy), 10);
}

TEST_F(Symbols, GalaxyTooSmallForOnePixelAxisIsAPoint) {
    // 1' at 39.9 px/deg: a = 0.33 -> 0. The rotated form would divide by a.
    galaxy_ellipse(kX, kY, 10, 5, 30, 13);
    EXPECT_EQ(drawn_around(kX, kY, 4), pixel_set({{0, 0}}));
}

TEST_F(Symbols, GalaxyAtDeepZoomStaysBounded) {
    // The control panel lets halfRange go down to 1e-8 degree: 2e10 pixels
    // per degree would overflow the semi-axes and take billions of segments.
    chart(kMapSimple, 83.0, 22.0, 1e-8);
    galaxy_ellipse(kX, kY, 300, 120, 30, 13);  // both semi-axes off the screen
    EXPECT_TRUE(drawn_around(kX, kY, 150).empty());
    galaxy_ellipse(kX, kY, 300, 0, 30, 13);  // a flat one: a line through the centre
    EXPECT_FALSE(drawn_around(kX, kY, 1).empty());
    // ... along P.A. 30: 100 pixels up, 57.7 to the left (east).
    EXPECT_FALSE(drawn_around(kX - 58, kY - 100, 1).empty());
    const size_t before = drawn_anywhere().size();
    flux_circle(kX, kY, -32000, 13);  // radius 3206: nothing of it on the screen
    EXPECT_EQ(drawn_anywhere().size(), before);
}

TEST_F(Symbols, MonoTurnsObjectColoursBlack) {
    set_object_colour(12);
    EXPECT_EQ(g_screen.colour, 12);
    EXPECT_EQ(g_screen.fillColour, 12);
    g_settings.mono = 1;
    set_object_colour(12);
    EXPECT_EQ(g_screen.colour, 0);
    EXPECT_EQ(g_screen.fillColour, 0);
    EXPECT_EQ(object_colour(14), 0);
}

}  // namespace
