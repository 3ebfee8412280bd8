// The printer port: the byte stream goes, byte for byte, to the file or
// device named by ZEDA_PRINTER (default "zeda.prn" in the working directory).
#pragma once
#include <cstdint>

// 1 when written, 0 when the printer (file) cannot be opened.
int printer_write_byte(uint8_t byte);
void printer_close();
