// The astrometric catalogues on charts across R.A. 0h, in every file form a
// driver reads: PPM text, PPM.BIN and its zone files; ACRS text and binary;
// SAO J2000 text, binary and zone files; SAO long and short text, SAO.BIN and
// its zone files; AGK3 long and short. Each holds stars from 358 to 2
// degrees of R.A.; every star that lands on the chart is drawn at the pixel
// of its chart-equinox position and stored once, for every map type, on the
// 2000 and the 1950 equinox, with the centre at 0h, just above and just below.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astrometric_fixture.h"
#include "catalog/astrometric_readers.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"

namespace {

using astro_fixture::Star;
using astro_fixture::star_at;
using astro_fixture::ZoneStars;

// The stars about 0h at Decl. dec +- 0.6, sorted by R.A.
std::vector<Star> stars_near_zero(double dec) {
    const double ra[] = {0.2, 1.0, 2.0, 358.0, 359.0, 359.8};
    const double offset[] = {0.3, -0.4, 0.1, -0.2, 0.5, -0.6};
    std::vector<Star> out;
    for (int i = 0; i < 6; ++i) out.push_back(star_at(ra[i], dec + offset[i], 90, 0));
    return out;
}

// Compact records of a zone of zoneSize records: fill records, then the stars.
std::string binary_zone(const std::vector<Star>& stars, long zoneSize, long recordBytes) {
    unsigned char b[kCompactBytes];
    compact_encode(compact_fill(), recordBytes, b);
    std::string out;
    for (long i = static_cast<long>(stars.size()); i < zoneSize; ++i)
        out.append(reinterpret_cast<const char*>(b), static_cast<size_t>(recordBytes));
    for (const Star& s : stars) out += astro_fixture::compact_record(s, recordBytes);
    return out;
}

// A single binary file on a zone table, only zone k holding records.
std::string binary_file(const std::vector<Star>& stars, const ZoneTable& table, int k, long recordBytes) {
    std::string out(static_cast<size_t>(table.start[k] * recordBytes), '\0');
    return out + binary_zone(stars, table.start[k + 1] - table.start[k], recordBytes);
}

// A text file without zones: lines all round the sky at Decl. -60, and the
// stars, sorted by R.A.
std::string unzoned_text(AstrometricLayout layout, const std::vector<Star>& stars) {
    std::string out;
    size_t next = 0;
    for (int d = 0; d < 360; d += 3) {
        // The stars at 0h come first; those below 360 before the last line.
        while (next < stars.size() && astro_fixture::ra_deg(stars[next]) < d + 1.5)
            out += astro_fixture::text_line(layout, stars[next++]);
        out += astro_fixture::text_line(layout, star_at(d + 1.5, -60.0, 90, 0));
    }
    while (next < stars.size()) out += astro_fixture::text_line(layout, stars[next++]);
    return out;
}

// One file form: the files it writes into a directory of its own.
struct Form {
    const char* name;
    CatalogDirId dir;
    int16_t (*reader)(StarPlotRecord*, StarIdRecord*, int16_t);
    double decl;  // of the chart and the stars
    int colour;
    bool j2000;   // catalogue equinox
    void (*write)(const std::string& dir, std::vector<Star>* stars);
};

void put(const std::string& dir, const char* name, const std::string& bytes) {
    astro_fixture::write_file(dir + "/" + name, bytes);
}
std::vector<ZoneStars> zone2(std::vector<Star>* stars) { return {{2, *stars}}; }

const Form kForms[] = {
    {"PPM text", kPpmDir, read_ppm, 75.0, 14, true,
     [](const std::string& d, std::vector<Star>* s) {
         auto z = zone2(s);
         put(d, "PPMNORTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &z, 0));
     }},
    {"PPM.BIN", kPpmDir, read_ppm, 75.0, 15, true,
     [](const std::string& d, std::vector<Star>* s) {
         put(d, "PPM.BIN", binary_file(*s, kPpmBinaryZones, 2, kCompactBytes));
     }},
    {"PPM zone files", kPpmDir, read_ppm, 75.0, 15, true,
     [](const std::string& d, std::vector<Star>* s) {
         put(d, "PPM.N70", binary_zone(*s, kPpmBinaryZones.start[3] - kPpmBinaryZones.start[2], kCompactBytes));
     }},
    {"ACRS text", kAcrsDir, read_acrs, 30.0, 10, true,
     [](const std::string& d, std::vector<Star>* s) { put(d, "ACRS1.DAT", unzoned_text(kLayoutAcrs, *s)); }},
    {"ACRS binary", kAcrsDir, read_acrs, 30.0, 10, true,
     [](const std::string& d, std::vector<Star>* s) { put(d, "ACRS2.BIN", binary_zone(*s, 0, kCompactBytes)); }},
    {"SAO J2000 text", kSaoJ2000Dir, read_saoj2000, 75.0, 15, true,
     [](const std::string& d, std::vector<Star>* s) {
         auto z = zone2(s);
         put(d, "SAO.DAT", astro_fixture::zoned_text(kLayoutSaoJ2000, kSaoZones, &z, 0));
     }},
    {"SAOJ2000.BIN", kSaoJ2000Dir, read_saoj2000, 75.0, 15, true,
     [](const std::string& d, std::vector<Star>* s) {
         put(d, "SAOJ2000.BIN", binary_file(*s, kSaoZones, 2, kCompactBytes));
     }},
    {"SAO J2000 zone files", kSaoJ2000Dir, read_saoj2000, 75.0, 15, true,
     [](const std::string& d, std::vector<Star>* s) {
         put(d, "SAOJ2000.N70", binary_zone(*s, kSaoZones.start[3] - kSaoZones.start[2], kCompactBytes));
     }},
    {"SAO long", kSaoDir, read_sao, 75.0, 15, false,
     [](const std::string& d, std::vector<Star>* s) {
         auto z = zone2(s);
         put(d, "SAO.TXT", astro_fixture::zoned_text(kLayoutSaoLong, kSaoZones, &z, 0));
     }},
    {"SAO short", kSaoDir, read_sao, 75.0, 15, false,
     [](const std::string& d, std::vector<Star>* s) {
         auto z = zone2(s);
         put(d, "SAO.TXT", astro_fixture::zoned_text(kLayoutSaoShort, kSaoZones, &z, 0));
     }},
    {"SAO.BIN", kSaoDir, read_sao, 75.0, 15, false,
     [](const std::string& d, std::vector<Star>* s) {
         put(d, "SAO.BIN", binary_file(*s, kSaoZones, 2, kCompactBytesSao));
     }},
    {"SAO zone files", kSaoDir, read_sao, 75.0, 15, false,
     [](const std::string& d, std::vector<Star>* s) {
         put(d, "SAO.N70", binary_zone(*s, kSaoZones.start[3] - kSaoZones.start[2], kCompactBytes));
     }},
    {"AGK3 long", kAgk3Dir, read_agk3, 30.0, 14, false,
     [](const std::string& d, std::vector<Star>* s) { put(d, "AGK3.TXT", unzoned_text(kLayoutAgk3Long, *s)); }},
    {"AGK3 short", kAgk3Dir, read_agk3, 30.0, 14, false,
     [](const std::string& d, std::vector<Star>* s) { put(d, "AGK3.TXT", unzoned_text(kLayoutAgk3Short, *s)); }},
};

// The star on the chart's equinox, as the readers carry a catalogue that is
// not on it (no proper motion here).
void chart_position(const Form& f, const Star& s, double* ra, double* dec) {
    *ra = astro_fixture::ra_deg(s);
    *dec = astro_fixture::dec_deg(s);
    const int16_t e = g_settings.equinox;
    const bool native = f.j2000 ? e == kEquinox2000 : e == kEquinox1950;
    if (native) return;
    double pmRa = 0, pmDec = 0;
    if (f.j2000)
        catalogue_to_chart_j2000(g_settings.chartJD, *ra, *dec, 0, 0, ra, dec, &pmRa, &pmDec);
    else
        catalogue_to_chart_b1950(g_settings.chartJD, *ra, *dec, 0, 0, ra, dec, &pmRa, &pmDec);
}

class AstrometricAcrossZero : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        reading_slot = 0;
        g_settings.applyProperMotion = 0;
        g_settings.chartJD = kJdJ2000;
    }
};

