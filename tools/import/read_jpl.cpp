// Readers of kstars-data's asteroids.dat and comets.dat: JSON answers of the
// JPL Small-Body Database query API, {"signature": {...}, "fields": [names],
// "data": [[values]]}. Values are strings, numbers or null. Elements are on
// the ecliptic and equinox J2000.0; epoch_mjd / epoch.mjd are Modified Julian
// Days and tp a Julian Day, both TDB.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "tools/import/zeda_import.h"

namespace {

using nlohmann::json;

// Turns the two JPL answers into planet and comet entries. Both public readers go through the same
// steps: open_table parses the file and maps field names to positions, require_columns checks the
// fields a row cannot do without, and then each row is read through number_value and text_value. A
// value that is not a number ends the whole read with -1, while a missing or out-of-range one only
// adds to the incomplete count. The out structure holds a usable result only after a return of 1,
// because a bad row leaves the entries before it in place.
constexpr double kMjdToJd = 2400000.5;

// 1 with a value, 0 for null or a missing column, -1 for anything that is not
// a number or a text holding one. An infinite or NaN value counts as missing,
// so its row is counted and left out as an incomplete one.
int number_value(const json& row, int column, double* value) {
    // column_of gives -1 for an absent field, so optional columns such as G can be asked for
    // without a test at the call.
    if (column < 0 || static_cast<size_t>(column) >= row.size()) return 0;
    const json& v = row[static_cast<size_t>(column)];
    if (v.is_null()) return 0;
    if (v.is_number()) {
        *value = v.get<double>();
        return std::isfinite(*value) ? 1 : 0;
    }
    if (!v.is_string()) return -1;
    const std::string& text = v.get_ref<const std::string&>();
    size_t first = text.find_first_not_of(' ');
    // A text of blanks only counts as missing, like null, and not as a bad value.
    if (first == std::string::npos) return 0;
    char* end = nullptr;
    *value = std::strtod(text.c_str() + first, &end);
    while (end != nullptr && *end == ' ') ++end;
    // Only blanks may follow the number: "3.34 " is accepted and "3.34x" is not. When strtod
    // converts nothing, end stays on the first non-blank character, so "abc" ends here too.
    if (end == nullptr || *end != '\0') return -1;
    return std::isfinite(*value) ? 1 : 0;
}

// Null, a number and a missing column all give an empty text. The callers treat that as an
// incomplete row for full_name and simply store it for the class and orbit_id.
std::string text_value(const json& row, int column) {
    if (column < 0 || static_cast<size_t>(column) >= row.size()) return {};
    const json& v = row[static_cast<size_t>(column)];
    return v.is_string() ? v.get<std::string>() : std::string();
}

// Strips blanks only, not tabs. "  5480 (1989 YK8)" has its first non-blank at 2 and its last at
// 16, so 15 characters are kept.
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The parsed document with its column indices; -1 and a message when the
// file is not a small-body answer.
struct Table {
    json doc;
    std::map<std::string, int> columns;
    // Points into doc, so it is valid only as long as this Table lives; a copied Table would still
    // point at the rows of the original. Null until open_table succeeds.
    const json* rows = nullptr;
};

int open_table(const std::string& path, Table* table, OrbitSource* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be opened";
        return -1;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which the next test
    // turns into a message.
    table->doc = json::parse(in, nullptr, false);
    if (table->doc.is_discarded() || !table->doc.is_object()) {
        *error = path + ": not valid JSON";
        return -1;
    }
    auto fields = table->doc.find("fields");
    auto data = table->doc.find("data");
    // The comparisons with end() must come before the type tests, since an iterator at the end
    // cannot be dereferenced.
    if (fields == table->doc.end() || !fields->is_array() || data == table->doc.end() || !data->is_array()) {
        *error = path + ": no \"fields\" and \"data\" arrays";
        return -1;
    }
    for (size_t i = 0; i < fields->size(); ++i)
        if ((*fields)[i].is_string()) table->columns[(*fields)[i].get<std::string>()] = static_cast<int>(i);
    table->rows = &*data;
    // Cleared first because the version is appended: source "X" with version "1.0" gives "X
    // (version 1.0)", and a file without a signature must not keep an earlier text.
    out->signature.clear();
    auto signature = table->doc.find("signature");
    if (signature != table->doc.end() && signature->is_object()) {
        auto source = signature->find("source");
        auto version = signature->find("version");
        if (source != signature->end() && source->is_string()) out->signature = source->get<std::string>();
        if (version != signature->end() && version->is_string())
            out->signature += " (version " + version->get<std::string>() + ")";
    }
    return 1;
}

int column_of(const Table& table, const char* name) {
    auto it = table.columns.find(name);
    return it == table.columns.end() ? -1 : it->second;
}

// Stops at the first absent name. Without this check a file lacking a needed column would be read
// with every row counted as incomplete.
int require_columns(const Table& table, const std::string& path, std::initializer_list<const char*> names,
                    std::string* error) {
    for (const char* name : names) {
        if (column_of(table, name) < 0) {
            *error = path + ": no \"" + std::string(name) + "\" field";
            return -1;
        }
    }
    return 1;
}

// Reads the named numbers of a row: 1 all present, 0 one is null, -1 one is
// not a number.
int read_numbers(const json& row, std::initializer_list<std::pair<int, double*>> wanted) {
    int result = 1;
    for (const auto& [column, value] : wanted) {
        int got = number_value(row, column, value);
        if (got < 0) return -1;
        // A missing value does not end the loop, so a later bad one still gives -1: null followed
        // by "abc" returns -1, not 0.
        if (got == 0) result = 0;
    }
    return result;
}

// Both limits are included, and a NaN is never within since its comparisons are false.
bool within(double value, double low, double high) { return value >= low && value <= high; }

// Julian Days the writers turn into calendar dates: years -4700 to about 22000.
constexpr double kEarliestJd = 0.0, kLatestJd = 1e7;
// The same limits for values still in MJD: -2400000.5 to 7599999.5. Epochs are checked before they
// are converted, perihelion times against the JD limits.
constexpr double kEarliestMjd = kEarliestJd - kMjdToJd, kLatestMjd = kLatestJd - kMjdToJd;

// Rows are counted from 1 in messages, so index 0 is reported as row 1.
std::string bad_row(const std::string& path, size_t index) {
    return path + " row " + std::to_string(index + 1) + ": a value is not a number";
}

// "     1 Ceres (A801 AA)", "  5480 (1989 YK8)", "(2022 OU15)".
void split_minor_planet_name(const std::string& fullName, MinorPlanetEntry* planet) {
    std::string rest = fullName;
    // Needs a name already trimmed, as a leading blank would hide the number. "(2022 OU15)" starts
    // with a parenthesis and so is unnumbered despite its digits.
    planet->numbered = !rest.empty() && rest[0] >= '0' && rest[0] <= '9';
    if (planet->numbered) {
        size_t end = 0;
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
        // Nine digits at most (the reader leaves a longer number out).
        planet->number = end <= 9 ? std::atol(rest.substr(0, end).c_str()) : -1;
        rest = trimmed(rest.substr(end));
    }
    // After the number is cut off, "5480 (1989 YK8)" leaves "(1989 YK8)"; the closing parenthesis
    // is at 9, so the 8 characters "1989 YK8" become the name. Without a closing one the rest of
    // the text is taken.
    if (!rest.empty() && rest[0] == '(') {
        size_t close = rest.find(')');
        planet->name = rest.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    } else {
        // "Ceres (A801 AA)" is cut at 5 to "Ceres"; a name without a parenthesis is kept whole.
        size_t paren = rest.find(" (");
        planet->name = trimmed(rest.substr(0, paren));
    }
}

}  // namespace

