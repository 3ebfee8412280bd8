// Buttons, dialog frames and icons, to the pixel.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/screen.h"
#include "ui/widgets.h"

namespace {

// Top left pixel of the button's face. The bevel lies outside it, from -2 to +50 across and -2 to
// +18 down, so the button needs free page on each side.
constexpr int kX = 100, kY = 60;

// One expected pixel, as an offset from (kX, kY), so negative values reach the bevel lines left of
// and above the face.
struct Probe {
    int dx, dy, colour;
};

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_open(0);
        gfx_set_active_page(0);
        grey_page();
    }
    // Repaints the whole 640 x 400 page in colour 7. The probes just outside a button expect this
    // grey, and a repaint removes the button drawn before.
    static void grey_page() {
        gfx_set_fill_style(kSolidFill, 7);
        gfx_bar(0, 0, 639, 399);
    }
    static int px(int x, int y) { return gfx_get_pixel(x, y); }
};

// The bevel of each look, edges and the corners where two lines meet (the
// later line wins).
TEST_F(WidgetsTest, RaisedAndPressedLooks) {
    // At (-2, 18) the left line (15) and the bottom line (0) meet, and 0 shows that the bottom one
    // is drawn later. Offsets -3 and 51 are page again.
    const Probe raised[] = {
        {10, 10, 11},  {-1, 5, 11},  {5, -1, 11},  {-2, 5, 15}, {5, -2, 15}, {50, -2, 15},
        {-1, -2, 15},  {5, 18, 0},   {50, 5, 0},   {-2, 18, 0}, {50, 18, 0}, {5, 17, 3},
        {49, 5, 3},    {49, 17, 3},  {-1, 17, 3},  {49, 0, 3},  {51, 5, 7},  {-3, 5, 7},
    };
    button_draw_raised(kX, kY, "      ");
    for (const Probe& p : raised)
        EXPECT_EQ(px(kX + p.dx, kY + p.dy), p.colour) << "raised at " << p.dx << "," << p.dy;

    grey_page();
    // (49, -1) reads page grey between the dark line ending at 48 and the light one at 50, so the
    // page has to be repainted before this look is drawn.
    const Probe pressed[] = {
        {10, 10, 3}, {-1, 5, 0},  {5, -1, 0},  {48, -1, 0}, {49, -1, 7}, {5, 17, 15}, {49, 5, 15},
        {5, 18, 15}, {50, 5, 15}, {0, 5, 3},   {5, 0, 3},   {-2, 5, 3},  {5, -2, 3},  {-2, 18, 3},
        {-1, 17, 15}, {50, -1, 15}, {-1, -1, 0}, {50, -2, 3}, {51, 5, 7},
    };
    button_draw_pressed(kX, kY, "      ");
    for (const Probe& p : pressed)
        EXPECT_EQ(px(kX + p.dx, kY + p.dy), p.colour) << "pressed at " << p.dx << "," << p.dy;
}

TEST_F(WidgetsTest, LabelHasWhiteShadowWhenRaised) {
    button_draw_raised(kX, kY, "IIIIII");
    // The area stops short of the bevel lines that use 0 and 15, so pixels of these colours can
    // only come from the label.
    int black = 0, white = 0;
    for (int y = kY; y <= kY + 16; ++y)
        for (int x = kX; x <= kX + 48; ++x) {
            black += px(x, y) == 0;
            white += px(x, y) == 15;
        }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
}

TEST_F(WidgetsTest, PressedThenRaisedLeavesExactlyTheRaisedLook) {
    button_draw(kX, kY, "Cancel", 0);
    // The area reaches two pixels past the bevel, so anything the pressed look left behind is
    // caught. Both loops must run in the same order, because i pairs the pixels.
    std::vector<int> expected;
    for (int y = kY - 4; y <= kY + 20; ++y)
        for (int x = kX - 4; x <= kX + 52; ++x) expected.push_back(px(x, y));

    grey_page();
    button_draw(kX, kY, "Cancel", 1);
    button_draw(kX, kY, "Cancel", 0);
    size_t i = 0;
    for (int y = kY - 4; y <= kY + 20; ++y)
        for (int x = kX - 4; x <= kX + 52; ++x, ++i)
            ASSERT_EQ(px(x, y), expected[i]) << "at " << x << "," << y;
}

