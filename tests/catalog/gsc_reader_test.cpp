// The Guide Star Catalog reader against a small catalogue tree the tests
// write: 30 large regions a band, each of 2 x 2 small regions (12 degrees of
// R.A. by 7.5 of Decl.), southern small regions numbered from 4663 with
// their Decl. edges listed upper first. Fields across a band boundary and in
// the south, a short last row, the magnitude limit, the class switches, the
// equinox, the index tables read once, and the missing files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astrometric_fixture.h"
#include "gsc_fixture.h"
#include "catalog/catalog_precession.h"
#include "catalog/gsc_reader.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "ui/host/headless.h"

namespace {

using namespace gsc_fixture;

// Answers a "Retry(y/n)" prompt on row 25 with key once the reader waits
// for it (a key pushed earlier would go to the ESC poll).
int g_answer = 0;
void answer_hook(int waiting) {
    if (!waiting || key_hit() || g_answer == 0) return;
    if (text_row(25).find("Retry(y/n)") == std::string::npos) return;
    headless_push_key(g_answer);
    g_answer = 0;
}
void answer_prompt(int key) {
    g_answer = key;
    headless_set_poll_hook(answer_hook);
}

class GscReader : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        gsc_forget_index();
        g_settings.directories[kGscDir] = dir_;
        g_settings.equinox = kEquinox2000;
        g_settings.gscStars = 1;
        g_settings.gscNonStellar = 1;
        plot_.assign(64, GscPlotRecord{});
        ids_.assign(64, GscIdRecord{});
        reading_slot = 0;
        write_tables();
    }
    void TearDown() override {
        gsc_forget_index();
        CatalogTest::TearDown();
    }
    void write_tables() { write_gsc_tables(dir_); }
    void write_regions(std::initializer_list<int> bands, const std::map<int, std::vector<Row>>& stars,
                       const std::map<int, std::string>& tails = {}) {
        write_gsc_regions(dir_, bands, stars, tails);
    }
    int read() { return read_gsc(plot_.data(), ids_.data(), 64); }
    static int pixel_at(double ra, double dec) {
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        return gfx_get_pixel(x, y);
    }
    std::vector<GscPlotRecord> plot_;
    std::vector<GscIdRecord> ids_;
};

TEST_F(GscReader, AFieldAcrossABandBoundaryReadsBothBands) {
    chart(30.0, 7.5, 1.0, 160);
    const Row a{17, 30.2, 7.2, 23, 1234, 15, 1, 0}, b{4, 29.8, 7.9, 5, 1100, 7, 6, 0};
    const Row far{9, 50.0, 7.0, 1, 900, 1, 1, 0};  // its region lies off the chart
    const int ra = region_at(0, 30.2, 7.2), rb = region_at(1, 29.8, 7.9), rf = region_at(0, 50.0, 7.0);
    write_regions({0, 1}, {{ra, {a}}, {rb, {b}}, {rf, {far}}});
    ASSERT_EQ(read(), 2);
    // The centre lies in band 1, whose region is read first.
    EXPECT_EQ(ids_[0].smallRegion, rb);
    EXPECT_EQ(ids_[0].number, 4);
    EXPECT_EQ(plot_[1].ra, static_cast<uint32_t>(30.2 * 1e7));
    EXPECT_EQ(plot_[1].dec, static_cast<int32_t>(7.2 * 1e7));
    EXPECT_EQ(plot_[1].mag, 1234);
    EXPECT_EQ(ids_[1].smallRegion, ra);
    EXPECT_EQ(ids_[1].number, 17);
    EXPECT_EQ(ids_[1].posError, 23);
    EXPECT_EQ(ids_[1].magError, 15);
    EXPECT_EQ(ids_[1].band, 1);
    EXPECT_EQ(ids_[1].objectClass, 0);
    EXPECT_EQ(pixel_at(30.2, 7.2), 11);
    EXPECT_EQ(pixel_at(29.8, 7.9), 11);
    EXPECT_EQ(text_row(16).substr(59, 10), "  GSC    2");
}

TEST_F(GscReader, TheSouthExchangesTheDeclinationEdges) {
    chart(100.0, -5.0, 1.0, 160);
    const int r = region_at(12, 100.3, -5.2);
    ASSERT_GT(r, 4662);
    write_regions({12}, {{r, {{3, 100.3, -5.2, 10, 1300, 10, 1, 0}}}});
    ASSERT_EQ(read(), 1);
    EXPECT_EQ(plot_[0].dec, static_cast<int32_t>(-5.2 * 1e7));
    EXPECT_EQ(ids_[0].smallRegion, r);
}

TEST_F(GscReader, AShortLastRowAndTheMagnitudeLimit) {
    chart(30.0, 5.0, 1.0, 130);
    const int r = region_at(0, 30.2, 5.2);
    const std::vector<Row> rows = {{1, 30.2, 5.2, 1, 1300, 1, 1, 0},   // exactly at the limit: kept
                                   {2, 30.3, 5.3, 1, 1301, 1, 1, 0},   // fainter: skipped
                                   {3, 30.1, 5.1, 1, 1200, 1, 1, 0}};
    write_regions({0}, {{r, rows}}, {{r, row_text({4, 30.0, 5.0, 1, 900, 1, 1, 0}).substr(0, 30)}});
    ASSERT_EQ(read(), 2);
    EXPECT_EQ(ids_[0].number, 1);
    EXPECT_EQ(ids_[1].number, 3);
}

