// Pixel assertions on the graphics screen and its three-plane form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "ui/planes.h"
#include "ui/screen.h"

namespace {

using Point = std::pair<int, int>;

// The non-zero pixels of a page.
std::set<Point> lit(int page = 0) {
    // Reads the page array directly, so neither the viewport nor the active page plays a part.
    // Pixels of colour 0 are left out, so anything drawn in 0 cannot be seen here.
    std::set<Point> out;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (g_screen.pages[page][y][x]) out.insert({x, y});
    return out;
}

// Whether the pixels form one 8-connected piece.
bool connected(const std::set<Point>& px) {
    // An empty set counts as connected, so a caller must show in some other way that anything was
    // drawn.
    if (px.empty()) return true;
    std::set<Point> seen{*px.begin()};
    std::vector<Point> todo{*px.begin()};
    while (!todo.empty()) {
        const Point p = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Point q{p.first + dx, p.second + dy};
                // insert reports whether the pixel is new, so each one enters the list at most
                // once and the search ends. Pixels never reached leave seen smaller than px.
                if (px.count(q) && seen.insert(q).second) todo.push_back(q);
            }
    }
    return seen.size() == px.size();
}

// Takes screen coordinates, whatever the viewport, and does not check them against the page.
int at(int x, int y, int page = 0) { return g_screen.pages[page][y][x]; }

// Rows follow each other without gaps, so pixel (x, y) is at y * kScreenWidth + x in the copy.
std::vector<uint8_t> page_copy(int page) {
    const uint8_t* p = &g_screen.pages[page][0][0];
    return std::vector<uint8_t>(p, p + kScreenWidth * kScreenHeight);
}

// The same seed gives the same page in each run. The values go straight into the array, past the
// drawing calls, so the mask alone decides which colours appear: 15 for the sixteen-colour mode, 7
// for the eight-colour one.
void fill_random(int page, int mask, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) g_screen.pages[page][y][x] = static_cast<uint8_t>(rng() & mask);
}

class ScreenTest : public ::testing::Test {
protected:
    // Several tests count lit pixels without clearing first, so they rely on gfx_open leaving a
    // blank page. Tests that switch to mode 1 need not switch back, as the next one opens mode 0
    // again.
    void SetUp() override { gfx_open(0); }
};

// --- lines -----------------------------------------------------------------

struct LineCase {
    int x1, y1, x2, y2;
};

// A single point, both axis directions, a diagonal, and flat and steep slopes with ends in either
// order. The last two move one pixel sideways over 99 and 10 steps, which puts the rounding to the
// test.
const LineCase kLines[] = {
    {10, 10, 10, 10},   {10, 20, 60, 20},  {30, 5, 30, 90},    {0, 0, 99, 99},   {100, 10, 20, 50},
    {5, 200, 12, 100},  {639, 0, 0, 399},  {300, 300, 301, 399}, {50, 60, 40, 61},
};

TEST_F(ScreenTest, LineHasBothEndsOnePixelPerStepAndNoDirection) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        gfx_clear_device();
        gfx_set_colour(14);
        gfx_line(c.x1, c.y1, c.x2, c.y2);
        const std::set<Point> forward = lit();
        EXPECT_EQ(at(c.x1, c.y1), 14);
        EXPECT_EQ(at(c.x2, c.y2), 14);
        const int dx = std::abs(c.x2 - c.x1), dy = std::abs(c.y2 - c.y1);
        // From (100, 10) to (20, 50) the distances are 80 and 40, so 81 pixels, both ends
        // included.
        EXPECT_EQ(static_cast<int>(forward.size()), std::max(dx, dy) + 1);
        // One pixel per step of the major axis, each touching the previous one.
        std::set<int> majors;
        // As many distinct major coordinates as pixels means that no step has two pixels.
        for (const Point& p : forward) majors.insert(dx >= dy ? p.first : p.second);
        EXPECT_EQ(majors.size(), forward.size());
        for (const Point& p : forward) {
            // A line of one pixel has no neighbour to find and passes at once.
            bool neighbour = forward.size() == 1;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx)
                    if ((nx || ny) && forward.count({p.first + nx, p.second + ny})) neighbour = true;
            EXPECT_TRUE(neighbour) << p.first << "," << p.second;
        }
        gfx_clear_device();
        // Drawn from the other end, the line must give the same pixels, so rounding of ties may
        // not depend on the order of the ends. Lines drawn again to erase them rely on this.
        gfx_line(c.x2, c.y2, c.x1, c.y1);
        EXPECT_EQ(lit(), forward);
    }
}

