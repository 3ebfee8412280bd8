// Saved screens: three plane files (blue ".B1", red ".R1", green ".G1"),
// 32000 bytes each, no header; see ui/planes.h for the layout.
#pragma once
#include <string>

// Loads the three planes of baseName onto the active page. A file that cannot
// be opened ends the program with code 1 after "\nCan't open graphic data
// files\n" on the error stream; a short file loads what it holds.
void screen_load(const std::string& baseName);
