// The conversions of zeda-picture. Each returns 1 when done, or 0 with a one-
// line reason in *error; no output file is left half written.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// NAME.B1, NAME.R1, NAME.G1 (any letter case, 32000 bytes or more; only the
// first 32000 count) -> a 640 x 400 PNG, pixel values the colours 0..7.
int picture_planes_to_png(const std::string& baseName, const std::string& pngPath, std::string* error);
// A 640 x 400 PNG of at most 8 distinct colours -> the three plane files, each
// colour taken as the nearest of the 8 digital colours.
int picture_png_to_planes(const std::string& pngPath, const std::string& baseName, std::string* error);
// A hard-copy stream (one copy or several, one after another) -> the paper:
// one band of 8 dot rows per graphics line, bit 0 the top dot; dots black on
// white.
int picture_paper_to_png(const std::string& streamPath, const std::string& pngPath, std::string* error);

// The parsed paper: width x height dots, row-major, 1 a dot.
struct Paper {
    int width = 0, height = 0;
    std::vector<uint8_t> dots;
};
int paper_from_stream(const std::vector<uint8_t>& stream, Paper* out, std::string* error);
