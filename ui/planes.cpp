// Page <-> the three graphics planes (blue, red, green) of the old machine.
#include "ui/planes.h"

#include <cstddef>

#include "ui/screen.h"

namespace {

constexpr int kPlaneRowBytes = kScreenWidth / 8;  // 80
// The colour bit each plane holds, in PlaneId order.
constexpr int kPlaneBit[3] = {1, 4, 2};  // blue bit 0, red bit 2, green bit 1

}  // namespace

void planes_from_page(int page, std::vector<uint8_t> planes[3]) {
    for (int p = 0; p < 3; ++p) planes[p].assign(kPlaneBytes, 0);
    if (page != 0 && page != 1) return;
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* row = g_screen.pages[page][y];
        for (int xb = 0; xb < kPlaneRowBytes; ++xb) {
            int bytes[3] = {0, 0, 0};
            for (int bit = 0; bit < 8; ++bit) {
                const int c = row[xb * 8 + bit];
                for (int p = 0; p < 3; ++p)
                    if (c & kPlaneBit[p]) bytes[p] |= 0x80 >> bit;
            }
            for (int p = 0; p < 3; ++p) planes[p][y * kPlaneRowBytes + xb] = static_cast<uint8_t>(bytes[p]);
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
            for (int bit = 0; bit < 8; ++bit) {
                int c = row[xb * 8 + bit];
                bool touched = false;
                for (int p = 0; p < 3; ++p) {
                    if (at >= planes[p].size()) continue;
                    touched = true;
                    if (planes[p][at] & (0x80 >> bit))
                        c |= kPlaneBit[p];
                    else
                        c &= ~kPlaneBit[p];
                }
                if (touched) row[xb * 8 + bit] = static_cast<uint8_t>(c & 7);
            }
        }
    }
}
