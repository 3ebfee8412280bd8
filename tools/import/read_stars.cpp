// Reader of kstars-data's stars.dat: the Hipparcos/Tycho stars to about V 9,
// positions J2000.0 at epoch J2000.0, one star a fixed-column line:
//   [0,9) RA hhmmss.ss  [10,19) Dec sddmmss.s  [20,29) pmRA*cos(Dec) mas/yr
//   [29,38) pmDec mas/yr  [38,45) parallax  [45,51) V  [51,56) B-V
//   [56,58) spectral type  [58,60) multiplicity flag ... ", genitive, name"
// Lines starting with '#' are comments.
#include <cstdlib>
#include <fstream>

#include "tools/import/zeda_import.h"

namespace {

// The number in line[col, col + width), blanks allowed around it; false when
// the field is missing, empty or not wholly a number.
bool number_field(const std::string& line, size_t col, size_t width, double* value) {
    if (col + width > line.size()) return false;
    std::string field = line.substr(col, width);
    size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    size_t last = field.find_last_not_of(' ');
    std::string text = field.substr(first, last - first + 1);
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0';
}

bool digits_field(const std::string& line, size_t col, size_t width) {
    if (col + width > line.size()) return false;
    for (size_t i = col; i < col + width; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

bool within(double value, double low, double high) { return value >= low && value <= high; }

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One star line; false when it does not have the layout above.
bool parse_star_line(const std::string& line, StarEntry* star) {
    if (line.size() < 58) return false;
    if (!digits_field(line, 0, 6) || line[6] != '.' || !digits_field(line, 7, 2)) return false;
    if (line[10] != '+' && line[10] != '-') return false;
    if (!digits_field(line, 11, 6) || line[17] != '.' || !digits_field(line, 18, 1)) return false;
    double h = std::atoi(line.substr(0, 2).c_str()), m = std::atoi(line.substr(2, 2).c_str());
    double s = std::strtod(line.substr(4, 5).c_str(), nullptr);
    double dd = std::atoi(line.substr(11, 2).c_str()), dm = std::atoi(line.substr(13, 2).c_str());
    double ds = std::strtod(line.substr(15, 4).c_str(), nullptr);
    // Seconds of exactly 60 occur (rounded values); they carry through the sum.
    if (h >= 24 || m >= 60 || s > 60 || dd > 90 || dm >= 60 || ds > 60) return false;
    star->raDeg = (h + m / 60.0 + s / 3600.0) * 15.0;
    double dec = dd + dm / 60.0 + ds / 3600.0;
    if (dec > 90.0) return false;
    star->decDeg = line[10] == '-' ? -dec : dec;
    double parallax = 0.0;
    if (!number_field(line, 20, 9, &star->pmRaCosDecMas) || !number_field(line, 29, 9, &star->pmDecMas) ||
        !number_field(line, 38, 7, &parallax) || !number_field(line, 45, 6, &star->vMag))
        return false;
    // Every number within its range (strtod also takes "nan", "inf" and
    // exponents): the fastest star moves 10"/yr, V runs -1.5 to about 12.
    if (!within(star->pmRaCosDecMas, -1e6, 1e6) || !within(star->pmDecMas, -1e6, 1e6) ||
        !within(parallax, -1e6, 1e6) || !within(star->vMag, -30.0, 30.0))
        return false;
    star->hasBv = number_field(line, 51, 5, &star->bv) && within(star->bv, -10.0, 10.0);
    star->spectral = line.substr(56, 2);
    star->designation.clear();
    size_t comma = line.find(',', 58);
    if (comma != std::string::npos) {
        size_t next = line.find(',', comma + 1);
        star->designation = trimmed(line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
    }
    return true;
}

}  // namespace

int read_stars_dat(const std::string& path, StarSource* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be opened";
        return -1;
    }
    out->stars.clear();
    out->headerComments.clear();
    std::string line;
    long lineNumber = 0;
    bool inHeader = true;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (inHeader) out->headerComments.push_back(line);
            continue;
        }
        inHeader = false;
        StarEntry star;
        if (!parse_star_line(line, &star)) {
            *error = path + " line " + std::to_string(lineNumber) + ": not a star line of the expected layout";
            return -1;
        }
        out->stars.push_back(star);
    }
    if (in.bad()) {
        *error = path + ": read error";
        return -1;
    }
    if (out->stars.empty()) {
        *error = path + ": no star lines";
        return -1;
    }
    return 1;
}
