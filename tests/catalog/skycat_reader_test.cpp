// The Sky Catalogue 2000 reader against a SKYCAT.DAT the test writes (a few
// hundred CR LF lines sorted by R.A.): the stored records, the declination
// sign columns, the field bounds, the equinox and proper-motion cases, ESC,
// the capacity and the missing file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/reading_panel.h"
#include "catalog/skycat_reader.h"
#include "catalog/spectral.h"
#include "catalog_fixture.h"

namespace {

using catalog_test::skycat_line;

// A line at an R.A. given in tenths of a second of time.
struct Line {
    long raTenths;
    std::string text;
};

Line make(long raTenths, const char* dec, int decMin, int decSec, int pmRa, int pmDec, int mag10,
          const char* spectral) {
    const int h = static_cast<int>(raTenths / 36000), m = static_cast<int>(raTenths / 600 % 60);
    const int t = static_cast<int>(raTenths % 600);
    return {raTenths, skycat_line(0, h, m, t, dec, decMin, decSec, pmRa, pmDec, mag10, spectral)};
}

long tenths(int h, int m, int s10) { return h * 36000L + m * 600L + s10; }

// The bulk of the file: a star every degree of R.A. at Decl. -60, outside
// every field of these tests.
std::vector<Line> bulk() {
    std::vector<Line> lines;
    for (int d = 0; d < 360; ++d) lines.push_back(make(d * 2400L + 1, "-60", 0, 0, 0, 0, 70, "A0"));
    return lines;
}

class SkycatReader : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        g_settings.directories[kSkycatDir] = dir_;
        records_.assign(64, SkycatRecord{});
        chart(180.0, 0.0, 10.0, 80);
        reading_slot = 0;
    }
    // Writes bulk() and extra, sorted by R.A. (stable: extra lines at equal
    // R.A. keep their order).
    void write(std::vector<Line> extra, bool withBulk = true) {
        std::vector<Line> lines = withBulk ? bulk() : std::vector<Line>{};
        lines.insert(lines.end(), extra.begin(), extra.end());
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Line& a, const Line& b) { return a.raTenths < b.raTenths; });
        std::string bytes;
        for (const Line& l : lines) bytes += l.text;
        catalog_test::write_bytes(dir_ + "/SKYCAT.DAT", bytes);
    }
    int read(int capacity = 63) { return read_skycat(records_.data(), static_cast<int16_t>(capacity)); }
    static double ra_of(const SkycatRecord& r) { return r.ra / 1e7; }
    static double dec_of(const SkycatRecord& r) { return r.dec / 1e7; }

    std::vector<SkycatRecord> records_;
};

// The star of the records test: 11h58m30.0s +01 15' 00", 0.150 s/yr, 1.00"/yr.
Line probe_star() { return make(tenths(11, 58, 300), "+01", 15, 0, 150, 100, 45, "K2"); }

TEST_F(SkycatReader, StoresAndDrawsTheStarsOfTheField) {
    write({probe_star(), make(tenths(12, 10, 0), "+14", 0, 0, 0, 0, 50, "B5"),  // north of the field
           make(tenths(12, 46, 0), "+00", 0, 0, 0, 0, 50, "B5")});            // in the field, off the chart
    ASSERT_EQ(read(), 1);
    const SkycatRecord& r = records_[0];
    EXPECT_EQ(r.ra, 1796250000u);
    EXPECT_EQ(r.dec, 12500000);
    EXPECT_EQ(r.pmRA, 150);
    EXPECT_EQ(r.pmDec, 100);
    EXPECT_EQ(r.mag, 45);
    EXPECT_EQ(r.spectralCode, spectral_code("K2"));
    int16_t x, y;
    sky_to_screen(179.625, 1.25, &x, &y);
    EXPECT_EQ(pixel(x, y), 10);
    // Label and counter of the first slot.
    EXPECT_EQ(text_row(16).substr(59, 10), "   SC    1");
}

TEST_F(SkycatReader, DeclinationSignColumns) {
    const struct { const char* field; int minutes; double expected; } cases[] = {
        {"+05", 30, 5.5}, {"-05", 30, -5.5}, {" -5", 30, -5.5}, {"-00", 30, -0.5},
        {" -0", 30, -0.5}, {"+00", 30, 0.5}, {" +5", 30, 5.5}, {"  5", 30, 5.5},
    };
    std::vector<Line> lines;
    long ra = tenths(12, 0, 0);
    for (const auto& c : cases) lines.push_back(make(ra += 100, c.field, c.minutes, 0, 0, 0, 50, "F0"));
    write(lines);
    ASSERT_EQ(read(), 8);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(dec_of(records_[i]), cases[i].expected, 1e-7) << "\"" << cases[i].field << "\"";
}

