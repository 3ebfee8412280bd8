// Fixed-column fields, coordinate parsers and R.A. positioning.
#include "catalog/fields.h"

#include <algorithm>
#include <cstdlib>

#include "shell/chart_settings.h"

namespace {

std::string g_textField;
std::string g_digitField;

// Length of the line without its line end.
size_t content_length(const std::string& line) {
    size_t n = line.size();
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
    return n;
}

// Fills out with the field; false when the column lies past the line.
bool copy_field(const std::string& line, int column, int width, std::string* out) {
    out->clear();
    const size_t length = content_length(line);
    if (column < 0 || static_cast<size_t>(column) > length) return false;
    const size_t want = static_cast<size_t>(std::clamp(width, 0, kFieldMaxChars));
    out->assign(line, static_cast<size_t>(column), std::min(want, length - static_cast<size_t>(column)));
    return true;
}

// The declination sign rule: '-' at column d makes the value negative.
double signed_dec(const std::string& line, int d, double degrees, double fraction) {
    const bool minus = d >= 0 && static_cast<size_t>(d) < content_length(line) && line[static_cast<size_t>(d)] == '-';
    return minus ? degrees - fraction : degrees + fraction;
}

double digits_value(const std::string& line, int column, int width) {
    return field_number(field_digits(line, column, width));
}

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
    return std::strtod(field, nullptr);
}

long field_integer(const char* field) {
    if (field == nullptr) return 0;
    return std::strtol(field, nullptr, 10);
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

void seek_ra_start_with(DosFile* file, long lineLength, long fileSize, int probeChars, ProbeRa raOf) {
    dos_seek(file, 0);
    if (lineLength <= 0) return;
    const long records = fileSize / lineLength;
    std::string line;
    for (int i = 1; i <= 10; ++i) {
        const long step = records / (1L << i);
        const long jump = step * lineLength;
        const long from = dos_tell(file);
        dos_seek(file, from + jump);
        // A probe line at or beyond the bound, or past the end of a smaller
        // file, sends the file back to where this probe started.
        if (dos_read_line(file, &line, probeChars) && g_settings.raMin > raOf(line)) continue;
        dos_seek(file, from);
    }
}

namespace {
int g_probeHours, g_probeMinutes, g_probeSeconds;
double probe_ra_hms(const std::string& line) {
    return parse_ra_hms(line, g_probeHours, g_probeMinutes, g_probeSeconds);
}
double probe_ra_hm(const std::string& line) { return parse_ra_hm(line, g_probeHours, g_probeMinutes); }
}  // namespace

void seek_ra_start(DosFile* file, long lineLength, long fileSize, int hoursColumn, int minutesColumn,
                   int secondsColumn) {
    g_probeHours = hoursColumn;
    g_probeMinutes = minutesColumn;
    g_probeSeconds = secondsColumn;
    seek_ra_start_with(file, lineLength, fileSize, 255, secondsColumn != 0 ? probe_ra_hms : probe_ra_hm);
}
