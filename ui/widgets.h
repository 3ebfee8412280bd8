// Buttons, value boxes, dialog frames and the title-bar icons. Screen pixels;
// a button's face is (x, y)..(x + 48, y + 16) and its bevel adds two pixels
// on every side. All but dialog_frame and value_box hide the pointer while
// they draw.
#pragma once

void button_draw_raised(int x, int y, const char* label);
void button_draw_pressed(int x, int y, const char* label);
void button_draw(int x, int y, const char* label, int on);
// Flips *state and redraws the button at (baseX + dx, baseY + dy) when the
// pointer lies strictly inside its face; otherwise nothing happens.
void button_toggle_on_click(int baseX, int baseY, int mouseX, int mouseY, int dx, int dy,
                            const char* label, int* state);
void value_box(int x, int y, const char* text, int textColour, int fillColour, int fillStyle);
void dialog_frame(int x, int y, int w, int h);

void square_icon_raised();
void square_icon_pressed();
void close_icon_raised();
void close_icon_pressed();
