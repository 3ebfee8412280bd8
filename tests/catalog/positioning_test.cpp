// R.A. positioning on the file actually opened: a file ten times the
// nominal size, lines of another length than the nominal one (a longer
// line near the start, LF-only line ends) and short lines where a probe
// lands. Each must keep every line at or past the bound, and the Sky
// Catalogue reader must draw the stars a full read of the file gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "catalog/skycat_reader.h"
#include "catalog_fixture.h"

namespace {

using catalog_test::skycat_line;

using Positioning = catalog_test::CatalogTest;

TEST_F(Positioning, FollowsAFileTenTimesTheNominalSize) {
    // 20-byte lines "HHMMSS" sorted by R.A., 10 x 2353989 bytes in all.
    const long lines = 10L * 2353989 / 20;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(lines) * 20);
    for (long i = 0; i < lines; ++i) {
        const long second = i * 86400 / lines;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02ld%02ld%02ld            \r\n", second / 3600, second / 60 % 60,
                      second % 60);
        bytes += buf;
    }
    const std::string path = dir_ + "/BIG.DAT";
    catalog_test::write_bytes(path, bytes);
    for (double bound : {45.0, 180.0, 300.0}) {
        // The first line at or past the bound.
        const long boundSecond = static_cast<long>(bound * 240.0);
        long first = 0;
        while (first * 86400 / lines < boundSecond) ++first;
        g_settings.raMin = bound;
        DosFile f;
        ASSERT_TRUE(dos_open(&f, path, "r"));
        seek_ra_start(&f, 20, 2353989, 0, 2, 4);
        const long at = dos_tell(&f) / 20;
        dos_close(&f);
        EXPECT_LE(at, first) << bound;
        // Within the last probe step of the file opened (lines / 1024).
        EXPECT_GT(at, first - lines / 1024 - 1) << bound;
    }
    std::remove(path.c_str());
}

// A SKYCAT.DAT of about its nominal size: a star every 0.008 degree of R.A.
// at Decl. -60, and the field stars of an Orion chart (R.A. 70 .. 96 at
// Decl. 0 .. 0.8).
struct Star {
    long tenths;  // R.A. in tenths of a second of time
    std::string line;
};

std::vector<Star> sky() {
    std::vector<Star> stars;
    const long bulk = 45000;
    for (long i = 0; i < bulk; ++i) {
        const long t = i * 864000 / bulk + 3;
        stars.push_back({t, skycat_line(0, static_cast<int>(t / 36000), static_cast<int>(t / 600 % 60),
                                        static_cast<int>(t % 600), "-60", 0, 0, 0, 0, 70, "A0")});
    }
    for (int k = 0; k <= 260; ++k) {
        const long t = 70 * 2400 + k * 240;
        stars.push_back({t, skycat_line(0, static_cast<int>(t / 36000), static_cast<int>(t / 600 % 60),
                                        static_cast<int>(t % 600), "+00", k % 50, 0, 0, 0, 50, "B0")});
    }
    std::stable_sort(stars.begin(), stars.end(), [](const Star& a, const Star& b) { return a.tenths < b.tenths; });
    return stars;
}

class SkycatPositioning : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        g_settings.directories[kSkycatDir] = dir_;
        chart(83.0, 0.0, 5.0, 80);
        reading_slot = 0;
    }
    // The stars of the list that a full read keeps: in the field and on the
    // chart (equinox 2000, no proper motion: positions as written).
    static std::vector<int32_t> full_read(const std::vector<Star>& stars) {
        std::vector<int32_t> decs;
        const ChartSettings& s = g_settings;
        for (const Star& st : stars) {
            const double ra = static_cast<double>(st.tenths) / 2400.0;
            if (st.line.compare(13, 3, "+00") != 0) continue;
            const double dec = std::stoi(st.line.substr(16, 2)) / 60.0;
            if (ra < s.raMin || ra > s.raMax || dec < s.declMin || dec > s.declMax) continue;
            int16_t x = 0, y = 0;
            sky_to_screen(ra, dec, &x, &y);
            if (x < 1 || x > 399 || y < 1 || y > 398) continue;
            decs.push_back(static_cast<int32_t>(dec * 10000000.0));
        }
        return decs;
    }
    std::vector<int32_t> read(const std::string& bytes) {
        catalog_test::write_bytes(dir_ + "/SKYCAT.DAT", bytes);
        std::vector<SkycatRecord> records(400);
        const int n = read_skycat(records.data(), 399);
        std::vector<int32_t> decs;
        for (int i = 0; i < n; ++i) decs.push_back(records[static_cast<size_t>(i)].dec);
        return decs;
    }
};

TEST_F(SkycatPositioning, OddLinesAndLineEndsDrawWhatAFullReadDraws) {
    const std::vector<Star> stars = sky();
    const std::vector<int32_t> want = full_read(stars);
    ASSERT_GT(want.size(), 90u);

    struct Variant {
        const char* what;
        std::string bytes;
    };
    std::vector<Variant> variants;
    std::string crlf, lf, longNearStart, shortAtProbes;
    for (size_t i = 0; i < stars.size(); ++i) {
        const std::string& l = stars[i].line;  // 50 characters and CR LF
        crlf += l;
        lf += l.substr(0, 50) + "\n";
        longNearStart += i == 3 ? l.substr(0, 50) + " \r\n" : l;
        // A run of short lines around the middle of the file, where the
        // first probe lands.
        if (i == stars.size() / 2)
            for (int k = 0; k < 8; ++k) shortAtProbes += "  \r\n";
        shortAtProbes += l;
    }
    variants.push_back({"CR LF", crlf});
    variants.push_back({"LF only", lf});
    variants.push_back({"a 53-byte line near the start", longNearStart});
    variants.push_back({"short lines at a probe", shortAtProbes});
    for (const Variant& v : variants) EXPECT_EQ(read(v.bytes), want) << v.what;
}

}  // namespace

namespace {

TEST_F(SkycatPositioning, NearAPoleTheFileIsReadFromItsStart) {
    // Centre at Decl. 75 on an orthographic chart: the chart reaches past
    // the field's R.A. bounds, so the positioning on them is not used.
    chart(180.0, 75.0, 5.0, 80);
    g_settings.mapType = kMapOrtho;
    settings_derive_centre(&g_settings);
    set_chart_geometry(0);
    // The star of smallest R.A. that the chart shows at Decl. 78.5: the one a
    // positioning on the field's R.A. bounds would lose first.
    double ra = g_settings.centerRA - 90.0;
    int16_t x = 0, y = 0;
    for (; ra < g_settings.centerRA; ra += 0.05) {
        sky_to_screen(ra, 78.5, &x, &y);
        if (x >= 1 && x <= 399 && y >= 1 && y <= 398) break;
    }
    ASSERT_TRUE(x >= 1 && x <= 399 && y >= 1 && y <= 398) << x << "," << y;
    std::vector<Star> stars = sky();
    const long t = static_cast<long>(ra * 2400.0);
    stars.push_back({t, skycat_line(0, static_cast<int>(t / 36000), static_cast<int>(t / 600 % 60),
                                    static_cast<int>(t % 600), "+78", 30, 0, 0, 0, 50, "B0")});
    std::stable_sort(stars.begin(), stars.end(), [](const Star& a, const Star& b) { return a.tenths < b.tenths; });
    std::string bytes;
    for (const Star& s : stars) bytes += s.line;
    EXPECT_EQ(read(bytes), std::vector<int32_t>{785000000});
}

}  // namespace
