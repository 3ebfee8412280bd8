// Saving the visible screen to plane files and printing it on the printer.
#pragma once

// Asks for a base name and writes its ".b1", ".r1" and ".g1" planes.
void screen_save();
// Sends the visible screen to the printer, turned by 90 degrees.
void hard_copy();