int read_asteroids_json(const std::string& path, OrbitSource* out, std::string* error) {
    Table table;
    if (open_table(path, &table, out, error) < 0) return -1;
    // G and class are not required: a planet without them is still kept.
    if (require_columns(table, path, {"full_name", "H", "epoch_mjd", "e", "a", "i", "om", "w", "ma"}, error) < 0)
        return -1;
    int cName = column_of(table, "full_name"), cH = column_of(table, "H"), cG = column_of(table, "G");
    int cEpoch = column_of(table, "epoch_mjd"), cE = column_of(table, "e"), cA = column_of(table, "a");
    int cI = column_of(table, "i"), cOm = column_of(table, "om"), cW = column_of(table, "w");
    int cMa = column_of(table, "ma"), cClass = column_of(table, "class");
    out->planets.clear();
    out->rows = 0;
    out->incomplete = 0;
    for (size_t index = 0; index < table.rows->size(); ++index) {
        const json& row = (*table.rows)[index];
        // Checked before any value is read, because the column positions mean nothing in a row of
        // another width.
        if (!row.is_array() || row.size() != table.columns.size()) {
            *error = path + " row " + std::to_string(index + 1) + ": not a row of the listed fields";
            return -1;
        }
        // Counted before any row is left out, so after a return of 1 rows equals the planets kept
        // plus the incomplete ones.
        ++out->rows;
        MinorPlanetEntry planet;
        double epochMjd = 0.0;
        int got = read_numbers(row, {{cH, &planet.H}, {cEpoch, &epochMjd}, {cE, &planet.e}, {cA, &planet.aAU},
                                     {cI, &planet.inclinationDeg}, {cOm, &planet.nodeDeg},
                                     {cW, &planet.perihelionArgDeg}, {cMa, &planet.meanAnomalyDeg}});
        if (got < 0) {
            *error = bad_row(path, index);
            return -1;
        }
        // G is read apart from the elements so that a null one does not make the row incomplete. A
        // text that is no number still ends the read.
        double g = 0.0;
        int gotG = number_value(row, cG, &g);
        if (gotG < 0) {
            *error = bad_row(path, index);
            return -1;
        }
        planet.fullName = trimmed(text_value(row, cName));
        // Minor-planet lines hold elliptic orbits only.
        // Elliptic orbits only, every element within its range.
        if (got == 0 || planet.fullName.empty() || planet.aAU <= 0.0 || planet.aAU > 1e6 || planet.e < 0.0 ||
            planet.e >= 1.0 || !within(planet.H, -50.0, 100.0) || (gotG == 1 && !within(g, -10.0, 10.0)) ||
            !within(epochMjd, kEarliestMjd, kLatestMjd) || !within(planet.inclinationDeg, -360.0, 360.0) ||
            !within(planet.nodeDeg, -360.0, 360.0) || !within(planet.perihelionArgDeg, -360.0, 360.0) ||
            !within(planet.meanAnomalyDeg, -360.0, 360.0)) {
            ++out->incomplete;
            continue;
        }
        planet.hasG = gotG == 1;
        if (planet.hasG) planet.G = g;
        // MJD 51544.5 becomes JD 2451545.0, which is J2000.0.
        planet.epochJD = epochMjd + kMjdToJd;
        planet.orbitClass = trimmed(text_value(row, cClass));
        split_minor_planet_name(planet.fullName, &planet);
        // A number of more than nine digits comes back as -1; the row is then counted as
        // incomplete.
        if (planet.numbered && planet.number < 0) {
            ++out->incomplete;
            continue;
        }
        out->planets.push_back(planet);
    }
    return 1;
}

