// Not built yet.
#include "output/hard_copy.h"

void screen_save() {}
void hard_copy() {}
