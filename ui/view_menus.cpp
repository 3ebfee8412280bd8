// What the atlas menu and the sky menu share: their pull-down strings, the
// pointer's sky position and its readout, and the wait for released buttons.
#include "ui/view_menus.h"

#include <cmath>
#include <cstdio>

#include "chart/projection.h"
#include "ui/control_panel.h"
#include "ui/input.h"
#include "ui/text_screen.h"

// Holds the pull-down strings and turns the pointer's pixel into a sky position on the status
// panel. mouse_readout gets degrees from pointer_sky_position and passes them to sky_readout,
// which writes them into the text layer and leaves the text colour and cursor changed.
const char* const kAtlasPullDown[7] = {"  Menu   ", " Gsave   ", " Hcopy   ", " Init    ",
                                       " ReDraw  ", " Cancel  ", " End     "};
const char* const kWideChartPullDown[11] = {"  Menu   ", " Zoom UP ", " Zoom DW ", " ProMot  ",
                                            " Line    ", " Gsave   ", " Hcopy   ", " Data    ",
                                            " ReDraw  ", " Return  ", " End     "};
const char* const kOutputPullDown[4] = {"Output", "Number", " R.A. ", "Cancel"};
// Entry 0 is the title, so the cases in sky_menu_run equal array positions (1 is Line, 4 is End);
// reordering these strings means renumbering those cases.
const char* const kSkyPullDown[5] = {"  Menu   ", " Line    ", " Spectra ", " Gsave   ", " End     "};

void pointer_sky_position(int x, int y, double* ra, double* decl) {
    *ra = 0.0;
    *decl = 0.0;
    screen_to_sky(static_cast<int16_t>(x), static_cast<int16_t>(y), ra, decl);
    *ra = std::fmod(*ra, 360.0);
    // fmod keeps the sign: -30 stays -30 and becomes 330 here, while 725 is already 5.
    if (*ra < 0) *ra += 360.0;
}

void sky_readout(double raDeg, double declDeg, int colour) {
    text_colour(colour);
    text_goto(67, 7);
    text_write(ra_field_text(raDeg).c_str());
    text_goto(67, 8);
    text_write(decl_field_text(declDeg).c_str());
}

void mouse_readout(int x, int y) {
    // Right of the chart both fields are overwritten with 12 blanks, so no old position stays on
    // show.
    if (x > 400) {
        text_goto(67, 7);
        text_write("            ");
        text_goto(67, 8);
        text_write("            ");
        return;
    }
    double ra, decl;
    pointer_sky_position(x, y, &ra, &decl);
    sky_readout(ra, decl, 15);
}

void wait_for_buttons_up() {
    for (;;) {
        int left, right, x, y;
        mouse_read(&left, &right, &x, &y);
        if (!left && !right) return;
    }
}
