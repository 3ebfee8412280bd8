// Reader of the Guide Star Catalog: the region files of the small regions
// that touch the chart, found through three index tables under the GSC
// directory ("GSCDIR"): "tables\lg_reg_x.tbl", "tables\sm_reg_x.tbl" (read
// once per run and kept) and "TABLES\REGIONS.TBL" (one 48-byte row read per
// small region). Region files: "GSC\<band>\NNNN.GSC", 8640-byte header, then
// 45-byte rows without line ends.
//
// Catalogue positions are J2000.0 (FK5); stored positions are degrees x
// 10000000 (truncated) on the chart equinox: unchanged for "2000", FK5 ->
// FK4 to B1950.0 for "Orig." and "1950", and on to the chart date for "Date".
// Magnitudes in hundredths. Stars fainter than the limit are skipped; stars
// and non-stellar objects follow the gscStars and gscNonStellar switches.
#pragma once
#include <cstdint>

#include "catalog/records.h"

// Reads the field into the two tables (at most capacity stored; drawing goes
// on when they are full) and returns the number stored.
int16_t read_gsc(GscPlotRecord* plot, GscIdRecord* ids, int16_t capacity);

// The directory of declination band 0..23 ("N0000" ... "S8230").
extern const char* const kGscBandDirectories[24];
// The band of a declination in degrees: 0..11 north, 12..23 south; +90
// falls in band 11 and -90 in band 23.
int gsc_band(double dec);
// Makes the next reading load the index tables again (a new run, or tests).
void gsc_forget_index();
