// Search by name over the deep-sky, variable-star, comet and minor-planet
// files. Positions in degrees on the chart's equinox.
#pragma once

// 1 when the user accepted a found object (the chart centre is then that
// object), 0 otherwise.
int search_dialog(int x, int y);
// The same for one keyword over the selected files.
int search_run(int x, int y);
// Writes the title and position lines and sets the chart centre.
void show_search_result(int x, int y, const char* title, double raDeg, double declDeg);