TEST_F(AstrometricAcrossZero, StarsOnBothSidesAreDrawnAndStoredOnce) {
    int form = 0;
    for (const Form& f : kForms) {
        const std::string dir = dir_ + "/" + std::to_string(form++);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        std::vector<Star> stars = stars_near_zero(f.decl);
        f.write(dir, &stars);
        g_settings.directories[f.dir] = dir;
        for (int16_t equinox : {kEquinox2000, kEquinox1950}) {
            for (double centre : {0.3, 0.0, 359.7}) {
                for (int16_t type : {kMapSimple, kMapOrtho, kMapRadial, kMapPara}) {
                    SCOPED_TRACE(std::string(f.name) + " equinox " + std::to_string(equinox) + " centre " +
                                 std::to_string(centre) + " type " + std::to_string(type));
                    g_settings.equinox = equinox;
                    chart(centre, f.decl, 1.5, 130);
                    ASSERT_EQ(g_settings.raWraps, 1);
                    g_settings.mapType = type;
                    gfx_clear_device();
                    std::vector<StarPlotRecord> plot(16);
                    std::vector<StarIdRecord> ids(16);
                    const int n = f.reader(plot.data(), ids.data(), 16);
                    int expected = 0, below = 0, above = 0;
                    for (const Star& s : stars) {
                        double ra = 0, dec = 0;
                        chart_position(f, s, &ra, &dec);
                        int16_t x = 0, y = 0;
                        sky_to_screen(ra, dec, &x, &y);
                        const bool on = x >= 1 && x <= 399 && y >= 1 && y <= 398;
                        const double ra360 = ra < 0 ? ra + 360.0 : ra >= 360.0 ? ra - 360.0 : ra;
                        int stored = 0;
                        for (int i = 0; i < n; ++i) {
                            const StarPlotRecord& p = plot[static_cast<size_t>(i)];
                            stored += std::fabs(p.ra / 1e7 - ra360) < 1e-5 && std::fabs(p.dec / 1e7 - dec) < 1e-5;
                        }
                        EXPECT_EQ(stored, on ? 1 : 0) << "star at " << ra << "," << dec << " pixel " << x << "," << y;
                        if (!on) continue;
                        ++expected;
                        (ra360 > 180.0 ? below : above) += 1;
                        EXPECT_EQ(gfx_get_pixel(x, y), f.colour) << "star at " << ra << " pixel " << x << "," << y;
                    }
                    EXPECT_EQ(n, expected);
                    EXPECT_GT(below, 0);
                    EXPECT_GT(above, 0);
                }
            }
        }
        g_settings.directories[f.dir] = dir_ + "/none";
    }
}

}  // namespace
