// The bright-star reader: the whole of YCBS.BIN into the bright-star tables,
// the stars of the atlas field drawn as they are read.
#include "catalog/bright_star_reader.h"

#include <cmath>
#include <cstdint>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/field_window.h"
#include "catalog/reading_panel.h"
#include "catalog/spectral.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"

namespace {

int16_t le16(const unsigned char* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// To the nearest integer unit, halves away from zero, for both signs (adding
// 0.5 and truncating would move every southern star north).
int32_t nearest(double v) {
    if (!(v > -2147483647.0 && v < 2147483647.0)) return 0;
    return static_cast<int32_t>(std::lround(v));
}

// The field window in the file's units, each bound truncated toward zero;
// one or two R.A. ranges (a field across 0h). 0h and 24h are no bound: a
// range that begins at 0 or ends at 360 is open there.
struct BrightStarWindow {
    int32_t raLow[2], raHigh[2];
    int ranges;
    int32_t decLow, decHigh;
};

BrightStarWindow field_window() {
    const ChartSettings& s = g_settings;
    BrightStarWindow w{};
    RaWindow ra[2];
    w.ranges = field_ra_windows(ra);
    for (int i = 0; i < w.ranges; ++i) {
        w.raLow[i] = ra[i].lo <= 0.0 ? INT32_MIN : static_cast<int32_t>(ra[i].lo * 40.0);
        w.raHigh[i] = ra[i].hi >= 360.0 ? INT32_MAX : static_cast<int32_t>(ra[i].hi * 40.0);
    }
    w.decLow = static_cast<int32_t>(s.declMin * 60.0);
    w.decHigh = static_cast<int32_t>(s.declMax * 60.0);
    return w;
}

int in_ra_window(const BrightStarWindow& w, int32_t x) {
    for (int i = 0; i < w.ranges; ++i)
        if (w.raLow[i] < x && x < w.raHigh[i]) return 1;
    return 0;
}

int drawn_at(const BrightStarWindow& w, int32_t x, int32_t y, int16_t* sx, int16_t* sy) {
    if (g_settings.allSkyView || g_settings.planetariumView) return 0;
    if (!(in_ra_window(w, x) && w.decLow < y && y < w.decHigh)) return 0;
    sky_to_screen(x / 40.0, y / 60.0, sx, sy);
    return *sx >= 1 && *sx <= 399 && *sy >= 1 && *sy <= 399;
}

}  // namespace

int bright_star_drawn_at(int32_t ra, int32_t dec, int16_t* sx, int16_t* sy) {
    return drawn_at(field_window(), ra, dec, sx, sy);
}

int16_t read_bright_stars(BrightStarRecord* stars, BrightStarMotion* motions) {
    return read_bright_stars_file(resolve_simple_path("YCBSDIR", "YCBS.BIN"), stars, motions);
}

int16_t read_bright_stars_file(const std::string& path, BrightStarRecord* stars, BrightStarMotion* motions) {
    DosFile file;
    if (!dos_open(&file, path, "rb")) {
        report_missing_file(path);
        return 0;
    }
    show_reading(path, 15);

    const ChartSettings& s = g_settings;
    const BrightStarWindow window = field_window();
    // Years since J2000.0 divided by 60000: mas/yr to arc minutes.
    const double t = (s.chartJD - 2451545.0) / 365.2425 / 1000.0 / 60.0;

    int16_t count = 0;
    unsigned char rec[kBrightStarFileRecordBytes];
    while (count < kBrightStarCapacity) {
        if (dos_read(&file, rec, kBrightStarFileRecordBytes) != kBrightStarFileRecordBytes) break;
        if (escape_pressed()) break;
        int32_t x = le16(rec);
        int32_t y = le16(rec + 2);
        if (s.equinox != kEquinox2000) {
            double ra, dec;
            precess_from_j2000(x / 40.0, y / 60.0, &ra, &dec);
            x = nearest(ra * 40.0);
            y = nearest(dec * 60.0);
        }
        BrightStarRecord& star = stars[count];
        BrightStarMotion& motion = motions[count];
        star.mag = static_cast<int8_t>(rec[4]);
        star.spectralCode = rec[5];
        motion.pmRA = le16(rec + 6);
        motion.pmDec = le16(rec + 8);
        if (s.applyProperMotion) {
            x += nearest(motion.pmRA * t * 10.0 / 15.0);
            y += nearest(motion.pmDec * t);
            if (y > 5400 || y < -5400) {  // carried past a pole: down the other side
                double ra = x / 40.0, dec = y / 60.0;
                fold_over_pole(&ra, &dec);
                x = nearest(ra * 40.0);
                y = nearest(dec * 60.0);
            }
        }
        star.ra = static_cast<int16_t>(x);
        star.dec = static_cast<int16_t>(y);
        int16_t sx, sy;
        if (drawn_at(window, x, y, &sx, &sy)) {
            const int colour = s.spectralColours ? spectral_colour(star.spectralCode) : 15;
            set_object_colour(colour);
            bright_star_symbol(sx, sy, star.mag, object_colour(colour));
        }
        ++count;
    }
    dos_close(&file);
    return count;
}
