// zeda-calc's sun and moon commands, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "astro/sun_moon.h"
#include "tests/support/flow_support.h"

namespace {

// The tests run the built zeda-calc in a scratch directory. For good input three() checks the run
// and splits the printed line into its numbers, which are then compared with what the display
// routines return in this process, their radians turned into degrees. Bad argument lists must give
// exit code 2, nothing on standard output and the usage text on standard error.
std::string calc() { return flow::bin_dir() + "/tools/zeda-calc"; }

class CalcSunMoon : public ::testing::Test {
protected:
    void SetUp() override { dir_ = flow::scratch_dir("calc-sun-moon"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    flow::RunResult run(const std::string& args) { return flow::run_in(dir_, calc() + " " + args); }
    // Three numbers on one line, exit code 0.
    void three(const std::string& args, double* a, double* b, double* c) {
        const flow::RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The %c takes the character right after the third number, so four conversions and a
        // newline here show that no blank or fourth number follows it.
        char tail = 0;
        EXPECT_EQ(std::sscanf(r.out.c_str(), "%lf %lf %lf%c", a, b, c, &tail), 4) << r.out;
        EXPECT_EQ(tail, '\n');
    }
    std::filesystem::path dir_;
};

}  // namespace

// The commands print the routines' own values to full precision, in degrees.
TEST_F(CalcSunMoon, PrintTheChartPlaces) {
    double ra, dec, r;
    three("sun 2451545.0", &ra, &dec, &r);
    double eRa, eDec, eR;
    sun_for_display(2451545.0, &eRa, &eDec, &eR);
    // EXPECT_DOUBLE_EQ allows only four units in the last place, so output with fewer digits would
    // fail.
    EXPECT_DOUBLE_EQ(ra, eRa * kDegPerRad);
    EXPECT_DOUBLE_EQ(dec, eDec * kDegPerRad);
    EXPECT_DOUBLE_EQ(r, eR);
    // The Sun at J2000.0 (B1950.0 place): near the winter solstice point.
    EXPECT_NEAR(ra, 280.53, 0.01);
    EXPECT_NEAR(dec, -23.09, 0.01);

    double sigma;
    three("moon 2460310.5 139.7 -35.7 40", &ra, &dec, &sigma);
    ObserverSite site;
    site.longitude = 139.7 * kRadPerDeg;
    site.latitude = -35.7 * kRadPerDeg;
    site.height = 40.0;
    double eSigma;
    moon_for_display(2460310.5, site, &eRa, &eDec, &eSigma);
    EXPECT_DOUBLE_EQ(ra, eRa * kDegPerRad);
    EXPECT_DOUBLE_EQ(dec, eDec * kDegPerRad);
    EXPECT_DOUBLE_EQ(sigma, eSigma * kDegPerRad);
}

TEST_F(CalcSunMoon, BadArgumentsExitWithTwo) {
    // Here 95 is a latitude beyond the pole, and inf reads as a number but is not finite.
    for (const char* args : {"sun", "sun 2451545 1", "sun x", "moon 2451545 135 35", "moon 2451545 135 95 0",
                             "moon 2451545 135 35 inf"}) {
        const flow::RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("usage: zeda-calc"), std::string::npos) << args;
    }
}
