// Graphics text: the 8 x 8 bitmap font to the pixel, the stroke fonts by size
// and placement.
#include <gtest/gtest.h>

#include <string>

#include "ui/screen.h"

namespace {

// SetUp paints the whole page in this colour, and drawn_box counts each pixel of another colour as
// drawn. Text drawn in colour 7 would therefore be invisible to these tests, while colour 0 shows
// up.
constexpr int kBackground = 7;

// Pixels (of the active page) that are not the background colour.
struct Box {
    // The box starts inside out, so the first drawn pixel sets all four edges at once. On a blank
    // page it stays that way with count 0, and the edges then mean nothing; check count before
    // using them.
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
    long count = 0;
};

Box drawn_box() {
    Box b;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (gfx_get_pixel(x, y) == kBackground) continue;
            ++b.count;
            if (x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (y < b.top) b.top = y;
            if (y > b.bottom) b.bottom = y;
        }
    return b;
}

// Compared with drawn_box().count, this shows whether everything drawn has the one colour.
long count_of(int colour) {
    long n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) n += gfx_get_pixel(x, y) == colour;
    return n;
}

// 'A' of the VGA 8 x 8 console font, as console-setup-linux ships it.
const char* const kGlyphA8[8] = {
    "..###...", ".##.##..", "##...##.", "#######.", "##...##.", "##...##.", "##...##.", "........",
};

class FontsTest : public ::testing::Test {
protected:
    // Also called from inside tests to get a blank page again. It puts the default font back as
    // well, so such a test must set its text style after the call and not before.
    void SetUp() override {
        gfx_open(0);
        gfx_set_fill_style(kSolidFill, kBackground);
        gfx_bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
        gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    }
};

TEST_F(FontsTest, BitmapGlyphIsDrawnToThePixelInTheDrawingColour) {
    gfx_set_colour(14);
    gfx_out_text_xy(100, 50, "A");
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(gfx_get_pixel(100 + c, 50 + r), kGlyphA8[r][c] == '#' ? 14 : kBackground)
                << "row " << r << " column " << c;
    // The last column and the last row of the glyph are empty, so the box ends at 100 + 6 and 50 +
    // 6 although the cell is 8 x 8.
    const Box b = drawn_box();
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.right, 106);
    EXPECT_EQ(b.top, 50);
    EXPECT_EQ(b.bottom, 56);
}

TEST_F(FontsTest, BitmapWidthIsEightPixelsACharacterTimesSize) {
    // Twelve characters, so size 4 gives 8 * 12 * 4 = 384 pixels of width and 32 of height.
    const std::string label = "Version 1.01";
    for (int size = 1; size <= 4; ++size) {
        gfx_set_text_style(kDefaultFont, kHorizDir, size);
        EXPECT_EQ(gfx_text_width(label.c_str()), 8 * 12 * size);
        EXPECT_EQ(gfx_text_height(label.c_str()), 8 * size);
    }
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    EXPECT_EQ(gfx_text_width(""), 0);
    // Second character starts 8 pixels on: "AA" is the glyph twice.
    gfx_set_colour(1);
    gfx_out_text_xy(0, 0, "AA");
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(gfx_get_pixel(c, r), gfx_get_pixel(c + 8, r));
}

TEST_F(FontsTest, BitmapSizeScalesEachPixelToABlock) {
    gfx_set_colour(4);
    gfx_set_text_style(kDefaultFont, kHorizDir, 3);
    gfx_out_text_xy(200, 100, "A");
    // Dividing by the size leads from a screen pixel back to its glyph pixel: column 7 of row 0
    // comes from glyph column 7 / 3 = 2, a '#', and must be colour 4.
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 24; ++c)
            ASSERT_EQ(gfx_get_pixel(200 + c, 100 + r), kGlyphA8[r / 3][c / 3] == '#' ? 4 : kBackground)
                << "row " << r << " column " << c;
}

TEST_F(FontsTest, DegreeByteDrawsAHollowRing) {
    gfx_set_colour(0);
    gfx_out_text_xy(300, 200, "\337");
    const Box b = drawn_box();
    ASSERT_GT(b.count, 0);
    // At least three pixels each way, the least that leaves room for an empty middle between two
    // sides.
    EXPECT_GE(b.right - b.left, 2);
    EXPECT_GE(b.bottom - b.top, 2);
    // A ring: its middle is empty, its four sides are not.
    const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    EXPECT_EQ(gfx_get_pixel(cx, cy), kBackground);
    EXPECT_EQ(gfx_get_pixel(cx, b.top), 0);
    EXPECT_EQ(gfx_get_pixel(cx, b.bottom), 0);
    EXPECT_EQ(gfx_get_pixel(b.left, cy), 0);
    EXPECT_EQ(gfx_get_pixel(b.right, cy), 0);
    // A degree mark sits high in the cell.
    EXPECT_LE(b.bottom, 200 + 4);
}

