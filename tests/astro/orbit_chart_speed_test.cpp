// The element readers' short cuts, held to the plain computation: objects
// passed over before the light-time loop never belong on the chart (every
// map type, narrow and wide, three equinoxes, fields from 2 to 45 degrees,
// near the pole; a synthetic file of minor planets and comets of every
// orbit kind, and the default sky when it is present), and the parsed
// lines kept between charts follow the file (size, modification time, the
// parse settings), a reading stopped by a full table or by ESC included.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "catalog/reading_panel.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

namespace fs = std::filesystem;

unsigned g_seed = 77u;
double uniform() {
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 8) / 16777216.0;
}

// Minor-planet lines (161 characters): the main belt, near-Earth orbits
// and a few far ones.
std::string planet_lines(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) {
        const int kind = i % 10;
        const double a = kind == 0 ? 0.8 + 1.0 * uniform() : kind == 1 ? 30.0 + 20.0 * uniform() : 2.1 + 1.4 * uniform();
        const double e = kind == 0 ? 0.3 + 0.6 * uniform() : 0.3 * uniform();
        const double n = 0.9856076686 / (a * std::sqrt(a));
        char text[256];
        std::snprintf(text, sizeof text,
                      "%5d %-16s2459800.50 %6.2f %4.2f%10.5f%10.5f%10.5f%10.5f%10.7f%11.8f%11.7f", i, "Test",
                      8.0 + 10.0 * uniform(), 0.15, 360.0 * uniform(), 360.0 * uniform(), 360.0 * uniform(),
                      (kind == 0 ? 60.0 : 25.0) * uniform(), e, n, a);
        std::string line(text);
        line.resize(161, ' ');
        out += line + "\n";
    }
    return out;
}

// Comet lines (256 characters): elliptic, near-parabolic on both sides,
// parabolic and hyperbolic, perihelia from years before to years after.
std::string comet_lines(int count) {
    static const char* const kMonths[] = {"Jan. ", "Feb. ", "Mar. ", "Apr. ", "May  ", "June ",
                                          "July ", "Aug. ", "Sept.", "Oct. ", "Nov. ", "Dec. "};
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int kind = i % 5;
        const double e = kind == 0 ? 0.5 + 0.45 * uniform() : kind == 1 ? 0.96 + 0.0399 * uniform()
                         : kind == 2 ? 1.0 : kind == 3 ? 1.0 + 0.01 * uniform() : 1.05 + 0.3 * uniform();
        const int year = 2020 + static_cast<int>(uniform() * 12);
        std::string line(256, ' ');
        char field[64];
        std::snprintf(field, sizeof field, "%04d T%-4d", year, i);
        line.replace(0, 11, field);
        std::snprintf(field, sizeof field, "%02d", year % 100);
        line.replace(11, 2, field);
        line.replace(14, 5, kMonths[static_cast<int>(uniform() * 12)]);
        std::snprintf(field, sizeof field, "%8.5f", 1.0 + 27.0 * uniform());
        line.replace(19, 8, field);
        std::snprintf(field, sizeof field, "%11.7f", 0.05 + 4.0 * uniform());
        line.replace(27, 11, field);
        std::snprintf(field, sizeof field, "%9.6f", e);
        line.replace(38, 9, field);
        std::snprintf(field, sizeof field, "%10.5f%10.5f%10.5f", 360.0 * uniform(), 360.0 * uniform(),
                      180.0 * uniform());
        line.replace(54, 30, field);
        out += line + "\n";
    }
    return out;
}

void write_file(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A modification time long past, so that the readers trust it.
void age_file(const std::string& path, int hours) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(hours));
}

struct Placed {
    float ra, dec, r, delta;
    int16_t mag;
    bool operator==(const Placed&) const = default;
};

// Every object of the file placed without short cuts and kept when it
// lands on the chart: what the readers must store.
template <typename Line, typename Parse, typename Mag>
std::vector<Placed> plain_placements(const std::string& path, Parse parse, Mag mag) {
    std::vector<Placed> out;
    const ChartSettings& s = g_settings;
    double sunDistance = 0.0;
    const Vec3 sun = sun_from_site(s.chartJD, s.site, &sunDistance);
    DosFile f;
    if (!dos_open(&f, path, "r")) return out;
    std::string text;
    Line line;
    while (dos_read_line(&f, &text, 0)) {
        if (!parse(text, &line)) continue;
        double ra = 0, dec = 0, r = 0, delta = 0;
        if (!orbit_sky_position(s.chartJD, line.elements, sun, &ra, &dec, &r, &delta)) continue;
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        const int lastColumn = s.wideChart ? s.chartWidth - 1 : 399;
        if (y < 1 || y > 398 || x < 1 || x > lastColumn) continue;
        out.push_back({static_cast<float>(ra), static_cast<float>(dec), static_cast<float>(r),
                       static_cast<float>(delta), mag(line, r, delta, phase_angle(sunDistance, r, delta))});
    }
    dos_close(&f);
    return out;
}

