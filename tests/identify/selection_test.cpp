// The selection list: picking with prompts and labels, the 100-entry cap,
// and the file written in list order and by R.A., byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "identify/describers.h"
#include "identify/selection.h"
#include "tests/identify/identify_fixture.h"
#include "ui/host/headless.h"

namespace {

// Answers given at the key waits, and the prompt line seen at each.
std::string g_answers;
// Index of the next answer to give. select_at sets it back to 0, while g_prompts keeps growing
// over the picks of one test: after a first pick of two stars, the second pick's prompts start at
// index 2.
size_t g_answered = 0;
std::vector<std::string> g_prompts;

// Hook of a scripted input step. The prompt is copied before the key goes in, since the line is
// blanked once the pick is over. With the answers used up, it only records.
void answer_next() {
    g_prompts.push_back(text_row(24));
    if (g_answered < g_answers.size()) headless_push_key(g_answers[g_answered++]);
}

// The failure message, taken while the program waits for the key.
std::string g_message;
// Poll hook that answers once: it passes over polls that do not wait, a blank row 24 and a
// g_message already filled. g_message must therefore be emptied before each use, or no key is
// pushed and the program is left waiting.
void answer_message(int waiting) {
    if (!waiting || !g_message.empty() || text_row(24) == std::string(80, ' ')) return;
    g_message = text_row(24);
    headless_push_key('x');
}

// Queues a whole line ahead of the call that will read it. The cast keeps a byte above 127 from
// becoming a negative key code where char is signed.
void type_keys(const std::string& text) {
    for (char c : text) headless_push_key(static_cast<unsigned char>(c));
    headless_push_key(kKeyReturn);
}

// A file that cannot be opened gives an empty string, so the comparison with the expected text
// fails.
std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole 80-column row as the prompt fills it: 4 blanks, the text, then blanks to the end.
// "No.1:PPM123456 Data Save (y/n)?" has 31 characters, so 45 blanks follow. The text may have at
// most 76.
std::string prompt(const std::string& text) { return "    " + text + std::string(76 - text.size(), ' '); }

const std::string kPad(20, ' ');

class SelectionTest : public IdentifyFixture {
protected:
    void SetUp() override {
        IdentifyFixture::SetUp();
        // The list is global and outlives a test. Entries are cleared as well as the count,
        // because write_selection goes by the entries themselves.
        for (SelectionEntry& e : g_selectionList) e = SelectionEntry{};
        g_selectionCount = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("zeda-selection-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name can come out the same in a later run, and write_selection appends, so files
        // left there would spoil the byte comparisons.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        g_answers.clear();
        g_answered = 0;
        g_prompts.clear();

        // Two PPM stars close together, a bright star with a SKYCAT star
        // beside it, and SAO, AGK3 and GSC stars together.
        ppm_ = {{ra_units(85.0), decl_units(23.5), 75}, {ra_units(85.03), decl_units(23.52), 80}};
        ppmIds_ = {{123456, -123, 45, 50, 0}, {222222, 0, 0, 50, 0}};
        // R.A. in tenths of a minute of time, declination in arcminutes, magnitude in tenths: 3240
        // is 5h24.0m or 81.0 degrees, 1230 is 20.5 degrees, -14 is -1.4.
        bright_ = {{3240, 1230, -14, 20}};
        motion_ = {{100, -50}};
        skycat_ = {{ra_units(81.05), decl_units(20.52), -12, 34, 61, 30}};
        // SAO and AGK3 share one pair of arrays: SAO first, AGK3 behind it.
        saoAgk_ = {{ra_units(86.0), decl_units(19.25), 90}, {ra_units(86.02), decl_units(19.27), 88}};
        saoAgkIds_ = {{98765, 5, -5, 0, 0}, {1234, 0, 0, 0, 0}};
        gsc_ = {{ra_units(85.98), decl_units(19.23), 1234}};
        // The prompt and the written line show the second number, 89, and not 4567.
        gscIds_ = {{4567, 89, 3, 25, 1, 0}};
        borrow(&g_ppmTable, &ppm_, &ppmIds_);
        borrow(&g_brightStarTable, &bright_, &motion_);
        borrow(&g_skycatTable, &skycat_);
        // SAO counts one of the two records, index 0, which leaves index 1 to AGK3: 98765 is found
        // as an SAO star and 1234 as an AGK3 star.
        g_saoTable.records = saoAgk_.data();
        g_saoTable.parallel = saoAgkIds_.data();
        g_saoTable.count = 1;
        g_saoTable.capacity = 2;
        agk3_window_after_sao();
        g_agk3Table.count = 1;
        borrow(&g_gscTable, &gsc_, &gscIds_);
        for (CatalogId id : {kYcbs, kSkycat, kPpm, kSao, kAgk3}) g_settings.display[id] = 1;
        g_settings.gscStars = 1;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        IdentifyFixture::TearDown();
    }

    // Goes through the chart's own projection, so the clicks and pixel checks follow the fixture's
    // chart centre and scale.
    static void pixel_of(double ra, double decl, int* x, int* y) {
        int16_t sx = 0, sy = 0;
        sky_to_screen(ra, decl, &sx, &sy);
        *x = sx;
        *y = sy;
    }

    // One selection step with the left button at the pixel of (ra, decl),
    // answering the prompts with the given keys.
    static void select_at(double ra, double decl, const std::string& answers) {
        // The first step is the click; one more step per answer carries answer_next, so "yn" makes
        // three steps. The answers must match the number of stars found at that pixel.
        int x = 0, y = 0;
        pixel_of(ra, decl, &x, &y);
        g_answers = answers;
        g_answered = 0;
        std::vector<InputStep> steps{{x, y, 1, 0, 1}};
        for (size_t i = 0; i < answers.size(); ++i) steps.push_back({x, y, 1, 0, 1, &answer_next});
        scripted_input_set(steps);
        select_at_pointer();
    }

    // The three picks that put all six kinds in the list:
    // PPM 123456 (PPM 222222 refused), YCBS, SKYCAT, SAO, AGK3, GSC.
    static void select_six() {
        // One star is accepted here, then two, then three, which makes six entries. The capital Y
        // in the second pick shows that either letter case accepts.
        select_at(85.0, 23.5, "yn");
        select_at(81.0, 20.5, "yY");
        select_at(86.0, 19.25, "yyy");
    }

    // Any pixel of the colour in the rectangle. A small-font digit at (x, y)
// covers rows y + 1 .. y + 8.
    static bool has_colour(int left, int top, int right, int bottom, int colour) {
        // All four edges are included.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (gfx_get_pixel(x, y) == colour) return true;
        return false;
    }

    std::filesystem::path dir_;
    std::vector<StarPlotRecord> ppm_, saoAgk_;
    std::vector<StarIdRecord> ppmIds_, saoAgkIds_;
    std::vector<BrightStarRecord> bright_;
    std::vector<BrightStarMotion> motion_;
    std::vector<SkycatRecord> skycat_;
    std::vector<GscPlotRecord> gsc_;
    std::vector<GscIdRecord> gscIds_;
};

// 85.0 degrees is 5h40m and 23.5 is 23d30m. Magnitude 75 is in tenths; the motions -123 and 45 are
// written with four and three decimals.
const std::string kPpmLine = kPad + "ppm 123456   7.5 054000.000 +233000.00 -0.0123 +0.045\n";
// A shorter form: the position only to 0.1 minute of time and whole arcminutes. The 20+ is the
// declination's degrees and sign, and the number after it is 0.
const std::string kYcbsLine = kPad + "ycbs20+0000 -1.4 0524.0 +2030 +0.0100 -0.050\n";
// 81.05 degrees is 5h24m12.0s, and 20.52 is 20d31m12s.
const std::string kSkyLine = kPad + "sky 20+0000  6.1 052412.0 +203112 -0.0012 +0.034\n";
const std::string kSaoLine = kPad + "sao 098765   9.0 054400.000 +191500.00 +0.0005 -0.005\n";
// The AGK3 number is written behind the degrees and sign of the declination, 19.27, which is
// 19d16m12s.
const std::string kAgkLine = kPad + "agk 19+1234  8.8 054404.800 +191612.00 +0.0000 +0.000\n";
// GSC magnitudes are held in hundredths: 1234 becomes 12.3. The motions are written as zero.
const std::string kGscLine = kPad + "gsc 000089  12.3 054355.200 +191348.00 +0.0000 +0.000\n";

TEST_F(SelectionTest, PicksPromptCircleAndNumberTheStars) {
    select_at(85.0, 23.5, "yn");
    EXPECT_EQ(g_prompts, (std::vector<std::string>{prompt("No.1:PPM123456 Data Save (y/n)?"),
                                                   prompt("No.2:PPM222222 Data Save (y/n)?")}));
    EXPECT_EQ(text_row(24), std::string(80, ' ')) << "the prompt blanked";
    EXPECT_EQ(g_selectionCount, 1) << "'n' refuses the second";
    // Both stars circled; only the first numbered, in colour 14 beside it.
    int x0, y0, x1, y1;
    pixel_of(85.0, 23.5, &x0, &y0);
    pixel_of(85.03, 23.52, &x1, &y1);
    // The circles have a radius of 6, so these two points, right of the first centre and above the
    // second, lie on them.
    EXPECT_EQ(gfx_get_pixel(x0 + 6, y0), 15);
    EXPECT_EQ(gfx_get_pixel(x1, y1 - 6), 15);
    // A digit drawn at y0 - 13 covers rows y0 - 12 to y0 - 5. The rectangle starts at x0 + 10,
    // clear of the circle's edge at x0 + 6.
    EXPECT_TRUE(has_colour(x0 + 10, y0 - 12, x0 + 20, y0 - 5, 14));
    EXPECT_FALSE(has_colour(x0 + 10, y0 - 2, x0 + 20, y0 + 4, 14)) << "no second label";

    select_at(81.0, 20.5, "yy");
    // Prompt numbers start at 1 again with each pick, although the list already holds a star. The
    // number drawn beside a star is its place in the list.
    EXPECT_EQ(g_prompts[2], prompt("No.1:YCBS Data Save (y/n)?"));
    EXPECT_EQ(g_prompts[3], prompt("No.2:SKYCAT Data Save (y/n)?"));
    int xb, yb;
    pixel_of(81.0, 20.5, &xb, &yb);
    EXPECT_TRUE(has_colour(xb + 10, yb - 12, xb + 20, yb - 5, 15)) << "the bright star's number in white";

    // The selection's SKYCAT box: its own title, no altitude line.
    const std::vector<uint8_t> shown = [] {
        // These pixels have to be copied before the box is drawn again below, as that drawing
        // covers the same rectangle.
        std::vector<uint8_t> out;
        for (int y = 232; y <= 392; ++y)
            for (int x = 472; x <= 632; ++x) out.push_back(static_cast<uint8_t>(gfx_get_pixel(x, y)));
        return out;
    }();
    info_box_draw(skycat_box(skycat_[0], 1));
    std::vector<uint8_t> expected;
    for (int y = 232; y <= 392; ++y)
        for (int x = 472; x <= 632; ++x) expected.push_back(static_cast<uint8_t>(gfx_get_pixel(x, y)));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(skycat_box(skycat_[0], 1).front().text, "SKYCAT2000");
    EXPECT_EQ(skycat_box(skycat_[0], 1).size(), 7u);

    select_at(86.0, 19.25, "yyy");
    EXPECT_EQ(g_prompts[4], prompt("No.1:SAO98765 Data Save (y/n)?"));
    EXPECT_EQ(g_prompts[5], prompt("No.2:AGK1234 Data Save (y/n)?"));
    EXPECT_EQ(g_prompts[6], prompt("No.3:GSC89 Data Save (y/n)?"));
    EXPECT_EQ(g_selectionCount, 6);
    // The box shows the stored 75 as it is; only the written line turns it into 7.5.
    EXPECT_EQ(astrometric_box(kStarPpm, ppm_[0], ppmIds_[0], 1)[3].text, "mag: 75");
    EXPECT_EQ(astrometric_box(kStarAgk3, saoAgk_[1], saoAgkIds_[1], 1)[0].text, "AGK3 1234");
}

TEST_F(SelectionTest, ButtonUpSelectsNothing) {
    int x, y;
    pixel_of(85.0, 23.5, &x, &y);
    // A PPM star lies right under the pointer, so only the raised button can keep the list empty.
    scripted_input_set({{x, y, 0, 0, 5}});
    const int64_t before = headless_now_ms();
    select_at_pointer();
    EXPECT_EQ(g_selectionCount, 0);
    EXPECT_EQ(headless_now_ms() - before, 1) << "one read, no click, no pause";
}

TEST_F(SelectionTest, WrittenByNumberThenNothingTheSecondTime) {
    select_six();
    const std::filesystem::path file = dir_ / "stars.txt";
    // The name is queued first, because write_selection reads it from the keyboard.
    type_keys(file.string());
    EXPECT_EQ(write_selection(0), 1);
    EXPECT_EQ(read_all(file), kPpmLine + kYcbsLine + kSkyLine + kSaoLine + kAgkLine + kGscLine);
    EXPECT_EQ(text_row(1), std::string(80, ' ')) << "the text screen is cleared";
    // 360.0 is outside the range of a right ascension, 0 up to 360, and marks an entry as written.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_selectionList[i].ra, 360.0) << i;

    type_keys(file.string());
    // Having nothing left to write still counts as success, here in R.A. order after a first write
    // in list order.
    EXPECT_EQ(write_selection(1), 1);
    EXPECT_EQ(read_all(file), kPpmLine + kYcbsLine + kSkyLine + kSaoLine + kAgkLine + kGscLine)
        << "a written list is not written again";
}

TEST_F(SelectionTest, WrittenByRightAscensionAppendsAndNumbersTheStars) {
    const std::filesystem::path file = dir_ / "ra.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "before\n";
    }
    select_six();
    // Wipes the circles and numbers drawn by the picks, so that what the pixel checks find comes
    // from write_selection.
    gfx_clear_device();
    type_keys(file.string());
    EXPECT_EQ(write_selection(1), 1);
    // The GSC star was picked last but its 85.98 degrees puts it before SAO at 86.0. The line
    // already in the file stays in front.
    EXPECT_EQ(read_all(file), "before\n" + kYcbsLine + kSkyLine + kPpmLine + kGscLine + kSaoLine + kAgkLine);
    // Each written star circled, with its place in the output at (x - 20, y - 20 + 8k), k = 1, 2, 0, ...
    int x, y;
    pixel_of(81.0, 20.5, &x, &y);
    EXPECT_EQ(gfx_get_pixel(x - 6, y), 15);
    EXPECT_TRUE(has_colour(x - 20, y - 12, x - 12, y - 5, 15)) << "1 at k = 1";
    pixel_of(85.0, 23.5, &x, &y);
    // PPM is third in the output, and 3 modulo 3 gives k = 0: the digit starts at y - 20 and ends
    // at y - 12. The next check, from y - 10 down, would find a digit placed at k = 1.
    EXPECT_TRUE(has_colour(x - 20, y - 20, x - 12, y - 13, 15)) << "3 at k = 0";
    EXPECT_FALSE(has_colour(x - 20, y - 10, x - 12, y - 5, 15));

