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
// A sky position at text (67, 7) and (67, 8) in the text colour given, as the
// control panel writes its fields (R.A. in 0h .. 24h, the carries exact).
void sky_readout(double raDeg, double declDeg, int colour);

// The pull-down menus: the title, then the items (9 characters wide, the
// Output menu 6).
extern const char* const kAtlasPullDown[7];
extern const char* const kWideChartPullDown[11];
extern const char* const kOutputPullDown[4];
extern const char* const kSkyPullDown[5];

// The sky position under chart pixel (x, y) with the R.A. brought into
// 0 <= ra < 360 (degrees); a pixel off the projected sphere gives 0, 0.
void pointer_sky_position(int x, int y, double* ra, double* decl);

// Waits until neither button is down. A menu starts with it, and goes on with
// it after a pull-down choice: drawing takes no time on this host, so the
// press that ended one command would otherwise start the next.
void wait_for_buttons_up();
