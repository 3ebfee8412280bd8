// zeda-pack against fixture text files: the packed PPM.BIN and PPM zone
// files chart exactly the stars of the text form (same pixels, identical
// tables), SAO and ACRS likewise, and the packer's errors: a line of the
// wrong length, a zone over its table size, an output that cannot be
// written; never a half-written output.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astrometric_fixture.h"
#include "catalog/astrometric_readers.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "tools/pack/zeda_pack.h"

namespace {

using astro_fixture::Star;
using astro_fixture::star_at;
using astro_fixture::ZoneStars;

// Names starting with a dot are left out, which drops "." and "..". The order is the one readdir()
// gives, so the callers compare the result with an empty list or a single name. A directory that
// cannot be opened also reads as empty.
std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// What one reading left: the tables and the chart's lit pixels.
struct Chart {
    // plot[i] and ids[i] belong to the same star: the reader fills both tables and read_from()
    // cuts both to the same length.
    std::vector<StarPlotRecord> plot;
    std::vector<StarIdRecord> ids;
    // Stored row by row, so pixel (x, y) stands at y * 400 + x.
    std::vector<uint8_t> pixels;  // 400 x 400
};

class ZedaPack : public catalog_test::CatalogTest {
protected:
    // The base class runs first, so the settings made here stand over whatever it leaves. A test
    // that needs another equinox changes it in its own body.
    void SetUp() override {
        CatalogTest::SetUp();
        g_settings.equinox = kEquinox2000;
        g_settings.applyProperMotion = 0;
        g_settings.chartJD = kJdJ2000;
    }
    std::string subdir(const char* name) {
        const std::string d = dir_ + "/" + name;
        mkdir(d.c_str(), 0755);
        return d;
    }
    using Reader = int16_t (*)(StarPlotRecord*, StarIdRecord*, int16_t);
    // Points the catalogue's directory setting at dir, clears the screen and lets the reader plot
    // while it fills the tables. Without the clearing, stars of the previous reading would still
    // be lit in the copied pixels. The tables offer 64 places, more than a test here puts on a
    // chart, and are then cut to the count the reader returned. The directory setting stays as
    // set.
    Chart read_from(int dirKey, const std::string& dir, Reader reader) {
        g_settings.directories[dirKey] = dir;
        gfx_clear_device();
        reading_slot = 0;
        Chart c;
        c.plot.assign(64, StarPlotRecord{});
        c.ids.assign(64, StarIdRecord{});
        const int n = reader(c.plot.data(), c.ids.data(), 64);
        c.plot.resize(static_cast<size_t>(n));
        c.ids.resize(static_cast<size_t>(n));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) c.pixels.push_back(static_cast<uint8_t>(gfx_get_pixel(x, y)));
        return c;
    }
    // Both strings are emptied first, so report_ and error_ tell about this run alone. The tests
    // below expect 0 for success, 1 for an unknown catalogue, 2 for text that is absent or faulty
    // and 3 for an output that cannot be written.
    int pack(const char* kind, const std::string& in, const std::string& out, PackForms forms) {
        report_.clear();
        error_.clear();
        return pack_catalogue(kind, in, out, forms, &report_, &error_);
    }
    std::string report_, error_;
};

// The same stars on both charts: each lit pixel of the text chart (colour
// textColour) is lit in binaryColour on the other and nothing else is.
void expect_same_pixels(const Chart& text, int textColour, const Chart& binary, int binaryColour) {
    // A pixel counts as differing when one chart has its star colour there and the other has not,
    // or when either chart shows a third colour. With colours 14 and 15, the pair 14/15 agrees,
    // 14/0 differs, and 0/7 differs through the last condition.
    int lit = 0, differ = 0;
    for (size_t i = 0; i < text.pixels.size(); ++i) {
        if (text.pixels[i] == textColour) ++lit;
        const bool a = text.pixels[i] == textColour, b = binary.pixels[i] == binaryColour;
        if (a != b || (text.pixels[i] != 0 && !a) || (binary.pixels[i] != 0 && !b)) ++differ;
    }
    // Two empty charts would agree everywhere, so at least one lit star pixel is required.
    EXPECT_GT(lit, 0);
    EXPECT_EQ(differ, 0);
}