// A line with a far-off end is cut to the screen with the pixels the whole
// walk would give.
TEST_F(ScreenTest, FarOffLineKeepsTheWalkPixels) {
    struct Far {
        int x1, y1, x2, y2;
    };
    const Far cases[] = {{-5000, 13, 700, 390}, {320, -90000, 321, 90000}, {-100000, -7, 100000, 399}};
    for (const Far& c : cases) {
        gfx_clear_device();
        gfx_set_colour(15);
        gfx_line(c.x1, c.y1, c.x2, c.y2);
        // The plain walk from the end with the smaller major coordinate.
        long long x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
        const bool xMajor = dx >= dy;
        // Swapping both coordinates together keeps the same line but makes the major one grow, so
        // the walk below only needs a sign for the minor one.
        if (xMajor ? x1 > x2 : y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        std::set<Point> expected;
        const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
        long long a = xMajor ? x1 : y1, b = xMajor ? y1 : x1;
        const long long step = xMajor ? (y2 > y1 ? 1 : -1) : (x2 > x1 ? 1 : -1);
        // Starting at half the major distance centres the minor steps. With major 4 and minor 2,
        // err runs 2, 0, then -2, which steps and brings it back to 2; the minor offsets are 0, 0,
        // 1, 1, 2.
        long long err = major / 2;
        for (long long k = 0; k <= major; ++k) {
            const long long px = xMajor ? a : b, py = xMajor ? b : a;
            // Pixels off the screen are skipped but still move err, so the visible part keeps the
            // phase of the whole line. Clipping that restarted the error term at the screen edge
            // could give other pixels.
            if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight)
                expected.insert({static_cast<int>(px), static_cast<int>(py)});
            ++a;
            err -= minor;
            if (err < 0) {
                b += step;
                err += major;
            }
        }
        // Makes sure that the line crosses the screen at all; two empty sets would compare equal
        // and show nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(lit(), expected);
    }
}

TEST_F(ScreenTest, MoveToAndLineToFollowTheCurrentPosition) {
    gfx_set_colour(3);
    gfx_move_to(10, 10);
    gfx_line_to(20, 10);
    gfx_line_to(20, 30);
    EXPECT_EQ(at(10, 10), 3);
    EXPECT_EQ(at(20, 10), 3);
    EXPECT_EQ(at(20, 30), 3);
    // The first stroke has 11 pixels and the second 21; the corner (20, 10) belongs to both and
    // counts once, which makes 31.
    EXPECT_EQ(lit().size(), 11u + 21u - 1u);
}

// --- rectangle and bar -----------------------------------------------------

TEST_F(ScreenTest, RectangleIsItsOutlineOnly) {
    gfx_set_colour(9);
    gfx_rectangle(30, 40, 10, 20);  // corners given in any order
    const std::set<Point> px = lit();
    // Both sides are 21 pixels long, 10 to 30 and 20 to 40. The four corners lie on two sides
    // each, hence the - 4, which gives 80.
    EXPECT_EQ(px.size(), static_cast<size_t>(2 * 21 + 2 * 21 - 4));
    for (const Point& p : {Point{10, 20}, Point{30, 20}, Point{10, 40}, Point{30, 40}, Point{20, 20}, Point{10, 30}})
        EXPECT_EQ(at(p.first, p.second), 9);
    EXPECT_EQ(at(20, 30), 0);
    EXPECT_EQ(at(11, 21), 0);
}

