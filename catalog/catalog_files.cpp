// Catalogue file location and the missing-file prompts.
#include "catalog/catalog_files.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/text_screen.h"

namespace {

// The *DIR keys in the order of CatalogDirId.
const char* const kDirKeys[kCatalogDirCount] = {
    "YCBSDIR", "SKYCATDIR", "NGCICDIR", "GSCDIR", "ADCDIR", "MPDIR", "UNMPDIR", "COMETDIR",
    "PPMDIR", "ACRSDIR", "SAOJ2000DIR", "SAODIR", "AGK3DIR", "GCVS4DIR", "NSVDIR", "UGCDIR",
    "ESODIR", "MERCGDIR", "RNGCDIR", "PLNDIR", "QSODIR", "R4CDIR", "SSSDIR", "PSCDIR", "ANSDIR",
};

// The configured directory of key when it starts with a printable character.
const std::string* configured_directory(const char* key) {
    // The index found here also selects the entry in g_settings.directories, so kDirKeys and that
    // array must keep the same order. Case is ignored in the match.
    for (int i = 0; i < kCatalogDirCount; ++i) {
        if (strcasecmp(key, kDirKeys[i]) != 0) continue;
        const std::string& dir = g_settings.directories[i];
        if (dir.empty()) return nullptr;
        const unsigned char first = static_cast<unsigned char>(dir[0]);
        // The pointer refers into g_settings, so callers build their path from it at once and do
        // not keep it.
        return first >= 0x20 && first <= 0x7E ? &dir : nullptr;
    }
    return nullptr;
}

// An environment variable that is set and not empty.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

// The setting wins over the environment variable; with neither, the bare name is left relative to
// the current directory. Nothing here tests that the file exists.
std::string resolve_simple_path(const char* key, const char* fileName) {
    if (const std::string* dir = configured_directory(key)) return *dir + "\\" + fileName;
    if (const char* env = environment(key)) return std::string(env) + "\\" + fileName;
    return fileName;
}

// The subdirectory is added only under the shared ADCDIR root, since a catalogue's own key names
// its directory directly. With only ADCDIR=C:\CAT set, PPM.BIN becomes C:\CAT\ASTROM\PPM\PPM.BIN.
// For that root the environment is asked before the setting, the reverse of the order for the key
// itself.
std::string resolve_catalog_path(const char* key, const char* defaultSubdirectory, const char* fileName) {
    if (const std::string* dir = configured_directory(key)) return *dir + "\\" + fileName;
    if (const char* env = environment(key)) return std::string(env) + "\\" + fileName;
    if (const char* root = environment("ADCDIR"))
        return std::string(root) + "\\" + defaultSubdirectory + "\\" + fileName;
    if (const std::string* root = configured_directory("ADCDIR"))
        return *root + "\\" + defaultSubdirectory + "\\" + fileName;
    return fileName;
}

// Columns and rows count from 1. Text that starts in the last column has room 1 and so shows
// nothing.
void text_put_on_row(int column, int row, int colour, const std::string& text) {
    if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
    const size_t room = static_cast<size_t>(kTextColumns - column + 1);
    // The last cell of a row is left alone: writing it moves the cursor on
    // and, on the bottom row, scrolls the layer.
    const std::string shown = text.substr(0, room - 1);
    text_goto(column, row);
    text_colour(colour);
    text_write(shown.c_str());
}

// Non-null turns the prompts off and is also the prefix of the stderr messages. Only the pointer
// is held, so the string must outlive its use.
const char* g_catalogNoPrompts = nullptr;

void report_missing_file(const std::string& path) {
    if (g_catalogNoPrompts) {
        std::fprintf(stderr, "%s: %s not found.\n", g_catalogNoPrompts, path.c_str());
        return;
    }
    // The trailing blanks overwrite what a longer earlier message left on the row.
    text_put_on_row(2, 24, 12, path + " not found." + std::string(13, ' '));
    text_put_on_row(2, 25, 14, "Push any key!!" + std::string(32, ' '));
    key_read();
}

// On 1 the file is open and the caller closes it. Without prompts a single attempt is made, as
// nobody could end the loop.
int ask_retry_open(DosFile* file, const std::string& path, const char* mode) {
    for (;;) {
        if (dos_open(file, path, mode)) return 1;
        if (g_catalogNoPrompts) {
            std::fprintf(stderr, "%s: %s not found.\n", g_catalogNoPrompts, path.c_str());
            return 0;
        }
        text_put_on_row(1, 24, 12, "'" + path + "' file not found. Retry(y/n)");
        const int key = key_read();
        // Any key but n or N tries again.
        if (key == 'n' || key == 'N') return 0;
    }
}
