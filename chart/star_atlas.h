// The star-atlas view: control panel, reservation of the catalogue tables,
// the reading pass (each reader plots as it reads), the status panel and the
// redraw from the tables. Sky positions in degrees on the chart equinox; the
// chart JulianDay is dynamical time.
#pragma once
#include <cstdint>

// Runs the view until the user leaves it; returns 1 (the main screen is then
// rebuilt).
int star_atlas();

// The steps of star_atlas before its first reading pass, for programs that
// draw a chart without the control panel. atlas_enter: tablesLoaded and
// wideChart cleared, the starting magnitude limit. atlas_draw_panel_screen:
// the control-panel page (panel, status panel, buttons, frame) drawn on the
// other page and shown. atlas_prepare_chart: what " O K  " starts — the
// field bounds, the panel's message area cleared, the chart geometry and
// the tables of the switched-on catalogues reserved.
void atlas_enter();
void atlas_draw_panel_screen();
void atlas_prepare_chart();

// raMin, raMax, declMin, declMax and raWraps for the current centre and
// range. afterMenu drops the one-degree margin of the declination bounds.
void compute_field_bounds(int afterMenu);

// The starting magnitude limit for the switched-on catalogues (tenths).
int16_t starting_magnitude_limit();

// The eleven atlas buttons beside the chart.
void draw_atlas_buttons();

// One reading pass and one redraw pass over the tables (the menu asks for
// them); the view calls both itself.
void atlas_reading_pass();
void atlas_redraw_pass();

// Set while the bright-star table holds the catalogue (read once per run).
extern int16_t g_brightStarsLoaded;
// Number of catalogues read in the last reading pass.
extern int16_t g_loadedCount;
// In a wide chart, a status line at the bottom (the atlas menu sets it).
extern int16_t g_wideStatusLine;
