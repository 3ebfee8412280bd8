// The shared reading framework: file location, the missing-file prompts,
// the reading panel, ESC, the fixed-column parsers, R.A. positioning,
// precession to the chart equinox and the table reservation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/catalog_tables.h"
#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "ui/memory_budget.h"

namespace {

using catalog_test::CatalogTest;

// ---- File location ----------------------------------------------------------

struct PathCase {
    const char* what;
    const char* ppmDir;     // configured PPMDIR
    const char* adcDir;     // configured ADCDIR
    const char* ppmEnv;     // environment PPMDIR (null: unset)
    const char* adcEnv;     // environment ADCDIR
    const char* expected;
};

class CatalogPath : public CatalogTest {
protected:
    void TearDown() override {
        unsetenv("PPMDIR");
        unsetenv("ADCDIR");
        CatalogTest::TearDown();
    }
};

TEST_F(CatalogPath, FirstHitWins) {
    const PathCase cases[] = {
        {"own directory", "D:\\PPM", "E:", "F:\\ENV", "G:", "D:\\PPM\\PPM.DAT"},
        {"own environment beats both ADCDIR", "", "E:", "F:\\ENV", "G:", "F:\\ENV\\PPM.DAT"},
        {"ADCDIR environment beats configured ADCDIR", "", "E:", nullptr, "G:", "G:\\ASTROM\\PPM\\PPM.DAT"},
        {"configured ADCDIR", "", "E:", nullptr, nullptr, "E:\\ASTROM\\PPM\\PPM.DAT"},
        {"control character ignored", "\x01PPM", "\tE:", nullptr, nullptr, "PPM.DAT"},
        {"empty environment ignored", "", "", "", "", "PPM.DAT"},
        {"nothing: working directory", "", "", nullptr, nullptr, "PPM.DAT"},
    };
    for (const PathCase& c : cases) {
        g_settings.directories[kPpmDir] = c.ppmDir;
        g_settings.directories[kAdcDir] = c.adcDir;
        if (c.ppmEnv) setenv("PPMDIR", c.ppmEnv, 1); else unsetenv("PPMDIR");
        if (c.adcEnv) setenv("ADCDIR", c.adcEnv, 1); else unsetenv("ADCDIR");
        EXPECT_EQ(resolve_catalog_path("PPMDIR", "ASTROM\\PPM", "PPM.DAT"), c.expected) << c.what;
    }
}

TEST_F(CatalogPath, SimplePathHasNoAdcdirSteps) {
    g_settings.directories[kAdcDir] = "E:";
    setenv("ADCDIR", "G:", 1);
    EXPECT_EQ(resolve_simple_path("YCBSDIR", "YCBS.BIN"), "YCBS.BIN");
    setenv("PPMDIR", "F:\\X", 1);
    EXPECT_EQ(resolve_simple_path("PPMDIR", "PPM.DAT"), "F:\\X\\PPM.DAT");
    g_settings.directories[kPpmDir] = "D:\\P";
    EXPECT_EQ(resolve_simple_path("ppmdir", "PPM.DAT"), "D:\\P\\PPM.DAT");  // key case does not matter
    g_settings.directories[kYcbsDir] = "C:\\STARS";
    EXPECT_EQ(resolve_simple_path("YCBSDIR", "YCBS.BIN"), "C:\\STARS\\YCBS.BIN");
}

// ---- Missing files ---------------------------------------------------------

TEST_F(CatalogTest, MissingFilePromptOnLines24And25WaitsForOneKey) {
    headless_push_key('q');
    headless_push_key('r');
    report_missing_file("A:\\NONE\\X.DAT");
    std::string expected = " A:\\NONE\\X.DAT not found." + std::string(13, ' ');
    expected.resize(80, ' ');
    EXPECT_EQ(text_row(24), expected);
    EXPECT_EQ(text_row(25).substr(0, 47), " Push any key!!" + std::string(32, ' '));
    EXPECT_EQ(g_text.cells[23][1].colour, 12);
    EXPECT_EQ(g_text.cells[24][1].colour, 14);
    // Exactly one key was taken.
    ASSERT_TRUE(key_hit());
    EXPECT_EQ(key_read(), 'r');
}

TEST_F(CatalogTest, LongPathsNeverScrollTheTextLayer) {
    text_put_on_row(1, 1, 15, "top");
    const std::string longPath(120, 'P');
    headless_push_key(' ');
    report_missing_file(longPath);
    show_reading(longPath, 15);
    EXPECT_EQ(text_row(1).substr(0, 3), "top");
    EXPECT_EQ(text_row(24).substr(0, 79), " " + std::string(78, 'P'));
}

std::string g_retryCreate;

TEST_F(CatalogTest, RetryPromptAsksUntilOpenOrDeclined) {
    const std::string missing = dir_ + "/MISSING.BIN";
    DosFile f;
    headless_push_key('y');
    headless_push_key('N');
    EXPECT_EQ(ask_retry_open(&f, missing, "rb"), 0);
    const std::string prompt = "'" + missing + "' file not found. Retry(y/n)";
    EXPECT_EQ(text_row(24).substr(0, prompt.size()), prompt);
    EXPECT_EQ(g_text.cells[23][0].colour, 12);
    EXPECT_FALSE(key_hit());

    // Any key but n tries the same path again: the file appears while the
    // prompt waits, and the retry opens it.
    g_retryCreate = missing;
    headless_set_poll_hook([](int waiting) {
        if (!waiting || g_retryCreate.empty()) return;
        FILE* out = std::fopen(g_retryCreate.c_str(), "wb");
        if (out) std::fclose(out);
        g_retryCreate.clear();
        headless_push_key('x');
    });
    EXPECT_EQ(ask_retry_open(&f, missing, "rb"), 1);
    dos_close(&f);
}

// ---- Reading panel and ESC -------------------------------------------------

TEST_F(CatalogTest, ReadingPanelPositions) {
    show_reading("C:\\SKY\\SKYCAT.DAT", 15);
    EXPECT_EQ(text_row(25).substr(0, 46), " Reading C:\\SKY\\SKYCAT.DAT" + std::string(20, ' '));
    const struct { int slot, column, row; } cases[] = {{0, 60, 16}, {7, 60, 23}, {8, 70, 16}, {12, 70, 20}};
    for (const auto& c : cases) {
        reading_slot = static_cast<int16_t>(c.slot);
        show_catalog_label("SC", 10);
        show_catalog_count(123, 10);
        EXPECT_EQ(text_row(c.row).substr(static_cast<size_t>(c.column - 1), 10), "   SC  123") << c.slot;
        EXPECT_EQ(g_text.cells[c.row - 1][c.column + 3].colour, 10);
    }
    reading_slot = 0;
}

TEST_F(CatalogTest, EscapeDrainsTheQueueOtherKeysAreSwallowed) {
    EXPECT_EQ(escape_pressed(), 0);  // nothing waiting
    headless_push_key('a');
    EXPECT_EQ(escape_pressed(), 0);
    EXPECT_FALSE(key_hit());         // the other key was consumed
    headless_push_key(27);
    headless_push_key('b');
    headless_push_key(27);
    EXPECT_EQ(escape_pressed(), 1);
    EXPECT_FALSE(key_hit());         // everything behind ESC discarded
    EXPECT_EQ(escape_pressed(), 0);  // true only once
}

// ---- Fixed columns ---------------------------------------------------------

TEST(CatalogFields, CopiesStopAtTheLineAndNeverOverflow) {
    const std::string line = "AB CD\n";
    EXPECT_STREQ(field_text(line, 0, 2), "AB");
    EXPECT_STREQ(field_text(line, 3, 10), "CD");       // stops at the line end
    EXPECT_STREQ(field_text(line, 5, 3), "");          // at the end: empty text
    EXPECT_EQ(field_text(line, 6, 3), nullptr);        // past it: no text
    EXPECT_STREQ(field_digits(line, 1, 3), "B0C");
    EXPECT_EQ(field_number(field_text(line, 40, 4)), 0.0);
    EXPECT_EQ(field_integer(nullptr), 0);
    EXPECT_EQ(field_number(field_digits("    ", 0, 4)), 0.0);  // blanks read as zero

    const std::string longLine(300, '7');
    EXPECT_EQ(std::string(field_text(longLine, 10, 250)).size(), 100u);
    EXPECT_EQ(std::string(field_digits(longLine, 250, 80)).size(), 50u);
    // The two copies live in separate buffers.
    const char* text = field_text("12 45", 0, 5);
    const char* digits = field_digits("12 45", 0, 5);
    EXPECT_STREQ(text, "12 45");
    EXPECT_STREQ(digits, "12045");
}

TEST(CatalogFields, CoordinateParsers) {
    struct Case {
        const char* what;
        double got, expected;
    } cases[] = {
        {"ra hm", parse_ra_hm("0530.0", 0, 2), (5 + 30.0 / 60) * 15},
        {"ra hm5", parse_ra_hm("0530.50", 0, 2), (5 + 30.5 / 60) * 15},
        {"ra hms", parse_ra_hms("123045", 0, 2, 4), ((30 + 45.0 / 60) / 60 + 12) * 15},
        {"ra hms4", parse_ra_hms4("12304.5", 0, 2, 4), ((30 + 4.5 / 60) / 60 + 12) * 15},
        {"ra hms blanks", parse_ra_hms("12 3 4", 0, 2, 4), ((3 + 4.0 / 60) / 60 + 12) * 15},
        {"dec minus zero", parse_dec_dm("-0030", 0, 3), -0.5},
        {"dec minus zero blank", parse_dec_dm("- 030", 0, 3), -0.5},
        {"dec plus", parse_dec_dm("+1230", 0, 3), 12.5},
        {"dec no sign", parse_dec_dm(" 1230", 0, 3), 12.5},
        {"dec minus", parse_dec_dm("-1230", 0, 3), -12.5},
        {"dec dm4", parse_dec_dm4("-1230.1", 0, 3), -(12 + 30.1 / 60)},
        {"dec dms", parse_dec_dms("-123036", 0, 3, 5), -(12 + (30 + 36.0 / 60) / 60)},
        {"dec dms minus zero", parse_dec_dms("-000036", 0, 3, 5), -0.01},
        {"short line", parse_dec_dms("-12", 0, 3, 5), -12.0},
        {"empty line", parse_ra_hms("", 0, 2, 4), 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.what;
}

// ---- R.A. positioning ------------------------------------------------------

// A sorted file of 300 lines of 20 bytes on disk ("HHMMSS" and blanks, CR LF),
// line i at R.A. i x 1.2 degrees (i x 4.8 minutes of time).
std::string positioning_file(const std::string& dir) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        const int seconds = i * 288;  // 4.8 minutes
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d%02d%02d            \r\n", seconds / 3600, seconds / 60 % 60, seconds % 60);
        bytes += buf;
    }
    const std::string path = dir + "/SORTED.DAT";
    catalog_test::write_bytes(path, bytes);
    return path;
}

TEST_F(CatalogTest, PositioningLandsOnTheFirstLineOfTheField) {
    const std::string path = positioning_file(dir_);
    // raMin and the index of the first line with R.A. >= raMin.
    const struct { double raMin; int first; } cases[] = {
        {0.0, 0}, {0.5, 1}, {1.2, 1}, {100.0, 84}, {180.0, 150}, {358.0, 299}, {359.0, 300},
    };
    for (const auto& c : cases) {
        g_settings.raMin = c.raMin;
        DosFile f;
        ASSERT_TRUE(dos_open(&f, path, "r"));
        seek_ra_start(&f, 20, 300 * 20, 0, 2, 4);
        EXPECT_EQ(dos_tell(&f), c.first * 20L) << c.raMin;
        dos_close(&f);
    }
    // The probes follow the size of the file opened, not the nominal one:
    // a nominal size far larger or smaller lands on the same line.
    for (long nominal : {2353989L, 700L}) {
        for (const auto& c : cases) {
            g_settings.raMin = c.raMin;
            DosFile f;
            ASSERT_TRUE(dos_open(&f, path, "r"));
            seek_ra_start(&f, 20, nominal, 0, 2, 4);
            EXPECT_EQ(dos_tell(&f), c.first * 20L) << c.raMin << " nominal " << nominal;
            dos_close(&f);
        }
    }
}

// ---- Precession to the chart equinox ---------------------------------------

TEST_F(CatalogTest, PrecessionByChartEquinox) {
    // Reference positions from ERFA (eraPmat76, IAU 1976 precession). Its
    // precession constant is 1.1"/century larger than Newcomb's, so over 50
    // years the two differ by about 0.55"; a wrong epoch is off by degrees.
    // (RA, Dec) = (10, 20) J2000.0 at B1950.0: (9.34258043, 19.72555086).
    // (RA, Dec) = (10, 20) B1950.0 at J2000.0: (10.65882781, 20.27389382).
    // (10, 20) J2000.0 at JD 2469807.5 (2050 Jan 1): (10.65901524, 20.27383428).
    const double tol = 1.0 / 3600.0;
    g_settings.chartJD = 2469807.5;
    const struct {
        int16_t equinox;
        double b1950Ra, b1950Dec, j2000Ra, j2000Dec;
    } cases[] = {
        {kEquinoxOrig, 10, 20, 9.34258043, 19.72555086},
        {kEquinox1950, 10, 20, 9.34258043, 19.72555086},
        {kEquinox2000, 10.65882781, 20.27389382, 10, 20},
        {kEquinoxDate, -1, -1, 10.65901524, 20.27383428},
    };
    for (const auto& c : cases) {
        g_settings.equinox = c.equinox;
        double ra, dec;
        precess_from_j2000(10, 20, &ra, &dec);
        EXPECT_NEAR(ra, c.j2000Ra, tol) << c.equinox;
        EXPECT_NEAR(dec, c.j2000Dec, tol) << c.equinox;
        if (c.b1950Ra < 0) continue;
        precess_from_b1950(10, 20, &ra, &dec);
        EXPECT_NEAR(ra, c.b1950Ra, tol) << c.equinox;
        EXPECT_NEAR(dec, c.b1950Dec, tol) << c.equinox;
    }
    // "Date" from B1950.0 goes all the way to the chart date, and the R.A.
    // comes back in 0..360.
    g_settings.equinox = kEquinoxDate;
    g_settings.chartJD = kJdJ2000;
    double ra, dec;
    precess_from_b1950(10, 20, &ra, &dec);
    EXPECT_NEAR(ra, 10.65882781, tol);
    g_settings.equinox = kEquinox1950;
    precess_from_j2000(0.1, 0, &ra, &dec);
    EXPECT_GT(ra, 359.0);
    EXPECT_LT(ra, 360.0);
}

// ---- Tables ----------------------------------------------------------------

TEST_F(CatalogTest, TablesComeZeroFilledFromTheBudget) {
    mem_set_budget(100000);
    const long before = mem_largest_free_block();
    SkycatTable sky;
    table_reserve(&sky, 300);
    EXPECT_EQ(sky.capacity, 300);
    EXPECT_EQ(sky.count, 0);
    EXPECT_EQ(mem_largest_free_block(), before - 300 * 14);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(sky.records[i].ra, 0u);
    StarTable ppm;
    table_reserve(&ppm, 500);
    ASSERT_NE(ppm.parallel, nullptr);
    EXPECT_EQ(mem_largest_free_block(), before - 300 * 14 - 500 * 20);
    // Reserving again replaces the old table.
    table_reserve(&sky, 100);
    EXPECT_EQ(mem_largest_free_block(), before - 100 * 14 - 500 * 20);
    table_free(&sky);
    table_free(&ppm);
    EXPECT_EQ(mem_largest_free_block(), before);
    EXPECT_EQ(sky.records, nullptr);

    // AGK3 continues in the SAO arrays behind the SAO stars.
    StarTable sao;
    table_reserve(&sao, 50);
    g_saoTable = sao;
    g_saoTable.count = 20;
    agk3_window_after_sao();
    EXPECT_EQ(g_agk3Table.records, sao.records + 20);
    EXPECT_EQ(g_agk3Table.parallel, sao.parallel + 20);
    EXPECT_EQ(g_agk3Table.capacity, 30);
    table_free(&g_saoTable);
    mem_set_budget(kDefaultMemoryBudget);
}

TEST(CatalogTablesDeathTest, OutOfMemoryEndsWithCode9) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            mem_set_budget(1000);
            CatalogTable<GcvsRecord> gcvs;
            table_reserve(&gcvs, 500);
        },
        ::testing::ExitedWithCode(9), "^Data memory over\n$");
    EXPECT_EXIT(fatal_error(3), ::testing::ExitedWithCode(3), "^Unknown error\n$");
}

}  // namespace
