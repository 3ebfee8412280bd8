// zeda-calc orbit, run as a user runs it on small element files: the place
// it prints is the one the chart readers compute in this process, the
// options reach the computation, and bad input gives the exit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "shell/chart_settings.h"
#include "tests/support/flow_support.h"

namespace {

// Each test starts the zeda-calc binary in a scratch directory that holds two small element files,
// and printed() turns its output into a Place. expected() parses the same line text and places it
// in this process, and expect_place() compares the two. Because expected() resets and changes the
// global g_settings, the fixture saves them before each test and puts them back afterwards.
std::string calc() { return flow::bin_dir() + "/tools/zeda-calc"; }

const char kEros[] =
    "  433 Eros            2459800.50  10.31 0.46  66.84000 178.90000 304.30000  10.83000 0.2227000 0.55970000  "
    "1.4580000 433 Eros (A898 PA), AMO                     \n";
const char kHalley[] =
    "1986 1P    86 Feb.  9.45890  0.5871000 0.967277        111.84660  58.14390 162.23930\n";

struct Place {
    double ra, dec, delta, r, mag;
};

Place printed(const std::string& out) {
    // Zeroed first, so that after output that is empty or breaks off early the fields not reached
    // hold 0 instead of garbage.
    Place p{};
    std::istringstream in(out);
    in >> p.ra >> p.dec >> p.delta >> p.r >> p.mag;
    return p;
}

class CalcOrbit : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_settings;
        dir_ = flow::scratch_dir("calc-orbit");
        flow::write_file(dir_ / "MPLA.DAT", std::string("\n") + kEros);
        flow::write_file(dir_ / "comet.dat", kHalley);
    }
    void TearDown() override {
        g_settings = saved_;
        std::filesystem::remove_all(dir_);
    }
    flow::RunResult run(const std::string& args) { return flow::run_in(dir_, calc() + " orbit " + args); }

    // The place computed here as the readers compute it.
    static Place expected(const char* line, bool comet, JulianDay jd, int16_t equinox, const ObserverSite& site) {
        // Starting from the defaults keeps an equinox set by an earlier call out of this one.
        settings_reset(&g_settings);
        g_settings.equinox = equinox;
        MinorPlanetLine m;
        CometLine c;
        if (comet)
            parse_comet_line(line, kOrbitEquinox2000, 0, &c);
        else
            parse_minor_planet_line(line, kOrbitEquinox2000, &m);
        double sunDistance = 0.0;
        const Vec3 sun = sun_from_site(jd, site, &sunDistance);
        Place p{};
        // The distance r comes before delta here, while the program prints delta first.
        orbit_sky_position(jd, comet ? c.elements : m.elements, sun, &p.ra, &p.dec, &p.r, &p.delta);
        p.mag = comet ? comet_magnitude(c.magnitude[0], c.magnitude[1], p.r, p.delta)
                      : minor_planet_magnitude(m.h, m.g, p.r, p.delta, phase_angle(sunDistance, p.r, p.delta));
        return p;
    }
    // The tolerances are close to the resolution of a double, so the program has to print nearly
    // all digits: a value rounded to six decimals can be off by 5e-7 and would fail.
    static void expect_place(const Place& got, const Place& want, const char* what) {
        EXPECT_NEAR(got.ra, want.ra, 1e-12) << what;
        EXPECT_NEAR(got.dec, want.dec, 1e-12) << what;
        EXPECT_NEAR(got.delta, want.delta, 1e-14) << what;
        EXPECT_NEAR(got.r, want.r, 1e-14) << what;
        EXPECT_NEAR(got.mag, want.mag, 1e-12) << what;
    }

    std::filesystem::path dir_;
    ChartSettings saved_;
};

TEST_F(CalcOrbit, PrintsThePlaceTheReadersCompute) {
    const ObserverSite home;  // 135 E, 35 N, 0 m
    flow::RunResult r = run("MPLA.DAT 2 2459800.5");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expect_place(printed(r.out), expected(kEros, false, 2459800.5, kEquinox2000, home), "Eros, 2000");

    r = run("MPLA.DAT 2 2459800.5 --equinox 1950 --site 139.7 35.7 40");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ObserverSite tokyo;
    tokyo.longitude = 139.7 * kRadPerDeg;
    tokyo.latitude = 35.7 * kRadPerDeg;
    tokyo.height = 40.0;
    const Place e1950 = expected(kEros, false, 2459800.5, kEquinox1950, tokyo);
    expect_place(printed(r.out), e1950, "Eros, 1950, Tokyo");
    // Half a degree of precession between the two equinoxes.
    EXPECT_GT(std::fabs(printed(r.out).ra - expected(kEros, false, 2459800.5, kEquinox2000, tokyo).ra), 0.5);

    // A file named like the comet file holds comet lines.
    r = run("comet.dat 1 2446470.5");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expect_place(printed(r.out), expected(kHalley, true, 2446470.5, kEquinox2000, home), "Halley");
    // A check that does not rest on the readers: the line gives 0.5871 for February 9.4589, and JD
    // 2446470.5 is February 9.0, half a day earlier, so r must be close to that minimum.
    EXPECT_LT(printed(r.out).r, 0.6);
}

TEST_F(CalcOrbit, BadInputExitCodes) {
    const struct {
        const char* args;
        // Only the file that does not exist gives 1; a line number, date or option that cannot be
        // used gives 2.
        int code;
    } cases[] = {
        {"NONE.DAT 1 2459800.5", 1},             // no such file
        {"MPLA.DAT 1 2459800.5", 2},             // a blank line
        {"MPLA.DAT 3 2459800.5", 2},             // beyond the end
        {"MPLA.DAT 0 2459800.5", 2},
        {"MPLA.DAT 2 tomorrow", 2},
        {"MPLA.DAT 2 2459800.5 --equinox 1900", 2},
        {"MPLA.DAT 2 2459800.5 --site 135 95 0", 2},
        {"MPLA.DAT 2 2459800.5 --site 135", 2},
        {"MPLA.DAT 2", 2},
        {"MPLA.DAT 2 2459800.5 --frobnicate", 2},
    };
    for (const auto& c : cases) {
        const flow::RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
}

}  // namespace
