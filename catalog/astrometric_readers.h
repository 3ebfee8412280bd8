// Readers of the astrometric star catalogues: PPM, ACRS, SAO J2000 ("SAOJ"),
// SAO and AGK3. Each driver picks the form of its catalogue that is present
// (text files as distributed, one compact binary file, or binary zone files;
// catalog/astrometric_layouts.h), keeps the stars of the current field that
// land on the chart, draws them and stores them in the two parallel tables.
//
// Stored positions: degrees x 10000000 (truncated) on the chart equinox
// (g_settings.equinox; proper motion to the chart date when the switch is
// on). PPM, ACRS and SAO J2000 are J2000.0 catalogues, SAO and AGK3 B1950.0.
// Proper motions are kept in 0.0001 s of time and 0.001" per year (ACRS: as
// its files give them). Each returns the number of stars stored: at most
// capacity, fewer after ESC or a declined zone file.
#pragma once
#include <cstdint>

#include "catalog/records.h"

// "PPMNORTH.DAT", else "PPM.BIN", else the zone files "PPM.N80" ...; then
// "PPMSOUTH.DAT", continuing the count. Key "PPMDIR", "ASTROM\PPM".
int16_t read_ppm(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity);
// "ACRS1.DAT" (else "ACRS1.BIN"), then "ACRS2.DAT" (else "ACRS2.BIN").
int16_t read_acrs(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity);
// "SAO.DAT", else "SAOJ2000.BIN", else the zone files "SAOJ2000.N80" ...
int16_t read_saoj2000(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity);
// "SAO.TXT" (long or short layout by its first line), else "SAO.BIN" (14-byte
// records), else the zone files "SAO.N80" ...
int16_t read_sao(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity);
// "AGK3.TXT", long or short layout by its first line. The atlas gives it the
// SAO arrays behind the SAO stars and the capacity SAO left.
int16_t read_agk3(StarPlotRecord* plot, StarIdRecord* ids, int16_t capacity);
