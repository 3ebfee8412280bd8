// identify_at_pointer with scripted input: the readout, the press on the
// chart, the catalogues in their order and the box of the last match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "identify/describers.h"
#include "identify/identify.h"
#include "tests/identify/identify_fixture.h"
#include "ui/host/headless.h"

namespace {

// Drives identify_at_pointer with scripted mouse input over a few borrowed records and checks the
// match count, the simulated time, the readout text and the pixels of the information box.
// add_ppm_at places stars by pixel. The expected box is drawn by the program's own describers and
// compared with what the call left on the screen, either through box_of, which puts the page back,
// or after the screen is cleared.
class IdentifyTest : public IdentifyFixture {
protected:
    // A PPM star at the sky position of a pixel, numbered.
    void add_ppm_at(int x, int y, int32_t number) {
        ppm_.push_back({ra_units(ra_at(x, y)), decl_units(decl_at(x, y)), 60});
        ppmIds_.push_back({number, 0, 0, 40, 0});
        // Borrowed anew after every addition, because push_back may move the vectors' storage and
        // the count has changed.
        borrow(&g_ppmTable, &ppm_, &ppmIds_);
        g_settings.display[kPpm] = 1;
    }

    // Reads the box area row by row, 161 columns by 168 rows, so two results are equal only if
    // every pixel there agrees.
    static std::vector<uint8_t> box_pixels() {
        std::vector<uint8_t> out;
        for (int y = 232; y < 400; ++y)
            for (int x = 472; x <= 632; ++x) out.push_back(static_cast<uint8_t>(gfx_get_pixel(x, y)));
        return out;
    }
    // The box as it looks with only these lines.
    static std::vector<uint8_t> box_of(const InfoBox& box) {
        // The page is saved and put back around the drawing, so the box under test survives.
        // Without this the order in which EXPECT_EQ evaluates its arguments would matter, and a
        // second comparison would see the wrong box.
        const std::vector<uint8_t> page(&g_screen.pages[0][0][0], &g_screen.pages[0][0][0] + 640 * 400);
        info_box_draw(box);
        std::vector<uint8_t> out = box_pixels();
        std::copy(page.begin(), page.end(), &g_screen.pages[0][0][0]);
        return out;
    }

