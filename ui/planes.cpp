// Page <-> the three graphics planes (blue, red, green) of the old machine.
#include "ui/planes.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ui/screen.h"

namespace {

constexpr int kPlaneRowBytes = kScreenWidth / 8;  // 80
// The colour bit each plane holds, in PlaneId order: blue bit 0, red bit 2,
// green bit 1.
constexpr int kPlaneShift[3] = {0, 2, 1};

// Eight pixels of a row as one word, pixel i in byte i (whatever the
// machine's byte order), and back. Written without loops: the fuzzing build
// instruments every comparison, and these run 32000 times a page.
uint64_t load8(const uint8_t* pixels) {
    uint64_t v;
    std::memcpy(&v, pixels, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}
void store8(uint8_t* pixels, uint64_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    std::memcpy(pixels, &v, sizeof v);
}

constexpr uint64_t kLowBits = 0x0101010101010101ULL;

// The plane byte of eight pixels: bit (7 - i) is bit `bit` of pixel i. The
// product gathers byte i's low bit into bit 63 - i (no two terms meet).
uint8_t plane_byte(uint64_t pixels, int bit) {
    return static_cast<uint8_t>((((pixels >> bit) & kLowBits) * 0x8040201008040201ULL) >> 56);
}

// The inverse: a plane byte spread to the low bit of eight pixels.
struct SpreadTable {
    uint64_t v[256];
    constexpr SpreadTable() : v() {
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i) v[b] |= static_cast<uint64_t>((b >> (7 - i)) & 1) << (8 * i);
    }
};
constexpr SpreadTable kSpread;

}  // namespace

// Eight pixels at a time, without a branch a pixel: a whole page is
// converted for every saved screen loaded or written.
void planes_from_page(int page, std::vector<uint8_t> planes[3]) {
    for (int p = 0; p < 3; ++p) planes[p].assign(kPlaneBytes, 0);
    if (page != 0 && page != 1) return;
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* row = g_screen.pages[page][y];
        for (int xb = 0; xb < kPlaneRowBytes; ++xb) {
            const uint64_t pixels = load8(row + xb * 8);
            const std::size_t at = static_cast<std::size_t>(y * kPlaneRowBytes + xb);
            planes[0][at] = plane_byte(pixels, kPlaneShift[0]);
            planes[1][at] = plane_byte(pixels, kPlaneShift[1]);
            planes[2][at] = plane_byte(pixels, kPlaneShift[2]);
        }
    }
}

// A plane shorter than kPlaneBytes sets what it holds; beyond its end that
// plane's bits keep their value. A pixel any plane sets loses its intensity bit.
void planes_to_page(int page, const std::vector<uint8_t> planes[3]) {
    if (page != 0 && page != 1) return;
    for (int y = 0; y < kScreenHeight; ++y) {
        uint8_t* row = g_screen.pages[page][y];
        for (int xb = 0; xb < kPlaneRowBytes; ++xb) {
            const std::size_t at = static_cast<std::size_t>(y * kPlaneRowBytes + xb);
            const bool b = at < planes[0].size(), r = at < planes[1].size(), g = at < planes[2].size();
            if (!b && !r && !g) continue;
            const uint64_t keep = (b ? 0 : kLowBits << kPlaneShift[0]) | (r ? 0 : kLowBits << kPlaneShift[1]) |
                                  (g ? 0 : kLowBits << kPlaneShift[2]);
            const uint64_t set = (b ? kSpread.v[planes[0][at]] << kPlaneShift[0] : 0) |
                                 (r ? kSpread.v[planes[1][at]] << kPlaneShift[1] : 0) |
                                 (g ? kSpread.v[planes[2][at]] << kPlaneShift[2] : 0);
            store8(row + xb * 8, (load8(row + xb * 8) & keep) | set);
        }
    }
}
