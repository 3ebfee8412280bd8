// What a person sees on the screen, without the pointer: the visible
// graphics page with the text layer over it, 640 x 400 colour indices, and
// the 16 palette colours it is shown with (RGB, 8 bits a channel). Both hosts
// build their pictures from this.
#pragma once
#include <cstdint>

#include "ui/screen.h"

void frame_compose(uint8_t image[kScreenHeight][kScreenWidth]);
void frame_palette(uint8_t palette[16][3]);
