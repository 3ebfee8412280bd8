// Plotters of the comet and minor-planet tables (astro/orbit_readers.h):
// the objects placed from their elements, the identification lists and the
// ephemeris lists. Each walks its records, projects them
// (chart/projection.h), keeps those with 0 < x < chartWidth and
// 0 < y < chartHeight and draws the mark and the labels its switches ask
// for, in the current text style (the view selects the Small font at size
// 4); colour 0 for everything in mono mode.
//
// Record positions are degrees on the chart equinox as the readers stored
// them; motions and tail lengths in degrees; magnitudes in tenths, labelled
// as decimal integers.
//
// Marks, colours and labels (g_settings.labels, indexed by CatalogId):
//   MPLA (12) and UNMP (13): plus_mark; number "%d" at (x-12, y-14) (MPLA),
//     name at (x+6, y-4), magnitude at (x-6, y+5).
//   COMET (14): small_circle; number: designation at (x-12, y+14) and the
//     second designation at (x-12, y-14); name (27 characters) at
//     (x+6, y-4); magnitude at (x-6, y+5).
//   Mpla.id (12), Unmp.id (13): plus_mark; Comet.id (14): small_circle;
//     motion: a line to the position one listed daily motion on; name: the
//     number or name at (x, y-14); magnitude at (x, y+4).
//   Mpla.eph (12), Unmp.eph (13): plus_mark; Comet.eph (14): small_circle;
//     at every point, each point joined to the one before when both are on
//     the chart; date: the point's text at (x-8, y-15); magnitude at
//     (x, y+4); tail (Comet.eph): a line to the point at the record's tail
//     position angle and length on the sphere.
// The EPH/ID dialog's switches are read at the index of each file (kMplaId,
// kUnmpId, kCometId, kMplaEph, kUnmpEph, kCometEph).
#pragma once

#include "astro/orbit_readers.h"

void plot_mpla(const MplaRecord* objects, int count);
void plot_unmp(const UnmpRecord* objects, int count);
void plot_comets(const CometRecord* objects, int count);
void plot_mpla_ids(const MplaIdRecord* objects, int count);
void plot_unmp_ids(const UnmpIdRecord* objects, int count);
void plot_comet_ids(const CometIdRecord* objects, int count);
void plot_mpla_eph(const MinorPlanetEphRecord* points, int count);
void plot_unmp_eph(const MinorPlanetEphRecord* points, int count);
void plot_comet_eph(const CometEphRecord* points, int count);

// The atlas view's plotting of the orbit tables, each table when its file
// is displayed. The objects from elements: MPLA, UNMP, COMET.
void plot_orbit_element_tables();
// The lists: Mpla.id, Unmp.id, Comet.id, Mpla.eph, Unmp.eph, Comet.eph.
void plot_orbit_list_tables();
// The reading pass (all of them, elements first).
void plot_orbit_objects();
// The redraw pass: the element objects from their tables when chartJD
// equals g_panelJD (the date of the last status panel), otherwise placed
// again for chartJD (compute_orbit_elements, its reading panel cleared from
// the text layer afterwards) and then plotted.
void plot_or_recompute_orbit_elements();