    // Selecting again fills from entry 1; the new list is written alone.
    g_selectionCount = 0;
    // The refused first star leaves entry 1 to PPM 222222. The other five entries still hold 360.0
    // and stay out of the file.
    select_at(85.0, 23.5, "ny");
    type_keys(file.string());
    EXPECT_EQ(write_selection(1), 1);
    EXPECT_EQ(read_all(file), "before\n" + kYcbsLine + kSkyLine + kPpmLine + kGscLine + kSaoLine + kAgkLine + kPad +
                                  "ppm 222222   8.0 054007.200 +233112.00 +0.0000 +0.000\n");
}

TEST_F(SelectionTest, TheHundredAndFirstIsNotStoredAndNotNumbered) {
    // Fills indexes 0 to 98 directly, so exactly one place is free: YCBS takes index 99, and
    // SKYCAT is dropped in spite of its "y".
    for (int i = 0; i < 99; ++i) g_selectionList[i] = {i + 1, 10.0 + i, 5.0, 50, 0, 0, kSelectPpm};
    g_selectionCount = 99;
    select_at(81.0, 20.5, "yy");
    EXPECT_EQ(g_prompts.size(), 2u) << "both matches are still offered";
    EXPECT_EQ(g_selectionCount, 100);
    EXPECT_EQ(g_selectionList[99].kind, kSelectYcbs);
    int x, y;
    pixel_of(81.0, 20.5, &x, &y);
    // Ten pixels wider than the other label checks, for a number of three digits.
    EXPECT_TRUE(has_colour(x + 10, y - 12, x + 30, y - 5, 15)) << "100 beside the bright star";
    EXPECT_FALSE(has_colour(x + 10, y - 2, x + 30, y + 4, 14)) << "no label for the 101st";
}

TEST_F(SelectionTest, LineFormsEquatorSouthAndNeverFilledEntries) {
    struct Row {
        SelectionEntry entry;
        std::string line;
    };
    // 83.6 degrees is 5h34m24s. Only a declination above zero gets a plus sign, so 0.0 is written
    // as -000000.00. AGK3 number 70000 comes out as 4464, which is 70000 - 65536.
    const Row rows[] = {
        {{5, 83.6, 0.0, 63, 10, -20, kSelectPpm}, kPad + "ppm 000005   6.3 053424.000 -000000.00 +0.0010 -0.020\n"},
        {{0, 83.6, -0.5, 20, 0, 0, kSelectYcbs}, kPad + "ycbs 0-0000  2.0 0534.4 -0030 +0.0000 +0.000\n"},
        {{0, 83.6, -12.52, 45, 1, 2, kSelectSkycat}, kPad + "sky 12-0000  4.5 053424.0 -123112 +0.0001 +0.002\n"},
        {{70000, 83.6, 0.0, 88, 0, 0, kSelectAgk3}, kPad + "agk  0-4464  8.8 053424.000 -000000.00 +0.0000 +0.000\n"},
        {{0, 0.0, 0.0, 0, 0, 0, kSelectPpm}, ""},  // never filled: skipped, marked used
    };
    std::string expected;
    for (int i = 0; i < 5; ++i) {
        // g_selectionCount stays 0 here, and the entries are written all the same.
        g_selectionList[i] = rows[i].entry;
        expected += rows[i].line;
    }
    const std::filesystem::path file = dir_ / "forms.txt";
    type_keys(file.string());
    EXPECT_EQ(write_selection(0), 1);
    EXPECT_EQ(read_all(file), expected);
    EXPECT_EQ(g_selectionList[4].ra, 360.0);
}

TEST_F(SelectionTest, AFileThatCannotBeOpenedOrWrittenKeepsTheList) {
    select_six();
    struct Bad {
        std::string name;
        std::string reason;
    };
    // The first name fails on opening, as its directory does not exist. /dev/full opens but
    // refuses the data, so the error shows only on writing.
    const Bad bad[] = {{(dir_ / "missing" / "stars.txt").string(), "No such file or directory"},
                       {"/dev/full", "No space left on device"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        type_keys(b.name);
        g_message.clear();
        // The hook is set only around this call; left in place, it could push a stray key at a
        // later wait.
        headless_set_poll_hook(&answer_message);
        EXPECT_EQ(write_selection(0), -1);
        headless_set_poll_hook(nullptr);
        EXPECT_EQ(g_message.substr(0, 13), "Cannot write ") << g_message;
        EXPECT_NE(g_message.find(b.reason + ". Push any key!!"), std::string::npos) << g_message;
        // The end of the name stands in the line, however long the name.
        const std::string tail = b.name == "/dev/full" ? "/dev/full: " : "missing/stars.txt: ";
        EXPECT_NE(g_message.find(tail), std::string::npos) << g_message;
        EXPECT_EQ(text_row(24), std::string(80, ' ')) << "cleared after the key";
        // No entry may be marked as written when the write failed, or a second try would leave
        // stars out.
        for (int i = 0; i < 6; ++i) EXPECT_LT(g_selectionList[i].ra, 360.0) << i;
    }
    // A second try still writes the whole list.
    const std::filesystem::path file = dir_ / "stars.txt";
    type_keys(file.string());
    EXPECT_EQ(write_selection(0), 1);
    EXPECT_EQ(read_all(file), kPpmLine + kYcbsLine + kSkyLine + kSaoLine + kAgkLine + kGscLine);
}

}  // namespace
