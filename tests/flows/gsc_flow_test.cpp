// Atlas -> Drawing through zeda-batch with the Guide Star Catalog switched on
// in zeda.ini: the stars of a fixture tree land at their pixels in colour
// 11, a non-stellar object in colour 10, and a star fainter than the
// starting limit (16.0 with the GSC on) is not drawn.
#include <gtest/gtest.h>

#include <string>

#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/catalog/gsc_fixture.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"

namespace {

using namespace gsc_fixture;

TEST(GscFlow, TheAtlasReadsTheGuideStarCatalog) {
    auto dir = flow::scratch_dir("gsc");
    std::filesystem::create_directories(dir / "gsc");
    const std::string gsc = (dir / "gsc").string();
    write_gsc_tables(gsc);
    const int r = region_at(2, 91.0, 21.0);
    write_gsc_regions(gsc, {2, 3},
                      {{r,
                        {{1, 91.0, 21.0, 2, 1250, 20, 1, 0},
                         {2, 91.5, 21.5, 2, 1400, 20, 1, 3},
                         {3, 90.5, 20.5, 2, 1601, 20, 1, 0}}},
                       {region_at(3, 89.0, 23.0), {{4, 89.0, 23.0, 2, 1100, 20, 1, 0}}}});
    flow::write_file(dir / "zeda.ini", "GSCDIR=gsc\nGSC=ON\nCenterRA=6\nCenterDecl=22\nRange=3\n");
    flow::write_file(dir / "s.txt", flow::atlas_chart_script());
    auto run = flow::run_atlas_script(dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "chart.png", &img));

    flow::atlas_chart_geometry(90.0, 22.0, 1.5);  // "Range" is the whole height
    auto at = [&](double ra, double dec) {
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        return img.at(x, y);
    };
    EXPECT_EQ(at(91.0, 21.0), 11);
    EXPECT_EQ(at(89.0, 23.0), 11);
    EXPECT_EQ(at(91.5, 21.5), 10);
    EXPECT_EQ(at(90.5, 20.5), 0);
}

}  // namespace
