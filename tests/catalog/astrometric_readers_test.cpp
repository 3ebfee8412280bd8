// The astrometric catalogue readers against fixture files the tests write in
// each layout: the PPM zones across the equator, the binary numbering, the
// zone files and their retry prompt, the equinox cases, ACRS, SAO J2000, both
// SAO and AGK3 layouts, AGK3's missing motions and epoch, the shared SAO and
// AGK3 capacity, ESC and the capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astrometric_fixture.h"
#include "catalog/astrometric_readers.h"
#include "catalog/catalog_tables.h"
#include "catalog/reading_panel.h"
#include "catalog/spectral.h"
#include "catalog_fixture.h"
#include "ui/host/headless.h"

namespace {

using astro_fixture::Star;
using astro_fixture::star_at;
using astro_fixture::ZoneStars;

// Answers each "Retry(y/n)" prompt with the next key of g_answers once the
// reader waits for it (keys pushed earlier would go to the ESC poll).
const char* g_answers = "";
int g_answered = 0;
void answer_hook(int waiting) {
    if (!waiting || key_hit() || g_answers[g_answered] == '\0') return;
    if (text_row(24).find("Retry(y/n)") == std::string::npos) return;
    headless_push_key(g_answers[g_answered++]);
}
void answer_prompts(const char* keys) {
    g_answers = keys;
    g_answered = 0;
    headless_set_poll_hook(answer_hook);
}

class AstrometricReaders : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        for (int d : {kPpmDir, kAcrsDir, kSaoJ2000Dir, kSaoDir, kAgk3Dir}) g_settings.directories[d] = dir_;
        plot_.assign(64, StarPlotRecord{});
        ids_.assign(64, StarIdRecord{});
        reading_slot = 0;
        g_settings.equinox = kEquinox2000;
        g_settings.applyProperMotion = 0;
        g_settings.chartJD = kJdJ2000;
    }
    // An equatorial chart about 12h whose field runs from +5 to -5 degrees.
    static void equator_chart() {
        chart(180.0, 0.0, 5.0, 130);
        g_settings.declMin = -5.0;
        g_settings.declMax = 5.0;
    }
    void write(const char* name, const std::string& bytes) { astro_fixture::write_file(dir_ + "/" + name, bytes); }
    using Reader = int16_t (*)(StarPlotRecord*, StarIdRecord*, int16_t);
    int read(Reader reader, int capacity = 64) {
        return reader(plot_.data(), ids_.data(), static_cast<int16_t>(capacity));
    }
    // The stored star i is s at the position as read (equinox 2000, no motion).
    void expect_star(int i, const Star& s, long number) {
        EXPECT_EQ(plot_[i].ra, static_cast<uint32_t>(astro_fixture::ra_deg(s) * 1e7)) << i;
        EXPECT_EQ(plot_[i].dec, static_cast<int32_t>(astro_fixture::dec_deg(s) * 1e7)) << i;
        EXPECT_EQ(plot_[i].mag, s.mag10) << i;
        EXPECT_EQ(ids_[i].number, number) << i;
    }
    static int pixel_of(const Star& s) {
        int16_t x = 0, y = 0;
        sky_to_screen(astro_fixture::ra_deg(s), astro_fixture::dec_deg(s), &x, &y);
        return gfx_get_pixel(x, y);
    }

    std::vector<StarPlotRecord> plot_;
    std::vector<StarIdRecord> ids_;
};

// North zones 8 (off the field), 9 and 10; south zones 1 and 2.
struct PpmSky {
    std::vector<ZoneStars> north, south;
};
PpmSky ppm_sky() {
    PpmSky sky;
    sky.north = {
        {8, {star_at(180.0, 12.0, 90, 0)}},
        {9, {star_at(179.5, 2.0, 95, 0, 152, -31, "K0"), star_at(180.5, 4.5, 100, 0), star_at(190.0, 3.0, 90, 0)}},
        {10, {star_at(180.2, -1.0, 105, 0, -7, 4, "A2")}},
    };
    sky.north[1].stars[0].flags = "P D  R";
    sky.south = {
        {1, {star_at(179.8, -4.0, 110, 0, 3, 0, "B9"), star_at(181.0, -6.0, 90, 0)}},
        {2, {star_at(180.0, -12.0, 90, 0)}},
    };
    return sky;
}

