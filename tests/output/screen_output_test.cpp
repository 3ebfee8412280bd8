// Saved screens, the hard-copy stream and zeda-picture over them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "output/hard_copy.h"
#include "output/screen_file.h"
#include "tests/support/flow_support.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/printer.h"
#include "ui/png_writer.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace fs = std::filesystem;

namespace {

// Keys left over from an earlier prompt are thrown away first, so that the next prompt reads
// exactly this word. Passing kKeyEsc as end cancels the prompt instead of accepting it.
void type_word(const std::string& word, int end = kKeyReturn) {
    while (host_key_available()) host_key_take();
    for (char c : word) headless_push_key(static_cast<unsigned char>(c));
    headless_push_key(end);
}

// Every colour in stripes and blocks, so each plane and each bit position
// of a byte carries both values somewhere.
int test_colour(int x, int y) { return (x / 3 + y / 5 + (x * y) % 7) & 15; }

// Pixels go straight into page 0, indexed by row and then column, after gfx_open has set up the
// screen. The text layer is emptied too, so row checks see only what the test causes.
void draw_test_picture() {
    gfx_open(0);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) g_screen.pages[0][y][x] = static_cast<uint8_t>(test_colour(x, y));
    gfx_set_active_page(0);
    gfx_set_visual_page(0);
    text_clear();
}

// Gives each test of the run a directory name of its own.
int g_testNumber = 0;

class ScreenOutput : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = flow::scratch_dir(std::string("out-") + std::to_string(++g_testNumber));
        draw_test_picture();
    }
    // The variable belongs to the whole process, so it is removed lest a later test print to this
    // test's file.
    void TearDown() override {
        ::unsetenv("ZEDA_PRINTER");
        fs::remove_all(dir);
    }
    std::string picture() const { return flow::bin_dir() + "/tools/zeda-picture"; }
};

TEST_F(ScreenOutput, GsaveThenLoadShowsTheSamePictureInEightColours) {
    text_goto(1, 10);
    text_write("TEXT LAYER");  // lies over the graphics, neither saved nor loaded
    const std::string base = (dir / "Shot").string();
    type_word(base);
    screen_save();
    // Column 10 is index 9 of the row, and the prompt before the typed name is 17 characters long.
    EXPECT_EQ(text_row(1).substr(9, 17 + base.size()), "Input file name :" + base);
    EXPECT_EQ(text_row(2).substr(9, 23), "Saveing GRAM GREEN data");
    // One bit per pixel: 640 x 400 / 8 = 32000 bytes a plane.
    for (const char* ext : {".b1", ".r1", ".g1"}) EXPECT_EQ(fs::file_size(dir / ("Shot" + std::string(ext))), 32000u);
    // Bit 7 of the first byte is the top-left pixel; the blue plane holds bit 0.
    const std::string blue = flow::read_file(dir / "Shot.b1");
    // Along the top row the colours start 0 0 0 1 1 1 2 2, whose lowest bits are 00011100, so the
    // byte is 28.
    int expected = 0;
    for (int k = 0; k < 8; ++k) expected |= (test_colour(k, 0) & 1) << (7 - k);
    EXPECT_EQ(static_cast<uint8_t>(blue[0]), expected);

    // 9 cannot occur in a loaded screen, whose colours are 0 to 7, so a pixel that the load leaves
    // alone counts as wrong.
    std::memset(g_screen.pages[0], 9, sizeof g_screen.pages[0]);
    testing::internal::CaptureStdout();
    screen_load(base);  // loads ".B1" etc.: the same files, letter case aside
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a");
    int wrong = 0;
    // Three planes carry bits 0 to 2 only. Bit 3 is lost: colour 15 comes back as 7, and 8 as 0.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) wrong += g_screen.pages[0][y][x] != (test_colour(x, y) & 7);
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenOutput, SavingOverALongerFileKeepsItsTailAndEscWritesNothing) {
    const std::string tail(1000, 'T');
    // 33000 bytes in all. The save writes over the first 32000 and does not cut the file, so the
    // T's must survive.
    flow::write_file(dir / "OLD.R1", std::string(32000, 'x') + tail);
    type_word((dir / "old").string());  // names OLD.R1 letter case aside
    screen_save();
    EXPECT_FALSE(fs::exists(dir / "old.r1"));
    const std::string red = flow::read_file(dir / "OLD.R1");
    ASSERT_EQ(red.size(), 33000u);
    EXPECT_EQ(red.substr(32000), tail);
    // Without this check, a save that never touched the file would pass the two above.
    EXPECT_NE(red.substr(0, 32000), std::string(32000, 'x'));
    // No blue file existed under any letter case, so it gets the name as typed.
    EXPECT_TRUE(fs::exists(dir / "old.b1"));

    type_word((dir / "esc").string(), kKeyEsc);
    screen_save();
    EXPECT_FALSE(fs::exists(dir / "esc.b1"));
}

