// The visible page with the text layer over it.
#include "ui/frame.h"

#include <cstring>

#include "ui/text_screen.h"

void frame_compose(uint8_t image[kScreenHeight][kScreenWidth]) {
    const int page = g_screen.visualPage == 1 ? 1 : 0;
    std::memcpy(image, g_screen.pages[page], sizeof g_screen.pages[page]);
    text_compose(image);
}

void frame_palette(uint8_t palette[16][3]) {
    for (int i = 0; i < 16; ++i) gfx_palette_rgb(i, palette[i]);
}