TEST_F(ScreenTest, BarFillsInTheFillColourAndEmptyStyleClears) {
    gfx_set_colour(15);
    // The fill colour differs from the drawing colour, so the checks show which of the two the bar
    // uses.
    gfx_set_fill_style(kSolidFill, 4);
    gfx_bar(5, 6, 15, 10);
    const std::set<Point> px = lit();
    // Both corners belong to the bar: columns 5 to 15 are 11 and rows 6 to 10 are 5.
    EXPECT_EQ(px.size(), 11u * 5u);
    for (const Point& p : px) EXPECT_EQ(at(p.first, p.second), 4);
    EXPECT_EQ(at(5, 6), 4);
    EXPECT_EQ(at(15, 10), 4);
    // The empty style paints colour 0 whatever fill colour is given with it. It clears 3 x 2 of
    // the 55 pixels and leaves 49.
    gfx_set_fill_style(kEmptyFill, 4);
    gfx_bar(6, 7, 8, 8);
    EXPECT_EQ(at(6, 7), 0);
    EXPECT_EQ(at(8, 8), 0);
    EXPECT_EQ(at(9, 8), 4);
    EXPECT_EQ(lit().size(), 55u - 6u);
}

// --- circles, arcs and ellipses --------------------------------------------

TEST_F(ScreenTest, CircleHasExactRadiusAtTheAxesAndLiesOnTheCircle) {
    const int cx = 320, cy = 200;
    // Radius 0 must still give its one pixel. Radius 199 around row 200 reaches rows 1 and 399, so
    // the largest circle fits without clipping.
    for (int r : {0, 1, 2, 3, 5, 8, 13, 50, 99, 199}) {
        SCOPED_TRACE(r);
        gfx_clear_device();
        gfx_set_colour(11);
        gfx_circle(cx, cy, r);
        for (const Point& p : {Point{cx + r, cy}, Point{cx - r, cy}, Point{cx, cy + r}, Point{cx, cy - r}})
            EXPECT_EQ(at(p.first, p.second), 11);
        EXPECT_TRUE(connected(lit()));
        for (const Point& p : lit()) {
            const double d = std::hypot(p.first - cx, p.second - cy);
            EXPECT_LE(std::fabs(d - r), 0.6) << p.first << "," << p.second;
            // Eightfold symmetric.
            const int dx = p.first - cx, dy = p.second - cy;
            // One check mirrors left and right, the next swaps the two offsets. As they hold for
            // every lit pixel, together they give all eight symmetric positions.
            EXPECT_EQ(at(cx - dx, cy + dy), 11);
            EXPECT_EQ(at(cx + dy, cy + dx), 11);
        }
    }
}

TEST_F(ScreenTest, ArcCoversItsAnglesAnticlockwiseFromThreeOClock) {
    const int cx = 200, cy = 200, r = 40;
    gfx_set_colour(10);
    // Rows grow downwards on the screen, so the anticlockwise quarter from 0 to 90 degrees lies at
    // columns from cx up and rows from cy down to cy - r.
    gfx_arc(cx, cy, 0, 90, r);
    EXPECT_EQ(at(cx + r, cy), 10);  // 0 degrees
    EXPECT_EQ(at(cx, cy - r), 10);  // 90 degrees, upwards
    for (const Point& p : lit()) {
        EXPECT_GE(p.first, cx);
        EXPECT_LE(p.second, cy);
        EXPECT_NEAR(std::hypot(p.first - cx, p.second - cy), r, 0.6);
    }
    // The quarter includes both of its axis pixels; the counts below are built on that.
    const size_t quarter = lit().size();

    // 270 to 90 runs through 0: the right half.
    gfx_clear_device();
    // A start angle above the end angle is a valid arc that passes through 0, not an empty or a
    // reversed one.
    gfx_arc(cx, cy, 270, 90, r);
    EXPECT_EQ(at(cx, cy + r), 10);
    EXPECT_EQ(at(cx, cy - r), 10);
    EXPECT_EQ(at(cx - r, cy), 0);
    for (const Point& p : lit()) EXPECT_GE(p.first, cx);
    // The two quarters share the pixel at 0 degrees, so it comes off once.
    EXPECT_EQ(lit().size(), 2 * quarter - 1);

    // A whole turn is the circle.
    gfx_clear_device();
    gfx_arc(cx, cy, 0, 360, r);
    const std::set<Point> whole = lit();
    gfx_clear_device();
    gfx_circle(cx, cy, r);
    EXPECT_EQ(lit(), whole);
    // Four quarters meet in four axis pixels, each counted twice in 4 * quarter.
    EXPECT_EQ(whole.size(), 4 * quarter - 4);
}

