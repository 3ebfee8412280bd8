// Plotters of the non-stellar and variable-star catalogues.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "chart/plot_labels.h"
#include "chart/plotters.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace {

// Projects a record's position; true when it lands on the chart.
bool place(float ra, float dec, int* x, int* y) {
    // The projection writes 16-bit values while the plotters compute label offsets in int, hence
    // the copies. They are filled in even when the result is false, so callers must test it before
    // drawing.
    int16_t px = 0, py = 0;
    sky_to_screen(ra, dec, &px, &py);
    *x = px;
    *y = py;
    return plot_on_chart(px, py);
}

// A reference to the live settings, not a copy; its switches are arrays indexed by CatalogId.
const LabelOptions& options() { return g_settings.labels; }

// Circle outline of a radius in pixels; a negative radius draws nothing.
void circle_of(int x, int y, int radius, int colour) {
    // The upper limit drops circles too large for the screen, such as those of a very strong
    // source. Radius 0 passes.
    if (radius < 0 || radius > kOffScreenRadius) return;
    gfx_set_colour(colour);
    gfx_circle(x, y, radius);
}

// Variable stars: a circle for the brightness at maximum and the star symbol
// for the minimum, each only when that magnitude is known (non-zero).
void variable_marks(int x, int y, int maxMag, int minMag, int colour) {
    // The two marks are independent: a star with both magnitudes unknown gets no mark here, though
    // its caller may still label it.
    set_object_colour(colour);
    if (maxMag != 0) flux_circle(x, y, maxMag, colour);
    if (minMag != 0) star_symbol(x, y, minMag, colour);
}

// Galaxies of UGC, ESO and MERCG: a diamond, or the star symbol of the
// magnitude when magnitudeSymbols is on and the magnitude is known; the
// outline of the size with the shape option.
void galaxy_marks(CatalogId id, int x, int y, int mag10, int majorTenths, int minorTenths, int pa, int colour) {
    // mag10 is in tenths and 0 means unknown, so such a galaxy falls back to the diamond instead
    // of being drawn as a star of magnitude 0. Axes are in tenths of an arc minute. The outline is
    // added to the mark and does not replace it.
    set_object_colour(colour);
    if (g_settings.magnitudeSymbols && mag10 != 0)
        star_symbol(x, y, mag10, colour);
    else
        diamond(x, y, colour);
    if (options().shape[id]) galaxy_ellipse(x, y, majorTenths, minorTenths, pa, colour);
}

// Magnitude of an IRAS band flux (Jy) for its circle, in tenths.
int flux_magnitude(float flux) { return pixels_from(100.0 - 50.0 * std::log10(static_cast<double>(flux))); }

// Shared by plot_sss and plot_psc, which differ in the label switches chosen by id and in the
// plain mark. In magnitude mode a source with no positive flux gets no mark at all, but its labels
// still appear.
void plot_iras(CatalogId id, const IrasRecord* sources, int count, bool crossMark) {
    const int c = object_colour(12);
    for (int i = 0; i < count; ++i) {
        const IrasRecord& r = sources[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        set_object_colour(12);
        if (g_settings.magnitudeSymbols) {
            // The logarithm needs a positive flux, so bands at zero or below are skipped. A flux
            // of 1 gives 100, or magnitude 10.0; a flux of 10 gives 50, or magnitude 5.0. Stronger
            // bands thus get brighter circles, and a later band is drawn over an earlier one.
            const struct {
                float flux;
                int colour;
            } bands[4] = {{r.flux100, 5}, {r.flux60, 13}, {r.flux25, 4}, {r.flux12, 12}};
            for (const auto& band : bands)
                if (band.flux > 0.0f) flux_circle(x, y, flux_magnitude(band.flux), object_colour(band.colour));
        } else if (crossMark) {
            cross(x, y, c);
        } else {
            diamond(x, y, c);
        }
        if (options().name[id]) plot_field_label(c, x, y - 14, r.name, 11);
        // The magnitude switch prints the flux12 value itself here, not the magnitude derived from
        // it.
        if (options().magnitude[id]) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4lf", static_cast<double>(r.flux12));
            plot_label(c, x, y + 4, text);
        }
    }
}

}  // namespace

