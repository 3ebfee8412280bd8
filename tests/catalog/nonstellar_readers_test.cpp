// The non-stellar and variable-star readers against small files the tests
// write in each catalogue's columns: one table of cases across the family
// (object, record, mark and colour, field and screen edges, the ".TXT"
// form, the missing file), then the points where members differ (epochs,
// the NGC/IC letter, the variable-star marks), ESC, the capacity and the
// reading pass of the atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/catalog_precession.h"
#include "catalog/catalog_tables.h"
#include "catalog/nonstellar_readers.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "nonstellar_fixture.h"
#include "chart/symbols.h"
#include "ui/screen.h"

namespace {

using namespace nonstellar_fixture;

// The catalogue position (180, 20) on the chart equinox, as the member's
// epoch gives it.
void expected_position(Epoch e, double* ra, double* dec) {
    switch (e) {
    case kB1950: precess_from_b1950(180.0, 20.0, ra, dec); return;
    case kJ2000: precess_from_j2000(180.0, 20.0, ra, dec); return;
    case nonstellar_fixture::kRngc: {
        const int16_t q = g_settings.equinox;
        const double to = q == kEquinox2000 ? kJdJ2000 : q == kEquinoxDate ? g_settings.chartJD : kJdB1950;
        precess_degrees(2442413.0, to, 180.0, 20.0, ra, dec);
        return;
    }
    }
}

class NonstellarReaders : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        chart(180.0, 20.0, 5.0, 80);
        reading_slot = 0;
    }

    // The member's file: lines every 3 degrees of R.A. at Decl. -60 (outside
    // the field), the object at 12h +20, one just north of the field and one
    // in the field's R.A. bounds but off the chart; sorted by R.A.
    std::string family_file(std::string (*line)(Pos), const char* eol = "\r\n") {
        struct L {
            int sec;
            std::string text;
        };
        std::vector<L> lines;
        for (int d = 0; d < 360; d += 3) {
            const int sec = d * 240 + 7;
            lines.push_back({sec, line({sec / 3600, sec / 60 % 60, sec % 60, "-60", 0})});
        }
        lines.push_back({12 * 3600, line({12, 0, 0, "+20", 0})});
        lines.push_back({12 * 3600 + 60, line({12, 1, 0, "+28", 0})});  // Decl. max is 27
        // 12h28m = 187 degrees: inside raMax (187.4) but beyond x = 399.
        lines.push_back({12 * 3600 + 28 * 60, line({12, 28, 0, "+20", 0})});
        std::stable_sort(lines.begin(), lines.end(), [](const L& a, const L& b) { return a.sec < b.sec; });
        std::string bytes;
        for (const L& l : lines) bytes += l.text + eol;
        return bytes;
    }

    int read(const Member& m, int capacity = 16) {
        records_.assign(static_cast<size_t>(capacity + 1) * m.recordBytes, 0);
        return m.read(records_.data(), capacity);
    }


    std::vector<unsigned char> records_;
};

TEST_F(NonstellarReaders, EachMemberDrawsAndStoresItsObject) {
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.name);
        gfx_clear_device();
        text_clear();
        g_settings.directories[m.dir] = dir_;
        catalog_test::write_bytes(dir_ + "/" + m.datFile, family_file(m.datLine));
        ASSERT_EQ(read(m), 1);
        m.check(records_.data());
        double ra = 0, dec = 0, wantRa = 0, wantDec = 0;
        position_of(m, records_.data(), &ra, &dec);
        expected_position(m.epoch, &wantRa, &wantDec);
        EXPECT_NEAR(ra, wantRa, 1e-5);
        EXPECT_NEAR(dec, wantDec, 1e-5);
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        EXPECT_EQ(around(x, y), mark_alone(m.mark, x, y, m.colour)) << "mark at " << x << "," << y;
        char panel[16];
        std::snprintf(panel, sizeof panel, "%5s    1", m.label);
        EXPECT_EQ(text_row(16).substr(59, 10), panel);
        std::remove((dir_ + "/" + m.datFile).c_str());
    }
}

