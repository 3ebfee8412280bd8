// Parsers of the comet and minor-planet element lines.
#include "astro/orbit_lines.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/time.h"
#include "catalog/fields.h"
#include "shell/chart_settings.h"

namespace {

// Degrees a day of the mean motion of a body at 1 AU (k in degrees).
constexpr double kMeanMotionAtOneAuDeg = 0.985607669;

// The field as a string (empty past the end of the line).
std::string text_of(const std::string& line, int column, int width) {
    // The null check comes first because a std::string cannot be built from a null pointer.
    const char* f = field_text(line, column, width);
    return f != nullptr ? std::string(f) : std::string();
}

double number_of(const std::string& line, int column, int width) {
    return field_value(line, column, width);
}

// The character at column, or '\0' past the end of the line (line end not
// counted).
char char_at(const std::string& line, size_t column) {
    size_t end = line.size();
    // Only a '\n' is dropped, so a '\r' before it still counts as a character of the line.
    if (end > 0 && line[end - 1] == '\n') --end;
    return column < end ? line[column] : '\0';
}

bool blank_line(const std::string& line) {
    // An empty string has nothing to reject and so counts as blank.
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

// Digits give 0..9, capitals 10..35 and small letters 36..61; -1 marks any other character, so a
// result of 10 or more means a letter.
int base62_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 36;
    return -1;
}

// omega, Omega, i in degrees as read -> radians on 1950.0, and the
// orientation vectors.
void orient(double argDeg, double nodeDeg, double inclDeg, int16_t orbitEquinox, OrbitElements* el) {
    double w = argDeg * kRadPerDeg, node = nodeDeg * kRadPerDeg, incl = inclDeg * kRadPerDeg;
    // The reduction has to precede orbit_vectors: p and q are built from the same 1950.0 angles
    // that are stored, and would otherwise disagree with them.
    if (orbitEquinox != kOrbitEquinox1950) elements_2000_to_1950(w, node, incl, &w, &node, &incl);
    el->argPerihelion = w;
    el->ascendingNode = node;
    el->inclination = incl;
    orbit_vectors(w, node, incl, &el->p, &el->q);
}

}  // namespace

int comet_month_from_name(const char* name) {
    static const char* const kMonths[12] = {"Jan. ", "Feb. ", "Mar. ", "Apr. ", "May  ", "June ",
                                            "July ", "Aug. ", "Sept.", "Oct. ", "Nov. ", "Dec. "};
    if (name == nullptr) return 0;
    // strcmp needs the padding blanks too, so "May" without its two blanks gives 0.
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(name, kMonths[m]) == 0) return m + 1;
    return 0;
}

long minor_planet_number(const std::string& field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i >= field.size()) return 0;
    const char first = field[i];
    if (first == '~' || (base62_digit(first) >= 10)) {
        // Packed forms: a base-62 leading digit before four decimal digits,
        // or '~' before four base-62 digits counted from 620000.
        const std::string rest = field.substr(i + 1, 4);
        // A cut-off packed field is refused rather than read as a smaller number.
        if (rest.size() < 4) return 0;
        long value = 0;
        for (char c : rest) {
            const int d = base62_digit(c);
            // After a letter only decimal digits may follow, while '~' admits the whole base-62
            // set; a blank fails both ways through the -1.
            if (d < 0 || (first != '~' && d > 9)) return 0;
            value = value * (first == '~' ? 62 : 10) + d;
        }
        // "b1234" gives 37 * 10000 + 1234 = 371234, and "~0010" gives 620000 + 62 = 620062.
        return first == '~' ? 620000 + value : base62_digit(first) * 10000L + value;
    }
    return field_integer(field.c_str());
}

std::string comet_second_designation(const std::string& line) {
    const char c130 = char_at(line, 130);
    if (c130 == '\0' || c130 == ' ') return std::string(6, ' ');
    std::string prefix = line.substr(0, 3);
    // Columns 3 and 129 hold the last digit of two years, so a large difference means that the
    // years lie on either side of a decade boundary. The casts keep characters above 127 from
    // turning negative.
    const int difference = static_cast<unsigned char>(char_at(line, 3)) -
                           static_cast<unsigned char>(char_at(line, 129));
    if (difference >= 6 || difference <= -6) {
        // A line beginning "1999" with '0' in column 129 differs by 9, so 199 becomes 200 and the
        // result starts "2000". From "2000" with '9' the difference is -9 and the prefix goes back
        // to 199. From "1995" with '0' it is 5, and 199 stays.
        const long year3 = field_integer(field_text(line, 0, 3)) + (difference >= 6 ? 1 : -1);
        char text[24];
        std::snprintf(text, sizeof text, "%3ld", year3);
        prefix = text;
    }
    return prefix + text_of(line, 129, 3);
}

