// The planetarium (the sky above the observer's site at the chart's date and
// time) and the all-sky view. Both run until the sky menu returns 0.
//
// Sky positions in degrees on the chart equinox; the chart JulianDay is
// dynamical time, the dates shown are Japan Standard Time. The Sun and the
// Moon are drawn 1 pixel in radius in both views.
#pragma once

// The zenith-centred equidistant view of the site's sky: a disc of radius 200
// about (200,199) whose rim is the horizon, north up, east left; the bright
// stars to magnitude 5.0, the comets and minor planets, the Sun and Moon,
// the coarse grid when raDecLines is on, and the status panel with the site.
// halfRange is 90 while it runs and the caller's value comes back on leaving.
void planetarium();
// Its three stages: entering (flags, limit, halfRange saved, the tables read
// for the site's sky), one drawing (centred on the zenith for chartJD and the
// site as they are now; the page is shown) and leaving.
void planetarium_enter();
void planetarium_draw();
void planetarium_leave();

// The whole sphere on the 640 x 400 screen (R.A. 360 at the left edge, 0 at
// the right, Decl. +90 at the top), with the coarse grid, the bright stars to
// magnitude 4.0, the comets and minor planets and the Sun and Moon. The lines
// switch is on while it runs and off after it.
void all_sky();
// Its three stages, as for the planetarium.
void all_sky_enter();
void all_sky_draw();
void all_sky_leave();

// Steps the two views share (chart/sky_views.cpp).

// The bright-star tables (read once per run) and the orbit-file tables,
// reserved and read for the whole sky. The view sets its flag and geometry
// first: the readers keep only what lands on its chart.
void sky_view_read_tables();
// Forgets where the comets and minor planets were placed, so that the next
// sky_view_place_orbit_objects places them again.
void sky_view_forget_placement();
// The comets and minor planets from their elements, placed again when the
// chart JulianDay or the site differs from the last placement (the sky menu
// steps them); the readers' panel lines are cleared from the text layer.
void sky_view_place_orbit_objects();
// The bright stars, then each displayed orbit table (elements, then lists),
// then the Sun and Moon when sunMoon is on; in the Small font, size 4.
void sky_view_plot_objects();
// The first pass draws on the active page and marks the tables loaded; later
// passes flip to the hidden page.
void sky_view_begin_page();
// "    Drawing    " in colour 15 on a colour 1 bar whose top-left is (x, y).
void sky_view_drawing_bar(int x, int y);
// Leaving: the orbit tables go back (the bright stars stay) and both pages
// are cleared to colour 0.
void sky_view_leave();
