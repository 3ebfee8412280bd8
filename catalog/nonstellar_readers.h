// Readers of the non-stellar and variable-star catalogues: NGC 2000, RNGC,
// GCVS, NSV, UGC, ESO/Uppsala, MERCG, PLN, QSO, 4C, IRAS SSS and PSC, ANS.
//
// All thirteen are one reading loop over a table of catalogues: locate the
// file (".DAT" form, else ".TXT" form), position on each R.A. window of the
// field where the file is sorted, keep the lines inside the field's
// declination (and, within 70 degrees of the equator, R.A.) bounds, carry
// the position to the chart equinox, keep what lands on the chart
// (1 <= x <= 399, 1 <= y <= 398), draw its mark in the catalogue's colour
// and store its record, until the end of the file, ESC or the capacity.
//
// Catalogue positions are B1950.0 (mean equinox, precess_from_b1950), NGC
// 2000 J2000.0 (precess_from_j2000) and RNGC of the equinox JD 2442413.0,
// rotated to B1950.0, J2000.0 or the chart date (g_settings.chartJD,
// dynamical time). Records hold the chart-equinox position as 32-bit floats
// in degrees, R.A. 0 .. 360.
#pragma once
#include <cstdint>

#include "catalog/records.h"

// Each reader takes its table's records and capacity and returns the number
// stored. A catalogue with neither form present is reported ("%s not
// found." / "Push any key!!") and gives 0; NGC 2000 asks "'%s' file not
// found. Retry(y/n)" until it opens or the answer is n.
int16_t read_ngc2000(NgcRecord* records, int16_t capacity);
int16_t read_rngc(RngcRecord* records, int16_t capacity);
int16_t read_gcvs(GcvsRecord* records, int16_t capacity);
int16_t read_nsv(NsvRecord* records, int16_t capacity);
int16_t read_ugc(UgcRecord* records, int16_t capacity);
int16_t read_eso(EsoRecord* records, int16_t capacity);
int16_t read_mercg(MercgRecord* records, int16_t capacity);
int16_t read_pln(PlnRecord* records, int16_t capacity);
int16_t read_qso(QsoRecord* records, int16_t capacity);
int16_t read_r4c(R4cRecord* records, int16_t capacity);
int16_t read_sss(IrasRecord* records, int16_t capacity);
int16_t read_psc(IrasRecord* records, int16_t capacity);
int16_t read_ans(AnsRecord* records, int16_t capacity);

// The reading pass of the atlas for these catalogues, in the atlas order
// (NGC 2000, RNGC, GCVS, NSV, UGC, ESO, MERCG, PLN, QSO, 4C, SSS, PSC, ANS):
// every catalogue whose display switch is on and whose table is reserved
// is read into its table; the others get count 0. Each reader run moves
// reading_slot on. Returns the number of readers run.
int read_nonstellar_catalogs();
