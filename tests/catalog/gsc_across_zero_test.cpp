// The Guide Star Catalog on charts across R.A. 0h: stars just below 24h and
// just above 0h, in the small regions on either side of 0h, are each drawn
// at the pixel of their chart-equinox position and stored once, for every
// map type, on the 2000 and the 1950 equinox (and of date 2026), with the
// centre at 0h, just above and just below.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/catalog_precession.h"
#include "catalog/gsc_reader.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "gsc_fixture.h"

namespace {

using namespace gsc_fixture;

class GscAcrossZero : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        gsc_forget_index();
        g_settings.directories[kGscDir] = dir_;
        g_settings.gscStars = 1;
        g_settings.gscNonStellar = 1;
        reading_slot = 0;
        write_gsc_tables(dir_);
    }
    void TearDown() override {
        gsc_forget_index();
        CatalogTest::TearDown();
    }
};

// J2000 to the chart equinox, as the catalogue's positions are carried.
void chart_position(double ra, double dec, double* outRa, double* outDec) {
    *outRa = ra;
    *outDec = dec;
    if (g_settings.equinox == kEquinox2000) return;
    fk5_to_fk4_position(ra * kRadPerDeg, dec * kRadPerDeg, outRa, outDec);
    *outRa *= kDegPerRad;
    *outDec *= kDegPerRad;
    if (g_settings.equinox == kEquinoxDate) precess_degrees(kJdB1950, g_settings.chartJD, *outRa, *outDec, outRa, outDec);
}

TEST_F(GscAcrossZero, StarsOnBothSidesAreDrawnAndStoredOnce) {
    // On 1950 the positions move about 0.64 degrees west, so the set
    // reaches far enough east that both equinoxes have stars either side.
    const std::vector<Row> stars = {{1, 359.3, 2.3, 1, 1200, 1, 1, 0}, {2, 359.7, 1.6, 1, 1200, 1, 1, 0},
                                    {3, 0.1, 2.4, 1, 1200, 1, 1, 0},   {4, 0.5, 1.7, 1, 1200, 1, 1, 0},
                                    {5, 0.9, 2.2, 1, 1200, 1, 1, 0},   {6, 1.3, 1.9, 1, 1200, 1, 1, 0},
                                    {7, 359.95, 1.4, 1, 1200, 1, 1, 0}};
    std::map<int, std::vector<Row>> byRegion;
    for (const Row& r : stars) byRegion[region_at(0, r.ra, r.dec)].push_back(r);
    ASSERT_EQ(byRegion.size(), 2u);  // the regions of 23h36m..24h and 0h..0h24m
    write_gsc_regions(dir_, {0, 12}, byRegion);

    // The box test reaches 1.65 degrees of R.A. from the centre. On 1950
    // about 358.2 the star of J2000 0.1 is drawn at B1950 359.46, in the
    // chart's east: its region begins 1.16 degrees east of the chart's
    // centre on J2000, but 1.8 east of the centre on 1950. On the date 2026
    // the star of J2000 359.95 is drawn at 0.28, in the west of a chart
    // about 1.72: its region ends 1.39 west of the centre on J2000, 1.72
    // west of the centre of date.
    const struct {
        int16_t equinox;
        double centre;
    } cases[] = {{kEquinox2000, 0.3},   {kEquinox2000, 0.0}, {kEquinox2000, 359.7}, {kEquinox1950, 0.3},
                 {kEquinox1950, 0.0},   {kEquinox1950, 359.7}, {kEquinox1950, 358.2}, {kEquinoxDate, 0.3},
                 {kEquinoxDate, 1.72}};
    g_settings.chartJD = kJdJ2000 + 26 * 365.25;
    for (const auto& c : cases) {
        for (int16_t type : {kMapSimple, kMapOrtho, kMapRadial, kMapPara}) {
            SCOPED_TRACE("equinox " + std::to_string(c.equinox) + " centre " + std::to_string(c.centre) + " type " +
                         std::to_string(type));
            g_settings.equinox = c.equinox;
            chart(c.centre, 2.0, 1.5, 160);
            g_settings.mapType = type;
            gfx_clear_device();
            std::vector<GscPlotRecord> plot(16);
            std::vector<GscIdRecord> ids(16);
            const int n = read_gsc(plot.data(), ids.data(), 16);
            int expected = 0, below = 0, above = 0;
            for (const Row& st : stars) {
                double ra = 0, dec = 0;
                chart_position(st.ra, st.dec, &ra, &dec);
                int16_t x = 0, y = 0;
                sky_to_screen(ra, dec, &x, &y);
                const bool on = x >= 0 && x <= 400 && y >= 0 && y <= 400;  // the reader's screen test
                int stored = 0;
                for (int i = 0; i < n; ++i) {
                    if (ids[static_cast<size_t>(i)].number != st.number) continue;
                    ++stored;
                    const double ra360 = ra < 0 ? ra + 360.0 : ra;
                    EXPECT_EQ(plot[static_cast<size_t>(i)].ra, static_cast<uint32_t>(ra360 * 1e7)) << st.number;
                }
                EXPECT_EQ(stored, on ? 1 : 0) << "star " << st.number << " at " << x << "," << y;
                if (!on) continue;
                ++expected;
                (st.ra > 180.0 ? below : above) += 1;  // the catalogue's side of 0h
                EXPECT_EQ(gfx_get_pixel(x, y), 11) << "star " << st.number << " at " << x << "," << y;
            }
            EXPECT_EQ(n, expected);
            EXPECT_GT(below, 0);
            EXPECT_GT(above, 0);
        }
    }
}

}  // namespace
