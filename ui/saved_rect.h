// The screen rectangle under a pop-up, kept while the pop-up is open. Its
// bytes (gfx_image_size) come out of the memory budget. Screen pixels,
// corners inclusive.
#pragma once
#include "ui/screen.h"

struct SavedRect {
    SavedImage image;
    long bytes = 0;
    int left = 0, top = 0;
};

// 1 when the bytes were free and the rectangle is kept; 0 (nothing taken,
// nothing kept) when the budget has no room for it.
int save_rect(SavedRect* r, int left, int top, int right, int bottom);
// Puts the rectangle back with the pointer hidden and gives its bytes back.
void restore_rect(SavedRect* r);