TEST_F(GscReader, TheClassSwitchesChooseStarsAndNonStellarObjects) {
    chart(30.0, 5.0, 1.0, 160);
    const int r = region_at(0, 30.2, 5.2);
    write_regions({0}, {{r, {{1, 30.2, 5.2, 1, 1300, 1, 1, 0}, {2, 30.4, 5.4, 1, 1300, 1, 1, 3}}}});
    struct Case {
        int stars, nonStellar, count, firstNumber;
    } cases[] = {{1, 1, 2, 1}, {1, 0, 1, 1}, {0, 1, 1, 2}};
    for (const Case& c : cases) {
        g_settings.gscStars = static_cast<int16_t>(c.stars);
        g_settings.gscNonStellar = static_cast<int16_t>(c.nonStellar);
        gfx_clear_device();
        ASSERT_EQ(read(), c.count) << c.stars << c.nonStellar;
        EXPECT_EQ(ids_[0].number, c.firstNumber);
        EXPECT_EQ(pixel_at(30.2, 5.2), c.stars ? 11 : 0);
        EXPECT_EQ(pixel_at(30.4, 5.4), c.nonStellar ? 10 : 0);
    }
}

TEST_F(GscReader, ChartEquinoxAndFullTables) {
    chart(30.0, 5.0, 1.0, 160);
    const int r = region_at(0, 30.2, 5.2);
    write_regions({0}, {{r, {{1, 30.2, 5.2, 1, 1300, 1, 1, 0}, {2, 30.3, 5.3, 1, 1300, 1, 1, 0}}}});
    double ra50 = 0, dec50 = 0;
    fk5_to_fk4_position(30.2 * kRadPerDeg, 5.2 * kRadPerDeg, &ra50, &dec50);
    g_settings.equinox = kEquinox1950;
    ASSERT_EQ(read(), 2);
    EXPECT_EQ(plot_[0].ra, static_cast<uint32_t>(ra50 * kDegPerRad * 1e7));
    EXPECT_EQ(plot_[0].dec, static_cast<int32_t>(dec50 * kDegPerRad * 1e7));
    g_settings.equinox = kEquinoxDate;
    g_settings.chartJD = kJdJ2000 + 3652.5;
    ASSERT_EQ(read(), 2);
    double raD = 0, decD = 0;
    precess_degrees(kJdB1950, g_settings.chartJD, ra50 * kDegPerRad, dec50 * kDegPerRad, &raD, &decD);
    EXPECT_EQ(plot_[0].ra, static_cast<uint32_t>(raD * 1e7));
    // Full tables: the second star is drawn, not stored.
    g_settings.equinox = kEquinox2000;
    gfx_clear_device();
    EXPECT_EQ(read_gsc(plot_.data(), ids_.data(), 1), 1);
    EXPECT_EQ(pixel_at(30.3, 5.3), 11);
}

TEST_F(GscReader, IndexTablesAreReadOnceAndMissingFilesAsk) {
    chart(30.0, 5.0, 1.0, 160);
    const int r = region_at(0, 30.2, 5.2);
    write_regions({0}, {{r, {{1, 30.2, 5.2, 1, 1300, 1, 1, 0}}}});
    ASSERT_EQ(read(), 1);
    std::remove((dir_ + "/tables/lg_reg_x.tbl").c_str());
    std::remove((dir_ + "/tables/sm_reg_x.tbl").c_str());
    EXPECT_EQ(read(), 1);  // the tables of the first reading

    // A missing region file: its own prompt; "n" keeps the stars so far (none).
    char name[16];
    std::snprintf(name, sizeof name, "%04d.GSC", r);
    std::remove((dir_ + "/GSC/N0000/" + name).c_str());
    answer_prompt('n');
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(g_answer, 0);
    EXPECT_NE(text_row(25).find("GSC Data file not found. Retry(y/n)"), std::string::npos);

    // Index tables missing in a new run: asked for, "n" gives 0.
    gsc_forget_index();
    answer_prompt('N');
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(g_answer, 0);
    EXPECT_NE(text_row(25).find("GSC Index file(lg_reg_x.tbl) not found. Retry(y/n)"), std::string::npos);
    EXPECT_FALSE(key_hit());
}

TEST(GscBand, BandsOfDeclination) {
    const struct { double dec; int band; } cases[] = {{0.0, 0},   {7.49, 0},  {7.5, 1},   {89.0, 11}, {90.0, 11},
                                                      {-0.1, 12}, {-7.5, 13}, {-89.9, 23}, {-90.0, 23}};
    for (const auto& c : cases) EXPECT_EQ(gsc_band(c.dec), c.band) << c.dec;
}

TEST_F(GscReader, NineProbesInOneLargeRegionReadItOnce) {
    chart(30.0, 5.0, 0.5, 160);
    const int r = region_at(0, 30.2, 5.2);
    write_regions({0}, {{r, {{1, 30.2, 5.2, 1, 1300, 1, 1, 0}}}});
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(ids_[0].number, 1);
}

}  // namespace
