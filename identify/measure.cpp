// Distance and position-angle measurement, and the zoom box.
#include "identify/measure.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/coordinates.h"
#include "astro/sexagesimal.h"
#include "astro/time.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "shell/menus.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"

namespace {

// Turns mouse movement into sky measurements and a new chart centre. Both tools wait for a left
// press on the chart, then loop: read the pointer, convert it to R.A. and Decl., refresh the
// readout and redraw a line or square. They draw in XOR mode, where drawing a shape a second time
// removes it, so each shape's last place and size are kept for the erasing. Both go back to copy
// mode before returning, and zoom_box writes the chosen centre and range to g_settings.
void sky_at(int x, int y, double* ra, double* decl) {
    *ra = 0.0;
    *decl = 0.0;
    screen_to_sky(static_cast<int16_t>(x), static_cast<int16_t>(y), ra, decl);
}

// "%+02d\337%02d'%04.1lf\"" of an angle in degrees (sign kept below 1°), or
// with signed = 0 "%02d\337%02d'%04.1lf\"".
std::string degrees_text(double degrees, int width, int withSign = 1) {
    // The 1 goes with the single decimal of the seconds printed below, as the 3 in pointer_readout
    // goes with its three.
    const Sexagesimal s = sexagesimal_parts(degrees, 1);
    char whole[16];
    if (withSign)
        format_signed_whole(whole, sizeof whole, s, width);
    else
        std::snprintf(whole, sizeof whole, "%0*d", width, s.whole);
    char text[64];
    std::snprintf(text, sizeof text, "%s\337%02d'%04.1lf\"", whole, s.minutes, s.seconds);
    return text;
}

void xor_line(int x1, int y1, int x2, int y2) {
    // The pointer is hidden while XOR drawing goes on, so that its image does not mix with the
    // pixels being inverted.
    mouse_hide();
    gfx_line(x1, y1, x2, y2);
    mouse_show();
}

// The squares come out in colour 10, the colour of the range readout drawn
// just before each of them; the erasing square must use the same colour.
void xor_square(int x, int y, int s) {
    mouse_hide();
    gfx_set_colour(10);
    gfx_rectangle(x - s, y - s, x + s, y + s);
    mouse_show();
}

// Waits for a left press on the chart area, keeping the readout up to date.
MousePointer wait_for_start() {
    // No pointer position is -1, so the first pass fills the readout without waiting for a
    // movement.
    int lastX = -1, lastY = -1;
    for (;;) {
        const MousePointer p = mouse_read_pointer();
        if (p.x != lastX || p.y != lastY) {
            lastX = p.x;
            lastY = p.y;
            double ra, decl;
            sky_at(p.x, p.y, &ra, &decl);
            pointer_readout(ra, decl);
        }
        if (p.left && p.x < 400) return p;
    }
}

}  // namespace

void pointer_readout(double ra, double decl) {
    const Sexagesimal h = ra_hours_parts(ra, 3);
    text_colour(2);
    text_goto(67, 7);
    text_printf("%02dh%02dm%06.3lfs", h.whole, h.minutes, h.seconds);
    text_goto(67, 8);
    text_write(degrees_text(decl, 2).c_str());
}

