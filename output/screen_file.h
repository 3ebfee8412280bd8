// Saved screens: three plane files (blue, red, green), 32000 bytes each, no
// header; see ui/planes.h for the layout. Saving names them ".b1", ".r1" and
// ".g1", loading ".B1", ".R1" and ".G1"; letter case does not matter on
// either side (ui/dos_files.h).
#pragma once
#include <string>

// Loads the three planes of baseName onto the active page. A file that cannot
// be opened ends the program with code 1 after "\nCan't open graphic data
// files\n" on the error stream; a short file loads what it holds.
void screen_load(const std::string& baseName);

// Writes the visible page's planes to baseName + ".b1", ".r1", ".g1", with the
// progress lines at text (10, 2). An existing file is overwritten from its
// start and keeps any bytes beyond 32000. A file that cannot be created ends
// the program with code 1 after its message. An empty name writes nothing.
void screen_save_as(const std::string& baseName);
