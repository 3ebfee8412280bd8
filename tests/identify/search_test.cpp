// Search by name over fixture files: matches, Next and Back, the order of the
// files, the result lines, and what an unmatched or cancelled search leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "identify/search.h"
#include "shell/chart_settings.h"
#include "tests/support/flow_support.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace fs = std::filesystem;

namespace {

// The dialog's corner as the main screen opens it; the result lines are
// placed for it.
constexpr int kX = 2, kY = 50;

// Points strictly inside the result box's buttons.
struct Point {
    int x, y;
};
constexpr Point kNext{kX + 60, kY + 258}, kBack{kX + 120, kY + 258}, kOk{kX + 60, kY + 293},
    kCancel{kX + 120, kY + 293};

// What the screen and the chart centre were when the search waited for a choice.
struct Shown {
    double ra, dec;
    std::vector<uint8_t> page;
};

// Clicks applied one per wait: the state is taken when the search waits (a
// waiting poll with no key left), then the button goes down and up.
struct Clicker {
    std::vector<Point> clicks;
    size_t next = 0;
    int phase = 0;  // polls into the current click
    std::vector<Shown> shown;
};
Clicker g_clicker;

void clicker_poll(int waiting) {
    Clicker& c = g_clicker;
    if (!waiting || host_key_available() || c.next >= c.clicks.size()) return;
    const Point p = c.clicks[c.next];
    if (c.phase == 0) {
        Shown s{g_settings.centerRA, g_settings.centerDecl, {}};
        s.page.assign(&g_screen.pages[0][0][0], &g_screen.pages[0][0][0] + sizeof g_screen.pages[0]);
        c.shown.push_back(std::move(s));
    }
    headless_set_mouse_position(p.x, p.y);
    headless_set_buttons(c.phase >= 2 && c.phase < 4 ? 1 : 0, 0);
    if (++c.phase == 5) {
        c.phase = 0;
        ++c.next;
    }
}

// Whether the result line at (x, y) of a shown screen reads exactly text:
// the same text drawn over the box's colour on the other page gives the
// same pixels along the line's 8 rows.
bool line_reads(const Shown& s, int x, int y, const std::string& text) {
    gfx_set_active_page(1);
    gfx_set_fill_style(kSolidFill, 11);
    gfx_bar(kX + 3, y, kX + 247, y + 7);
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(0);
    gfx_out_text_xy(x, y, text.c_str());
    gfx_set_active_page(0);
    for (int row = y; row < y + 8; ++row)
        for (int col = kX + 3; col <= kX + 247; ++col)
            if (s.page[static_cast<size_t>(row) * kScreenWidth + col] != g_screen.pages[1][row][col]) return false;
    return true;
}

std::string ngc_file() {
    const char* lines[] = {
        "  100Z00100+1000 1.015",  // 0: a code not in the table
        "  224X00427+4116 178 4",  // 1: 224 after two blanks (read 00224)
        "I 224X02248-1234 0.915",  // 2
        "N2240O06330+3500 5.0 8",  // 3
        " 7224P22100-0030 1.213",  // 4: -0 degrees 30 minutes
        "  300G00300+2000 2.012p", // 5: a photographic magnitude
    };
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

// A COMET.DAT line (256 characters and LF) whose name holds 224.
std::string comet_line() {
    std::string l =
        "1986 1P    86 Feb.  5.89532  0.5859781 0.967143        111.33249  58.42008 162.2626994 Feb. 17       "
        "JPL J863/77                    224P/Test                      5.5 10.0 13.6  5.0 1P/Halley, HTC";
    l.resize(256, ' ');
    return l + "\n";
}

std::string mpla_line() {
    std::string l =
        "    1 Ceres           2459800.50   3.33 0.12 334.32717  73.53163  80.26644  10.58680 0.0786358 "
        "0.21418055  2.7666190 1 Ceres (A801 AA), MBA";
    l.resize(161, ' ');
    return l + "\n";
}

// A GCVS.DAT line of 158 characters: name at 7, B1950 position at 16..26,
// the magnitudes at 75 and 83.
std::string gcvs_line(const char* name, const char* pos) {
    std::string l(158, ' ');
    l.replace(0, 6, "010001");
    l.replace(7, std::strlen(name), name);
    l.replace(16, std::strlen(pos), pos);
    l.replace(75, 4, " 5.8");
    l.replace(83, 4, "14.8");
    return l + "\r\n";
}

class Search : public ::testing::Test {
protected:
    fs::path dir;
    ChartSettings saved;
    void SetUp() override {
        saved = g_settings;
        settings_reset(&g_settings);
        g_settings.equinox = kEquinox2000;
        g_settings.chartJD = 2460000.5;
        host_open();
        gfx_open(0);
        text_clear();
        while (host_key_available()) host_key_take();
        dir = flow::scratch_dir("search-" + std::to_string(++count));
        flow::write_file(dir / "NGC2000.DAT", ngc_file());
        flow::write_file(dir / "COMET.DAT", std::string("\n").append(comet_line()));
        flow::write_file(dir / "MPLA.DAT", mpla_line());
        g_settings.directories[kNgcIcDir] = dir.string();
        g_settings.directories[kCometDir] = dir.string();
        g_settings.directories[kMpDir] = dir.string();
        g_settings.directories[kGcvs4Dir] = dir.string();
        for (int& s : g_searchSwitches) s = 0;
        g_settings.centerRA = 123.0;
        g_settings.centerDecl = -45.0;
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        headless_set_buttons(0, 0);
        g_settings = saved;
        host_close();
        fs::remove_all(dir);
    }
    static inline int count = 0;

    // search_run with the keyword typed and the clicks made at its waits.
    // Keys after the keyword answer the prompts that follow.
    int run(const std::string& keyword, std::vector<Point> clicks, const std::string& keysAfter = "") {
        g_clicker = Clicker{};
        g_clicker.clicks = std::move(clicks);
        headless_set_buttons(0, 0);
        headless_set_poll_hook(&clicker_poll);
        for (char c : keyword) headless_push_key(c);
        headless_push_key(kKeyReturn);
        for (char c : keysAfter) headless_push_key(c);
        testing::internal::CaptureStdout();
        const int result = search_run(kX, kY);
        testing::internal::GetCapturedStdout();
        headless_set_poll_hook(nullptr);
        return result;
    }
    const std::vector<Shown>& shown() const { return g_clicker.shown; }
};

TEST_F(Search, KeywordFindsEveryNameHoldingItAndNextGoesOn) {
    g_searchSwitches[kSearchNgcIc] = 1;
    EXPECT_EQ(run("224", {kNext, kNext, kNext, kOk}), 1);
    ASSERT_EQ(shown().size(), 4u);
    const double want[4][2] = {{(42.7 / 60) * 15, 41 + 16 / 60.0},
                               {(2 + 24.8 / 60) * 15, -(12 + 34 / 60.0)},
                               {(6 + 33.0 / 60) * 15, 35.0},
                               {(22 + 10.0 / 60) * 15, -0.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(shown()[i].ra, want[i][0], 1e-9) << i;
        EXPECT_NEAR(shown()[i].dec, want[i][1], 1e-9) << i;
    }
    const Shown& m31 = shown()[0];
    EXPECT_TRUE(line_reads(m31, 8, 176, "  224"));
    EXPECT_TRUE(line_reads(m31, 8, 192, "R.A.  :00h42m42.00s"));
    EXPECT_TRUE(line_reads(m31, 8, 208, "Decl. :+41\33716'00.0\""));
    EXPECT_TRUE(line_reads(m31, 16, 224, "mag   :40"));
    EXPECT_TRUE(line_reads(m31, 16, 240, "dia   :178.0'"));
    EXPECT_TRUE(line_reads(m31, 16, 256, "Ref.  :Galaxy"));
    EXPECT_TRUE(line_reads(shown()[2], 16, 256, "Ref.  :Open cluster"));
    // -0 degrees 30 minutes keeps its minus sign.
    EXPECT_TRUE(line_reads(shown()[3], 8, 208, "Decl. :-00\33730'00.0\""));
    EXPECT_TRUE(line_reads(shown()[3], 16, 224, "mag   :130"));
    EXPECT_TRUE(line_reads(shown()[3], 16, 256, "Ref.  :Planetary nebula"));
    // The accepted object is the chart centre.
    EXPECT_NEAR(g_settings.centerRA, 332.5, 1e-9);
    EXPECT_NEAR(g_settings.previousCenterDecl, -0.5, 1e-9);
    EXPECT_NEAR(g_settings.sinCenterDecl, std::sin(-0.5 * M_PI / 180), 1e-12);
}

TEST_F(Search, BackShowsThePreviousMatchAndStopsAtTheFirstRecord) {
    g_searchSwitches[kSearchNgcIc] = 1;
    // Third match, Back: the second again; Back at the first match scans back
    // to the first record and on forward to the first match again.
    EXPECT_EQ(run("224", {kNext, kNext, kBack, kBack, kBack, kNext, kCancel}), 0);
    ASSERT_EQ(shown().size(), 7u);
    const double ra[7] = {shown()[0].ra, shown()[1].ra, shown()[2].ra, shown()[3].ra,
                          shown()[4].ra, shown()[5].ra, shown()[6].ra};
    EXPECT_NEAR(ra[3], ra[1], 1e-12) << "Back after the third match shows the second";
    EXPECT_NEAR(ra[4], ra[0], 1e-12);
    EXPECT_NEAR(ra[5], ra[0], 1e-12) << "no record before the first";
    EXPECT_NEAR(ra[6], ra[1], 1e-12) << "Next goes forward again";
    EXPECT_NE(ra[0], ra[1]);
}

TEST_F(Search, PhotographicMagnitudeAndUnknownTypeCode) {
    g_searchSwitches[kSearchNgcIc] = 1;
    EXPECT_EQ(run("100", {kCancel}), 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(line_reads(shown()[0], 8, 176, "  100"));
    EXPECT_TRUE(line_reads(shown()[0], 16, 256, "Ref.  :"));
    EXPECT_EQ(run("300", {kCancel}), 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(line_reads(shown()[0], 8, 176, "  300"));
    EXPECT_TRUE(line_reads(shown()[0], 16, 224, "mag   :120"));
    EXPECT_TRUE(line_reads(shown()[0], 16, 240, "dia   :  2.0'"));
}

TEST_F(Search, NgcRunsBeforeTheCometSearchWhoseResultIsReturned) {
    g_searchSwitches[kSearchNgcIc] = 1;
    g_searchSwitches[kSearchComet] = 1;
    EXPECT_EQ(run("224", {kOk, kCancel}), 0);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_NEAR(shown()[0].ra, (42.7 / 60) * 15, 1e-9);

    CometLine c;
    ASSERT_EQ(parse_comet_line(comet_line(), g_settings.orbitEquinox, 0, &c), 1);
    double sunDistance = 0.0;
    const Vec3 sun = sun_from_site(g_settings.chartJD, g_settings.site, &sunDistance);
    double ra = 0.0, dec = 0.0, r = 0.0, delta = 0.0;
    ASSERT_EQ(orbit_sky_position(g_settings.chartJD, c.elements, sun, &ra, &dec, &r, &delta), 1);
    EXPECT_NEAR(shown()[1].ra, ra, 1e-9);
    EXPECT_NEAR(shown()[1].dec, dec, 1e-9);
    EXPECT_TRUE(line_reads(shown()[1], 8, 176, c.secondDesignation + "224P/Test" + std::string(19, ' ')));
    char text[64];
    std::snprintf(text, sizeof text, "Delta :%6.3lf", delta);
    EXPECT_TRUE(line_reads(shown()[1], 8, 224, text));
    std::snprintf(text, sizeof text, "Radius:%6.3lf", r);
    EXPECT_TRUE(line_reads(shown()[1], 8, 240, text));
    std::snprintf(text, sizeof text, "m1    :%+5.1lf", 5.5 + 5 * std::log10(delta) + 10 * std::log10(r));
    EXPECT_TRUE(line_reads(shown()[1], 8, 256, text));

    // Accepting both: the comet is the centre.
    EXPECT_EQ(run("224", {kOk, kOk}), 1);
    EXPECT_NEAR(g_settings.centerRA, ra, 1e-9);
}

TEST_F(Search, MinorPlanetAndVariableStarLines) {
    g_searchSwitches[kSearchMpla] = 1;
    EXPECT_EQ(run("Ceres", {kOk}), 1);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(line_reads(shown()[0], 8, 176, "    1 Ceres           2"));
    MinorPlanetLine p;
    ASSERT_EQ(parse_minor_planet_line(mpla_line(), g_settings.orbitEquinox, &p), 1);
    double sunDistance = 0.0;
    const Vec3 sun = sun_from_site(g_settings.chartJD, g_settings.site, &sunDistance);
    double ra = 0.0, dec = 0.0, r = 0.0, delta = 0.0;
    ASSERT_EQ(orbit_sky_position(g_settings.chartJD, p.elements, sun, &ra, &dec, &r, &delta), 1);
    EXPECT_NEAR(g_settings.centerRA, ra, 1e-9);
    char text[64];
    std::snprintf(text, sizeof text, "mag   :%+5.1lf",
                  minor_planet_magnitude(3.33, 0.12, r, delta, phase_angle(sunDistance, r, delta)));
    EXPECT_TRUE(line_reads(shown()[0], 8, 256, text));

    // GCVS4.TXT stands in when GCVS.DAT is missing; positions are B1950.
    g_searchSwitches[kSearchMpla] = 0;
    g_searchSwitches[kSearchGcvs4] = 1;
    g_settings.equinox = kEquinox1950;
    flow::write_file(dir / "GCVS4.TXT", gcvs_line("R   And", "002124+3818") + gcvs_line("S   And", "004006+4100"));
    EXPECT_EQ(run("S0", {kOk}), 1);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NEAR(g_settings.centerRA, (0 + 40 / 60.0 + 6 / 3600.0) * 15, 1e-9);
    EXPECT_NEAR(g_settings.centerDecl, 41.0, 1e-9);
    EXPECT_TRUE(line_reads(shown()[0], 8, 176, "S   And "));
    EXPECT_TRUE(line_reads(shown()[0], 8, 224, "05.8 - 14.8"));
}

TEST_F(Search, NoMatchMissingFileAndEscLeaveTheCentre) {
    g_searchSwitches[kSearchNgcIc] = 1;
    EXPECT_EQ(run("999", {}), 0);
    EXPECT_EQ(g_settings.centerRA, 123.0);
    EXPECT_EQ(g_settings.centerDecl, -45.0);
    EXPECT_EQ(text_row(11).substr(0, 29), std::string(29, ' ')) << "the keyword is blanked";

    g_searchSwitches[kSearchNgcIc] = 0;
    g_searchSwitches[kSearchUnmp] = 1;  // UNMPDIR not set, no UNMP.DAT here
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    EXPECT_EQ(run("1927", {}, "x"), 0);  // a key for "Push any key!!"
    fs::current_path(old);
    EXPECT_NE(text_row(24).find("UNMP.DAT not found."), std::string::npos) << text_row(24);

    // ESC gives an empty keyword: nothing is searched, the screen comes back.
    g_searchSwitches[kSearchNgcIc] = 1;
    const std::vector<uint8_t> before(&g_screen.pages[0][0][0], &g_screen.pages[0][0][0] + sizeof g_screen.pages[0]);
    g_clicker = Clicker{};
    headless_push_key(kKeyEsc);
    EXPECT_EQ(search_run(kX, kY), 0);
    EXPECT_TRUE(std::memcmp(before.data(), g_screen.pages[0], before.size()) == 0);
    EXPECT_EQ(g_settings.centerRA, 123.0);
}

}  // namespace
