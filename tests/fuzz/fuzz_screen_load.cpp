// Fuzz target: loading a saved screen from its three plane files. One plane
// file is short (the input), one long (the input repeated past 32000 bytes),
// one empty; a missing file would end the process, so all three are always
// written. Input: one byte choosing which plane gets which file (byte % 3),
// the page (bit 2) and the colour the page holds before (bits 4-7), then the
// plane bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "output/screen_file.h"
#include "ui/planes.h"
#include "ui/screen.h"

namespace {

constexpr int kPlaneBit[3] = {1, 4, 2};  // blue, red, green: the colour bit of each plane
const char* const kExtensions[3] = {".B1", ".R1", ".G1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_stdout();
    const uint8_t choice = size > 0 ? data[0] : 0;
    std::vector<uint8_t> shortFile(data + (size > 0 ? 1 : 0), data + size);
    std::vector<uint8_t> longFile;
    while (longFile.size() <= static_cast<size_t>(kPlaneBytes)) {
        if (shortFile.empty()) longFile.push_back(choice);
        longFile.insert(longFile.end(), shortFile.begin(), shortFile.end());
    }
    const std::vector<uint8_t> emptyFile;
    const std::vector<uint8_t>* files[3] = {&shortFile, &longFile, &emptyFile};
    const int rotation = choice % 3;
    const int page = (choice >> 2) & 1;
    const int before = choice >> 4;

    const std::string base = fuzz::scratch_dir() + "/SCREEN";
    const std::vector<uint8_t>* planeFile[3];
    for (int p = 0; p < 3; ++p) {
        planeFile[p] = files[(p + rotation) % 3];
        fuzz::write_scratch_file(std::string("SCREEN") + kExtensions[p], planeFile[p]->data(), planeFile[p]->size());
    }

    gfx_open(0);
    gfx_set_active_page(page);
    std::memset(g_screen.pages[page], before, sizeof g_screen.pages[page]);
    screen_load(base);

    // Each plane's bit comes from its file where the file reaches, and stays
    // as it was beyond; every pixel loses its intensity bit.
    for (int i = 0; i < kScreenWidth * kScreenHeight; i += 251) {
        const int x = i % kScreenWidth, y = i / kScreenWidth;
        const int c = g_screen.pages[page][y][x];
        const size_t at = static_cast<size_t>(y * (kScreenWidth / 8) + x / 8);
        int want = 0;
        for (int p = 0; p < 3; ++p) {
            const std::vector<uint8_t>& f = *planeFile[p];
            const bool set = at < f.size() ? (f[at] & (0x80 >> (x % 8))) != 0 : (before & kPlaneBit[p]) != 0;
            if (set) want |= kPlaneBit[p];
        }
        if (c != want) {
            std::fprintf(stderr, "fuzz_screen_load: pixel (%d, %d) is %d, planes give %d\n", x, y, c, want);
            std::abort();
        }
    }
    return 0;
}
