// The steps the planetarium and the all-sky view share: the whole-sky
// tables, the placement of comets and minor planets, the plot of the tables,
// the pages and the leaving.
#include "chart/sky_views.h"

#include "astro/orbit_readers.h"
#include "catalog/bright_star_reader.h"
#include "catalog/catalog_tables.h"
#include "catalog/records.h"
#include "chart/orbit_plotters.h"
#include "chart/plotters.h"
#include "chart/star_atlas.h"
#include "chart/sun_moon_view.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// What the comets and minor planets were last placed for: their positions
// depend on the date and, seen from the site, on where the site is; in the
// planetarium the site also moves the chart itself.
struct Placement {
    int valid = 0;
    JulianDay jd = 0.0;
    double longitude = 0.0, latitude = 0.0;
};
Placement g_placement;

void fill(int colour, int left, int top, int right, int bottom) {
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(left, top, right, bottom);
}

}  // namespace

void sky_view_read_tables() {
    ChartSettings& s = g_settings;
    if (!g_brightStarsLoaded && g_brightStarTable.records == nullptr)
        table_reserve(&g_brightStarTable, kBrightStarCapacity);
    reserve_orbit_tables();

    if (!g_brightStarsLoaded && g_brightStarTable.records) {
        g_brightStarTable.count = read_bright_stars(g_brightStarTable.records, g_brightStarTable.parallel);
        g_brightStarsLoaded = 1;
        s.display[kYcbs] = 1;
    }
    set_orbit_decl_band();
    read_orbit_lists();
    sky_view_forget_placement();
    sky_view_place_orbit_objects();
}

void sky_view_forget_placement() { g_placement.valid = 0; }

void sky_view_place_orbit_objects() {
    const ChartSettings& s = g_settings;
    if (g_placement.valid && g_placement.jd == s.chartJD && g_placement.longitude == s.site.longitude &&
        g_placement.latitude == s.site.latitude)
        return;
    compute_orbit_elements(0);
    text_clear();
    g_placement.valid = 1;
    g_placement.jd = s.chartJD;
    g_placement.longitude = s.site.longitude;
    g_placement.latitude = s.site.latitude;
}

void sky_view_plot_objects() {
    const ChartSettings& s = g_settings;
    gfx_set_text_style(kSmallFont, kHorizDir, 4);
    if (g_brightStarsLoaded)
        plot_bright_stars(g_brightStarTable.records, g_brightStarTable.parallel, g_brightStarTable.count);
    plot_orbit_objects();
    if (s.sunMoon) draw_sun_moon(s.chartJD);
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
}

void sky_view_begin_page() {
    ChartSettings& s = g_settings;
    if (s.tablesLoaded) {
        s.activePage = static_cast<int16_t>(1 - s.activePage);
        gfx_set_active_page(s.activePage);
    } else {
        s.tablesLoaded = 1;
    }
}

void sky_view_drawing_bar(int x, int y) {
    fill(1, x, y, x + 120, y + 16);
    gfx_set_colour(15);
    gfx_out_text_xy(x, y, "    Drawing    ");
}

void sky_view_leave() {
    free_orbit_tables();
    for (int page = 0; page < 2; ++page) {
        gfx_set_active_page(page);
        fill(0, 0, 0, 639, 399);
    }
    gfx_set_active_page(g_settings.activePage);
}
