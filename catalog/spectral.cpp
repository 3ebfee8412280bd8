// Spectral codes and colours of star records.
#include "catalog/spectral.h"

uint8_t spectral_code(const char* type) {
    if (type == nullptr || type[0] == '\0') return 100;
    int base;
    switch (type[0]) {
    case 'O': base = 0; break;
    case 'B': base = 10; break;
    case 'A': base = 20; break;
    case 'F': base = 30; break;
    case 'G': base = 40; break;
    case 'K': base = 50; break;
    case 'M': base = 60; break;
    case 'C': case 'N': case 'R': base = 70; break;
    case 'S': base = 80; break;
    // Lower-case letters end up here too, since the match is exact.
    default: base = 100; break;
    }
    // A one-letter type has its terminator here and keeps the bare base. "G2" gives 42, and an
    // unknown letter with a digit, such as "X5", gives 105, which spectral_colour still maps to 7.
    if (type[1] >= '0' && type[1] <= '9') base += type[1] - '0';
    return static_cast<uint8_t>(base);
}

int spectral_colour(unsigned code) {
    if (code < 10) return 9;
    if (code < 20) return 11;
    if (code < 30) return 15;
    if (code < 40) return 10;
    if (code < 50) return 14;
    if (code < 60) return 13;
    if (code < 70) return 12;
    if (code < 90) return 5;
    return 7;
}
