// The star-atlas view.
#include "chart/star_atlas.h"
#include "ui/view_menus.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/orbit_readers.h"
#include "astro/sexagesimal.h"
#include "astro/time.h"
#include "catalog/astrometric_readers.h"
#include "catalog/bright_star_reader.h"
#include "catalog/catalog_tables.h"
#include "catalog/nonstellar_readers.h"
#include "catalog/gsc_reader.h"
#include "catalog/reading_panel.h"
#include "catalog/records.h"
#include "catalog/skycat_reader.h"
#include "chart/finder.h"
#include "chart/grid.h"
#include "chart/orbit_plotters.h"
#include "chart/plotters.h"
#include "chart/projection.h"
#include "chart/status_panel.h"
#include "chart/sun_moon_view.h"
#include "shell/chart_settings.h"
#include "ui/control_panel.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"
#include "ui/widgets.h"

// Runs the star-atlas view: a control-panel loop, then a chart that is either read from the
// catalogue files or redrawn from the tables already held, with a menu between drawings.
// tablesLoaded picks the pass; the reading pass fills the tables and draws on the page in use,
// while the redraw builds the other page and then shows it. Field bounds must be set before the
// reading pass, because the readers work from them. Catalogue and orbit tables last for one run of
// the view, but the bright stars stay in memory afterwards and this flag keeps them from being
// read again.
int16_t g_brightStarsLoaded = 0;
// Catalogues read in the current reading pass, counted even when a reader kept no records. At 0 it
// helps decide whether the "Datafile not select" message appears.
int16_t g_loadedCount = 0;
// Consulted only by a wide redraw, where non-zero asks for the status line along the bottom.
int16_t g_wideStatusLine = 0;

