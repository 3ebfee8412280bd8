// Fuzz target: the fixed-column field parsers of catalogue lines and the
// R.A. positioning of sorted text files.
// Input: a column byte (signed), a width byte (signed), a byte of line
// length and R.A. bound for the positioning, then the line (also written as
// the file the positioning probes).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalog/fields.h"
#include "fuzz_support.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_fields: %s\n", what);
        std::abort();
    }
}

// Equal doubles, bit for bit (any NaN equals any NaN).
bool same_double(double a, double b) {
    if (a != a || b != b) return a != a && b != b;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

size_t content_length(const std::string& line) {
    size_t n = line.size();
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int column = static_cast<int8_t>(data[0]);
    const int width = static_cast<int8_t>(data[1]);
    const uint8_t seekByte = data[2];
    const std::string line(reinterpret_cast<const char*>(data + 3), size - 3);
    const size_t length = content_length(line);

    // A copy is null exactly when the column lies before or beyond the line,
    // and never longer than the width, the line or 100 characters.
    const char* text = field_text(line, column, width);
    const bool inLine = column >= 0 && static_cast<size_t>(column) <= length;
    check((text != nullptr) == inLine, "field_text null when the column is in the line, or not null beyond it");
    if (text != nullptr) {
        const size_t n = std::strlen(text);
        check(n <= static_cast<size_t>(width < 0 ? 0 : width) && n <= kFieldMaxChars && n <= length - column,
              "field_text longer than asked");
    }
    // The in-place conversions give what the standard ones give on the copies.
    const double textNumber = text != nullptr ? std::strtod(text, nullptr) : 0.0;
    const long textInteger = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    check(same_double(field_number(text), textNumber), "field_number differs from strtod");
    check(field_integer(text) == textInteger, "field_integer differs from strtol");
    check(same_double(field_value(line, column, width), textNumber), "field_value differs from strtod of the copy");
    check(field_long(line, column, width) == textInteger, "field_long differs from strtol of the copy");
    const char* digits = field_digits(line, column, width);
    check((digits != nullptr) == inLine, "field_digits null when the column is in the line, or not null beyond it");
    if (digits != nullptr) check(std::strchr(digits, ' ') == nullptr, "a blank left in field_digits");
    const double digitsNumber = digits != nullptr ? std::strtod(digits, nullptr) : 0.0;
    const long digitsInteger = digits != nullptr ? std::strtol(digits, nullptr, 10) : 0;
    check(same_double(field_number(digits), digitsNumber), "field_number of the digits differs from strtod");
    check(field_integer(digits) == digitsInteger, "field_integer of the digits differs from strtol");
    check(same_double(field_digits_number(line, column, width), digitsNumber),
          "field_digits_number differs from strtod of the copy");
    check(field_digits_integer(line, column, width) == digitsInteger,
          "field_digits_integer differs from strtol of the copy");

    parse_ra_hm(line, column, column + 2);
    parse_ra_hm5(line, column, column + 2);
    parse_ra_hms(line, column, column + 2, column + 4);
    parse_ra_hms4(line, column, column + 2, column + 4);
    parse_dec_dm(line, column, column + 3);
    parse_dec_dm4(line, column, column + 3);
    parse_dec_dms(line, column, column + 3, column + 5);

    // Positioning: whatever the nominal size, the file ends up within its
    // real length (a probe past the end goes back).
    const std::string path = fuzz::write_scratch_file("SORTED.DAT", data + 3, size - 3);
    settings_reset(&g_settings);
    g_settings.raMin = (seekByte & 0x0F) * 24.0;
    const long lineLength = 1 + (seekByte >> 4) * 5;
    const long nominal = static_cast<long>(size) * (1 + (seekByte & 3));
    DosFile file;
    if (!dos_open(&file, path, "r")) std::abort();
    seek_ra_start(&file, lineLength, nominal, column & 0x3F, (column & 0x3F) + 2, (seekByte & 0x80) ? 0 : 4);
    const long at = dos_tell(&file);
    dos_close(&file);
    check(at >= 0 && static_cast<size_t>(at) <= size - 3, "positioned outside the file");
    return 0;
}