TEST_F(ScreenOutput, AnUnwritablePlaneEndsTheProgramWithCodeOne) {
    // In this style a child process runs the test again from its start up to the statement that
    // exits, so the directory made below exists there as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::string base;
        const char* message;
    };
    fs::create_directories(dir / "R.r1");  // the red plane cannot be opened as a file
    // With no directory at all, no plane can be created; in the second case only the red one
    // fails. The newline right after "creat" keeps the shorter message from matching the longer
    // one.
    const Case cases[] = {
        {(dir / "no" / "such" / "dir").string(), "\nCan't creat graphic data files\n"},
        {(dir / "R").string(), "Can't creat\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(screen_save_as(c.base), ::testing::ExitedWithCode(1), c.message) << c.base;
    }
}

// The stream as the printer must see it, built from the pixels.
std::string expected_stream() {
    std::string s = "\033T16\033D";
    // Byte columns go from the right edge, 79, to the left, and each graphics line runs down the
    // 400 rows with one byte per row.
    for (int c = 79; c >= 0; --c) {
        s += "\033S0400";
        for (int r = 0; r < 400; ++r) {
            int byte = 0;
            // The leftmost pixel is the top bit. A dot is set for any of the three low colour
            // bits, so colour 8 stays as blank as 0.
            for (int k = 0; k < 8; ++k)
                if (test_colour(8 * c + k, r) & 7) byte |= 0x80 >> k;
            s += static_cast<char>(byte);
        }
        s += "\r\n";
    }
    return s + "\033A\033M";
}

