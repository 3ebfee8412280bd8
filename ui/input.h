// Keyboard and mouse as the program uses them. Every read is a poll of the
// host (ui/host/host.h): it takes events and keeps the window presented.
#pragma once
#include <string>

constexpr int kKeyEsc = 27;
constexpr int kKeyReturn = 13;
constexpr int kKeyBackspace = 8;

// 1 when a key is waiting (does not wait).
int key_hit();
// Waits for a key and returns it, without echo.
int key_read();
// Reads one word with echo on the text layer at the cursor, ended by Return
// (Backspace rubs out); Escape ends it with an empty word. The word holds no
// blanks; at most maxChars are kept, any number when maxChars is 0 or less.
// Either end moves the cursor to the next row.
void key_read_word(std::string* word, int maxChars);

// Mouse driver: reset returns the number of buttons (2), or 0 without a
// driver; it leaves the pointer at (320, 200), hidden.
int mouse_reset();
// Show and hide nest as in the driver: the pointer is visible while the count
// is above 0.
void mouse_show();
void mouse_hide();
// left, right: -1 when pressed, 0 when released; x, y in screen pixels.
void mouse_read(int* left, int* right, int* x, int* y);
// The same reading as one value.
struct MousePointer {
    int left = 0, right = 0, x = 0, y = 0;
};
MousePointer mouse_read_pointer();
