// Snapshots: the PNG is 8-bit indexed with the colour numbers as pixel values
// and the current palette; the text dump is 25 lines of 80 characters.
#include "ui/host/snapshot.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "ui/fonts/font_data.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace fs = std::filesystem;

namespace {

struct PngRead {
    int ok = 0;
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::vector<png_color> palette;
    std::vector<uint8_t> pixels;  // as stored, one byte a pixel for 8-bit indexed
};

// Reads a PNG without any transformation, so stored values come back as they are.
PngRead read_png(const std::string& path) {
    PngRead r;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return r;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        r.ok = 0;
        return r;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    r.width = png_get_image_width(png, info);
    r.height = png_get_image_height(png, info);
    r.bitDepth = png_get_bit_depth(png, info);
    r.colourType = png_get_color_type(png, info);
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &entries, &count)) r.palette.assign(entries, entries + count);
    const size_t rowBytes = png_get_rowbytes(png, info);
    r.pixels.resize(rowBytes * r.height);
    for (png_uint_32 y = 0; y < r.height; ++y) png_read_row(png, r.pixels.data() + y * rowBytes, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    r.ok = 1;
    return r;
}

class SnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zeda_snapshot_" + std::to_string(getpid()));
        fs::create_directories(dir);
        gfx_open(0);
        text_colour(15);
        text_clear();
    }
    void TearDown() override {
        text_clear();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(SnapshotTest, PngHoldsColourNumbersOfTheVisiblePageWithTextOverIt) {
    // Page 1 shown, with a distinct colour per pixel pattern; page 0 (hidden)
    // filled with something that must not appear.
    gfx_set_active_page(0);
    gfx_set_fill_style(kSolidFill, 9);
    gfx_bar(0, 0, 639, 399);
    gfx_set_active_page(1);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) gfx_put_pixel(x, y, (x / 8 + y) % 16);
    gfx_set_visual_page(1);
    gfx_set_active_page(0);  // drawing goes on elsewhere; the snapshot shows page 1
    gfx_set_rgb_palette(12, 15, 0, 0);
    gfx_set_rgb_palette(3, 1, 2, 3);
    text_goto(2, 3);
    text_colour(14);
    text_write("A");

    const std::string path = (dir / "shot.png").string();
    ASSERT_EQ(snapshot_write_png(path), 1);
    const PngRead png = read_png(path);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 400u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        gfx_palette_rgb(i, rgb);
        EXPECT_EQ(png.palette[i].red, rgb[0]) << "entry " << i;
        EXPECT_EQ(png.palette[i].green, rgb[1]) << "entry " << i;
        EXPECT_EQ(png.palette[i].blue, rgb[2]) << "entry " << i;
    }
    EXPECT_EQ(png.palette[12].red, 255);
    EXPECT_EQ(png.palette[12].green, 0);
    EXPECT_EQ(png.palette[3].blue, 51);

    // The glyph of 'A' covers its cell (column 2, row 3: x 8..15, y 32..47)
    // in colour 14; every other pixel is the visible page's own.
    int glyphPixels = 0, mismatches = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            int expected = (x / 8 + y) % 16;
            if (x >= 8 && x < 16 && y >= 32 && y < 48 && (kFontBitmap8x16[static_cast<unsigned char>('A')][y - 32] & (0x80 >> (x - 8)))) {
                expected = 14;
                ++glyphPixels;
            }
            if (png.pixels[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] != expected) ++mismatches;
        }
    EXPECT_GT(glyphPixels, 10);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(SnapshotTest, TextDumpIs25LinesOf80Characters) {
    text_goto(3, 2);
    text_write("HELLO");
    text_goto(77, 25);  // ends at column 79: writing the last cell would scroll
    text_write("END");
    const std::string path = (dir / "text.txt").string();
    ASSERT_EQ(snapshot_write_text(path), 1);
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string dump = ss.str();
    ASSERT_EQ(dump.size(), 25u * 81u);
    for (size_t line = 0; line < 25; ++line) EXPECT_EQ(dump[line * 81 + 80], '\n') << "line " << line + 1;
    EXPECT_EQ(dump.substr(81, 81), "  HELLO" + std::string(73, ' ') + "\n");
    EXPECT_EQ(dump.substr(24 * 81, 81), std::string(76, ' ') + "END \n");
}

TEST_F(SnapshotTest, FailedWriteReturnsZeroAndLeavesNothing) {
    EXPECT_EQ(snapshot_write_png((dir / "missing" / "shot.png").string()), 0);
    EXPECT_EQ(snapshot_write_text((dir / "missing" / "text.txt").string()), 0);
    // A good write replaces the old file and leaves no temporary beside it.
    const std::string path = (dir / "text.txt").string();
    { std::ofstream(path) << "old"; }
    ASSERT_EQ(snapshot_write_text(path), 1);
    EXPECT_EQ(fs::file_size(path), 25u * 81u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// A link planted where the temporary used to go (NAME.tmpPID) or under the
// target's own name is never written through: the file it points to keeps
// its bytes, and the snapshot lands as a plain file of the usual mode.
TEST_F(SnapshotTest, PlantedLinksAreNotWrittenThrough) {
    const fs::path victim = dir / "victim";
    { std::ofstream(victim) << "keep"; }
    const std::string png = (dir / "shot.png").string();
    const std::string text = (dir / "text.txt").string();
    fs::create_symlink(victim, png + ".tmp" + std::to_string(getpid()));
    fs::create_symlink(victim, text + ".tmp" + std::to_string(getpid()));
    fs::create_symlink(victim, dir / "linked.txt");
    ASSERT_EQ(snapshot_write_png(png), 1);
    ASSERT_EQ(snapshot_write_text(text), 1);
    ASSERT_EQ(snapshot_write_text((dir / "linked.txt").string()), 1);
    std::ifstream in(victim);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "keep");
    EXPECT_FALSE(fs::is_symlink(dir / "linked.txt"));
    EXPECT_EQ(fs::file_size(dir / "linked.txt"), 25u * 81u);
    const fs::perms p = fs::status(text).permissions();
    EXPECT_NE(p & fs::perms::owner_read, fs::perms::none);
    EXPECT_EQ(p & fs::perms::owner_exec, fs::perms::none);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) files += entry.path().filename().string()[0] == '.';
    EXPECT_EQ(files, 0) << "no temporary left";
}

}  // namespace
