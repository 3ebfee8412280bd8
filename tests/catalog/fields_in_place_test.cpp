// The in-place field conversions against the standard conversions of the
// field copies (strtod and strtol of field_text and field_digits), bit for
// bit: random fields of digits, points, signs, blanks, tabs, exponents,
// hexadecimal, infinities and long digit strings at random columns and
// widths, and a table of the cases at the edges of the fast path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "catalog/fields.h"

namespace {

bool same_double(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

double copy_number(const char* copy) { return copy == nullptr ? 0.0 : std::strtod(copy, nullptr); }
long copy_integer(const char* copy) { return copy == nullptr ? 0 : std::strtol(copy, nullptr, 10); }

void expect_same(const std::string& line, int column, int width) {
    SCOPED_TRACE("'" + line + "' column " + std::to_string(column) + " width " + std::to_string(width));
    const double text = copy_number(field_text(line, column, width));
    EXPECT_TRUE(same_double(field_value(line, column, width), text)) << text;
    EXPECT_TRUE(same_double(field_number(field_text(line, column, width)), text)) << text;
    EXPECT_EQ(field_long(line, column, width), copy_integer(field_text(line, column, width)));
    EXPECT_EQ(field_integer(field_text(line, column, width)), copy_integer(field_text(line, column, width)));
    const double digits = copy_number(field_digits(line, column, width));
    EXPECT_TRUE(same_double(field_digits_number(line, column, width), digits)) << digits;
    EXPECT_EQ(field_digits_integer(line, column, width), copy_integer(field_digits(line, column, width)));
}

TEST(FieldsInPlace, EdgesOfTheFastPath) {
    const char* const fields[] = {
        "", " ", "   ", "12", " 12", "-12", "+12", "- 12", "-0", "-0.0", " -.5", ".", "-.", "5.", "0.1",
        "0.3", "1.7976931348623157", "12.345678901234567890123", "0.00000000000000000000001",
        "9007199254740992", "9007199254740993", "90071992547409921", "123456789012345678901234567890",
        "1e5", "1E-3", "1e", "0x1A", "0X", "inf", "-Infinity", "nan", "NaN(1)", "1.2.3", "12ab", "\t7",
        "\v\f\r8", "999999999999999999", "9999999999999999999", "-9999999999999999999999", "3-4", "1 2",
        "18 27.5", " 0 . 5", "++1", "-+1"};
    for (const char* f : fields) {
        const std::string line = std::string(f) + "\r\n";
        const int n = static_cast<int>(std::strlen(f));
        for (int width : {0, 1, 2, n, n + 5, 200}) expect_same(line, 0, width);
        expect_same("ab" + line, 2, n);
        expect_same(line, n, 3);      // at the line end
        expect_same(line, n + 1, 3);  // past it: null copies
        expect_same(line, -1, 3);
    }
}

TEST(FieldsInPlace, RandomFieldsMatchTheCopies) {
    std::mt19937 rng(1231u);
    const std::string alphabet = "0123456789012345678901234567890123456789..   +-eExXinfa\t\r";
    for (int i = 0; i < 20000; ++i) {
        std::string line(rng() % 40, ' ');
        for (char& c : line) c = alphabet[rng() % alphabet.size()];
        if (rng() % 3 == 0) line += "\r\n";
        const int column = static_cast<int>(rng() % 44) - 2;
        const int width = static_cast<int>(rng() % 30) - 2;
        expect_same(line, column, width);
        if (HasFailure()) break;
    }
}

}  // namespace