void measure_angle() {
    gfx_set_write_mode(kXorPut);
    const MousePointer start = wait_for_start();
    double startRa, startDecl;
    sky_at(start.x, start.y, &startRa, &startDecl);
    sound_click();

    mouse_hide();
    gfx_set_fill_style(kSolidFill, 0);
    gfx_bar(478, 238, 626, 386);
    gfx_rectangle(478, 238, 626, 386);
    mouse_show();

    int drawn = 0, lastX = 0, lastY = 0;
    for (;;) {
        const MousePointer p = mouse_read_pointer();
        // Leaving before the erasing step keeps the last line on the chart.
        if (p.right) break;
        if (drawn) xor_line(start.x, start.y, lastX, lastY);
        xor_line(start.x, start.y, p.x, p.y);
        drawn = 1;
        lastX = p.x;
        lastY = p.y;
        double ra, decl;
        sky_at(p.x, p.y, &ra, &decl);
        pointer_readout(ra, decl);
        // A position angle has no meaning between two equal positions, so the last values stay on
        // screen. Otherwise a negative angle is brought into 0 to 360 degrees, for example -90 to
        // 270.
        if (ra != startRa || decl != startDecl) {
            double distance, pa;
            angular_distance_pa(startRa * kRadPerDeg, startDecl * kRadPerDeg, ra * kRadPerDeg,
                                decl * kRadPerDeg, &distance, &pa);
            while (pa < 0) pa += kTwoPi;
            text_colour(2);
            text_goto(61, 17);
            text_printf("Lenth:%s ", degrees_text(distance * kDegPerRad, 2).c_str());
            text_goto(61, 18);
            text_printf("PA  :%s ", degrees_text(pa * kDegPerRad, 3).c_str());
        }
    }
    sound_click();
    gfx_set_write_mode(kCopyPut);
}

int zoom_box() {
    static const char* const kSelect[] = {"Select", " G o  ", "Cancel"};
    gfx_set_write_mode(kXorPut);
    MousePointer p = wait_for_start();
    sound_click();

    double skyRa, skyDecl;
    sky_at(p.x, p.y, &skyRa, &skyDecl);
    // s is half the side of the square in pixels; sPrev is the size drawn in the pass before,
    // which the readout shows. With halfRange 10 and sPrev 50 it prints 2 * 50 * 10 / 200 = 5
    // degrees.
    int s = 1, sPrev = 0;
    int lastX = p.x, lastY = p.y, drawnS = 0, drawnX = 0, drawnY = 0;
    for (;;) {
        mouse_hide();
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(528, 72, 630, 88);
        gfx_set_colour(10);
        gfx_out_text_xy(528, 72, degrees_text(2.0 * sPrev * g_settings.halfRange / 200.0, 2, 0).c_str());
        mouse_show();

        p = mouse_read_pointer();
        if (p.x != lastX || p.y != lastY) {
            lastX = p.x;
            lastY = p.y;
            sky_at(p.x, p.y, &skyRa, &skyDecl);
            pointer_readout(skyRa, skyDecl);
        }
        // The old square goes first, with its own centre and size; drawnS is 0 until one has been
        // drawn.
        if (drawnS) xor_square(drawnX, drawnY, drawnS);
        xor_square(p.x, p.y, s);
        drawnS = s;
        drawnX = p.x;
        drawnY = p.y;
        sPrev = s;

        const MousePointer b = mouse_read_pointer();
        if (b.right) break;
        // The square grows one pixel each way per pass for as long as the left button is held; it
        // does not shrink.
        if (b.left) ++s;
    }

    gfx_set_write_mode(kCopyPut);
    int choice = 0;
    // The menu comes back until an entry is picked: 1 is " G o  ", 2 is "Cancel".
    while (choice <= 0) {
        const MousePointer at = mouse_read_pointer();
        choice = pull_down(at.x, at.y, 6, 2, kSelect, 1);
    }
    if (choice == 1) {
        double ra = std::fmod(skyRa, 360.0);
        if (ra < 0) ra += 360.0;
        g_settings.centerRA = ra;
        g_settings.centerDecl = skyDecl;
        settings_derive_centre(&g_settings);
        // The square's half side becomes the new half range: s = 50 turns 10 degrees into 2.5. The
        // R.A. was brought into 0 to 360 above, and the values derived from the centre were
        // renewed with it.
        g_settings.halfRange = g_settings.halfRange * s / 200.0;
        return 1;
    }
    // On Cancel one more XOR drawing takes the square off the chart.
    gfx_set_write_mode(kXorPut);
    xor_square(drawnX, drawnY, drawnS);
    gfx_set_write_mode(kCopyPut);
    return 0;
}
