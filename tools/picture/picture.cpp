// Saved planes, PNG pictures and the hard-copy paper.
#include "tools/picture/picture.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ui/dos_files.h"
#include "ui/planes.h"
#include "ui/png_writer.h"
#include "ui/screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
// Bytes in one dot row of a plane: 640 / 8 = 80, with eight pixels to a byte.
constexpr int kRowBytes = kWidth / 8;
// Shares its index with kPlaneBit, so the two lists must keep the same order: index 1 pairs ".R1"
// with bit 4.
const char* const kExtensions[3] = {".B1", ".R1", ".G1"};  // blue, red, green
constexpr int kPlaneBit[3] = {1, 4, 2};                     // the colour bit of each plane

// The 8 digital colours, numbered as the screen numbers them (blue bit 0,
// green bit 1, red bit 2).
void digital_palette(uint8_t palette[8][3]) {
    // The colours are asked of the screen code between an open and a close, so both conversions
    // work from the same eight RGB triples.
    gfx_open(1);
    for (int c = 0; c < 8; ++c) gfx_palette_rgb(c, palette[c]);
    gfx_close();
}

// An empty file counts as read and gives an empty vector, so checking the length is left to the
// callers.
int read_whole_file(const std::string& path, std::vector<uint8_t>* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot open (" + std::strerror(errno) + ")";
        return 0;
    }
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *error = path + ": cannot read";
        return 0;
    }
    return 1;
}

// Writes through a temporary made with mkstemp in the target's directory,
// renamed over the target when it is whole.
int write_replacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    const std::filesystem::path target(path);
    // A bare file name has an empty parent path, so the current directory stands in. The temporary
    // has to share the target's directory because rename cannot cross file systems.
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the six X's in place, so temp afterwards holds the real name that rename
    // and unlink need.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        *error = path + ": cannot write (" + std::strerror(errno) + ")";
        return 0;
    }
    // umask can only be read by setting it, hence the set to 0 and the immediate restore.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkstemp creates the file readable by its owner only. This gives it the mode of an ordinarily
    // created file: a mask of 022 yields 0644.
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take fewer bytes than asked, so each turn continues from done. An interrupted
        // call is repeated, and a return of 0 counts as failure so that the loop cannot spin.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    const int savedErrno = errno;
    // Closed before the rename because close can still report a write error, and in that case the
    // old target must stay in place.
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        // Taken before unlink, which may change errno itself.
        const int e = errno ? errno : savedErrno;
        ::unlink(temp.c_str());
        *error = path + ": cannot write (" + std::strerror(e) + ")";
        return 0;
    }
    return 1;
}

}  // namespace

