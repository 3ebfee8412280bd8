// The menus that a finished chart hands the screen to: the atlas menu of the
// star atlas and the sky menu of the planetarium and the all-sky view. Each
// call carries out one command; sky positions in degrees on the chart equinox.
#pragma once

// 0 leave the atlas, 1 draw again.
int atlas_menu_run();
// 0 leave the view, 1 draw again.
int sky_menu_run();
// The pointer's sky position in the status panel, text (67,7) and (67,8).
void mouse_readout(int x, int y);