// Identical tables but for the numbers, compared by the caller.
void expect_same_records(const Chart& a, const Chart& b) {
    // The loop indexes both charts by the size of the first, so unequal sizes must end the
    // function here. An ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(a.plot.size(), b.plot.size());
    for (size_t i = 0; i < a.plot.size(); ++i) {
        EXPECT_EQ(a.plot[i].ra, b.plot[i].ra) << i;
        EXPECT_EQ(a.plot[i].dec, b.plot[i].dec) << i;
        EXPECT_EQ(a.plot[i].mag, b.plot[i].mag) << i;
        EXPECT_EQ(a.ids[i].pmRA, b.ids[i].pmRA) << i;
        EXPECT_EQ(a.ids[i].pmDec, b.ids[i].pmDec) << i;
        EXPECT_EQ(a.ids[i].spectralCode, b.ids[i].spectralCode) << i;
        EXPECT_EQ(a.ids[i].remarks, b.ids[i].remarks) << i;
    }
}

// Packs one set of stars into both forms, then reads the text, PPM.BIN and the zone files under
// two equinoxes and compares the three results.
TEST_F(ZedaPack, PpmTextPackedToPpmBinAndZoneFilesChartsTheSameStars) {
    std::vector<ZoneStars> north = {
        {8, {star_at(181.0, 11.0, 95, 0)}},
        {9, {star_at(176.5, 4.0, 101, 0, 152, -31, "K0"), star_at(179.5, 2.0, 95, 0), star_at(182.0, 6.5, 88, 0)}},
        {10, {star_at(178.0, -0.5, 105, 0, -7, 4, "A2"), star_at(180.2, -1.0, 112, 0)}},
    };
    // Set before the sort, so the letters travel with their star. At R.A. 176.5 it stays first in
    // its zone, and as the zone 8 star is off the chart it becomes entry 0 of the text reading,
    // where the remarks are checked at the end.
    north[1].stars[0].flags = "PC  F ";
    std::vector<ZoneStars> south = {{1, {star_at(183.0, -3.0, 99, 0, 40, 0, "B9"), star_at(179.8, -6.0, 120, 0)}},
                                    {2, {star_at(180.0, -11.0, 90, 0)}}};
    // Stars inside each zone stand in R.A. order, as the catalogue has them.
    for (auto* zs : {&north, &south})
        for (ZoneStars& z : *zs)
            std::sort(z.stars.begin(), z.stars.end(), [](const Star& a, const Star& b) { return a.raMs < b.raMs; });
    const std::string text = subdir("text");
    astro_fixture::write_file(text + "/PPMNORTH.DAT",
                              astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &north, 0));
    astro_fixture::write_file(text + "/PPMSOUTH.DAT",
                              astro_fixture::zoned_text(kLayoutPpm, kPpmSouthTextZones, &south, 181731));
    const std::string single = subdir("single"), zones = subdir("zones");
    ASSERT_EQ(pack("ppm", text, single, kPackSingle), 0) << error_;
    // Fill is the zone's places less its stars: the distance between two neighbouring starts in
    // the zone table, minus the 3 stars of zone 9.
    EXPECT_NE(report_.find("PPM.BIN zone N00 (9): 3 stars, " +
                           std::to_string(kPpmBinaryZones.start[10] - kPpmBinaryZones.start[9] - 3) + " fill"),
              std::string::npos)
        << report_;
    // The single form must not leave zone files beside PPM.BIN, since the readings below rely on
    // each directory holding one form.
    EXPECT_EQ(files_in(single), std::vector<std::string>{"PPM.BIN"});
    ASSERT_EQ(pack("ppm", text, zones, kPackZones), 0) << error_;
    // Zone 1 of the south file is reported as zone 11, after the ten of the north. Its 2 stars and
    // 13871 fill records make 13873 places.
    EXPECT_NE(report_.find("PPM.S02 (11): 2 stars, 13871 fill"), std::string::npos) << report_;

    for (int16_t equinox : {kEquinox2000, kEquinox1950}) {
        g_settings.equinox = equinox;
        chart(180.0, 0.0, 6.0, 130);
        const Chart fromText = read_from(kPpmDir, text, read_ppm);
        const Chart fromSingle = read_from(kPpmDir, single, read_ppm);
        const Chart fromZones = read_from(kPpmDir, zones, read_ppm);
        // Nine stars were written. Those at +11, -11 and +6.5 fall outside the 6 degree half
        // range, which leaves six, the one at -6 among them.
        ASSERT_EQ(fromText.plot.size(), 6u) << equinox;  // +6.5 lies above the chart
        expect_same_records(fromText, fromSingle);
        expect_same_records(fromText, fromZones);
        // The reader plots text stars in colour 14 and packed ones in 15, so the two colours are
        // passed separately.
        expect_same_pixels(fromText, 14, fromSingle, 15);
        expect_same_pixels(fromText, 14, fromZones, 15);
        for (size_t i = 0; i < fromText.ids.size(); ++i) {
            EXPECT_EQ(fromZones.ids[i].number, fromText.ids[i].number) << i;
            // PPM.BIN: the record position, plus 325351 south of the equator.
            const bool southern = fromSingle.plot[i].dec <= 0;
            // The sign of the declination decides, not the text file the star came from: the two
            // stars of zone 10 stand in PPMNORTH.DAT but lie south of the equator and take the
            // addition too.
            EXPECT_EQ(fromSingle.ids[i].number, fromText.ids[i].number + (southern ? 325351 : 0)) << i;
        }
        // The letters P, C and F given to this star above add up to 19.
        EXPECT_EQ(fromText.ids[0].remarks, 1 + 2 + 16);
    }
}

