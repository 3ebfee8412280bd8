// The comet and minor-planet plotters on records the tests make: marks and
// colours to the pixel, every label at its offset, mono, objects off the
// chart, motion lines, the joined ephemeris tracks and the comet tail, and
// the redraw's choice between the tables and a new placement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "catalog/catalog_tables.h"
#include "chart/orbit_plotters.h"
#include "chart/plot_labels.h"
#include "chart/status_panel.h"
#include "chart/symbols.h"
#include "chart_drawing.h"

namespace {

// The same centre that ChartDrawing::SetUp() gives the chart. Both values are exact as floats, so
// a record placed here falls on the centre pixel and the tests can use plain pixel offsets.
constexpr double kRa = 83.0, kDec = 22.0;  // the chart centre, pixel (200, 199)
constexpr int kX = 200, kY = 199;

// Nine pixels: the centre and four arms of length 2.
const PixelSet kPlus = pixel_set({{0, 0}, {0, -1}, {0, 1}, {0, -2}, {0, 2}, {-1, 0}, {1, 0}, {-2, 0}, {2, 0}});

// Text and the point handed to gfx_out_text_xy() for it.
struct Label {
    int x, y;
    std::string text;
};

// Expected pictures are built on page 1 with the same drawing calls the plotters are held to, then
// compared with page 0 pixel by pixel. Page 0 is therefore the active page between steps, and a
// helper that switches to page 1 has to switch back.
class OrbitPlotters : public ChartDrawing {
protected:
    // The text style is set after the base class has opened the screen. Plotted and expected
    // labels are both drawn in it, so they can match to the pixel.
    void SetUp() override {
        ChartDrawing::SetUp();
        gfx_set_text_style(kSmallFont, kHorizDir, 4);
    }

    // Copies a whole page at once. The pages are arrays inside g_screen, so sizeof gives the full
    // size of one.
    static void copy_page(int from, int to) {
        std::memcpy(g_screen.pages[to], g_screen.pages[from], sizeof g_screen.pages[0]);
    }
    static long pages_differ() {
        long differ = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) differ += g_screen.pages[0][y][x] != g_screen.pages[1][y][x];
        return differ;
    }
    // Page 1: plot with the switches off, then draw() (the expected extra
    // drawing) on top; page 0: plot with switchOn() done. The two pages must
    // agree to the pixel, and the switch must have changed something.
    static void expect_extra(const std::function<void()>& plot, const std::function<void()>& switchOn,
                             const std::function<void()>& draw, const char* what) {
        // The caller must have the switches off on entry, or the bare picture already holds the
        // extra drawing and the last check fails.
        fill_page(0);
        plot();
        const PixelSet bare = drawn_anywhere();
        copy_page(0, 1);
        // The expected extra is laid over a copy of the bare picture, so it has to describe just
        // what the switch adds, not the mark or the track.
        gfx_set_active_page(1);
        draw();
        gfx_set_active_page(0);
        fill_page(0);
        // switchOn() is not undone here. Tests with several checks in a row therefore reset the
        // label options before the next one.
        switchOn();
        plot();
        EXPECT_EQ(pages_differ(), 0) << what;
        // Guards against agreement for the wrong reason: if the switch did nothing and draw() left
        // no new pixels either, the pages would still be equal.
        EXPECT_NE(drawn_anywhere(), bare) << what << ": the switch drew nothing";
    }
    // Returns the drawing as a function to be run later, on page 1. The list is captured by value
    // because the caller's temporary is gone by then.
    static std::function<void()> labels(int colour, std::vector<Label> list) {
        return [colour, list] {
            gfx_set_colour(colour);
            for (const Label& l : list) gfx_out_text_xy(l.x, l.y, l.text.c_str());
        };
    }
    // Line from a pixel to a sky position. The position is projected when the function runs, so it
    // follows the chart set at that moment.
    static std::function<void()> line_to(int colour, int x, int y, double ra, double dec) {
        return [=] {
            int16_t ex, ey;
            sky_to_screen(ra, dec, &ex, &ey);
            gfx_set_colour(colour);
            gfx_line(x, y, ex, ey);
        };
    }
};

// Serves the record types whose name is a char array, as sizeof has to give the room in the
// record. A longer text is cut to fit and still ends in a zero.
template <typename Record>
void set_name(Record* r, const char* name) {
    std::snprintf(r->name, sizeof r->name, "%s", name);
}

