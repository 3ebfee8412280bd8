// Saving and loading screen planes.
#include "output/screen_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "ui/dos_files.h"
#include "ui/host/host.h"
#include "ui/planes.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// Moves screens between the video pages and three plane files. Both directions go through a full
// copy of the planes in memory, transferred in blocks: loading changes the page only after all
// three files were read, and saving takes one copy of the page before the first file is opened.
// Failure to open or create a file ends the program.
constexpr long kBlockBytes = 6400;
// kPlaneBytes has to stay a multiple of the block size, or the remainder would be neither loaded
// nor saved.
constexpr int kBlocks = kPlaneBytes / kBlockBytes;  // 5

// Opens for reading and writing, creating the file when missing; an existing
// file is neither truncated nor moved to another name.
int open_for_update(DosFile* f, const std::string& dosPath) {
    // The DosFile is filled by hand here, so each field needs a value before the first return.
    f->fp = nullptr;
    f->atEnd = 0;
    f->textMode = 0;
    const std::string path = dos_map_path(dosPath);
    if (path.empty()) return 0;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0666);
    if (fd < 0) return 0;
    // On success the stream owns the descriptor and fclose releases both; on failure it must be
    // closed separately.
    f->fp = ::fdopen(fd, "r+b");
    if (!f->fp) {
        ::close(fd);
        return 0;
    }
    return 1;
}

// Never returns, which is why the caller can use the file after its check without another test.
[[noreturn]] void cannot_create(const char* message) {
    text_write(message);
    std::fputs(message, stderr);
    host_exit(1);
}

}  // namespace

void screen_load(const std::string& baseName) {
    // Loading uses the position in this list as the plane index, saving uses PlaneId; the two
    // agree only while blue, red and green are 0, 1 and 2.
    static const char* const kExtensions[3] = {".B1", ".R1", ".G1"};
    std::vector<uint8_t> planes[3];
    planes_from_page(g_screen.activePage, planes);
    for (int p = 0; p < 3; ++p) {
        DosFile f;
        if (!dos_open(&f, baseName + kExtensions[p], "rb")) {
            std::fputs("\nCan't open graphic data files\n", stderr);
            host_exit(1);
        }
        // Five blocks of 6400 bytes; a short file leaves the rest as it was.
        for (int block = 0; block < kBlocks; ++block) {
            // A 10000-byte file fills block 0 and 3600 bytes of block 1, then stops; the rest
            // keeps the picture taken from the page.
            if (dos_read(&f, planes[p].data() + kBlockBytes * block, kBlockBytes) < kBlockBytes) break;
        }
        dos_close(&f);
    }
    planes_to_page(g_screen.activePage, planes);
    std::fputc(7, stdout);
    std::fflush(stdout);
}

void screen_save_as(const std::string& baseName) {
    if (baseName.empty()) return;
    struct PlaneFile {
        PlaneId plane;
        const char* progress;
        const char* extension;
        const char* failure;
    };
    static const PlaneFile kFiles[3] = {
        {kBluePlane, "Saveing GRAM BLUE  data", ".b1", "\nCan't creat graphic data files\n"},
        {kRedPlane, "Saveing GRAM RED   data", ".r1", "Can't creat\n"},
        {kGreenPlane, "Saveing GRAM GREEN data", ".g1", "Can't creat\n"},
    };
    std::vector<uint8_t> planes[3];
    planes_from_page(g_screen.visualPage, planes);
    for (const PlaneFile& file : kFiles) {
        text_goto(10, 2);
        text_write(file.progress);
        DosFile f;
        if (!open_for_update(&f, baseName + file.extension)) cannot_create(file.failure);
        bool written = true;
        // Stops at the first short write; the result is judged after the file is closed.
        for (int block = 0; block < kBlocks && written; ++block)
            written = std::fwrite(planes[file.plane].data() + kBlockBytes * block, 1, kBlockBytes, f.fp) ==
                      static_cast<size_t>(kBlockBytes);
        // A plane that does not reach the disk whole is a file not created.
        if (std::fclose(f.fp) != 0) written = false;
        f.fp = nullptr;
        // Plane files finished before the failure stay on disk.
        if (!written) cannot_create(file.failure);
    }
}
