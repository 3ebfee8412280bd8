// Main screen and menu loop.
#include "shell/main_screen.h"

#include <cstdio>

#include "chart/sky_views.h"
#include "chart/star_atlas.h"
#include "chart/sun_moon_view.h"
#include "identify/search.h"
#include "output/screen_file.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "shell/memory_line.h"
#include "shell/menus.h"
#include "ui/dialogs.h"
#include "ui/host/host.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"

// Draws the title screen, runs the clock line until the pointer reaches the bar, then serves the
// menus until a view or the shell has spoilt the screen. main_screen_run then returns and leaves
// the rebuilding to its caller. The parts share g_settings: the clock writes chartJD, and
// freeMemoryEstimate decides whether the atlas and the search may open.
int16_t g_clockFollow = 1;
int16_t g_searchFromMainMenu = 0;

namespace {

// Entry 0 is the heading, so a choice equals the index of its item: here 1 is Drawing and 2 is
// Search. The count given to pull_down leaves the heading out, 3 for these four strings.
const char* const kAtlasMenu[] = {" Star Atlas ", " Drawing    ", " Search     ", " Main Menu  "};
const char* const kSkyMenu[] = {"     Sky     ", " Planetarium ", " Main Menu   "};
const char* const kAllStarMenu[] = {"  All Star   ", " All Star    ", " Main Menu   "};
const char* const kSystemMenu[] = {"  System   ", " About...  ", " OS Shell  ", " Quit      ", " Main Menu "};

void line(int colour, int x1, int y1, int x2, int y2) {
    gfx_set_colour(colour);
    gfx_line(x1, y1, x2, y2);
}

// The cyan frame of the JD, Sun and Moon panel (-L).
void sun_moon_panel_frame() {
    gfx_set_fill_style(kSolidFill, 3);
    gfx_bar(430, 30, 620, 112);
    line(15, 430, 113, 620, 113);
    line(15, 620, 30, 620, 112);
    line(15, 429, 114, 621, 114);
    line(15, 621, 29, 621, 113);
    line(0, 429, 29, 620, 29);
    line(0, 429, 30, 429, 112);
    line(0, 428, 28, 620, 28);
    line(0, 428, 29, 428, 113);
}

// Step 5 of the main screen: the clock line until the pointer enters the bar.
void clock_loop() {
    // Matches no real second, so the first pass prints at once.
    int lastSecond = -1;
    for (;;) {
        int left, right, x, y;
        mouse_read(&left, &right, &x, &y);
        // Tested on each pass, ahead of the once-a-second work, so leaving does not wait for the
        // next tick. A pointer already inside on entry ends the loop before anything is printed or
        // chartJD is set.
        if (x <= 400 && y <= 20) return;
        HostClock utc;
        clock_read_utc(&utc);
        if (utc.second == lastSecond) continue;
        lastSecond = utc.second;
        CalendarTime jst;
        read_jst_clock(&jst);
        text_goto(46, 1);
        text_colour(0);
        text_printf("%04d/%02d/%02d %02d:%02d:%02d(JST) MoonAge:%2.0lf", jst.year, jst.month, jst.day,
                    jst.hour, jst.minute, jst.centisec / 100, moon_age(g_settings.chartJD));
        // With the flag at 0 the displayed clock keeps running but chartJD stays as it was, so a
        // time chosen for the chart is not overwritten.
        if (g_clockFollow) g_settings.chartJD = chart_julian_day_from_civil(jst);
        if (g_settings.sunMoonPanel) sun_moon_panel();
    }
}

// Leaves the graphics cleared and the pointer hidden, so the caller must have the main screen
// rebuilt. The two terminal modes reset before the shell are set again after it.
void os_shell() {
    text_clear();
    mouse_hide();
    gfx_clear_device();
    std::fputs("\033[>1l", stderr);
    std::fputs("\033[>5l", stderr);
    std::printf("Return Exit to ZEDA mode... Memory:%ldbyte free\n", mem_largest_free_block());
    // stdout may be buffered, so without the flush the message could appear only after the shell
    // has ended.
    std::fflush(stdout);
    host_run_shell();
    std::fputs("\033[>1h", stderr);
    std::fputs("\033[>5h", stderr);
    text_clear();
}

[[noreturn]] void quit() {
    gfx_close();
    std::fputs("\033[>1l", stderr);
    std::fputs("\033[>5l", stderr);
    sound_tone(2000, 50);
    host_exit(0);
}

// The System pull-down, opened again after About. Returns 1 when the main
// screen must be rebuilt (after the shell).
int system_menu() {
    for (;;) {
        const int choice = pull_down(350, 50, 11, 4, kSystemMenu, 1);
        if (choice == 1) {
            about_box(250, 50);
            delay_ms(200);
            continue;
        }
        if (choice == 2) {
            os_shell();
            return 1;
        }
        if (choice == 3) quit();
        // Main Menu and any other result end here; 0 lets menu_loop redraw the bar and carry on.
        return 0;
    }
}

// The views that start from the menus; each returns 1 when it ran (the main
// screen is then rebuilt). The search returns 1 when the user accepted an
// object, which the atlas then opens on.
int open_star_atlas() { return star_atlas(); }
int run_search() { return search_dialog(2, 50); }
int open_planetarium() {
    planetarium();
    return 1;
}
int open_all_sky() {
    all_sky();
    return 1;
}

// Runs the bar until a view or the shell asks for the screen to be rebuilt.
void menu_loop() {
    for (;;) {
        const int button = menu_bar_choose();
        int rebuild = 0;
        switch (button) {
        case 0: {
            const int choice = pull_down(10, 50, 12, 3, kAtlasMenu, 1);
            // The estimate drops to zero or below when the enabled tables need more than the
            // starting memory. With 100000 bytes at the start and only a GSC table of 6500 objects
            // at 20 bytes each, it is -30000, and choosing Drawing or Search just returns to the
            // bar.
            if (choice == 1 && g_settings.freeMemoryEstimate > 0) {
                rebuild = open_star_atlas();
            } else if (choice == 2 && g_settings.freeMemoryEstimate > 0) {
                g_searchFromMainMenu = 1;
                const int found = run_search();
                // Cleared before the atlas opens and whatever the search returned, so the flag is
                // up only during a search started here.
                g_searchFromMainMenu = 0;
                if (found) rebuild = open_star_atlas();
            }
            break;
        }
        case 1:
            data_dialog(50, 40);
            break;
        case 2:
            if (pull_down(100, 50, 12, 2, kSkyMenu, 1) == 1) rebuild = open_planetarium();
            break;
        case 3:
            if (pull_down(150, 50, 12, 2, kAllStarMenu, 1) == 1) rebuild = open_all_sky();
            break;
        case 4:
            time_place_dialog(200, 40);
            break;
        default:
            rebuild = system_menu();
            break;
        }
        // Returning skips the redraw of the bar, since the whole screen is about to be drawn
        // again.
        if (rebuild) return;
        menu_bar_draw(button);
    }
}

}  // namespace