// Fields not passed in are zero. The position is narrowed to float, as the record stores it.
MplaRecord mpla(double ra, double dec, int number, const char* name, int mag) {
    MplaRecord r{};
    r.number = number;
    set_name(&r, name);
    r.ra = static_cast<float>(ra);
    r.dec = static_cast<float>(dec);
    r.mag = static_cast<int16_t>(mag);
    return r;
}

TEST_F(OrbitPlotters, MinorPlanetMarksColoursAndMono) {
    // The second object is 10 degrees of R.A. east, about 10 x cos 22 = 9.3 degrees on the sky,
    // well past the 5 degree half range.
    const MplaRecord m[2] = {mpla(kRa, kDec, 433, "Eros", 112), mpla(kRa + 10.0, kDec, 1, "Off", 50)};
    plot_mpla(m, 2);
    EXPECT_EQ(drawn_around(kX, kY, 8), kPlus) << describe(drawn_around(kX, kY, 8));
    // Counts over the whole page, so a stray mark far from the centre would show up as well.
    EXPECT_EQ(drawn_anywhere().size(), kPlus.size());  // the second lies east of the chart
    EXPECT_EQ(px(kX, kY), 12);

    UnmpRecord u{};
    set_name(&u, "2004 AB");
    u.ra = static_cast<float>(kRa);
    u.dec = static_cast<float>(kDec);
    fill_page(0);
    plot_unmp(&u, 1);
    EXPECT_EQ(drawn_around(kX, kY, 8), kPlus);
    // The probe is the tip of an arm, where the plus of an unnumbered object must be 13 instead of
    // 12.
    EXPECT_EQ(px(kX + 2, kY), 13);

    // Mono: colour 0 on the white chart.
    g_settings.mono = 1;
    // Colour 0 would not show on a black page, so the page is made white and 15 is passed as the
    // background to look against.
    fill_page(15);
    plot_mpla(m, 1);
    EXPECT_EQ(drawn_around(kX, kY, 8, 15), kPlus);
    EXPECT_EQ(px(kX, kY - 2), 0);
}

TEST_F(OrbitPlotters, MinorPlanetLabels) {
    const MplaRecord m = mpla(kRa, kDec, 433, "Eros-Sixteen-Ch.", 112);
    // A reference into the live settings: assigning LabelOptions{} to it turns off every label
    // switch the plotters look at.
    LabelOptions& o = g_settings.labels;
    expect_extra([&] { plot_mpla(&m, 1); }, [&] { o.number[kMpla] = 1; }, labels(12, {{kX - 12, kY - 14, "433"}}),
                 "MPLA number");
    o = LabelOptions{};
    expect_extra([&] { plot_mpla(&m, 1); }, [&] { o.name[kMpla] = 1; },
                 labels(12, {{kX + 6, kY - 4, "Eros-Sixteen-Ch."}}), "MPLA name");
    o = LabelOptions{};
    expect_extra([&] { plot_mpla(&m, 1); }, [&] { o.magnitude[kMpla] = 1; }, labels(12, {{kX - 6, kY + 5, "112"}}),
                 "MPLA magnitude");

    UnmpRecord u{};
    set_name(&u, "2004 AB");
    u.ra = static_cast<float>(kRa);
    u.dec = static_cast<float>(kDec);
    u.mag = 175;
    o = LabelOptions{};
    // Two switches at once: the name and the magnitude have their own places and must both appear.
    expect_extra([&] { plot_unmp(&u, 1); }, [&] { o.name[kUnmp] = o.magnitude[kUnmp] = 1; },
                 labels(13, {{kX + 6, kY - 4, "2004 AB"}, {kX - 6, kY + 5, "175"}}), "UNMP name and magnitude");
}

