// Running the built programs from flow tests: a scratch directory per test,
// a command's exit code and error stream, and indexed PNG snapshots read back.
#pragma once
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace flow {

// Runs a built program through the shell in a directory of its own and collects what it leaves
// behind. A test takes a directory from scratch_dir, puts input there with write_file and hands it
// to run_in, which sends both output streams to log files and reads them back. read_png and
// lines_of then break pictures and text into parts a test can compare.
inline std::string bin_dir() {
    const char* b = std::getenv("ZEDA_TEST_BIN");
    return b ? b : ".";
}

// A fresh directory under the system's temporary directory.
inline std::filesystem::path scratch_dir(const std::string& name) {
    std::filesystem::path p = std::filesystem::temp_directory_path() /
                              ("zeda-" + name + "-" + std::to_string(::getpid()));
    // A second call with the same name in one process gets the same path, so what the first left
    // must go.
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

inline void write_file(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

inline std::string read_file(const std::filesystem::path& p) {
    // A file that can't be opened yields an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

// Runs `command` (a shell command line of our own making) in `dir`.
inline RunResult run_in(const std::filesystem::path& dir, const std::string& command) {
    const std::string outFile = (dir / "stdout.log").string();
    const std::string errFile = (dir / "stderr.log").string();
    // The cd happens in the child shell, so the test's own working directory stays put. Input from
    // /dev/null gives a program that reads stdin end of file instead of a hang.
    const std::string line = "cd '" + dir.string() + "' && " + command + " >'" + outFile + "' 2>'" + errFile + "' </dev/null";
    const int status = std::system(line.c_str());
    RunResult r;
    // system() returns a wait status, not the exit code: exit 3 arrives as 768 on Linux.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(outFile);
    r.err = read_file(errFile);
    return r;
}

struct IndexedImage {
    int width = 0, height = 0, bitDepth = 0, colourType = -1;
    std::vector<uint8_t> pixels;          // one byte a pixel
    std::vector<png_color> palette;
    // Rows lie end to end: with width 10, at(3, 2) reads pixels[23]. Nothing checks the range.
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline bool read_png(const std::filesystem::path& p, IndexedImage* img) {
    FILE* f = std::fopen(p.string().c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this precedes the first read. After a false
    // return, img may be partly filled.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    img->width = static_cast<int>(png_get_image_width(png, info));
    img->height = static_cast<int>(png_get_image_height(png, info));
    img->bitDepth = png_get_bit_depth(png, info);
    img->colourType = png_get_color_type(png, info);
    png_colorp pal = nullptr;
    int n = 0;
    // Copied, because pal points into storage released with info.
    if (png_get_PLTE(png, info, &pal, &n)) img->palette.assign(pal, pal + n);
    // Spreads 1, 2 and 4 bit pixels to a byte each without scaling, so index 3 stays 3; bitDepth
    // keeps the file's value.
    if (img->bitDepth < 8) png_set_packing(png);
    png_read_update_info(png, info);
    img->pixels.resize(static_cast<size_t>(img->width) * img->height);
    std::vector<png_bytep> rows(img->height);
    for (int y = 0; y < img->height; ++y) rows[y] = img->pixels.data() + static_cast<size_t>(y) * img->width;
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "", "b".
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream ss(text);
    std::string l;
    while (std::getline(ss, l)) lines.push_back(l);
    return lines;
}

}  // namespace flow
