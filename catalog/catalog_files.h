// Where catalogue files are looked for and how a missing one is reported.
//
// Paths are DOS paths (backslash separators) as ui/dos_files.h opens them.
// Directories come from g_settings.directories (the *DIR keys of zeda.ini)
// and from environment variables of the same names.
#pragma once
#include <string>

#include "ui/dos_files.h"

// Path of a file of the catalogue tree, first hit wins:
//  1. the configured directory of key (first character printable) \ file;
//  2. the environment variable key \ file;
//  3. the environment variable "ADCDIR" \ defaultSubdirectory \ file;
//  4. the configured "ADCDIR" (first character printable) \ defaultSubdirectory \ file;
//  5. the file name alone (working directory).
// key is a *DIR key such as "PPMDIR", compared without regard to case.
std::string resolve_catalog_path(const char* key, const char* defaultSubdirectory, const char* fileName);
// Steps 1, 2 and 5 only: files outside the catalogue tree.
std::string resolve_simple_path(const char* key, const char* fileName);

// When set (a program without a screen to answer on sets it to its own
// name), a missing file is told on the error stream as one line
// "NAME: PATH not found." and nothing waits for a key: report_missing_file
// returns at once and ask_retry_open answers "n". Null: the prompts below.
extern const char* g_catalogNoPrompts;

// Text lines 24 and 25: "%s not found." (colour 12) and "Push any key!!"
// (colour 14); waits for one key.
void report_missing_file(const std::string& path);
// Opens path in mode; while it does not open, asks "'%s' file not found.
// Retry(y/n)" on line 24 (colour 12): 'n' or 'N' gives up (0), any other key
// tries again. 1 when open.
int ask_retry_open(DosFile* file, const std::string& path, const char* mode);

// Writes text at (column, row) in colour, cut at the end of that row so that
// the text layer never wraps or scrolls.
void text_put_on_row(int column, int row, int colour, const std::string& text);
