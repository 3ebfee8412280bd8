// Fuzz target: the DOS file layer. Input: a mode byte, a DOS path up to the
// first NUL (mapped, and looked up without regard to case under the scratch
// directory), then the bytes of a file read back in text or binary mode.
//   mode bits 0-1: read by lines (maxChars from bits 4-7), by characters,
//   by blocks with seeks, or binary lines; bit 2: binary mode.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "ui/dos_files.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_dos_paths: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    size_t at = 1;
    std::string dosPath;
    while (at < size && data[at] != 0) dosPath += static_cast<char>(data[at++]);
    if (at < size) ++at;  // the NUL

    // Backslashes are separators: none is left in a mapped path.
    check(dos_map_path(dosPath).find('\\') == std::string::npos, "a backslash left in a mapped path");
    // The same name in another case finds the file the test writes.
    fuzz::write_scratch_file("FILE.DAT", data + at, size - at);
    const std::string lower = fuzz::scratch_dir() + "\\file.dat";
    DosFile f;
    const bool binary = (mode & 4) != 0;
    check(dos_open(&f, lower, binary ? "rb" : "r") == 1, "the file is not found in another case");
    std::string line;
    long total = 0;
    switch (mode & 3) {
        case 0: {
            const int maxChars = (mode >> 4) + 2;
            while (dos_read_line(&f, &line, maxChars)) {
                check(line.size() < static_cast<size_t>(maxChars), "a line longer than asked");
                if (!binary) check(line.find('\x1a') == std::string::npos, "text read past Ctrl-Z");
                total += static_cast<long>(line.size());
            }
            break;
        }
        case 1:
            for (int c = dos_getc(&f); c != EOF; c = dos_getc(&f)) {
                check(c >= 0 && c < 256, "a character out of range");
                if (!binary) check(c != 0x1a, "text read past Ctrl-Z");
                ++total;
            }
            break;
        case 2: {
            char block[97];
            for (long n; (n = dos_read(&f, block, sizeof block)) > 0;) total += n;
            check(dos_seek(&f, total / 2) == 1 && dos_tell(&f) == total / 2, "a seek within the file failed");
            break;
        }
        default:
            while (dos_read_line(&f, &line, 0)) total += static_cast<long>(line.size());
            break;
    }
    check(total <= static_cast<long>(size - at), "more read than the file holds");
    dos_close(&f);
    return 0;
}
