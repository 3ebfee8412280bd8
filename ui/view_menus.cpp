// Not built yet: the chart waits for a right click (atlas) or the cross icon
// (sky views) and leaves.
#include "ui/view_menus.h"
#include "ui/input.h"

int atlas_menu_run() {
    mouse_show();
    for (;;) {
        int left, right, x, y;
        mouse_read(&left, &right, &x, &y);
        if (right) return 0;
    }
}

int sky_menu_run() {
    mouse_show();
    for (;;) {
        int left, right, x, y;
        mouse_read(&left, &right, &x, &y);
        if (left && 615 <= x && x <= 631 && 2 <= y && y <= 18) return 0;
    }
}

void mouse_readout(int, int) {}
