// The planetarium (the sky above the observer's site at the chart's date and
// time) and the all-sky view. Both run until the sky menu returns 0.
#pragma once

void planetarium();
void all_sky();
