// The small drawing and hit-testing routines every screen is built from.
#include "ui/widgets.h"

#include <cstring>

#include "ui/input.h"
#include "ui/screen.h"

namespace {

// Draws buttons, boxes, frames and icons from three helpers that each set a colour and then draw a
// line, a bar or a label. Depth comes from edge colours alone, and the pressed look exchanges
// light and dark edges. The helpers leave the drawing colour and fill style changed, so callers
// must set their own afterwards. Lines follow the current write mode, so the colours given here
// appear as such only in copy mode.
void coloured_line(int colour, int x1, int y1, int x2, int y2) {
    gfx_set_colour(colour);
    gfx_line(x1, y1, x2, y2);
}

void solid_bar(int colour, int left, int top, int right, int bottom) {
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(left, top, right, bottom);
}

void label_at(int colour, int x, int y, const char* label) {
    gfx_set_colour(colour);
    gfx_out_text_xy(x, y, label);
}

}  // namespace

// The face goes down first, then the white label one pixel down and right, then the black label
// over it, so the white shows as a relief edge. At (100, 50) the face ends at (148, 66) and the
// bevel spans (98, 48)..(150, 68).
void button_draw_raised(int x, int y, const char* label) {
    mouse_hide();
    solid_bar(11, x, y, x + 48, y + 16);
    label_at(15, x + 1, y + 1, label);
    label_at(0, x, y, label);
    coloured_line(11, x - 1, y - 1, x + 49, y - 1);
    coloured_line(11, x - 1, y - 2, x - 1, y + 17);
    coloured_line(15, x - 2, y - 2, x - 2, y + 18);
    coloured_line(15, x - 2, y - 2, x + 50, y - 2);
    coloured_line(0, x - 2, y + 18, x + 50, y + 18);
    coloured_line(0, x + 50, y - 1, x + 50, y + 18);
    coloured_line(3, x - 1, y + 17, x + 49, y + 17);
    coloured_line(3, x + 49, y, x + 49, y + 17);
    mouse_show();
}

void button_draw_pressed(int x, int y, const char* label) {
    mouse_hide();
    solid_bar(3, x, y, x + 48, y + 16);
    label_at(0, x + 1, y + 1, label);
    label_at(11, x, y, label);
    coloured_line(0, x - 1, y - 2, x - 1, y + 17);
    coloured_line(0, x - 1, y - 1, x + 48, y - 1);
    coloured_line(15, x - 1, y + 17, x + 49, y + 17);
    coloured_line(15, x + 49, y, x + 49, y + 17);
    coloured_line(15, x - 2, y + 18, x + 50, y + 18);
    coloured_line(15, x + 50, y - 1, x + 50, y + 18);
    // These two lines run inside the face in its own colour, so they cover any label pixels in its
    // first column and row.
    coloured_line(3, x, y, x, y + 16);
    coloured_line(3, x, y, x + 48, y);
    coloured_line(3, x - 2, y - 2, x - 2, y + 18);
    coloured_line(3, x - 2, y - 2, x + 50, y - 2);
    mouse_show();
}

void button_draw(int x, int y, const char* label, int on) {
    if (on != 0)
        button_draw_pressed(x, y, label);
    else
        button_draw_raised(x, y, label);
}

// The button state is not tested here: each call with the pointer inside flips *state, so a caller
// that polls must wait for release between calls. With left = 100, mouseX from 101 to 147 counts
// as inside.
void button_toggle_on_click(int baseX, int baseY, int mouseX, int mouseY, int dx, int dy,
                            const char* label, int* state) {
    const int left = baseX + dx;
    const int top = baseY + dy;
    if (left < mouseX && mouseX < left + 48 && top < mouseY && mouseY < top + 16) {
        *state = *state ? 0 : 1;
        button_draw(left, top, label, *state);
    }
}

void value_box(int x, int y, const char* text, int textColour, int fillColour, int fillStyle) {
    // Eight pixels a character fits the default font, but label_at draws in whatever text style is
    // set, so that font should be selected first. The text must not be null.
    const int width = 8 * static_cast<int>(std::strlen(text));
    gfx_set_fill_style(fillStyle, fillColour);
    gfx_bar(x, y, x + width, y + 16);
    label_at(textColour, x, y, text);
}

// The bar comes first because it would cover the outlines: two white ones at the rim and a black
// one two pixels in.
void dialog_frame(int x, int y, int w, int h) {
    solid_bar(11, x, y, x + w, y + h);
    gfx_set_colour(0);
    gfx_rectangle(x + 2, y + 2, x + w - 2, y + h - 2);
    gfx_set_colour(15);
    gfx_rectangle(x + 1, y + 1, x + w - 1, y + h - 1);
    gfx_rectangle(x, y, x + w, y + h);
}

namespace {

// The square icon's frame: `shade` on the bottom and right, `light` on the
// top and left; then the outer and inner bars.
void square_icon(int shade, int light, int outer, int inner) {
    // The light edges are drawn after the shaded ones and so own the shared corners (408, 18) and
    // (424, 4). The inner bar must follow the outer one, which would hide it.
    mouse_hide();
    coloured_line(shade, 408, 18, 424, 18);
    coloured_line(shade, 424, 4, 424, 18);
    coloured_line(light, 408, 4, 408, 18);
    coloured_line(light, 408, 4, 424, 4);
    solid_bar(outer, 409, 5, 423, 17);
    solid_bar(inner, 410, 8, 421, 14);
    mouse_show();
}

// `cross` also colours the bottom and right edges. The position is fixed, and sky_menu_run tests
// clicks against x 615..631 and y 2..18, so moving the icon means changing that test too.
void close_icon(int face, int cross, int light) {
    mouse_hide();
    solid_bar(face, 616, 5, 630, 17);
    coloured_line(cross, 619, 8, 627, 14);
    coloured_line(cross, 627, 8, 619, 14);
    coloured_line(cross, 615, 18, 631, 18);
    coloured_line(cross, 631, 4, 631, 18);
    coloured_line(light, 615, 4, 615, 18);
    coloured_line(light, 615, 4, 631, 4);
    mouse_show();
}

}  // namespace

// Raised and pressed swap both pairs, edges 0 with 15 and bars 11 with 3.
void square_icon_raised() { square_icon(0, 15, 11, 3); }
void square_icon_pressed() { square_icon(15, 0, 3, 11); }
void close_icon_raised() { close_icon(11, 0, 15); }
void close_icon_pressed() { close_icon(3, 15, 0); }
