// zeda-calc's coordinate and projection commands, run as a user runs them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/flow_support.h"

namespace {

std::string calc() { return flow::bin_dir() + "/tools/zeda-calc"; }

class CalcCoordinates : public ::testing::Test {
protected:
    void SetUp() override { dir_ = flow::scratch_dir("calc-coordinates"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The numbers of the one output line of a successful run.
    std::vector<double> numbers(const std::string& args) {
        const flow::RunResult r = flow::run_in(dir_, calc() + " " + args);
        EXPECT_EQ(r.exitCode, 0) << args << ": " << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
        std::istringstream in(r.out);
        std::vector<double> v;
        double d;
        while (in >> d) v.push_back(d);
        return v;
    }
    flow::RunResult run(const std::string& args) { return flow::run_in(dir_, calc() + " " + args); }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(CalcCoordinates, CommandsPrintTheirResults) {
    // B1950.0 -> J2000.0 of R.A. 0, Dec 0: Newcomb's 0.64 deg in R.A.
    std::vector<double> v = numbers("precess 2433282.423 2451545 0 0");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], 0.6404, 1e-4);
    EXPECT_NEAR(v[1], 0.2783, 1e-4);

    // J2000 R.A. 0 goes to the end of the B1950 circle, not below 0.
    v = numbers("fk5to4 0 0");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], 359.3591, 1e-4);

    // A J2000 catalogue star on a 1950 chart: four numbers, the proper
    // motions converted to FK4 (seconds of time and arc per century).
    v = numbers("j2000 2460000.5 269.452 4.6934 -5.33 1032.8 --equinox 1950");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 268.8445, 1e-4);
    EXPECT_NEAR(v[3], 1033.15, 0.01);
    // The switch on carries it 74 years along: about 1033" x 0.74 north.
    const std::vector<double> moved =
        numbers("j2000 2460000.5 269.452 4.6934 -5.33 1032.8 --equinox 1950 --pm");
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_NEAR((moved[1] - v[1]) * 3600.0, 1033.15 * (2460000.5 - 2433282.423) / 36524.25, 0.01);
    // "Orig." is the B1950.0 place; "Date" precesses the J2000.0 place to
    // the chart date (23 years: about 0.3 degree in R.A. here).
    EXPECT_EQ(numbers("j2000 2460000.5 269.452 4.6934 -5.33 1032.8 --equinox orig --pm"), moved);
    const std::vector<double> j2000 = numbers("b1950 2460000.5 10 20 1 2 --equinox 2000 --pm");
    v = numbers("b1950 2460000.5 10 20 1 2 --equinox date --pm");
    ASSERT_EQ(v.size(), 4u);
    ASSERT_EQ(j2000.size(), 4u);
    EXPECT_NEAR(v[0] - j2000[0], 0.33, 0.03);

    // Azimuth from the south through the west: on the meridian to the south
    // it reads 360. The site's local sidereal time at JD 2451545.0 and 135 E
    // is 280.4599 + 135 - 360 = 55.4599.
    v = numbers("horizon 2451545.0 135 35 55.46 0");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], 360.0, 0.01);
    EXPECT_NEAR(v[1], 55.0, 0.01);

    v = numbers("offset 10 20 0 1.5");
    EXPECT_NEAR(v[0], 10.0, 1e-9);
    EXPECT_NEAR(v[1], 21.5, 1e-9);
    // A position angle just west of north reads just below 360.
    v = numbers("sep 10 20 9.999 21");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], 1.0, 1e-3);
    EXPECT_GT(v[1], 359.9);
    EXPECT_LT(v[1], 360.0);

    v = numbers("project simple 83 22 5 84 22");
    EXPECT_EQ(v, (std::vector<double>{163.0, 199.0}));
    v = numbers("project ortho 0 0 5 0 0 --allsky");
    EXPECT_EQ(v, (std::vector<double>{640.0, 199.0}));
    v = numbers("project ortho 0 0 5 90.5 0");
    EXPECT_EQ(v, (std::vector<double>{0.0, 0.0}));
    v = numbers("project simple 0 0 5 0 90 --planetarium 135 35 2451545");
    EXPECT_EQ(v, (std::vector<double>{200.0, 77.0}));
    v = numbers("unproject 0 83 22 5 200 199");
    EXPECT_EQ(v, (std::vector<double>{83.0, 22.0}));
    v = numbers("unproject ortho 83 22 60 -300 199");
    EXPECT_EQ(v, (std::vector<double>{0.0, 0.0}));
}

TEST_F(CalcCoordinates, BadArgumentsExitWithTwo) {
    const char* const bad[] = {
        "precess 2451545 2451545 10",        // three numbers
        "precess 2451545 2451545 10 20 30",  // five
        "fk5to4 10 north",
        "b1950 2451545 10 20 1",             // no PMDEC
        "j2000 2451545 10 20 1 2 --equinox 1900",
        "j2000 2451545 10 20 1 2 --equinox",
        "j2000 2451545 10 20 1 2 --fast",
        "horizon 2451545 135 35 10",
        "sep 1 2 3 4e",
        "offset 1 2 3 inf",
        "project gnomonic 83 22 5 84 22",
        "project simple 83 22 0 84 22",      // no half range
        "project simple 83 22 5 84 22 --wide --allsky",
        "project simple 83 22 5 84 22 --planetarium 135 35",
        "unproject ortho 83 22 5 200.5 199", // pixels are integers
        "unproject ortho 83 22 5 200 40000", // past 16 bits
    };
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        const flow::RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: zeda-calc "), std::string::npos) << r.err;
    }
}