TEST_F(SkycatReader, FieldBoundsAreInclusiveAndTheUpperRaStopsReading) {
    g_settings.raMin = 179.0;
    g_settings.raMax = 181.0;
    g_settings.declMin = -1.0;
    g_settings.declMax = 1.0;
    std::vector<Line> lines = {
        make(tenths(11, 55, 599), "+00", 10, 0, 0, 0, 50, "A0"),  // 178.99958: below
        make(tenths(11, 56, 0), "+00", 10, 0, 0, 0, 50, "A0"),    // 179.0: kept
        make(tenths(12, 0, 0), "-01", 0, 0, 0, 0, 50, "A0"),      // Decl. -1.0: kept
        make(tenths(12, 0, 10), "-01", 0, 1, 0, 0, 50, "A0"),     // just below: skipped
        make(tenths(12, 0, 20), "+01", 0, 0, 0, 0, 50, "A0"),     // Decl. +1.0: kept
        make(tenths(12, 0, 30), "+01", 0, 1, 0, 0, 50, "A0"),     // just above: skipped
        make(tenths(12, 4, 0), "+00", 10, 0, 0, 0, 50, "A0"),     // 181.0: kept
        make(tenths(12, 4, 1), "+00", 10, 0, 0, 0, 50, "A0"),     // 181.0004: stop
    };
    // Behind the stop, out of order: never read.
    lines.push_back(make(tenths(12, 4, 1), "+00", 20, 0, 0, 0, 50, "A0"));
    lines.back().text.replace(6, 7, "1200000");
    write(lines);
    ASSERT_EQ(read(), 4);
    EXPECT_NEAR(ra_of(records_[0]), 179.0, 1e-6);
    EXPECT_NEAR(dec_of(records_[1]), -1.0, 1e-6);
    EXPECT_NEAR(dec_of(records_[2]), 1.0, 1e-6);
    EXPECT_NEAR(ra_of(records_[3]), 181.0, 1e-6);
}

TEST_F(SkycatReader, FromDeclination70OnlyTheDeclinationFilters) {
    const std::vector<Line> lines = {make(tenths(12, 6, 0), "+72", 0, 0, 0, 0, 50, "A0"),
                                     make(tenths(12, 12, 0), "+72", 0, 0, 0, 0, 50, "A0"),
                                     make(tenths(12, 13, 0), "+50", 0, 0, 0, 0, 50, "A0")};
    write(lines);
    for (double centre : {70.0, 69.99}) {
        chart(180.0, centre, 5.0, 80);
        g_settings.raMin = 179.0;
        g_settings.raMax = 181.0;
        EXPECT_EQ(read(), centre >= 70.0 ? 2 : 0) << centre;
    }
}

// A field across 0h reads both sides: the last lines of the file (R.A.
// just below 24h) and its first lines.
TEST_F(SkycatReader, AFieldAcrossRaZeroReadsBothSides) {
    const struct {
        double centre, halfRange;
    } fields[] = {{0.5, 1.5}, {2.0, 5.0}, {359.5, 1.5}};
    std::vector<Line> lines;
    for (int i = 0; i < 6; ++i) lines.push_back(make(5 + i * 100, "+00", i, 0, 0, 0, 50, "A0"));  // 0h00m00.5s ..
    lines.push_back(make(tenths(23, 59, 456), "+00", 10, 0, 0, 0, 68, "A0"));                        // 359.94 deg
    lines.push_back(make(tenths(23, 58, 0), "-00", 10, 0, 0, 0, 60, "A0"));                          // 359.5 deg
    write(lines);
    for (const auto& f : fields) {
        chart(f.centre, 0.0, f.halfRange, 80);
        ASSERT_EQ(g_settings.raWraps, 1) << f.centre;
        ASSERT_GT(g_settings.raMin, g_settings.raMax) << f.centre;
        records_.assign(64, SkycatRecord{});
        ASSERT_EQ(read(), 8) << f.centre;
        int farSide = 0;
        for (int i = 0; i < 8; ++i) farSide += ra_of(records_[static_cast<size_t>(i)]) > 359.0;
        EXPECT_EQ(farSide, 2) << f.centre;
    }
}

