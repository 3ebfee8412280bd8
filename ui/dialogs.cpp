// Not built yet: each dialog returns at once.
#include "ui/dialogs.h"

void data_dialog(int, int) {}
void map_switch_dialog(int, int) {}
void star_options_dialog(int, int) {}
void nonstellar_options_dialog(int, int) {}
void minor_planet_dialog(int, int) {}
void comet_dialog(int, int) {}
void eph_id_dialog(int, int) {}
void time_place_dialog(int, int) {}