TEST_F(OrbitPlotters, CometCircleAndLabels) {
    CometRecord c{};
    std::snprintf(c.designation, sizeof c.designation, "%s", "1986 1P    ");
    std::snprintf(c.secondDesignation, sizeof c.secondDesignation, "%s", "1982i ");
    // Here snprintf() keeps at most one character less than the field holds. The name label
    // further down is expected to end in "28c", one character short of this text.
    std::snprintf(c.name, sizeof c.name, "%s", "P/Halley-with-a-name-of-28ch");  // 28 characters
    c.ra = static_cast<float>(kRa);
    c.dec = static_cast<float>(kDec);
    c.mag = 45;
    plot_comets(&c, 1);
    PixelSet circle;
    {
        // The small circle: the ellipse of radii 2, 2 in colour 14.
        const int page = g_screen.activePage;
        // The shape is taken from small_circle() itself on the scratch page, as offsets from the
        // centre, and not written out by hand. The former page is made active again so that the
        // plotted comet can be compared with it.
        gfx_set_active_page(1);
        fill_page(0);
        small_circle(kX, kY, 14);
        circle = drawn_around(kX, kY, 8);
        gfx_set_active_page(page);
    }
    EXPECT_EQ(drawn_around(kX, kY, 8), circle);
    EXPECT_EQ(px(kX + 2, kY), 14);
    // The circle is open: its centre keeps the background colour, unlike the plus of the minor
    // planets.
    EXPECT_EQ(px(kX, kY), 0);

    LabelOptions& o = g_settings.labels;
    // One switch brings two labels, the designation 14 pixels below the comet and the second
    // designation 14 above.
    expect_extra([&] { plot_comets(&c, 1); }, [&] { o.number[kComet] = 1; },
                 labels(14, {{kX - 12, kY + 14, "1986 1P    "}, {kX - 12, kY - 14, "1982i "}}), "designations");
    o = LabelOptions{};
    expect_extra([&] { plot_comets(&c, 1); }, [&] { o.name[kComet] = 1; },
                 labels(14, {{kX + 6, kY - 4, "P/Halley-with-a-name-of-28c"}}), "name, 27 characters");
    o = LabelOptions{};
    expect_extra([&] { plot_comets(&c, 1); }, [&] { o.magnitude[kComet] = 1; }, labels(14, {{kX - 6, kY + 5, "45"}}),
                 "magnitude");
}

TEST_F(OrbitPlotters, IdentificationMarksMotionAndLabels) {
    MplaIdRecord m{};
    m.number = 1036;
    m.ra = static_cast<float>(kRa);
    m.dec = static_cast<float>(kDec);
    // The motion is added to the position as it stands, in degrees of R.A. and Decl., with no
    // cosine applied: the line ends at R.A. 82.75, Decl. 22.1, a few pixels right of the mark and
    // above it.
    m.raMotion = -0.25f;
    m.decMotion = 0.1f;
    m.mag = 98;
    plot_mpla_ids(&m, 1);
    EXPECT_EQ(drawn_around(kX, kY, 8), kPlus);
    EXPECT_EQ(px(kX, kY), 12);

    LabelOptions& o = g_settings.labels;
    expect_extra([&] { plot_mpla_ids(&m, 1); }, [&] { o.motion[kMplaId] = 1; },
                 line_to(12, kX, kY, kRa - 0.25, kDec + 0.1), "motion line");
    o = LabelOptions{};
    // For these records the name switch writes the number, since the record is identified by it.
    expect_extra([&] { plot_mpla_ids(&m, 1); }, [&] { o.name[kMplaId] = o.magnitude[kMplaId] = 1; },
                 labels(12, {{kX, kY - 14, "1036"}, {kX, kY + 4, "98"}}), "number and magnitude");

    UnmpIdRecord u{};
    set_name(&u, "AB12C");
    u.ra = static_cast<float>(kRa);
    u.dec = static_cast<float>(kDec);
    o = LabelOptions{};
    expect_extra([&] { plot_unmp_ids(&u, 1); }, [&] { o.name[kUnmpId] = 1; }, labels(13, {{kX, kY - 14, "AB12C"}}),
                 "UNMP.ID name");

    CometIdRecord c{};
    set_name(&c, "C/2020 F3");
    c.ra = static_cast<float>(kRa);
    c.dec = static_cast<float>(kDec);
    c.raMotion = 0.0f;
    // Motion in declination alone, southwards, so the line runs straight down from the centre of
    // the circle.
    c.decMotion = -0.2f;
    fill_page(0);
    plot_comet_ids(&c, 1);
    EXPECT_EQ(px(kX + 2, kY), 14);
    EXPECT_EQ(px(kX, kY), 0);
    o = LabelOptions{};
    expect_extra([&] { plot_comet_ids(&c, 1); }, [&] { o.motion[kCometId] = o.name[kCometId] = 1; },
                 [&] {
                     // line_to() and labels() return functions, hence the second pair of
                     // parentheses that runs them.
                     line_to(14, kX, kY, kRa, kDec - 0.2)();
                     labels(14, {{kX, kY - 14, "C/2020 F3"}})();
                 },
                 "COMET.ID motion and name");
}

