// Not built yet.
#include "identify/selection.h"

int16_t g_selectionCount = 0;

void select_at_pointer() {}
void write_selection(int) {}