TEST_F(NonstellarReaders, TheTxtFormIsReadWithItsOwnColumns) {
    for (const Member& m : kFamily) {
        if (m.txtFile == nullptr) continue;
        SCOPED_TRACE(m.name);
        g_settings.directories[m.dir] = dir_;
        // The ".DAT" columns in the ".TXT" file would not place the object.
        catalog_test::write_bytes(dir_ + "/" + m.txtFile, family_file(m.txtLine, "\n"));
        ASSERT_EQ(read(m), 1);
        m.checkTxt(records_.data());
        std::remove((dir_ + "/" + m.txtFile).c_str());
    }
}

TEST_F(NonstellarReaders, UnderTheCatalogueRootEachFormHasItsOwnDirectory) {
    // "RNGC.DAT" in NONSTELL\GALAXIES\RNGC, "RNGC.TXT" in NONSTELL\RNGC.
    g_settings.directories[kAdcDir] = dir_;
    const Member& rngc = kFamily[1];
    ASSERT_STREQ(rngc.name, "RNGC");
    ASSERT_EQ(std::system(("mkdir -p " + dir_ + "/NONSTELL/RNGC " + dir_ + "/NONSTELL/GALAXIES/RNGC").c_str()), 0);
    catalog_test::write_bytes(dir_ + "/NONSTELL/RNGC/RNGC.TXT", family_file(rngc.txtLine));
    EXPECT_EQ(read(rngc), 1);
    EXPECT_EQ(text_row(25).substr(1, 8), "Reading ");
    EXPECT_NE(text_row(25).find("NONSTELL\\RNGC\\RNGC.TXT"), std::string::npos) << text_row(25);
    // The ".DAT" form wins when both are there.
    std::string dat = rngc.datLine({12, 0, 0, "+20", 0}) + "\r\n" + rngc.datLine({12, 1, 0, "+20", 0}) + "\r\n";
    catalog_test::write_bytes(dir_ + "/NONSTELL/GALAXIES/RNGC/RNGC.DAT", dat);
    EXPECT_EQ(read(rngc), 2);
}

TEST_F(NonstellarReaders, SortedCataloguesStopBeyondTheFieldTheOthersReadOn) {
    // The object, a line beyond the upper R.A. bound, then an object of the
    // field out of order: only GCVS, MERCG and 4C, which have no R.A. test,
    // read it.
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.name);
        g_settings.directories[m.dir] = dir_;
        catalog_test::write_bytes(dir_ + "/" + m.datFile, m.datLine({12, 0, 0, "+20", 0}) + "\r\n" +
                                                              m.datLine({13, 0, 0, "+20", 0}) + "\r\n" +
                                                              m.datLine({12, 2, 0, "+21", 0}) + "\r\n");
        EXPECT_EQ(read(m), m.positioned ? 1 : 2);
        std::remove((dir_ + "/" + m.datFile).c_str());
    }
}

TEST_F(NonstellarReaders, AMissingCatalogueIsReported) {
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.name);
        text_clear();
        g_settings.directories[m.dir] = dir_ + "/none";
        const std::string last = m.txtFile != nullptr ? m.txtFile : m.datFile;
        if (m.txtFile != nullptr) {
            headless_push_key('k');
            EXPECT_EQ(read(m), 0);
            const std::string message = " " + dir_ + "/none\\" + last + " not found.";
            EXPECT_EQ(text_row(24).substr(0, message.size()), message);
            EXPECT_EQ(text_row(25).substr(0, 15), " Push any key!!");
        } else {
            // NGC 2000 asks again until the answer is n.
            headless_push_key('y');
            headless_push_key('n');
            EXPECT_EQ(read(m), 0);
            const std::string question = "'" + dir_ + "/none\\" + last + "' file not found. Retry(y/n)";
            EXPECT_EQ(text_row(24).substr(0, question.size()), question);
        }
        EXPECT_FALSE(key_hit());
    }
}

