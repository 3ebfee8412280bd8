// The bright-star reader against a YCBS.BIN the test writes: what is stored,
// what is drawn (the strict integer field window), the equinox and proper
// motion, ESC, the capacity and the missing file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/bright_star_reader.h"
#include "chart/star_atlas.h"
#include "catalog/reading_panel.h"
#include "catalog/spectral.h"
#include "chart/plotters.h"
#include "catalog_fixture.h"

namespace {

using catalog_test::ycbs_record;

struct Star {
    int ra, dec, mag, spectral, pmRa, pmDec;
};

class BrightStarReader : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        g_settings.directories[kYcbsDir] = dir_;
        stars_.assign(kBrightStarCapacity + 1, BrightStarRecord{});
        motions_.assign(kBrightStarCapacity + 1, BrightStarMotion{});
        chart(83.0, 22.0, 5.0, 65);
    }
    void write(const std::vector<Star>& list) {
        std::string bytes;
        for (const Star& s : list) bytes += ycbs_record(s.ra, s.dec, s.mag, s.spectral, s.pmRa, s.pmDec);
        catalog_test::write_bytes(dir_ + "/YCBS.BIN", bytes);
    }
    int read() { return read_bright_stars(stars_.data(), motions_.data()); }
    // The pixel of a stored position (1/40 degree, arc minutes).
    static void screen_of(int ra, int dec, int16_t* x, int16_t* y) { sky_to_screen(ra / 40.0, dec / 60.0, x, y); }

    std::vector<BrightStarRecord> stars_;
    std::vector<BrightStarMotion> motions_;
};

TEST_F(BrightStarReader, StoresEveryRecordAsReadAndDrawsTheField) {
    const std::vector<Star> list = {
        {3320, 1320, 60, 42, 100, -50},    // the chart centre
        {8000, -2000, 35, 21, -7, 12},     // far outside the field: stored, not drawn
        {3330, 1300, 58, 55, 0, 0},
        {-12, 5400, -14, 100, 32767, -32768},
    };
    write(list);
    ASSERT_EQ(read(), 4);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(stars_[i].ra, list[i].ra) << i;
        EXPECT_EQ(stars_[i].dec, list[i].dec) << i;
        EXPECT_EQ(stars_[i].mag, list[i].mag) << i;
        EXPECT_EQ(stars_[i].spectralCode, list[i].spectral) << i;
        EXPECT_EQ(motions_[i].pmRA, list[i].pmRa) << i;
        EXPECT_EQ(motions_[i].pmDec, list[i].pmDec) << i;
    }
    EXPECT_EQ(stars_[4].ra, 0);  // nothing beyond the count
    int16_t x, y;
    screen_of(3320, 1320, &x, &y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 199);
    EXPECT_EQ(pixel(x, y), 15);           // one pixel: 6.0 is within 1.0 of the 6.5 limit
    EXPECT_EQ(pixel(x + 1, y + 1), 0);
    screen_of(3330, 1300, &x, &y);
    EXPECT_EQ(pixel(x, y), 15);
    EXPECT_EQ(text_row(25).substr(0, 9 + dir_.size()), " Reading " + dir_);
    EXPECT_EQ(g_text.cells[24][1].colour, 15);
}

TEST_F(BrightStarReader, SpectralColoursWhenSwitchedOn) {
    g_settings.spectralColours = 1;
    write({{3320, 1320, 60, 42, 0, 0}});
    ASSERT_EQ(read(), 1);
    EXPECT_EQ(pixel(200, 199), spectral_colour(42));
}

