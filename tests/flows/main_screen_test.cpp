// The main screen as a user meets it, through zeda-batch.
#include <gtest/gtest.h>

#include "tests/support/flow_support.h"

namespace {

std::string batch() { return flow::bin_dir() + "/zeda-batch"; }

TEST(MainScreenFlow, ClockLineMemoryLineAndTitleScreen) {
    auto dir = flow::scratch_dir("title");
    flow::write_file(dir / "s.txt", "wait 1500\ntext t.txt\nsnap s.png\n");
    auto r = flow::run_in(dir, batch() + " --clock '2026-12-31 16:00:00' --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.rfind("MS Mouse Installed", 0), 0u) << r.err;

    auto lines = flow::lines_of(flow::read_file(dir / "t.txt"));
    ASSERT_EQ(lines.size(), 25u);
    for (const auto& l : lines) EXPECT_EQ(l.size(), 80u);
    // 16:00 UTC on 31 December is 01:00 JST on 1 January of the next year.
    EXPECT_EQ(lines[0].substr(45, 18), "2027/01/01 01:00:0");
    EXPECT_EQ(lines[0].substr(64, 14), "(JST) MoonAge:");
    const std::string age = lines[0].substr(78, 2);
    EXPECT_NE(age.find_first_of("0123456789"), std::string::npos) << lines[0];
    // The memory line: seven columns of free bytes, then "byte free".
    const std::string mem = lines[19].substr(31);
    EXPECT_EQ(mem.substr(7, 10), " byte free") << mem;
    EXPECT_GT(std::stol(mem.substr(0, 7)), 0);

    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "s.png", &img));
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.height, 400);
    EXPECT_EQ(img.bitDepth, 8);
    EXPECT_EQ(img.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(img.at(5, 300), 7) << "grey title background";
    EXPECT_EQ(img.at(355, 10), 15) << "white clock field";
    EXPECT_EQ(img.at(355, 21), 7);
    for (int i = 0; i < 6; ++i) {
        const int x = 5 + 58 * i;
        EXPECT_EQ(img.at(x + 47, 3 + 14), 11) << "button " << i << " face";
        EXPECT_EQ(img.at(x - 2, 3 + 8), 15) << "button " << i << " light edge";
        EXPECT_EQ(img.at(x + 50, 3 + 8), 0) << "button " << i << " dark edge";
    }
    // "Z E D A" in Triplex: light blue over a white and a blue shadow.
    int lightBlue = 0, blue = 0;
    for (int y = 110; y < 160; ++y)
        for (int x = 250; x < 420; ++x) {
            lightBlue += img.at(x, y) == 9;
            blue += img.at(x, y) == 1;
        }
    EXPECT_GT(lightBlue, 100);
    EXPECT_GT(blue, 10);
    // The version lines in the 8 x 8 font.
    int white = 0;
    for (int x = 264; x < 264 + 96; ++x)
        for (int y = 160; y < 168; ++y) white += img.at(x, y) == 15;
    EXPECT_GT(white, 20);
    ASSERT_GE(img.palette.size(), 16u);
    EXPECT_EQ(img.palette[12].red, 255);
    EXPECT_EQ(img.palette[12].green, 0);
}

TEST(MainScreenFlow, SystemPullDownOpensAndRightClickRestoresTheScreen) {
    auto dir = flow::scratch_dir("system");
    flow::write_file(dir / "s.txt",
                     "wait 1100\nmove 100 10\nwait 20\nsnap before.png\n"
                     "click left 320 10\nwait 50\nsnap open.png\n"
                     "click right 500 300\nwait 100\nsnap after.png\n");
    auto r = flow::run_in(dir, batch() + " --clock '2026-06-01 03:00:00' --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage before, open, after;
    ASSERT_TRUE(flow::read_png(dir / "before.png", &before));
    ASSERT_TRUE(flow::read_png(dir / "open.png", &open));
    ASSERT_TRUE(flow::read_png(dir / "after.png", &after));
    // The System menu's first item at (350, 50): title bar blue, item area white.
    EXPECT_EQ(open.at(347, 35), 1);
    EXPECT_EQ(open.at(436, 60), 15);
    EXPECT_EQ(open.at(343, 27), 1) << "outer frame corner";
    EXPECT_TRUE(before.pixels == after.pixels) << "the screen is exactly as before the menu opened";
}

TEST(MainScreenFlow, QuitEndsWithCodeZero) {
    auto dir = flow::scratch_dir("quit");
    // System, then "Quit" (item 3 of the pull-down at y = 50: 82 < y < 98).
    // The snapshot after it is never taken: the program has ended with 0
    // (a script that ran out would also give 0, but would leave the file).
    flow::write_file(dir / "s.txt",
                     "wait 1100\nmove 100 10\nwait 10\nclick left 320 10\nmove 380 90\nwait 20\n"
                     "click left 380 90\nwait 500\nsnap late.png\n");
    auto r = flow::run_in(dir, batch() + " --script s.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

TEST(MainScreenFlow, FlagsOnTheCommandLine) {
    auto dir = flow::scratch_dir("flags");
    flow::write_file(dir / "s.txt", "wait 1200\nsnap s.png\n");
    auto r = flow::run_in(dir, batch() + " --script s.txt -- -8L");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "s.png", &img));
    EXPECT_EQ(img.at(5, 300), 3) << "8-colour title background is cyan";
    EXPECT_EQ(img.at(500, 70), 3) << "the -L panel";
    EXPECT_EQ(img.at(500, 113), 7) << "its raised edge: colour 15 in 8 colours";
    EXPECT_EQ(img.at(500, 28), 0);

    // The panel's numbers: JD, and the Sun's and Moon's places (B1950.0) for
    // 2026-12-31 12:00 UTC, when the Sun stands at about 18h38m -23°09'.
    flow::write_file(dir / "p.txt", "wait 2500\ntext p-text.txt\n");
    r = flow::run_in(dir, batch() + " --clock '2026-12-31 12:00:00' --script p.txt -- /l");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = flow::lines_of(flow::read_file(dir / "p-text.txt"));
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[2].substr(55, 19), "JD   : 2461406.0007") << lines[2];
    EXPECT_EQ(lines[3].substr(55, 15), "Sun  : R.A :18h") << lines[3];
    EXPECT_EQ(lines[4].substr(55, 16), "       Decl:-23\337") << lines[4];
    EXPECT_EQ(lines[5].substr(55, 12), "Moon : R.A :") << lines[5];
    EXPECT_EQ(lines[6].substr(55, 12), "       Decl:") << lines[6];
    EXPECT_EQ(lines[6].substr(70, 1), "\337") << "three columns of signed degrees: " << lines[6];

    r = flow::run_in(dir, batch() + " -- -x");
    EXPECT_EQ(r.exitCode, 9);
    EXPECT_NE(r.err.find("Ignoring unknown flag '-x'\n"), std::string::npos) << r.err;
    r = flow::run_in(dir, batch() + " -- -8q");
    EXPECT_EQ(r.exitCode, 9);
    EXPECT_NE(r.err.find("Ignoring unknown flag '-q'"), std::string::npos) << r.err;
}

