// PNG encoding (libpng) and a file writer that never leaves a half-written
// file behind. Used by the headless snapshots and the window host's
// screenshot. Sizes are pixels; rows are stored top to bottom, no padding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An 8-bit indexed (palette) PNG: one byte a pixel, each value below
// paletteEntries; the palette is paletteEntries RGB triples, 8 bits a channel.
// Returns 1 and the file's bytes in *out, 0 on failure.
int png_encode_indexed(const uint8_t* pixels, int width, int height, const uint8_t (*palette)[3],
                       int paletteEntries, std::vector<uint8_t>* out);
// An 8-bit RGB PNG: three bytes a pixel. Returns 1 or 0 as above.
int png_encode_rgb(const uint8_t* rgb, int width, int height, std::vector<uint8_t>* out);

// Writes the bytes to a fresh temporary file beside `path` (mkstemp, so no
// planted file or link is written through), then renames it over `path`, so
// a reader sees either the old file or the whole new one. The new file gets
// the mode of a plain new file under the umask. Returns 1 when written, 0
// when not (nothing is left behind).
int file_write_replacing(const std::string& path, const void* data, size_t size);