TEST_F(BrightStarReader, StrictIntegerFieldWindow) {
    // A window inside the chart: R.A. 82..84 degrees, Decl. 21.5..22.5.
    g_settings.raMin = 82.0;    // 3280
    g_settings.raMax = 84.01;   // 3360.4 -> 3360
    g_settings.declMin = 21.5;  // 1290
    g_settings.declMax = 22.5;  // 1350
    const struct { int ra, dec; bool drawn; } cases[] = {
        {3280, 1320, false}, {3281, 1320, true}, {3359, 1320, true}, {3360, 1320, false},
        {3320, 1290, false}, {3320, 1291, true}, {3320, 1349, true}, {3320, 1350, false},
    };
    // One star per reading: neighbouring units share a pixel.
    for (const auto& c : cases) {
        gfx_clear_device();
        write({{c.ra, c.dec, 60, 40, 0, 0}});
        ASSERT_EQ(read(), 1);  // stored, drawn or not
        int16_t x, y;
        screen_of(c.ra, c.dec, &x, &y);
        ASSERT_GT(x, 0);
        ASSERT_GT(y, 0);
        EXPECT_EQ(pixel(x, y), c.drawn ? 15 : 0) << c.ra << " " << c.dec;
    }
}

TEST_F(BrightStarReader, NothingDrawnInTheAllSkyAndPlanetariumViews) {
    write({{3320, 1320, 60, 42, 0, 0}, {3330, 1300, 58, 55, 0, 0}});
    for (int view = 0; view < 2; ++view) {
        gfx_clear_device();
        g_settings.allSkyView = view == 0;
        g_settings.planetariumView = view == 1;
        ASSERT_EQ(read(), 2);
        EXPECT_EQ(stars_[1].ra, 3330);
        for (int yy = 0; yy < 400; ++yy)
            for (int xx = 0; xx < 400; ++xx) ASSERT_EQ(pixel(xx, yy), 0) << view;
    }
}

TEST_F(BrightStarReader, ChartEquinox) {
    // (83, 22) J2000.0 is (3289.92, 1317.86) in 1/40 degree and arc minutes at
    // B1950.0 (ERFA, eraPmat76), rounded to 3290 and 1318; (83, -22) is
    // (3298.85, -1322.11), rounded to the nearest -1322 as a northern star
    // would be. The identity rotation keeps -1320.
    write({{3320, 1320, 60, 42, 0, 0}, {3320, -1320, 60, 42, 0, 0}});
    const struct { int16_t equinox; double jd; int ra, dec, southDec; } cases[] = {
        {kEquinox2000, 2469807.5, 3320, 1320, -1320},
        {kEquinox1950, 2469807.5, 3290, 1318, -1322},
        {kEquinoxOrig, 2469807.5, 3290, 1318, -1322},
        {kEquinoxDate, kJdJ2000, 3320, 1320, -1320},
    };
    for (const auto& c : cases) {
        g_settings.equinox = c.equinox;
        g_settings.chartJD = c.jd;
        ASSERT_EQ(read(), 2);
        EXPECT_EQ(stars_[0].ra, c.ra) << c.equinox;
        EXPECT_EQ(stars_[0].dec, c.dec) << c.equinox;
        EXPECT_EQ(stars_[1].dec, c.southDec) << c.equinox;
    }
    // "Date" 50 years on lands near the same place as 1950 does 50 years back.
    g_settings.equinox = kEquinoxDate;
    g_settings.chartJD = 2469807.5;
    ASSERT_EQ(read(), 2);
    EXPECT_NEAR(stars_[0].ra, 3320 + (3320 - 3290), 1);
    EXPECT_NEAR(stars_[0].dec, 1320 + (1320 - 1318), 1);
}

TEST_F(BrightStarReader, ProperMotionSwitch) {
    // 1000 years after J2000.0: T = 1/60. 960 mas/yr gives 960 / 60 x 10 / 15
    // = 10.67 units of R.A. -> 11; -640 mas/yr gives -10.67 arc minutes -> -11.
    write({{3320, 1320, 60, 42, 960, -640}});
    const struct { int16_t on; double jd; int ra, dec; } cases[] = {
        {0, kJdJ2000 + 365242.5, 3320, 1320},
        {1, kJdJ2000 + 365242.5, 3331, 1309},
        {1, kJdJ2000, 3320, 1320},
    };
    for (const auto& c : cases) {
        g_settings.applyProperMotion = c.on;
        g_settings.chartJD = c.jd;
        ASSERT_EQ(read(), 1);
        EXPECT_EQ(stars_[0].ra, c.ra) << c.on << " " << c.jd;
        EXPECT_EQ(stars_[0].dec, c.dec) << c.on << " " << c.jd;
        EXPECT_EQ(motions_[0].pmRA, 960);  // motions as read
    }
}

