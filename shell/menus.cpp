// MenuBar and PullDownMenu.
#include "shell/menus.h"

#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/saved_rect.h"
#include "ui/screen.h"
#include "ui/widgets.h"

// Draws the menu bar and pull-downs straight onto the screen and turns polled mouse states into
// choices. pull_down saves the pixels behind a menu, draws it, repeats tracking passes until an
// item is chosen or the right button cancels, then restores the pixels; pull_down_track makes a
// single pass, so its caller regains control when the pointer leaves the menu. Highlighting
// inverts pixels, so the tracking loop must undo its own highlight before it returns. Drawing,
// inverting and hit testing all rely on the same 16-pixel row arithmetic and must change together.
const char* const kMenuBarLabels[kMenuBarButtons] = {"Atlas ", " Data ", " Sky  ", " All  ", " Time ", "System"};

namespace {

int bar_x(int i) { return 5 + 58 * i; }

}  // namespace

void menu_bar_draw(int which) {
    if (which == 9) {
        for (int i = 0; i < kMenuBarButtons; ++i) button_draw_raised(bar_x(i), 3, kMenuBarLabels[i]);
    } else if (which >= 0 && which < kMenuBarButtons) {
        button_draw_raised(bar_x(which), 3, kMenuBarLabels[which]);
    }
}

// Polls until a left press hits a button, and nothing else ends the wait. The button is left drawn
// pressed, so raising it again with menu_bar_draw falls to the caller.
int menu_bar_choose() {
    for (;;) {
        int left, right, x, y;
        mouse_read(&left, &right, &x, &y);
        if (!left || y < 0 || y > 20) continue;
        for (int i = 0; i < kMenuBarButtons; ++i) {
            // Both edges are excluded: button 0 takes x from 6 to 54, button 1 from 64 to 112, and
            // a press in the gap between them is ignored.
            if (bar_x(i) < x && x < bar_x(i) + 50) {
                button_draw_pressed(bar_x(i), 3, kMenuBarLabels[i]);
                return i;
            }
        }
    }
}

// The strings array needs n + 1 entries because the title is entry 0. The frame reaches 7 pixels
// beyond the items at the left, right and bottom and 23 above them, which is exactly the rectangle
// pull_down saves; widening the frame means widening that too.
void pull_down_draw(int x, int y, int widthChars, int n, const char* const* strings) {
    const int r = x + 8 * widthChars;
    const int b = y + 16 * n;
    mouse_hide();
    gfx_set_colour(1);
    gfx_rectangle(x - 7, y - 23, r + 7, b + 7);
    gfx_rectangle(x - 6, y - 22, r + 6, b + 6);
    gfx_set_colour(15);
    gfx_rectangle(x - 5, y - 21, r + 5, b + 5);
    gfx_rectangle(x - 4, y - 4, r + 4, b + 4);
    gfx_set_colour(1);
    gfx_rectangle(x - 3, y - 3, r + 3, b + 3);
    gfx_rectangle(x - 2, y - 2, r + 2, b + 2);
    gfx_set_fill_style(kSolidFill, 1);
    gfx_bar(x - 4, y - 20, r + 4, y - 5);
    gfx_set_fill_style(kSolidFill, 15);
    gfx_bar(x - 1, y - 1, r + 1, b + 1);
    gfx_set_colour(15);
    gfx_out_text_xy(x, y - 21, strings[0]);
    gfx_set_colour(0);
    for (int i = 1; i <= n; ++i) gfx_out_text_xy(x, y + 16 * i - 16, strings[i]);
    mouse_show();
}

// Copies the row's pixels and puts them back inverted, so a second call on the same row restores
// it. If the copy cannot be made, the row is left as it is.
void pull_down_invert(int x, int y, int widthChars, int i) {
    const int left = x, top = y + 16 * (i - 1);
    const int right = x + 8 * widthChars, bottom = y + 16 * i;
    SavedRect r;
    if (!save_rect(&r, left, top, right, bottom)) return;
    mouse_hide();
    gfx_put_image(left, top, r.image, kNotPut);
    mouse_show();
    mem_release(r.bytes);
}