TEST_F(FontsTest, UnmappedBytesAreBlankButTakeTheirCell) {
    gfx_set_colour(15);
    // Octal escapes for the bytes 1, 128 and 255. Where plain char is signed the last two are
    // negative, so this also covers characters outside 0 to 127. Three cells of 8 pixels give the
    // 24 below.
    gfx_out_text_xy(10, 10, "\001\200\377");
    EXPECT_EQ(drawn_box().count, 0);
    EXPECT_EQ(gfx_text_width("\001\200\377"), 24);
}

TEST_F(FontsTest, TextIsPlacedRelativeToTheViewportAndClipped) {
    // The viewport is four columns wide, 100 to 103, so only glyph columns 0 to 3 may appear.
    gfx_set_viewport(100, 50, 103, 399, 1);
    gfx_set_colour(2);
    gfx_out_text_xy(0, 0, "A");
    // The full viewport has to be back before the check, because gfx_get_pixel counts from the
    // viewport's origin too and would otherwise read shifted positions.
    gfx_set_viewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, 1);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const int want = (c <= 3 && kGlyphA8[r][c] == '#') ? 2 : kBackground;
            EXPECT_EQ(gfx_get_pixel(100 + c, 50 + r), want) << "row " << r << " column " << c;
        }
}

TEST_F(FontsTest, VerticalBitmapTextReadsUpwards) {
    gfx_set_colour(5);
    gfx_set_text_style(kDefaultFont, kVertDir, 1);
    gfx_out_text_xy(50, 60, "AB");
    // The box is 8 wide and 16 high; 'A' is the lower cell, turned
    // anticlockwise: glyph (row r, column c) lands at (50 + r, 60 + 15 - c).
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(gfx_get_pixel(50 + r, 75 - c), kGlyphA8[r][c] == '#' ? 5 : kBackground)
                << "row " << r << " column " << c;
    // The loop above compares only the 'A'; the box makes sure that the 'B' in the upper cell
    // stays inside the 8 x 16 area as well.
    const Box b = drawn_box();
    EXPECT_GE(b.left, 50);
    EXPECT_LE(b.right, 57);
    EXPECT_GE(b.top, 60);
    EXPECT_LE(b.bottom, 75);
}

struct StrokeCase {
    int font;
    const char* name;
};

// For sizes 1..4: width and height grow with the size, and every pixel lies
// in the box (x, y)..(x + width, y + height).
TEST_F(FontsTest, StrokeTextGrowsWithSizeAndStaysInItsBox) {
    const StrokeCase fonts[] = {{kSmallFont, "Small"}, {kTriplexFont, "Triplex"}};
    const char* const text = "M31 Sgr(g)";
    for (const StrokeCase& f : fonts) {
        // Starting from zero makes size 1 prove that it has a width, a height and some pixels;
        // later sizes must exceed the size before.
        int lastWidth = 0, lastHeight = 0;
        long lastCount = 0;
        for (int size = 1; size <= 4; ++size) {
            // Clears the text of the previous size, which would otherwise widen the box and add to
            // the count.
            SetUp();
            gfx_set_text_style(f.font, kHorizDir, size);
            gfx_set_colour(12);
            const int w = gfx_text_width(text), h = gfx_text_height(text);
            EXPECT_GT(w, lastWidth) << f.name << " size " << size;
            EXPECT_GT(h, lastHeight) << f.name << " size " << size;
            gfx_out_text_xy(20, 30, text);
            const Box b = drawn_box();
            EXPECT_GT(b.count, lastCount) << f.name << " size " << size;
            EXPECT_GE(b.left, 20) << f.name << " size " << size;
            EXPECT_LE(b.right, 20 + w) << f.name << " size " << size;
            EXPECT_GE(b.top, 30) << f.name << " size " << size;
            EXPECT_LE(b.bottom, 30 + h) << f.name << " size " << size;
            // Every pixel that differs from the background has the drawing colour, so strokes
            // leave no other colours behind.
            EXPECT_EQ(count_of(12), b.count) << f.name << " size " << size;
            lastWidth = w;
            lastHeight = h;
            lastCount = b.count;
        }
    }
}