// Motion that carries a star past a pole brings it down the other side,
// 12 hours away, never beyond +-90 degrees. The year 0: T = -1/30, so
// -32768 mas/yr is +1092 arc minutes.
TEST_F(BrightStarReader, MotionPastThePoleStaysOnTheSphere) {
    g_settings.applyProperMotion = 1;
    g_settings.chartJD = kJdJ2000 - 730485.0;
    write({{400, 5300, 60, 42, 0, -32768}, {400, -5300, 60, 42, 0, 32767}});
    ASSERT_EQ(read(), 2);
    EXPECT_EQ(stars_[0].dec, 5400 - (5300 + 1092 - 5400));
    EXPECT_EQ(stars_[0].ra, 400 + 7200);
    EXPECT_EQ(stars_[1].dec, -5400 + (5300 + 1092 - 5400));
    EXPECT_EQ(stars_[1].ra, 400 + 7200);
}

// Centre and range values far beyond reason (zeda.ini, the control panel)
// still give field bounds on the sphere on both sides, so the reader's
// integer window cannot overflow.
TEST_F(BrightStarReader, FieldBoundsOnTheSphereFromAnyCentreAndRange) {
    write({{3320, 1320, 60, 42, 0, 0}});
    const double nan = std::nan("");
    const struct { double ra, decl, half; } cases[] = {
        {-1e300, 22.0, 5.0}, {1e300, 22.0, 5.0}, {83.0, -1e300, 5.0}, {83.0, 1e300, 5.0},
        {83.0, 22.0, -1e300}, {83.0, 22.0, 1e300}, {-1e300, -1e300, -1e300}, {nan, nan, nan}, {-720.0, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        g_settings.centerRA = c.ra;
        g_settings.centerDecl = c.decl;
        g_settings.halfRange = c.half;
        compute_field_bounds(0);
        const ChartSettings& s = g_settings;
        EXPECT_TRUE(s.raMin >= 0.0 && s.raMin <= 360.0) << c.ra << " " << c.decl << " " << c.half << ": " << s.raMin;
        EXPECT_TRUE(s.raMax >= 0.0 && s.raMax <= 360.0) << c.ra << " " << c.decl << " " << c.half << ": " << s.raMax;
        EXPECT_TRUE(s.declMin >= -90.0 && s.declMin <= 90.0) << c.ra << " " << c.decl << " " << c.half;
        EXPECT_TRUE(s.declMax >= -90.0 && s.declMax <= 90.0) << c.ra << " " << c.decl << " " << c.half;
        EXPECT_EQ(read(), 1);
    }
}

int g_polls = 0;
int g_escAtPoll = 0;

TEST_F(BrightStarReader, EscapeKeepsWhatWasRead) {
    write({{3320, 1320, 60, 42, 0, 0}, {3330, 1300, 58, 55, 0, 0}, {3340, 1310, 58, 55, 0, 0},
           {3350, 1310, 58, 55, 0, 0}});
    g_polls = 0;
    g_escAtPoll = 3;
    headless_set_poll_hook([](int waiting) {
        if (waiting) return;
        if (++g_polls == g_escAtPoll) {
            headless_push_key(27);
            headless_push_key('z');
        }
    });
    EXPECT_EQ(read(), 2);
    EXPECT_EQ(stars_[1].ra, 3330);
    EXPECT_EQ(stars_[2].ra, 0);
    headless_set_poll_hook(nullptr);
    EXPECT_FALSE(key_hit());
}

TEST_F(BrightStarReader, CapacityOf9100) {
    std::vector<Star> list(kBrightStarCapacity + 5, Star{100, 100, 50, 40, 0, 0});
    list[kBrightStarCapacity - 1].ra = 777;
    list[kBrightStarCapacity].ra = 888;
    write(list);
    EXPECT_EQ(read(), kBrightStarCapacity);
    EXPECT_EQ(stars_[kBrightStarCapacity - 1].ra, 777);
    EXPECT_EQ(stars_[kBrightStarCapacity].ra, 0);
}

TEST_F(BrightStarReader, MissingFileIsReported) {
    g_settings.directories[kYcbsDir] = dir_ + "/nowhere";
    headless_push_key(' ');
    EXPECT_EQ(read(), 0);
    const std::string message = " " + dir_ + "/nowhere\\YCBS.BIN not found.";
    EXPECT_EQ(text_row(24).substr(0, message.size()), message);
    EXPECT_EQ(text_row(25).substr(0, 15), " Push any key!!");
    EXPECT_FALSE(key_hit());
}

// A field across 0h draws the stars on both sides, as read and as redrawn
// from the tables (the fast Simple path above a half range of 5).
TEST_F(BrightStarReader, AFieldAcrossRaZeroDrawsBothSides) {
    const std::vector<Star> list = {{14398, 0, 68, 40, 0, 0}, {0, 30, 68, 40, 0, 0}, {30, -30, 68, 40, 0, 0},
                                    {14370, 20, 68, 40, 0, 0}};
    write(list);
    for (double halfRange : {1.5, 6.0}) {
        for (double centre : {0.5, 359.5}) {
            gfx_clear_device();
            chart(centre, 0.0, halfRange, 80);
            ASSERT_EQ(read(), 4);
            for (int pass = 0; pass < 2; ++pass) {
                for (const Star& st : list) {
                    int16_t x, y;
                    screen_of(st.ra, st.dec, &x, &y);
                    ASSERT_TRUE(x > 0 && x < 399 && y > 0 && y < 399) << centre << " " << st.ra;
                    // The fast path may place a star a pixel from sky_to_screen.
                    int lit = 0;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy) lit += pixel(x + dx, y + dy) == 15;
                    EXPECT_GT(lit, 0) << "pass " << pass << " centre " << centre << " half " << halfRange
                                               << " ra " << st.ra;
                }
                gfx_clear_device();
                plot_bright_stars(stars_.data(), motions_.data(), 4);
            }
        }
    }
}

