// Saving and restoring the rectangle under a pop-up.
#include "ui/saved_rect.h"

#include "ui/input.h"
#include "ui/memory_budget.h"

int save_rect(SavedRect* r, int left, int top, int right, int bottom) {
    r->bytes = gfx_image_size(left, top, right, bottom);
    if (!mem_reserve(r->bytes)) return 0;
    r->left = left;
    r->top = top;
    gfx_get_image(left, top, right, bottom, &r->image);
    return 1;
}

// Needs a save_rect that returned 1: a refused one still leaves its size in r->bytes, and the
// release here would give back bytes never reserved.
void restore_rect(SavedRect* r) {
    mouse_hide();
    gfx_put_image(r->left, r->top, r->image, kCopyPut);
    mouse_show();
    r->image = SavedImage{};
    mem_release(r->bytes);
    r->bytes = 0;
}