TEST_F(NonstellarReaders, EpochsOfNgcAndRngc) {
    // NGC 2000 is J2000.0: (10, 20) on a 1950 chart is (9.34258043,
    // 19.72555086) (ERFA, IAU 1976 precession; within 1").
    g_settings.equinox = kEquinox1950;
    chart(10.0, 20.0, 5.0, 80);
    g_settings.directories[kNgcIcDir] = dir_;
    catalog_test::write_bytes(dir_ + "/NGC2000.DAT", columns(22, {{0, "I4321X00400+2000"}}) + "\r\n");
    records_.assign(4 * sizeof(NgcRecord), 0);
    ASSERT_EQ(read_ngc2000(reinterpret_cast<NgcRecord*>(records_.data()), 2), 1);
    const NgcRecord& n = *reinterpret_cast<NgcRecord*>(records_.data());
    EXPECT_NEAR(n.ra, 9.34258043, 1.0 / 3600);
    EXPECT_NEAR(n.dec, 19.72555086, 1.0 / 3600);

    // RNGC positions are of JD 2442413.0 and are rotated under every chart
    // equinox, "Orig." and "1950" to B1950.0.
    g_settings.directories[kRngcDir] = dir_;
    catalog_test::write_bytes(dir_ + "/RNGC.DAT", rngc_line({12, 0, 0, "+20", 0}) + "\r\n");
    g_settings.chartJD = 2469807.5;
    for (int16_t e : {kEquinoxOrig, kEquinox1950, kEquinox2000, kEquinoxDate}) {
        g_settings.equinox = e;
        chart(180.0, 20.0, 5.0, 80);
        records_.assign(4 * sizeof(RngcRecord), 0);
        ASSERT_EQ(read_rngc(reinterpret_cast<RngcRecord*>(records_.data()), 2), 1) << e;
        const RngcRecord& r = *reinterpret_cast<RngcRecord*>(records_.data());
        const double to = e == kEquinox2000 ? kJdJ2000 : e == kEquinoxDate ? 2469807.5 : kJdB1950;
        double ra = 0, dec = 0;
        precess_degrees(2442413.0, to, 180.0, 20.0, &ra, &dec);
        EXPECT_NEAR(r.ra, ra, 1e-5) << e;
        EXPECT_NEAR(r.dec, dec, 1e-5) << e;
        // 25 years from B1950.0: about 0.3 degree in R.A. here.
        if (e != kEquinoxDate) {
            EXPECT_GT(std::fabs(r.ra - 180.0), 0.1) << e;
        }
    }
}

TEST_F(NonstellarReaders, NgcLetterColourAndMagnitude) {
    // The letter field as the NGC 2000.0 file has it (blank for NGC), as
    // older imports wrote it ("N"), and "I" for IC; a magnitude marked "p".
    g_settings.directories[kNgcIcDir] = dir_;
    const std::string lines[] = {
        columns(22, {{0, "  224X11400+2000 178 4"}}),
        columns(22, {{0, "N 598X11500+200062.1 6"}}),
        columns(23, {{0, "I 434N11600+200090.012p"}}),
        columns(22, {{0, "I4321X11700-0030 0.1  "}}),  // Decl. -0 30': below the field
    };
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    catalog_test::write_bytes(dir_ + "/NGC2000.DAT", bytes);
    chart(176.0, 20.0, 5.0, 80);
    records_.assign(8 * sizeof(NgcRecord), 0);
    const NgcRecord* r = reinterpret_cast<NgcRecord*>(records_.data());
    ASSERT_EQ(read_ngc2000(reinterpret_cast<NgcRecord*>(records_.data()), 6), 3);
    const struct {
        uint8_t letter;
        int number, size, mag, photographic, colour;
    } want[] = {{'N', 224, 1780, 40, 0, 14}, {'N', 598, 621, 60, 0, 14}, {'I', 434, 900, 120, 1, 10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].letter, want[i].letter) << i;
        EXPECT_EQ(r[i].number, want[i].number) << i;
        EXPECT_EQ(r[i].size, want[i].size) << i;
        EXPECT_EQ(r[i].mag, want[i].mag) << i;
        EXPECT_EQ(r[i].photographic, want[i].photographic) << i;
        int16_t x = 0, y = 0;
        sky_to_screen(r[i].ra, r[i].dec, &x, &y);
        EXPECT_EQ(pixel(x, y - 2), want[i].colour) << i;
        EXPECT_EQ(pixel(x + 2, y), want[i].colour) << i;
    }
}