// The date goes into the name field, which is where the date label of a track point is taken from.
MinorPlanetEphRecord eph_point(double ra, double dec, const char* date, int mag) {
    MinorPlanetEphRecord r{};
    set_name(&r, date);
    r.ra = static_cast<float>(ra);
    r.dec = static_cast<float>(dec);
    r.mag = static_cast<int16_t>(mag);
    return r;
}

TEST_F(OrbitPlotters, EphemerisTrackJoinsConsecutivePointsOnTheChart) {
    // Two points on the chart, one far off it, one on it again.
    const MinorPlanetEphRecord track[4] = {eph_point(kRa, kDec, "08.01", 120), eph_point(kRa - 1.0, kDec + 1.0, "08.02", 118),
                                           eph_point(kRa - 30.0, kDec, "08.03", 117),
                                           eph_point(kRa + 1.0, kDec - 2.0, "08.04", 116)};
    plot_mpla_eph(track, 4);
    int16_t x[4], y[4];
    for (int i = 0; i < 4; ++i) sky_to_screen(track[i].ra, track[i].dec, &x[i], &y[i]);
    // The expected picture below depends on the third point being off the chart, so this is
    // settled before anything is compared.
    ASSERT_FALSE(plot_on_chart(x[2], y[2]));
    gfx_set_active_page(1);
    fill_page(0);
    // Marks for points 0, 1 and 3, but a line from 0 to 1 alone. The point off the chart breaks
    // the track: nothing leads to it or from it, and 1 is not joined to 3 across the gap.
    for (int i : {0, 1, 3}) plus_mark(x[i], y[i], 12);
    gfx_set_colour(12);
    gfx_line(x[0], y[0], x[1], y[1]);
    gfx_set_active_page(0);
    EXPECT_EQ(pages_differ(), 0);

    LabelOptions& o = g_settings.labels;
    // Two points are enough for the labels. The line between them is in the bare picture too, so
    // the labels alone make the difference.
    expect_extra([&] { plot_mpla_eph(track, 2); }, [&] { o.date[kMplaEph] = o.magnitude[kMplaEph] = 1; },
                 labels(12, {{x[0] - 8, y[0] - 15, "08.01"}, {x[0], y[0] + 4, "120"},
                             {x[1] - 8, y[1] - 15, "08.02"}, {x[1], y[1] + 4, "118"}}),
                 "date and magnitude labels");

    fill_page(0);
    // Takes the same records as plot_mpla_eph() but marks them in 13. With a single point there is
    // no line to draw.
    plot_unmp_eph(track, 1);
    EXPECT_EQ(px(kX, kY), 13);
}

TEST_F(OrbitPlotters, CometEphemerisTail) {
    CometEphRecord p[2] = {};
    for (int i = 0; i < 2; ++i) {
        set_name(&p[i], i ? "01.16" : "01.15");
        // The second point lies half a degree west, so the tails start from different pixels and
        // each must hang on its own point.
        p[i].ra = static_cast<float>(kRa - 0.5 * i);
        p[i].dec = static_cast<float>(kDec);
        p[i].tailAngle = 60;
        p[i].tailLength = 1.5f;
    }
    fill_page(0);
    plot_comet_eph(p, 2);
    EXPECT_EQ(px(kX + 2, kY), 14);
    LabelOptions& o = g_settings.labels;
    expect_extra([&] { plot_comet_eph(p, 2); }, [&] { o.tail[kCometEph] = 1; },
                 [&] {
                     for (const CometEphRecord& r : p) {
                         int16_t x, y;
                         sky_to_screen(r.ra, r.dec, &x, &y);
                         double ra, dec;
                         // Works in radians, while the record and the chart use degrees, so the
                         // values are converted on the way in and again on the way out.
                         point_at_distance(r.ra * kRadPerDeg, r.dec * kRadPerDeg, 60 * kRadPerDeg,
                                           1.5 * kRadPerDeg, &ra, &dec);
                         line_to(14, x, y, ra * kDegPerRad, dec * kDegPerRad)();
                     }
                 },
                 "tail lines at P.A. 60, 1.5 degrees");
    // The tail at P.A. 60 runs up (north) and to the left (east): 1.3 degrees
    // east and 0.75 north, about 48 pixels left and 30 up.
    fill_page(0);
    plot_comet_eph(p, 1);
    int far = 0;
    // The comparison above takes the tail's end from point_at_distance() and would not notice a
    // wrong direction there. This count looks for pixels at least 45 left and 27 up, a corner the
    // small circle cannot reach.
    for (const auto& [x, y] : drawn_anywhere()) far += x <= kX - 45 && y <= kY - 27;
    EXPECT_GT(far, 0);
}

