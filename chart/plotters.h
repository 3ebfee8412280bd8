// One plotting routine per catalogue table: each walks the first count
// records, projects them (chart/projection.h), keeps those with
// 0 < x < chartWidth and 0 < y < chartHeight (and, for stars, a magnitude not
// fainter than limitingMag10), and draws the catalogue's symbol and the labels
// its options ask for. Used when the atlas redraws from its tables.
//
// Record positions are on the chart equinox: degrees as floats, 1e-7 degree
// as integers, or 1/40 degree and arc minutes for the bright stars. Labels
// use the current text style (the view selects the Small font at size 4) and
// the object's colour; in mono mode every symbol and label is colour 0.
//
// Options read (g_settings.labels, indexed by CatalogId):
//   star catalogues and GSC: coordinates, magnitude;
//   GCVS4, NSV: name, type;
//   NGC/IC, UGC, ESO, MERCG: name, magnitude, shape (outline of the size);
//   RNGC: name (the type letter); PLN: name, magnitude;
//   QSO: name, magnitude, flux (circles of the radio fluxes);
//   R4C: name, flux, reference; SSS, PSC: name, magnitude (the 12 um flux);
//   ANS: name (the spectral type), magnitude.
// Other switches: spectralColours, properMotion (10 000-year motion lines),
// magnitudeSymbols (non-stellar objects sized by magnitude), gscStars and
// gscNonStellar.
#pragma once

#include "catalog/records.h"

// Stars. The astrometric plotters take the plot and identification parts of
// their tables; AGK3 is given the records behind the SAO ones in the shared
// SAO table.
void plot_bright_stars(const BrightStarRecord* stars, const BrightStarMotion* motions, int count);
void plot_skycat(const SkycatRecord* stars, int count);
void plot_ppm(const StarPlotRecord* stars, const StarIdRecord* ids, int count);
void plot_acrs(const StarPlotRecord* stars, const StarIdRecord* ids, int count);
void plot_saoj2000(const StarPlotRecord* stars, const StarIdRecord* ids, int count);
void plot_sao(const StarPlotRecord* stars, const StarIdRecord* ids, int count);
void plot_agk3(const StarPlotRecord* stars, const StarIdRecord* ids, int count);
void plot_gsc(const GscPlotRecord* stars, const GscIdRecord* ids, int count);

// Non-stellar objects and variable stars.
void plot_ngc(const NgcRecord* objects, int count);
void plot_rngc(const RngcRecord* objects, int count);
void plot_gcvs(const GcvsRecord* stars, int count);
void plot_nsv(const NsvRecord* stars, int count);
void plot_ugc(const UgcRecord* galaxies, int count);
void plot_eso(const EsoRecord* galaxies, int count);
void plot_mercg(const MercgRecord* galaxies, int count);
void plot_pln(const PlnRecord* nebulae, int count);
void plot_qso(const QsoRecord* quasars, int count);
void plot_r4c(const R4cRecord* sources, int count);
void plot_sss(const IrasRecord* sources, int count);
void plot_psc(const IrasRecord* sources, int count);
void plot_ans(const AnsRecord* sources, int count);

// Label texts of the star plotters, into out (at least 32 bytes). R.A. and
// Decl. in degrees; seconds above 59.99 become 0 and carry.
// Bright stars: "%02dh%02dm%02.0lfs" and "%+02.0lfd%02.0lf'".
void bright_star_ra_label(double raDeg, char* out, int outSize);
void bright_star_decl_label(double declDeg, char* out, int outSize);
// Sky Catalogue 2000: "%02dh%02dm%04.1lfs" and "%+02.0lfd%02d'%02.0lf\"".
void skycat_ra_label(double raDeg, char* out, int outSize);
void skycat_decl_label(double declDeg, char* out, int outSize);
// Astrometric catalogues and GSC: "%02dh%02dm%06.3lfs" and
// "%+02.0lfd%02d'%05.2lf\"".
void astrometric_ra_label(double raDeg, char* out, int outSize);
void astrometric_decl_label(double declDeg, char* out, int outSize);