namespace {

// The bounds reach 1.2 times the half range from the centre, so a half range of 5 degrees covers 6
// degrees before any padding.
constexpr double kFieldMargin = 1.2;
constexpr double kWideRatio = 640.0 / 399.0;

ChartSettings& S() { return g_settings; }

void fill(int colour, int left, int top, int right, int bottom) {
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(left, top, right, bottom);
}

// A raised button whose label is drawn in labelColour over its white shadow.
void atlas_button(int x, int y, const char* label, int labelColour) {
    button_draw_raised(x, y, label);
    // Colour 0 keeps the label as button_draw_raised left it; any other colour writes the text
    // again at the same place.
    if (labelColour != 0) {
        mouse_hide();
        gfx_set_colour(labelColour);
        gfx_out_text_xy(x, y, label);
        mouse_show();
    }
}

// Only the drawing target changes here. What is on screen stays until show_active_page, so a chart
// can be built unseen.
void flip_page() {
    S().activePage = static_cast<int16_t>(1 - S().activePage);
    gfx_set_active_page(S().activePage);
}

void show_active_page() { gfx_set_visual_page(S().activePage); }

void clear_both_pages() {
    for (int page = 0; page < 2; ++page) {
        gfx_set_active_page(page);
        fill(0, 0, 0, 639, 399);
    }
    // The loop leaves page 1 as the drawing target, so the page recorded in activePage is selected
    // again.
    gfx_set_active_page(S().activePage);
}

// Step 2 of the view: returns 0 to leave, 2 to draw.
int control_panel_loop() {
    for (;;) {
        atlas_draw_panel_screen();
        sound_tone(440, 50);
        const int r = control_panel_run();
        if (r == 0) {
            clear_both_pages();
            return 0;
        }
        // Any result other than 0 or 2 falls through and the whole panel screen is drawn again
        // before the next run.
        if (r == 2) return 2;
    }
}

template <typename Table>
void reserve_if(int on, Table* table, int capacity) {
    if (on) table_reserve(table, capacity);
}

// Step 5: every switched-on catalogue's table, then the bright stars.
void reserve_tables() {
    const ChartSettings& s = S();
    const int16_t* fc = s.fileControl;
    const int16_t* cap = s.capacity;
    // Reservation follows fileControl, while most readers are started by the display switch. A
    // catalogue can therefore be displayed without having a table, which is why the reading code
    // also tests the records pointer.
    reserve_if(fc[kSkycat], &g_skycatTable, cap[kSkycat]);
    reserve_if(fc[kPpm], &g_ppmTable, cap[kPpm]);
    reserve_if(fc[kAcrs], &g_acrsTable, cap[kAcrs]);
    reserve_if(fc[kSaoJ2000], &g_saoJ2000Table, cap[kSaoJ2000]);
    reserve_if(fc[kSao], &g_saoTable, cap[kSao]);
    reserve_if(fc[kGsc], &g_gscTable, cap[kGsc]);
    reserve_if(fc[kNgcIc], &g_ngcTable, cap[kNgcIc]);
    reserve_if(fc[kRngc], &g_rngcTable, cap[kRngc]);
    reserve_if(fc[kGcvs4], &g_gcvsTable, cap[kGcvs4]);
    reserve_if(fc[kNsv], &g_nsvTable, cap[kNsv]);
    reserve_if(fc[kUgc], &g_ugcTable, cap[kUgc]);
    reserve_if(fc[kEso], &g_esoTable, cap[kEso]);
    reserve_if(fc[kMercg], &g_mercgTable, cap[kMercg]);
    reserve_if(fc[kPln], &g_plnTable, cap[kPln]);
    reserve_if(fc[kQso], &g_qsoTable, cap[kQso]);
    reserve_if(fc[kR4c], &g_r4cTable, cap[kR4c]);
    reserve_if(fc[kSss], &g_sssTable, cap[kSss]);
    reserve_if(fc[kPsc], &g_pscTable, cap[kPsc]);
    reserve_if(fc[kAns], &g_ansTable, cap[kAns]);
    const int wantBright = fc[kYcbs] || s.allSkyView || s.planetariumView;
    // The pointer test avoids reserving a second time when an earlier run reserved the table but
    // never filled it.
    if (wantBright && !g_brightStarsLoaded && g_brightStarTable.records == nullptr)
        table_reserve(&g_brightStarTable, kBrightStarCapacity);
    reserve_orbit_tables();
}

// Step 9: every reserved catalogue table goes back; the bright stars stay.
void free_tables() {
    table_free(&g_skycatTable);
    table_free(&g_ppmTable);
    table_free(&g_acrsTable);
    table_free(&g_saoJ2000Table);
    table_free(&g_saoTable);
    // AGK3 owns no memory: its records lie in the SAO arrays just freed. Its table is therefore
    // reset, not freed, which also drops the pointers into that memory.
    g_agk3Table = StarTable{};
    table_free(&g_gscTable);
    table_free(&g_ngcTable);
    table_free(&g_rngcTable);
    table_free(&g_gcvsTable);
    table_free(&g_nsvTable);
    table_free(&g_ugcTable);
    table_free(&g_esoTable);
    table_free(&g_mercgTable);
    table_free(&g_plnTable);
    table_free(&g_qsoTable);
    table_free(&g_r4cTable);
    table_free(&g_sssTable);
    table_free(&g_pscTable);
    table_free(&g_ansTable);
    free_orbit_tables();
}

void centre_mark(int colour) {
    const ChartSettings& s = S();
    gfx_set_colour(colour);
    // Integer halves: a 399-pixel chart gives 199, so each arm runs from 189 to 209.
    gfx_line(s.chartWidth / 2 - 10, s.chartHeight / 2, s.chartWidth / 2 + 10, s.chartHeight / 2);
    gfx_line(s.chartWidth / 2, s.chartHeight / 2 - 10, s.chartWidth / 2, s.chartHeight / 2 + 10);
}

void finder_if_wanted() {
    const ChartSettings& s = S();
    const bool anyTable = g_brightStarTable.records || g_skycatTable.records || g_saoTable.records ||
                          g_gscTable.records;
    if (s.finder && anyTable) {
        // The bright-star table may be reserved but not yet filled, so its records are handed over
        // only once they have been read.
        draw_finder(g_brightStarsLoaded ? g_brightStarTable.records : nullptr, g_brightStarTable.count,
                    g_skycatTable.records, g_skycatTable.count, g_saoTable.records, g_saoTable.count,
                    g_gscTable.records, g_gscTable.count);
    }
    // The Sun and Moon are skipped in just one case, with the finder on and sunMoon off.
    if (s.sunMoon || !s.finder) draw_sun_moon(s.chartJD);
}

// The plotters label in whatever style is current, so this precedes them and default_font follows,
// or later texts would come out in the small font.
void small_font() { gfx_set_text_style(kSmallFont, kHorizDir, 4); }
void default_font() { gfx_set_text_style(kDefaultFont, kHorizDir, 1); }

// The status line of a wide chart.
void wide_status_line() {
    const ChartSettings& s = S();
    // The bar covers the chart's bottom rows, so it has to be drawn after the objects.
    fill(s.mono ? 0 : 15, 0, 383, 639, 399);
    gfx_set_colour(s.mono ? 15 : 0);
    char text[96];
    CalendarTime jst;
    civil_from_chart_julian_day(s.chartJD, &jst);
    std::snprintf(text, sizeof text, "%4d/%02d/%02d %02dh%02dm%02.0lfs(JST)", jst.year, jst.month, jst.day,
                  jst.hour, jst.minute, jst.centisec / 100.0);
    gfx_out_text_xy(0, 383, text);
    const Sexagesimal ra = ra_hours_parts(s.centerRA, 2);
    std::snprintf(text, sizeof text, "RA:%02dh%02dm%05.2lfs", ra.whole, ra.minutes, ra.seconds);
    gfx_out_text_xy(208, 383, text);
    const Sexagesimal dc = sexagesimal_parts(s.centerDecl, 1);
    // The sign comes from its own flag because a declination between -1 and 0 has 0 whole degrees,
    // which cannot carry a minus.
    std::snprintf(text, sizeof text, "DC:%c%02d\337%02d'%04.1lf\"", dc.negative ? '-' : '+', std::abs(dc.whole),
                  dc.minutes, dc.seconds);
    gfx_out_text_xy(335, 383, text);
    // Width, then height, in degrees: a half range of 5 prints 16.04 by 10.00.
    std::snprintf(text, sizeof text, "Range:%6.2lf\337x%6.2lf\337", s.halfRange * 2.0 * 640 / 399,
                  s.halfRange * 2.0);
    gfx_out_text_xy(464, 383, text);
}

}  // namespace

