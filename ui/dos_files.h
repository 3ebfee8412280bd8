// DOS files on a modern host: backslashes are separators, and a path
// component that does not exist as written is matched without regard to
// letter case (catalogue trees copied from a CD-ROM are upper case).
// Text mode reads CR LF as LF and stops at Ctrl-Z; binary mode reads bytes as
// they are, so record offsets stay byte offsets on disk. Reads go through a
// block buffer of the DosFile's own; positions are byte offsets on disk.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The host path a DOS path names ("C:" drive prefixes are dropped).
std::string dos_map_path(const std::string& dosPath);

struct DosFile {
    FILE* fp = nullptr;
    int textMode = 0;
    int atEnd = 0;  // Ctrl-Z or end of file seen (text mode)
    // Bytes read ahead from fp: block[next, filled) are still to come, and
    // block[0] lies at blockStart on disk.
    std::vector<char> block;
    size_t next = 0;
    size_t filled = 0;
    long blockStart = 0;
};

// mode as for fopen: "r", "rb", "w", "wb", "a", "ab". Returns 1, or 0 when
// the file cannot be opened.
int dos_open(DosFile* f, const std::string& dosPath, const char* mode);
void dos_close(DosFile* f);
// As fgets: reads up to maxChars - 1 characters or through the line end,
// which is kept as '\n'. Returns 1 when something was read, 0 at end.
int dos_read_line(DosFile* f, std::string* line, int maxChars);
// Binary reads; return the bytes read.
long dos_read(DosFile* f, void* buf, long bytes);
int dos_seek(DosFile* f, long offset);  // from the start; 1 done
long dos_tell(DosFile* f);
int dos_getc(DosFile* f);               // text-mode aware; EOF at end
