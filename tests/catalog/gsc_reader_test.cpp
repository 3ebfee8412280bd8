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
#include "catalog/catalog_precession.h"
#include "catalog/gsc_reader.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "ui/host/headless.h"

namespace {

constexpr int kPerBand = 30;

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

int large_of(int band, int j) { return band * kPerBand + j; }  // 0-based
int first_small(int large) { return large < 360 ? large * 4 + 1 : 4663 + (large - 360) * 4; }

// Box of small region s (0..3) of large region j of a band, degrees.
struct Box {
    double ra1, ra2, lo, hi;
};
Box box_of(int band, int j, int s) {
    const double ra1 = j * 12.0 + (s % 2) * 6.0;
    const bool south = band >= 12;
    const double bandLo = south ? -(band - 11) * 7.5 : band * 7.5;
    const double lo = bandLo + (s / 2) * 3.75;
    return {ra1, ra1 + 6.0, lo, lo + 3.75};
}

std::string ra_text(double ra) {
    const double hours = ra / 15.0;
    const int h = static_cast<int>(hours);
    const int m = static_cast<int>((hours - h) * 60.0 + 1e-9);
    const double sec = ((hours - h) * 60.0 - m) * 60.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d %02d %05.2f", h, m, std::fabs(sec) < 0.005 ? 0.0 : sec);
    return buf;
}
std::string dec_text(double dec) {
    const double a = std::fabs(dec);
    const int d = static_cast<int>(a);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%02d %04.1f", dec < 0 || (dec == 0 && std::signbit(dec)) ? '-' : '+', d,
                  (a - d) * 60.0);
    return buf;
}

// One star row of a region file.
struct Row {
    int number;
    double ra, dec;
    int posError10, mag100, magError100, bandCode, objectClass;
};
std::string row_text(const Row& r) {
    char buf[800];
    std::snprintf(buf, sizeof buf, "%5d%9.5f%+9.5f%3d.%1d%2d.%02d%1d.%02d%2d%1d     ", r.number, r.ra, r.dec,
                  r.posError10 / 10, r.posError10 % 10, r.mag100 / 100, r.mag100 % 100, r.magError100 / 100,
                  r.magError100 % 100, r.bandCode, r.objectClass);
    return std::string(buf, 45);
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
    void write_tables() {
        mkdir((dir_ + "/tables").c_str(), 0755);
        mkdir((dir_ + "/GSC").c_str(), 0755);
        for (const char* b : kGscBandDirectories) mkdir((dir_ + "/GSC/" + b).c_str(), 0755);
        std::string lg(8640, 'h');
        for (int band = 0; band < 24; ++band) {
            char line[32];
            std::snprintf(line, sizeof line, "%7s%3d  %3d\n", "", kPerBand, band * kPerBand + 1);
            lg += line;
        }
        astro_fixture::write_file(dir_ + "/tables/lg_reg_x.tbl", lg);
        std::string sm(8640, 'h');
        std::string regions(14400, 'h');
        std::map<int, std::string> rows;
        for (int large = 0; large < 732; ++large) {
            char line[32];
            std::snprintf(line, sizeof line, "%5s%4d  %1d\n", "", large < 720 ? first_small(large) : 9000, 2);
            sm += line;
            if (large >= 720) continue;
            const int band = large / kPerBand, j = large % kPerBand;
            for (int s = 0; s < 4; ++s) {
                const Box b = box_of(band, j, s);
                // The south lists its upper Decl. edge first.
                const double d1 = band >= 12 ? b.hi : b.lo, d2 = band >= 12 ? b.lo : b.hi;
                std::string row = "      " + std::string(" ") + ra_text(b.ra1) + " " + ra_text(b.ra2) + " " +
                                  dec_text(d1 == 0 && band >= 12 ? -0.0 : d1) + " " + dec_text(d2);
                row.resize(48, ' ');
                rows[first_small(large) + s] = row;
            }
        }
        astro_fixture::write_file(dir_ + "/tables/sm_reg_x.tbl", sm);
        const int last = rows.rbegin()->first;
        for (int r = 1; r <= last; ++r) regions += rows.count(r) ? rows[r] : std::string(48, ' ');
        astro_fixture::write_file(dir_ + "/tables/REGIONS.TBL", regions);
    }
    // Region files, header only, for every small region of the bands; then
    // the rows given for some of them.
    void write_regions(std::initializer_list<int> bands, const std::map<int, std::vector<Row>>& stars,
                       const std::map<int, std::string>& tails = {}) {
        for (int band : bands)
            for (int j = 0; j < kPerBand; ++j)
                for (int s = 0; s < 4; ++s) {
                    const int region = first_small(large_of(band, j)) + s;
                    std::string bytes(8640, 'h');
                    if (auto it = stars.find(region); it != stars.end())
                        for (const Row& r : it->second) bytes += row_text(r);
                    if (auto it = tails.find(region); it != tails.end()) bytes += it->second;
                    char name[16];
                    std::snprintf(name, sizeof name, "%04d.GSC", region);
                    astro_fixture::write_file(dir_ + "/GSC/" + kGscBandDirectories[band] + "/" + name, bytes);
                }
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

// Small region of (band, R.A., Decl.) in the fixture.
int region_at(int band, double ra, double dec) {
    const int j = static_cast<int>(ra / 12.0);
    const Box b0 = box_of(band, j, 0);
    const int s = (ra - b0.ra1 >= 6.0 ? 1 : 0) + (dec - b0.lo >= 3.75 ? 2 : 0);
    return first_small(large_of(band, j)) + s;
}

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
