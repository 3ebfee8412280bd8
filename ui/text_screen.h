// The text layer: 80 x 25 cells lying over the graphics, each a byte and a
// colour (the graphics colour numbers). Positions are 1-based (column, row).
// Cells are shown with 8 x 16 glyphs; a blank cell shows the graphics under
// it. The byte 0xDF is a degree mark.
#pragma once
#include <cstdint>
#include <string>

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

struct TextCell {
    uint8_t ch;
    uint8_t colour;
};

struct TextScreen {
    TextCell cells[kTextRows][kTextColumns];
    int column, row;   // cursor, 1-based
    int colour;        // colour of what is written next
    int cursorOn;
};

extern TextScreen g_text;

void text_clear();                        // blanks, cursor to (1,1)
void text_goto(int column, int row);
void text_colour(int colour);
void text_cursor(int on);
// Writes at the cursor and moves it; '\n' goes to column 1 of the next row,
// writing past row 25 scrolls the layer up.
void text_write(const char* s);
void text_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The 80 characters of a row (1-based) as they stand, blanks included.
std::string text_row(int row);

// Draws the text layer over a 640 x 400 index image (what a person sees).
void text_compose(uint8_t image[400][640]);
