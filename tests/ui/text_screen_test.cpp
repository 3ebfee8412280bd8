// The text layer: cells, colours, the cursor, scrolling and how the layer is
// laid over the graphics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// 'A' of the VGA 8 x 16 console font, as console-setup-linux ships it.
const char* const kGlyphA16[16] = {
    "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
    "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........",
};

// Gives each test a layer in a known state. g_text is a global that outlives a test, so the cells,
// cursor and colour left by an earlier one are reset in SetUp. The helpers build a pixel buffer
// and shape it for text_compose.
class TextScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_open(0);
        text_colour(15);
        text_clear();
    }
    // A picture the size of the screen, every pixel `colour`.
    static std::vector<uint8_t> picture(uint8_t colour) {
        return std::vector<uint8_t>(static_cast<size_t>(kScreenWidth) * kScreenHeight, colour);
    }
    // Views the flat buffer as rows of 640 pixels, the shape text_compose takes, without copying.
    // The pointer is good only while the vector lives and is not resized, and 640 must stay equal
    // to kScreenWidth, since the tests index the same buffer by y * kScreenWidth + x.
    static uint8_t (*rows_of(std::vector<uint8_t>& p))[640] {
        return reinterpret_cast<uint8_t (*)[640]>(p.data());
    }
};

TEST_F(TextScreenTest, PrintfPutsBytesAndColourInTheCellsFromTheCursor) {
    text_goto(67, 8);
    text_colour(3);
    text_printf("%+02d\337%02d'", 5, 7);
    // An octal escape takes at most three digits, so \337 ends before the 07 that follows it.
    const char expect[] = "+5\33707'";  // six bytes
    for (int i = 0; i < 6; ++i) {
        // text_goto counts from 1 and cells from 0: column 67, row 8 is cells[7][66]. The cast
        // matters because \337 is negative where char is signed.
        EXPECT_EQ(g_text.cells[7][66 + i].ch, static_cast<uint8_t>(expect[i])) << i;
        EXPECT_EQ(g_text.cells[7][66 + i].colour, 3) << i;
    }
    EXPECT_EQ(g_text.cells[7][65].ch, ' ');
    EXPECT_EQ(g_text.cells[7][72].ch, ' ');
    // 67 plus six bytes: the cursor rests on the cell after the last one written.
    EXPECT_EQ(g_text.column, 73);
    EXPECT_EQ(g_text.row, 8);

    const std::string row = text_row(8);
    ASSERT_EQ(row.size(), 80u);
    EXPECT_EQ(row, std::string(66, ' ') + "+5\33707'" + std::string(8, ' '));
    EXPECT_EQ(text_row(7), std::string(80, ' '));
    EXPECT_EQ(text_row(0), std::string(80, ' '));   // outside the layer: blanks
    EXPECT_EQ(text_row(26), std::string(80, ' '));
}

TEST_F(TextScreenTest, LongOutputWrapsAndNewlineStartsTheNextRow) {
    // Longer than any line buffer: 300 characters from (1,1) fill three rows
    // and 60 cells of the fourth.
    const std::string text(300, 'x');
    text_goto(1, 1);
    text_printf("%s", text.c_str());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(text_row(r), std::string(80, 'x'));
    EXPECT_EQ(text_row(4), std::string(60, 'x') + std::string(20, ' '));
    EXPECT_EQ(g_text.column, 61);
    EXPECT_EQ(g_text.row, 4);

    text_goto(10, 6);
    text_write("ab\ncd");
    // The blank in column 12 shows that the newline itself takes no cell; "cd" then starts in
    // column 1 of the row below.
    EXPECT_EQ(text_row(6).substr(9, 3), "ab ");
    EXPECT_EQ(text_row(7).substr(0, 3), "cd ");
    EXPECT_EQ(g_text.column, 3);
    EXPECT_EQ(g_text.row, 7);
}

TEST_F(TextScreenTest, GotoIsOneBasedAndKeptOnTheLayer) {
    text_goto(1, 1);
    text_write("A");
    EXPECT_EQ(g_text.cells[0][0].ch, 'A');
    text_goto(80, 25);
    EXPECT_EQ(g_text.column, 80);
    EXPECT_EQ(g_text.row, 25);
    // Column and row are clamped separately: column 0 becomes 1 and row 99 becomes 25.
    text_goto(0, 99);
    EXPECT_EQ(g_text.column, 1);
    EXPECT_EQ(g_text.row, 25);
    text_goto(200, -3);
    EXPECT_EQ(g_text.column, 80);
    EXPECT_EQ(g_text.row, 1);
}

