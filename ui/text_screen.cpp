// The text layer: 80 x 25 cells of a byte and a colour over the graphics,
// written like a console (the cursor moves on, '\n' starts the next row,
// running past the bottom row scrolls everything up one row).
#include "ui/text_screen.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "ui/fonts/font_data.h"
#include "ui/screen.h"

namespace {

// Keeps a console-like grid in the one global g_text and lays it over a picture on request.
// Writing stores bytes as cells at the cursor, and next_row serves both newlines and full rows.
// Nothing reaches an image until text_compose reads the cells. The functions here leave the cursor
// inside the grid, which the unchecked indexing in text_write relies on.
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

constexpr TextScreen blank_text_screen() {
    TextScreen t{};
    for (auto& row : t.cells)
        for (auto& cell : row) cell = TextCell{' ', 15};
    t.column = 1;
    t.row = 1;
    t.colour = 15;
    t.cursorOn = 1;
    return t;
}

int clamped(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

void blank_row(int row, uint8_t colour) {
    for (auto& cell : g_text.cells[row - 1]) cell = TextCell{' ', colour};
}

void next_row() {
    g_text.column = 1;
    if (g_text.row < kTextRows) {
        ++g_text.row;
        return;
    }
    // Rows are copied from the top down, so each one is read before it is overwritten; the other
    // order would fill the layer with copies of the bottom row.
    for (int r = 1; r < kTextRows; ++r)
        for (int c = 0; c < kTextColumns; ++c) g_text.cells[r - 1][c] = g_text.cells[r][c];
    blank_row(kTextRows, static_cast<uint8_t>(g_text.colour & 15));
}

}  // namespace

// The initialiser is a constant expression, so the grid is ready before any start-up code in other
// files can write to it.
TextScreen g_text = blank_text_screen();

void text_clear() {
    for (int r = 1; r <= kTextRows; ++r) blank_row(r, static_cast<uint8_t>(g_text.colour & 15));
    g_text.column = 1;
    g_text.row = 1;
}

// Positions outside the grid move to the nearest edge: (90, 0) becomes column 80, row 1.
void text_goto(int column, int row) {
    g_text.column = clamped(column, 1, kTextColumns);
    g_text.row = clamped(row, 1, kTextRows);
}

void text_colour(int colour) { g_text.colour = colour & 15; }

void text_cursor(int on) { g_text.cursorOn = on ? 1 : 0; }

void text_write(const char* s) {
    if (s == nullptr) return;
    for (; *s != '\0'; ++s) {
        if (*s == '\n') {
            next_row();
            continue;
        }
        if (*s == '\r') {
            g_text.column = 1;
            continue;
        }
        g_text.cells[g_text.row - 1][g_text.column - 1] =
            TextCell{static_cast<uint8_t>(*s), static_cast<uint8_t>(g_text.colour & 15)};
        // The wrap comes at once, not with the next byte: filling column 80 of row 25 already
        // scrolls, and a '\n' right after it moves down one more row.
        if (++g_text.column > kTextColumns) next_row();
    }
}

void text_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // n leaves out the terminator, hence the extra byte; an empty result or a format error writes
    // nothing.
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, again);
        text_write(buf.data());
    }
    va_end(again);
}

std::string text_row(int row) {
    std::string out(kTextColumns, ' ');
    if (row < 1 || row > kTextRows) return out;
    for (int c = 0; c < kTextColumns; ++c) {
        const uint8_t ch = g_text.cells[row - 1][c].ch;
        if (ch != 0) out[static_cast<size_t>(c)] = static_cast<char>(ch);
    }
    return out;
}

void text_compose(uint8_t image[400][640]) {
    for (int r = 0; r < kTextRows; ++r)
        for (int c = 0; c < kTextColumns; ++c) {
            const TextCell& cell = g_text.cells[r][c];
            if (cell.ch == ' ' || cell.ch == 0) continue;
            const uint8_t colour = static_cast<uint8_t>(g_screen.eightColour ? cell.colour & 7 : cell.colour & 15);
            // A glyph is 16 bytes, one per pixel row, with 0x80 the leftmost pixel. The cell at r
            // = 2, c = 3 covers x 24..31 and y 32..47; clear bits leave the image as it was.
            const uint8_t* rows = kFontBitmap8x16[cell.ch];
            for (int y = 0; y < kGlyphHeight; ++y)
                for (int x = 0; x < kGlyphWidth; ++x)
                    if (rows[y] & (0x80 >> x)) image[r * kGlyphHeight + y][c * kGlyphWidth + x] = colour;
        }
}
