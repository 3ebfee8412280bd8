// Reader of kstars-data's OpenNGC.kscat, an SQLite catalogue: table "cat"
// with one row an object (type number, ra and dec in degrees J2000.0,
// magnitude, major_axis in arc minutes, catalog_identifier such as "NGC0224"
// or "IC0186A"), and table "catalogs" describing the source and its licence.
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tools/import/zeda_import.h"

namespace {

std::string column_text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// A finite number in the column; false for text, NULL, infinity or NaN.
bool column_number(sqlite3_stmt* statement, int column, double* value) {
    int type = sqlite3_column_type(statement, column);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
    *value = sqlite3_column_double(statement, column);
    return std::isfinite(*value);
}

bool within(double value, double low, double high) { return value >= low && value <= high; }

// "NGC0224" -> 'N', 224; "IC0186A" -> 'I', 186. False for other catalogues.
bool split_identifier(const std::string& id, char* letter, int* number) {
    size_t digits;
    if (id.rfind("NGC", 0) == 0) {
        *letter = 'N';
        digits = 3;
    } else if (id.rfind("IC", 0) == 0) {
        *letter = 'I';
        digits = 2;
    } else {
        return false;
    }
    size_t end = digits;
    while (end < id.size() && id[end] >= '0' && id[end] <= '9') ++end;
    if (end == digits || end - digits > 4) return false;
    *number = std::atoi(id.substr(digits, end - digits).c_str());
    return *number > 0;
}

// The href of an HTML link, or the text itself.
std::string link_target(const std::string& text) {
    size_t at = text.find("href='");
    char quote = '\'';
    if (at == std::string::npos) {
        at = text.find("href=\"");
        quote = '"';
    }
    if (at == std::string::npos) return text;
    at += 6;
    size_t end = text.find(quote, at);
    return end == std::string::npos ? text : text.substr(at, end - at);
}

void read_description(sqlite3* db, DeepSkySource* out) {
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT name, author, source, license, version, timestamp FROM catalogs ORDER BY id LIMIT 1";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        out->name = column_text(statement, 0);
        out->author = column_text(statement, 1);
        out->origin = link_target(column_text(statement, 2));
        out->licence = column_text(statement, 3);
        out->version = column_text(statement, 4);
        out->timestamp = column_text(statement, 5);
    }
    sqlite3_finalize(statement);
}

}  // namespace

int read_openngc(const std::string& path, DeepSkySource* out, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = path + ": cannot be opened";
        return -1;
    }
    *out = DeepSkySource();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        *error = path + ": not a readable SQLite catalogue (" + (db ? sqlite3_errmsg(db) : "out of memory") + ")";
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT type, ra, dec, magnitude, major_axis, catalog_identifier FROM cat";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        *error = path + ": not an OpenNGC catalogue (" + sqlite3_errmsg(db) + ")";
        sqlite3_close(db);
        return -1;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ++out->rows;
        DeepSkyEntry object;
        object.identifier = column_text(statement, 5);
        if (!split_identifier(object.identifier, &object.letter, &object.number)) {
            ++out->notNgcIc;
            continue;
        }
        double type = 255;
        if (!column_number(statement, 1, &object.raDeg) || !column_number(statement, 2, &object.decDeg) ||
            !column_number(statement, 0, &type) || object.raDeg < 0.0 || object.raDeg > 360.0 ||
            object.decDeg < -90.0 || object.decDeg > 90.0) {
            *error = path + ": object " + object.identifier + " has no valid type or position";
            sqlite3_finalize(statement);
            sqlite3_close(db);
            return -1;
        }
        // Objects that OpenNGC cannot place (nonexistent ones) have RA and
        // Dec 0 in the kscat; they would pile up at 0h +0 deg.
        if (object.raDeg == 0.0 && object.decDeg == 0.0) {
            ++out->noPosition;
            continue;
        }
        // Every number within its range before it is converted: a type that
        // is not a whole number 0..255, a magnitude or a size beyond any
        // object's makes the row a bad one, counted and left out.
        object.hasMag = column_number(statement, 3, &object.mag);
        object.hasSize = column_number(statement, 4, &object.sizeArcmin) && object.sizeArcmin > 0.0;
        if (!within(type, 0.0, 255.0) || type != std::floor(type) || (object.hasMag && !within(object.mag, -30.0, 40.0)) ||
            (object.hasSize && object.sizeArcmin > 21600.0)) {
            ++out->badRows;
            continue;
        }
        object.sourceType = static_cast<int>(type);
        out->objects.push_back(object);
    }
    if (rc != SQLITE_DONE) {
        *error = path + ": corrupt catalogue (" + sqlite3_errmsg(db) + ")";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return -1;
    }
    sqlite3_finalize(statement);
    read_description(db, out);
    sqlite3_close(db);
    if (out->objects.empty()) {
        *error = path + ": no NGC or IC objects";
        return -1;
    }
    return 1;
}
