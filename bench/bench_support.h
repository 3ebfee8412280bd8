// What the benchmarks share: the machine's limit for reading a text file line
// by line (the parsing readers' baseline).
#pragma once
#include <string>

#include "ui/dos_files.h"

// Reads the file line by line in text mode without parsing; returns the
// bytes read (line ends counted as one byte).
inline long text_file_bytes(const std::string& path) {
    DosFile f;
    if (!dos_open(&f, path, "r")) return 0;
    std::string line;
    long bytes = 0;
    while (dos_read_line(&f, &line, 0)) bytes += static_cast<long>(line.size());
    dos_close(&f);
    return bytes;
}
