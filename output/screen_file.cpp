// Loading saved screen planes.
#include "output/screen_file.h"

#include <cstdio>
#include <vector>

#include "ui/dos_files.h"
#include "ui/host/host.h"
#include "ui/planes.h"
#include "ui/screen.h"

void screen_load(const std::string& baseName) {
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
        for (int block = 0; block < 5; ++block) {
            if (dos_read(&f, planes[p].data() + 6400 * block, 6400) < 6400) break;
        }
        dos_close(&f);
    }
    planes_to_page(g_screen.activePage, planes);
    std::fputc(7, stdout);
    std::fflush(stdout);
}