TEST_F(NonstellarReaders, VariableStarMinimaAndMarks) {
    // GCVS: ")" at 91 makes the minimum an amplitude; NSV: ">" at 49 or ")"
    // at 60. A maximum of 0 draws no circle, a minimum of 0 no star.
    auto gcvs = [](int h, int m, const char* max, const char* min, char at91) {
        std::string l = gcvs_line({h, m, 0, "+20", 0});
        l.replace(75, 4, max);
        l.replace(83, 4, min);
        l[91] = at91;
        return l + "\r\n";
    };
    g_settings.directories[kGcvs4Dir] = dir_;
    catalog_test::write_bytes(dir_ + "/GCVS.DAT", gcvs(11, 50, " 6.5", " 2.5", ')') + gcvs(12, 0, " 0.0", "12.0", ' ') +
                                                      gcvs(12, 10, " 6.5", "    ", ' '));
    records_.assign(8 * sizeof(GcvsRecord), 0);
    const GcvsRecord* g = reinterpret_cast<GcvsRecord*>(records_.data());
    ASSERT_EQ(read_gcvs(reinterpret_cast<GcvsRecord*>(records_.data()), 6), 3);
    EXPECT_EQ(g[0].minMag, 90);
    EXPECT_EQ(g[1].maxMag, 0);
    EXPECT_EQ(g[2].minMag, 0);
    for (int i = 0; i < 3; ++i) {
        int16_t x = 0, y = 0;
        sky_to_screen(g[i].ra, g[i].dec, &x, &y);
        const auto want = mark_alone(
            i == 0 ? +[](int px, int py, int c) { set_object_colour(c); flux_circle(px, py, 65, c); star_symbol(px, py, 90, c); }
            : i == 1 ? +[](int px, int py, int c) { set_object_colour(c); star_symbol(px, py, 120, c); }
                     : +[](int px, int py, int c) { flux_circle(px, py, 65, c); },
            x, y, 12);
        EXPECT_EQ(around(x, y), want) << i;
    }

    auto nsv = [](int m, const char* min, char at49, char at60) {
        std::string l = nsv_line({12, m, 0, "+20", 0});
        l.replace(51, 5, min);
        l[49] = at49;
        l[60] = at60;
        return l + "\r\n";
    };
    g_settings.directories[kNsvDir] = dir_;
    catalog_test::write_bytes(dir_ + "/NSV.DAT",
                              nsv(0, " 1.20", '>', ' ') + nsv(1, " 0.80", ' ', ')') + nsv(2, "11.20", ' ', ' '));
    records_.assign(8 * sizeof(NsvRecord), 0);
    const NsvRecord* n = reinterpret_cast<NsvRecord*>(records_.data());
    ASSERT_EQ(read_nsv(reinterpret_cast<NsvRecord*>(records_.data()), 6), 3);
    EXPECT_EQ(n[0].minMag, 107);
    EXPECT_EQ(n[1].minMag, 103);
    EXPECT_EQ(n[2].minMag, 112);
}

// Three ANS objects in the field.
void write_three_ans(const std::string& dir) {
    std::string bytes;
    for (int m : {58, 59, 0}) bytes += ans_line({m == 0 ? 12 : 11, m, 0, "+20", 0}) + "\r\n";
    catalog_test::write_bytes(dir + "/ANS.DAT", bytes);
}

