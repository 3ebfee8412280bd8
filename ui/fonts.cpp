// Graphics text: the default 8 x 8 bitmap font and the Small and Triplex
// stroke fonts, drawn in the drawing colour through gfx_plot_absolute (which
// clips). Positions are pixels relative to the viewport; (x, y) is the
// top-left corner of the text's box.
//
// Sizes 1..10 (others are clamped). The bitmap font draws each pixel as a
// size x size block, so n characters are 8·n·size pixels wide and 8·size
// high. Stroke fonts scale their Hershey units (see ui/fonts/font_data.h)
// linearly with the size, size 4 being the fonts' usual size:
//   Triplex: size/4 pixels a unit. At size 4 the 32-unit body is 32 pixels
//            high with capitals 21 pixels tall, and the title "Z E D A" is
//            131 pixels wide.
//   Small:   size/12 pixels a unit. At size 4, the size of the chart labels,
//            capitals and digits are 7 pixels tall and a digit about 7 wide,
//            so labels stacked 8 pixels apart do not run into each other.
// The box of a stroke text runs from the body top (unit y = -16) down to the
// body bottom (y = 16); its width is the sum of the glyph advances.
//
// Vertical text is the horizontal text turned 90 degrees anticlockwise (it
// reads upwards): its box, still with its top-left corner at (x, y), is
// text_height wide and text_width high. gfx_text_width and gfx_text_height
// give the length along and across the text whatever the direction.
#include <cstring>

#include "ui/fonts/font_data.h"
#include "ui/screen.h"

namespace {

constexpr int kBitmapCell = 8;

int clamped_size(int size) {
    if (size < 1) return 1;
    if (size > 10) return 10;
    return size;
}

// a / b rounded to the nearest integer (halves upwards), b > 0.
int round_div(long a, long b) {
    const long n = 2 * a + b;
    const long d = 2 * b;
    long q = n / d;
    if (n % d != 0 && n < 0) --q;  // floor division
    return static_cast<int>(q);
}

// Pixels per stroke unit as a fraction num / den, or nullptr for the bitmap
// font.
const StrokeFontData* stroke_font(int font, int size, long* num, long* den) {
    switch (font) {
        case kTriplexFont:
            *num = size;
            *den = 4;
            return &kStrokeTriplex;
        case kSmallFont:
            *num = size;
            *den = 12;
            return &kStrokeSmall;
        default:
            return nullptr;
    }
}

long stroke_advance(const StrokeFontData& f, const char* text) {
    long units = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const StrokeGlyph& g = f.glyphs[static_cast<uint8_t>(*p)];
        units += g.right - g.left;
    }
    return units;
}

// The text being drawn: its origin on the screen and how a point of its
// horizontal layout (u along, v down) lands on the screen.
struct Placement {
    int x0, y0;
    int vertical;
    int length;  // along the text, pixels (vertical: the box height)
    int colour;
};

void plot(const Placement& p, int u, int v) {
    if (p.vertical)
        gfx_plot_absolute(p.x0 + v, p.y0 + p.length - u, p.colour, kCopyPut);
    else
        gfx_plot_absolute(p.x0 + u, p.y0 + v, p.colour, kCopyPut);
}

// Bresenham between two layout points, both end points drawn.
void stroke_line(const Placement& p, int u1, int v1, int u2, int v2) {
    const int du = u2 > u1 ? u2 - u1 : u1 - u2;
    const int dv = v2 > v1 ? v1 - v2 : v2 - v1;  // negative
    const int su = u1 < u2 ? 1 : -1;
    const int sv = v1 < v2 ? 1 : -1;
    int err = du + dv;
    for (;;) {
        plot(p, u1, v1);
        if (u1 == u2 && v1 == v2) break;
        const int e2 = 2 * err;
        if (e2 >= dv) {
            err += dv;
            u1 += su;
        }
        if (e2 <= du) {
            err += du;
            v1 += sv;
        }
    }
}

void draw_bitmap_text(Placement p, int size, const char* text) {
    const size_t n = std::strlen(text);
    p.length = static_cast<int>(n) * kBitmapCell * size - 1;  // last pixel along the text
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* rows = kFontBitmap8x8[static_cast<uint8_t>(text[i])];
        const int left = static_cast<int>(i) * kBitmapCell * size;
        for (int r = 0; r < kBitmapCell; ++r)
            for (int c = 0; c < kBitmapCell; ++c) {
                if (!(rows[r] & (0x80 >> c))) continue;
                for (int dy = 0; dy < size; ++dy)
                    for (int dx = 0; dx < size; ++dx) plot(p, left + c * size + dx, r * size + dy);
            }
    }
}

void draw_stroke_text(Placement p, const StrokeFontData& f, long num, long den, const char* text) {
    p.length = round_div(stroke_advance(f, text) * num, den);
    long pen = 0;  // units along the text
    for (const char* s = text; *s != '\0'; ++s) {
        const StrokeGlyph& g = f.glyphs[static_cast<uint8_t>(*s)];
        int haveLast = 0, lastU = 0, lastV = 0;
        for (int i = 0; i < g.count; ++i) {
            const int8_t px = f.points[2 * (g.first + i)];
            const int8_t py = f.points[2 * (g.first + i) + 1];
            if (px == kStrokePenUp) {
                haveLast = 0;
                continue;
            }
            const int u = round_div((pen + px - g.left) * num, den);
            const int v = round_div(static_cast<long>(py - kStrokeBodyTop) * num, den);
            if (haveLast)
                stroke_line(p, lastU, lastV, u, v);
            else
                plot(p, u, v);
            haveLast = 1;
            lastU = u;
            lastV = v;
        }
        pen += g.right - g.left;
    }
}

}  // namespace

void gfx_set_text_style(int font, int direction, int charSize) {
    g_screen.font = font;
    g_screen.direction = direction;
    g_screen.charSize = clamped_size(charSize);
}

void gfx_out_text_xy(int x, int y, const char* text) {
    if (text == nullptr || *text == '\0') return;
    const int size = clamped_size(g_screen.charSize);
    Placement p{x + g_screen.view.left, y + g_screen.view.top, g_screen.direction == kVertDir, 0,
                g_screen.colour};
    long num = 0, den = 1;
    const StrokeFontData* f = stroke_font(g_screen.font, size, &num, &den);
    if (f != nullptr)
        draw_stroke_text(p, *f, num, den, text);
    else
        draw_bitmap_text(p, size, text);
}

int gfx_text_width(const char* text) {
    if (text == nullptr) return 0;
    const int size = clamped_size(g_screen.charSize);
    long num = 0, den = 1;
    const StrokeFontData* f = stroke_font(g_screen.font, size, &num, &den);
    if (f != nullptr) return round_div(stroke_advance(*f, text) * num, den);
    return static_cast<int>(std::strlen(text)) * kBitmapCell * size;
}

int gfx_text_height(const char* text) {
    if (text == nullptr) return 0;
    const int size = clamped_size(g_screen.charSize);
    long num = 0, den = 1;
    const StrokeFontData* f = stroke_font(g_screen.font, size, &num, &den);
    if (f != nullptr) return round_div((kStrokeBodyBottom - kStrokeBodyTop) * num, den);
    return kBitmapCell * size;
}
