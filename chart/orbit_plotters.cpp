// Plotters of the comet and minor-planet tables.
#include "chart/orbit_plotters.h"

#include "astro/coordinates.h"
#include "astro/time.h"
#include "chart/plot_labels.h"
#include "chart/projection.h"
#include "chart/status_panel.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// Plots comets and minor planets from three kinds of table. Element tables give one marked
// position per object; the ID lists add a line along the object's motion; the ephemeris tables
// hold successive points that are joined into a path. Shared templates do the projection, marks
// and common labels, while small functions passed in supply what differs between record types. The
// plot_orbit functions at the end choose the tables by the display switches, and
// plot_or_recompute_orbit_elements first brings the element tables to the chart's date when
// needed.
constexpr int kMplaColour = 12;
constexpr int kUnmpColour = 13;
constexpr int kCometColour = 14;

// Read afresh at each use, so the plotters follow the current label switches; the arrays are
// indexed by CatalogId.
const LabelOptions& options() { return g_settings.labels; }

// Projects a record's position; true when it lands on the chart.
bool place(double ra, double dec, int* x, int* y) {
    // The projection fills 16-bit values; callers work in int. Both outputs are set even when the
    // point is off the chart, which plot_eph relies on when it remembers a point.
    int16_t px = 0, py = 0;
    sky_to_screen(ra, dec, &px, &py);
    *x = px;
    *y = py;
    return plot_on_chart(px, py);
}

// Takes the start in pixels, as the caller has already projected it, and the end in degrees. The
// end is not tested against the chart.
void line_to_sky(int colour, int x, int y, double ra, double dec) {
    int16_t ex = 0, ey = 0;
    sky_to_screen(ra, dec, &ex, &ey);
    gfx_set_colour(colour);
    gfx_line(x, y, ex, ey);
}

