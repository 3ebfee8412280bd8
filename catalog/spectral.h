// Spectral codes of star records and the chart colour of each class.
//
// A spectral code is one byte: a base for the class letter (O 0, B 10, A 20,
// F 30, G 40, K 50, M 60, C/N/R 70, S 80, anything else 100) plus the
// subclass digit when the second character is one. Colours are the 16
// palette indices of the screen (ui/screen.h). No units, epochs or equinoxes
// are involved.
#pragma once
#include <cstdint>

// Code of a spectral type text such as "K2" or "A?"; only its first two
// characters count. A null or empty text gives 100.
uint8_t spectral_code(const char* type);

// Palette index for a code, the code taken as unsigned: below 10
// 9, below 20 11, below 30 15, below 40 10, below 50 14, below 60 13,
// below 70 12, below 90 5, otherwise 7.
int spectral_colour(unsigned code);
