// A user with only the PPM text file: zeda-pack makes PPM.BIN and the zone
// files, and Atlas -> Drawing through zeda-batch charts the same star pixels
// from all three (colour 14 from the text, 15 from the binary forms).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/catalog/astrometric_fixture.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"

namespace {

using astro_fixture::Star;
using astro_fixture::star_at;
using astro_fixture::ZoneStars;

// Charts one made-up sky three times and requires the charts to agree pixel for pixel. The test
// writes 40 stars as PPM text, has zeda-pack turn them into both binary forms, then calls
// chart_from once per form; only PPMDIR differs between the calls, so a differing pixel comes from
// the catalogue form. chart_from reports with EXPECT because gtest's ASSERT macros cannot be used
// in a function that returns a value.
flow::IndexedImage chart_from(const std::filesystem::path& dir, const std::string& ppmDir) {
    flow::write_file(dir / "zeda.ini", "PPMDIR=" + ppmDir + "\nPPM=ON\nCenterRA=6\nCenterDecl=20\nRange=20\n");
    flow::write_file(dir / "s.txt", flow::atlas_chart_script());
    auto r = flow::run_atlas_script(dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    EXPECT_TRUE(flow::read_png(dir / "chart.png", &img));
    return img;
}

TEST(AstrometricFlow, PackedPpmChartsTheStarsOfItsText) {
    auto dir = flow::scratch_dir("astrom");
    std::filesystem::create_directories(dir / "text");
    std::filesystem::create_directories(dir / "single");
    std::filesystem::create_directories(dir / "zones");
    std::vector<ZoneStars> north = {{7, {}}, {8, {}}};
    for (int i = 0; i < 40; ++i) {
        // Declinations step through 12 to 28, so the stars fall on both sides of +20, the border
        // of the two zones: i = 1 gives 19 and goes to zone 8, i = 2 gives 26 and goes to zone 7.
        const double ra = 80.0 + i * 0.5, dec = 12.0 + (i * 7 % 17);
        north[dec >= 20.0 ? 0 : 1].stars.push_back(star_at(ra, dec, 60 + i % 60, 0));
    }
    astro_fixture::write_file((dir / "text" / "PPMNORTH.DAT").string(),
                              astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &north, 0));
    auto p1 = flow::run_in(dir, flow::bin_dir() + "/tools/zeda-pack ppm text single --single");
    ASSERT_EQ(p1.exitCode, 0) << p1.err;
    EXPECT_NE(p1.out.find("PPM.BIN zone N10 (8): "), std::string::npos) << p1.out;
    auto p2 = flow::run_in(dir, flow::bin_dir() + "/tools/zeda-pack ppm text zones --zones");
    ASSERT_EQ(p2.exitCode, 0) << p2.err;

    // Each chart needs its own directory, since chart_from uses fixed file names.
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    std::filesystem::create_directories(dir / "c");
    const flow::IndexedImage text = chart_from(dir / "a", "../text");
    const flow::IndexedImage single = chart_from(dir / "b", "../single");
    const flow::IndexedImage zones = chart_from(dir / "c", "../zones");
    int lit = 0, differ = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 1; x < 399; ++x) {
            const bool t = text.at(x, y) == 14;
            lit += t;
            // A pixel counts once, even if both binary charts disagree with the text chart.
            differ += t != (single.at(x, y) == 15) || t != (zones.at(x, y) == 15);
        }
    // Without this floor, three charts with no stars would agree and pass.
    EXPECT_GT(lit, 40);
    EXPECT_EQ(differ, 0);
}

}  // namespace