TEST_F(ScreenOutput, HcopySendsTheScreenByteForByteAndPaperShowsItTurned) {
    // Closes a printer left open earlier, before the variable names the new file.
    printer_close();
    const fs::path prn = dir / "lpt.prn";
    ::setenv("ZEDA_PRINTER", prn.c_str(), 1);
    hard_copy();
    EXPECT_EQ(text_row(1).substr(0, 13), "Hard Copying ");
    const std::string stream = flow::read_file(prn);
    // 6 bytes of opening codes, then 80 lines of 6 + 400 + 2 = 408 bytes, then 4 closing bytes:
    // 32650.
    ASSERT_EQ(stream.size(), 6u + 80u * 408u + 4u);
    EXPECT_TRUE(stream == expected_stream());

    auto r = flow::run_in(dir, picture() + " paper lpt.prn paper.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage paper;
    ASSERT_TRUE(flow::read_png(dir / "paper.png", &paper));
    ASSERT_EQ(paper.width, 400);
    ASSERT_EQ(paper.height, 640);
    // The screen turned a quarter anticlockwise: its right edge at the top of
    // the paper, its top row along the paper's left edge.
    int wrong = 0;
    // Paper pixel (0, 0) is the screen's top right corner, (639, 0); going down the paper moves
    // left on the screen.
    for (int py = 0; py < 640; ++py)
        for (int px = 0; px < 400; ++px) wrong += paper.at(px, py) != ((test_colour(639 - py, px) & 7) != 0);
    EXPECT_EQ(wrong, 0);
    // Palette entry 1 is the printed dot, black, and entry 0 the white paper.
    EXPECT_EQ(paper.palette[1].red, 0);
    EXPECT_EQ(paper.palette[0].red, 255);

    // A second copy is appended; the paper then holds both, one after the other.
    hard_copy();
    r = flow::run_in(dir, picture() + " paper lpt.prn paper.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(flow::read_png(dir / "paper.png", &paper));
    EXPECT_EQ(paper.height, 1280);
}

TEST_F(ScreenOutput, AFailedPrinterWriteIsSaidAndTheCopyStops) {
    printer_close();
    ::setenv("ZEDA_PRINTER", (dir / "no" / "lpt").c_str(), 1);
    // Queues a bare Return for the wait that follows the error message; it must be there before
    // hard_copy starts.
    type_word("");
    testing::internal::CaptureStderr();
    hard_copy();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Can't write to the printer"), std::string::npos) << err;
    EXPECT_EQ(text_row(2).find("Can't write"), std::string::npos) << "the message is blanked after the key";
    EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST_F(ScreenOutput, PictureRoundTripsBetweenPlanesAndPng) {
    screen_save_as((dir / "A").string());
    // The files are named A.b1 and so on; the tool is given a small a and has to find them letter
    // case aside.
    auto r = flow::run_in(dir, picture() + " planes a a.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    flow::IndexedImage png;
    ASSERT_TRUE(flow::read_png(dir / "a.png", &png));
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 400);
    EXPECT_EQ(png.palette.size(), 8u);
    int wrong = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) wrong += png.at(x, y) != (test_colour(x, y) & 7);
    EXPECT_EQ(wrong, 0);

    r = flow::run_in(dir, picture() + " png a.png B");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The tool writes its extensions in capitals, the program in small letters, so the names
    // differ while the bytes must agree.
    for (const char* ext : {"b1", "r1", "g1"}) {
        std::string upper(ext);
        upper[0] = static_cast<char>(std::toupper(upper[0]));
        EXPECT_TRUE(flow::read_file(dir / ("A." + std::string(ext))) == flow::read_file(dir / ("B." + upper))) << ext;
    }
    // What zeda-picture wrote loads as the same screen.
    std::memset(g_screen.pages[0], 0, sizeof g_screen.pages[0]);
    testing::internal::CaptureStdout();
    screen_load((dir / "B").string());
    testing::internal::GetCapturedStdout();
    // The pixel array takes row then column, test_colour x then y. The value here is 180 & 7 = 4,
    // so it differs from the zeros filled in above.
    EXPECT_EQ(g_screen.pages[0][123][456], test_colour(456, 123) & 7);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind(".", 0), std::string::npos) << "temporary left: " << e.path();
}

TEST_F(ScreenOutput, PictureRefusesWrongSizesTooManyColoursAndABadStream) {
    // An RGB picture of a few colours near the digital ones becomes those colours.
    std::vector<uint8_t> rgb(640 * 400 * 3, 0);
    for (int x = 0; x < 640; ++x) {
        uint8_t* p = &rgb[(10 * 640 + x) * 3];
        p[0] = 250;  // red-ish
        p[1] = 20;
        p[2] = 5;
    }
    std::vector<uint8_t> bytes;
    ASSERT_EQ(png_encode_rgb(rgb.data(), 640, 400, &bytes), 1);
    flow::write_file(dir / "red.png", std::string(bytes.begin(), bytes.end()));
    auto r = flow::run_in(dir, picture() + " png red.png RED");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Row 10 starts at byte 10 * 80 = 800 and is 80 bytes long; all its pixels became pure red.
    EXPECT_EQ(flow::read_file(dir / "RED.R1").substr(800, 80), std::string(80, '\xff'));
    EXPECT_EQ(flow::read_file(dir / "RED.G1"), std::string(32000, '\0'));

    // The first nine pixels get red values 1, 21 and so on up to 161. The black and the reddish
    // row are still in the buffer, so the limit of 8 is passed in any case.
    for (int i = 0; i < 9; ++i) rgb[i * 3] = static_cast<uint8_t>(i * 20 + 1);  // nine colours
    ASSERT_EQ(png_encode_rgb(rgb.data(), 640, 400, &bytes), 1);
    flow::write_file(dir / "nine.png", std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(png_encode_rgb(rgb.data(), 320, 200, &bytes), 1);
    flow::write_file(dir / "small.png", std::string(bytes.begin(), bytes.end()));
    flow::write_file(dir / "S.B1", std::string(32000, '\0'));
    // One byte short of a plane, while its two partners have the right size.
    flow::write_file(dir / "S.R1", std::string(31999, '\0'));
    flow::write_file(dir / "S.G1", std::string(32000, '\0'));
    std::string cut = expected_stream();
    // Twelve whole lines end at 6 + 12 * 408 = 4902, and the thirteenth line's data begins at
    // 4908. Only 92 of its 400 bytes are left, which gives the offset in the message.
    cut.resize(5000);
    flow::write_file(dir / "cut.prn", cut);
    // The count starts at byte 8, after 6 bytes of opening codes and the 2 of ESC S.
    flow::write_file(dir / "bad.prn", "\033T16\033D\033S04x0");

    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"png nine.png N", "nine.png: more than 8 colours"},
        {"png small.png N", "small.png: 320 x 200 pixels, a screen is 640 x 400"},
        {"planes S s.png", "S.R1: 31999 bytes, a plane file holds 32000"},
        {"planes missing m.png", "missing.B1: cannot open"},
        {"paper cut.prn p.png", "cut.prn: byte 4908: the graphics line is cut short"},
        {"paper bad.prn p.png", "bad.prn: byte 8: the graphics line's count is not four digits"},
        {"paper S.B1 p.png", "S.B1: byte 0: expected ESC T16"},
        {"paper red.png p.png", "red.png: byte 0: expected ESC T16"},
    };
    for (const Case& c : cases) {
        r = flow::run_in(dir, picture() + " " + c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    // A refused input must leave no output file behind.
    EXPECT_FALSE(fs::exists(dir / "N.B1"));
    EXPECT_FALSE(fs::exists(dir / "p.png"));
    EXPECT_FALSE(fs::exists(dir / "s.png"));
    // Wrong usage ends with code 2, and input that cannot be used with 1.
    EXPECT_EQ(flow::run_in(dir, picture() + " frobnicate a b").exitCode, 2);
    EXPECT_EQ(flow::run_in(dir, picture()).exitCode, 2);
}

}  // namespace
