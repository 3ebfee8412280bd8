// Identification mode: the pointer readout and one pass of the describers
// over the loaded tables at each left click on the chart.
#include "identify/identify.h"
#include "ui/view_menus.h"

#include "catalog/catalog_tables.h"
#include "chart/projection.h"
#include "identify/describers.h"
#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/text_screen.h"

// Looks up catalogue records near a sky position and joins the mouse to that lookup. A step on the
// chart converts the pointer to R.A. and Decl., shows them, and on a press hands them to one
// describer per displayed table. The display switches in g_settings pick the tables, and the match
// counts are added up. Since each match draws the same box, the last describer to find something
// decides what stays on screen.
void identify_readout(double ra, double decl) { sky_readout(ra, decl, 3); }

int identify_at(double ra, double decl) {
    // The radius follows the zoom: a halfRange of 5 degrees gives 0.1 degree. On a scale of 200
    // pixels to halfRange, as the zoom box uses, that is 4 pixels.
    const double r = g_settings.halfRange / 50.0;
    const int16_t* on = g_settings.display;
    int matches = 0;
    if (on[kYcbs]) matches += describe_bright_star(g_brightStarTable, ra, decl, r);
    if (on[kSkycat]) matches += describe_skycat_star(g_skycatTable, ra, decl, r);
    if (on[kPpm]) matches += describe_ppm_star(g_ppmTable, ra, decl, r);
    if (on[kAcrs]) matches += describe_acrs_star(g_acrsTable, ra, decl, r);
    if (on[kSaoJ2000]) matches += describe_saoj2000_star(g_saoJ2000Table, ra, decl, r);
    if (on[kSao]) matches += describe_sao_star(g_saoTable, ra, decl, r);
    if (on[kAgk3]) matches += describe_agk3_star(g_agk3Table, ra, decl, r);
    // GSC has no entry in the display array here; either of its two settings turns it on.
    if (g_settings.gscStars || g_settings.gscNonStellar) matches += describe_gsc_object(g_gscTable, ra, decl, r);
    if (on[kNgcIc]) matches += describe_ngc_object(g_ngcTable, ra, decl, r);
    if (on[kGcvs4]) matches += describe_gcvs_star(g_gcvsTable, ra, decl, r);
    if (on[kNsv]) matches += describe_nsv_star(g_nsvTable, ra, decl, r);
    if (on[kUgc]) matches += describe_ugc_galaxy(g_ugcTable, ra, decl, r);
    if (on[kEso]) matches += describe_eso_galaxy(g_esoTable, ra, decl, r);
    if (on[kMercg]) matches += describe_mercg_galaxy(g_mercgTable, ra, decl, r);
    if (on[kQso]) matches += describe_qso(g_qsoTable, ra, decl, r);
    if (on[kR4c]) matches += describe_r4c_source(g_r4cTable, ra, decl, r);
    if (on[kSss]) matches += describe_sss_source(g_sssTable, ra, decl, r);
    if (on[kPsc]) matches += describe_psc_source(g_pscTable, ra, decl, r);
    if (on[kAns]) matches += describe_ans_star(g_ansTable, ra, decl, r);
    if (on[kRngc]) matches += describe_rngc_object(g_rngcTable, ra, decl, r);
    if (on[kPln]) matches += describe_pln_nebula(g_plnTable, ra, decl, r);
    if (on[kMpla]) matches += describe_minor_planet(g_mplaTable, ra, decl, r);
    if (on[kUnmp]) matches += describe_unnumbered_minor_planet(g_unmpTable, ra, decl, r);
    if (on[kComet]) matches += describe_comet(g_cometTable, ra, decl, r);
    return matches;
}

int identify_at_pointer() {
    int left = 0, right = 0, x = 0, y = 0;
    mouse_read(&left, &right, &x, &y);
    double ra = 0.0, decl = 0.0;
    pointer_sky_position(x, y, &ra, &decl);
    identify_readout(ra, decl);
    if (x >= 400) return 0;
    // Only the button of this second reading counts; ra and decl still belong to the first. A
    // button held down repeats the pass at each call.
    mouse_read(&left, &right, &x, &y);
    if (!left) return 0;
    mouse_hide();
    const int matches = identify_at(ra, decl);
    mouse_show();
    return matches;
}