TEST_F(SkycatReader, ChartEquinoxAndProperMotion) {
    write({probe_star()});
    const double century = kJdJ2000 + 36524.25;
    struct Case {
        const char* what;
        int16_t equinox, pm;
        double jd, ra, dec;
        int pmRa, pmDec;
        double tol;
    } cases[] = {
        {"2000", kEquinox2000, 0, century, 179.625, 1.25, 150, 100, 1e-7},
        // "Orig." is drawn on B1950.0 like "1950" (below).
        {"Orig.", kEquinoxOrig, 0, century, 178.953016374, 1.514483973, 149, 99, 0.05 / 3600},
        // A century of 15 s of time and 100" a century.
        {"2000 pm", kEquinox2000, 1, century, 179.625 + 0.0625, 1.25 + 100.0 / 3600, 150, 100, 1e-6},
        {"2000 pm at J2000", kEquinox2000, 1, kJdJ2000, 179.625, 1.25, 150, 100, 1e-7},
        // FK5 -> FK4 at B1950.0 (ERFA eraFk524): 178.953016374, 1.514483973;
        // motions 0.149850 s/yr and 0.995779"/yr, truncated to 149 and 99.
        {"1950", kEquinox1950, 0, century, 178.953016374, 1.514483973, 149, 99, 0.05 / 3600},
    };
    for (const Case& c : cases) {
        g_settings.equinox = c.equinox;
        g_settings.applyProperMotion = c.pm;
        g_settings.chartJD = c.jd;
        chart(180.0, 0.0, 10.0, 80);
        ASSERT_EQ(read(), 1) << c.what;
        EXPECT_NEAR(ra_of(records_[0]), c.ra, c.tol) << c.what;
        EXPECT_NEAR(dec_of(records_[0]), c.dec, c.tol) << c.what;
        EXPECT_EQ(records_[0].pmRA, c.pmRa) << c.what;
        EXPECT_EQ(records_[0].pmDec, c.pmDec) << c.what;
    }
}

TEST_F(SkycatReader, MotionsBeyondSixteenBitsSaturate) {
    // A damaged line: the R.A. motion field without its sign holds 53200,
    // more than the record's 16 bits take.
    Line star = probe_star();
    star.text.replace(20, 5, "53200");
    write({star});
    for (int pm : {0, 1}) {
        g_settings.applyProperMotion = static_cast<int16_t>(pm);
        g_settings.chartJD = kJdJ2000;  // transformed, but not moved off the field
        chart(180.0, 0.0, 10.0, 80);
        ASSERT_EQ(read(), 1) << "proper motion " << pm;
        EXPECT_EQ(records_[0].pmRA, 32767) << "proper motion " << pm;
    }
    EXPECT_EQ(records_[0].pmDec, 100);
}

std::vector<Line> field_of_eight() {
    std::vector<Line> lines;
    long ra = tenths(12, 0, 0);
    for (int i = 0; i < 8; ++i) lines.push_back(make(ra += 200, "+00", 5 * i, 0, 0, 0, 50, "G0"));
    return lines;
}

TEST_F(SkycatReader, EscapeKeepsWhatWasRead) {
    write(field_of_eight());
    ASSERT_EQ(read(), 8);
    const std::vector<SkycatRecord> full(records_.begin(), records_.begin() + 8);
    records_.assign(64, SkycatRecord{});
    // ESC pressed once the counter shows 3: the next line's poll sees it.
    headless_set_poll_hook([](int waiting) {
        static bool pushed = false;
        if (waiting) return;
        if (text_row(16).substr(65, 4) == "   3" && !pushed) {
            pushed = true;
            headless_push_key(27);
            headless_push_key(' ');
        }
    });
    const int n = read();
    headless_set_poll_hook(nullptr);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(key_hit());  // the key behind ESC was discarded
    for (int i = 0; i < 3; ++i) EXPECT_EQ(records_[i].dec, full[i].dec);
    EXPECT_EQ(records_[3].ra, 0u);
}

TEST_F(SkycatReader, CapacityStopsReadingExactly) {
    write(field_of_eight());
    EXPECT_EQ(read(3), 3);
    EXPECT_EQ(records_[2].dec, 1666666);  // 10' x 1e7, truncated
    EXPECT_EQ(records_[3].ra, 0u);  // nothing written past the capacity
    EXPECT_EQ(text_row(16).substr(59, 10), "   SC    3");
    EXPECT_EQ(read(0), 0);
}