TEST(MainScreenFlow, PictureThatCannotBeLoadedEndsWithCodeOne) {
    auto dir = flow::scratch_dir("picture");
    auto r = flow::run_in(dir, batch() + " -- NOPIC");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("\nCan't open graphic data files\n"), std::string::npos) << r.err;
}

TEST(MainScreenFlow, MemoryOverShowsRedAndDrawingDoesNothing) {
    auto dir = flow::scratch_dir("memover");
    flow::write_file(dir / "zeda.ini", "YCBS=ON\nSKYCAT=ON\n");
    flow::write_file(dir / "s.txt",
                     "wait 1100\ntext t.txt\nmove 30 10\nwait 10\nclick left 30 10\nmove 40 58\nwait 10\n"
                     "click left 40 58\nwait 50\nsnap s.png\n");
    auto r = flow::run_in(dir, batch() + " --memory 100000 --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = flow::lines_of(flow::read_file(dir / "t.txt"));
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_NE(lines[19].find("byte free memory over!"), std::string::npos) << lines[19];
    flow::IndexedImage img;
    ASSERT_TRUE(flow::read_png(dir / "s.png", &img));
    EXPECT_EQ(img.at(5 + 47, 3 + 14), 11) << "the Atlas button is raised again";
}

// A budget beyond 32 bits of free memory: --memory refuses it; ZEDA_MEMORY
// is clamped with a message, and a malformed one is said. The memory line
// never shows a negative figure.
TEST(MainScreenFlow, MemoryBudgetBeyondTwoGigabytes) {
    auto dir = flow::scratch_dir("membig");
    flow::write_file(dir / "s.txt", "wait 1100\ntext t.txt\n");
    auto r = flow::run_in(dir, batch() + " --memory 3000000000 --script s.txt");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--memory wants at most 2147483647 bytes"), std::string::npos) << r.err;

    r = flow::run_in(dir, "ZEDA_MEMORY=3000000000 " + batch() + " --script s.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("ZEDA_MEMORY 3000000000 is above 2147483647 bytes"), std::string::npos) << r.err;
    auto lines = flow::lines_of(flow::read_file(dir / "t.txt"));
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[19].find("-"), std::string::npos) << lines[19];
    EXPECT_EQ(lines[19].find("over"), std::string::npos) << lines[19];

    for (const char* bad : {"lots", "-5", "12k"}) {
        r = flow::run_in(dir, std::string("ZEDA_MEMORY=") + bad + " " + batch() + " --script s.txt");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("ZEDA_MEMORY '" + std::string(bad) + "' is not a number of bytes"), std::string::npos)
            << r.err;
    }
}

}  // namespace

// What a newcomer types first: help on standard output with code 0, and a
// date that does not exist named as such.
TEST(MainScreenFlow, HelpAndImpossibleClock) {
    auto dir = flow::scratch_dir("help");
    auto r = flow::run_in(dir, batch() + " -- --help");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("usage: zeda ", 0), 0u) << r.out;
    EXPECT_EQ(r.err.find("Ignoring"), std::string::npos) << r.err;

    r = flow::run_in(dir, batch() + " --help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("usage: zeda-batch ", 0), 0u) << r.out;

    r = flow::run_in(dir, batch() + " --clock '2023-02-29 00:00:00'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("'2023-02-29 00:00:00' does not exist"), std::string::npos) << r.err;
    r = flow::run_in(dir, batch() + " --clock 'tomorrow'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("wants \"YYYY-MM-DD HH:MM:SS\""), std::string::npos) << r.err;
}
