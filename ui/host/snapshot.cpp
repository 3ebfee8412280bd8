// Snapshots: the composed frame as an indexed PNG, the text layer as text.
#include "ui/host/snapshot.h"

#include <cstdint>
#include <vector>

#include "ui/frame.h"
#include "ui/png_writer.h"
#include "ui/text_screen.h"

// Both snapshots are built whole in memory from the current screen state, then handed to
// file_write_replacing, whose result becomes theirs.
int snapshot_write_png(const std::string& path) {
    std::vector<uint8_t> image(static_cast<size_t>(kScreenWidth) * kScreenHeight);
    // Views the flat buffer as rows for frame_compose; the encoder reads the same bytes through
    // image.data().
    auto* rows = reinterpret_cast<uint8_t(*)[kScreenWidth]>(image.data());
    frame_compose(rows);
    uint8_t palette[16][3];
    frame_palette(palette);
    std::vector<uint8_t> png;
    // A failed encode returns before the file is touched.
    if (!png_encode_indexed(image.data(), kScreenWidth, kScreenHeight, palette, 16, &png)) return 0;
    return file_write_replacing(path, png.data(), png.size());
}

int snapshot_write_text(const std::string& path) {
    std::string dump;
    // The extra column is the newline: 25 * 81 = 2025 bytes.
    dump.reserve(static_cast<size_t>(kTextRows) * (kTextColumns + 1));
    for (int row = 1; row <= kTextRows; ++row) {
        dump += text_row(row);
        dump += '\n';
    }
    return file_write_replacing(path, dump.data(), dump.size());
}
