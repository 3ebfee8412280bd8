// Atlas -> Drawing -> " O K  " through zeda-batch on a chart across R.A. 0h
// with NGC 2000, PPM zone files and the Guide Star Catalog switched on: the
// objects just below 24h and just above 0h of each catalogue are drawn at
// the pixels the projection gives, on 2000 with the centre at 0h01.2m and on
// 1950 with the centre at 23h58.8m.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/catalog_precession.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/catalog/astrometric_fixture.h"
#include "tests/catalog/gsc_fixture.h"
#include "tests/catalog/nonstellar_fixture.h"
#include "tests/support/flow_support.h"

namespace {

using astro_fixture::Star;
using astro_fixture::star_at;

// One small sky for the whole test: write_sky turns it into catalogue files and the test projects
// the same entries again, so a position is stated in just one place.
struct Sky {
    std::vector<nonstellar_fixture::Pos> ngc;  // J2000, IC objects (colour 10)
    std::vector<Star> ppmN20, ppmN10;          // J2000, zones +20..+30 and +10..+20, sorted by R.A.
    std::vector<gsc_fixture::Row> gsc;         // J2000
};

// Each list holds one object just above 0h and one just below 24h. The R.A. extremes are 359.3 and
// 0.8 degrees, which lie 1.0 and 0.5 degrees from the 2000 chart's centre at 0.3, inside its half
// range of 1.5.
Sky fixture_sky() {
    Sky s;
    s.ngc = {{0, 1, 0, "+19", 50}, {23, 59, 0, "+20", 10}};
    s.ppmN20 = {star_at(0.6, 20.4, 80, 0), star_at(359.5, 20.3, 80, 0)};
    s.ppmN10 = {star_at(0.1, 19.7, 80, 0), star_at(359.9, 19.6, 80, 0)};
    s.gsc = {{1, 0.8, 19.9, 1, 1200, 1, 1, 0}, {2, 359.3, 19.8, 1, 1200, 1, 1, 0}};
    return s;
}

// The names under dir must agree with NGCICDIR, PPMDIR and GSCDIR in the zeda.ini that draw
// writes. PPM records are joined without separators, while NGC lines end in CR LF.
void write_sky(const std::filesystem::path& dir, const Sky& s) {
    std::string ngc;
    for (const auto& p : s.ngc) ngc += nonstellar_fixture::ngc_line(p) + "\r\n";
    flow::write_file(dir / "NGC2000.DAT", ngc);
    std::filesystem::create_directories(dir / "ppm");
    std::string n20, n10;
    for (const Star& st : s.ppmN20) n20 += astro_fixture::compact_record(st, kCompactBytes);
    for (const Star& st : s.ppmN10) n10 += astro_fixture::compact_record(st, kCompactBytes);
    flow::write_file(dir / "ppm" / "PPM.N20", n20);
    flow::write_file(dir / "ppm" / "PPM.N10", n10);
    std::filesystem::create_directories(dir / "gsc");
    const std::string gsc = (dir / "gsc").string();
    gsc_fixture::write_gsc_tables(gsc);
    // Rows are grouped by the region their J2000 position falls in, so a moved star follows into
    // the right region without further edits.
    std::map<int, std::vector<gsc_fixture::Row>> byRegion;
    for (const auto& r : s.gsc) byRegion[gsc_fixture::region_at(2, r.ra, r.dec)].push_back(r);
    gsc_fixture::write_gsc_regions(gsc, {2, 3}, byRegion);
}

// Returns the snapshot of one chart. Failures are recorded with EXPECT because ASSERT needs a void
// function, so after a failed run the caller still goes on with whatever image it gets.
flow::IndexedImage draw(const std::filesystem::path& dir, const char* centerRaHours, const char* equinox) {
    flow::write_file(dir / "zeda.ini", std::string("NGCICDIR=.\nNGC/IC=ON\nPPMDIR=ppm\nPPM=ON\nGSCDIR=gsc\nGSC=ON\n") +
                                           "CenterRA=" + centerRaHours + "\nCenterDecl=20\nRange=3\nEquinox=" +
                                           equinox + "\n");
    // The clicks are fixed screen positions for the menu, its entry and the button, so a changed
    // layout needs new numbers here. The snapshot has to come after the last wait, when the chart
    // is drawn.
    flow::write_file(dir / "s.txt",
                     "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
                     "click left 40 58\nwait 300\nclick left 100 272\nwait 1000\nsnap chart.png\n");
    auto r = flow::run_in(dir, flow::bin_dir() + "/zeda-batch --clock '2026-03-01 00:00:00' --script s.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    EXPECT_TRUE(flow::read_png(dir / "chart.png", &img));
    return img;
}

TEST(AcrossZeroFlow, EachCatalogueDrawsBothSidesOfZeroHours) {
    const Sky sky = fixture_sky();
    // raHours goes to the program and raDeg to the projection here, so they must name the same
    // centre: 0.02 h x 15 = 0.3 degrees and 23.98 h x 15 = 359.7 degrees.
    const struct {
        const char* raHours;
        double raDeg;
        const char* equinox;
        int16_t code;
    } charts[] = {{"0.02", 0.3, "2000", kEquinox2000}, {"23.98", 359.7, "1950", kEquinox1950}};
    for (const auto& c : charts) {
        SCOPED_TRACE(c.equinox);
        auto dir = flow::scratch_dir(std::string("across-zero-") + c.equinox);
        write_sky(dir, sky);
        const flow::IndexedImage img = draw(dir, c.raHours, c.equinox);

        // Repeats the program's chart settings in this process, so that sky_to_screen predicts its
        // pixels. Range=3 in the ini is the full width, hence 1.5 here.
        settings_reset(&g_settings);
        g_settings.equinox = c.code;
        g_settings.centerRA = c.raDeg;
        g_settings.centerDecl = 20.0;
        g_settings.halfRange = 1.5;
        settings_derive_centre(&g_settings);
        set_chart_geometry(0);
        // The margin keeps the diamond probes, two pixels from the centre, inside the chart as
        // well.
        auto pixel_of = [&](double ra, double dec, int16_t* x, int16_t* y) {
            sky_to_screen(ra, dec, x, y);
            EXPECT_TRUE(*x > 2 && *x < 397 && *y > 2 && *y < 396) << ra << " " << dec;
        };
        int below = 0, above = 0;
        auto side = [&](double chartRa) { (chartRa > 180.0 ? below : above) += 1; };
        for (const auto& p : sky.ngc) {
            double ra = 0, dec = 0;
            // 23h59m gives 359.75 degrees, and "+20" with 10' gives 20.167. The minutes are added,
            // so the fixture's declinations must be northern.
            precess_from_j2000((p.h + p.m / 60.0) * 15.0, std::atoi(p.dec) + p.decMin / 60.0, &ra, &dec);
            int16_t x = 0, y = 0;
            pixel_of(ra, dec, &x, &y);
            side(ra);
            // The diamond: eight pixels at distance 2, its centre left dark.
            EXPECT_EQ(img.at(x, y - 2), 10) << "NGC at " << x << "," << y;
            EXPECT_EQ(img.at(x + 2, y), 10) << "NGC at " << x << "," << y;
        }
        std::vector<Star> ppm = sky.ppmN20;
        ppm.insert(ppm.end(), sky.ppmN10.begin(), sky.ppmN10.end());
        for (const Star& st : ppm) {
            double ra = astro_fixture::ra_deg(st), dec = astro_fixture::dec_deg(st), pmRa = 0, pmDec = 0;
            if (c.code != kEquinox2000) catalogue_to_chart_j2000(kJdJ2000, ra, dec, 0, 0, &ra, &dec, &pmRa, &pmDec);
            int16_t x = 0, y = 0;
            pixel_of(ra, dec, &x, &y);
            side(ra);
            EXPECT_EQ(img.at(x, y), 15) << "PPM at " << x << "," << y;
        }
        for (const auto& r : sky.gsc) {
            double ra = r.ra, dec = r.dec;
            // The conversion works in radians, so its results are turned back into degrees for
            // sky_to_screen. On 2000 the catalogue position is used as it stands.
            if (c.code != kEquinox2000) {
                fk5_to_fk4_position(r.ra * kRadPerDeg, r.dec * kRadPerDeg, &ra, &dec);
                ra *= kDegPerRad;
                dec *= kDegPerRad;
            }
            int16_t x = 0, y = 0;
            pixel_of(ra, dec, &x, &y);
            side(ra);
            EXPECT_EQ(img.at(x, y), 11) << "GSC at " << x << "," << y;
        }
        // Counted over all catalogues together, by R.A. in the chart's equinox. Precession to 1950
        // lowers R.A. here by about 0.64 degrees, so 0.6 falls below 24h and only the GSC star at
        // 0.8 stays above 0h, at about 0.16.
        EXPECT_GT(below, 0);
        EXPECT_GT(above, 0);
    }
}

}  // namespace
