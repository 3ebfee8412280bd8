// Keyboard and mouse over the host's polls.
#include "ui/input.h"

#include <algorithm>

#include "ui/host/host.h"
#include "ui/text_screen.h"

namespace {

// The driver's show count: the pointer is visible while it is above 0. As in
// the driver, showing an already visible pointer does not raise it further.
int g_mouseShowCount = 0;

// Characters a word may hold: printable, no blanks.
bool word_character(int c) { return c > ' ' && c != 127 && c < 256; }

// Moves the text cursor one cell back, to the end of the row above at column 1.
void cursor_back() {
    int column = std::min(g_text.column, kTextColumns + 1) - 1;
    int row = std::clamp(g_text.row, 1, kTextRows);
    if (column < 1) {
        if (row <= 1) return;
        column = kTextColumns;
        --row;
    }
    text_goto(column, row);
}

}  // namespace

int key_hit() {
    host_poll(0);
    return host_key_available();
}

int key_read() {
    for (;;) {
        host_poll(1);
        if (host_key_available()) return host_key_take();
    }
}

// Return ends the word, also an empty one; Escape ends it empty. Blanks and
// other control keys are ignored, as are characters beyond a positive maxChars.
void key_read_word(std::string* word, int maxChars) {
    word->clear();
    for (;;) {
        const int c = key_read();
        if (c == kKeyReturn || c == kKeyEsc) {
            if (c == kKeyEsc) word->clear();
            text_write("\n");
            return;
        }
        if (c == kKeyEsc) {
            word->clear();
            text_write("\n");
            return;
        }
        if (c == kKeyBackspace) {
            if (word->empty()) continue;
            word->pop_back();
            cursor_back();
            // Blank the cell in place: writing a blank could scroll the layer at its last cell.
            const int row = std::clamp(g_text.row, 1, kTextRows);
            const int column = std::clamp(g_text.column, 1, kTextColumns);
            TextCell& cell = g_text.cells[row - 1][column - 1];
            cell.ch = ' ';
            cell.colour = static_cast<uint8_t>(g_text.colour);
            continue;
        }
        if (!word_character(c)) continue;
        if (maxChars > 0 && static_cast<int>(word->size()) >= maxChars) continue;
        word->push_back(static_cast<char>(c));
        const char echo[2] = {static_cast<char>(c), '\0'};
        text_write(echo);
    }
}

int mouse_reset() {
    g_mouseShowCount = 0;
    host_mouse_warp(320, 200);
    host_mouse_visible(0);
    return 2;
}

void mouse_show() {
    if (g_mouseShowCount < 1) ++g_mouseShowCount;
    host_mouse_visible(g_mouseShowCount > 0);
}

void mouse_hide() {
    --g_mouseShowCount;
    host_mouse_visible(g_mouseShowCount > 0);
}

void mouse_read(int* left, int* right, int* x, int* y) {
    host_poll(1);
    int l = 0, r = 0;
    host_mouse_state(&l, &r, x, y);
    *left = l ? -1 : 0;
    *right = r ? -1 : 0;
}

MousePointer mouse_read_pointer() {
    MousePointer p;
    mouse_read(&p.left, &p.right, &p.x, &p.y);
    return p;
}