// Minor planets from elements: the number label only where there is one.
template <typename Record>
void plot_minor_planets(CatalogId id, const Record* objects, int count, int colour) {
    const int c = object_colour(colour);
    for (int i = 0; i < count; ++i) {
        const Record& r = objects[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        plus_mark(x, y, c);
        // Decided at compile time, so a record type without a number member can use this template;
        // an ordinary if would not compile for it.
        if constexpr (requires { r.number; })
            if (options().number[id]) plot_int_label(c, x - 12, y - 14, r.number);
        if (options().name[id]) plot_field_label(c, x + 6, y - 4, r.name, 17);
        if (options().magnitude[id]) plot_int_label(c, x - 6, y + 5, r.mag);
    }
}

// The mark of a list point: plus mark for minor planets, circle for comets.
void list_mark(bool comet, int x, int y, int colour) {
    if (comet)
        small_circle(x, y, colour);
    else
        plus_mark(x, y, colour);
}

// name_label is handed in because the lists identify their objects differently, by a number or by
// a text field of varying width. It receives the label position ready computed.
template <typename Record, typename Name>
void plot_ids(CatalogId id, const Record* objects, int count, int colour, bool comet, Name name_label) {
    const int c = object_colour(colour);
    for (int i = 0; i < count; ++i) {
        const Record& r = objects[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        list_mark(comet, x, y, c);
        // The line ends where the object will be after its listed motion: R.A. 100.0 with a motion
        // of 0.5 ends at 100.5. The motion is added straight to the coordinates, so raMotion must
        // be in degrees of R.A., not degrees along the sky. The casts make the sum in double.
        if (options().motion[id])
            line_to_sky(c, x, y, static_cast<double>(r.ra) + r.raMotion, static_cast<double>(r.dec) + r.decMotion);
        if (options().name[id]) name_label(c, x, y - 14, r);
        if (options().magnitude[id]) plot_int_label(c, x, y + 4, r.mag);
    }
}

// Neighbouring records are joined purely by table order, without comparing names, so the points
// have to be stored in sequence along the path. extra draws what only one kind of object has and
// runs before the labels.
template <typename Record, typename Extra>
void plot_eph(CatalogId id, const Record* points, int count, int colour, bool comet, Extra extra) {
    const int c = object_colour(colour);
    bool previousOn = false;
    int px = 0, py = 0;
    for (int i = 0; i < count; ++i) {
        const Record& r = points[i];
        int x = 0, y = 0;
        const bool on = place(r.ra, r.dec, &x, &y);
        if (on) {
            list_mark(comet, x, y, c);
            // A segment needs both ends on the chart. For points on, on, off, on only the first
            // two are joined; the fourth gets its mark but no line.
            if (previousOn) {
                gfx_set_colour(c);
                gfx_line(px, py, x, y);
            }
            extra(c, x, y, r);
            // In these tables the name field holds the date, hence the date switch.
            if (options().date[id]) plot_field_label(c, x - 8, y - 15, r.name, 5);
            if (options().magnitude[id]) plot_int_label(c, x, y + 4, r.mag);
        }
        // Kept outside the test above so that a point off the chart also counts as the previous
        // one; otherwise the path would jump across the gap to the next visible point.
        previousOn = on;
        px = x;
        py = y;
    }
}

}  // namespace

void plot_mpla(const MplaRecord* objects, int count) { plot_minor_planets(kMpla, objects, count, kMplaColour); }

void plot_unmp(const UnmpRecord* objects, int count) { plot_minor_planets(kUnmp, objects, count, kUnmpColour); }

// Separate from plot_minor_planets because a comet has two designations, both under the number
// switch: the first is placed below the mark and the second above it.
void plot_comets(const CometRecord* objects, int count) {
    const int c = object_colour(kCometColour);
    for (int i = 0; i < count; ++i) {
        const CometRecord& r = objects[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        small_circle(x, y, c);
        if (options().number[kComet]) {
            plot_field_label(c, x - 12, y + 14, r.designation, 11);
            plot_field_label(c, x - 12, y - 14, r.secondDesignation, 6);
        }
        if (options().name[kComet]) plot_field_label(c, x + 6, y - 4, r.name, 27);
        if (options().magnitude[kComet]) plot_int_label(c, x - 6, y + 5, r.mag);
    }
}

// Numbered planets are identified by their number, so the name switch prints that here.
void plot_mpla_ids(const MplaIdRecord* objects, int count) {
    plot_ids(kMplaId, objects, count, kMplaColour, false,
             [](int c, int x, int y, const MplaIdRecord& r) { plot_int_label(c, x, y, r.number); });
}

void plot_unmp_ids(const UnmpIdRecord* objects, int count) {
    plot_ids(kUnmpId, objects, count, kUnmpColour, false,
             [](int c, int x, int y, const UnmpIdRecord& r) { plot_field_label(c, x, y, r.name, 5); });
}

void plot_comet_ids(const CometIdRecord* objects, int count) {
    plot_ids(kCometId, objects, count, kCometColour, true,
             [](int c, int x, int y, const CometIdRecord& r) { plot_field_label(c, x, y, r.name, 10); });
}

// Minor planets have nothing to add to a point, so the extra step is empty.
void plot_mpla_eph(const MinorPlanetEphRecord* points, int count) {
    plot_eph(kMplaEph, points, count, kMplaColour, false, [](int, int, int, const MinorPlanetEphRecord&) {});
}

void plot_unmp_eph(const MinorPlanetEphRecord* points, int count) {
    plot_eph(kUnmpEph, points, count, kUnmpColour, false, [](int, int, int, const MinorPlanetEphRecord&) {});
}

void plot_comet_eph(const CometEphRecord* points, int count) {
    plot_eph(kCometEph, points, count, kCometColour, true, [](int c, int x, int y, const CometEphRecord& r) {
        // The tail has its own switch, so leaving here still lets plot_eph draw the path and
        // labels.
        if (!options().tail[kCometEph]) return;
        double ra = 0.0, dec = 0.0;
        // Finds the sky point at the tail's length and angle from the comet. It works in radians
        // while records and line_to_sky use degrees, so both directions are converted: a length of
        // 2 degrees goes in as about 0.0349.
        point_at_distance(r.ra * kRadPerDeg, r.dec * kRadPerDeg, r.tailAngle * kRadPerDeg,
                          static_cast<double>(r.tailLength) * kRadPerDeg, &ra, &dec);
        line_to_sky(c, x, y, ra * kDegPerRad, dec * kDegPerRad);
    });
}

// Reads the tables as they stand, so they must already be computed for the chart's date.
void plot_orbit_element_tables() {
    const int16_t* d = g_settings.display;
    if (d[kMpla]) plot_mpla(g_mplaTable.records, g_mplaTable.count);
    if (d[kUnmp]) plot_unmp(g_unmpTable.records, g_unmpTable.count);
    if (d[kComet]) plot_comets(g_cometTable.records, g_cometTable.count);
}

void plot_orbit_list_tables() {
    const int16_t* d = g_settings.display;
    if (d[kMplaId]) plot_mpla_ids(g_mplaIdTable.records, g_mplaIdTable.count);
    if (d[kUnmpId]) plot_unmp_ids(g_unmpIdTable.records, g_unmpIdTable.count);
    if (d[kCometId]) plot_comet_ids(g_cometIdTable.records, g_cometIdTable.count);
    if (d[kMplaEph]) plot_mpla_eph(g_mplaEphTable.records, g_mplaEphTable.count);
    if (d[kUnmpEph]) plot_unmp_eph(g_unmpEphTable.records, g_unmpEphTable.count);
    if (d[kCometEph]) plot_comet_eph(g_cometEphTable.records, g_cometEphTable.count);
}

// The lists come second and are therefore drawn over the element marks.
void plot_orbit_objects() {
    plot_orbit_element_tables();
    plot_orbit_list_tables();
}

// Positions from elements hold for one date only, so a difference between the two dates forces a
// new computation before plotting. The plot itself happens in both cases. The ID and ephemeris
// lists are not drawn here; plot_orbit_list_tables does that.
void plot_or_recompute_orbit_elements() {
    if (g_settings.chartJD != g_panelJD) {
        compute_orbit_elements(0);
        // The readers' panel lines would stay over the redrawn chart; the
        // redraw had cleared the text layer before.
        text_clear();
    }
    plot_orbit_element_tables();
}