TEST_F(SkycatReader, MissingFileIsReported) {
    g_settings.directories[kSkycatDir] = "";
    const std::string path = resolve_simple_path("SKYCATDIR", "SKYCAT.DAT");
    ASSERT_EQ(path, "SKYCAT.DAT");
    g_settings.directories[kSkycatDir] = dir_ + "/none";
    headless_push_key('k');
    EXPECT_EQ(read(), 0);
    const std::string message = " " + dir_ + "/none\\SKYCAT.DAT not found.";
    EXPECT_EQ(text_row(24).substr(0, message.size()), message);
    EXPECT_FALSE(key_hit());
}

// The Sky Catalogue lands where the bright stars do under every chart
// equinox (the bright stars are precessed by catalog_precession), so a star
// in both catalogues is drawn once. "Date" is a chart in 2099.
TEST_F(SkycatReader, EveryEquinoxMatchesTheBrightStars) {
    // No proper motion: the FK4 place is at epoch B1950.0, the bright stars
    // are not moved back.
    write({make(tenths(11, 58, 300), "+01", 15, 0, 0, 0, 45, "K2")});
    const double jd2099 = kJdJ2000 + 99 * 365.25;
    const struct {
        const char* what;
        int16_t equinox;
        double tolArcsec;  // FK4 against a plain rotation: the E-terms and the FK4 correction
    } cases[] = {{"Orig.", kEquinoxOrig, 1.0}, {"1950", kEquinox1950, 1.0}, {"2000", kEquinox2000, 1e-3},
                 {"Date", kEquinoxDate, 1e-3}};
    for (const auto& c : cases) {
        g_settings.equinox = c.equinox;
        g_settings.applyProperMotion = 0;
        g_settings.chartJD = jd2099;
        double ra = 0, dec = 0;
        precess_from_j2000(179.625, 1.25, &ra, &dec);
        chart(ra, dec, 10.0, 80);
        ASSERT_EQ(read(), 1) << c.what;
        EXPECT_NEAR(ra_of(records_[0]), ra, c.tolArcsec / 3600) << c.what;
        EXPECT_NEAR(dec_of(records_[0]), dec, c.tolArcsec / 3600) << c.what;
    }
    // With proper motion on, "Date" moves the star on J2000.0 and then
    // precesses it: 15 s of time and 100" a century.
    write({probe_star()});
    g_settings.equinox = kEquinoxDate;
    g_settings.applyProperMotion = 1;
    g_settings.chartJD = kJdJ2000 + 36524.25;
    double ra = 0, dec = 0;
    precess_degrees(kJdJ2000, g_settings.chartJD, 179.625 + 0.0625, 1.25 + 100.0 / 3600, &ra, &dec);
    chart(ra, dec, 10.0, 80);
    ASSERT_EQ(read(), 1);
    EXPECT_NEAR(ra_of(records_[0]), ra, 1e-6);
    EXPECT_NEAR(dec_of(records_[0]), dec, 1e-6);
}

// A line cut short (here after the magnitude, and after the declination
// degrees) is skipped, not drawn as a magnitude-0 star; the full lines about
// it are read. The two cut lines together are one line short, so the
// fixed-length positioning stays on line starts.
TEST_F(SkycatReader, TruncatedLinesAreSkipped) {
    Line cut = make(tenths(12, 0, 0), "+00", 0, 0, 0, 0, 50, "A0");
    Line shorter = make(tenths(12, 0, 10), "+00", 30, 0, 0, 0, 50, "A0");
    cut.text = cut.text.substr(0, 32) + "\r\n";          // 18 bytes short
    shorter.text = shorter.text.substr(0, 14) + "\r\n";  // 34 bytes short
    write({make(tenths(11, 59, 0), "+01", 0, 0, 0, 0, 50, "A0"), cut, shorter,
           make(tenths(12, 0, 20), "+01", 30, 0, 0, 0, 50, "A0")});
    ASSERT_EQ(read(), 2);
    EXPECT_NEAR(dec_of(records_[0]), 1.0, 1e-9);
    EXPECT_NEAR(dec_of(records_[1]), 1.5, 1e-9);
    int16_t x, y;
    sky_to_screen(180.0, 0.0, &x, &y);
    int lit = 0;
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy) lit += pixel(x + dx, y + dy) != 0;
    EXPECT_EQ(lit, 0);
}

}  // namespace