void atlas_enter() {
    ChartSettings& s = S();
    // Clearing this makes the first drawing of every run a reading pass.
    s.tablesLoaded = 0;
    s.wideChart = 0;
    // Taken from the display switches as they stand on entry, before the control panel runs.
    s.limitingMag10 = starting_magnitude_limit();
}

// Builds the panel on the other page and shows it only when complete. The reading pass does not
// flip, so it continues on the page selected here.
void atlas_draw_panel_screen() {
    text_clear();
    flip_page();
    mouse_hide();
    fill(0, 0, 0, S().wideChart ? 639 : 399, 399);
    control_panel_draw();
    draw_status_panel();
    draw_atlas_buttons();
    gfx_set_colour(9);
    gfx_rectangle(0, 0, 399, 399);
    mouse_show();
    show_active_page();
}

void atlas_prepare_chart() {
    // The padded form of the bounds, with one extra degree of declination at each end, is used for
    // the first reading.
    compute_field_bounds(0);
    mouse_hide();
    fill(0, 27, 107, 373, 293);
    mouse_show();
    set_chart_geometry(0);
    reserve_tables();
}

// Limits are in tenths of a magnitude and the order of the tests sets the priority. GSC wins with
// 160 (16.0); SAO alone gives 100, but SAO together with PPM gives 130; Sky Catalogue alone gives
// 80, and no listed catalogue gives 65.
int16_t starting_magnitude_limit() {
    const int16_t* d = S().display;
    if (d[kGsc]) return 160;
    if ((!d[kSao] && !d[kSaoJ2000]) || d[kAgk3] || d[kPpm]) {
        if (d[kAgk3] || d[kPpm] || d[kAcrs]) return 130;
        if (d[kSkycat]) return 80;
        return 65;
    }
    return 100;
}

