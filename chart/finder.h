// The finder: a small chart of the previous (wider) field in the status panel,
// square (472, 232)-(632, 392) with its drawing area 478 < x < 626,
// 238 < y < 386 about (552, 312), 74 pixels per previousHalfRange degrees,
// and a frame showing where the current chart lies.
//
// Sky positions are degrees on the chart equinox, as in the catalogue tables.
// The finder centre is previousCenterRA, previousCenterDecl (degrees) and
// finderCenterRARad, finderCenterDeclRad (radians) of g_settings.
#pragma once
#include <cstdint>

#include "catalog/records.h"

constexpr int kFinderCenterX = 552;
constexpr int kFinderCenterY = 312;
constexpr double kFinderPixelsPerHalfRange = 74.0;

// The finder's own projection, by g_settings.mapType: Simple uses the
// previous centre in degrees and the chart's cosCenterDecl; Ortho, Radial and
// Para the formulas of the chart projection about the finder centre. A point
// those cannot show gives (0, 0).
void finder_to_screen(double ra, double decl, int16_t* x, int16_t* y);

// The frame: colour 3 border with four outward arrowheads in the middle of
// its sides (the buttons that move the chart), black drawing area, sunken
// edge.
void draw_finder_frame();

// Draws the stars of the first displayed source that has a table (null
// tables count as not reserved): bright stars brighter than 4.0, else SKYCAT
// brighter than 6.5, else SAO brighter than 6.5 (all of them when GSC is
// displayed), else GSC brighter than 10.0; then, when the current chart is
// smaller than the previous one, a colour 11 square showing it. Refreshes
// the sine and cosine of the finder centre first.
void draw_finder(const BrightStarRecord* bright, int brightCount, const SkycatRecord* skycat,
                 int skycatCount, const StarPlotRecord* sao, int saoCount, const GscPlotRecord* gsc,
                 int gscCount);
