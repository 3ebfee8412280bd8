// zeda-chart run as a user runs it, against the atlas drawn through
// zeda-batch (Atlas -> Drawing -> " O K  ") on fixture catalogues the test
// writes: the same bytes, options over zeda.ini, the forms of the centre,
// the object list, and the errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_files.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/text_screen.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"

namespace {

namespace fs = std::filesystem;

// zeda-batch's main screen follows its clock until the pointer reaches the
// menu bar; with the script below the chart is dated two seconds after the
// --clock time.
constexpr const char* kBatchClock = "2026-03-01 00:00:00";
constexpr const char* kChartDate = "2026-03-01 00:00:02";

// Atlas, "Drawing", " O K  "; then the pointer goes right of the chart (where
// the atlas menu's readout writes only blanks) and the screen is taken.
constexpr const char* kAtlasScript =
    "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\nclick left 40 58\nwait 300\n"
    "click left 100 272\nwait 500\nmove 639 399\nwait 100\nsnap atlas.png\n";

// Bright stars every 3 degrees over the sky with magnitudes 1.0 .. 6.9, and
// then the stars the list test looks for (records kSpecialFirst + i).
struct Star {
    double raDeg, declDeg;
    int mag10;
};
const std::vector<Star> kSpecial = {{84.5, -5.25, 10}, {86.25, -2.5, 25}, {81.0, -8.0, 40}, {200.0, 40.0, 10}};
int special_first_record() { return 120 * 59 + 1; }  // 1-based

std::string ycbs_file() {
    std::string out;
    for (int i = 0; i < 120; ++i)
        for (int j = 1; j < 60; ++j)
            out += catalog_test::ycbs_record(i * 3 * 40, (j * 3 - 90) * 60, 10 + (i * 7 + j * 13) % 60, 40, 0, 0);
    for (const Star& s : kSpecial)
        out += catalog_test::ycbs_record(static_cast<int>(s.raDeg * 40), static_cast<int>(s.declDeg * 60), s.mag10,
                                         40, 0, 0);
    return out;
}

// Sky Catalogue stars every 2 minutes of R.A., declinations spread over the
// sky, and one at 05h40m -4d30' for the list.
std::string skycat_file() {
    std::string out;
    int seq = 1;
    for (int i = 0; i < 720; ++i) {
        const int h = i * 2 / 60, m = i * 2 % 60;
        if (h == 5 && m == 40) out += catalog_test::skycat_line(seq++, 5, 40, 0, " -4", 30, 0, 0, 0, 45, "B0");
        const int d = (i * 37) % 170 - 85;
        char dec[8];
        std::snprintf(dec, sizeof dec, "%+03d", d);
        out += catalog_test::skycat_line(seq++, h, m, 0, dec, 0, 0, 0, 0, 55 + i % 20, "G2");
    }
    return out;
}

const char* kBaseIni = "YCBSDIR=.\nSKYCATDIR=.\nYCBS=ON\nSKYCAT=ON\nSun&Moon=ON\n";

fs::path fixture(const std::string& name, const std::string& iniExtra) {
    fs::path dir = flow::scratch_dir("chart-" + name);
    flow::write_file(dir / "YCBS.BIN", ycbs_file());
    flow::write_file(dir / "SKYCAT.DAT", skycat_file());
    flow::write_file(dir / "zeda.ini", std::string(kBaseIni) + iniExtra);
    return dir;
}

std::string chart_cmd(const std::string& args) {
    return flow::bin_dir() + "/tools/zeda-chart --date '" + kChartDate + "' " + args;
}

// The atlas's own picture of the field zeda.ini names.
std::string atlas_snapshot(const fs::path& dir, const std::string& script = kAtlasScript) {
    flow::write_file(dir / "s.txt", script);
    const flow::RunResult r =
        flow::run_in(dir, flow::bin_dir() + "/zeda-batch --clock '" + kBatchClock + "' --script s.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return flow::read_file(dir / "atlas.png");
}

struct Field {
    const char* name;
    const char* ini;      // the field as zeda.ini gives it to the atlas
    const char* options;  // the same field as options, over another zeda.ini
};

// The four map types, the equinoxes, a field across R.A. 0 and one near the pole.
const Field kFields[] = {
    {"simple-2000", "CenterRA=5.5\nCenterDecl=-5\nRange=20\nMapType=Simple\nEquinox=2000\n",
     "--center 5h30m -5d --range 20 --map simple --equinox 2000"},
    {"ortho-1950", "CenterRA=6\nCenterDecl=20\nRange=30\nMapType=Ortho\nEquinox=1950\n",
     "--center 6:00:00 20 --range 30 --map ortho --equinox 1950"},
    {"radial-date", "CenterRA=0.25\nCenterDecl=10\nRange=40\nMapType=Radial\nEquinox=Date\n",
     "--center 0.25 +10:00 --range 40 --map radial --equinox date"},
    {"para-orig", "CenterRA=13\nCenterDecl=75\nRange=50\nMapType=Para\nEquinox=Orig.\n",
     "--center 13h 75d --range 50 --map para --equinox orig"},
    {"simple-small", "CenterRA=5.6\nCenterDecl=-4.5\nRange=4\n", "--center 5h36m -4d30m --range 4 --map simple --equinox 2000"},
};

TEST(ZedaChart, SameBytesAsTheAtlasSnapshot) {
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.name);
        const fs::path dir = fixture(f.name, f.ini);
        const std::string atlas = atlas_snapshot(dir);
        ASSERT_FALSE(atlas.empty());

        // zeda.ini alone.
        flow::RunResult r = flow::run_in(dir, chart_cmd("--out chart.png"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(flow::read_file(dir / "chart.png") == atlas) << "zeda.ini only";

        // The options over a zeda.ini that names another field.
        const fs::path other = fixture(std::string(f.name) + "-other",
                                       "CenterRA=18\nCenterDecl=-60\nRange=8\nMapType=Ortho\nEquinox=1950\n");
        r = flow::run_in(other, chart_cmd(std::string(f.options) + " --out chart.png"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(flow::read_file(other / "chart.png") == atlas) << "options over zeda.ini";
    }
}

TEST(ZedaChart, SwitchesAndLimitOverZedaIni) {
    // The atlas with the Sky Catalogue off, the centre mark and the circle on.
    const fs::path dir = fixture("switch", "CenterRA=5.5\nCenterDecl=-5\nRange=20\nCenter=ON\nCircle=ON\n");
    flow::write_file(dir / "zeda.ini", "YCBSDIR=.\nYCBS=ON\nSun&Moon=ON\nCenterRA=5.5\nCenterDecl=-5\nRange=20\n"
                                       "Center=ON\nCircle=ON\n");
    const std::string atlas = atlas_snapshot(dir);
    // The base zeda.ini switches the Sky Catalogue on; --set turns it off.
    const fs::path other = fixture("switch-other", "");
    flow::RunResult r = flow::run_in(
        other, chart_cmd("--center 5.5 -5 --range 20 --set SKYCAT=OFF --set Center=ON --set circle=on --out c.png"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(flow::read_file(other / "c.png") == atlas);

    // --ini names the settings file; --limit changes the magnitude legend.
    flow::write_file(other / "my.ini", std::string(kBaseIni) + "CenterRA=5.5\nCenterDecl=-5\nRange=20\n");
    r = flow::run_in(other, chart_cmd("--ini my.ini --out a.png") + " && " + chart_cmd("--ini my.ini --limit 3 --out b.png"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string a = flow::read_file(other / "a.png"), b = flow::read_file(other / "b.png");
    EXPECT_FALSE(a.empty());
    EXPECT_NE(a, b) << "--limit 3 shows another legend";
    EXPECT_NE(a, flow::read_file(other / "c.png"));
}

std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        f.push_back(line.substr(start, tab - start));
    f.push_back(line.substr(start));
    return f;
}

TEST(ZedaChart, WideChartAsTheSquareIconMakesIt) {
    const fs::path dir = fixture("wide", "CenterRA=5.5\nCenterDecl=-5\nRange=30\n");
    flow::RunResult r = flow::run_in(dir, chart_cmd("--wide --out w.png") + " && " +
                                              chart_cmd("--wide --chart-only --scale 2 --out w2.png") + " && " +
                                              chart_cmd("--chart-only --out n.png"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage w, w2, n;
    ASSERT_TRUE(flow::read_png(dir / "w.png", &w));
    ASSERT_TRUE(flow::read_png(dir / "w2.png", &w2));
    ASSERT_TRUE(flow::read_png(dir / "n.png", &n));
    EXPECT_EQ(w.width, 640);
    EXPECT_EQ(w2.width, 1280);
    EXPECT_EQ(w2.height, 800);
    EXPECT_EQ(n.width, 400);
    EXPECT_EQ(n.height, 400);
    EXPECT_EQ(w.colourType, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(w.palette.size(), 16u);
    bool scaled = true;
    for (int y = 0; y < 800 && scaled; ++y)
        for (int x = 0; x < 1280 && scaled; ++x) scaled = w2.at(x, y) == w.at(x / 2, y / 2);
    EXPECT_TRUE(scaled) << "--scale 2 enlarges pixel by pixel";

    // The wide chart's geometry: the whole width, 0.6234375 of the range high.
    settings_reset(&g_settings);
    g_settings.centerRA = 82.5;
    g_settings.centerDecl = -5.0;
    g_settings.halfRange = 15.0 * 0.6234375;
    settings_derive_centre(&g_settings);
    set_chart_geometry(1);
    int16_t x = 0, y = 0;
    sky_to_screen(84.5, -5.25, &x, &y);  // the 1.0 mag special star
    EXPECT_EQ(w.at(x, y), 15) << x << "," << y;
    EXPECT_EQ(w.at(639, 0), 9) << "the frame spans the whole width";

    // The list of the wide chart: the star where the picture shows it, the
    // pixels over the whole width, nothing fainter than the limit.
    r = flow::run_in(dir, chart_cmd("--wide --limit 3 --out w3.png --list w3.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage w3;
    ASSERT_TRUE(flow::read_png(dir / "w3.png", &w3));
    const std::vector<std::string> lines = flow::lines_of(flow::read_file(dir / "w3.txt"));
    bool special = false;
    int beyondNarrow = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> f = columns(lines[i]);
        ASSERT_EQ(f.size(), 7u) << lines[i];
        const int lx = std::stoi(f[5]), ly = std::stoi(f[6]);
        EXPECT_TRUE(lx > 0 && lx < 639 && ly > 0 && ly < 399) << lines[i];
        EXPECT_LE(std::stod(f[4]), 3.0) << lines[i];
        EXPECT_EQ(w3.at(lx, ly), f[0] == "YCBS" ? 15 : 10) << lines[i];
        if (lx >= 400) ++beyondNarrow;
        if (f[1] == "YCBS " + std::to_string(special_first_record())) {
            special = true;
            EXPECT_LE(std::abs(lx - x) + std::abs(ly - y), 2) << lines[i];
        }
    }
    EXPECT_TRUE(special);
    EXPECT_GT(beyondNarrow, 0);

    // Once the atlas menu answers the square icon, zeda-batch's wide chart
    // is the same picture.
    const std::string narrow = atlas_snapshot(dir);
    const std::string wideAtlas =
        atlas_snapshot(dir, "wait 1100\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
                            "click left 40 58\nwait 300\nclick left 100 272\nwait 500\nclick left 416 10\n"
                            "wait 500\nsnap atlas.png\n");
    if (wideAtlas == narrow) GTEST_SKIP() << "the atlas menu does not answer the square icon in this build";
    EXPECT_TRUE(wideAtlas == flow::read_file(dir / "w.png"));
}

// A word for the shell, in single quotes.
std::string quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(ZedaChart, CentreFormsGiveTheSameChart) {
    const fs::path dir = fixture("forms", "");
    const char* const ra[] = {"5h35m17s", "5:35:17", "5.588055555555556", "05h35m17.0s"};
    const char* const dec[] = {"-5d23m", "-5:23", "-5.383333333333334", "-5:23:00", ("-5\xC2\xB0" "23'"), "-5d23'00\""};
    std::string first;
    for (const char* r : ra) {
        for (const char* d : dec) {
            SCOPED_TRACE(std::string(r) + " " + d);
            const flow::RunResult res =
                flow::run_in(dir, chart_cmd(std::string("--center ") + r + " " + quoted(d) + " --range 10 --out f.png"));
            ASSERT_EQ(res.exitCode, 0) << res.err;
            const std::string png = flow::read_file(dir / "f.png");
            if (first.empty()) first = png;
            EXPECT_TRUE(png == first);
        }
    }
    // Another centre is another picture.
    const flow::RunResult res = flow::run_in(dir, chart_cmd("--center 5h35m18s -5d23m --range 10 --out g.png"));
    ASSERT_EQ(res.exitCode, 0);
    EXPECT_NE(flow::read_file(dir / "g.png"), first);
}

TEST(ZedaChart, ListNamesTheStarsAtTheirPixels) {
    const fs::path dir = fixture("list", "");
    const flow::RunResult r =
        flow::run_in(dir, chart_cmd("--center 5h38m -5d --range 20 --out l.png --list l.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "l.png", &img));
    const std::vector<std::string> lines = flow::lines_of(flow::read_file(dir / "l.txt"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "# catalogue\tdesignation\tR.A.\tDecl.\tmag\tx\ty");

    flow::atlas_chart_geometry(84.5, -5.0, 10.0);
    auto find = [&](const std::string& prefix) {
        std::string hit;
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) hit = l;
        return hit;
    };
    struct Expected {
        std::string prefix;
        double ra, dec;
        int colour;
    };
    const int first = special_first_record();
    const std::vector<Expected> want = {
        {"YCBS\tYCBS " + std::to_string(first) + "\t05:38:00.00\t-05:15:00.0\t1.0\t", 84.5, -5.25, 15},
        {"YCBS\tYCBS " + std::to_string(first + 1) + "\t05:45:00.00\t-02:30:00.0\t2.5\t", 86.25, -2.5, 15},
        {"YCBS\tYCBS " + std::to_string(first + 2) + "\t05:24:00.00\t-08:00:00.0\t4.0\t", 81.0, -8.0, 15},
        {"SKYCAT\tSky Catalogue 2000\t05:40:00.00\t-04:30:00.0\t4.5\t", 85.0, -4.5, 10},
    };
    for (const Expected& e : want) {
        SCOPED_TRACE(e.prefix);
        const std::string line = find(e.prefix);
        ASSERT_FALSE(line.empty());
        int16_t x = 0, y = 0;
        sky_to_screen(e.ra, e.dec, &x, &y);
        EXPECT_EQ(line, e.prefix + std::to_string(x) + "\t" + std::to_string(y));
        EXPECT_EQ(img.at(x, y), e.colour);
    }
    // The star at 200 degrees is far off this chart.
    EXPECT_TRUE(find("YCBS\tYCBS " + std::to_string(first + 3) + "\t").empty());
    // Every listed pixel lies on the chart.
    int listed = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        const size_t t = lines[i].rfind('\t'), u = lines[i].rfind('\t', t - 1);
        const int x = std::stoi(lines[i].substr(u + 1, t - u - 1)), y = std::stoi(lines[i].substr(t + 1));
        EXPECT_TRUE(x >= 1 && x <= 399 && y >= 1 && y <= 399) << lines[i];
        ++listed;
    }
    EXPECT_GT(listed, 20);
}

TEST(ZedaChart, MonoChartIsBlackOnWhite) {
    const fs::path dir = fixture("mono", "");
    const flow::RunResult r =
        flow::run_in(dir, chart_cmd("--center 5h38m -5d --range 20 --mono --out m.png --list m.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "m.png", &img));
    int white = 0;
    for (int y = 1; y < 399; ++y)
        for (int x = 1; x < 399; ++x) white += img.at(x, y) == 15;
    EXPECT_GT(white, 398 * 398 * 8 / 10) << "a white chart";
    const std::vector<std::string> lines = flow::lines_of(flow::read_file(dir / "m.txt"));
    int listed = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> f = columns(lines[i]);
        ASSERT_EQ(f.size(), 7u);
        EXPECT_EQ(img.at(std::stoi(f[5]), std::stoi(f[6])), 0) << lines[i];
        ++listed;
    }
    EXPECT_GT(listed, 20);
}

TEST(ZedaChart, BadValuesAreNamedInOneLine) {
    const fs::path dir = fixture("bad", "");
    struct Case {
        const char* args;
        const char* named;
    };
    const Case cases[] = {
        {"--center 25h 0 --out x.png", "--center"},
        {"--center 5h61m 0 --out x.png", "--center"},
        {"--center 5:35: 0 --out x.png", "--center"},
        {"--center 5h 91d --out x.png", "--center"},
        {"--center 5h --out x.png", "--center"},
        {"--range 0 --out x.png", "--range"},
        {"--range ten --out x.png", "--range"},
        {"--map mercator --out x.png", "--map"},
        {"--equinox 1900 --out x.png", "--equinox"},
        {"--date '2023-02-29 00:00:00' --out x.png", "--date"},
        {"--site 135 95 --out x.png", "--site"},
        {"--limit bright --out x.png", "--limit"},
        {"--scale 0 --out x.png", "--scale"},
        {"--set NGC/IC=maybe --out x.png", "--set"},
        {"--set Nonsense=1 --out x.png", "--set"},
        {"--ini missing.ini --out x.png", "--ini"},
        {"--frobnicate --out x.png", "--frobnicate"},
        {"--wide", "--out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const flow::RunResult r = flow::run_in(dir, chart_cmd(c.args));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(flow::lines_of(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("zeda-chart: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "x.png"));
    }
    const flow::RunResult help = flow::run_in(dir, flow::bin_dir() + "/tools/zeda-chart --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: zeda-chart", 0), 0u);
    EXPECT_TRUE(help.err.empty());
}

TEST(ZedaChart, UnwritableOutputLeavesNothing) {
    const fs::path dir = fixture("unwritable", "");
    flow::RunResult r = flow::run_in(dir, chart_cmd("--out no/such/dir/x.png"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("zeda-chart: cannot write 'no/such/dir/x.png'"), std::string::npos) << r.err;

    // A list that cannot be written keeps the picture from being put in
    // place, and an old picture stays as it was.
    flow::write_file(dir / "old.png", "old");
    r = flow::run_in(dir, chart_cmd("--out old.png --list no/such/dir/l.txt"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(flow::read_file(dir / "old.png"), "old");
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind(".zeda-chart-", 0), std::string::npos) << e.path();

    // A written picture is readable by others as any new file is.
    r = flow::run_in(dir, chart_cmd("--out new.png"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(fs::status(dir / "new.png").permissions() & fs::perms::others_read, fs::perms::none);
}

TEST(ZedaChart, MissingCatalogueIsToldAndTheChartDrawnWithoutIt) {
    const fs::path dir = fixture("missing", "CenterRA=5.6333333333\nCenterDecl=-5\nRange=20\n");
    fs::remove(dir / "SKYCAT.DAT");
    const flow::RunResult r = flow::run_in(dir, chart_cmd("--out m.png"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("zeda-chart: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("SKYCAT.DAT not found."), std::string::npos) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "m.png", &img));
    flow::atlas_chart_geometry(84.5, -5.0, 10.0);
    int16_t x = 0, y = 0;
    sky_to_screen(84.5, -5.25, &x, &y);
    EXPECT_EQ(img.at(x, y), 15) << "the bright stars are drawn";
    sky_to_screen(85.0, -4.5, &x, &y);
    EXPECT_EQ(img.at(x, y), 0) << "no Sky Catalogue star";
}

// The switch zeda-chart sets: the missing file is told on the error stream,
// the text layer stays as it was and no key is taken.
TEST(ZedaChart, NoPromptsTakeNoKey) {
    text_clear();
    while (key_hit()) key_read();
    // With the prompts these two keys would answer them.
    headless_push_key('y');
    headless_push_key('n');
    g_catalogNoPrompts = "zeda-chart";
    report_missing_file("NOSUCH.DAT");
    DosFile f;
    EXPECT_EQ(ask_retry_open(&f, "no-such-dir/NOSUCH.DAT", "r"), 0);
    g_catalogNoPrompts = nullptr;
    ASSERT_TRUE(key_hit()) << "the keys are still there";
    EXPECT_EQ(key_read(), 'y');
    ASSERT_TRUE(key_hit());
    EXPECT_EQ(key_read(), 'n');
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(text_row(row), std::string(80, ' ')) << row;
}

}  // namespace