// Derives the R.A. and declination window from the centre and half range. For centre R.A. 5, Decl.
// 40, half range 5 on a narrow chart with afterMenu 0, declination runs from 33 to 47. The R.A.
// half-width is 5 / cos 47 * 1.2 + 1, about 9.8 degrees, so R.A. runs from about 355.2 through 0
// to 14.8 with raWraps set.
void compute_field_bounds(int afterMenu) {
    ChartSettings& s = S();
    const double raMargin = kFieldMargin * (s.wideChart ? kWideRatio : 1.0);
    const double declPad = afterMenu ? 0.0 : 1.0;
    s.declMin = s.centerDecl - s.halfRange * kFieldMargin - declPad;
    s.declMax = s.centerDecl + s.halfRange * kFieldMargin + declPad;
    // The R.A. half-width is widest at the field's poleward edge; a field
    // that reaches a pole (or is wider than the sky) holds every R.A.
    const double edge = std::fmax(std::fabs(s.declMin), std::fabs(s.declMax));
    const double raHalf = edge < 90.0 ? s.halfRange / std::cos(edge * kRadPerDeg) * raMargin + 1.0 : 360.0;
    // Written as a negated comparison so that NaN also ends up with the whole circle.
    if (!(raHalf < 180.0)) {
        s.raMin = 0.0;
        s.raMax = 360.0;
        s.raWraps = 0;
    } else {
        // A field across 0h keeps both sides: raMin > raMax, raWraps = 1
        // (see field_ra_windows).
        double lo = s.centerRA - raHalf, hi = s.centerRA + raHalf;
        // Has to be decided before the folding below, which brings both ends back into range and
        // hides the crossing.
        s.raWraps = (lo < 0 || hi > 360) ? 1 : 0;
        if (lo < 0) lo += 360.0;
        if (hi > 360) hi -= 360.0;
        if (lo > 360) lo -= 360.0;
        if (hi < 0) hi += 360.0;
        s.raMin = lo;
        s.raMax = hi;
    }
    if (s.declMax > 90) s.declMax = 90;
    if (s.declMin < -90) s.declMin = -90;
    // Both sides of every bound, whatever the centre and range (NaN as well):
    // the readers turn them into integers.
    auto within = [](double v, double lo, double hi) { return v >= lo ? (v <= hi ? v : hi) : lo; };
    s.raMin = within(s.raMin, 0.0, 360.0);
    s.raMax = within(s.raMax, 0.0, 360.0);
    s.declMin = within(s.declMin, -90.0, 90.0);
    s.declMax = within(s.declMax, -90.0, 90.0);
}

void draw_atlas_buttons() {
    static const char* const kColumn[] = {"Search", "SysCon", " Star ", "NoStar", "Comet ", "Mi.PL ", "EPH/ID"};
    static const char* const kRow[] = {" Zoom ", "Range ", "Angle ", "Select"};
    int y = 229;
    for (int i = 0; i < 7; ++i) {
        atlas_button(412, y, kColumn[i], 0);
        // The gap after the second button is 5 pixels larger, splitting the column: tops fall at
        // 229, 252, 280, 303, 326, 349 and 372.
        y += (i == 1) ? 28 : 23;
    }
    for (int i = 0; i < 4; ++i) atlas_button(412 + 56 * i, 206, kRow[i], 8);
}

namespace {

// PPM, ACRS, SAO J2000, SAO and AGK3, each on its display switch; AGK3
// goes into the SAO arrays behind the SAO stars.
void read_astrometric_catalogues() {
    ChartSettings& s = S();
    auto read = [&](int id, StarTable* t, int16_t (*reader)(StarPlotRecord*, StarIdRecord*, int16_t)) {
        // Zeroed before the test, so a catalogue that is switched off or has no table leaves no
        // old stars to be plotted.
        t->count = 0;
        if (!s.display[id] || t->records == nullptr) return;
        t->count = reader(t->records, t->parallel, t->capacity);
        ++g_loadedCount;
        ++reading_slot;
    };
    read(kPpm, &g_ppmTable, read_ppm);
    read(kAcrs, &g_acrsTable, read_acrs);
    read(kSaoJ2000, &g_saoJ2000Table, read_saoj2000);
    read(kSao, &g_saoTable, read_sao);
    // The window starts behind the SAO stars, so it can be placed only once SAO has been read and
    // its count is final.
    agk3_window_after_sao();
    read(kAgk3, &g_agk3Table, read_agk3);
}

}  // namespace

