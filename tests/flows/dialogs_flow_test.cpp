// The settings dialogs through zeda-batch: what is switched in a dialog is
// what the next chart shows, exactly as the same switch in zeda.ini gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/catalog/catalog_fixture.h"
#include "tests/support/chart_flow.h"
#include "tests/support/flow_support.h"

namespace {

// Bright stars and Sky Catalogue stars around 6h +20.
void write_sky(const std::filesystem::path& dir) {
    std::string ycbs;
    for (auto [ra, decl] : {std::pair{90.0, 20.0}, std::pair{93.0, 24.0}, std::pair{86.5, 15.5}})
        ycbs += catalog_test::ycbs_record(static_cast<int>(ra * 40), static_cast<int>(decl * 60), 15, 40, 0, 0);
    flow::write_file(dir / "YCBS.BIN", ycbs);
    flow::write_file(dir / "SKYCAT.DAT", flow::skycat_about_6h());
}

const char* const kIniBase = "YCBSDIR=.\nSKYCATDIR=.\nYCBS=ON\nCenterRA=6\nCenterDecl=20\nRange=20\n";
// The main screen, then the bar.
const char* const kToBar = "wait 1100\nmove 80 10\nwait 10\n";
// Atlas, "Drawing", the control panel.
const char* const kDrawing = "click left 30 10\nmove 40 58\nwait 10\nclick left 40 58\nwait 300\n";
const char* const kOk = "click left 100 272\nwait 1000\nsnap chart.png\ntext chart.txt\n";

struct Chart {
    flow::IndexedImage image;
    std::string text;
};

// Runs the script in a fresh directory with the fixture sky and zeda.ini.
Chart run_chart(const std::string& name, const std::string& ini, const std::string& script, bool withSkycat = true) {
    auto dir = flow::scratch_dir(name);
    write_sky(dir);
    if (!withSkycat) std::filesystem::remove(dir / "SKYCAT.DAT");
    flow::write_file(dir / "zeda.ini", ini);
    flow::write_file(dir / "s.txt", script);
    auto r = flow::run_in(dir, flow::bin_dir() + "/zeda-batch --clock '2026-03-01 00:00:00' --script s.txt");
    EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err;
    Chart c;
    EXPECT_TRUE(flow::read_png(dir / "chart.png", &c.image)) << name;
    c.text = flow::read_file(dir / "chart.txt");
    return c;
}

int differing_pixels(const flow::IndexedImage& a, const flow::IndexedImage& b) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

// SkyCat switched off in the Data dialog: no table, no reading, no symbol;
// the chart is the one a zeda.ini without SKYCAT gives. With the file gone
// nothing asks for it.
TEST(DialogsFlow, CatalogueOffInTheDataDialogIsNeitherReadNorDrawn) {
    const std::string ini = std::string(kIniBase) + "SKYCAT=ON\n";
    // " Data ", then SkyCat at (50 + 70, 40 + 10), then the right button.
    const std::string viaDialog = std::string(kToBar) + "click left 80 10\nwait 20\nclick left 144 58\nwait 20\n"
                                  "text data.txt\nclick right 500 380\nwait 20\n" + kDrawing + kOk;
    const Chart dialog = run_chart("dlg-data", ini, viaDialog);
    const Chart plain = run_chart("dlg-data-ini", kIniBase, std::string(kToBar) + kDrawing + kOk);
    const Chart withSkycat = run_chart("dlg-data-on", ini, std::string(kToBar) + kDrawing + kOk);
    EXPECT_GT(differing_pixels(withSkycat.image, plain.image), 0) << "the Sky Catalogue stars show when on";
    EXPECT_EQ(differing_pixels(dialog.image, plain.image), 0);

    const Chart missing = run_chart("dlg-data-gone", ini, viaDialog, false);
    EXPECT_EQ(differing_pixels(missing.image, plain.image), 0);
    EXPECT_EQ(missing.text.find("not found"), std::string::npos) << missing.text;
}

// Mono and the orthographic map switched in the SysCon dialog give the
// chart that Mono=ON and MapType=Ortho in zeda.ini give.
TEST(DialogsFlow, MonoAndMapTypeFromTheSysConDialog) {
    // SysCon at (412, 252); its dialog at (385, 200): "Ortho " at (455, 210),
    // " Mono " at (395, 285).
    const std::string viaDialog = std::string(kToBar) + kDrawing +
                                  "click left 436 260\nwait 20\nclick left 479 218\nwait 20\n"
                                  "click left 419 293\nwait 20\nsnap dialog.png\nclick right 200 380\nwait 300\n" +
                                  kOk;
    const Chart dialog = run_chart("dlg-syscon", kIniBase, viaDialog);
    const Chart fromIni =
        run_chart("dlg-syscon-ini", std::string(kIniBase) + "Mono=ON\nMapType=Ortho\n", std::string(kToBar) + kDrawing + kOk);
    const Chart plain = run_chart("dlg-syscon-plain", kIniBase, std::string(kToBar) + kDrawing + kOk);
    EXPECT_GT(differing_pixels(fromIni.image, plain.image), 1000) << "Mono and Ortho change the chart";
    EXPECT_EQ(differing_pixels(dialog.image, fromIni.image), 0);
}

}  // namespace
