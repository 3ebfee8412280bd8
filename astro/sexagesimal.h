// Splitting a value (degrees or hours) into whole units, minutes and seconds
// for display: the one routine of every panel, readout, label and box.
//
// The parts are those that print: seconds that would print as 60 at the
// caller's precision become 0 and carry into the minutes, 60 minutes carry
// into the whole unit, for negative values as for positive ones. A value
// that prints as all zeros has no sign (-0 shows as 0).
#pragma once

struct Sexagesimal {
    int whole;       // signed whole units (0 for values between -1 and 1)
    int minutes;     // 0..59, absolute
    double seconds;  // 0 .. < 60, absolute; prints below 60 at its precision
    int negative;    // 1 when the value prints below 0 (also when whole is 0)
};

// value split for seconds printed with `decimals` decimals ("%0*.*lf").
// Whole units saturate at the int range; NaN gives 0.
Sexagesimal sexagesimal_parts(double value, int decimals);
// The same with seconds printed with 2 decimals.
Sexagesimal sexagesimal_from(double value);
// A right ascension in degrees as hours, minutes and seconds: brought into
// 0h .. 24h, and 24h after the carry shown as 0h.
Sexagesimal ra_hours_parts(double raDeg, int decimals);

struct SexagesimalMinutes {
    int whole;       // signed whole units
    double minutes;  // 0 .. < 60, absolute; prints below 60 at its precision
    int negative;
};
// value split into whole units and minutes printed with `decimals`
// decimals, with the same carry and sign rules.
SexagesimalMinutes sexagesimal_minutes(double value, int decimals);

// "%+02d" of the whole part, keeping the minus sign of values between -1 and
// 0 (which "%+02d" of 0 would show as "+0"). width as in "%+0*d".
void format_signed_whole(char* out, int outSize, const Sexagesimal& s, int width);
