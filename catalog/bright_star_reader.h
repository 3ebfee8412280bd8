// Reader of the bright-star catalogue "YCBS.BIN" (10-byte little-endian
// records, equinox J2000.0). Every record is stored, carried to the chart
// equinox and, with applyProperMotion on, by proper motion to the chart date
// (chart JulianDay, dynamical time); the stars of the atlas field are drawn
// as they are read. Stored positions keep the file's units: 1/40 degree of
// right ascension and arc minutes of declination.
#pragma once
#include <cstdint>
#include <string>

#include "catalog/records.h"

constexpr int kBrightStarFileRecordBytes = 10;

// Reads YCBS.BIN into stars[] and motions[] (capacity 9100 each) and returns
// the number of records stored: the whole file, or what was read before ESC.
// A missing file is reported ("%s not found.") and gives 0.
int16_t read_bright_stars(BrightStarRecord* stars, BrightStarMotion* motions);
// The same from a given path (zeda-calc); the reader above resolves
// "YCBS.BIN" with the key "YCBSDIR" and calls this.
int16_t read_bright_stars_file(const std::string& path, BrightStarRecord* stars, BrightStarMotion* motions);

// Whether the reader draws a stored star (position in 1/40 degree and arc
// minutes) on the current atlas chart: strictly inside the integer field
// window, no all-sky or planetarium view, and projected to 1..399 in x and
// y. 1 with the pixel in sx, sy; 0 otherwise.
int bright_star_drawn_at(int32_t ra, int32_t dec, int16_t* sx, int16_t* sy);