TEST_F(ZedaPack, SaoAndSaoJ2000AndAcrsReadBackAsTheirText) {
    g_settings.equinox = kEquinox1950;
    chart(60.0, 75.0, 3.0, 130);
    // Bounds set by hand after chart(). At Decl. 75 a half range of 3 degrees spans 3 / cos 75 =
    // 11.6 degrees of R.A. to each side, so 40 to 80 and 71 to 79 hold the whole field with room
    // to spare.
    g_settings.declMin = 71.0;
    g_settings.declMax = 79.0;
    g_settings.raMin = 40.0;
    g_settings.raMax = 80.0;
    std::vector<ZoneStars> zones = {{2, {star_at(55.0, 74.0, 80, 0, 120, -40, "M1"), star_at(65.0, 76.0, 85, 0)}}};
    // "sao" stands twice with the same file name but two line layouts. The packer and the reader
    // are told the kind and the directory, not the layout, and have to cope with either.
    struct Case {
        const char* kind;
        const char* textName;
        AstrometricLayout layout;
        int dirKey;
        Reader reader;
    } cases[] = {{"sao", "SAO.TXT", kLayoutSaoShort, kSaoDir, read_sao},
                 {"sao", "SAO.TXT", kLayoutSaoLong, kSaoDir, read_sao},
                 {"saoj2000", "SAO.DAT", kLayoutSaoJ2000, kSaoJ2000Dir, read_saoj2000}};
    int n = 0;
    for (const Case& c : cases) {
        // Gives c0t, c0s, c0z, then c1t and so on, so that no case finds the files of an earlier
        // one.
        const std::string base = std::string("c") + std::to_string(n++);
        const std::string text = subdir((base + "t").c_str()), single = subdir((base + "s").c_str()),
                          zoned = subdir((base + "z").c_str());
        std::vector<ZoneStars> z = zones;
        astro_fixture::write_file(text + "/" + c.textName, astro_fixture::zoned_text(c.layout, kSaoZones, &z, 0));
        ASSERT_EQ(pack(c.kind, text, single, kPackSingle), 0) << error_;
        ASSERT_EQ(pack(c.kind, text, zoned, kPackZones), 0) << error_;
        const Chart a = read_from(c.dirKey, text, c.reader);
        const Chart b = read_from(c.dirKey, single, c.reader);
        const Chart d = read_from(c.dirKey, zoned, c.reader);
        ASSERT_EQ(a.plot.size(), 2u) << c.kind;
        expect_same_records(a, b);
        expect_same_records(a, d);
        expect_same_pixels(a, 15, b, 15);
        for (size_t i = 0; i < a.ids.size(); ++i) {
            EXPECT_EQ(b.ids[i].number, a.ids[i].number) << c.kind;
            EXPECT_EQ(d.ids[i].number, a.ids[i].number) << c.kind;
        }
    }

    // ACRS: no zones; the binary parts number their records by position.
    g_settings.equinox = kEquinox2000;
    chart(180.0, 0.0, 5.0, 130);
    const std::string text = subdir("acrst"), bin = subdir("acrsb");
    // No zoned_text() call here, so the stars bring their own numbers, 1 and 2. These equal their
    // positions in the file, which is what the packed form will number them by.
    std::string part1;
    for (const Star& s : {star_at(178.0, 1.0, 85, 1, 1500, -250, "F5"), star_at(181.0, -2.0, 95, 2)})
        part1 += astro_fixture::text_line(kLayoutAcrs, s);
    astro_fixture::write_file(text + "/ACRS1.DAT", part1);
    ASSERT_EQ(pack("acrs", text, bin, kPackBoth), 0) << error_;
    // Even when both forms are asked for, ACRS gives a single file here: it has no zones, and the
    // text holds part 1 alone.
    EXPECT_EQ(files_in(bin), std::vector<std::string>{"ACRS1.BIN"});
    const Chart a = read_from(kAcrsDir, text, read_acrs);
    const Chart b = read_from(kAcrsDir, bin, read_acrs);
    ASSERT_EQ(a.plot.size(), 2u);
    expect_same_records(a, b);
    expect_same_pixels(a, 10, b, 10);
    EXPECT_EQ(b.ids[1].number, 2);
}

