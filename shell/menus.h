// The two menu widgets that every screen reuses: the six-button MenuBar of
// the main screen and the PullDownMenu. Screen pixels; items are 16 pixels
// high and a width counts characters of 8 pixels.
#pragma once
#include <cstdint>

constexpr int kMenuBarButtons = 6;
extern const char* const kMenuBarLabels[kMenuBarButtons];

// which = 9 draws all six buttons raised; 0..5 redraws that one raised.
void menu_bar_draw(int which);
// Waits for a left press on a button (0 <= y <= 20, 5 + 58i < x < 55 + 58i),
// draws it pressed and returns its index.
int menu_bar_choose();

// strings[0] is the title, strings[1..n] the items; (x, y) is the top-left
// corner of the first item. Returns 1..n for the chosen item, 0 for none,
// -1 when the background could not be saved. The border line between two
// items highlights neither and a left press there chooses nothing; a right
// press that begins while the menu is open closes it with no choice,
// wherever the pointer is (a right button held from before it opened counts
// only once it has been let go).
int16_t pull_down(int x, int y, int widthChars, int n, const char* const* strings, int saveBackground);
void pull_down_draw(int x, int y, int widthChars, int n, const char* const* strings);
int pull_down_track(int x, int y, int widthChars, int n);
// Inverts item i's rectangle (highlight and un-highlight alike).
void pull_down_invert(int x, int y, int widthChars, int i);

void about_box(int x, int y);
