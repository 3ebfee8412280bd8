// Parsers of one line of the element files: MPLA.DAT and UNMP.DAT (minor
// planets, 161 characters and the line end) and COMET.DAT (comets, 256
// characters and the line end).
//
// Columns are 0-based; [s, n) is n characters from column s, cut with
// field_text (catalog/fields.h) and read with the standard decimal
// conversion, so a field past the end of the line is empty and reads 0.
// A line is passed as read, its line end ('\n') included: the optional
// trailing fields depend on that length (162 and 257).
//
// Results: the element record of astro/orbits.h, angles in radians on the
// ecliptic and equinox of 1950.0 (elements on 2000.0 are reduced with
// elements_2000_to_1950), distances in AU, times as JulianDay (dynamical
// time, as the files give them), the orientation vectors P and Q computed.
#pragma once
#include <cstdint>
#include <string>

#include "astro/orbits.h"

constexpr int kMinorPlanetLineLength = 162;  // with the line end: the remark is present
constexpr int kCometLineLength = 257;        // with the line end: magnitudes and note present
constexpr double kCometTailStepShort = 0.02; // AU, comet dialog "0.02AU"
constexpr double kCometTailStepLong = 0.2;   // AU, comet dialog "0.2AU "

// One minor-planet line.
struct MinorPlanetLine {
    std::string number;      // [0, 5) as written
    std::string name;        // [6, 16)
    std::string remark;      // [117, 43), only in a line of 162 characters
    JulianDay epoch = 0.0;   // [22, 10), the epoch of the mean anomaly
    double h = 0.0;          // [33, 6), absolute magnitude
    double g = 0.0;          // [39, 5), slope parameter
    double meanAnomalyDeg = 0.0;  // [44, 10), at the epoch
    OrbitElements elements;  // T = epoch - M / n, q = a (1 - e); magH = H, magSlope = G
};

// One comet line.
struct CometLine {
    std::string designation;        // [0, 11)
    std::string secondDesignation;  // six characters (see comet_second_designation)
    std::string reference;          // [101, 23)
    std::string name;               // [132, 28)
    std::string note;               // [182, 74), only in a line of 257 characters
    int perihelionYear = 0;         // from [0, 2) (or [0, 1) after "- ") and [11, 2)
    int perihelionMonth = 0;        // month name in [14, 5); 0 when none matches
    double perihelionDay = 0.0;     // [19, 8), day of the month with fraction
    JulianDay osculationEpoch = 0.0;  // [0, 2) [84, 2), [87, 5), [92, 2); 0 when column 84 is blank
    // Magnitude constants [161, 5) [166, 5) [171, 5) [176, 5): the total
    // magnitude and its slope, the nuclear magnitude and its slope; 10, 10,
    // 15, 5 when the first is 0 or the line is not 257 characters long.
    double magnitude[4] = {10.0, 10.0, 15.0, 5.0};
    double tailStep = kCometTailStepShort;  // AU
    OrbitElements elements;  // q, e, T; for e < 1 also a and n; magH, magSlope = the first pair
};

// Month number 1..12 of a five-character month name ("Jan. ", "Feb. ",
// "Mar. ", "Apr. ", "May  ", "June ", "July ", "Aug. ", "Sept.", "Oct. ",
// "Nov. ", "Dec. "), compared whole; 0 for anything else (null included).
int comet_month_from_name(const char* name);

// The number of a minor planet from its five-character field: the decimal
// value, or the packed form of larger numbers ("A0001" = 100001, "a0001" =
// 360001, "~0000" = 620000 and on in base 62); 0 when unreadable.
long minor_planet_number(const std::string& field);

// The comet's second designation: a three-character year prefix and the
// three characters [129, 3). The prefix is the first three characters of
// the line, or the number they make plus one (minus one) when the
// character in column 3 exceeds (falls below) that in column 129 by 6 or
// more, written "%3d". Six blanks when column 130 is blank or missing.
std::string comet_second_designation(const std::string& line);

// Fills out from one line. orbitEquinox is g_settings.orbitEquinox (the
// elements are used as read on 1950.0, otherwise reduced from 2000.0).
// Returns 0 (out untouched) for a line of nothing but blanks, else 1.
int parse_minor_planet_line(const std::string& line, int16_t orbitEquinox, MinorPlanetLine* out);
// The same for a comet; tailLength is g_settings.cometTailLength (1 gives
// the tail step 0.2, otherwise 0.02).
int parse_comet_line(const std::string& line, int16_t orbitEquinox, int16_t tailLength, CometLine* out);