TEST_F(ScreenTest, EllipseReachesItsFourAxisPointsAndLiesOnTheEllipse) {
    struct Radii {
        int a, b;
    };
    const int cx = 320, cy = 200;
    for (const Radii& e : {Radii{30, 10}, Radii{10, 30}, Radii{60, 1}, Radii{1, 60}, Radii{2, 2}, Radii{150, 90},
                           Radii{25, 0}}) {
        SCOPED_TRACE(testing::Message() << e.a << "x" << e.b);
        gfx_clear_device();
        gfx_set_colour(13);
        gfx_ellipse(cx, cy, 0, 360, e.a, e.b);
        for (const Point& p : {Point{cx + e.a, cy}, Point{cx - e.a, cy}, Point{cx, cy + e.b}, Point{cx, cy - e.b}})
            EXPECT_EQ(at(p.first, p.second), 13);
        EXPECT_TRUE(connected(lit()));
        // With no height the ellipse is a flat line of 2 * 25 + 1 = 51 pixels. It has to leave the
        // loop here, as the curve formula below divides by b.
        if (e.b == 0) {
            EXPECT_EQ(lit().size(), static_cast<size_t>(2 * e.a + 1));
            continue;
        }
        for (const Point& p : lit()) {
            // Within half a pixel of the true curve along a row or a column.
            const double dx = std::abs(p.first - cx), dy = std::abs(p.second - cy);
            const double a = e.a, b = e.b;
            // Where the curve is steep, a pixel close to it can be far off along its column, so
            // the smaller of the two distances counts. On the 30 x 10 ellipse, offset (30, 1) is 1
            // off along the column but only about 0.15 along the row. The 1e9 stands in where the
            // square root would be of a negative number.
            const double alongColumn = dx <= a ? std::fabs(dy - b * std::sqrt(1 - dx * dx / (a * a))) : 1e9;
            const double alongRow = dy <= b ? std::fabs(dx - a * std::sqrt(1 - dy * dy / (b * b))) : 1e9;
            EXPECT_LE(std::min(alongColumn, alongRow), 0.5) << p.first << "," << p.second;
        }
    }
    // An upper half only.
    gfx_clear_device();
    gfx_ellipse(cx, cy, 0, 180, 30, 10);
    EXPECT_EQ(at(cx + 30, cy), 13);
    EXPECT_EQ(at(cx - 30, cy), 13);
    EXPECT_EQ(at(cx, cy - 10), 13);
    EXPECT_EQ(at(cx, cy + 10), 0);
    for (const Point& p : lit()) EXPECT_LE(p.second, cy);
}

TEST_F(ScreenTest, FilledEllipseHasOutlineColourAroundFillColour) {
    const int cx = 100, cy = 100, a = 20, b = 12;
    gfx_set_colour(15);
    gfx_set_fill_style(kSolidFill, 1);
    gfx_fill_ellipse(cx, cy, a, b);
    // Outline 15 and fill 1 differ from each other and from the blank page, so the two parts can
    // be told apart below.
    EXPECT_EQ(at(cx, cy), 1);
    EXPECT_EQ(at(cx + a, cy), 15);
    EXPECT_EQ(at(cx - a, cy), 15);
    EXPECT_EQ(at(cx, cy - b), 15);
    EXPECT_EQ(at(cx, cy + b), 15);
    EXPECT_EQ(at(cx + a + 1, cy), 0);
    // The outline alone is what gfx_ellipse draws.
    std::set<Point> outline;
    for (const Point& p : lit())
        if (at(p.first, p.second) == 15) outline.insert(p);
    // Saved now because the page is cleared for the plain outline, while the row checks further
    // down still need the filled picture.
    const std::vector<uint8_t> filled = page_copy(0);
    gfx_clear_device();
    gfx_ellipse(cx, cy, 0, 360, a, b);
    EXPECT_EQ(lit(), outline);
    // Every row is one run: outline at both ends, fill between.
    for (int y = cy - b; y <= cy + b; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < kScreenWidth; ++x)
            if (filled[y * kScreenWidth + x]) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << y;
        EXPECT_EQ(filled[y * kScreenWidth + first], 15);
        EXPECT_EQ(filled[y * kScreenWidth + last], 15);
        // Outline pixels, then fill pixels, then outline pixels again.
        int x = first;
        while (x <= last && filled[y * kScreenWidth + x] == 15) ++x;
        while (x <= last && filled[y * kScreenWidth + x] == 1) ++x;
        while (x <= last && filled[y * kScreenWidth + x] == 15) ++x;
        // x gets past the last pixel only if the row is one unbroken run of outline, fill and
        // outline. The fill part may be missing, as in a row made of outline alone.
        EXPECT_EQ(x, last + 1) << "row " << y;
    }
    // Directly below the top of the ellipse the fill begins, so the outline is one pixel thick
    // there.
    EXPECT_EQ(filled[(cy - b + 1) * kScreenWidth + cx], 1);
}

