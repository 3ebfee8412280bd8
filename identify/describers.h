// The information box of identification and selection, and the describers:
// one per catalogue, each walking its table for the records near a pointer
// position and drawing the box for every match.
//
// Positions in degrees on the chart's equinox, R.A. 0 .. 360 (the tables'
// own units are converted here: 1e-7 degree, 1/40 degree and arc minutes,
// floats). Altitude and azimuth are for g_settings.site at chartJD
// (dynamical time); azimuth from the south through the west.
#pragma once
#include <string>
#include <vector>

#include "astro/orbit_readers.h"
#include "catalog/records.h"

// One text of the box: its top-left corner in screen pixels and the text
// in the default 8 x 8 font.
struct InfoLine {
    int x, y;
    std::string text;
};
using InfoBox = std::vector<InfoLine>;

// printf into a string of any length.
std::string info_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The box: a solid bar (472,232)-(632,392) in colour 7 and the texts in
// colour 0 with the default font; the drawing state is left so.
void info_box_draw(const InfoBox& box);

// A record matches when |R.A. - ra| < r and |Decl. - decl| < r, both in
// degrees, the R.A. difference taken as it stands (no cos Decl., no wrap).
int near_pointer(double recordRa, double recordDecl, double ra, double decl, double r);

// "SP:%c%d" of a spectral code, or "SP:Undefined".
std::string spectral_text(unsigned code);

// The AGK3 declination zone of a declination in degrees: the whole degrees
// towards zero with the sign kept (-0.4 is zone -0), as "%+02.0lf" prints it.
double agk3_zone(double decl);

// The lines of one record's box. forSelection 1 gives the selection's
// forms: "SKYCAT2000" and "AGK3 %ld" titles, "mag:%3d" for PPM, SAO and
// AGK3, and no altitude line for the bright stars and SKYCAT.
enum StarCatalog { kStarPpm, kStarAcrs, kStarSaoJ2000, kStarSao, kStarAgk3 };
InfoBox bright_star_box(const BrightStarRecord& star, const BrightStarMotion& motion, int forSelection);
InfoBox skycat_box(const SkycatRecord& star, int forSelection);
InfoBox astrometric_box(StarCatalog catalogue, const StarPlotRecord& star, const StarIdRecord& id,
                        int forSelection);
InfoBox gsc_box(const GscPlotRecord& star, const GscIdRecord& id);

// Degrees of a table record.
double bright_star_ra(const BrightStarRecord& star);
double bright_star_decl(const BrightStarRecord& star);
double table_degrees(int32_t value);
double table_degrees(uint32_t value);

// The describers: every record of the table (first to count) within r of
// (ra, decl) is announced with a click (440 Hz, 50 ms) and drawn in the box,
// each over the last. Return the number of matches. The bright stars are
// searched within 2r.
int describe_bright_star(const BrightStarTable& table, double ra, double decl, double r);
int describe_skycat_star(const SkycatTable& table, double ra, double decl, double r);
int describe_ppm_star(const StarTable& table, double ra, double decl, double r);
int describe_acrs_star(const StarTable& table, double ra, double decl, double r);
int describe_saoj2000_star(const StarTable& table, double ra, double decl, double r);
int describe_sao_star(const StarTable& table, double ra, double decl, double r);
int describe_agk3_star(const StarTable& table, double ra, double decl, double r);
int describe_gsc_object(const GscTable& table, double ra, double decl, double r);
int describe_ngc_object(const CatalogTable<NgcRecord>& table, double ra, double decl, double r);
int describe_gcvs_star(const CatalogTable<GcvsRecord>& table, double ra, double decl, double r);
int describe_nsv_star(const CatalogTable<NsvRecord>& table, double ra, double decl, double r);
int describe_ugc_galaxy(const CatalogTable<UgcRecord>& table, double ra, double decl, double r);
int describe_eso_galaxy(const CatalogTable<EsoRecord>& table, double ra, double decl, double r);
int describe_mercg_galaxy(const CatalogTable<MercgRecord>& table, double ra, double decl, double r);
int describe_qso(const CatalogTable<QsoRecord>& table, double ra, double decl, double r);
int describe_r4c_source(const CatalogTable<R4cRecord>& table, double ra, double decl, double r);
int describe_sss_source(const CatalogTable<IrasRecord>& table, double ra, double decl, double r);
int describe_psc_source(const CatalogTable<IrasRecord>& table, double ra, double decl, double r);
int describe_ans_star(const CatalogTable<AnsRecord>& table, double ra, double decl, double r);
int describe_rngc_object(const CatalogTable<RngcRecord>& table, double ra, double decl, double r);
int describe_pln_nebula(const CatalogTable<PlnRecord>& table, double ra, double decl, double r);
int describe_minor_planet(const CatalogTable<MplaRecord>& table, double ra, double decl, double r);
int describe_unnumbered_minor_planet(const CatalogTable<UnmpRecord>& table, double ra, double decl, double r);
int describe_comet(const CatalogTable<CometRecord>& table, double ra, double decl, double r);
