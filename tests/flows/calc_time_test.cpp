// zeda-calc's calendar and time commands, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/flow_support.h"

namespace {

std::string calc() { return flow::bin_dir() + "/tools/zeda-calc"; }

// The single number printed, with a check that it is one full line.
double number_of(const flow::RunResult& r) {
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    char* end = nullptr;
    const double v = std::strtod(r.out.c_str(), &end);
    EXPECT_EQ(std::string(end), "\n") << r.out;
    return v;
}

class CalcTime : public ::testing::Test {
protected:
    void SetUp() override { dir_ = flow::scratch_dir("calc-time"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    flow::RunResult run(const std::string& args) { return flow::run_in(dir_, calc() + " " + args); }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(CalcTime, EachCommandPrintsItsResult) {
    // Full precision: the millionth of a day below 0h survives the printing.
    EXPECT_NEAR(number_of(run("jd 2000 1 1 0 0 0")), 2451544.499999, 1e-9);
    EXPECT_NEAR(number_of(run("jd 1582 10 10 0 0 0")), 2299155.499999, 1e-9);  // read as Gregorian: September 30
    EXPECT_NEAR(number_of(run("gmst 2451545.0")) * 57.29577951308232, 280.4599, 0.0001);
    EXPECT_NEAR(number_of(run("deltat 2415020.6")), -0.00005, 1e-15);
    EXPECT_NEAR(number_of(run("moonage 2451550.26")), 0.13, 0.01);
    EXPECT_NEAR(number_of(run("lst 2451545.0 135")), 280.4599 + 135.0 - 360.0, 0.0001);
    EXPECT_NEAR(number_of(run("lst 2451545.0 -90.5")), 280.4599 - 90.5, 0.0001);

    const flow::RunResult cal = run("cal 2451544.499999");
    EXPECT_EQ(cal.exitCode, 0) << cal.err;
    EXPECT_EQ(cal.out, "2000 1 1 0 0 0\n");
    EXPECT_EQ(run("cal -0.000001").out, "-4712 1 1 12 0 0\n");
}

TEST_F(CalcTime, BadArgumentsExitWithTwo) {
    const char* const bad[] = {
        "",                      // no command
        "julian 2451545",        // unknown command
        "jd 2000 1 1 0 0",       // five fields
        "jd 2000 1 1.5 0 0 0",   // not an integer
        "jd 2000 1 1 0 0 70000", // past 16 bits
        "cal",                   // no JD
        "cal 2451545x",          // trailing garbage
        "cal nan",               // not finite
        "gmst 2451545 1",        // one too many
        "deltat ''",             // empty word
        "moonage abc",
        "lst 2451545",           // no longitude
        "lst 2451545 east",
    };
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        const flow::RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
    // A wrong count names the command and shows its usage.
    const flow::RunResult r = run("lst 1");
    EXPECT_NE(r.err.find("zeda-calc: lst:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: zeda-calc lst JD LONGITUDE_DEG"), std::string::npos) << r.err;
}