std::vector<Placed> plain_planets(const std::string& path) {
    const int16_t equinox = g_settings.orbitEquinox;
    return plain_placements<MinorPlanetLine>(
        path, [&](const std::string& t, MinorPlanetLine* p) { return parse_minor_planet_line(t, equinox, p); },
        [](const MinorPlanetLine& p, double r, double delta, double beta) {
            return magnitude_tenths(minor_planet_magnitude(p.h, p.g, r, delta, beta));
        });
}

std::vector<Placed> plain_comets(const std::string& path) {
    const int16_t equinox = g_settings.orbitEquinox;
    const int16_t tail = g_settings.cometTailLength;
    return plain_placements<CometLine>(
        path, [&](const std::string& t, CometLine* c) { return parse_comet_line(t, equinox, tail, c); },
        [](const CometLine& c, double r, double delta, double) {
            return magnitude_tenths(comet_magnitude(c.magnitude[0], c.magnitude[1], r, delta));
        });
}

template <typename Record>
std::vector<Placed> placed_of(const std::vector<Record>& records, int count) {
    std::vector<Placed> out;
    for (int i = 0; i < count; ++i)
        out.push_back({records[i].ra, records[i].dec, records[i].r, records[i].delta, records[i].mag});
    return out;
}

std::vector<Placed> read_planets(const std::string& path, int capacity = 3000) {
    std::vector<MplaRecord> records(static_cast<size_t>(capacity));
    const int n = read_mpla_file(path, records.data(), static_cast<int16_t>(capacity), 0);
    return placed_of(records, n);
}

std::vector<Placed> read_comets(const std::string& path, int capacity = 3000) {
    std::vector<CometRecord> records(static_cast<size_t>(capacity));
    const int n = read_comet_file(path, records.data(), static_cast<int16_t>(capacity), 0);
    return placed_of(records, n);
}

class OrbitChartSpeed : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_settings;
        settings_reset(&g_settings);
        host_open();
        gfx_open(0);
        text_clear();
        while (key_hit()) key_read();
        char pattern[] = "/tmp/zeda_orbit_speed_XXXXXX";
        dir_ = mkdtemp(pattern);
        g_settings.chartJD = 2461406.5;
        g_settings.equinox = kEquinox2000;
        g_settings.orbitEquinox = kOrbitEquinox2000;
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        while (key_hit()) key_read();
        g_settings = saved_;
        host_close();
        fs::remove_all(dir_);
    }
public:
    static void chart(int mapType, int wide, double ra, double dec, double halfRange, int equinox) {
        ChartSettings& s = g_settings;
        s.mapType = static_cast<int16_t>(mapType);
        s.wideChart = static_cast<int16_t>(wide);
        s.centerRA = ra;
        s.centerDecl = dec;
        s.halfRange = halfRange;
        s.equinox = static_cast<int16_t>(equinox);
        settings_derive_centre(&s);
        set_chart_geometry(static_cast<int16_t>(wide));
    }

protected:
    ChartSettings saved_;
    std::string dir_;
};

struct ChartCase {
    int mapType, wide;
    double ra, dec, halfRange;
    int equinox;
};

const ChartCase kCharts[] = {
    {kMapSimple, 0, 100.0, 23.0, 15.0, kEquinox2000}, {kMapSimple, 1, 100.0, 23.0, 2.0, kEquinox1950},
    {kMapSimple, 0, 250.0, -60.0, 45.0, kEquinoxDate}, {kMapSimple, 0, 10.0, 85.0, 15.0, kEquinox2000},
    {kMapOrtho, 0, 100.0, 23.0, 15.0, kEquinox2000},   {kMapOrtho, 1, 300.0, -20.0, 45.0, kEquinoxDate},
    {kMapPara, 0, 100.0, 23.0, 15.0, kEquinox1950},    {kMapPara, 1, 5.0, 88.0, 30.0, kEquinox2000},
    {kMapRadial, 0, 100.0, 23.0, 15.0, kEquinox2000},  {kMapRadial, 1, 180.0, 0.0, 40.0, kEquinoxDate},
};

void expect_charts_as_plain(const std::string& planets, const std::string& comets) {
    for (const ChartCase& c : kCharts) {
        OrbitChartSpeed::chart(c.mapType, c.wide, c.ra, c.dec, c.halfRange, c.equinox);
        SCOPED_TRACE("map " + std::to_string(c.mapType) + " wide " + std::to_string(c.wide) + " at " +
                     std::to_string(c.ra) + " " + std::to_string(c.dec) + " range " + std::to_string(c.halfRange));
        if (!planets.empty()) {
            EXPECT_EQ(read_planets(planets), plain_planets(planets));
        }
        if (!comets.empty()) {
            EXPECT_EQ(read_comets(comets), plain_comets(comets));
        }
    }
}

TEST_F(OrbitChartSpeed, PassingOverKeepsEveryObjectOfTheChart) {
    const std::string planets = dir_ + "/MPLA.DAT", comets = dir_ + "/COMET.DAT";
    write_file(planets, planet_lines(3000));
    write_file(comets, comet_lines(1500));
    age_file(planets, 5);
    age_file(comets, 5);
    expect_charts_as_plain(planets, comets);
    // Each chart kept some objects, so the comparison has something to hold.
    chart(kMapSimple, 0, 100.0, 23.0, 45.0, kEquinox2000);
    EXPECT_GT(read_planets(planets).size(), 50u);
    EXPECT_GT(read_comets(comets).size(), 5u);
}