void read_jst_clock(CalendarTime* jst) {
    HostClock utc;
    clock_read_utc(&utc);
    // Japan is 9 hours ahead of UTC, so at most one day is carried. 15:00 on 31 December becomes
    // hour 24, then hour 0 of day 32, which rolls over to 1 January of the next year.
    int year = utc.year, month = utc.month, day = utc.day, hour = utc.hour + 9;
    if (hour >= 24) {
        hour -= 24;
        if (++day > gregorian_month_length(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    jst->year = static_cast<int16_t>(year);
    jst->month = static_cast<int16_t>(month);
    jst->day = static_cast<int16_t>(day);
    jst->hour = static_cast<int16_t>(hour);
    jst->minute = static_cast<int16_t>(utc.minute);
    // Whole seconds in hundredths: 37 is stored as 3700, and clock_loop divides by 100 to print
    // it.
    jst->centisec = static_cast<int16_t>(utc.second * 100);
}

void title_screen_draw() {
    if (g_settings.hasStartPicture) {
        gfx_set_fill_style(kSolidFill, 15);
        gfx_bar(0, 16, 639, 399);
        screen_load(g_settings.startPicture);
    } else {
        gfx_set_fill_style(kSolidFill, g_settings.eightColour ? 3 : 7);
        gfx_bar(0, 0, 639, 399);
    }
    menu_bar_draw(9);
    gfx_set_fill_style(kSolidFill, 15);
    // Plain strip behind the clock line, which takes 35 characters from column 46 and so ends at
    // column 80.
    gfx_bar(352, 0, 639, 20);

    gfx_set_text_style(kTriplexFont, kHorizDir, 4);
    gfx_set_colour(1);
    // The name is drawn three times, one pixel apart on the diagonal. The middle copy must come
    // last, so that the other two show only as edges around it.
    gfx_out_text_xy(261, 121, "Z E D A");
    gfx_set_colour(15);
    gfx_out_text_xy(259, 119, "Z E D A");
    gfx_set_colour(9);
    gfx_out_text_xy(260, 120, "Z E D A");

    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(15);
    gfx_out_text_xy(264, 160, "Version 1.01");
    gfx_set_colour(0);
    gfx_out_text_xy(192, 191, "ZEDA is a Intelligent Star Atlas");
    gfx_set_colour(15);
    gfx_out_text_xy(191, 190, "ZEDA is a Intelligent Star Atlas");

    // Only the empty frame is drawn here, after the background that would cover it; clock_loop has
    // the contents drawn each second.
    if (g_settings.sunMoonPanel) sun_moon_panel_frame();
}

void main_screen_run() {
    if (!g_settings.eightColour) gfx_set_rgb_palette(12, 15, 0, 0);
    mouse_hide();
    mouse_show();
    gfx_set_visual_page(1);
    gfx_set_active_page(1);
    text_colour(15);
    text_goto(1, 1);
    text_write("NEC PC-9800 Series Personal Computer");
    text_goto(1, 2);
    text_write("ZEDA is a Intelligent Star Atlas  Version 1.01");

    // Page 0 is built while page 1 stays on view, so the title appears complete when the visual
    // page is switched. The waiting text is cleared just before that switch.
    gfx_set_active_page(0);
    title_screen_draw();
    text_clear();
    gfx_set_visual_page(0);
    text_colour(0);

    write_free_memory_line(" byte free             ", " byte free memory over!");

    mouse_show();
    clock_loop();
    // Stays 0 for later calls too, so only the first clock loop moves chartJD unless the flag is
    // raised again.
    g_clockFollow = 0;
    menu_loop();
}
