// Fixed-column text helpers shared by the writers of the text formats.
#include <cmath>
#include <cstring>
#include <cstdio>
#include <vector>

#include "tools/import/zeda_import.h"

// Writes text and numbers into lines whose length is already fixed. put_text overwrites characters
// in place and drops what would pass the end, so a line never grows and columns further right keep
// their position. put_number and put_significant format a value to fit its field and then use
// put_text; when nothing fits they return false and leave the line untouched.
void put_text(std::string& line, size_t col, const std::string& text) {
    for (size_t k = 0; k < text.size() && col + k < line.size(); ++k) line[col + k] = text[k];
}

bool put_number(std::string& line, size_t col, int width, double value, int maxDecimals, int leadingBlanks) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15 || width <= 0 || width > 40) return false;
    std::vector<char> buffer(static_cast<size_t>(width) + static_cast<size_t>(maxDecimals) + 24);
    // Decimals are given up one at a time until the text fits, and each try rounds anew. For
    // 999.96 in width 5 with two decimals and no leading blanks, "999.96" and "1000.0" are too
    // long, and " 1000" is written.
    for (int decimals = maxDecimals; decimals >= 0; --decimals) {
        int n = std::snprintf(buffer.data(), buffer.size(), "%*.*f", width, decimals, value);
        // With a decimal left, the blanks asked for stay in front.
        const int digits = static_cast<int>(std::strlen(buffer.data()) - std::strspn(buffer.data(), " "));
        // Without decimals the leading blanks are given up too, so a whole number may fill the
        // field.
        if (n < 0 || n > width || (decimals > 0 && digits > width - leadingBlanks)) continue;
        put_text(line, col, std::string(buffer.data(), static_cast<size_t>(n)));
        return true;
    }
    return false;
}

bool put_significant(std::string& line, size_t col, int width, double value, int leadingBlanks) {
    std::string fixed(static_cast<size_t>(width), ' ');
    if (!put_number(fixed, 0, width, value, 15, leadingBlanks)) return false;
    // Significant digits of the fixed form: its digits after the leading
    // zeros.
    int fixedDigits = 0;
    bool started = false;
    for (char c : fixed) {
        if (c >= '1' && c <= '9') started = true;
        if (started && c >= '0' && c <= '9') ++fixedDigits;
    }
    std::string best = fixed;
    std::vector<char> buffer(64);
    // Exponent form replaces the fixed one only if it shows more digits. With 0.000012345 in width
    // 10 and no leading blanks, the fixed form has four significant digits, while "1.2345e-05"
    // fits with five and wins. Zero stays in fixed form.
    for (int mantissa = 15; mantissa > fixedDigits - 1 && mantissa >= 1 && value != 0.0; --mantissa) {
        const int n = std::snprintf(buffer.data(), buffer.size(), "%*.*e", width, mantissa - 1, value);
        const int used = static_cast<int>(std::strlen(buffer.data()) - std::strspn(buffer.data(), " "));
        if (n < 0 || n > width || used > width - leadingBlanks) continue;
        if (mantissa > fixedDigits) best.assign(buffer.data(), static_cast<size_t>(n));
        break;
    }
    put_text(line, col, best);
    return true;
}

// Each multibyte UTF-8 character becomes a single "?", so it takes one column and not one per
// byte. Control characters become blanks. The result may be shorter than width; it is not padded.
std::string ascii_field(const std::string& text, size_t width) {
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < width;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : ' ';
            ++i;
            continue;
        }
        out += '?';
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return out;
}