// --- XOR write mode ----------------------------------------------------------

// In XOR mode a primitive on a blank page shows exactly the pixels it shows in
// copy mode (no pixel is plotted twice), and drawn twice it restores any page.
TEST_F(ScreenTest, XorOutlinesAreExactAndUndoThemselves) {
    struct Shape {
        const char* name;
        // A plain function pointer is enough, since the shapes capture nothing; colour and write
        // mode come from the screen's own state.
        void (*draw)();
    };
    // The shapes include those where parts fall together: the thin rectangle has its left and
    // right sides in one column, and the flat one has no row between top and bottom. Plotting such
    // pixels twice goes unnoticed in copy mode but makes them vanish in XOR mode.
    const Shape shapes[] = {
        {"line", [] { gfx_line(7, 390, 630, 3); }},
        {"point line", [] { gfx_line(50, 50, 50, 50); }},
        {"rectangle", [] { gfx_rectangle(100, 100, 300, 250); }},
        {"thin rectangle", [] { gfx_rectangle(10, 10, 10, 40); }},
        {"flat rectangle", [] { gfx_rectangle(10, 10, 40, 11); }},
        {"circle", [] { gfx_circle(320, 200, 77); }},
        {"small circle", [] { gfx_circle(320, 200, 1); }},
        {"arc", [] { gfx_arc(320, 200, 30, 300, 50); }},
        {"ellipse", [] { gfx_ellipse(320, 200, 0, 360, 90, 31); }},
        {"clipped circle", [] { gfx_circle(5, 5, 30); }},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        gfx_clear_device();
        gfx_set_colour(12);
        // Needed in each round, because the round before ends in XOR mode.
        gfx_set_write_mode(kCopyPut);
        s.draw();
        const std::set<Point> copied = lit();
        gfx_clear_device();
        gfx_set_write_mode(kXorPut);
        s.draw();
        // On a blank page, a pixel plotted twice is 12 ^ 12 = 0 and would be missing from the set.
        EXPECT_EQ(lit(), copied);
        for (const Point& p : copied) EXPECT_EQ(at(p.first, p.second), 12);

        fill_random(0, 15, 7);
        const std::vector<uint8_t> before = page_copy(0);
        s.draw();
        // The first drawing has to change the page, or the restored page after the second would
        // prove nothing.
        EXPECT_NE(page_copy(0), before);
        s.draw();
        EXPECT_EQ(page_copy(0), before);
    }
    // Leave the write mode as other drawing expects it.
    gfx_set_write_mode(kCopyPut);
}

// --- images ------------------------------------------------------------------