TEST_F(NonstellarReaders, CapacityAndEscape) {
    g_settings.directories[kAnsDir] = dir_;
    write_three_ans(dir_);
    records_.assign(8 * sizeof(AnsRecord), 0);
    AnsRecord* r = reinterpret_cast<AnsRecord*>(records_.data());
    EXPECT_EQ(read_ans(r, 2), 2);
    EXPECT_EQ(r[2].ra, 0.0f);  // nothing past the capacity
    EXPECT_EQ(read_ans(r, 0), 0);

    records_.assign(8 * sizeof(AnsRecord), 0);
    headless_set_poll_hook([](int waiting) {
        static bool pushed = false;
        if (waiting || pushed || text_row(16).substr(65, 4) != "   1") return;
        pushed = true;
        headless_push_key(27);
        headless_push_key('x');
    });
    EXPECT_EQ(read_ans(r, 6), 1);
    headless_set_poll_hook(nullptr);
    EXPECT_FALSE(key_hit());
    EXPECT_NE(r[0].ra, 0.0f);
    EXPECT_EQ(r[1].ra, 0.0f);
}

TEST_F(NonstellarReaders, NearAPoleTheWholeFileIsFilteredByDeclination) {
    // Centre at Decl. 75: the chart reaches past the field's R.A. bounds, so
    // a sorted catalogue is read from its start.
    chart(180.0, 75.0, 5.0, 80);
    g_settings.mapType = kMapOrtho;
    settings_derive_centre(&g_settings);
    set_chart_geometry(0);
    // The object of smallest R.A. that the chart shows at Decl. 78.5: the one
    // a positioning on the field's R.A. bounds would lose first.
    const double dec = 78.5;
    double ra = g_settings.centerRA - 90.0;
    double chartRa = 0, chartDec = 0;
    int16_t x = 0, y = 0;
    for (; ra < g_settings.centerRA; ra += 0.05) {
        precess_from_b1950(ra, dec, &chartRa, &chartDec);
        sky_to_screen(chartRa, chartDec, &x, &y);
        if (x >= 1 && x <= 399 && y >= 1 && y <= 398) break;
    }
    ASSERT_TRUE(x >= 1 && x <= 399 && y >= 1 && y <= 398) << x << "," << y;
    const int sec = static_cast<int>(ra * 240.0);
    std::string bytes;
    for (int d = 0; d < 360; d += 3) bytes += ans_line({d / 15, d % 15 * 4, 0, "-60", 0}) + "\r\n";
    std::string object = ans_line({sec / 3600, sec / 60 % 60, sec % 60, "+78", 30}) + "\r\n";
    // Sorted in: behind the lines below its R.A.
    const size_t at = static_cast<size_t>(ra / 3.0 + 1) * object.size();
    bytes.insert(at, object);
    g_settings.directories[kAnsDir] = dir_;
    catalog_test::write_bytes(dir_ + "/ANS.DAT", bytes);
    records_.assign(4 * sizeof(AnsRecord), 0);
    EXPECT_EQ(read_ans(reinterpret_cast<AnsRecord*>(records_.data()), 2), 1);
}

TEST_F(NonstellarReaders, TheReadingPassReadsTheDisplayedCataloguesInOrder) {
    g_settings.directories[kAnsDir] = dir_;
    g_settings.directories[kNgcIcDir] = dir_;
    write_three_ans(dir_);
    catalog_test::write_bytes(dir_ + "/NGC2000.DAT", ngc_line({12, 0, 0, "+20", 0}) + "\r\n");
    table_reserve(&g_ngcTable, 10);
    table_reserve(&g_ansTable, 10);
    table_reserve(&g_ugcTable, 10);  // reserved, but not displayed
    g_ugcTable.count = 5;
    g_settings.display[kNgcIc] = 1;
    g_settings.display[kAns] = 1;
    EXPECT_EQ(read_nonstellar_catalogs(), 2);
    EXPECT_EQ(reading_slot, 2);
    EXPECT_EQ(g_ngcTable.count, 1);
    EXPECT_EQ(g_ansTable.count, 3);
    EXPECT_EQ(g_ugcTable.count, 0);
    EXPECT_EQ(text_row(16).substr(59, 10), "NGCIC    1");
    EXPECT_EQ(text_row(17).substr(59, 10), "  ANS    3");
    table_free(&g_ngcTable);
    table_free(&g_ansTable);
    table_free(&g_ugcTable);
}

}  // namespace
