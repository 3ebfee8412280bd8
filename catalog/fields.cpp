// Fixed-column fields, coordinate parsers and R.A. positioning.
#include "catalog/fields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/chart_settings.h"

namespace {

std::string g_textField;
std::string g_digitField;
std::string g_fallbackField;

// Length of the line without its line end.
size_t content_length(const std::string& line) {
    size_t n = line.size();
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
    return n;
}

// The field's characters in place, [*from, *to); false when the column lies
// past the line.
bool field_span(const std::string& line, int column, int width, const char** from, const char** to) {
    const size_t length = content_length(line);
    if (column < 0 || static_cast<size_t>(column) > length) return false;
    const size_t want = static_cast<size_t>(std::clamp(width, 0, kFieldMaxChars));
    *from = line.data() + column;
    *to = *from + std::min(want, length - static_cast<size_t>(column));
    return true;
}

// Fills out with the field; false when the column lies past the line.
bool copy_field(const std::string& line, int column, int width, std::string* out) {
    out->clear();
    const char* from = nullptr;
    const char* to = nullptr;
    if (!field_span(line, column, width, &from, &to)) return false;
    out->assign(from, to);
    return true;
}

bool strtod_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A field's character, a blank read as '0' in a digit field.
template <bool BlanksAreZeros>
char field_char(const char* p) {
    return BlanksAreZeros && *p == ' ' ? '0' : *p;
}

// The standard conversion of a copy of [from, to) (blanks as zeros in a
// digit field): what the fast paths below fall back on.
const char* fallback_copy(const char* from, const char* to, bool blanksAreZeros) {
    g_fallbackField.assign(from, to);
    if (blanksAreZeros) std::replace(g_fallbackField.begin(), g_fallbackField.end(), ' ', '0');
    return g_fallbackField.c_str();
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// strtod of the characters [from, to) without copying them. A plain decimal
// number ([blanks] [sign] digits [. digits], at most 15 characters after the
// sign, so its digits make an integer below 2^53 and at most 15 decimals) is
// one correctly rounded division, the same double strtod gives; anything
// else (exponents, hexadecimal, infinities, longer fields) goes to strtod on
// a copy.
template <bool blanksAreZeros>
double span_number(const char* from, const char* to) {
    const char* p = from;
    while (p < to && strtod_space(field_char<blanksAreZeros>(p))) ++p;
    bool minus = false;
    if (p < to && (*p == '-' || *p == '+')) minus = *p++ == '-';
    if (to - p > 15) return std::strtod(fallback_copy(from, to, blanksAreZeros), nullptr);
    uint64_t mantissa = 0;
    bool digits = false;
    const char* point = nullptr;
    for (; p < to; ++p) {
        const char c = field_char<blanksAreZeros>(p);
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit < 10) {
            mantissa = mantissa * 10 + digit;
            digits = true;
        } else if (c == '.' && point == nullptr) {
            point = p;
        } else {
            if (c == 'e' || c == 'E' || c == 'x' || c == 'X')
                return std::strtod(fallback_copy(from, to, blanksAreZeros), nullptr);
            break;
        }
    }
    if (!digits) return std::strtod(fallback_copy(from, to, blanksAreZeros), nullptr);
    double v = static_cast<double>(mantissa);
    if (point != nullptr) v /= kPowersOfTen[p - point - 1];
    return minus ? -v : v;
}

// strtol (base 10) of [from, to) without copying; more than 18 digits go to
// strtol on a copy (it saturates).
template <bool blanksAreZeros>
long span_integer(const char* from, const char* to) {
    const char* p = from;
    while (p < to && strtod_space(field_char<blanksAreZeros>(p))) ++p;
    bool minus = false;
    if (p < to && (*p == '-' || *p == '+')) minus = *p++ == '-';
    long v = 0;
    int digits = 0;
    for (; p < to; ++p) {
        const char c = field_char<blanksAreZeros>(p);
        if (c < '0' || c > '9') break;
        if (++digits > 18) return std::strtol(fallback_copy(from, to, blanksAreZeros), nullptr, 10);
        v = v * 10 + (c - '0');
    }
    return minus ? -v : v;
}

// The declination sign rule: '-' at column d makes the value negative.
double signed_dec(const std::string& line, int d, double degrees, double fraction) {
    const bool minus = d >= 0 && static_cast<size_t>(d) < content_length(line) && line[static_cast<size_t>(d)] == '-';
    return minus ? degrees - fraction : degrees + fraction;
}

double digits_value(const std::string& line, int column, int width) { return field_digits_number(line, column, width); }

}  // namespace

const char* field_text(const std::string& line, int column, int width) {
    return copy_field(line, column, width, &g_textField) ? g_textField.c_str() : nullptr;
}

const char* field_digits(const std::string& line, int column, int width) {
    if (!copy_field(line, column, width, &g_digitField)) return nullptr;
    std::replace(g_digitField.begin(), g_digitField.end(), ' ', '0');
    return g_digitField.c_str();
}

double field_number(const char* field) {
    if (field == nullptr) return 0.0;
    return span_number<false>(field, field + std::strlen(field));
}

long field_integer(const char* field) {
    if (field == nullptr) return 0;
    return span_integer<false>(field, field + std::strlen(field));
}

double field_value_general(const std::string& line, int column, int width) {
    const char* from = nullptr;
    const char* to = nullptr;
    return field_span(line, column, width, &from, &to) ? span_number<false>(from, to) : 0.0;
}

long field_long_general(const std::string& line, int column, int width) {
    const char* from = nullptr;
    const char* to = nullptr;
    return field_span(line, column, width, &from, &to) ? span_integer<false>(from, to) : 0;
}