// Reads every wanted catalogue and orbit file, then completes the screen around the chart. It
// always works on the narrow chart and ends by setting tablesLoaded, so that later turns redraw
// from memory.
void atlas_reading_pass() {
    ChartSettings& s = S();
    drop_typed_ahead_keys();
    mouse_hide();
    fill(0, 472, 232, 632, 392);
    text_goto(60, 24);
    text_colour(14);
    text_write("ESC Key: Data Cancel");

    set_chart_geometry(0);
    g_loadedCount = 0;
    reading_slot = 0;
    // A mono chart is colour-0 objects on white, as the redraw gives it.
    if (s.mono) fill(15, 0, 0, 399, 399);
    // Clips to the chart square so that symbols and labels near its edge do not run into the panel
    // on the right. The origin stays at (0,0), so coordinates are unchanged.
    gfx_set_viewport(0, 0, 399, 399, 1);

    // Bright stars kept from an earlier run are drawn at once; otherwise they are read further
    // down.
    if (g_brightStarsLoaded && s.display[kYcbs])
        plot_bright_stars(g_brightStarTable.records, g_brightStarTable.parallel, g_brightStarTable.count);

    // The catalogues in their fixed order; readers still to come count 0.
    g_skycatTable.count = 0;
    if (s.fileControl[kSkycat] && g_skycatTable.records) {
        g_skycatTable.count = read_skycat(g_skycatTable.records, g_skycatTable.capacity);
        ++g_loadedCount;
        ++reading_slot;
    }
    read_astrometric_catalogues();
    g_loadedCount = static_cast<int16_t>(g_loadedCount + read_nonstellar_catalogs());
    // The Guide Star Catalog is the last catalogue read.
    g_gscTable.count = 0;
    if (s.display[kGsc] && g_gscTable.records) {
        g_gscTable.count = read_gsc(g_gscTable.records, g_gscTable.parallel, g_gscTable.capacity);
        ++g_loadedCount;
        ++reading_slot;
    }

    gfx_set_viewport(0, 0, 639, 399, 1);
    const int wantBright = s.fileControl[kYcbs] || s.allSkyView || s.planetariumView;
    if (wantBright && !g_brightStarsLoaded && g_brightStarTable.records) {
        g_brightStarTable.count = read_bright_stars(g_brightStarTable.records, g_brightStarTable.parallel);
        g_brightStarsLoaded = 1;
        // Switches the stars on, since the redraw pass plots them only when this is set.
        s.display[kYcbs] = 1;
    }
    set_orbit_decl_band();
    read_orbit_lists();
    // Placing the elements comes before the status panel below, so the date the panel records is
    // the one they were placed for. The redraw pass relies on that match.
    compute_orbit_elements(1);

    // Removes the ESC prompt and the readers' progress lines from the text layer.
    text_clear();
    draw_status_panel();
    draw_atlas_buttons();
    finder_if_wanted();

    if (s.centerMark) centre_mark(1);

    gfx_set_viewport(0, 0, 399, 399, 1);
    small_font();
    plot_orbit_objects();
    // Drawn again after the orbit objects, this time clipped to the chart, so that the Sun and
    // Moon lie on top of them.
    if (s.sunMoon || !s.finder) draw_sun_moon(s.chartJD);
    default_font();
    gfx_set_viewport(0, 0, 639, 399, 1);

    // Appears only if no catalogue reader ran, comets are not displayed and no bright stars are
    // held. A reader that ran but found nothing does not trigger it.
    if (g_loadedCount == 0 && !s.display[kComet] && !g_brightStarsLoaded) {
        text_goto(5, 24);
        text_colour(12);
        text_write("Datafile not select in File Control");
    }
    if (s.circle) {
        gfx_set_colour(9);
        // Centred on the narrow chart's centre pixel, with a radius that reaches the chart's
        // edges.
        gfx_circle(200, 199, 200);
    }
    s.tablesLoaded = 1;
    mouse_show();
}