// Works like read_asteroids_json, but the orbit is given by perihelion distance and time, which
// also describe parabolic and hyperbolic orbits, where a mean anomaly and semi-major axis would
// not do.
int read_comets_json(const std::string& path, OrbitSource* out, std::string* error) {
    Table table;
    if (open_table(path, &table, out, error) < 0) return -1;
    if (require_columns(table, path, {"full_name", "tp", "q", "e", "i", "om", "w"}, error) < 0) return -1;
    int cName = column_of(table, "full_name"), cTp = column_of(table, "tp"), cQ = column_of(table, "q");
    int cE = column_of(table, "e"), cI = column_of(table, "i"), cOm = column_of(table, "om");
    int cW = column_of(table, "w"), cEpoch = column_of(table, "epoch.mjd"), cM1 = column_of(table, "M1");
    int cM2 = column_of(table, "M2"), cId = column_of(table, "orbit_id"), cClass = column_of(table, "class");
    out->comets.clear();
    out->rows = 0;
    out->incomplete = 0;
    for (size_t index = 0; index < table.rows->size(); ++index) {
        const json& row = (*table.rows)[index];
        if (!row.is_array() || row.size() != table.columns.size()) {
            *error = path + " row " + std::to_string(index + 1) + ": not a row of the listed fields";
            return -1;
        }
        ++out->rows;
        CometEntry comet;
        int got = read_numbers(row, {{cTp, &comet.perihelionJD}, {cQ, &comet.qAU}, {cE, &comet.e},
                                     {cI, &comet.inclinationDeg}, {cOm, &comet.nodeDeg},
                                     {cW, &comet.perihelionArgDeg}});
        double epochMjd = 0.0;
        int gotEpoch = number_value(row, cEpoch, &epochMjd);
        int gotM1 = number_value(row, cM1, &comet.m1);
        int gotM2 = number_value(row, cM2, &comet.m2);
        // The optional values are tested here too: null or an absent column is fine, but a text
        // that is no number ends the read.
        if (got < 0 || gotEpoch < 0 || gotM1 < 0 || gotM2 < 0) {
            *error = bad_row(path, index);
            return -1;
        }
        comet.fullName = trimmed(text_value(row, cName));
        // Eccentricities of 1 and more are allowed, unlike for the planets. Optional values are
        // checked against their ranges only when present, yet one out of range still drops the
        // whole comet.
        if (got == 0 || comet.fullName.empty() || comet.qAU <= 0.0 || comet.qAU > 1e6 || comet.e < 0.0 ||
            comet.e > 100.0 || !within(comet.perihelionJD, kEarliestJd, kLatestJd) ||
            (gotEpoch == 1 && !within(epochMjd, kEarliestMjd, kLatestMjd)) ||
            !within(comet.inclinationDeg, -360.0, 360.0) || !within(comet.nodeDeg, -360.0, 360.0) ||
            !within(comet.perihelionArgDeg, -360.0, 360.0) || (gotM1 == 1 && !within(comet.m1, -50.0, 100.0)) ||
            (gotM2 == 1 && !within(comet.m2, -50.0, 100.0))) {
            ++out->incomplete;
            continue;
        }
        // The has flags must be consulted before the values, since a comet without an epoch or
        // magnitudes is kept.
        comet.hasEpoch = gotEpoch == 1;
        if (comet.hasEpoch) comet.epochJD = epochMjd + kMjdToJd;
        comet.hasM1 = gotM1 == 1;
        comet.hasM2 = gotM2 == 1;
        comet.orbitId = trimmed(text_value(row, cId));
        comet.orbitClass = trimmed(text_value(row, cClass));
        out->comets.push_back(comet);
    }
    return 1;
}