TEST_F(ScreenTest, ImagesPutBackInCopyXorAndNotModes) {
    fill_random(0, 15, 3);
    SavedImage img;
    // Both corners are part of the image: columns 10 to 49 are 40 and rows 20 to 29 are 10.
    gfx_get_image(10, 20, 49, 29, &img);
    ASSERT_EQ(img.width, 40);
    ASSERT_EQ(img.height, 10);
    const std::vector<uint8_t> before = page_copy(0);

    gfx_put_image(300, 300, img, kCopyPut);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(at(300 + x, 300 + y), before[(20 + y) * kScreenWidth + 10 + x]);
    // The pixels just left and right of the copy must be untouched, so the image is not put one
    // column too wide.
    EXPECT_EQ(at(299, 300), before[300 * kScreenWidth + 299]);
    EXPECT_EQ(at(340, 300), before[300 * kScreenWidth + 340]);

    // The same image is already at this place, and each value XORed with itself is 0.
    gfx_put_image(300, 300, img, kXorPut);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(at(300 + x, 300 + y), 0);

    // In the sixteen-colour mode the inverse stays within four bits, so value v is stored as 15 -
    // v: 3 becomes 12.
    gfx_put_image(10, 20, img, kNotPut);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(at(10 + x, 20 + y), 15 - before[(20 + y) * kScreenWidth + 10 + x]);
    // Inverting twice gives the picture back (the highlight of a menu item).
    SavedImage inverted;
    gfx_get_image(10, 20, 49, 29, &inverted);
    gfx_put_image(10, 20, inverted, kNotPut);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(at(10 + x, 20 + y), before[(20 + y) * kScreenWidth + 10 + x]);

    // OR and AND combine with what is there.
    SavedImage five{1, 1, {5}};
    // In bits 10 is 1010 and 5 is 0101: OR gives 1111, which is 15, and AND of that with 5 gives 5
    // again.
    g_screen.pages[0][0][0] = 10;
    gfx_put_image(0, 0, five, kOrPut);
    EXPECT_EQ(at(0, 0), 15);
    gfx_put_image(0, 0, five, kAndPut);
    EXPECT_EQ(at(0, 0), 5);
}

TEST_F(ScreenTest, ImageSizeCountsFourPlanesOfWholeBytesAndAHeader) {
    // Eight pixels fit in one byte per plane. The nine pixels of the next case need two, which
    // over two rows and four planes makes 16 bytes and with the header 22.
    EXPECT_EQ(gfx_image_size(0, 0, 7, 0), 6 + 4 * 1 * 1);
    EXPECT_EQ(gfx_image_size(0, 0, 8, 1), 6 + 4 * 2 * 2);
    // Corners in reverse order count the same: 640 pixels are 80 bytes a row, and rows 0 to 99 are
    // 100.
    EXPECT_EQ(gfx_image_size(639, 99, 0, 0), 6 + 4 * 80 * 100);
}

// --- modes, pages, viewport, palette ------------------------------------------

TEST_F(ScreenTest, EightColourModeKeepsThreeBitsAndInvertsWithinThem) {
    gfx_open(1);
    // In this mode only the low three bits are stored: 12 is 1100 in binary and becomes 4, and 15
    // becomes 7.
    gfx_set_colour(12);
    gfx_line(0, 0, 9, 0);
    EXPECT_EQ(at(0, 0), 4);
    gfx_put_pixel(1, 1, 15);
    EXPECT_EQ(at(1, 1), 7);
    SavedImage img{2, 1, {3, 6}};
    // The inverse is taken within three bits, 7 - 3 = 4 and 7 - 6 = 1; inverting within four would
    // need a bit that this mode does not keep.
    gfx_put_image(5, 5, img, kNotPut);
    EXPECT_EQ(at(5, 5), 4);
    EXPECT_EQ(at(6, 5), 1);
    gfx_set_write_mode(kXorPut);
    gfx_set_colour(9);  // stored as 1
    gfx_line(0, 0, 9, 0);
    // The pixel still holds the 4 of the first line, and 4 ^ 1 = 5.
    EXPECT_EQ(at(0, 0), 5);
}

TEST_F(ScreenTest, DrawingOnTheActivePageLeavesTheOtherAlone) {
    fill_random(0, 15, 11);
    const std::vector<uint8_t> page0 = page_copy(0);
    // Drawing and reading go to the active page while the visual page stays 0, so a picture can be
    // built out of sight. Even clearing the device must touch the active page only.
    gfx_set_active_page(1);
    gfx_set_visual_page(0);
    gfx_clear_device();
    gfx_set_colour(14);
    gfx_set_fill_style(kSolidFill, 2);
    gfx_bar(0, 0, 639, 399);
    gfx_circle(320, 200, 100);
    gfx_put_pixel(3, 3, 9);
    EXPECT_EQ(gfx_get_pixel(3, 3), 9);
    EXPECT_EQ(at(320, 100, 1), 14);
    EXPECT_EQ(at(0, 0, 1), 2);
    EXPECT_EQ(page_copy(0), page0);
    EXPECT_EQ(g_screen.visualPage, 0);
    gfx_set_active_page(0);
    // The same call now reads page 0, so gfx_get_pixel follows the active page just as drawing
    // does.
    EXPECT_EQ(gfx_get_pixel(3, 3), page0[3 * kScreenWidth + 3]);
    gfx_set_active_page(2);  // no such page: refused
    EXPECT_EQ(g_screen.activePage, 0);
}

