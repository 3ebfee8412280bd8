// Saving the visible screen to plane files and printing it on the printer.
#pragma once

// Asks for a base name at text (10, 1) and writes its ".b1", ".r1" and ".g1"
// planes (output/screen_file.h). An empty name (ESC) writes nothing.
void screen_save();
// Sends the visible screen to the printer (ui/printer.h), turned by 90
// degrees: one band of 8 dots per 8-pixel column, the right edge first. A
// failed write stops the copy and is said on the text layer and the error
// stream.
void hard_copy();