namespace {

// The right button closes a pull-down only with a press that begins while
// it is open: a button still held from the click that opened it must be
// let go first.
struct RightPress {
    bool armed = false;
    bool cancelled = false;
};

// One pass of tracking: 1 .. n for an item chosen with the left button, 0
// when the pointer leaves the menu or the right button closes it (cancelled
// set). A pointer on the border line between two items (or on the menu's
// top or bottom line) highlights nothing, and a left press there chooses
// nothing.
int track_items(int x, int y, int widthChars, int n, RightPress* rightPress) {
    // The item now highlighted, or 0. Each pass starts with no highlight, and each return below
    // first removes the one it made.
    int current = 0;
    for (;;) {
        int left, right, px, py;
        mouse_read(&left, &right, &px, &py);
        // Tested before the pointer's position, so a right press cancels even when the pointer is
        // outside the menu.
        if (!right) {
            rightPress->armed = true;
        } else if (rightPress->armed) {
            if (current) pull_down_invert(x, y, widthChars, current);
            rightPress->cancelled = true;
            return 0;
        }
        // Leaving returns 0 with cancelled still false, which is how pull_down tells it from a
        // right-button cancel.
        if (px < x || px > x + 8 * widthChars || py < y || py > y + 16 * n) {
            if (current) pull_down_invert(x, y, widthChars, current);
            return 0;
        }
        int item = 0;
        // Strict comparisons leave the border lines to no item: with y = 40, py = 56 is neither in
        // item 1 (41 to 55) nor in item 2 (57 to 71).
        for (int i = 1; i <= n; ++i)
            if (y + 16 * (i - 1) < py && py < y + 16 * i) item = i;
        if (item != current) {
            if (current) pull_down_invert(x, y, widthChars, current);
            if (item) pull_down_invert(x, y, widthChars, item);
            current = item;
        }
        // The left button needs no fresh press: one already held while the pointer slides onto an
        // item chooses it.
        if (left && current) {
            pull_down_invert(x, y, widthChars, current);
            return current;
        }
    }
}

bool right_button_down() {
    int left, right, px, py;
    mouse_read(&left, &right, &px, &py);
    return right != 0;
}

}  // namespace

// A 0 from here may mean either that the pointer left or that the right button cancelled; the
// caller gets no distinction.
int pull_down_track(int x, int y, int widthChars, int n) {
    RightPress rightPress;
    rightPress.armed = !right_button_down();
    return track_items(x, y, widthChars, n, &rightPress);
}

int16_t pull_down(int x, int y, int widthChars, int n, const char* const* strings, int saveBackground) {
    // A menu that fails these position tests returns 0, the same as no choice, before anything is
    // saved or drawn.
    if (x <= 0 || x + 8 * widthChars + 7 >= kScreenWidth || y <= 0 || y >= 399) return 0;
    SavedRect saved;
    // With saveBackground 0 nothing is drawn or restored: the menu must already be on the screen,
    // and it stays there afterwards.
    if (saveBackground) {
        if (!save_rect(&saved, x - 7, y - 23, x + 8 * widthChars + 7, y + 16 * n + 7)) return -1;
        pull_down_draw(x, y, widthChars, n, strings);
    }
    // Kept outside the loop so that arming survives from one pass to the next while the pointer
    // wanders out of the menu and back.
    RightPress rightPress;
    rightPress.armed = !right_button_down();
    int result;
    for (;;) {
        result = track_items(x, y, widthChars, n, &rightPress);
        if (result != 0 || rightPress.cancelled) break;
    }
    if (saveBackground) restore_rect(&saved);
    return static_cast<int16_t>(result);
}

void about_box(int x, int y) {
    SavedRect saved;
    if (!save_rect(&saved, x, y, x + 270, y + 100)) return;
    mouse_hide();
    dialog_frame(x, y, 270, 100);
    gfx_set_colour(0);
    gfx_out_text_xy(x + 120, y + 10, "ZEDA");
    gfx_out_text_xy(x + 80, y + 30, "Version 1.01");
    gfx_out_text_xy(x + 10, y + 50, "ZEDA is a Intelligent Star Atlas");
    mouse_show();
    for (;;) {
        int left, right, px, py;
        mouse_read(&left, &right, &px, &py);
        if (right) break;
    }
    restore_rect(&saved);
}
