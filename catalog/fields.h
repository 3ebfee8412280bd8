// Fixed-column fields of catalogue text lines, the coordinate parsers built
// on them, and the right-ascension positioning of sorted text files.
//
// Columns are 0-based character positions. Parsed positions are degrees
// (right ascension as hours x 15) on the equinox of the catalogue line.
#pragma once
#include <string>

#include "ui/dos_files.h"

constexpr int kFieldMaxChars = 100;   // longest field copy

// Copy of at most min(width, 100) characters of line from column, stopping
// at the end of the line (its line end not counted). Null when column lies
// beyond the end of the line. The copy lives in a shared buffer that the
// next call overwrites.
const char* field_text(const std::string& line, int column, int width);
// The same into a second shared buffer, every blank replaced by '0'.
const char* field_digits(const std::string& line, int column, int width);

// Standard decimal conversions of a field copy; null (a field past the end
// of the line) and blanks read as zero.
double field_number(const char* field);
long field_integer(const char* field);

// The same conversions read in place, without a copy: field_value(line, c, w)
// is field_number(field_text(line, c, w)), field_long the field_integer of
// it; the _digits forms read field_digits(line, c, w). The first two take
// the common case inline: a field of 1 to 15 characters, digits after an
// optional sign, wholly inside the line (so inside its text, which cannot
// end where a digit is).
bool field_plain_integer(const std::string& line, int column, int width, long* magnitude, bool* negative);
double field_value_general(const std::string& line, int column, int width);
long field_long_general(const std::string& line, int column, int width);
inline double field_value(const std::string& line, int column, int width) {
    long v = 0;
    bool negative = false;
    if (!field_plain_integer(line, column, width, &v, &negative)) return field_value_general(line, column, width);
    const double d = static_cast<double>(v);
    return negative ? -d : d;  // "-0" is minus zero, as strtod reads it
}
inline long field_long(const std::string& line, int column, int width) {
    long v = 0;
    bool negative = false;
    if (!field_plain_integer(line, column, width, &v, &negative)) return field_long_general(line, column, width);
    return negative ? -v : v;
}
double field_digits_number(const std::string& line, int column, int width);
long field_digits_integer(const std::string& line, int column, int width);
// The character at column, '\0' at or past the line end (field_text of
// width 1, its first character, or '\0' for null).
char field_char_at(const std::string& line, int column);

inline bool field_plain_integer(const std::string& line, int column, int width, long* magnitude, bool* negative) {
    if (column < 0 || width <= 0 || width > 15 || static_cast<size_t>(column) + static_cast<size_t>(width) > line.size())
        return false;
    const char* p = line.data() + column;
    int i = 0;
    *negative = p[0] == '-';
    if (p[0] == '-' || p[0] == '+') {
        if (width == 1) return false;
        i = 1;
    }
    long v = 0;
    for (; i < width; ++i) {
        const auto digit = static_cast<unsigned>(p[i] - '0');
        if (digit > 9) return false;
        v = v * 10 + static_cast<long>(digit);
    }
    *magnitude = v;
    return true;
}

// R.A. from hours (2 digits at h) and decimal minutes (4 characters at m,
// 5 with _m5): (hours + minutes / 60) x 15.
double parse_ra_hm(const std::string& line, int h, int m);
double parse_ra_hm5(const std::string& line, int h, int m);
// R.A. from hours, minutes and seconds (2 characters each; 4 characters of
// seconds with _s4): ((minutes + seconds / 60) / 60 + hours) x 15.
double parse_ra_hms(const std::string& line, int h, int m, int s);
double parse_ra_hms4(const std::string& line, int h, int m, int s);
// Declination from degrees (3 characters at d, sign included) and minutes
// (2 characters at m, 4 with _m4). A '-' at d makes the whole value
// negative, also for minus zero degrees.
double parse_dec_dm(const std::string& line, int d, int m);
double parse_dec_dm4(const std::string& line, int d, int m);
// Declination from degrees, minutes and seconds, 2 characters each after
// the 3-character degrees; same sign rule.
double parse_dec_dms(const std::string& line, int d, int m, int s);

// R.A. of a probe line in degrees into *ra: 1, or 0 when the line is too
// short to hold the R.A. columns (no information about the file there).
using ProbeRa = int (*)(const std::string& line, double* ra);

// Size in bytes of the open file, or -1 when it cannot be measured. The
// file position is kept.
long dos_file_size(DosFile* file);

// Ten-probe positioning of a text file sorted by R.A. on the bound raBound
// (degrees). Probe i (1..10) jumps (size / lineLength) / 2^i lines of
// lineLength bytes (line end included) on from the current line start,
// goes on to the start of the next whole line (a jump lands mid-line when
// the lines are not all lineLength bytes: LF-only files, a longer line) and
// reads that line: when its R.A. lies below the bound the file stays behind
// it, otherwise, and when the line is short, empty or past the end, the
// file goes back to where the probe started. No line at or past the bound
// is ever skipped; the reader reads on from a line start. size is the size
// of the file actually open; nominalSize (the catalogue's size on its disc)
// stands in only when that cannot be measured.
void seek_ra_from(DosFile* file, double raBound, long lineLength, long nominalSize, ProbeRa raOf);
// The same on g_settings.raMin.
void seek_ra_start_with(DosFile* file, long lineLength, long nominalSize, ProbeRa raOf);
// The same with probe lines whose R.A. is parse_ra_hms at the three
// columns, or parse_ra_hm (hours, minutes) when secondsColumn is 0; a probe
// line must reach the end of the last R.A. field.
void seek_ra_start(DosFile* file, long lineLength, long fileSize, int hoursColumn, int minutesColumn,
                   int secondsColumn);
// The same on an explicit bound (one R.A. window of the field).
void seek_ra_columns(DosFile* file, double raBound, long lineLength, long fileSize, int hoursColumn,
                     int minutesColumn, int secondsColumn);
// Characters of line before its line end.
size_t line_content_length(const std::string& line);
