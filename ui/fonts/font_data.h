// Glyph tables of the screen fonts, generated at build time from Debian font
// packages: the bitmap fonts from console-setup-linux (Lat15-VGA8 and
// Lat15-VGA16), the stroke fonts from hershey-fonts-data (futural for Small,
// rowmant for Triplex). Every table is indexed by the byte of the screen's
// character set: 0x20..0x7E are ASCII, 0xDF is a degree mark drawn by the
// converter, every other byte is blank.
#pragma once
#include <cstdint>

// Bitmap glyphs, one byte a pixel row, top row first; bit 7 is the leftmost
// pixel.
extern const uint8_t kFontBitmap8x8[256][8];
extern const uint8_t kFontBitmap8x16[256][16];

// Stroke glyphs in Hershey units: x to the right, y downwards with 0 on the
// centre line; capitals run from y = -12 to the baseline at y = 9, the whole
// body (brackets, descenders) from -16 to 16.
constexpr int kStrokeBodyTop = -16;
constexpr int kStrokeBodyBottom = 16;
constexpr int8_t kStrokePenUp = -128;  // an x of this value lifts the pen

struct StrokeGlyph {
    int8_t left, right;  // the advance is right - left; points are drawn relative to left
    uint16_t first;      // index of the glyph's first point in the point table
    uint16_t count;      // number of points
};

struct StrokeFontData {
    const StrokeGlyph* glyphs;  // 256 entries
    const int8_t* points;       // x, y pairs
};

extern const StrokeFontData kStrokeSmall;
extern const StrokeFontData kStrokeTriplex;
