// PNG encoding with libpng into memory; the file is written in one piece.
#include "ui/png_writer.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>

namespace {

// libpng calls this for each piece of output; the io pointer is the vector that encode hands to
// png_set_write_fn.
void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but a null flush function would make libpng use its default,
// which takes the io pointer for a FILE.
void flush_nothing(png_structp) {}

// Must not return to libpng: the jump lands in encode's setjmp branch, which turns the error into
// a 0 result.
void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

// colourType PNG_COLOR_TYPE_PALETTE (1 byte a pixel) or PNG_COLOR_TYPE_RGB
// (3 bytes a pixel). Plain locals only: libpng reports errors by longjmp.
int encode(const uint8_t* pixels, int width, int height, int colourType, const uint8_t (*palette)[3],
           int paletteEntries, std::vector<uint8_t>* out) {
    if (width <= 0 || height <= 0) return 0;
    out->clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return 0;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    // Entered a second time, with 1, when on_error jumps; what append_bytes had gathered by then
    // is dropped, so a failure here leaves *out empty.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out->clear();
        return 0;
    }
    png_set_write_fn(png, out, append_bytes, flush_nothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color entries[256];
        for (int i = 0; i < paletteEntries && i < 256; ++i) {
            entries[i].red = palette[i][0];
            entries[i].green = palette[i][1];
            entries[i].blue = palette[i][2];
        }
        png_set_PLTE(png, info, entries, paletteEntries);
    }
    png_write_info(png, info);
    // Rows are packed: a width of 640 steps 640 bytes for palette pixels and 1920 for RGB.
    const size_t rowBytes = static_cast<size_t>(width) * (colourType == PNG_COLOR_TYPE_PALETTE ? 1 : 3);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, pixels + rowBytes * static_cast<size_t>(y));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 1;
}

}  // namespace

int png_encode_indexed(const uint8_t* pixels, int width, int height, const uint8_t (*palette)[3],
                       int paletteEntries, std::vector<uint8_t>* out) {
    if (paletteEntries < 1 || paletteEntries > 256) return 0;
    // A size of 0 or less counts as no pixels, so nothing is read before encode refuses it.
    const size_t count = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0);
    for (size_t i = 0; i < count; ++i) {
        if (pixels[i] >= paletteEntries) return 0;  // a PNG reader would reject it
    }
    return encode(pixels, width, height, PNG_COLOR_TYPE_PALETTE, palette, paletteEntries, out);
}

int png_encode_rgb(const uint8_t* rgb, int width, int height, std::vector<uint8_t>* out) {
    return encode(rgb, width, height, PNG_COLOR_TYPE_RGB, nullptr, 0, out);
}

int file_write_replacing(const std::string& path, const void* data, size_t size) {
    // A fresh temporary in the target's directory: mkstemp creates it anew
    // (O_CREAT | O_EXCL), so a file or link planted under any name is never
    // written through.
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name "a/b.png" gives "a/.b.png.XXXXXX"; staying in one directory keeps the rename within
    // one file system, where it replaces the target in one step.
    std::string pattern = dir + "." + base + ".XXXXXX";
    // mkstemp overwrites the X's in place, so it needs a writable, terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return 0;
    // The umask can only be read by setting it, so it is put back at once. mkstemp makes the file
    // 0600; with a umask of 022 the fchmod gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    bool written = fchmod(fd, static_cast<mode_t>(0666 & ~mask)) == 0;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (written && done < size) {
        // A write may take fewer bytes than asked, so the loop goes on from done; an interrupted
        // call is simply repeated.
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) written = false;
        else done += static_cast<size_t>(n);
    }
    // Closed even after a failed write, and a failing close counts too, since it can report a late
    // write error; only then may the rename run.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(name.data(), path.c_str()) != 0) {
        std::remove(name.data());
        return 0;
    }
    return 1;
}