double field_digits_number(const std::string& line, int column, int width) {
    const char* from = nullptr;
    const char* to = nullptr;
    return field_span(line, column, width, &from, &to) ? span_number<true>(from, to) : 0.0;
}

char field_char_at(const std::string& line, int column) {
    return column >= 0 && static_cast<size_t>(column) < content_length(line) ? line[static_cast<size_t>(column)] : '\0';
}

long field_digits_integer(const std::string& line, int column, int width) {
    const char* from = nullptr;
    const char* to = nullptr;
    return field_span(line, column, width, &from, &to) ? span_integer<true>(from, to) : 0;
}

double parse_ra_hm(const std::string& line, int h, int m) {
    const double hours = digits_value(line, h, 2);
    const double minutes = digits_value(line, m, 4);
    return (hours + minutes / 60.0) * 15.0;
}

double parse_ra_hm5(const std::string& line, int h, int m) {
    const double hours = digits_value(line, h, 2);
    const double minutes = digits_value(line, m, 5);
    return (hours + minutes / 60.0) * 15.0;
}

double parse_ra_hms(const std::string& line, int h, int m, int s) {
    const double hours = digits_value(line, h, 2);
    const double minutes = digits_value(line, m, 2);
    const double seconds = digits_value(line, s, 2);
    return ((minutes + seconds / 60.0) / 60.0 + hours) * 15.0;
}

double parse_ra_hms4(const std::string& line, int h, int m, int s) {
    const double hours = digits_value(line, h, 2);
    const double minutes = digits_value(line, m, 2);
    const double seconds = digits_value(line, s, 4);
    return ((minutes + seconds / 60.0) / 60.0 + hours) * 15.0;
}

double parse_dec_dm(const std::string& line, int d, int m) {
    const double degrees = digits_value(line, d, 3);
    const double minutes = digits_value(line, m, 2);
    return signed_dec(line, d, degrees, minutes / 60.0);
}

double parse_dec_dm4(const std::string& line, int d, int m) {
    const double degrees = digits_value(line, d, 3);
    const double minutes = digits_value(line, m, 4);
    return signed_dec(line, d, degrees, minutes / 60.0);
}

double parse_dec_dms(const std::string& line, int d, int m, int s) {
    const double degrees = digits_value(line, d, 3);
    const double minutes = digits_value(line, m, 2);
    const double seconds = digits_value(line, s, 2);
    return signed_dec(line, d, degrees, (minutes + seconds / 60.0) / 60.0);
}

size_t line_content_length(const std::string& line) { return content_length(line); }

long dos_file_size(DosFile* file) {
    if (file->fp == nullptr) return -1;
    const long at = std::ftell(file->fp);
    if (at < 0 || std::fseek(file->fp, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file->fp);
    std::fseek(file->fp, at, SEEK_SET);
    return size;
}

namespace {

// From a byte offset to the start of the line that begins there or next:
// the byte before a line start is a line end. Returns 0 at the end of the
// file.
int to_line_start(DosFile* file, long offset) {
    if (offset <= 0) return dos_seek(file, 0);
    if (!dos_seek(file, offset - 1)) return 0;
    // Text mode gives a CR LF pair as one '\n', so an offset between the two
    // comes out at the next line start as well.
    const int c = dos_getc(file);
    if (c == EOF) return 0;
    if (c == '\n') return 1;
    std::string rest;
    return dos_read_line(file, &rest, 0) && rest.back() == '\n';
}

}  // namespace

void seek_ra_from(DosFile* file, double raBound, long lineLength, long nominalSize, ProbeRa raOf) {
    dos_seek(file, 0);
    if (lineLength <= 0) return;
    long size = dos_file_size(file);
    if (size < 0) size = nominalSize;
    const long records = size / lineLength;
    std::string line;
    for (int i = 1; i <= 10; ++i) {
        const long step = records / (1L << i);
        const long from = dos_tell(file);
        double ra = 0.0;
        // A probe at or beyond the bound, a line that tells nothing, or the
        // end of the file sends the file back to where this probe started.
        if (to_line_start(file, from + step * lineLength) && dos_read_line(file, &line, 0) &&
            raOf(line, &ra) && raBound > ra)
            continue;
        dos_seek(file, from);
    }
}

void seek_ra_start_with(DosFile* file, long lineLength, long nominalSize, ProbeRa raOf) {
    seek_ra_from(file, g_settings.raMin, lineLength, nominalSize, raOf);
}

namespace {
int g_probeHours, g_probeMinutes, g_probeSeconds;
int probe_ra_hms(const std::string& line, double* ra) {
    if (content_length(line) < static_cast<size_t>(std::max({g_probeHours, g_probeMinutes, g_probeSeconds}) + 2))
        return 0;
    *ra = parse_ra_hms(line, g_probeHours, g_probeMinutes, g_probeSeconds);
    return 1;
}
int probe_ra_hm(const std::string& line, double* ra) {
    if (content_length(line) < static_cast<size_t>(std::max(g_probeHours + 2, g_probeMinutes + 4))) return 0;
    *ra = parse_ra_hm(line, g_probeHours, g_probeMinutes);
    return 1;
}
}  // namespace

void seek_ra_columns(DosFile* file, double raBound, long lineLength, long fileSize, int hoursColumn,
                     int minutesColumn, int secondsColumn) {
    g_probeHours = hoursColumn;
    g_probeMinutes = minutesColumn;
    g_probeSeconds = secondsColumn;
    seek_ra_from(file, raBound, lineLength, fileSize, secondsColumn != 0 ? probe_ra_hms : probe_ra_hm);
}

void seek_ra_start(DosFile* file, long lineLength, long fileSize, int hoursColumn, int minutesColumn,
                   int secondsColumn) {
    seek_ra_columns(file, g_settings.raMin, lineLength, fileSize, hoursColumn, minutesColumn, secondsColumn);
}