TEST_F(WidgetsTest, ToggleUsesTheStrictHitRule) {
    struct Case {
        int mx, my, toggles;
    } cases[] = {
        {kX + 20, kY + 8, 1},   // well inside
        {kX, kY + 8, 0},        // the face's left edge column
        {kX + 1, kY + 8, 1},    // one pixel inside
        {kX + 20, kY, 0},       // the top row
        {kX + 20, kY + 1, 1},
        {kX + 48, kY + 8, 0},   // right edge
        {kX + 47, kY + 15, 1},
        {kX + 20, kY + 16, 0},  // bottom edge
    };
    // A click counts when 0 < dx < 48 and 0 < dy < 16 from the face's corner: 1 and 47 toggle, 0
    // and 48 do not.
    for (const Case& c : cases) {
        int state = 0;
        // The button stands at base + offset.
        button_toggle_on_click(kX - 30, kY - 20, c.mx, c.my, 30, 20, "  OK  ", &state);
        EXPECT_EQ(state, c.toggles) << c.mx - kX << "," << c.my - kY;
        if (c.toggles) {
            EXPECT_EQ(px(kX + 10, kY + 12), 3) << "redrawn pressed";
        }
        // Puts the raised look back, so the next pressed check cannot pass on pixels left from
        // this case.
        button_draw_raised(kX, kY, "  OK  ");
    }
    int state = 1;
    button_toggle_on_click(kX, kY, kX + 5, kY + 5, 0, 0, "  OK  ", &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(px(kX + 10, kY + 12), 11) << "redrawn raised";
}

TEST_F(WidgetsTest, ValueBoxAndDialogFrame) {
    // Five characters of 8 pixels make 40, and both ends are painted: columns 20 to 60, with 61
    // still page.
    value_box(20, 30, "12:34", 15, 0, kSolidFill);
    EXPECT_EQ(px(20, 30 + 16), 0);
    EXPECT_EQ(px(20 + 40, 30), 0);
    EXPECT_EQ(px(20 + 41, 30), 7) << "the box is 8 pixels a character";
    int white = 0;
    for (int y = 30; y < 46; ++y)
        for (int x = 20; x < 60; ++x) white += px(x, y) == 15;
    EXPECT_GT(white, 0);

    // The last two numbers are extents: 200 + 270 and 100 + 100 give the far corner (470, 200),
    // which belongs to the frame. Inwards come two white pixels, a black one, then the face.
    dialog_frame(200, 100, 270, 100);
    EXPECT_EQ(px(200, 150), 15);
    EXPECT_EQ(px(201, 150), 15);
    EXPECT_EQ(px(202, 150), 0);
    EXPECT_EQ(px(203, 150), 11);
    EXPECT_EQ(px(470, 200), 15);
    EXPECT_EQ(px(468, 198), 0);
    EXPECT_EQ(px(471, 150), 7);
    EXPECT_EQ(gfx_get_colour(), 15);
}

TEST_F(WidgetsTest, TitleBarIcons) {
    square_icon_raised();
    EXPECT_EQ(px(408, 10), 15);
    EXPECT_EQ(px(424, 10), 0);
    EXPECT_EQ(px(409, 6), 11);
    EXPECT_EQ(px(415, 10), 3);
    // Drawn straight over the raised icon: the probes swap 15 with 0 and 11 with 3.
    square_icon_pressed();
    EXPECT_EQ(px(408, 10), 0);
    EXPECT_EQ(px(424, 10), 15);
    EXPECT_EQ(px(409, 6), 3);
    EXPECT_EQ(px(415, 10), 11);

    close_icon_raised();
    EXPECT_EQ(px(617, 6), 11);
    EXPECT_EQ(px(619, 8), 0);
    EXPECT_EQ(px(627, 8), 0);
    EXPECT_EQ(px(623, 11), 0);
    EXPECT_EQ(px(615, 10), 15);
    EXPECT_EQ(px(631, 10), 0);
    close_icon_pressed();
    EXPECT_EQ(px(617, 6), 3);
    EXPECT_EQ(px(619, 8), 15);
    EXPECT_EQ(px(615, 10), 0);
    EXPECT_EQ(px(631, 10), 15);
}

}  // namespace
