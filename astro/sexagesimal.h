// Splitting a value (degrees or hours) into whole units, minutes and seconds
// for display. Seconds above 59.99 become 0 and carry into the minutes;
// minutes above 59 carry into the whole unit.
#pragma once

struct Sexagesimal {
    int whole;       // signed whole units (0 for values between -1 and 1)
    int minutes;     // 0..59, absolute
    double seconds;  // 0 .. 59.99, absolute
    int negative;    // 1 when the value was below 0 (also when whole is 0)
};

Sexagesimal sexagesimal_from(double value);

// "%+02d" of the whole part, keeping the minus sign of values between -1 and
// 0 (which "%+02d" of 0 would show as "+0"). width as in "%+0*d".
void format_signed_whole(char* out, int outSize, const Sexagesimal& s, int width);
