// The catalogue plotters on records the tests make: acceptance, magnitude
// limit, the bright-star field window and fast path, colours (base,
// spectral, mono), proper-motion lines, every catalogue's symbol and its
// labels at their offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "chart/plotters.h"
#include "chart/symbols.h"
#include "chart_drawing.h"

namespace {

// The fixture's chart must be centred here, because the tests take kX and kY as the pixel of this
// position. Right ascension grows to the left, so a star at kRa + 1 lands at an x below 200.
constexpr double kRa = 83.0, kDec = 22.0;  // the chart centre, pixel (200, 199)
constexpr int kX = 200, kY = 199;

// Positions are stored in steps of 1e-7 degree. Right ascension needs the unsigned form, since 360
// degrees is 3,600,000,000 and exceeds the int32_t range. The argument must not be negative, as
// that conversion to an unsigned type is undefined.
uint32_t units(double deg) { return static_cast<uint32_t>(deg * 10000000.0); }
// Signed for declinations: -90 degrees becomes -900,000,000, which fits. The cast drops any
// fraction of a step towards zero.
int32_t sunits(double deg) { return static_cast<int32_t>(deg * 10000000.0); }

// These sets hold offsets from the centre pixel, in the form drawn_around returns. The block has
// no centre of its own: it grows right and down from the plotted pixel, so checking (kX, kY) alone
// still hits it.
const PixelSet kBlock = pixel_set({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
const PixelSet kDiamond = pixel_set({{0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}});
const PixelSet kCross = pixel_set({{0, 0}, {-1, -1}, {1, 1}, {-2, -2}, {2, 2}, {-1, 1}, {1, -1}, {-2, 2}, {2, -2}});
// Outline only: the 16 border pixels of a 5 by 5 square. An exact comparison therefore also fails
// if the inside is filled.
const PixelSet kSquare = pixel_set({{-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2},
                                    {2, 2}, {-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1}});

// An expected piece of text at absolute screen pixels, so callers add the catalogue's offset to
// the star's pixel themselves.
struct Label {
    int x, y;
    std::string text;
};

class Plotters : public ChartDrawing {
protected:
    void SetUp() override {
        ChartDrawing::SetUp();
        gfx_set_text_style(kSmallFont, kHorizDir, 4);  // as the view selects for plotting
    }

    // Takes source then destination, the reverse of memcpy. The two pages must differ, because
    // memcpy does not allow overlapping memory.
    static void copy_page(int from, int to) { std::memcpy(g_screen.pages[to], g_screen.pages[from], sizeof g_screen.pages[0]); }

    // Plots with the options off, adds the expected labels in colour on top
    // (page 1), then plots again with the options on (page 0): both pages
    // must be the same to the pixel.
    static void expect_labels(const std::function<void()>& plot, const std::function<void()>& optionsOn,
                              const std::vector<Label>& labels, int colour, const char* what) {
        // This first pass supplies the symbol itself, so the expected page needs only the labels
        // added and a caller never has to describe the symbol's pixels.
        fill_page(0);
        plot();
        copy_page(0, 1);
        gfx_set_active_page(1);
        gfx_set_colour(colour);
        for (const Label& l : labels) gfx_out_text_xy(l.x, l.y, l.text.c_str());
        // Page 0 has to be active again before the second plot, or it would draw over the expected
        // picture on page 1.
        gfx_set_active_page(0);
        fill_page(0);
        // Nothing here turns the options off again, so they stay set for whatever the same test
        // plots next.
        optionsOn();
        plot();
        // Differences are summed and checked once, so a misplaced label gives one failure with a
        // pixel count instead of one failure per pixel.
        long differ = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) differ += g_screen.pages[0][y][x] != g_screen.pages[1][y][x];
        EXPECT_EQ(differ, 0) << what;
    }
};

// Packs a star into the catalogue's small integers: right ascension in 1/40 degree, declination in
// arc minutes, magnitude in tenths. For 83.0, 22.0 and 5.5 that is 3320, 1320 and 55. Magnitudes
// must stay within int8_t, so at most 12.7.
BrightStarRecord bright_star(double ra, double dec, int mag, int code = 0) {
    BrightStarRecord r{};
    // Rounding instead of truncating keeps a product that falls just under a whole number from
    // slipping to the next lower step.
    r.ra = static_cast<int16_t>(std::lround(ra * 40));
    r.dec = static_cast<int16_t>(std::lround(dec * 60));
    r.mag = static_cast<int8_t>(mag);
    r.spectralCode = static_cast<uint8_t>(code);
    return r;
}

TEST_F(Plotters, BrightStarLimitAndShape) {
    // The second star is a tenth of a magnitude past the limit of 6.5 and one degree away, so if
    // it were drawn it would add pixels to the set compared below.
    BrightStarRecord stars[2] = {bright_star(kRa, kDec, 55), bright_star(kRa + 1, kDec, 66)};
    BrightStarMotion motions[2] = {};
    plot_bright_stars(stars, motions, 2);
    EXPECT_EQ(drawn_anywhere(), (PixelSet{{200, 199}, {201, 199}, {200, 200}, {201, 200}}))
        << "L - 10 is a block; 6.6 is fainter than the limit";
    EXPECT_EQ(px(kX, kY), 15);
}

TEST_F(Plotters, BrightStarFieldWindow) {
    ChartSettings& s = g_settings;
    // The window is narrower than the visible chart, so a star can be on screen and still be
    // outside the field.
    s.raMin = 82.0;
    s.raMax = 84.0;
    s.declMin = 20.0;
    s.declMax = 24.0;
    // On the chart but outside the window; and exactly on the lower R.A.
    // bound (inclusive).
    BrightStarRecord stars[2] = {bright_star(84.5, kDec, 30), bright_star(82.0, kDec, 30)};
    BrightStarMotion motions[2] = {};
    int16_t outX, outY, edgeX, edgeY;
    sky_to_screen(84.5, kDec, &outX, &outY);
    sky_to_screen(82.0, kDec, &edgeX, &edgeY);
    // Both stars must fall on the chart. Otherwise the empty pixel checked next could come from
    // screen clipping and would say nothing about the window.
    ASSERT_TRUE(outX > 0 && edgeX < 399);

    plot_bright_stars(stars, motions, 2);
    EXPECT_EQ(px(outX, outY), 0);
    // 82.0 is 3280 steps of 1/40 degree, so the record reproduces the bound exactly and this
    // really tests equality with raMin.
    EXPECT_EQ(px(edgeX, edgeY), 15);

    // Each row lifts the window by one condition alone: the first sets raWraps and keeps declMin
    // at 20, the second clears raWraps and lowers declMin to -70. The star at 84.5, skipped above,
    // must then appear.
    const struct {
        const char* what;
        int16_t raWraps;
        double declMin;
    } open[] = {{"field wraps in R.A.", 1, 20.0}, {"field reaches Decl. -70", 0, -70.0}};
    for (const auto& o : open) {
        fill_page(0);
        s.raWraps = o.raWraps;
        s.declMin = o.declMin;
        plot_bright_stars(stars, motions, 2);
        EXPECT_EQ(px(outX, outY), 15) << o.what;
    }
}

TEST_F(Plotters, BrightStarFastPathAboveFiveDegrees) {
    // halfRange 10 with a centre off the 1/40-degree grid: the fast path
    // rounds the centre, sky_to_screen does not. Find a star where the two
    // land on different pixels and check the plot uses the fast one.
    chart(kMapSimple, 83.012, 22.0, 10.0);
    int32_t cr, cd;
    double rs, ds;
    linear_to_screen_setup(&cr, &cd, &rs, &ds);
    BrightStarRecord star{};
    int16_t fx = 0, fy = 0, sx = 0, sy = 0;
    bool found = false;
    // The centre 83.012 is 3320.48 steps and rounds to 3320, a shift of only 0.012 degree. That
    // moves just some stars across a pixel boundary, so the loop tries positions from 82.5 degrees
    // upwards in single steps until one differs in x.
    for (int16_t ra = 3300; ra < 3340 && !found; ++ra) {
        star = bright_star(0, kDec, 30);
        // The raw step count is set directly, so no conversion from degrees can disturb the
        // position being searched.
        star.ra = ra;
        linear_to_screen(star.ra, star.dec, cr, cd, rs, ds, &fx, &fy);
        sky_to_screen(star.ra / 40.0, star.dec / 60.0, &sx, &sy);
        found = fx != sx;
    }
    // Without such a star the two checks below would ask for different colours at one and the same
    // pixel.
    ASSERT_TRUE(found);
    BrightStarMotion motion{};
    // A larger symbol could spill from the fast position onto the neighbouring general one and
    // spoil the check that the latter stays empty.
    g_settings.limitingMag10 = 35;  // magnitude 3.0: one pixel
    plot_bright_stars(&star, &motion, 1);
    EXPECT_EQ(px(fx, fy), 15);
    EXPECT_EQ(px(sx, sy), 0);

    // At exactly 5 degrees the general projection is used.
    fill_page(0);
    chart(kMapSimple, 83.012, 22.0, 5.0);
    sky_to_screen(star.ra / 40.0, star.dec / 60.0, &sx, &sy);
    plot_bright_stars(&star, &motion, 1);
    EXPECT_EQ(px(sx, sy), 15);
}

TEST_F(Plotters, SpectralAndMonoColours) {
    // Spectral code and the colour expected for it. The codes run from 5 to 75 in steps of ten,
    // and 100 lies beyond them and expects colour 7.
    const struct {
        int code;
        int colour;
    } classes[] = {{5, 9}, {15, 11}, {25, 15}, {35, 10}, {45, 14}, {55, 13}, {65, 12}, {75, 5}, {100, 7}};
    BrightStarMotion motion{};
    for (const auto& c : classes) {
        // With spectral colours off the code must have no effect, and each plotter falls back to
        // its own colour: 15 for bright stars, 10 for SKYCAT and 14 for AGK3.
        for (int spectral : {0, 1}) {
            fill_page(0);
            g_settings.spectralColours = static_cast<int16_t>(spectral);
            BrightStarRecord star = bright_star(kRa, kDec, 55, c.code);
            plot_bright_stars(&star, &motion, 1);
            EXPECT_EQ(px(kX, kY), spectral ? c.colour : 15) << "bright star, code " << c.code;

            fill_page(0);
            SkycatRecord sky{units(kRa), sunits(kDec), 0, 0, 55, static_cast<uint8_t>(c.code)};
            plot_skycat(&sky, 1);
            EXPECT_EQ(px(kX, kY), spectral ? c.colour : 10) << "SKYCAT, code " << c.code;

            fill_page(0);
            StarPlotRecord p{units(kRa), sunits(kDec), 55};
            StarIdRecord id{1, 0, 0, static_cast<uint8_t>(c.code), 0};
            plot_agk3(&p, &id, 1);
            EXPECT_EQ(px(kX, kY), spectral ? c.colour : 14) << "AGK3, code " << c.code;
        }
    }
    // Mono: black on the white chart whatever the class.
    g_settings.mono = 1;
    // The page must be white first; on a black page colour 0 at the star would prove nothing.
    fill_page(15);
    // The loop above ends with spectralColours at 1, so code 5 would give colour 9 here if mono
    // did not take precedence.
    BrightStarRecord star = bright_star(kRa, kDec, 55, 5);
    plot_bright_stars(&star, &motion, 1);
    EXPECT_EQ(px(kX, kY), 0);
}

// The star plotters that differ only by their table row.
struct StarCatalogue {
    const char* name;
    CatalogId id;
    // The colour of the symbol and its labels, then that of the proper-motion line.
    int base, motionColour;
    double raPerUnit, decPerUnit;  // degrees per proper-motion unit in 10 000 years
    // Offset in pixels from the star to where the magnitude label is drawn.
    int magDx, magDy;
};

// The scales turn raw units into degrees of the coordinate. For PPM, 1/240 degree of right
// ascension is one second of time in 10 000 years, or 0.0001 s a year, and 1/360 degree of
// declination is 10 arc seconds, or 0.001 arc second a year.
const StarCatalogue kStarCatalogues[] = {
    {"bright stars", kYcbs, 15, 13, 1.0 / 360, 1.0 / 360, -16, -4},
    {"SKYCAT", kSkycat, 10, 10, 1.0 / 24, 1.0 / 36, 4, -4},
    {"PPM", kPpm, 15, 14, 1.0 / 240, 1.0 / 360, -4, 4},
    {"ACRS", kAcrs, 10, 10, 1.0 / 24000, 1.0 / 36000, -4, 4},
    {"SAOJ2000", kSaoJ2000, 15, 15, 1.0 / 240, 1.0 / 360, -4, 4},
    {"SAO", kSao, 15, 15, 1.0 / 240, 1.0 / 360, -4, 4},
    {"AGK3", kAgk3, 14, 14, 1.0 / 240, 1.0 / 360, 4, -4},
};

// One star of the catalogue at (ra, dec), magnitude 5.5, with raw proper
// motions, plotted through the catalogue's routine.
void plot_one(CatalogId id, double ra, double dec, int pmRa, int pmDec, uint8_t remarks = 0) {
    // Three layouts are hidden here: bright stars keep motions in a parallel array, SKYCAT holds
    // everything in one record, and the other five share a plot record with a matching id record.
    // Only the last group uses remarks.
    if (id == kYcbs) {
        BrightStarRecord st = bright_star(ra, dec, 55);
        BrightStarMotion m{static_cast<int16_t>(pmRa), static_cast<int16_t>(pmDec)};
        plot_bright_stars(&st, &m, 1);
        return;
    }
    if (id == kSkycat) {
        SkycatRecord st{units(ra), sunits(dec), static_cast<int16_t>(pmRa), static_cast<int16_t>(pmDec), 55, 0};
        plot_skycat(&st, 1);
        return;
    }
    StarPlotRecord p{units(ra), sunits(dec), 55};
    // Motions must fit int16_t after the cast. The largest used here is 18000, for half a degree
    // of declination in ACRS units.
    StarIdRecord i{1, static_cast<int16_t>(pmRa), static_cast<int16_t>(pmDec), 0, remarks};
    switch (id) {
    case kPpm: plot_ppm(&p, &i, 1); break;
    case kAcrs: plot_acrs(&p, &i, 1); break;
    case kSaoJ2000: plot_saoj2000(&p, &i, 1); break;
    case kSao: plot_sao(&p, &i, 1); break;
    // AGK3 is the fallback, so a new catalogue id needs its own case or it is silently plotted as
    // AGK3.
    default: plot_agk3(&p, &i, 1); break;
    }
}

TEST_F(Plotters, StarCataloguesColourMotionLineAndMagnitudeLabel) {
    for (const StarCatalogue& c : kStarCatalogues) {
        fill_page(0);
        g_settings.properMotion = 0;
        plot_one(c.id, kRa, kDec, 0, 0);
        EXPECT_EQ(px(kX, kY), c.base) << c.name;

        // 0.5 degree of proper motion in R.A., then in Decl.: the line ends
        // where sky_to_screen puts the moved position.
        g_settings.properMotion = 1;
        // One coordinate moves at a time, which keeps the line horizontal or vertical on this
        // chart, so the integer midpoint tested below lies on it.
        const struct {
            double dRa, dDec;
        } moves[] = {{0.5, 0.0}, {0.0, 0.5}};
        for (const auto& m : moves) {
            fill_page(0);
            // Turns the wanted shift back into raw units: half a degree is 180 for bright stars,
            // 120 for PPM and 12000 for ACRS.
            const int pmRa = static_cast<int>(std::lround(m.dRa / c.raPerUnit));
            const int pmDec = static_cast<int>(std::lround(m.dDec / c.decPerUnit));
            plot_one(c.id, kRa, kDec, pmRa, pmDec);
            int16_t ex = 0, ey = 0;
            sky_to_screen(kRa + m.dRa, kDec + m.dDec, &ex, &ey);
            EXPECT_EQ(px(ex, ey), c.motionColour) << c.name << " motion end " << ex << "," << ey;
            EXPECT_EQ(px((kX + ex) / 2, (kY + ey) / 2), c.motionColour) << c.name << " motion line";
        }
        // Motion lines go off before the label check, and the magnitude option is cleared after
        // it, so every catalogue starts from the same settings.
        g_settings.properMotion = 0;

        expect_labels([&] { plot_one(c.id, kRa, kDec, 0, 0); }, [&] { g_settings.labels.magnitude[c.id] = 1; },
                      {{kX + c.magDx, kY + c.magDy, "55"}}, c.base, c.name);
        g_settings.labels.magnitude[c.id] = 0;
    }
}

TEST_F(Plotters, SaoMagnitudeSuffixBySourceCode) {
    // Codes 13 and 14 expect the suffix T, 15 expects H and 12 expects none. PPM with code 13
    // expects the bare magnitude, so the suffix belongs to the two SAO catalogues. All three share
    // colour 15 and the offset (-4, 4), which is why these are written out below.
    const struct {
        CatalogId id;
        uint8_t code;
        const char* text;
    } cases[] = {
        {kSao, 13, "55T"}, {kSao, 14, "55T"}, {kSao, 15, "55H"}, {kSao, 12, "55"},
        {kSaoJ2000, 14, "55T"}, {kSaoJ2000, 15, "55H"}, {kPpm, 13, "55"},
    };
    for (const auto& c : cases)
        expect_labels([&] { plot_one(c.id, kRa, kDec, 0, 0, c.code); },
                      [&] { g_settings.labels.magnitude[c.id] = 1; }, {{kX - 4, kY + 4, c.text}}, 15, c.text);
}

TEST_F(Plotters, CoordinateLabelTexts) {
    char out[64];
    // Values are in degrees, so right ascensions are built as 15 times the hours. The rows aim at
    // rounding: with three decimals 59.996 s stays, while 59.9996 s becomes 60.000 and must carry
    // through the minutes into 02h00m00.000s. A carry past 23h wraps to 00h.
    const struct {
        const char* what;
        void (*format)(double, char*, int);
        double value;
        // The sign cannot come from the whole degrees: -0.5 must print as -0d30'. A value that
        // rounds to zero, such as -0.001 arc second, must print with a plus.
        const char* text;
    } cases[] = {
        {"bright R.A.", bright_star_ra_label, 15.0 * (5.0 + 35.0 / 60.0 + 17.3 / 3600.0), "05h35m17s"},
        {"bright Decl.", bright_star_decl_label, 22.0 + 30.5 / 60.0, "+22d30'"},
        {"bright Decl. minus zero", bright_star_decl_label, -0.5, "-0d30'"},
        {"SKYCAT R.A.", skycat_ra_label, 15.0 * (5.0 + 35.0 / 60.0 + 17.34 / 3600.0), "05h35m17.3s"},
        {"SKYCAT Decl.", skycat_decl_label, -(5.0 + 23.0 / 60.0 + 28.0 / 3600.0), "-5d23'28\""},
        {"PPM R.A.", astrometric_ra_label, 15.0 * (23.0 + 59.0 / 60.0 + 59.1234 / 3600.0), "23h59m59.123s"},
        {"PPM R.A. seconds print", astrometric_ra_label, 15.0 * (1.0 + 59.0 / 60.0 + 59.996 / 3600.0), "01h59m59.996s"},
        {"PPM R.A. seconds carry", astrometric_ra_label, 15.0 * (1.0 + 59.0 / 60.0 + 59.9996 / 3600.0), "02h00m00.000s"},
        {"bright R.A. carries at whole seconds", bright_star_ra_label, 15.0 * (8.0 + 59.0 / 60.0 + 59.6 / 3600.0),
         "09h00m00s"},
        {"bright R.A. 24h is 0h", bright_star_ra_label, 15.0 * (23.0 + 59.0 / 60.0 + 59.6 / 3600.0), "00h00m00s"},
        {"bright Decl. minutes carry", bright_star_decl_label, -(10.0 + 59.6 / 60.0), "-11d00'"},
        {"SKYCAT Decl. negative carry", skycat_decl_label, -(10.0 + 59.0 / 60.0 + 59.6 / 3600.0), "-11d00'00\""},
        {"Astrometric Decl. minus zero", astrometric_decl_label, -0.001 / 3600.0, "+0d00'00.00\""},
        {"PPM Decl.", astrometric_decl_label, 45.0 + 6.0 / 60.0 + 7.25 / 3600.0, "+45d06'07.25\""},
    };
    for (const auto& c : cases) {
        c.format(c.value, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.what;
    }

    // Placed at (x - 10, y - 14) and (x - 10, y + 4).
    char ra[32], dec[32];
    // The expected texts come from the formatters checked above, so this part tests only placement
    // and colour. For 83 degrees the text is 05h32m00.000s.
    astrometric_ra_label(kRa, ra, sizeof ra);
    astrometric_decl_label(kDec, dec, sizeof dec);
    expect_labels([] { plot_one(kPpm, kRa, kDec, 0, 0); }, [] { g_settings.labels.coordinates[kPpm] = 1; },
                  {{kX - 10, kY - 14, ra}, {kX - 10, kY + 4, dec}}, 15, "PPM coordinates");
    bright_star_ra_label(kRa, ra, sizeof ra);
    bright_star_decl_label(kDec, dec, sizeof dec);
    expect_labels([] { plot_one(kYcbs, kRa, kDec, 0, 0); }, [] { g_settings.labels.coordinates[kYcbs] = 1; },
                  {{kX - 10, kY - 14, ra}, {kX - 10, kY + 4, dec}}, 15, "bright-star coordinates");
}

TEST_F(Plotters, GscClassesLimitAndAlternatingLabels) {
    // GSC magnitudes are in hundredths. The second star at 6.50 equals the limit and must be
    // drawn, so the limit is inclusive.
    GscPlotRecord stars[3] = {{units(kRa), sunits(kDec), 550},
                              {units(kRa + 1), sunits(kDec), 650},
                              {units(kRa - 1), sunits(kDec), 660}};  // 6.60 > 6.5: not drawn
    GscIdRecord ids[3] = {};
    int16_t x1, y1, x2, y2;
    sky_to_screen(kRa + 1, kDec, &x1, &y1);
    sky_to_screen(kRa - 1, kDec, &x2, &y2);

    // The centre star keeps class 0 and follows gscStars with colour 11. The second star's class
    // varies: class 3 follows gscNonStellar with colour 10, and must vanish when only stars are
    // enabled.
    const struct {
        int16_t stars, nonStellar;
        uint8_t secondClass;
        int centre, second;
    } cases[] = {
        {1, 1, 0, 11, 11}, {1, 0, 3, 11, 0}, {0, 1, 3, 0, 10}, {1, 1, 3, 11, 10},
    };
    for (const auto& c : cases) {
        fill_page(0);
        g_settings.gscStars = c.stars;
        g_settings.gscNonStellar = c.nonStellar;
        ids[1].objectClass = c.secondClass;
        plot_gsc(stars, ids, 3);
        EXPECT_EQ(px(kX, kY), c.centre);
        EXPECT_EQ(px(x1, y1), c.second);
        EXPECT_EQ(px(x2, y2), 0);
    }
    // Back to class 0 so that both stars use colour 11, since expect_labels draws its labels in a
    // single colour. The first label goes below its star and the second above, and the star past
    // the limit gets none.
    ids[1].objectClass = 0;
    expect_labels([&] { plot_gsc(stars, ids, 3); }, [] { g_settings.labels.magnitude[kGsc] = 1; },
                  {{kX - 8, kY + 4, "550"}, {x1 - 8, y1 - 12, "650"}}, 11, "GSC magnitudes in hundredths");
}

// Records of the non-stellar catalogues at (ra, dec).
template <typename R>
R at(double ra, double dec) {
    // Every field not set by a test is zero, which several plotters take as unknown, so a test
    // fills in only the values it is about.
    R r{};
    r.ra = static_cast<float>(ra);
    r.dec = static_cast<float>(dec);
    return r;
}

struct MarkCase {
    const char* what;
    std::function<void()> plot;
    int colour;
    const PixelSet* shape;  // exact pixels about the centre; null: see below
};

TEST_F(Plotters, NonStellarMarks) {
    auto ngc = [](uint8_t letter, int mag) {
        // Capturing by copy matters: the returned function runs later, after the letter and
        // magnitude parameters have gone.
        return [=] {
            NgcRecord r = at<NgcRecord>(kRa, kDec);
            r.letter = letter;
            r.mag = static_cast<uint8_t>(mag);
            plot_ngc(&r, 1);
        };
    };
    auto ugc = [](int mag) {
        return [=] {
            UgcRecord r = at<UgcRecord>(kRa, kDec);
            r.mag = static_cast<uint8_t>(mag);
            plot_ugc(&r, 1);
        };
    };
    // Wraps a plot so the option is on only while it runs. The table rows share g_settings, and
    // one left on would change the marks of the rows after it.
    auto withMagSymbols = [](std::function<void()> f) {
        return [=] {
            g_settings.magnitudeSymbols = 1;
            f();
            g_settings.magnitudeSymbols = 0;
        };
    };
    // Magnitude symbols replace the catalogue's mark when a magnitude is present; a UGC magnitude
    // of 0 counts as absent and keeps the diamond. ESO and ANS store hundredths, so their 400 is
    // the same 4.0 as the 40 used for NGC and UGC.
    const MarkCase cases[] = {
        {"NGC", ngc('N', 40), 14, &kDiamond},
        {"IC", ngc('I', 40), 10, &kDiamond},
        {"NGC by magnitude", withMagSymbols(ngc('N', 40)), 14, &kBlock},
        {"RNGC", [] { auto r = at<RngcRecord>(kRa, kDec); plot_rngc(&r, 1); }, 14, &kSquare},
        {"UGC", ugc(40), 13, &kDiamond},
        {"UGC by magnitude", withMagSymbols(ugc(40)), 13, &kBlock},
        {"UGC without magnitude stays a diamond", withMagSymbols(ugc(0)), 13, &kDiamond},
        {"ESO", [] { auto r = at<EsoRecord>(kRa, kDec); plot_eso(&r, 1); }, 13, &kDiamond},
        {"ESO by magnitude (hundredths)",
         withMagSymbols([] { auto r = at<EsoRecord>(kRa, kDec); r.mag = 400; plot_eso(&r, 1); }), 13, &kBlock},
        {"MERCG", [] { auto r = at<MercgRecord>(kRa, kDec); plot_mercg(&r, 1); }, 10, &kDiamond},
        {"QSO", [] { auto r = at<QsoRecord>(kRa, kDec); plot_qso(&r, 1); }, 11, &kCross},
        {"R4C", [] { auto r = at<R4cRecord>(kRa, kDec); plot_r4c(&r, 1); }, 10, &kCross},
        {"SSS", [] { auto r = at<IrasRecord>(kRa, kDec); plot_sss(&r, 1); }, 12, &kDiamond},
        {"PSC", [] { auto r = at<IrasRecord>(kRa, kDec); plot_psc(&r, 1); }, 12, &kCross},
        {"ANS", [] { auto r = at<AnsRecord>(kRa, kDec); plot_ans(&r, 1); }, 9, &kCross},
        {"ANS by magnitude (hundredths)",
         withMagSymbols([] { auto r = at<AnsRecord>(kRa, kDec); r.mag = 400; plot_ans(&r, 1); }), 9, &kBlock},
    };
    for (const MarkCase& c : cases) {
        fill_page(0);
        c.plot();
        // The area searched reaches well beyond the marks, whose pixels lie within 2 of the
        // centre, so stray pixels nearby also fail the comparison.
        const PixelSet drawn = drawn_around(kX, kY, 12);
        EXPECT_EQ(drawn, *c.shape) << c.what << ": " << describe(drawn);
        // A PixelSet holds positions only, so the colour needs its own check.
        for (const auto& [dx, dy] : drawn) EXPECT_EQ(px(kX + dx, kY + dy), c.colour) << c.what;
    }

    // PLN: a hollow circle of radius 2.
    fill_page(0);
    auto pln = at<PlnRecord>(kRa, kDec);
    plot_pln(&pln, 1);
    EXPECT_EQ(px(kX + 2, kY), 12);
    EXPECT_EQ(px(kX, kY - 2), 12);
    EXPECT_EQ(px(kX, kY), 0);
}

TEST_F(Plotters, VariableStarMarks) {
    const struct {
        const char* what;
        // Zero means the magnitude is missing. The maximum controls the circle and the minimum the
        // symbol at the centre, each independently of the other.
        int16_t maxMag, minMag;
        bool circle, centre;
    } cases[] = {
        {"both magnitudes", 35, 55, true, true},
        {"no maximum: no circle", 0, 55, false, true},
        {"no minimum: no star symbol", 35, 0, true, false},
    };
    for (const auto& c : cases) {
        // Both variable-star catalogues must follow the same rules, and differ here only in record
        // type and colour.
        for (int nsv : {0, 1}) {
            fill_page(0);
            if (nsv) {
                auto r = at<NsvRecord>(kRa, kDec);
                r.maxMag = c.maxMag;
                r.minMag = c.minMag;
                plot_nsv(&r, 1);
            } else {
                auto r = at<GcvsRecord>(kRa, kDec);
                r.maxMag = c.maxMag;
                r.minMag = c.minMag;
                plot_gcvs(&r, 1);
            }
            const int colour = nsv ? 13 : 12;
            // Circle radius (65 - 35) / 10 = 3; minimum 5.5 is one pixel.
            EXPECT_EQ(px(kX + 3, kY), c.circle ? colour : 0) << c.what << (nsv ? " NSV" : " GCVS");
            EXPECT_EQ(px(kX, kY), c.centre ? colour : 0) << c.what << (nsv ? " NSV" : " GCVS");
        }
    }
}

TEST_F(Plotters, ShapesAndFluxSymbols) {
    // UGC outline: 30' x 12' at P.A. 0 -> semi-axes 9 and 3 (39.9 px/deg).
    auto ugc = at<UgcRecord>(kRa, kDec);
    // Axes are in tenths of an arc minute. 300 is 0.5 degree, or 19.95 pixels, giving a semi-axis
    // of 9.97 that is cut to 9; 120 gives 3.99, cut to 3. At position angle 0 the long axis lies
    // along x.
    ugc.majorAxis = 300;
    ugc.minorAxis = 120;
    g_settings.labels.shape[kUgc] = 1;
    plot_ugc(&ugc, 1);
    EXPECT_EQ(px(kX + 9, kY), 13);
    EXPECT_EQ(px(kX, kY - 3), 13);

    // MERCG axes in hundredths of an arc minute.
    fill_page(0);
    auto mercg = at<MercgRecord>(kRa, kDec);
    mercg.majorAxis = 3000;
    mercg.minorAxis = 1200;
    g_settings.labels.shape[kMercg] = 1;
    plot_mercg(&mercg, 1);
    EXPECT_EQ(px(kX + 9, kY), 10);
    // The exact semi-axis is 9.97, so this pixel would be set if the value were rounded instead of
    // truncated.
    EXPECT_EQ(px(kX + 10, kY), 0);

    // NGC: a circle of the diameter.
    fill_page(0);
    auto ngc = at<NgcRecord>(kRa, kDec);
    ngc.letter = 'N';
    // Also tenths of an arc minute: a diameter of 30 arc minutes gives the same radius of 9 in
    // both directions.
    ngc.size = 300;
    g_settings.labels.shape[kNgcIc] = 1;
    plot_ngc(&ngc, 1);
    EXPECT_EQ(px(kX + 9, kY), 14);
    EXPECT_EQ(px(kX, kY + 9), 14);

    // QSO radio circles: twice the flux in Jy; a cross for a flux of 0.
    fill_page(0);
    auto qso = at<QsoRecord>(kRa, kDec);
    qso.flux6cm = 3.0f;
    qso.flux11cm = 0.0f;
    g_settings.labels.flux[kQso] = 1;
    plot_qso(&qso, 1);
    EXPECT_EQ(px(kX + 6, kY), 11);
    // This is the end of a cross arm in colour 3, the mark for the 11 cm flux. It lies inside the
    // radius 6 circle of the 6 cm flux, so the two do not collide.
    EXPECT_EQ(px(kX + 2, kY + 2), 3);

    // With magnitudeSymbols: 4C circle of radius trunc(log10(flux) x 5).
    g_settings.magnitudeSymbols = 1;
    fill_page(0);
    auto r4c = at<R4cRecord>(kRa, kDec);
    // log10(100) is 2, times 5 gives radius 10. The centre must be empty because the circle takes
    // the place of the usual cross.
    r4c.flux178 = 100.0f;
    plot_r4c(&r4c, 1);
    EXPECT_EQ(px(kX + 10, kY), 10);
    EXPECT_EQ(px(kX, kY), 0);

    // IRAS flux circles at magnitude 100 - 50 log10(flux), radius
    // (65 - m) / 10: 100 um at 100 Jy -> m 0, radius 6, colour 5; 60 um at
    // 10 Jy -> m 50, radius 1, colour 13; 12 um at 1 Jy -> m 100, fainter
    // than the limit, no circle.
    fill_page(0);
    auto sss = at<IrasRecord>(kRa, kDec);
    sss.flux100 = 100.0f;
    sss.flux60 = 10.0f;
    sss.flux12 = 1.0f;
    plot_sss(&sss, 1);
    EXPECT_EQ(px(kX + 6, kY), 5);
    EXPECT_EQ(px(kX + 1, kY), 13);
    EXPECT_EQ(px(kX, kY), 0);
    // Equal counts mean nothing was drawn between 6 and 10 pixels from the centre, so the faint 12
    // um flux left no larger circle.
    EXPECT_EQ(drawn_around(kX, kY, 10).size(), drawn_around(kX, kY, 6).size());
}

TEST_F(Plotters, NonStellarLabels) {
    auto gcvs = at<GcvsRecord>(kRa, kDec);
    // Stored with three spaces but expected with four, so the plotter does not draw the field as
    // it stands.
    std::strcpy(gcvs.name, "RR   LYR");
    std::strcpy(gcvs.varType, "RRAB");
    expect_labels([&] { plot_gcvs(&gcvs, 1); },
                  [] { g_settings.labels.name[kGcvs4] = 1; g_settings.labels.type[kGcvs4] = 1; },
                  {{kX, kY - 14, "RR    LYR"}, {kX, kY + 4, "RRAB"}}, 12, "GCVS4");

    auto nsv = at<NsvRecord>(kRa, kDec);
    // The catalogue prefix and the number are separate pieces of text, the number starting 18
    // pixels further right.
    nsv.number = 1234;
    std::strcpy(nsv.type, "EA");
    expect_labels([&] { plot_nsv(&nsv, 1); },
                  [] { g_settings.labels.name[kNsv] = 1; g_settings.labels.type[kNsv] = 1; },
                  {{kX, kY - 14, "NSV"}, {kX + 18, kY - 14, "1234"}, {kX, kY + 4, "EA"}}, 13, "NSV");

    auto ngc = at<NgcRecord>(kRa, kDec);
    ngc.letter = 'I';
    ngc.number = 434;
    // The magnitude is in tenths and padded to three characters, hence the leading blank in the
    // expected text.
    ngc.mag = 95;
    expect_labels([&] { plot_ngc(&ngc, 1); },
                  [] { g_settings.labels.name[kNgcIc] = 1; g_settings.labels.magnitude[kNgcIc] = 1; },
                  {{kX + 6, kY - 4, "IC"}, {kX + 12, kY - 4, "434"}, {kX - 20, kY - 4, " 95"}}, 10, "IC");
    ngc.photographic = 1;
    // A photographic magnitude is expected as whole magnitudes followed by p, so 120 becomes 12p.
    ngc.mag = 120;
    expect_labels([&] { plot_ngc(&ngc, 1); }, [] { g_settings.labels.magnitude[kNgcIc] = 1; },
                  {{kX - 20, kY - 4, "12p"}}, 10, "photographic magnitude");

    auto ugc = at<UgcRecord>(kRa, kDec);
    ugc.number = 5470;
    ugc.mag = 146;
    expect_labels([&] { plot_ugc(&ugc, 1); },
                  [] { g_settings.labels.name[kUgc] = 1; g_settings.labels.magnitude[kUgc] = 1; },
                  {{kX + 8, kY - 4, "5470"}, {kX - 20, kY - 4, "146"}}, 13, "UGC");

    auto qso = at<QsoRecord>(kRa, kDec);
    std::strcpy(qso.name, "3C 273");
    qso.mag = 128;
    expect_labels([&] { plot_qso(&qso, 1); },
                  [] { g_settings.labels.name[kQso] = 1; g_settings.labels.magnitude[kQso] = 1; },
                  {{kX - 30, kY - 14, "3C 273"}, {kX, kY + 4, "128"}}, 11, "QSO");

    auto r4c = at<R4cRecord>(kRa, kDec);
    std::strcpy(r4c.name, "4C21.1");
    std::strcpy(r4c.reference, "REF1");
    // The flux prints with three decimals. It shares its position with the name, so with both
    // options on the two texts overlap, and the expected labels overlap in the same way.
    r4c.flux178 = 12.5f;
    expect_labels([&] { plot_r4c(&r4c, 1); },
                  [] {
                      g_settings.labels.name[kR4c] = 1;
                      g_settings.labels.flux[kR4c] = 1;
                      g_settings.labels.reference[kR4c] = 1;
                  },
                  {{kX, kY + 4, "4C21.1"}, {kX, kY + 4, "12.500"}, {kX, kY - 14, "REF1"}}, 10, "R4C");

    auto psc = at<IrasRecord>(kRa, kDec);
    std::strcpy(psc.name, "05314+2200");
    // For PSC the flux text, with four decimals, is switched by the magnitude option and not by
    // the flux option.
    psc.flux12 = 0.25f;
    expect_labels([&] { plot_psc(&psc, 1); },
                  [] { g_settings.labels.name[kPsc] = 1; g_settings.labels.magnitude[kPsc] = 1; },
                  {{kX, kY - 14, "05314+2200"}, {kX, kY + 4, "0.2500"}}, 12, "PSC");
}

TEST_F(Plotters, OffTheChartIsNotDrawn) {
    // x = 0 and y = 0 exactly (Simple), and a point the Ortho type rejects.
    const double c0 = g_settings.cosCenterDecl, k = g_settings.pixelsPerDegree;
    const double raAtEdge = kRa + 199.5 / (k * c0);  // (83 - ra) k c0 + 200 = 0.5
    const double decAtEdge = kDec + 198.5 / k;      // 199 - 198.5 = 0.5
    int16_t x = 1, y = 1;
    sky_to_screen(raAtEdge, kDec, &x, &y);
    // Screen coordinates are truncated, so 0.5 becomes 0. Column 0 and row 0 already count as off
    // the chart, and these checks make sure the stars fall exactly there.
    ASSERT_EQ(x, 0);
    sky_to_screen(kRa, decAtEdge, &x, &y);
    ASSERT_EQ(y, 0);
    // Magnitude 3.0 is well within the limit, so only the position can keep these stars from being
    // drawn.
    StarPlotRecord stars[2] = {{units(raAtEdge), sunits(kDec), 30}, {units(kRa), sunits(decAtEdge), 30}};
    StarIdRecord ids[2] = {};
    auto ngc = at<NgcRecord>(raAtEdge, kDec);
    plot_ppm(stars, ids, 2);
    plot_ngc(&ngc, 1);
    EXPECT_TRUE(drawn_anywhere().empty()) << describe(drawn_anywhere());

    chart(kMapOrtho, 0.0, 0.0, 5.0);
    // An orthographic chart shows one hemisphere, so a point 90.5 degrees from the centre is just
    // behind the edge.
    auto far = at<UgcRecord>(90.5, 0.0);
    StarPlotRecord farStar{units(90.5), 0, 10};
    plot_ugc(&far, 1);
    plot_ppm(&farStar, ids, 1);
    EXPECT_TRUE(drawn_anywhere().empty()) << describe(drawn_anywhere());
}

TEST_F(Plotters, MonoDrawsEverySymbolAndLabelBlack) {
    g_settings.mono = 1;
    g_settings.properMotion = 1;
    g_settings.magnitudeSymbols = 1;
    // Turning the options on for every catalogue sends as many drawing paths as possible through
    // the mono colour, including lines, circles, outlines and text.
    for (int id = 0; id < kCatalogCount; ++id) {
        g_settings.labels.magnitude[id] = g_settings.labels.name[id] = g_settings.labels.coordinates[id] = 1;
        g_settings.labels.flux[id] = g_settings.labels.shape[id] = 1;
    }
    g_settings.gscStars = g_settings.gscNonStellar = 1;
    fill_page(15);
    // The objects sit one or two degrees apart to spread them over the chart. With 300 units the
    // bright star's motion line covers 300/360, about 0.83 degree, in each coordinate.
    plot_one(kYcbs, kRa, kDec, 300, 300);
    plot_one(kPpm, kRa + 1, kDec, 300, 300);
    GscPlotRecord g{units(kRa - 1), sunits(kDec), 400};
    GscIdRecord gi{};
    plot_gsc(&g, &gi, 1);
    auto qso = at<QsoRecord>(kRa, kDec + 1);
    qso.flux6cm = 2.0f;
    plot_qso(&qso, 1);
    auto sss = at<IrasRecord>(kRa, kDec - 1);
    sss.flux100 = 100.0f;
    std::strcpy(sss.name, "X");
    plot_sss(&sss, 1);
    auto ugc = at<UgcRecord>(kRa + 2, kDec);
    ugc.majorAxis = 200;
    ugc.minorAxis = 100;
    ugc.positionAngle = 30;
    ugc.mag = 120;
    plot_ugc(&ugc, 1);
    // The argument is the background colour, so this collects every pixel that is no longer white.
    const PixelSet drawn = drawn_anywhere(15);
    // Guards the loop below, which would pass without checking anything if nothing had been drawn.
    EXPECT_GT(drawn.size(), 100u);
    for (const auto& [x, y] : drawn) ASSERT_EQ(px(x, y), 0) << x << "," << y;
}

}  // namespace
