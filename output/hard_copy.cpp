// Screen save (the interactive part) and the printer hard copy.
#include "output/hard_copy.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/screen_file.h"
#include "ui/input.h"
#include "ui/planes.h"
#include "ui/printer.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// Saves the visible screen under a name typed by the user, or prints it. For printing, the page is
// copied into bit planes, the planes are merged into one complete byte stream, and the stream goes
// out byte by byte until the end or the first failure. The printer is closed on both paths.
constexpr int kRowBytes = 80;
constexpr int kRows = 400;

// Stops at the terminating zero, so it suits the escape sequences only; picture bytes, which may
// be zero, are pushed directly.
void put_string(std::vector<uint8_t>* out, const char* s) {
    while (*s) out->push_back(static_cast<uint8_t>(*s++));
}

// The whole printer stream for three planes: set-up, one graphics band per
// byte column from the right edge, each its 400 rows top to bottom, reset.
std::vector<uint8_t> hard_copy_stream(const std::vector<uint8_t> planes[3]) {
    std::vector<uint8_t> out;
    // A band takes 6 bytes of escape sequence, 400 of picture and 2 of line end, hence kRows + 8;
    // the 16 covers the 10 bytes of set-up and reset.
    out.reserve(16 + kRowBytes * (kRows + 8));
    put_string(&out, "\033T16");
    put_string(&out, "\033D");
    for (int c = kRowBytes - 1; c >= 0; --c) {
        put_string(&out, "\033S0400");
        for (int r = 0; r < kRows; ++r) {
            const size_t at = static_cast<size_t>(c + kRowBytes * r);
            // A dot is printed where any of the three planes has its bit set, so colours are not
            // told apart.
            out.push_back(static_cast<uint8_t>(planes[kBluePlane][at] | planes[kRedPlane][at] |
                                               planes[kGreenPlane][at]));
        }
        out.push_back(13);
        out.push_back(10);
    }
    put_string(&out, "\033A");
    put_string(&out, "\033M");
    return out;
}

std::string printer_name() {
    const char* name = std::getenv("ZEDA_PRINTER");
    return name && *name ? name : "zeda.prn";
}

void printer_failed() {
    printer_close();
    const std::string message = "Can't write to the printer (" + printer_name() + ")";
    std::fprintf(stderr, "%s\n", message.c_str());
    text_goto(1, 2);
    text_printf("%s. Push any key!!", message.c_str());
    key_read();
    text_goto(1, 2);
    // The 16 is the length of ". Push any key!!", so the blanks cover the whole message.
    text_printf("%*s", static_cast<int>(message.size()) + 16, "");
}

}  // namespace

void screen_save() {
    text_goto(10, 1);
    text_write("Input file name :");
    std::string baseName;
    key_read_word(&baseName, 0);
    screen_save_as(baseName);
}

void hard_copy() {
    text_goto(1, 1);
    text_write("Hard Copying ");
    std::vector<uint8_t> planes[3];
    planes_from_page(g_screen.visualPage, planes);
    for (uint8_t byte : hard_copy_stream(planes)) {
        if (!printer_write_byte(byte)) {
            printer_failed();
            return;
        }
    }
    printer_close();
}
