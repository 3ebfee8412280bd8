// zeda-chart: the star atlas's chart of one field, drawn on the headless host
// and written as a picture, without the control panel or the menus.
//
// Angles: the centre's R.A. in hours and Decl. in degrees on the chart's
// equinox as the user writes them, stored in degrees; the site in degrees
// (longitude east positive). Dates are UTC as written; the chart JulianDay
// is dynamical time, as the program forms it from its clock.
#pragma once
#include <string>
#include <vector>

#include "astro/time.h"
#include "ui/host/host.h"

struct ChartRequest {
    std::string out;          // --out FILE.png
    std::string list;         // --list FILE.txt ("" none)
    std::string ini;          // --ini FILE ("" zeda.ini of the working directory)
    int haveCenter = 0;
    double centerRaDeg = 0.0, centerDeclDeg = 0.0;
    int haveRange = 0;
    double rangeDeg = 0.0;    // the full height of the (narrow) chart
    int mapType = -1;         // MapType, -1 as the settings say
    int equinox = -1;         // Equinox, -1 as the settings say
    int haveDate = 0;
    HostClock date{};         // UTC
    int haveSite = 0;
    double longitudeDeg = 0.0, latitudeDeg = 0.0;
    int haveLimit = 0;
    int limitMag10 = 0;
    int wide = 0, mono = 0, chartOnly = 0;
    int scale = 1;
    std::vector<std::string> settings;  // --set KEY=VALUE, in order
};

constexpr int kChartExitOk = 0;
constexpr int kChartExitOutput = 1;  // an output that cannot be written, or no memory for the tables
constexpr int kChartExitUsage = 2;

// The command line into *req. 1 ready; 0 with *message the one-line reason;
// -1 when --help asked for the usage (nothing else to do).
int parse_chart_arguments(int argc, char** argv, ChartRequest* req, std::string* message);
const char* chart_usage();

// "5h35m17s", "5:35:17" or "5.588" (hours) into *hours; 1 when it is one of
// those forms, 0 when not. Decl. and site angles the same with d, m, s (or
// ° ' ") in degrees, signed.
int parse_hours(const std::string& text, double* hours);
int parse_degrees(const std::string& text, double* degrees);

// The objects of the chart just drawn, one a line (tab-separated), after two
// comment lines (the chart, the columns). redrawnFromTables: the picture is
// that of the redraw pass, not of the reading pass.
std::string chart_object_list(int redrawnFromTables);
