// Search by name over the deep-sky, variable-star, comet and minor-planet
// files. Positions in degrees on the chart's equinox; comets and minor
// planets are placed for the chart JulianDay (dynamical time) as seen from
// the observer's site.
//
// The files are read line by line at search time: NGC2000.DAT ("NGCICDIR"),
// GCVS.DAT or GCVS4.TXT ("GCVS4DIR", else PHOTOM\GCVS and PHOTOM\GCVS4 under
// "ADCDIR"), COMET.DAT ("COMETDIR"), MPLA.DAT ("MPDIR") and UNMP.DAT
// ("UNMPDIR"), searched in that order for every switch that is on. The
// keyword is a substring of the record's key field, case-sensitive.
#pragma once

// Search switches, in the order they are searched. They keep their states
// between searches.
enum SearchSwitch { kSearchNgcIc, kSearchGcvs4, kSearchComet, kSearchMpla, kSearchUnmp, kSearchSwitchCount };
extern int g_searchSwitches[kSearchSwitchCount];

// The dialog with its top-left corner at (x, y): 1 when the user accepted a
// found object (the chart centre is then that object), 0 otherwise (the
// right button, or no memory for the saved screen).
int search_dialog(int x, int y);
// Reads a keyword and searches the selected files: the result of the last
// file searched (1 when its object was accepted with " O K "). An empty
// keyword (ESC) searches nothing and gives 0.
int search_run(int x, int y);
// Writes the title and position lines and sets the chart centre.
void show_search_result(int x, int y, const char* title, double raDeg, double declDeg);