    // Entry i of both vectors describes the same star. As members they outlive the test body, so
    // the table's pointers stay valid until TearDown has cleared them.
    std::vector<StarPlotRecord> ppm_;
    std::vector<StarIdRecord> ppmIds_;
};

TEST_F(IdentifyTest, TwoStarsTwoPixelsApartClickTwiceAndShowTheSecond) {
    add_ppm_at(200, 199, 1001);
    add_ppm_at(202, 199, 1002);
    add_ppm_at(220, 199, 1003);  // 20 pixels off: not in the box
    // The fields are x, y, left button, right button and the number of polls the state lasts.
    scripted_input_set({{201, 199, 1, 0, 10}});
    const int64_t before = headless_now_ms();
    EXPECT_EQ(identify_at_pointer(), 2);
    // The simulated clock moves 1 ms for a read and 50 ms for a click, so two matches give 102 ms.
    EXPECT_EQ(headless_now_ms() - before, 2 + 2 * 50) << "two mouse reads and two clicks";
    EXPECT_EQ(box_pixels(), box_of(astrometric_box(kStarPpm, ppm_[1], ppmIds_[1], 0))) << "the box shows PPM 1002";
    // Shows that the two boxes differ in pixels; otherwise the check above could not tell which
    // star was shown.
    EXPECT_NE(box_pixels(), box_of(astrometric_box(kStarPpm, ppm_[0], ppmIds_[0], 0)));
}

TEST_F(IdentifyTest, JustBelow360IsNotFoundFromJustAbove0) {
    g_settings.centerRA = 0.0;
    settings_derive_centre(&g_settings);
    // One pixel is 0.025 degree; east is to the left, so x = 199 is R.A. +0.025.
    ppm_.push_back({ra_units(359.99), decl_units(decl_at(199, 199)), 60});
    ppmIds_.push_back({1, 0, 0, 40, 0});
    ppm_.push_back({ra_units(0.01), decl_units(decl_at(199, 199)), 60});
    ppmIds_.push_back({2, 0, 0, 40, 0});
    borrow(&g_ppmTable, &ppm_, &ppmIds_);
    g_settings.display[kPpm] = 1;
    scripted_input_set({{199, 199, 1, 0, 10}});
    // The pointer is at about 0.025, so the star at 0.01 is 0.015 degree away. The one at 359.99
    // is only 0.035 away on the sky but 359.965 by plain subtraction, far over r = 0.1.
    EXPECT_EQ(identify_at_pointer(), 1) << "only the star at 0.01";
    EXPECT_EQ(box_pixels(), box_of(astrometric_box(kStarPpm, ppm_[1], ppmIds_[1], 0)));
    // And from the other side: the pointer's R.A. is brought to 359.975.
    scripted_input_set({{201, 199, 1, 0, 10}});
    EXPECT_EQ(identify_at_pointer(), 1) << "only the star at 359.99";
    EXPECT_EQ(box_pixels(), box_of(astrometric_box(kStarPpm, ppm_[0], ppmIds_[0], 0)));
}

TEST_F(IdentifyTest, APointerRightOfTheChartIdentifiesNothing) {
    double ra = 0, decl = 0;
    // Puts the star exactly under the pointer at x = 450, so finding nothing there is due to the
    // pointer being off the chart and not to distance.
    pointer_sky_position(450, 199, &ra, &decl);
    ppm_.push_back({ra_units(ra), decl_units(decl), 60});
    ppmIds_.push_back({1, 0, 0, 40, 0});
    borrow(&g_ppmTable, &ppm_, &ppmIds_);
    g_settings.display[kPpm] = 1;
    for (int x : {400, 450}) {
        scripted_input_set({{x, 199, 1, 0, 10}});
        const int64_t before = headless_now_ms();
        EXPECT_EQ(identify_at_pointer(), 0) << x;
        EXPECT_EQ(headless_now_ms() - before, 1) << "one read, no click";
        // This pixel lies inside the box area and stays 0 as long as no box is drawn.
        EXPECT_EQ(gfx_get_pixel(480, 300), 0) << "no box";
        EXPECT_NE(text_row(7).substr(66, 12), std::string(12, ' ')) << "the readout still follows the pointer";
    }
    // The same star from x = 399 with the button up: no box either.
    scripted_input_set({{399, 199, 0, 0, 10}});
    EXPECT_EQ(identify_at_pointer(), 0);
    EXPECT_EQ(gfx_get_pixel(480, 300), 0);
}

TEST_F(IdentifyTest, TheReadoutKeepsTheMinusBelowOneDegree) {
    g_settings.centerRA = 0.0;
    g_settings.centerDecl = 0.0;
    settings_derive_centre(&g_settings);
    // 39.9 pixels a degree: 20 pixels below the centre row is Decl.
    // -0.50125 (30'04.5"); x = 160 is R.A. +1.00251 degree = 0h04m00.60s.
    scripted_input_set({{160, 219, 0, 0, 10}});
    identify_at_pointer();
    EXPECT_EQ(text_row(7).substr(66, 12), "00h04m00.60s");
    // The whole degrees are 0 here, and an integer zero carries no sign, so the minus has to come
    // from the full value. An octal escape ends after three digits, so \337 is the degree sign and
    // the 30 after it is text.
    EXPECT_EQ(text_row(8).substr(66, 12), "-00\33730'04.5\"");
    EXPECT_EQ(g_text.cells[7][66].colour, 3);
    scripted_input_set({{160, 179, 0, 0, 10}});
    identify_at_pointer();
    EXPECT_EQ(text_row(8).substr(66, 12), "+00\33730'04.5\"");
}

TEST_F(IdentifyTest, CataloguesRunInOrderAndOnlyWhenDisplayed) {
    add_ppm_at(200, 199, 7);
    std::vector<NgcRecord> ngc(1);
    ngc[0] = {'N', 0, 1952, 'P', 0, static_cast<float>(ra_at(200, 199)), static_cast<float>(decl_at(200, 199)), 60, 84, 0};
    borrow(&g_ngcTable, &ngc);
    // One pixel from the pointer, while the PPM star and the NGC object are on it. All three are
    // well inside the 4 pixel radius, so the counts below depend on the switches alone.
    std::vector<GscPlotRecord> gsc{{ra_units(ra_at(201, 199)), decl_units(decl_at(201, 199)), 1200}};
    std::vector<GscIdRecord> gscIds{{1, 2, 3, 4, 0, 1}};
    borrow(&g_gscTable, &gsc, &gscIds);
    g_settings.display[kNgcIc] = 1;

    struct Switches {
        int16_t ppm, gscStars, gscNonStellar, ngc;
        int matches;
    };
    // Either GSC switch alone is enough for the GSC record to count: the third row has only the
    // non-stellar one on, the fourth only the stars.
    const Switches rows[] = {{1, 0, 0, 1, 2}, {0, 0, 0, 1, 1}, {1, 0, 1, 0, 2}, {1, 1, 0, 1, 3}, {0, 0, 0, 0, 0}};
    for (const Switches& s : rows) {
        g_settings.display[kPpm] = s.ppm;
        g_settings.gscStars = s.gscStars;
        g_settings.gscNonStellar = s.gscNonStellar;
        g_settings.display[kNgcIc] = s.ngc;
        scripted_input_set({{200, 199, 1, 0, 10}});
        EXPECT_EQ(identify_at_pointer(), s.matches) << s.ppm << s.gscStars << s.gscNonStellar << s.ngc;
    }
    // PPM, then GSC, then NGC: the box is the NGC object's.
    gfx_clear_device();
    g_settings.display[kPpm] = 1;
    g_settings.gscStars = 1;
    g_settings.display[kNgcIc] = 1;
    scripted_input_set({{200, 199, 1, 0, 10}});
    EXPECT_EQ(identify_at_pointer(), 3);
    CatalogTable<NgcRecord> one = g_ngcTable;
    const std::vector<uint8_t> shown = box_pixels();
    // Cleared so that the comparison sees only what the direct call draws, with the same position
    // and radius; the earlier box is already kept in shown.
    gfx_clear_device();
    describe_ngc_object(one, ra_at(200, 199), decl_at(200, 199), 0.1);
    EXPECT_EQ(shown, box_pixels());
}

TEST_F(IdentifyTest, TheLastCatalogueIsTheCometAndTheBrightStarsSearchTwiceAsFar) {
    // A bright star 6 pixels off (inside 2r = 8), a comet on the pointer.
    std::vector<BrightStarRecord> bright{{static_cast<int16_t>(ra_at(206, 199) * 40.0 + 0.5),
                                          static_cast<int16_t>(decl_at(206, 199) * 60.0 + 0.5), 20, 40}};
    std::vector<BrightStarMotion> motion{{0, 0}};
    borrow(&g_brightStarTable, &bright, &motion);
    std::vector<CometRecord> comets(1);
    std::snprintf(comets[0].designation, sizeof comets[0].designation, "%s", "1P");
    comets[0].ra = static_cast<float>(ra_at(200, 199));
    comets[0].dec = static_cast<float>(decl_at(200, 199));
    borrow(&g_cometTable, &comets);
    g_settings.display[kYcbs] = 1;
    g_settings.display[kComet] = 1;
    scripted_input_set({{200, 199, 1, 0, 10}});
    // The star counts only because of the doubled radius, as 6 pixels is beyond the plain r; the
    // comet is the second match.
    EXPECT_EQ(identify_at_pointer(), 2);
    const std::vector<uint8_t> shown = box_pixels();
    gfx_clear_device();
    describe_comet(g_cometTable, ra_at(200, 199), decl_at(200, 199), 0.1);
    EXPECT_EQ(shown, box_pixels());
    // Ten pixels off the bright star is beyond 2r.
    g_settings.display[kComet] = 0;
    // From x = 196 to the star at 206 is about 0.25 degree, against a limit of 0.2.
    scripted_input_set({{196, 199, 1, 0, 10}});
    EXPECT_EQ(identify_at_pointer(), 0);
}

}  // namespace