TEST_F(ScreenTest, ViewportMovesTheOriginAndClips) {
    gfx_set_viewport(100, 50, 199, 149, 1);
    gfx_set_colour(15);
    gfx_put_pixel(0, 0, 7);
    EXPECT_EQ(at(100, 50), 7);
    EXPECT_EQ(gfx_get_pixel(0, 0), 7);
    // Row 10 of the viewport is row 60 of the screen. The line runs past both sides and is cut to
    // columns 100 to 199.
    gfx_line(-50, 10, 300, 10);
    // The centre is the last pixel of the viewport, (199, 149) on the screen, so only the upper
    // left quarter can be seen.
    gfx_circle(99, 99, 20);
    for (const Point& p : lit()) {
        EXPECT_GE(p.first, 100);
        EXPECT_LE(p.first, 199);
        EXPECT_GE(p.second, 50);
        EXPECT_LE(p.second, 149);
    }
    EXPECT_EQ(at(100, 60), 15);
    EXPECT_EQ(at(199, 60), 15);
    EXPECT_EQ(at(199, 129), 15);  // circle point (99, 79) inside
    gfx_set_fill_style(kSolidFill, 4);
    gfx_bar(-1000, -1000, 1000, 1000);
    // The bar covers the viewport with a non-zero colour, so the count is its whole area of 100 x
    // 100 and not a pixel beyond.
    EXPECT_EQ(lit().size(), 100u * 100u);

    // Without clipping the origin still moves, and drawing may leave it.
    gfx_set_viewport(100, 50, 199, 149, 0);
    // With the origin at (100, 50), the ends (-50, 200) and (150, 200) are (50, 250) and (250,
    // 250) on the screen, both outside the viewport.
    gfx_line(-50, 200, 150, 200);
    EXPECT_EQ(at(50, 250), 15);
    EXPECT_EQ(at(250, 250), 15);

    gfx_set_viewport(100, 50, 199, 149, 1);
    // Clears inside the viewport only; the line drawn outside it just before has to stay.
    gfx_clear_viewport();
    EXPECT_EQ(at(150, 100), 0);
    EXPECT_EQ(at(50, 250), 15);
    gfx_clear_device();
    EXPECT_TRUE(lit().empty());
    // Clearing the device also sets the viewport back to the whole screen. The refused call
    // further down must leave that setting as it is.
    EXPECT_EQ(g_screen.view.left, 0);
    EXPECT_EQ(g_screen.view.right, kScreenWidth - 1);
    gfx_set_viewport(10, 10, 700, 20, 1);  // outside the screen: refused
    EXPECT_EQ(g_screen.view.right, kScreenWidth - 1);
}

TEST_F(ScreenTest, PaletteHoldsTheStandardColoursAndTakesNewEntries) {
    struct Entry {
        int index;
        uint8_t r, g, b;
    };
    const Entry standard[] = {{0, 0, 0, 0},       {1, 0, 0, 170},      {6, 170, 85, 0},    {7, 170, 170, 170},
                              {8, 85, 85, 85},    {9, 85, 85, 255},    {12, 255, 85, 85},  {14, 255, 255, 85},
                              {15, 255, 255, 255}};
    uint8_t rgb[3];
    for (const Entry& e : standard) {
        gfx_palette_rgb(e.index, rgb);
        EXPECT_EQ(rgb[0], e.r) << e.index;
        EXPECT_EQ(rgb[1], e.g) << e.index;
        EXPECT_EQ(rgb[2], e.b) << e.index;
    }
    // Components come in on a smaller scale than they are read back in: 15 is full strength and
    // reads as 255.
    gfx_set_rgb_palette(12, 15, 0, 0);
    gfx_palette_rgb(12, rgb);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 0);

    gfx_open(1);
    // In this mode each bit of the index is one full colour: bit 0 blue, bit 1 green, bit 2 red.
    // Index 6 is 4 + 2, red and green together, which gives yellow.
    const Entry digital[] = {{1, 0, 0, 255}, {2, 0, 255, 0}, {4, 255, 0, 0}, {6, 255, 255, 0}, {7, 255, 255, 255}};
    for (const Entry& e : digital) {
        gfx_palette_rgb(e.index, rgb);
        EXPECT_EQ(rgb[0], e.r) << e.index;
        EXPECT_EQ(rgb[1], e.g) << e.index;
        EXPECT_EQ(rgb[2], e.b) << e.index;
    }
    gfx_set_rgb_palette(4, 0, 0, 15);  // only the 16-colour mode takes entries
    // Entry 4 must still be its full red, not the blue just offered.
    gfx_palette_rgb(4, rgb);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[2], 0);
}