TEST_F(ZedaPack, FaultsLeaveNoOutput) {
    const std::string text = subdir("text"), out = subdir("out");
    // A line one character short.
    std::string line = astro_fixture::text_line(kLayoutPpm, star_at(180.0, 2.0, 95, 1));
    // The second line lacks its first character while the first line is good, so the fault appears
    // after a valid star has been read.
    astro_fixture::write_file(text + "/PPMNORTH.DAT", line + line.substr(1));
    EXPECT_EQ(pack("ppm", text, out, kPackBoth), 2);
    EXPECT_EQ(error_, "PPMNORTH.DAT line 2: 132 characters, the layout has 133");
    EXPECT_TRUE(files_in(out).empty());

    // More stars in SAO zone N80 (+80..+90) than its 4015 table places.
    std::string sao;
    // One star more than the zone holds. R.A. rises by 0.05 to 200.75, so the stars are in order
    // and within the circle, and the count is what fails.
    for (int i = 0; i < 4016; ++i)
        sao += astro_fixture::text_line(kLayoutSaoShort, star_at(i * 0.05, 85.0, 90, i + 1));
    astro_fixture::write_file(text + "/SAO.TXT", sao);
    EXPECT_EQ(pack("sao", text, out, kPackBoth), 2);
    EXPECT_EQ(error_, "zone N80 (1) holds 4016 stars, the zone table gives it 4015");
    EXPECT_TRUE(files_in(out).empty());

    // An output directory that cannot take the files; nothing is left behind.
    astro_fixture::write_file(text + "/PPMNORTH.DAT", line);
    // The text is good again at this point, so the run gets as far as writing. The directory
    // "missing" was never made, and the packer is expected to fail and not to create it.
    EXPECT_EQ(pack("ppm", text, dir_ + "/missing", kPackBoth), 3);
    EXPECT_NE(error_.find("cannot write"), std::string::npos);
    // No text at all, and an unknown catalogue.
    EXPECT_EQ(pack("ppm", out, out, kPackBoth), 2);
    EXPECT_EQ(pack("agk3", text, out, kPackBoth), 1);
    EXPECT_TRUE(files_in(out).empty());
}

}  // namespace