// As in the other plotters, records off the chart are skipped before anything is drawn, and a
// count of 0 never touches the pointer. The colour is chosen per record because one table holds
// both catalogues; a letter other than N counts as IC.
void plot_ngc(const NgcRecord* objects, int count) {
    for (int i = 0; i < count; ++i) {
        const NgcRecord& r = objects[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        const bool ngc = r.letter == 'N';
        const int c = object_colour(ngc ? 14 : 10);
        set_object_colour(c);
        if (g_settings.magnitudeSymbols)
            star_symbol(x, y, r.mag, c);
        else
            diamond(x, y, c);
        // With one size for both axes the outline is a circle, so the angle of 90 has no effect.
        if (options().shape[kNgcIc]) galaxy_ellipse(x, y, r.size, r.size, 90, c);
        if (options().name[kNgcIc]) {
            plot_label(c, x + 6, y - 4, ngc ? "NGC" : "IC");
            plot_int_label(c, x + 12, y - 4, r.number);
        }
        // Photographic magnitudes are cut to whole ones and marked: 125 prints as "12p". The
        // others print in tenths, so 125 stays "125".
        if (options().magnitude[kNgcIc]) {
            if (r.photographic)
                plot_int_label(c, x - 20, y - 4, r.mag / 10, "%2dp");
            else
                plot_int_label(c, x - 20, y - 4, r.mag, "%3d");
        }
    }
}

void plot_rngc(const RngcRecord* objects, int count) {
    const int c = object_colour(14);
    for (int i = 0; i < count; ++i) {
        const RngcRecord& r = objects[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        // Needed for square below, which has no colour argument.
        set_object_colour(c);
        if (g_settings.magnitudeSymbols)
            star_symbol(x, y, r.mag, c);
        else
            square(x, y);
        // The type is a character code; the format prints it as the character, not as a number.
        if (options().name[kRngc]) plot_int_label(c, x + 6, y - 4, r.type, "%c");
    }
}

// Draws both ends of the brightness range through variable_marks, whatever the magnitudeSymbols
// setting.
void plot_gcvs(const GcvsRecord* stars, int count) {
    const int c = object_colour(12);
    for (int i = 0; i < count; ++i) {
        const GcvsRecord& r = stars[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        variable_marks(x, y, r.maxMag, r.minMag, c);
        if (options().name[kGcvs4]) {
            // The designation with its constellation (last three characters)
            // set off by a blank.
            const size_t n = strnlen(r.name, 8);
            // The name field can fill all 8 characters without a terminator, so its length is
            // bounded. "RRLYR" has n = 5 and becomes "RR LYR". Names of 3 characters or fewer
            // print unchanged, which also keeps the unsigned n - 3 from wrapping. The longest
            // result is 8 characters, a blank and the terminator, 10 of the 16 bytes.
            char text[16];
            if (n > 3)
                std::snprintf(text, sizeof text, "%.*s %.3s", static_cast<int>(n - 3), r.name, r.name + n - 3);
            else
                std::snprintf(text, sizeof text, "%.*s", static_cast<int>(n), r.name);
            plot_label(c, x, y - 14, text);
        }
        if (options().type[kGcvs4]) plot_field_label(c, x, y + 4, r.varType, 9);
    }
}

// Same marks as plot_gcvs in another colour, told apart further by the printed prefix.
void plot_nsv(const NsvRecord* stars, int count) {
    const int c = object_colour(13);
    for (int i = 0; i < count; ++i) {
        const NsvRecord& r = stars[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        variable_marks(x, y, r.maxMag, r.minMag, c);
        if (options().name[kNsv]) {
            plot_label(c, x, y - 14, "NSV");
            // The offset of 18 pixels leaves room for the three letters before the number.
            plot_int_label(c, x + 18, y - 14, r.number);
        }
        if (options().type[kNsv]) plot_field_label(c, x, y + 4, r.type, 5);
    }
}

// Magnitude and axes are already in tenths here, so they go to galaxy_marks unscaled, unlike those
// of plot_eso and plot_mercg.
void plot_ugc(const UgcRecord* galaxies, int count) {
    const int c = object_colour(13);
    for (int i = 0; i < count; ++i) {
        const UgcRecord& r = galaxies[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        galaxy_marks(kUgc, x, y, r.mag, r.majorAxis, r.minorAxis, r.positionAngle, c);
        if (options().name[kUgc]) plot_int_label(c, x + 8, y - 4, r.number);
        if (options().magnitude[kUgc]) plot_int_label(c, x - 20, y - 4, r.mag);
    }
}

void plot_eso(const EsoRecord* galaxies, int count) {
    const int c = object_colour(13);
    for (int i = 0; i < count; ++i) {
        const EsoRecord& r = galaxies[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        // The magnitude is kept in hundredths and the symbol wants tenths: 1435 becomes 143,
        // magnitude 14.3. The label further down prints the stored 1435.
        galaxy_marks(kEso, x, y, r.mag / 10, r.majorAxis, r.minorAxis, r.positionAngle, c);
        if (options().name[kEso]) plot_field_label(c, x + 8, y - 4, r.name, 10);
        if (options().magnitude[kEso]) plot_int_label(c, x - 20, y - 4, r.mag);
    }
}

// Magnitudes are in hundredths as in plot_eso, and the axes need the same division by ten: 125
// becomes 12, or 1.2 arc minutes.
void plot_mercg(const MercgRecord* galaxies, int count) {
    const int c = object_colour(10);
    for (int i = 0; i < count; ++i) {
        const MercgRecord& r = galaxies[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        // Axes are kept in hundredths of an arc minute.
        galaxy_marks(kMercg, x, y, r.mag / 10, r.majorAxis / 10, r.minorAxis / 10, r.positionAngle, c);
        if (options().name[kMercg]) plot_field_label(c, x + 8, y - 4, r.name, 11);
        if (options().magnitude[kMercg]) plot_int_label(c, x - 20, y - 4, r.mag);
    }
}

// Without magnitude symbols the mark is a fixed circle of radius 2, which says nothing about the
// nebula's size.
void plot_pln(const PlnRecord* nebulae, int count) {
    const int c = object_colour(12);
    for (int i = 0; i < count; ++i) {
        const PlnRecord& r = nebulae[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        set_object_colour(c);
        if (g_settings.magnitudeSymbols)
            star_symbol(x, y, r.mag, c);
        else
            circle_of(x, y, 2, c);
        if (options().name[kPln]) plot_field_label(c, x, y - 14, r.name, 8);
        if (options().magnitude[kPln]) plot_int_label(c, x, y + 4, r.mag);
    }
}

// The flux circles are drawn on top of the main mark at the same point, so a quasar can carry a
// star symbol or cross and two circles at once.
void plot_qso(const QsoRecord* quasars, int count) {
    const int c = object_colour(11);
    for (int i = 0; i < count; ++i) {
        const QsoRecord& r = quasars[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        set_object_colour(c);
        if (g_settings.magnitudeSymbols)
            star_symbol(x, y, r.mag, c);
        else
            cross(x, y, c);
        if (options().flux[kQso]) {
            // Radio fluxes: circles of twice the flux in Jy, a cross for none.
            const struct {
                float flux;
                int colour;
            } fluxes[2] = {{r.flux6cm, 11}, {r.flux11cm, 3}};
            for (const auto& f : fluxes) {
                const int fc = object_colour(f.colour);
                // Zero stands for no measurement and is shown by a cross in the band's colour. A
                // flux of 3 gives a radius of 6 pixels; a negative flux gives a negative radius,
                // for which circle_of draws nothing.
                if (f.flux == 0.0f)
                    cross(x, y, fc);
                else
                    circle_of(x, y, pixels_from(2.0 * static_cast<double>(f.flux)), fc);
            }
        }
        if (options().name[kQso]) plot_field_label(c, x - 30, y - 14, r.name, 11);
        if (options().magnitude[kQso]) plot_int_label(c, x, y + 4, r.mag);
    }
}

void plot_r4c(const R4cRecord* sources, int count) {
    const int c = object_colour(10);
    for (int i = 0; i < count; ++i) {
        const R4cRecord& r = sources[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        set_object_colour(c);
        // The radius grows by 5 pixels for a tenfold flux: 10 gives 5 and 100 gives 10. The test
        // keeps zero and negative fluxes out of the logarithm; they get the cross. A flux of 0.5
        // gives a negative radius, so circle_of leaves no mark.
        if (g_settings.magnitudeSymbols && r.flux178 > 0.0f)
            circle_of(x, y, pixels_from(std::log10(static_cast<double>(r.flux178)) * 5.0), c);
        else
            cross(x, y, c);
        if (options().name[kR4c]) plot_field_label(c, x, y + 4, r.name, 6);
        if (options().flux[kR4c]) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3lf", static_cast<double>(r.flux178));
            plot_label(c, x, y + 4, text);
        }
        if (options().reference[kR4c]) plot_field_label(c, x, y - 14, r.reference, 8);
    }
}

// Same record layout as plot_psc; only the diamond in place of the cross and the label switches
// set the two apart.
void plot_sss(const IrasRecord* sources, int count) { plot_iras(kSss, sources, count, false); }

void plot_psc(const IrasRecord* sources, int count) { plot_iras(kPsc, sources, count, true); }

// The magnitude label prints the stored hundredths, while the symbol gets tenths.
void plot_ans(const AnsRecord* sources, int count) {
    const int c = object_colour(9);
    for (int i = 0; i < count; ++i) {
        const AnsRecord& r = sources[i];
        int x = 0, y = 0;
        if (!place(r.ra, r.dec, &x, &y)) continue;
        set_object_colour(c);
        if (g_settings.magnitudeSymbols)
            star_symbol(x, y, r.mag / 10, c);  // V kept in hundredths
        else
            cross(x, y, c);
        // The name switch shows the two-character spectral type for this catalogue.
        if (options().name[kAns]) plot_field_label(c, x, y - 14, r.spectralType, 2);
        if (options().magnitude[kAns]) plot_int_label(c, x, y + 4, r.mag);
    }
}
