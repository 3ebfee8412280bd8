// The settings dialogs: small framed boxes of 48 x 16 toggle buttons that
// change ChartSettings with the mouse. (x, y) is the top-left corner of the
// dialog's frame in screen pixels. Each runs until the right button closes it
// (the Time and place dialog: a right press outside its frame) and returns
// once that button is up again. The Data and the Time and place dialogs put
// back the screen they covered (and do not open when there is no memory to
// keep it); the others leave their frame for the caller to redraw over.
#pragma once

void data_dialog(int x, int y);
void map_switch_dialog(int x, int y);
void star_options_dialog(int x, int y);
void nonstellar_options_dialog(int x, int y);
void minor_planet_dialog(int x, int y);
void comet_dialog(int x, int y);
void eph_id_dialog(int x, int y);
void time_place_dialog(int x, int y);