TEST_F(OrbitChartSpeed, PassingOverOnTheDefaultSky) {
    const char* env = std::getenv("ZEDA_SKY");
    const std::string dir = env != nullptr && *env != 0 ? env : "/work/sky";
    for (const char* name : {"MPLA.DAT", "UNMP.DAT", "COMET.DAT"})
        if (!fs::exists(dir + "/" + name)) GTEST_SKIP() << "no imported default sky in " << dir;
    expect_charts_as_plain(dir + "/MPLA.DAT", dir + "/COMET.DAT");
    expect_charts_as_plain(dir + "/UNMP.DAT", "");
}

TEST_F(OrbitChartSpeed, KeptLinesFollowTheFile) {
    chart(kMapSimple, 0, 100.0, 23.0, 45.0, kEquinox2000);
    const std::string path = dir_ + "/MPLA.DAT";
    const std::string first = planet_lines(2000), second = planet_lines(2000);
    ASSERT_EQ(first.size(), second.size());
    write_file(path, first);
    age_file(path, 5);
    const std::vector<Placed> firstPlaces = read_planets(path);
    ASSERT_EQ(firstPlaces, plain_planets(path));

    // Other lines of the same size under the same modification time: the
    // kept lines stand (this is what keeping them means).
    const auto stamp = fs::last_write_time(path);
    write_file(path, second);
    fs::last_write_time(path, stamp);
    EXPECT_EQ(read_planets(path), firstPlaces);
    // A new modification time, a new size, other parse settings: read again.
    age_file(path, 4);
    const std::vector<Placed> secondPlaces = plain_planets(path);
    ASSERT_NE(secondPlaces, firstPlaces);
    EXPECT_EQ(read_planets(path), secondPlaces);
    write_file(path, first + planet_lines(1));
    age_file(path, 4);
    EXPECT_EQ(read_planets(path), plain_planets(path));
    g_settings.orbitEquinox = kOrbitEquinox1950;
    EXPECT_EQ(read_planets(path), plain_planets(path));
    // A file just written is never taken from the kept lines: the clock of
    // the file system may not have moved since.
    write_file(path, second);
    fs::last_write_time(path, fs::file_time_type::clock::now());
    EXPECT_EQ(read_planets(path), plain_planets(path));
    write_file(path, first);
    fs::last_write_time(path, fs::file_time_type::clock::now());
    EXPECT_EQ(read_planets(path), plain_planets(path));
    // A file gone is missing, whatever was kept.
    age_file(path, 3);
    read_planets(path);
    fs::remove(path);
    headless_push_key(' ');  // for the prompt
    EXPECT_TRUE(read_planets(path).empty());
}

int g_pollsLeft = -1;
int g_keyToPush = 0;
void poll_hook(int) {
    if (g_pollsLeft > 0 && --g_pollsLeft == 0) headless_push_key(g_keyToPush);
}

TEST_F(OrbitChartSpeed, ReadingStoppedEarlyGoesOnNextTime) {
    chart(kMapSimple, 0, 100.0, 23.0, 45.0, kEquinox2000);
    const std::string path = dir_ + "/MPLA.DAT";
    write_file(path, planet_lines(2500));
    age_file(path, 5);
    const std::vector<Placed> all = plain_planets(path);
    ASSERT_GT(all.size(), 20u);
    // A full table stops the first reading; the next reads on.
    EXPECT_EQ(read_planets(path, 7), std::vector<Placed>(all.begin(), all.begin() + 7));
    EXPECT_EQ(read_planets(path, 12), std::vector<Placed>(all.begin(), all.begin() + 12));
    EXPECT_EQ(read_planets(path), all);
    // ESC in the middle of the file, after a new modification time, and ESC
    // among the kept lines: what was read stands, the rest comes next time.
    // ESC at many lines in a row, so that some fall on objects of the chart.
    int stops = 0;
    for (int polls = 300; polls < 1600; polls += 29) {
        const bool kept = polls > 1200;
        age_file(path, 3 + polls % 2);
        if (kept) read_planets(path);
        g_pollsLeft = polls;
        g_keyToPush = 27;
        headless_set_poll_hook(poll_hook);
        const std::vector<Placed> part = read_planets(path);
        headless_set_poll_hook(nullptr);
        const bool pushed = g_pollsLeft == 0;
        while (key_hit()) key_read();
        if (!pushed) continue;  // the reading polled fewer times than that
        ++stops;
        ASSERT_LT(part.size(), all.size()) << polls;
        EXPECT_EQ(part, std::vector<Placed>(all.begin(), all.begin() + static_cast<long>(part.size()))) << polls;
        EXPECT_EQ(read_planets(path), all) << polls;
    }
    EXPECT_GT(stops, 20);
}

}  // namespace
