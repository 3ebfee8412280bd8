// zeda-calc's catalogue commands, run as a user runs them on small files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/catalog/catalog_fixture.h"
#include "tests/support/flow_support.h"

namespace {

// Feeds zeda-calc's ycbs and skycat commands small catalogues and compares the printed lines and
// exit codes with exact values. Each test builds its records in a string, writes them to the
// fixture's scratch directory, then calls run(), which starts the tool there so that files can be
// named without a path.
std::string calc() { return flow::bin_dir() + "/tools/zeda-calc"; }

class CalcCatalog : public ::testing::Test {
protected:
    void SetUp() override { dir_ = flow::scratch_dir("calc-catalog"); }
    // gtest calls this even when an ASSERT has ended the test early.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    flow::RunResult run(const std::string& args) { return flow::run_in(dir_, calc() + " " + args); }
    std::filesystem::path dir_;
};

TEST_F(CalcCatalog, YcbsPrintsEveryStoredStarWithItsPixel) {
    std::string bytes;
    // R.A. is in 1/40 degree and declination in arc minutes: 3320 and 1320 are 83 and 22 degrees,
    // the chart centre, hence pixel 200 199. The second star is off the chart and gets dashes for
    // its pixel.
    const int stars[][6] = {{3320, 1320, 60, 42, 100, -50}, {8000, -2000, 35, 21, -7, 12}};
    for (const auto& s : stars) bytes += catalog_test::ycbs_record(s[0], s[1], s[2], s[3], s[4], s[5]);
    flow::write_file(dir_ / "stars.bin", bytes);
    flow::RunResult r = run("ycbs stars.bin --center 83 22 --range 10 --equinox 2000");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "1 3320 1320 83.0000 22.0000 60 42 100 -50 200 199\n"
              "2 8000 -2000 200.0000 -33.3333 35 21 -7 12 - -\n");
    // On a 1950 chart the stored position is precessed (3290, 1318).
    r = run("ycbs stars.bin --center 83 22 --range 10 --equinox 1950");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 12), "1 3290 1318 ");
}

TEST_F(CalcCatalog, SkycatPrintsTheStarsOfTheField) {
    std::string text;
    char line[80];
    // Two stars in the field about R.A. 180, Decl. 0 and one far away.
    std::snprintf(line, sizeof line, "%6d%02d%02d%03d%3s%02d%02d%+05d%+04d %2d     %-2s", 1, 2, 0, 0, "+00", 0,
                  0, 0, 0, 50, "A0");
    // Padding to 50 characters plus CR LF makes each record 52 bytes.
    text += std::string(line) + std::string(50 - std::string(line).size(), ' ') + "\r\n";
    // Seconds are in tenths: 11h 58m and 300 make 179.625 degrees.
    std::snprintf(line, sizeof line, "%6d%02d%02d%03d%3s%02d%02d%+05d%+04d %2d     %-2s", 2, 11, 58, 300, "+01",
                  15, 0, 150, 100, 45, "K2");
    text += std::string(line) + std::string(50 - std::string(line).size(), ' ') + "\r\n";
    // The minus sign sits on a zero degree and must survive parsing: -0 degrees 30 minutes has to
    // give -0.5, not +0.5.
    std::snprintf(line, sizeof line, "%6d%02d%02d%03d%3s%02d%02d%+05d%+04d %2d     %-2s", 3, 12, 1, 0, " -0", 30,
                  0, -20, -5, -9, "M2");
    text += std::string(line) + std::string(50 - std::string(line).size(), ' ') + "\r\n";
    flow::write_file(dir_ / "sky.dat", text);
    flow::RunResult r = run("skycat sky.dat --center 180 0 --range 20 --equinox 2000");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The far star is left out and the others are numbered from 1, not by their own 2 and 3. R.A.
    // grows to the left: 179.625 lands at x 207, 180.25 at 195.
    EXPECT_EQ(r.out,
              "1 1796250000 12500000 179.6250000 1.2500000 150 100 45 52 207 174\n"
              "2 1802500000 -5000000 180.2500000 -0.5000000 -20 -5 -9 62 195 208\n");
    // Bad arguments and a missing file.
    EXPECT_EQ(run("skycat sky.dat --center 180 0 --range 20").exitCode, 2);
    EXPECT_EQ(run("skycat sky.dat --center 180 0 --range 20 --equinox 1975").exitCode, 2);
    // The arguments are valid here, so the missing file gives 1, not the 2 of a usage error.
    r = run("skycat none.dat --center 180 0 --range 20 --equinox Date");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("none.dat"), std::string::npos);
}

}  // namespace
