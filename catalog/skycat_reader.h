// Reader of the Sky Catalogue 2000 star list "SKYCAT.DAT" (text lines of 52
// bytes with the line end, sorted by right ascension, equinox J2000.0). The
// stars of the current field that land on the chart are drawn and stored;
// positions are carried to the chart equinox (degrees x 10000000 in the
// records), proper motions in 0.001 s of time and 0.01" per year.
#pragma once
#include <cstdint>
#include <string>

#include "catalog/records.h"

constexpr int kSkycatLineLength = 52;
constexpr long kSkycatFileSize = 2353989;

// Reads the field into records[] (at most capacity) and returns the count.
// A missing file is reported ("%s not found.") and gives 0.
int16_t read_skycat(SkycatRecord* records, int16_t capacity);
// The same from a given path (zeda-calc); the reader above resolves
// "SKYCAT.DAT" with the key "SKYCATDIR" and calls this.
int16_t read_skycat_file(const std::string& path, SkycatRecord* records, int16_t capacity);
