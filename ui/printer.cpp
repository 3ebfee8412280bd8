// The printer port as a file: opened for appending at the first byte, written
// byte for byte with no translation.
#include "ui/printer.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kDefaultPrinterFile = "zeda.prn";

FILE* g_printer = nullptr;

}  // namespace

int printer_write_byte(uint8_t byte) {
    if (!g_printer) {
        const char* name = std::getenv("ZEDA_PRINTER");
        if (!name || !*name) name = kDefaultPrinterFile;
        g_printer = std::fopen(name, "ab");
        if (!g_printer) return 0;
    }
    return std::fputc(byte, g_printer) == EOF ? 0 : 1;
}

void printer_close() {
    if (!g_printer) return;
    std::fclose(g_printer);
    g_printer = nullptr;
}