// --- planes ----------------------------------------------------------------------

TEST_F(ScreenTest, PlanesHoldEightyBytesARowLeftmostPixelInBitSeven) {
    gfx_put_pixel(0, 0, 1);      // blue
    gfx_put_pixel(9, 1, 4);      // red
    gfx_put_pixel(639, 399, 2);  // green
    gfx_put_pixel(16, 2, 15);    // all three; intensity is not kept
    std::vector<uint8_t> planes[3];
    planes_from_page(0, planes);
    for (const auto& p : planes) ASSERT_EQ(p.size(), static_cast<size_t>(kPlaneBytes));
    // Pixel x of row y is in byte y * 80 + x / 8, at bit 7 - x % 8. For (9, 1) that is byte 81 and
    // bit 6, 0x40; the last pixel of the page is bit 0 of the last byte.
    EXPECT_EQ(planes[kBluePlane][0], 0x80);
    EXPECT_EQ(planes[kRedPlane][80 + 1], 0x40);
    EXPECT_EQ(planes[kGreenPlane][kPlaneBytes - 1], 0x01);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(planes[p][160 + 2], 0x80);
    int bits = 0;
    for (const auto& p : planes)
        for (uint8_t byte : p)
            for (; byte; byte &= static_cast<uint8_t>(byte - 1)) ++bits;
    // Three pixels set one bit each and the pixel of colour 15 sets three. A total of 6 rules out
    // stray bits anywhere else in the planes.
    EXPECT_EQ(bits, 6);

    gfx_set_active_page(1);
    planes_to_page(1, planes);
    // Three planes cannot hold the fourth bit, so the pixel drawn as 15 comes back as 7.
    EXPECT_EQ(at(16, 2, 1), 7);
    EXPECT_EQ(at(9, 1, 1), 4);
}

TEST_F(ScreenTest, EightColourPageSurvivesPlanesExactlyAndShortPlanesKeepTheRest) {
    gfx_open(1);
    // The mask of 7 keeps to the three bits that planes can hold; with 15 the trip there and back
    // would lose some.
    fill_random(0, 7, 21);
    const std::vector<uint8_t> page0 = page_copy(0);
    std::vector<uint8_t> planes[3];
    planes_from_page(0, planes);
    // Page 1 gets other contents first, so equality with page 0 means that planes_to_page has
    // written every pixel and also cleared bits that were set.
    fill_random(1, 15, 5);
    planes_to_page(1, planes);
    EXPECT_EQ(page_copy(1), page0);

    // Planes of 80 bytes set the top row; below it the page keeps its pixels.
    std::memset(g_screen.pages[1], 6, sizeof g_screen.pages[1]);
    // Eighty bytes are 640 pixels, exactly one row. Only the first plane has its bits set, so the
    // top row becomes colour 1, while row 1 has no plane data and keeps its 6.
    std::vector<uint8_t> shortPlanes[3] = {std::vector<uint8_t>(80, 0xFF), std::vector<uint8_t>(80, 0),
                                           std::vector<uint8_t>(80, 0)};
    planes_to_page(1, shortPlanes);
    EXPECT_EQ(at(0, 0, 1), 1);
    EXPECT_EQ(at(639, 0, 1), 1);
    EXPECT_EQ(at(0, 1, 1), 6);
}

}  // namespace
