// The pull-down menu and the menu bar, driven by scripted pointer input.
#include <gtest/gtest.h>

#include <vector>

#include "shell/menus.h"
#include "tests/support/scripted_input.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"

namespace {

const char* const kMenu[] = {"  System   ", " About...  ", " OS Shell  ", " Quit      ", " Main Menu "};
constexpr int kX = 350, kY = 50, kW = 11, kN = 4;

std::vector<uint8_t> page_copy() {
    const uint8_t* p = &g_screen.pages[g_screen.activePage][0][0];
    return std::vector<uint8_t>(p, p + kScreenWidth * kScreenHeight);
}

// Item i's inside pixel: white on the item area, black when highlighted.
int item_pixel(int i) { return gfx_get_pixel(kX + 8 * kW - 2, kY + 16 * (i - 1) + 8); }

int g_seenItem1 = -1, g_seenItem2 = -1;
void probe_items() {
    g_seenItem1 = item_pixel(1);
    g_seenItem2 = item_pixel(2);
}

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        mem_set_budget(kDefaultMemoryBudget);
        gfx_open(0);
        mouse_reset();
        gfx_set_fill_style(kSolidFill, 7);
        gfx_bar(0, 0, 639, 399);
        g_seenItem1 = g_seenItem2 = -1;
    }
    void TearDown() override { headless_set_poll_hook(nullptr); }
};

TEST_F(MenusTest, RightButtonClosesWithNoChoiceAndRestoresTheScreen) {
    menu_bar_draw(9);
    const std::vector<uint8_t> before = page_copy();
    const long freeBefore = mem_largest_free_block();
    scripted_input_set({{500, 300, 0, 0, 5}, {500, 300, 0, 1, 50}, {500, 300, 0, 0, 1}});
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), 0);
    EXPECT_TRUE(page_copy() == before) << "the screen is exactly as before the menu opened";
    EXPECT_EQ(mem_largest_free_block(), freeBefore) << "the save buffer is given back";
}

TEST_F(MenusTest, ChoosesTheItemUnderTheLeftButton) {
    // On item 2, wait, then press: item 2 is highlighted while the pointer rests there.
    scripted_input_set({{380, kY + 16 + 8, 0, 0, 10}, {380, kY + 16 + 8, 1, 0, 5, probe_items}, {380, 200, 0, 0, 1}});
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), 2);
    EXPECT_EQ(g_seenItem2, 0) << "item 2 highlighted (inverted to black)";
    EXPECT_EQ(g_seenItem1, 15);
}

TEST_F(MenusTest, BorderBetweenItemsHighlightsNeitherAndChoosesNothing) {
    const int border = kY + 16;  // between item 1 and item 2
    scripted_input_set({{380, border, 0, 0, 10},
                        {380, border, 1, 0, 10, probe_items},
                        {380, border, 0, 0, 5, probe_items},
                        // The right button is seen only with the pointer off the items.
                        {500, 300, 0, 1, 50},
                        {500, 300, 0, 0, 1}});
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), 0);
    EXPECT_EQ(g_seenItem1, 15);
    EXPECT_EQ(g_seenItem2, 15);
}

// Moving from an item onto the border leaves nothing highlighted, and a
// left press there chooses nothing; the menu goes on until a real choice.
TEST_F(MenusTest, FromAnItemOntoTheBorderHighlightsNothing) {
    const int border = kY + 16;
    scripted_input_set({{380, kY + 8, 0, 0, 10},
                        {380, border, 0, 0, 10, probe_items},
                        {380, border, 1, 0, 5, probe_items},
                        {380, border, 0, 0, 5},
                        {380, kY + 16 * 2 + 8, 1, 0, 5}});
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), 3);
    EXPECT_EQ(g_seenItem1, 15) << "item 1 no longer highlighted on the border";
    EXPECT_EQ(g_seenItem2, 15);
}

// A right press with the pointer on the items closes the menu; a right
// button held from the click that opened it does not, until it is let go.
TEST_F(MenusTest, RightPressClosesWhereverThePointerIs) {
    scripted_input_set({{380, kY + 16 + 8, 0, 0, 10},
                        {380, kY + 16 + 8, 0, 1, 10},
                        {380, kY + 16 + 8, 0, 0, 5},
                        {380, kY + 16 * 2 + 8, 1, 0, 5}});
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), 0);

    scripted_input_set({{500, 300, 0, 1, 20},  // still held from the opening click, off the items
                        {500, 300, 0, 0, 5},
                        {380, kY + 16 + 8, 1, 0, 5}});
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), 2);
}

TEST_F(MenusTest, RefusesPositionsOffTheScreenAndReportsNoMemory) {
    scripted_input_set({{500, 300, 0, 1, 1000}});
    EXPECT_EQ(pull_down(0, kY, kW, kN, kMenu, 1), 0);
    EXPECT_EQ(pull_down(640 - 8 * kW - 7, kY, kW, kN, kMenu, 1), 0);
    EXPECT_EQ(pull_down(kX, 0, kW, kN, kMenu, 1), 0);
    EXPECT_EQ(pull_down(kX, 399, kW, kN, kMenu, 1), 0);
    mem_set_budget(100);
    EXPECT_EQ(pull_down(kX, kY, kW, kN, kMenu, 1), -1);
}

TEST_F(MenusTest, MenuBarChoosesOnlyStrictlyInsideAButton) {
    menu_bar_draw(9);
    // x = 63 is the left limit of button 1 (5 + 58): not a hit; 64 is.
    scripted_input_set({{63, 10, 1, 0, 5}, {63, 10, 0, 0, 2}, {64, 10, 1, 0, 5}});
    EXPECT_EQ(menu_bar_choose(), 1);
    EXPECT_EQ(gfx_get_pixel(63 + 40, 3 + 12), 3) << "button 1 drawn pressed";
    menu_bar_draw(1);
    EXPECT_EQ(gfx_get_pixel(63 + 40, 3 + 12), 11);
}

}  // namespace