TEST_F(FontsTest, TriplexTitleFitsTheTitleScreen) {
    gfx_set_text_style(kTriplexFont, kHorizDir, 4);
    // The limits fit the position used below: from (259, 119) the widest text allowed ends at 259
    // + 140 = 399 and the highest at 119 + 40 = 159.
    const int w = gfx_text_width("Z E D A");
    EXPECT_GE(w, 120);
    EXPECT_LE(w, 140);
    const int h = gfx_text_height("Z E D A");
    EXPECT_GE(h, 30);
    EXPECT_LE(h, 40);
    gfx_set_colour(15);
    gfx_out_text_xy(259, 119, "Z E D A");
    const Box b = drawn_box();
    // Within (259,119)-(399,159): clear of "Version 1.01" at y = 160, and
    // roughly centred on the 640-pixel screen.
    EXPECT_GE(b.left, 259);
    EXPECT_LE(b.right, 399);
    EXPECT_GE(b.top, 119);
    EXPECT_LE(b.bottom, 159);
    EXPECT_NEAR((b.left + b.right) / 2, 320, 15);
    // Capitals stand 18 to 24 pixels tall; all drawn in the drawing colour.
    EXPECT_GE(b.bottom - b.top + 1, 18);
    EXPECT_LE(b.bottom - b.top + 1, 24);
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
            const int p = gfx_get_pixel(x, y);
            ASSERT_TRUE(p == kBackground || p == 15) << x << "," << y;
        }
}

TEST_F(FontsTest, SmallLabelsAtSizeFourFitAnEightPixelPitch) {
    gfx_set_text_style(kSmallFont, kHorizDir, 4);
    gfx_set_colour(14);
    gfx_out_text_xy(100, 100, "HX");
    // Measured before anything else is drawn, since drawn_box takes in the whole page. Both edges
    // belong to the box, hence the + 1 in the heights.
    const Box caps = drawn_box();
    EXPECT_GE(caps.bottom - caps.top + 1, 6);
    EXPECT_LE(caps.bottom - caps.top + 1, 8);
    // Two numbers written 8 pixels apart do not touch.
    SetUp();
    gfx_set_text_style(kSmallFont, kHorizDir, 4);
    gfx_set_colour(14);
    gfx_out_text_xy(100, 100, "18");
    // The box of the upper number has to be taken before the lower one is drawn, or it would cover
    // both.
    const Box first = drawn_box();
    gfx_set_colour(9);
    gfx_out_text_xy(100, 108, "27");
    // The second number has its own colour, so a 9 inside the first box can only come from the
    // lower text reaching up into the upper.
    for (int x = first.left; x <= first.right; ++x)
        for (int y = first.top; y <= first.bottom; ++y) ASSERT_NE(gfx_get_pixel(x, y), 9) << x << "," << y;
    // For three digits this allows 5 to 8 pixels each.
    const int w = gfx_text_width("123");
    EXPECT_GE(w, 15);
    EXPECT_LE(w, 24);
}

TEST_F(FontsTest, VerticalStrokeTextIsTheHorizontalTurned) {
    gfx_set_text_style(kTriplexFont, kHorizDir, 4);
    gfx_set_colour(1);
    gfx_out_text_xy(100, 20, "ZEDA");
    const Box across = drawn_box();
    SetUp();
    gfx_set_text_style(kTriplexFont, kVertDir, 4);
    gfx_set_colour(1);
    gfx_out_text_xy(100, 20, "ZEDA");
    const Box up = drawn_box();
    // A quarter turn swaps the extents: the width of the upright text becomes the height of the
    // turned one, and the other way round.
    EXPECT_EQ(up.right - up.left, across.bottom - across.top);
    EXPECT_EQ(up.bottom - up.top, across.right - across.left);
    // Turned anticlockwise, the top of the letters faces left, so the gap above the horizontal
    // text reappears as the gap to the left of the vertical text.
    EXPECT_EQ(up.left - 100, across.top - 20);
    EXPECT_GE(up.top, 20);
    // The style is still vertical here, yet gfx_text_width serves as the length along the text,
    // which now runs down the screen.
    EXPECT_LE(up.bottom, 20 + gfx_text_width("ZEDA"));
}

TEST_F(FontsTest, StrokeDegreeAndSizesOutsideTheRange) {
    gfx_set_text_style(kTriplexFont, kHorizDir, 4);
    gfx_set_colour(0);
    gfx_out_text_xy(300, 100, "\337");
    const Box b = drawn_box();
    ASSERT_GT(b.count, 0);
    const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    EXPECT_EQ(gfx_get_pixel(cx, cy), kBackground);

    // Sizes are held to a range: 0 must measure like 1, and 99 like 10. The last check makes sure
    // that the two ends differ, so that equal widths cannot come from the size being ignored.
    gfx_set_text_style(kTriplexFont, kHorizDir, 0);
    const int w1 = gfx_text_width("ZEDA");
    gfx_set_text_style(kTriplexFont, kHorizDir, 1);
    EXPECT_EQ(gfx_text_width("ZEDA"), w1);
    gfx_set_text_style(kTriplexFont, kHorizDir, 99);
    const int w99 = gfx_text_width("ZEDA");
    gfx_set_text_style(kTriplexFont, kHorizDir, 10);
    EXPECT_EQ(gfx_text_width("ZEDA"), w99);
    EXPECT_GT(w99, w1);
}

}  // namespace