// At 6h +60 with a range of 40 the top corners of Ortho, Radial and Para
// lie far outside an R.A. half-width taken at the centre's declination.
TEST_F(BrightStarReader, HighDeclinationCornersAreRead) {
    for (int16_t type : {kMapOrtho, kMapRadial, kMapPara}) {
        chart(90.0, 60.0, 20.0, 80);
        g_settings.mapType = type;
        // A star in each top corner, found by projecting a grid of the sky;
        // both lie more than the centre's half-width (20 / cos 60 x 1.2 + 1
        // = 49 degrees) from 6h.
        std::vector<Star> list;
        for (int side = 0; side < 2; ++side) {
            bool found = false;
            for (int ra = 0; ra < 14400 && !found; ra += 10)
                for (int dec = 3300; dec < 5400 && !found; dec += 10) {
                    int16_t x, y;
                    screen_of(ra, dec, &x, &y);
                    const bool corner = y > 4 && y < 30 && (side == 0 ? (x > 4 && x < 30) : (x > 369 && x < 395));
                    if (!corner) continue;
                    EXPECT_GT(std::abs(ra / 40.0 - 90.0), 49.0) << type;
                    list.push_back({ra, dec, 68, 40, 0, 0});
                    found = true;
                }
            ASSERT_TRUE(found) << type << " side " << side;
        }
        write(list);
        gfx_clear_device();
        ASSERT_EQ(read(), 2);
        for (const Star& st : list) {
            int16_t x, y;
            screen_of(st.ra, st.dec, &x, &y);
            ASSERT_TRUE(x > 0 && x < 399 && y > 0 && y < 399) << type << " " << st.ra;
            EXPECT_EQ(pixel(x, y), 15) << "type " << type << " ra " << st.ra / 40.0 << " dec " << st.dec / 60.0;
        }
    }
    // A field that holds the pole reads every R.A.
    chart(0.0, 85.0, 10.0, 80);
    EXPECT_EQ(g_settings.raMin, 0.0);
    EXPECT_EQ(g_settings.raMax, 360.0);
}

}  // namespace