int picture_planes_to_png(const std::string& baseName, const std::string& pngPath, std::string* error) {
    std::vector<uint8_t> planes[3];
    for (int p = 0; p < 3; ++p) {
        const std::string path = dos_map_path(baseName + kExtensions[p]);
        if (!read_whole_file(path, &planes[p], error)) return 0;
        if (planes[p].size() < static_cast<size_t>(kPlaneBytes)) {
            *error = path + ": " + std::to_string(planes[p].size()) + " bytes, a plane file holds " +
                     std::to_string(kPlaneBytes);
            return 0;
        }
        planes[p].resize(kPlaneBytes);  // a file saved over a longer one keeps its old tail
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // For x = 10, y = 1 this is byte 81 (80 + 1) and the mask is 0x80 >> 2 = 0x20: the
            // leftmost pixel sits in the highest bit.
            const size_t at = static_cast<size_t>(y * kRowBytes + x / 8);
            const int mask = 0x80 >> (x % 8);
            // The three planes add up to a palette index: a dot set in blue and green only gives 1
            // | 2 = 3.
            int c = 0;
            for (int p = 0; p < 3; ++p)
                if (planes[p][at] & mask) c |= kPlaneBit[p];
            pixels[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>(c);
        }
    uint8_t palette[8][3];
    digital_palette(palette);
    std::vector<uint8_t> png;
    if (!png_encode_indexed(pixels.data(), kWidth, kHeight, palette, 8, &png)) {
        *error = pngPath + ": cannot encode the picture";
        return 0;
    }
    return write_replacing(pngPath, png, error);
}

int picture_png_to_planes(const std::string& pngPath, const std::string& baseName, std::string* error) {
    png_image image;
    // libpng's simplified reader requires a zeroed structure with the version filled in before the
    // begin call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, pngPath.c_str())) {
        *error = pngPath + ": not a PNG picture (" + image.message + ")";
        return 0;
    }
    if (image.width != kWidth || image.height != kHeight) {
        *error = pngPath + ": " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                 " pixels, a screen is 640 x 400";
        // After a successful begin the image owns reader state, which an exit before the finish
        // call has to release.
        png_image_free(&image);
        return 0;
    }
    image.format = PNG_FORMAT_RGB;
    // With a null background libpng composites transparent pixels over what the buffer already
    // holds, so the zero fill decides the result.
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image), 0);  // transparency falls on black
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        *error = pngPath + ": cannot read the picture (" + image.message + ")";
        png_image_free(&image);
        return 0;
    }

    uint8_t palette[8][3];
    digital_palette(palette);
    // This pass gives every distinct colour its entry before any plane is built, so too many
    // colours end the conversion with no file written.
    std::map<uint32_t, int> colours;  // RGB -> nearest digital colour
    for (size_t i = 0; i < rgb.size(); i += 3) {
        const uint32_t key = static_cast<uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        if (colours.count(key)) continue;
        // Tested before the insertion, so the eighth distinct colour is accepted and the ninth
        // refused. PNG colours are counted, even when several share one nearest digital colour.
        if (colours.size() == 8) {
            *error = pngPath + ": more than 8 colours, a saved screen holds 8";
            return 0;
        }
        int best = 0;
        long bestDistance = -1;
        for (int c = 0; c < 8; ++c) {
            long d = 0;
            for (int k = 0; k < 3; ++k) {
                const long diff = static_cast<long>(rgb[i + k]) - palette[c][k];
                d += diff * diff;
            }
            // The strict comparison keeps the lower number on a tie; the -1 start lets colour 0 in
            // unconditionally.
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
        colours[key] = best;
    }

    std::vector<uint8_t> planes[3];
    for (auto& plane : planes) plane.assign(kPlaneBytes, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3;
            const uint32_t key = static_cast<uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
            const int c = colours[key];
            // The reverse of the bit gathering in picture_planes_to_png: colour 5 sets the dot in
            // the blue and red planes.
            for (int p = 0; p < 3; ++p)
                if (c & kPlaneBit[p]) planes[p][y * kRowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    for (int p = 0; p < 3; ++p)
        if (!write_replacing(dos_map_path(baseName + kExtensions[p]), planes[p], error)) return 0;
    return 1;
}

// One copy: ESC T16, ESC D, lines of ESC S nnnn + n bytes + CR LF, ESC A, ESC M.
int paper_from_stream(const std::vector<uint8_t>& stream, Paper* out, std::string* error) {
    // Never passes stream.size(), so the unsigned subtractions below cannot wrap.
    size_t at = 0;
    // Moves past the text only on a match, so after a failed try the next alternative is tested at
    // the same byte.
    auto expect = [&](const char* what) {
        const size_t n = std::strlen(what);
        if (stream.size() - at < n || std::memcmp(stream.data() + at, what, n) != 0) return false;
        at += n;
        return true;
    };
    auto fail = [&](const std::string& what) {
        *error = "byte " + std::to_string(at) + ": " + what;
        return 0;
    };
    struct Band {
        size_t start, length;
    };
    // Bands only point into the stream, since the paper's width is unknown until the last line is
    // read. They gather across copies, which therefore stack downwards in one picture.
    std::vector<Band> bands;
    size_t width = 0;
    if (stream.empty()) return fail("empty stream, no copy in it");
    while (at < stream.size()) {
        if (!expect("\033T16")) return fail("expected ESC T16, the start of a copy");
        // The octal escape ends after three digits; a hexadecimal one would swallow the D as a
        // further digit.
        if (!expect("\033D")) return fail("expected ESC D after ESC T16");
        for (;;) {
            if (expect("\033A")) {
                if (!expect("\033M")) return fail("expected ESC M after ESC A");
                break;
            }
            if (!expect("\033S")) return fail("expected ESC S (a graphics line) or ESC A (the end of the copy)");
            if (stream.size() - at < 4) return fail("the graphics line's count is cut short");
            size_t n = 0;
            for (int k = 0; k < 4; ++k) {
                const uint8_t d = stream[at + k];
                if (d < '0' || d > '9') return fail("the graphics line's count is not four digits");
                n = n * 10 + (d - '0');
            }
            at += 4;
            // The data is skipped by its count and not searched, so it may itself contain ESC or
            // CR LF bytes.
            if (stream.size() - at < n) return fail("the graphics line is cut short");
            bands.push_back({at, n});
            if (n > width) width = n;
            at += n;
            if (!expect("\r\n")) return fail("expected CR LF after the graphics line");
        }
    }
    // The longest line sets the width; shorter ones stay white on the right. Nothing is stored in
    // *out until the whole stream has parsed.
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(bands.size() * 8);
    out->dots.assign(width * bands.size() * 8, 0);
    for (size_t b = 0; b < bands.size(); ++b)
        for (size_t i = 0; i < bands[b].length; ++i) {
            const uint8_t byte = stream[bands[b].start + i];
            // Bit 3 of a byte in band 2 lands in dot row 2 * 8 + 3 = 19, at the column of the
            // byte's place in its line.
            for (int bit = 0; bit < 8; ++bit)
                if (byte & (1 << bit)) out->dots[(b * 8 + static_cast<size_t>(bit)) * width + i] = 1;
        }
    return 1;
}

int picture_paper_to_png(const std::string& streamPath, const std::string& pngPath, std::string* error) {
    std::vector<uint8_t> stream;
    if (!read_whole_file(streamPath, &stream, error)) return 0;
    Paper paper;
    std::string why;
    if (!paper_from_stream(stream, &paper, &why)) {
        *error = streamPath + ": " + why;
        return 0;
    }
    // A stream without graphics lines, or with only zero counts, parses correctly but leaves no
    // picture to encode.
    if (paper.width == 0) {
        *error = streamPath + ": the copy holds no dots";
        return 0;
    }
    // Indexed by the dot values: 0 is bare paper, 1 is ink.
    static const uint8_t kPaperPalette[2][3] = {{255, 255, 255}, {0, 0, 0}};
    std::vector<uint8_t> png;
    if (!png_encode_indexed(paper.dots.data(), paper.width, paper.height, kPaperPalette, 2, &png)) {
        *error = pngPath + ": cannot encode the picture";
        return 0;
    }
    return write_replacing(pngPath, png, error);
}
