// Start-up: command line, screen and mouse, the chart date from the clock,
// the default site and centre, zeda.ini, then the main screen for ever.
#include "shell/startup.h"

#include <cstdio>
#include <cstring>

#include "astro/time.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "shell/main_screen.h"
#include "ui/host/host.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"

namespace {

// Brings the program up in a fixed order and then hands control to the main screen for good. The
// steps communicate through g_settings: the flags fill it first because the colour mode is needed
// to open the graphics, the clock and default site then give a starting chart, the configuration
// is read over those defaults, and only then are the derived and previous values taken from the
// result. Failure to open the host or find a mouse ends the program with code 1.
bool is_flag_argument(const char* arg) { return arg[0] == '-' || arg[0] == '/'; }

}  // namespace

void print_usage() {
    std::fputs("usage: zeda [PICTURE] [-8] [-L]\n"
               "  PICTURE  a saved screen (PICTURE.B1, .R1, .G1) shown behind the title\n"
               "  -8       8-colour mode\n"
               "  -L       Julian Day, Sun and Moon panel on the main screen\n"
               "  \"/\" may stand for \"-\". ZEDA reads zeda.ini and the catalogues from the working\n"
               "  directory; ./quickstart run prepares them in data/sky.\n",
               stdout);
}

void parse_flags(int argc, char** argv) {
    if (argc < 2) return;
    // A separate first pass lets --help win wherever it stands: "-x --help" prints the usage
    // instead of stopping at the unknown x.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            print_usage();
            host_exit(0);
        }
    }
    // With several picture names, the last one is kept.
    for (int i = 1; i < argc; ++i) {
        if (!is_flag_argument(argv[i])) {
            g_settings.startPicture = argv[i];
            g_settings.hasStartPicture = 1;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (!is_flag_argument(argv[i])) continue;
        // Letters may share one argument: "-8L" sets both options, while a lone "-" sets none.
        for (const char* c = argv[i] + 1; *c; ++c) {
            if (*c == '8') {
                g_settings.eightColour = 1;
            } else if (*c == 'L' || *c == 'l') {
                g_settings.sunMoonPanel = 1;
            } else {
                std::fprintf(stderr, "Ignoring unknown flag '-%c'\n", *c);
                host_exit(9);
            }
        }
    }
}

void set_start_chart() {
    CalendarTime jst;
    read_jst_clock(&jst);
    g_settings.chartJD = chart_julian_day_from_civil(jst);

    g_settings.site.longitude = kDefaultLongitudeRad;
    g_settings.site.latitude = kDefaultLatitudeRad;
    // Greenwich sidereal angle plus east longitude is the right ascension on the site's meridian.
    // For example, 300 + 140 = 440 degrees folds to 80. A single turn is added or removed, so the
    // sum must lie within one turn of the 0 to 360 range.
    double ra = (greenwich_sidereal_angle(g_settings.chartJD) + g_settings.site.longitude) * kDegPerRad;
    if (ra < 0) ra += 360.0;
    if (ra > 360.0) ra -= 360.0;
    g_settings.centerRA = ra;
    // A declination equal to the latitude, on the meridian, puts the centre at the site's zenith.
    g_settings.centerDecl = g_settings.site.latitude * kDegPerRad;
    g_settings.halfRange = 5.0;
}

// Must follow read_configuration; run earlier, it would record the defaults as the previous view
// and derive the centre from them.
void settle_start_chart() {
    ChartSettings& s = g_settings;
    s.previousCenterRA = s.centerRA;
    s.previousCenterDecl = s.centerDecl;
    s.previousHalfRange = s.halfRange;
    settings_derive_centre(&s);
    s.startFreeMemory = static_cast<int32_t>(mem_largest_free_block() - 10000);
}

int zeda_main(int argc, char** argv) {
    parse_flags(argc, argv);

    // The screen, its fonts and the window come up together; a host that
    // cannot open (no display) has said why.
    if (!host_open()) host_exit(1);
    gfx_open(g_settings.eightColour);
    gfx_set_fill_style(kSolidFill, 0);
    gfx_clear_device();

    const int buttons = mouse_reset();
    // The menu bar waits for a mouse press and has no keyboard path, so start-up stops here
    // without a mouse.
    if (buttons == 0) {
        std::fputs("Can't use Mouse.....", stderr);
        host_exit(1);
    }
    std::fputs(buttons == 2 ? "MS Mouse Installed" : "NEC Mouse Installed", stderr);
    std::fflush(stderr);

    delay_ms(1000);

    // Defaults go in before the configuration is read; the other way round they would overwrite
    // what it had set.
    set_start_chart();
    read_configuration();

    settle_start_chart();

    // The Sun's place for the orbit computations comes with the Sun and Moon.

    text_clear();
    for (;;) main_screen_run();
}
