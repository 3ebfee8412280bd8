// Atlas -> Drawing -> " O K  " through zeda-batch on an NGC2000.DAT in the
// form zeda-import writes (and the form it wrote before, "N" for NGC): the
// galaxies of Andromeda and Triangulum in the NGC colour, an IC galaxy in
// the IC colour, each at the pixel the projection gives.
#include <gtest/gtest.h>

#include <string>

#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"

namespace {

TEST(DeepSkyFlow, NgcAndIcObjectsOfTheImportedSky) {
    auto dir = flow::scratch_dir("deep-sky");
    flow::write_file(dir / "NGC2000.DAT",
                     "I1593200547+3231      \r\n"
                     "  224X00427+4116 178 4\r\n"     // M31, blank letter
                     "N 598X01338+304062.1 6\r\n"     // M33, the older "N"
                     "I1647X01132+3853 0.915\r\n"
                     "  891X02225+4221 13.510\r\n");  // outside the chart
    flow::write_file(dir / "zeda.ini", "NGCICDIR=.\nNGC/IC=ON\nCenterRA=1.1\nCenterDecl=36\nRange=24\n");
    flow::write_file(dir / "s.txt", flow::atlas_chart_script());
    auto r = flow::run_atlas_script(dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "chart.png", &img));

    flow::atlas_chart_geometry(16.5, 36.0, 12.0);
    const struct {
        const char* what;
        double raHours, decl;
        int colour;
    } objects[] = {
        {"M31", 0 + 42.7 / 60, 41 + 16 / 60.0, 14},
        {"M33", 1 + 33.8 / 60, 30 + 40 / 60.0, 14},
        {"IC 1647", 1 + 13.2 / 60, 38 + 53 / 60.0, 10},
    };
    for (const auto& o : objects) {
        int16_t x = 0, y = 0;
        sky_to_screen(o.raHours * 15.0, o.decl, &x, &y);
        ASSERT_TRUE(x > 2 && x < 397 && y > 2 && y < 396) << o.what;
        // The diamond: eight pixels at distance 2, its centre left dark.
        EXPECT_EQ(img.at(x, y - 2), o.colour) << o.what << " at " << x << "," << y;
        EXPECT_EQ(img.at(x + 2, y), o.colour) << o.what;
        EXPECT_EQ(img.at(x, y), 0) << o.what;
    }
}

}  // namespace