TEST_F(AstrometricReaders, PpmTextReadsN00AndS00FromTheNorthFileAndGoesOnInTheSouthFile) {
    PpmSky sky = ppm_sky();
    write("PPMNORTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &sky.north, 0));
    write("PPMSOUTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmSouthTextZones, &sky.south, 181731));
    equator_chart();
    ASSERT_EQ(read(read_ppm), 4);
    // Zone 9 holds three stars at its end.
    expect_star(0, sky.north[1].stars[0], kPpmNorthTextZones.start[10] - 3 + 1);
    expect_star(1, sky.north[1].stars[1], kPpmNorthTextZones.start[10] - 1);
    expect_star(2, sky.north[2].stars[0], kPpmNorthTextZones.start[11]);
    expect_star(3, sky.south[0].stars[0], 181731 + kPpmSouthTextZones.start[2] - 1);
    EXPECT_EQ(ids_[0].pmRA, 152);
    EXPECT_EQ(ids_[0].pmDec, -31);
    EXPECT_EQ(ids_[0].spectralCode, spectral_code("K0"));
    EXPECT_EQ(ids_[0].remarks, 1 + 4 + 32);
    EXPECT_EQ(ids_[2].pmRA, -7);
    EXPECT_EQ(ids_[3].spectralCode, spectral_code("B9"));
    for (int i : {0, 1}) EXPECT_EQ(pixel_of(sky.north[1].stars[i]), 14);
    EXPECT_EQ(pixel_of(sky.south[0].stars[0]), 14);
    EXPECT_EQ(text_row(16).substr(59, 10), "  PPM    4");
}

// A zone ends at its table end, not only at a line beyond the R.A. bound:
// reading on into the next zone would store its stars twice.
TEST_F(AstrometricReaders, AZoneEndsWhereTheNextBegins) {
    std::vector<ZoneStars> north = {{9, {star_at(180.0, 2.0, 95, 0)}}, {10, {star_at(180.5, -1.0, 95, 0)}}};
    write("PPMNORTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &north, 0));
    equator_chart();
    ASSERT_EQ(read(read_ppm), 2);
    EXPECT_EQ(ids_[0].number, kPpmNorthTextZones.start[10]);
    EXPECT_EQ(ids_[1].number, kPpmNorthTextZones.start[11]);
}

TEST_F(AstrometricReaders, PpmEquinoxAndProperMotion) {
    std::vector<ZoneStars> north = {{9, {star_at(180.0, 2.0, 95, 0, 1500, 1000)}}};
    write("PPMNORTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &north, 0));
    const Star& s = north[0].stars[0];
    const double ra = astro_fixture::ra_deg(s), dec = astro_fixture::dec_deg(s);
    const double century = kJdJ2000 + 36524.25;
    struct Case {
        const char* what;
        int16_t equinox, pm;
    } cases[] = {{"2000", kEquinox2000, 0}, {"2000 pm", kEquinox2000, 1}, {"1950", kEquinox1950, 0},
                 {"Orig. pm", kEquinoxOrig, 1}, {"Date", kEquinoxDate, 0}};
    for (const Case& c : cases) {
        g_settings.equinox = c.equinox;
        g_settings.applyProperMotion = c.pm;
        g_settings.chartJD = century;
        equator_chart();
        ASSERT_EQ(read(read_ppm), 1) << c.what;
        double outRa = ra, outDec = dec, outPmRa = 15.0, outPmDec = 100.0;
        // A J2000 catalogue stays as read only for "2000" without motion.
        const bool moved = c.equinox != kEquinox2000 || c.pm;
        if (moved) catalogue_to_chart_j2000(century, ra, dec, 15.0, 100.0, &outRa, &outDec, &outPmRa, &outPmDec);
        EXPECT_EQ(plot_[0].ra, static_cast<uint32_t>(outRa * 1e7)) << c.what;
        EXPECT_EQ(plot_[0].dec, static_cast<int32_t>(outDec * 1e7)) << c.what;
        EXPECT_EQ(ids_[0].pmRA, static_cast<int16_t>(outPmRa * 100.0)) << c.what;
        EXPECT_EQ(ids_[0].pmDec, static_cast<int16_t>(outPmDec * 10.0)) << c.what;
        if (!moved) {
            EXPECT_EQ(ids_[0].pmRA, 1500) << c.what;
        } else {
            EXPECT_NE(plot_[0].ra, static_cast<uint32_t>(ra * 1e7)) << c.what;
        }
    }
}

// PPM.BIN and the zone files of the same stars, laid out as zeda-pack lays
// them out: fill records before each zone's stars.
std::string ppm_binary_zone(const ZoneStars& z, long zoneSize) {
    std::string out;
    const CompactStar fill = compact_fill();
    unsigned char b[kCompactBytes];
    compact_encode(fill, kCompactBytes, b);
    for (long i = static_cast<long>(z.stars.size()); i < zoneSize; ++i)
        out.append(reinterpret_cast<const char*>(b), kCompactBytes);
    for (const Star& s : z.stars) out += astro_fixture::compact_record(s, kCompactBytes, 5);
    return out;
}
long ppm_zone_size(int k) { return kPpmBinaryZones.start[k + 1] - kPpmBinaryZones.start[k]; }

TEST_F(AstrometricReaders, PpmSingleBinaryFileNumbersByPositionAndAddsTheSouthOffset) {
    // Zones 9, 10 and 11 (the south file's first zone).
    const std::vector<ZoneStars> zones = {{9, {star_at(179.5, 2.0, 95, 0)}},
                                          {10, {star_at(180.2, -1.0, 105, 0)}},
                                          {11, {star_at(179.8, -4.0, 110, 0)}}};
    std::string bin(static_cast<size_t>(kPpmBinaryZones.start[9] * kCompactBytes), '\0');
    for (const ZoneStars& z : zones) bin += ppm_binary_zone(z, ppm_zone_size(z.zone));
    write("PPM.BIN", bin);
    equator_chart();
    ASSERT_EQ(read(read_ppm), 3);
    expect_star(0, zones[0].stars[0], kPpmBinaryZones.start[10]);
    expect_star(1, zones[1].stars[0], kPpmBinaryZones.start[11] + 325351);
    expect_star(2, zones[2].stars[0], kPpmBinaryZones.start[12] + 325351);
    EXPECT_EQ(ids_[0].remarks, 5);
    for (const ZoneStars& z : zones) EXPECT_EQ(pixel_of(z.stars[0]), 15);
}

TEST_F(AstrometricReaders, PpmZoneFilesNumberFromTheZoneTableAndAMissingOneAsksToRetry) {
    const std::vector<ZoneStars> zones = {{9, {star_at(179.5, 2.0, 95, 0)}},
                                          {10, {star_at(180.2, -1.0, 105, 0)}},
                                          {11, {star_at(179.8, -4.0, 110, 0)}}};
    for (const ZoneStars& z : zones)
        write((std::string("PPM.") + kPpmZoneNames[z.zone]).c_str(), ppm_binary_zone(z, ppm_zone_size(z.zone)));
    write("PPM.S10", "");
    equator_chart();
    // Zones 9 .. k(-5) + 2 = 12.
    ASSERT_EQ(read(read_ppm), 3);
    expect_star(0, zones[0].stars[0], kPpmBinaryZones.start[10]);
    expect_star(1, zones[1].stars[0], kPpmBinaryZones.start[11]);
    expect_star(2, zones[2].stars[0], kPpmBinaryZones.start[12]);

    // Without the file of zone 11: "y" asks again, "n" ends with the stars so far.
    std::remove((dir_ + "/PPM.S02").c_str());
    answer_prompts("yn");
    ASSERT_EQ(read(read_ppm), 2);
    EXPECT_EQ(g_answered, 2);
    EXPECT_NE(text_row(24).find("PPM.S02' file not found. Retry(y/n)"), std::string::npos);
    headless_set_poll_hook(nullptr);

    // No zone file at all: nothing is asked.
    for (const char* n : {"PPM.N00", "PPM.S00", "PPM.S10"}) std::remove((dir_ + "/" + n).c_str());
    text_clear();
    EXPECT_EQ(read(read_ppm), 0);
    EXPECT_EQ(text_row(24).find("Retry"), std::string::npos);
}

TEST_F(AstrometricReaders, AcrsReadsBothPartsWithItsOwnMotionUnits) {
    g_settings.equinox = kEquinox1950;
    g_settings.chartJD = kJdJ2000;
    Star a = star_at(179.0, 1.0, 85, 11, 1500, -250, "F5"), b = star_at(180.0, 2.0, 90, 12);
    Star c = star_at(181.0, -1.0, 95, 7);
    write("ACRS1.DAT", astro_fixture::text_line(kLayoutAcrs, a) + astro_fixture::text_line(kLayoutAcrs, b));
    write("ACRS2.DAT", astro_fixture::text_line(kLayoutAcrs, c));
    equator_chart();
    ASSERT_EQ(read(read_acrs), 3);
    double ra = 0, dec = 0, pmRa = 0, pmDec = 0;
    ASSERT_EQ(catalogue_to_chart_j2000(kJdJ2000, astro_fixture::ra_deg(a), astro_fixture::dec_deg(a), 1.5, -2.5, &ra,
                                       &dec, &pmRa, &pmDec),
              1);
    EXPECT_EQ(plot_[0].ra, static_cast<uint32_t>(ra * 1e7));
    EXPECT_EQ(ids_[0].pmRA, static_cast<int16_t>(pmRa * 1000.0));
    EXPECT_EQ(ids_[0].pmDec, static_cast<int16_t>(pmDec * 100.0));
    EXPECT_EQ(ids_[0].number, 11);
    EXPECT_EQ(ids_[2].number, 7);
    EXPECT_EQ(plot_[0].mag, 85);
    EXPECT_EQ(ids_[0].spectralCode, spectral_code("F5"));

    // The binary parts, in the same layout; numbers are record positions.
    g_settings.equinox = kEquinox2000;
    std::remove((dir_ + "/ACRS1.DAT").c_str());
    write("ACRS1.BIN", astro_fixture::compact_record(a, 15) + astro_fixture::compact_record(b, 15));
    gfx_clear_device();
    ASSERT_EQ(read(read_acrs), 3);
    expect_star(0, a, 1);
    expect_star(1, b, 2);
    expect_star(2, c, 7);
    EXPECT_EQ(ids_[0].pmRA, 1500);
    EXPECT_EQ(pixel_of(a), 10);
}

// SAO fixtures north of +70, where the zone tables start early.
class SaoReaders : public AstrometricReaders {
protected:
    void SetUp() override {
        AstrometricReaders::SetUp();
        chart(60.0, 75.0, 3.0, 130);
        g_settings.declMin = 71.0;
        g_settings.declMax = 79.0;
        g_settings.raMin = 40.0;
        g_settings.raMax = 80.0;
        zones_ = {{2, {star_at(55.0, 74.0, 80, 0, 120, -40, "M1"), star_at(65.0, 76.0, 85, 0)}},
                  {3, {star_at(60.0, 69.0, 90, 0)}}};  // zone 3 is not read
    }
    std::vector<ZoneStars> zones_;
};

TEST_F(SaoReaders, SaoJ2000TextBinaryAndZoneFiles) {
    write("SAO.DAT", astro_fixture::zoned_text(kLayoutSaoJ2000, kSaoZones, &zones_, 0));
    ASSERT_EQ(read(read_saoj2000), 2);
    const long n0 = kSaoZones.start[3] - 1;  // zone 2 holds 2 stars at its end
    expect_star(0, zones_[0].stars[0], n0);
    expect_star(1, zones_[0].stars[1], n0 + 1);
    EXPECT_EQ(ids_[0].pmRA, 120);
    EXPECT_EQ(ids_[0].pmDec, -40);
    EXPECT_EQ(pixel_of(zones_[0].stars[0]), 15);
    EXPECT_EQ(text_row(16).substr(59, 10), " SAOJ    2");

    // SAOJ2000.BIN: the same zone table, numbers by record position.
    std::remove((dir_ + "/SAO.DAT").c_str());
    std::string bin(static_cast<size_t>(kSaoZones.start[2] * 15), '\0');
    const CompactStar fill = compact_fill();
    unsigned char b[kCompactBytes];
    compact_encode(fill, 15, b);
    std::string zone2;
    for (long i = 2; i < kSaoZones.start[3] - kSaoZones.start[2]; ++i) zone2.append(reinterpret_cast<char*>(b), 15);
    for (const Star& s : zones_[0].stars) zone2 += astro_fixture::compact_record(s, 15);
    write("SAOJ2000.BIN", bin + zone2);
    ASSERT_EQ(read(read_saoj2000), 2);
    expect_star(0, zones_[0].stars[0], n0);

    // Zone files: the zone table + the position in the zone file.
    std::remove((dir_ + "/SAOJ2000.BIN").c_str());
    write("SAOJ2000.N70", zone2);
    write("SAOJ2000.N80", "");
    ASSERT_EQ(read(read_saoj2000), 2);
    expect_star(0, zones_[0].stars[0], n0);
    expect_star(1, zones_[0].stars[1], n0 + 1);
}

// Zones 0 and 1 share the file "N80": a field up to +90 reads it once.
TEST_F(SaoReaders, TheSharedN80ZoneFileIsReadOnce) {
    chart(0.0, 90.0, 5.0, 130);
    g_settings.declMin = 80.0;
    g_settings.declMax = 90.0;
    g_settings.raMin = 0.0;
    g_settings.raMax = 360.0;
    std::string n80;
    for (int i = 0; i < 3; ++i) n80 += astro_fixture::compact_record(star_at(40.0 + 100 * i, 87.0, 90, 0), 15);
    write("SAOJ2000.N80", n80);
    ASSERT_EQ(read(read_saoj2000), 3);
    EXPECT_EQ(ids_[2].number, 3);
}

TEST_F(SaoReaders, SaoTextLayoutByTheFirstLine) {
    // The B1950 catalogue goes through FK4 -> FK5 for a chart of 2000.
    for (AstrometricLayout layout : {kLayoutSaoLong, kLayoutSaoShort}) {
        std::vector<ZoneStars> zones = zones_;
        write("SAO.TXT", astro_fixture::zoned_text(layout, kSaoZones, &zones, 0));
        g_settings.equinox = kEquinox1950;
        ASSERT_EQ(read(read_sao), 2) << layout;
        expect_star(0, zones[0].stars[0], kSaoZones.start[3] - 1);
        EXPECT_EQ(ids_[0].pmRA, 120) << layout;
        EXPECT_EQ(ids_[0].pmDec, -40) << layout;
        EXPECT_EQ(ids_[0].spectralCode, spectral_code("M1")) << layout;
        g_settings.equinox = kEquinox2000;
        ASSERT_EQ(read(read_sao), 2) << layout;
        double ra = 0, dec = 0, pmRa = 0, pmDec = 0;
        const Star& s = zones[0].stars[0];
        catalogue_to_chart_b1950(kJdJ2000, astro_fixture::ra_deg(s), astro_fixture::dec_deg(s), 1.2, -4.0, &ra, &dec,
                                 &pmRa, &pmDec);
        EXPECT_EQ(plot_[0].ra, static_cast<uint32_t>(ra * 1e7)) << layout;
        EXPECT_EQ(plot_[0].dec, static_cast<int32_t>(dec * 1e7)) << layout;
    }
    // A first line of a third length: reported, no stars, no other form tried.
    write("SAO.TXT", std::string(60, ' ') + "\r\n");
    write("SAO.BIN", astro_fixture::compact_record(zones_[0].stars[0], 14));
    headless_push_key(' ');
    EXPECT_EQ(read(read_sao), 0);
    EXPECT_NE(text_row(24).find("SAO.TXT not found."), std::string::npos);
    EXPECT_NE(text_row(25).find("Push any key!!"), std::string::npos);
}

TEST_F(SaoReaders, SaoBinHasFourteenByteRecordsNumberedByPosition) {
    std::string bin(static_cast<size_t>(kSaoZones.start[2] * 14), '\0');
    // Zone 2 written short: its records end with the file.
    for (const Star& s : zones_[0].stars) bin += astro_fixture::compact_record(s, 14);
    write("SAO.BIN", bin);
    g_settings.equinox = kEquinox1950;  // as read
    ASSERT_EQ(read(read_sao), 2);
    expect_star(0, zones_[0].stars[0], kSaoZones.start[2] + 1);
    expect_star(1, zones_[0].stars[1], kSaoZones.start[2] + 2);
    EXPECT_EQ(ids_[1].remarks, 0);
    EXPECT_EQ(pixel_of(zones_[0].stars[1]), 15);
}

TEST_F(AstrometricReaders, Agk3LayoutsMissingMotionsAndEpoch) {
    chart(180.0, 30.0, 5.0, 130);
    Star a = star_at(179.0, 30.0, 92, 1234, 30000, 9999, "K5");  // no motion in either
    Star b = star_at(180.0, 31.0, 93, 1235, 29999, 9998, "G0");  // real motions
    Star c = star_at(181.0, 29.0, 94, 1236, 1000, 2000, "A0");
    c.epoch = 6000;  // observed 1960.0: brought back ten years
    for (AstrometricLayout layout : {kLayoutAgk3Long, kLayoutAgk3Short}) {
        write("AGK3.TXT", astro_fixture::text_line(layout, a) + astro_fixture::text_line(layout, b) +
                              astro_fixture::text_line(layout, c));
        g_settings.equinox = kEquinox1950;
        ASSERT_EQ(read(read_agk3), 3) << layout;
        expect_star(0, a, 1234);
        EXPECT_EQ(ids_[0].pmRA, 0) << layout;
        EXPECT_EQ(ids_[0].pmDec, 0) << layout;
        EXPECT_EQ(ids_[1].pmRA, 29999) << layout;
        EXPECT_EQ(ids_[1].pmDec, 9998) << layout;
        const double years = layout == kLayoutAgk3Long ? 10.0 : 0.0;
        EXPECT_NEAR(plot_[2].ra / 1e7, astro_fixture::ra_deg(c) - 1000 / 10000.0 * years / 3600 * 15, 2e-7) << layout;
        EXPECT_NEAR(plot_[2].dec / 1e7, astro_fixture::dec_deg(c) - 2000 / 1000.0 * years / 3600, 2e-7) << layout;
        EXPECT_EQ(pixel_of(a), 14);
        EXPECT_EQ(text_row(16).substr(59, 5), " AGK3");
    }
    // Another first line, or no file: reported, 0 stars.
    write("AGK3.TXT", std::string(50, ' ') + "\r\n");
    headless_push_key(' ');
    EXPECT_EQ(read(read_agk3), 0);
    EXPECT_NE(text_row(24).find("AGK3.TXT not found."), std::string::npos);
    std::remove((dir_ + "/AGK3.TXT").c_str());
    headless_push_key(' ');
    EXPECT_EQ(read(read_agk3), 0);
    EXPECT_FALSE(key_hit());
}

TEST_F(AstrometricReaders, Agk3AppliesTheRaWindowOnlyBelowDeclination70) {
    Star in = star_at(10.0, 75.0, 92, 1), out = star_at(28.0, 76.0, 92, 2);
    write("AGK3.TXT", astro_fixture::text_line(kLayoutAgk3Short, in) + astro_fixture::text_line(kLayoutAgk3Short, out));
    g_settings.equinox = kEquinox1950;
    for (double centre : {69.0, 75.0}) {
        chart(10.0, centre, 8.0, 130);
        g_settings.raMin = 0.0;
        g_settings.raMax = 20.0;
        g_settings.declMin = 60.0;
        g_settings.declMax = 90.0;
        // From 70 on the star beyond the R.A. bound is read as well.
        const int n = read(read_agk3);
        int16_t x = 0, y = 0;
        sky_to_screen(astro_fixture::ra_deg(out), astro_fixture::dec_deg(out), &x, &y);
        const bool lands = x >= 1 && x <= 399 && y >= 1 && y <= 398;
        EXPECT_EQ(n, centre >= 70.0 && lands ? 2 : 1) << centre;
        if (centre >= 70.0) {
            EXPECT_TRUE(lands);
        }
    }
}

TEST_F(AstrometricReaders, Agk3AfterSaoNeverPassesTheSharedCapacity) {
    chart(180.0, 30.0, 5.0, 130);
    g_settings.equinox = kEquinox1950;
    std::string text;
    for (int i = 0; i < 6; ++i) text += astro_fixture::text_line(kLayoutAgk3Short, star_at(178.0 + i * 0.5, 30.0, 92, i + 1));
    write("AGK3.TXT", text);
    table_reserve(&g_saoTable, 8);
    g_saoTable.count = 5;  // as if SAO had stored five
    for (int i = 0; i < 5; ++i) g_saoTable.parallel[i].number = 900 + i;
    agk3_window_after_sao();
    ASSERT_EQ(g_agk3Table.capacity, 3);
    EXPECT_EQ(read_agk3(g_agk3Table.records, g_agk3Table.parallel, g_agk3Table.capacity), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_saoTable.parallel[i].number, 900 + i);
    EXPECT_EQ(g_saoTable.parallel[7].number, 3);
    // SAO filled it: AGK3 reads nothing.
    g_saoTable.count = 8;
    agk3_window_after_sao();
    EXPECT_EQ(read_agk3(g_agk3Table.records, g_agk3Table.parallel, g_agk3Table.capacity), 0);
    table_free(&g_saoTable);
    g_agk3Table = StarTable{};
}

TEST_F(AstrometricReaders, EscAndCapacityEndTheWholeReading) {
    PpmSky sky = ppm_sky();
    write("PPMNORTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmNorthTextZones, &sky.north, 0));
    write("PPMSOUTH.DAT", astro_fixture::zoned_text(kLayoutPpm, kPpmSouthTextZones, &sky.south, 181731));
    equator_chart();
    EXPECT_EQ(read(read_ppm, 2), 2);
    EXPECT_EQ(read(read_ppm, 3), 3);
    // ESC waiting before the first line: nothing is read, the south file neither.
    headless_push_key(27);
    headless_push_key('x');
    EXPECT_EQ(read(read_ppm), 0);
    EXPECT_FALSE(key_hit());
}

}  // namespace
