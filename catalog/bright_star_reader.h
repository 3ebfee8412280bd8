// Reader of the bright-star catalogue "YCBS.BIN" (10-byte little-endian
// records, equinox J2000.0). Every record is stored, carried to the chart
// equinox and, with applyProperMotion on, by proper motion to the chart date
// (chart JulianDay, dynamical time); the stars of the atlas field are drawn
// as they are read. Stored positions keep the file's units: 1/40 degree of
// right ascension and arc minutes of declination.
#pragma once
#include <cstdint>

#include "catalog/records.h"

constexpr int kBrightStarFileRecordBytes = 10;

// Reads YCBS.BIN into stars[] and motions[] (capacity 9100 each) and returns
// the number of records stored: the whole file, or what was read before ESC.
// A missing file is reported ("%s not found.") and gives 0.
int16_t read_bright_stars(BrightStarRecord* stars, BrightStarMotion* motions);