TEST_F(TextScreenTest, WritingPastTheBottomRowScrollsUp) {
    for (int r = 1; r <= 25; ++r) {
        text_goto(1, r);
        text_printf("row %d", r);
    }
    text_colour(4);
    text_goto(1, 25);
    text_write("\nnew");
    // The trailing blank tells "row 2" from "row 20" to "row 25". One newline on the bottom row
    // moved the text up by one, so "row 1" is gone.
    EXPECT_EQ(text_row(1).substr(0, 6), "row 2 ");
    EXPECT_EQ(text_row(24).substr(0, 6), "row 25");
    EXPECT_EQ(text_row(25), "new" + std::string(77, ' '));
    EXPECT_EQ(g_text.cells[24][0].colour, 4);
    EXPECT_EQ(g_text.row, 25);
    EXPECT_EQ(g_text.column, 4);

    // Running off the last column of the bottom row scrolls as well.
    text_goto(79, 25);
    // y and z take columns 79 and 80, so ! needs a new row: the line with yz moves up to row 24,
    // and "row 25", already on 24, to 23.
    text_write("yz!");
    EXPECT_EQ(text_row(24).substr(78, 2), "yz");
    EXPECT_EQ(text_row(25), std::string("!").append(79, ' '));
    EXPECT_EQ(text_row(23).substr(0, 6), "row 25");

    text_clear();
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(text_row(r), std::string(80, ' '));
    EXPECT_EQ(g_text.column, 1);
    EXPECT_EQ(g_text.row, 1);
}

TEST_F(TextScreenTest, ComposeDrawsGlyphPixelsInTheCellColourOverTheGraphics) {
    text_goto(3, 2);
    text_colour(12);
    text_write("A");
    std::vector<uint8_t> p = picture(6);
    text_compose(rows_of(p));
    // Cell (3,2) covers x 16..23, y 16..31.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool inCell = x >= 16 && x < 24 && y >= 16 && y < 32;
            // The && stops before the glyph table is indexed for a pixel outside the cell, where y
            // - 16 or x - 16 would be out of range.
            const int want = inCell && kGlyphA16[y - 16][x - 16] == '#' ? 12 : 6;
            ASSERT_EQ(p[static_cast<size_t>(y) * kScreenWidth + x], want) << x << "," << y;
        }

    // The last cell of row 24, and the 8-colour mode reducing colour 12 to 4.
    text_goto(80, 24);
    text_colour(9);
    // Row 24 leaves a row below, so moving on from column 80 cannot scroll away the A, which is
    // still in the layer and is composed again.
    text_write("\337");
    // A global switch, on for this one compose and off again before the checks. 12 becomes 4 and 9
    // becomes 1, so a pixel left in its full colour is counted as elsewhere.
    g_screen.eightColour = 1;
    std::vector<uint8_t> q = picture(0);
    text_compose(rows_of(q));
    g_screen.eightColour = 0;
    long inA = 0, inDegree = 0, elsewhere = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const uint8_t v = q[static_cast<size_t>(y) * kScreenWidth + x];
            if (v == 0) continue;
            if (x >= 16 && x < 24 && y >= 16 && y < 32 && v == 4)
                ++inA;
            else if (x >= 632 && y >= 368 && y < 384 && v == 1)
                ++inDegree;
            else
                ++elsewhere;
        }
    EXPECT_GT(inA, 20);
    EXPECT_GT(inDegree, 6);
    EXPECT_EQ(elsewhere, 0);
    // The degree cell draws a ring: hollow in its middle.
    const auto at = [&q](int x, int y) { return q[static_cast<size_t>(y) * kScreenWidth + x]; };
    // Both start outside the cell's range: if no pixel is found, top stays 400 and bottom -1, and
    // the ASSERT_LT below fails.
    int top = 400, bottom = -1;
    for (int y = 368; y < 384; ++y)
        for (int x = 632; x < 640; ++x)
            if (at(x, y)) {
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
    ASSERT_LT(top, bottom);
    EXPECT_LT(bottom, 368 + 9);  // high in the cell
    const int mid = (top + bottom) / 2;
    int first = -1, last = -1;
    for (int x = 632; x < 640; ++x)
        if (at(x, mid)) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_EQ(at((first + last) / 2, mid), 0) << "middle of the ring";
    // With the outer strokes at least two columns apart, the middle pixel tested above lies
    // between them and is not a stroke itself.
    EXPECT_GE(last - first, 2);
}

TEST_F(TextScreenTest, BlankCellsLeaveTheGraphicsAlone) {
    // Spaces in any colour and a cleared layer draw nothing.
    text_colour(14);
    text_goto(1, 1);
    text_write("          ");
    std::vector<uint8_t> p = picture(9);
    // Colours 0 to 15 repeat along the row, so a blank cell painted in any one colour would change
    // some pixel beneath it.
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i % 16);
    const std::vector<uint8_t> before = p;
    text_compose(rows_of(p));
    EXPECT_TRUE(p == before);
}

}  // namespace