int parse_minor_planet_line(const std::string& line, int16_t orbitEquinox, MinorPlanetLine* out) {
    // The test comes before anything is written, and the fields are gathered in a local record
    // that is copied to out at the end.
    if (blank_line(line)) return 0;
    MinorPlanetLine p;
    p.number = text_of(line, 0, 5);
    p.name = text_of(line, 6, 16);
    p.epoch = number_of(line, 22, 10);
    p.h = number_of(line, 33, 6);
    p.g = number_of(line, 39, 5);
    p.meanAnomalyDeg = number_of(line, 44, 10);
    const double argDeg = number_of(line, 54, 10);
    const double nodeDeg = number_of(line, 64, 10);
    const double inclDeg = number_of(line, 74, 10);
    const double e = number_of(line, 84, 10);
    const double nDeg = number_of(line, 94, 11);
    const double a = number_of(line, 105, 11);
    if (line.size() == kMinorPlanetLineLength) p.remark = text_of(line, 117, 43);

    OrbitElements& el = p.elements;
    el.eccentricity = e;
    el.semiMajorAxis = a;
    el.meanMotion = nDeg * kRadPerDeg;
    // M and n are both still in degrees here, so the quotient is in days: M = 90 and n = 0.25 put
    // T 360 days before the epoch. An M of 350 likewise gives the perihelion already passed, not
    // the coming one.
    el.perihelionTime = p.epoch - p.meanAnomalyDeg / nDeg;
    // q is not a field of this line; it follows from a and e, so a = 2.5 with e = 0.2 gives 2.0
    // AU.
    el.perihelionDistance = a * (1.0 - e);
    el.magH = p.h;
    el.magSlope = p.g;
    orient(argDeg, nodeDeg, inclDeg, orbitEquinox, &el);
    *out = p;
    return 1;
}

int parse_comet_line(const std::string& line, int16_t orbitEquinox, int16_t tailLength, CometLine* out) {
    if (blank_line(line)) return 0;
    CometLine c;
    c.designation = text_of(line, 0, 11);
    c.secondDesignation = comet_second_designation(line);
    c.reference = text_of(line, 101, 23);
    c.name = text_of(line, 132, 28);

    // The century of the year comes from the start of the line (its first
    // character alone when the line begins "- "), the rest from [11, 2).
    const bool minus = char_at(line, 0) == '-' && char_at(line, 1) == ' ';
    // "19" and "97" join to 1997. After "- " the sign is taken without its blank, so that "-" and
    // "46" join to "-46" with the sign next to the digits.
    const std::string century = text_of(line, 0, minus ? 1 : 2);
    c.perihelionYear = static_cast<int>(field_integer((century + text_of(line, 11, 2)).c_str()));
    c.perihelionMonth = comet_month_from_name(field_text(line, 14, 5));
    c.perihelionDay = number_of(line, 19, 8);
    // A line too short to reach column 84 gives '\0' and is treated like a blank, leaving the
    // epoch at 0.
    if (char_at(line, 84) != ' ' && char_at(line, 84) != '\0') {
        const int year = static_cast<int>(field_integer((text_of(line, 0, 2) + text_of(line, 84, 2)).c_str()));
        const int month = comet_month_from_name(field_text(line, 87, 5));
        c.osculationEpoch = julian_day_from_day_fraction(year, month, number_of(line, 92, 2));
    }
    if (line.size() == kCometLineLength) {
        for (int k = 0; k < 4; ++k) c.magnitude[k] = number_of(line, 161 + 5 * k, 5);
        c.note = text_of(line, 182, 74);
    }
    // A first constant of 0 counts as no data, and all four are replaced together, even if the
    // other three were read as non-zero.
    if (c.magnitude[0] == 0.0) {
        c.magnitude[0] = 10.0;
        c.magnitude[1] = 10.0;
        c.magnitude[2] = 15.0;
        c.magnitude[3] = 5.0;
    }
    c.tailStep = tailLength == 1 ? kCometTailStepLong : kCometTailStepShort;

    OrbitElements& el = c.elements;
    const double q = number_of(line, 27, 11);
    const double e = number_of(line, 38, 9);
    el.perihelionTime = julian_day_from_day_fraction(c.perihelionYear, c.perihelionMonth, c.perihelionDay);
    el.perihelionDistance = q;
    el.eccentricity = e;
    // A parabola, e exactly 1, takes neither branch, since 1 - e would be a zero divisor;
    // semiMajorAxis and meanMotion then keep their initial values.
    if (e < 1.0) {
        const double a = q / (1.0 - e);
        el.semiMajorAxis = a;
        // Kepler's third law, n = k / a^1.5: q = 1 and e = 0.75 give a = 4, a^1.5 = 8 and n of
        // about 0.1232 degrees a day, stored in radians.
        el.meanMotion = kMeanMotionAtOneAuDeg / (a * std::sqrt(a)) * kRadPerDeg;
    } else if (e > 1.0) {
        // The axis of a hyperbola comes out negative, -2 for q = 1 and e = 1.5, and no mean motion
        // is set for it.
        el.semiMajorAxis = q / (1.0 - e);
    }
    // Taken after the defaults have been filled in, so a comet without magnitudes gets 10 and 10
    // here.
    el.magH = c.magnitude[0];
    el.magSlope = c.magnitude[1];
    orient(number_of(line, 54, 10), number_of(line, 64, 10), number_of(line, 74, 10), orbitEquinox, &el);
    *out = c;
    return 1;
}
