// Not built yet.
#include "chart/sky_views.h"

void planetarium() {}
void all_sky() {}
