// The Sky Catalogue 2000 reader: the stars of the field from SKYCAT.DAT,
// drawn and stored as they are read.
#include "catalog/skycat_reader.h"

#include <cmath>
#include <cstdint>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/field_window.h"
#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "catalog/spectral.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"

namespace {

constexpr int kSkycatColour = 10;
// Characters a line needs for every column the reader takes (through the
// spectral type at 37-38); a shorter, truncated line is skipped.
constexpr size_t kSkycatLineChars = 39;

// RA from hours (6), minutes (8) and seconds in tenths (10), degrees.
double skycat_ra(const std::string& line) {
    const double hours = field_value(line, 6, 2);
    const double minutes = field_value(line, 8, 2);
    const double seconds = field_value(line, 10, 3) / 10.0;
    return (hours + (minutes + seconds / 60.0) / 60.0) * 15.0;
}

// The probe of the R.A. positioning: a line must hold the R.A. columns.
int skycat_probe_ra(const std::string& line, double* ra) {
    if (line_content_length(line) < 13) return 0;
    *ra = skycat_ra(line);
    return 1;
}

// Declination, degrees: the sign stands in column 13 (three-character
// degrees) or in column 14 (one digit after it).
double skycat_dec(const std::string& line) {
    const double minutes = field_value(line, 16, 2);
    const double seconds = field_value(line, 18, 2);
    const char at13 = field_char_at(line, 13);
    const char at14 = field_char_at(line, 14);
    if (at13 == '-')
        return field_value(line, 13, 3) - minutes / 60.0 - seconds / 3600.0;
    if (at14 == '-')
        return field_value(line, 14, 2) - minutes / 60.0 - seconds / 3600.0;
    return field_value(line, 13, 3) + minutes / 60.0 + seconds / 3600.0;
}

// Degrees x 10000000, truncated, for a right ascension brought into 0 .. 360
// (proper motion may carry a star just across 0).
uint32_t ra_units(double ra) {
    if (ra < 0.0 || ra > 360.0) ra = std::fmod(ra, 360.0);
    if (ra < 0.0) ra += 360.0;
    return static_cast<uint32_t>(ra * 10000000.0);
}

// A proper motion in the record's 16 bits: truncated, saturating (a damaged
// five-digit field reads up to 99999), NaN as 0.
int16_t motion_units(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(v);
}

}  // namespace

int16_t read_skycat(SkycatRecord* records, int16_t capacity) {
    return read_skycat_file(resolve_simple_path("SKYCATDIR", "SKYCAT.DAT"), records, capacity);
}

int16_t read_skycat_file(const std::string& path, SkycatRecord* records, int16_t capacity) {
    DosFile file;
    if (!dos_open(&file, path, "r")) {
        report_missing_file(path);
        return 0;
    }
    show_reading(path, 15);
    show_catalog_label("SC", 15);

    const ChartSettings& s = g_settings;
    const bool raWindow = std::fabs(s.centerDecl) < 70.0;
    const bool transform = s.applyProperMotion || s.equinox != kEquinox2000;

    int16_t count = 0;
    if (capacity <= 0) {
        dos_close(&file);
        return 0;
    }
    // Each R.A. window of the field in turn (two across 0h); without the
    // R.A. window the file is read once from its start.
    RaWindow windows[2];
    const int windowCount = raWindow ? field_ra_windows(windows) : 1;
    std::string line;
    bool done = false;
    for (int wi = 0; wi < windowCount && !done; ++wi) {
        const RaWindow w = raWindow ? windows[wi] : RaWindow{0.0, 360.0};
        if (raWindow && w.lo > 0.0)
            seek_ra_start_with(&file, kSkycatLineLength, kSkycatFileSize, skycat_probe_ra);
        else
            dos_seek(&file, 0);
        while (dos_read_line(&file, &line, 0)) {
            if (escape_pressed()) {
                done = true;
                break;
            }
            if (line.size() < kSkycatLineChars) continue;
            double ra = skycat_ra(line);
            double dec = skycat_dec(line);
            if (raWindow) {
                if (ra < w.lo) continue;
                if (ra > w.hi) break;
            }
            if (dec < s.declMin || dec > s.declMax) continue;
            double pmRa = static_cast<double>(field_digits_integer(line, 20, 5));
            double pmDec = static_cast<double>(field_digits_integer(line, 25, 4));
            if (transform) {
                double outRa = ra, outDec = dec, outPmRa = pmRa / 10.0, outPmDec = pmDec;
                if (catalogue_to_chart_j2000(s.chartJD, ra, dec, pmRa / 10.0, pmDec, &outRa, &outDec, &outPmRa,
                                             &outPmDec)) {
                    ra = outRa;
                    dec = outDec;
                    pmRa = std::trunc(outPmRa * 10.0);
                    pmDec = std::trunc(outPmDec);
                }
            }
            int16_t x, y;
            sky_to_screen(ra, dec, &x, &y);
            if (x < 1 || x > 399 || y < 1 || y > 398) continue;

            const int mag = static_cast<int>(field_long(line, 30, 2));
            set_object_colour(kSkycatColour);
            star_symbol(x, y, mag, object_colour(kSkycatColour));
            SkycatRecord& r = records[count];
            r.ra = ra_units(ra);
            r.dec = static_cast<int32_t>(dec * 10000000.0);
            r.pmRA = motion_units(pmRa);
            r.pmDec = motion_units(pmDec);
            r.mag = static_cast<int8_t>(mag);
            const char* type = field_text(line, 37, 2);
            r.spectralCode = spectral_code(type != nullptr ? type : "");
            ++count;
            show_catalog_count(count, 15);
            if (count >= capacity) {
                done = true;
                break;
            }
        }
    }
    dos_close(&file);
    return count;
}