// Redraws the chart from the tables without reading any catalogue file. Everything after the flip
// goes to the hidden page, so the old chart stays visible until the new one is complete.
void atlas_redraw_pass() {
    ChartSettings& s = S();
    mouse_hide();
    text_clear();
    // The notice is drawn before the flip, so it appears over the old chart while the new one is
    // being built.
    if (s.wideChart) {
        fill(1, 250, 368, 370, 384);
        gfx_set_colour(15);
        gfx_out_text_xy(250, 368, "    Drawing    ");
    } else {
        fill(1, 490, 360, 610, 376);
        gfx_set_colour(15);
        gfx_out_text_xy(490, 360, "    Drawing    ");
    }
    // The menu may have changed the range or the width, so scales and size are renewed before
    // anything uses them.
    set_chart_geometry(s.wideChart);

    flip_page();
    if (s.mono) {
        fill(0, 0, 0, 639, 399);
        fill(15, 0, 0, s.wideChart ? 639 : 399, 399);
    } else {
        fill(0, 0, 0, 639, 399);
        gfx_set_colour(9);
        gfx_rectangle(0, 0, s.chartWidth, s.chartHeight);
    }
    if (s.centerMark) centre_mark(s.mono ? 0 : 9);

    if (s.lines) {
        if (!s.wideChart) gfx_set_viewport(0, 0, 399, 399, 1);
        small_font();
        gfx_set_colour(s.mono ? 0 : 9);
        // From a half range of 50, a field 100 degrees high, the coarse grid is used.
        if (s.halfRange >= 50)
            draw_coarse_grid();
        else
            draw_fine_grid();
        default_font();
        gfx_set_viewport(0, 0, 639, 399, 1);
    }

    small_font();
    if (s.display[kYcbs] && g_brightStarsLoaded)
        plot_bright_stars(g_brightStarTable.records, g_brightStarTable.parallel, g_brightStarTable.count);
    // A catalogue switched on after the reading pass skipped it has a count of 0, so nothing is
    // drawn for it here.
    if (s.display[kSkycat]) plot_skycat(g_skycatTable.records, g_skycatTable.count);
    if (s.display[kPpm]) plot_ppm(g_ppmTable.records, g_ppmTable.parallel, g_ppmTable.count);
    if (s.display[kAcrs]) plot_acrs(g_acrsTable.records, g_acrsTable.parallel, g_acrsTable.count);
    if (s.display[kSaoJ2000]) plot_saoj2000(g_saoJ2000Table.records, g_saoJ2000Table.parallel, g_saoJ2000Table.count);
    if (s.display[kSao]) plot_sao(g_saoTable.records, g_saoTable.parallel, g_saoTable.count);
    if (s.display[kAgk3]) plot_agk3(g_agk3Table.records, g_agk3Table.parallel, g_agk3Table.count);
    if (s.display[kGsc]) plot_gsc(g_gscTable.records, g_gscTable.parallel, g_gscTable.count);
    if (s.display[kNgcIc]) plot_ngc(g_ngcTable.records, g_ngcTable.count);
    if (s.display[kRngc]) plot_rngc(g_rngcTable.records, g_rngcTable.count);
    // Must run before draw_status_panel below. It compares chartJD with the date of the last panel
    // to decide whether to place the objects again; if the panel came first, the dates would
    // already agree and old positions would be plotted.
    plot_or_recompute_orbit_elements();
    plot_orbit_list_tables();
    if (s.display[kGcvs4]) plot_gcvs(g_gcvsTable.records, g_gcvsTable.count);
    if (s.display[kNsv]) plot_nsv(g_nsvTable.records, g_nsvTable.count);
    if (s.display[kUgc]) plot_ugc(g_ugcTable.records, g_ugcTable.count);
    if (s.display[kEso]) plot_eso(g_esoTable.records, g_esoTable.count);
    if (s.display[kMercg]) plot_mercg(g_mercgTable.records, g_mercgTable.count);
    if (s.display[kPln]) plot_pln(g_plnTable.records, g_plnTable.count);
    if (s.display[kQso]) plot_qso(g_qsoTable.records, g_qsoTable.count);
    if (s.display[kR4c]) plot_r4c(g_r4cTable.records, g_r4cTable.count);
    if (s.display[kSss]) plot_sss(g_sssTable.records, g_sssTable.count);
    if (s.display[kPsc]) plot_psc(g_pscTable.records, g_pscTable.count);
    if (s.display[kAns]) plot_ans(g_ansTable.records, g_ansTable.count);
    default_font();

    if (s.circle) {
        gfx_set_colour(9);
        gfx_circle(200, 199, 200);
    }
    if (s.wideChart) {
        // A wide chart takes up the panel's area, so the panel, the buttons and the finder step
        // are all left out.
        if (g_wideStatusLine) wide_status_line();
    } else {
        draw_status_panel();
        draw_atlas_buttons();
        finder_if_wanted();
    }
    show_active_page();
    mouse_show();
}

int star_atlas() {
    ChartSettings& s = S();
    atlas_enter();
    // Leaving from the panel needs no free_tables, because this view reserves its tables only in
    // atlas_prepare_chart.
    if (control_panel_loop() == 0) return 1;
    atlas_prepare_chart();

    for (;;) {
        // Tested on every turn, so clearing tablesLoaded between drawings brings back a full
        // reading pass.
        if (!s.tablesLoaded)
            atlas_reading_pass();
        else
            atlas_redraw_pass();
        sound_tone(440, 50);
        const int menu = atlas_menu_run();
        // Renews the bounds in case the menu moved the centre or changed the range, this time
        // without the extra degree of declination.
        compute_field_bounds(1);
        if (menu == 0) break;
    }

    free_tables();
    clear_both_pages();
    return 1;
}