// A minor-planet line for the redraw test.
std::string mpla_line(double meanAnomaly) {
    // Builds a line of fixed columns: the name is padded to 16 places and the mean anomaly to 10
    // with five decimals, so 66.84 becomes "  66.84000" and the fields after it stay where the
    // parser looks for them.
    char text[200];
    std::snprintf(text, sizeof text,
                  "  433 %-16s2459800.50  10.31 0.46%10.5f 178.90000 304.30000  10.83000 0.2227000 0.55970000  1.4580000",
                  "Eros", meanAnomaly);
    return std::string(text) + "\n";
}

TEST_F(OrbitPlotters, RedrawUsesTheTablesUnlessTheDateChanged) {
    // A writable array, because mkdtemp() replaces the X characters in place.
    char pattern[] = "/tmp/zeda_orbit_plot_XXXXXX";
    const std::string dir = mkdtemp(pattern);
    g_settings.directories[kMpDir] = dir;
    g_settings.chartJD = 2459800.5;
    g_settings.display[kMpla] = 1;
    g_settings.fileControl[kMpla] = 1;
    // The switches and the capacity have to be set before reserve_orbit_tables(), which makes the
    // table from them.
    g_settings.capacity[kMpla] = 10;
    // The file's object, placed for the date, becomes the chart centre.
    MinorPlanetLine line;
    ASSERT_EQ(parse_minor_planet_line(mpla_line(66.84), g_settings.orbitEquinox, &line), 1);
    double sunDistance, ra, dec, r, delta;
    const Vec3 sun = sun_from_site(g_settings.chartJD, g_settings.site, &sunDistance);
    ASSERT_EQ(orbit_sky_position(g_settings.chartJD, line.elements, sun, &ra, &dec, &r, &delta), 1);
    // With the chart centred on the computed place, the object from the file must appear at (200,
    // 199).
    chart(kMapSimple, ra, dec, 5.0);
    FILE* f = std::fopen((dir + "/MPLA.DAT").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string bytes = mpla_line(66.84);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    reserve_orbit_tables();
    ASSERT_NE(g_mplaTable.records, nullptr);
    // The table holds another object; with the panel's date it is plotted.
    g_mplaTable.records[0] = mpla(ra + 1.0, dec, 7, "Table", 90);
    g_mplaTable.count = 1;
    int16_t tx, ty;
    sky_to_screen(ra + 1.0, dec, &tx, &ty);
    // Equal dates mean that the tables still fit the chart. The file must not be read, so record 7
    // stays and the centre remains dark.
    g_panelJD = g_settings.chartJD;
    plot_or_recompute_orbit_elements();
    EXPECT_EQ(g_mplaTable.count, 1);
    EXPECT_EQ(g_mplaTable.records[0].number, 7);
    EXPECT_EQ(px(tx, ty), 12);
    EXPECT_EQ(px(kX, kY), 0);

    // Another date: the object is placed again from the file and plotted.
    fill_page(0);
    // The panel's date is moved and not the chart's, so the object still belongs at the chart
    // centre when it is placed anew.
    g_panelJD = g_settings.chartJD - 1.0;
    plot_or_recompute_orbit_elements();
    ASSERT_EQ(g_mplaTable.count, 1);
    EXPECT_EQ(g_mplaTable.records[0].number, 433);
    // At the chart centre (within the pixel the float record may move it).
    int16_t nx, ny;
    sky_to_screen(g_mplaTable.records[0].ra, g_mplaTable.records[0].dec, &nx, &ny);
    EXPECT_LE(std::abs(nx - kX), 1);
    EXPECT_LE(std::abs(ny - kY), 1);
    EXPECT_EQ(drawn_around(nx, ny, 8), kPlus);
    // Record 7 was replaced, not added to: its place stays empty.
    EXPECT_EQ(px(tx, ty), 0);
    free_orbit_tables();
}

}  // namespace
