// The graphics screen: two pages of 640 x 400 colour indices (0..15) with the
// drawing state of the old graphics library — drawing colour, fill colour and
// style, write mode, clip viewport, text font, direction and size — and its
// primitives. All algorithms are integer and pixel exact (end points of lines
// included), so tests can assert single pixels.
//
// Coordinates are relative to the viewport's top-left corner; pixels outside a
// clipping viewport are not drawn. Angles of arcs are in degrees,
// anticlockwise from 3 o'clock.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 400;

enum WriteMode { kCopyPut = 0, kXorPut = 1, kOrPut = 2, kAndPut = 3, kNotPut = 4 };
enum FillStyle { kEmptyFill = 0, kSolidFill = 1 };
enum FontId { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2 };
enum TextDirection { kHorizDir = 0, kVertDir = 1 };

struct Viewport {
    int left, top, right, bottom;
    int clip;
};

// The one screen. Pages are written only through the functions below, except
// by the hosts (reading) and the saved-plane loader.
struct Screen {
    uint8_t pages[2][kScreenHeight][kScreenWidth];
    int activePage;
    int visualPage;
    int colour;       // drawing colour
    int fillColour;
    int fillStyle;
    int writeMode;    // kCopyPut or kXorPut, for lines and outlines
    Viewport view;
    int font;
    int direction;
    int charSize;
    int eightColour;  // 1: 8-colour mode, colours are reduced to c & 7
    uint8_t palette[16][3];  // red, green, blue, 4 bits each
    int curX, curY;   // current position (moveto/lineto)
};

extern Screen g_screen;

// Opens the screen in 16- or 8-colour mode: both pages cleared, default
// palette, default state. Returns 1.
int gfx_open(int eightColour);
void gfx_close();

void gfx_set_colour(int colour);
int gfx_get_colour();
void gfx_set_fill_style(int style, int colour);
void gfx_set_write_mode(int mode);
void gfx_set_viewport(int left, int top, int right, int bottom, int clip);
void gfx_set_active_page(int page);
void gfx_set_visual_page(int page);
void gfx_clear_device();     // active page to colour 0, viewport reset
void gfx_clear_viewport();   // the viewport to colour 0

// The 16 standard PC colours; an entry can be set in 16-colour mode (4 bits a
// channel). In 8-colour mode entries 0..7 are the eight digital colours.
void gfx_set_rgb_palette(int index, int red, int green, int blue);
// The RGB (8 bits a channel) that colour index c is shown with now.
void gfx_palette_rgb(int index, uint8_t rgb[3]);

void gfx_put_pixel(int x, int y, int colour);   // always copy mode
int gfx_get_pixel(int x, int y);
void gfx_line(int x1, int y1, int x2, int y2);  // drawing colour, write mode
void gfx_move_to(int x, int y);
void gfx_line_to(int x, int y);
void gfx_rectangle(int left, int top, int right, int bottom);
void gfx_bar(int left, int top, int right, int bottom);  // fill colour, no outline
void gfx_circle(int x, int y, int radius);
void gfx_arc(int x, int y, int startAngle, int endAngle, int radius);
void gfx_ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
// Outline in the drawing colour, inside in the fill colour.
void gfx_fill_ellipse(int x, int y, int xRadius, int yRadius);

// Text: the default 8 x 8 bitmap font (n characters are 8·n pixels wide, the
// byte 0xDF is a degree mark) and the Small and Triplex stroke fonts at sizes
// 1 to 10. Text is drawn in the drawing colour with its top-left corner at
// (x, y).
void gfx_set_text_style(int font, int direction, int charSize);
void gfx_out_text_xy(int x, int y, const char* text);
int gfx_text_width(const char* text);
int gfx_text_height(const char* text);

// Saved image rectangles, for pop-ups and highlighting.
struct SavedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
// Bytes an image of this rectangle takes, as the old library counted them:
// 6 + 4 planes * ceil(width / 8) * height (these bytes are taken from the
// memory budget by whoever keeps the image).
long gfx_image_size(int left, int top, int right, int bottom);
void gfx_get_image(int left, int top, int right, int bottom, SavedImage* out);
// mode: kCopyPut, kXorPut, kOrPut, kAndPut or kNotPut (every colour inverted).
void gfx_put_image(int left, int top, const SavedImage& image, int mode);

// Raw pixel write with the write mode applied and clipping done; what every
// primitive and the font renderers plot with. Absolute screen coordinates.
void gfx_plot_absolute(int x, int y, int colour, int mode);
