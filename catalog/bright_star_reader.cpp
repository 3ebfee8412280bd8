// The bright-star reader: the whole of YCBS.BIN into the bright-star tables,
// the stars of the atlas field drawn as they are read.
#include "catalog/bright_star_reader.h"

#include <cstdint>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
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

// Adds 0.5 and truncates toward zero, as the file's integer units are formed.
int32_t half_up(double v) { return static_cast<int32_t>(v + 0.5); }

// The field window in the file's units, each bound truncated toward zero.
struct BrightStarWindow {
    int32_t raLow, raHigh, decLow, decHigh;
};

BrightStarWindow field_window() {
    const ChartSettings& s = g_settings;
    return {static_cast<int32_t>(s.raMin * 40.0), static_cast<int32_t>(s.raMax * 40.0),
            static_cast<int32_t>(s.declMin * 60.0), static_cast<int32_t>(s.declMax * 60.0)};
}

int drawn_at(const BrightStarWindow& w, int32_t x, int32_t y, int16_t* sx, int16_t* sy) {
    if (g_settings.allSkyView || g_settings.planetariumView) return 0;
    if (!(w.raLow < x && x < w.raHigh && w.decLow < y && y < w.decHigh)) return 0;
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
            x = half_up(ra * 40.0);
            y = half_up(dec * 60.0);
        }
        BrightStarRecord& star = stars[count];
        BrightStarMotion& motion = motions[count];
        star.mag = static_cast<int8_t>(rec[4]);
        star.spectralCode = rec[5];
        motion.pmRA = le16(rec + 6);
        motion.pmDec = le16(rec + 8);
        if (s.applyProperMotion) {
            x += half_up(motion.pmRA * t * 10.0 / 15.0);
            y += half_up(motion.pmDec * t);
            if (y > 5400 || y < -5400) {  // carried past a pole: down the other side
                double ra = x / 40.0, dec = y / 60.0;
                fold_over_pole(&ra, &dec);
                x = half_up(ra * 40.0);
                y = half_up(dec * 60.0);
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
