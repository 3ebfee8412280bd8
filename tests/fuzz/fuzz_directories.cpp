// Fuzz target: where a catalogue file is looked for, from zeda.ini's *DIR
// values and the environment. Input: lines; line k (k < 25) is the zeda.ini
// directory of the k-th key, lines 25-49 the environment values of the same
// keys (an empty line leaves one unset), in the atlas order of the keys.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/catalog_files.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"

namespace {

const char* const kKeys[kCatalogDirCount] = {
    "YCBSDIR", "SKYCATDIR", "NGCICDIR", "GSCDIR", "ADCDIR", "MPDIR", "UNMPDIR", "COMETDIR",
    "PPMDIR", "ACRSDIR", "SAOJ2000DIR", "SAODIR", "AGK3DIR", "GCVS4DIR", "NSVDIR", "UGCDIR",
    "ESODIR", "MERCGDIR", "RNGCDIR", "PLNDIR", "QSODIR", "R4CDIR", "SSSDIR", "PSCDIR", "ANSDIR",
};

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_directories: %s\n", what);
        std::abort();
    }
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines(2 * kCatalogDirCount);
    size_t line = 0;
    for (size_t i = 0; i < size && line < lines.size(); ++i) {
        if (data[i] == '\n') ++line;
        else if (data[i] != 0) lines[line] += static_cast<char>(data[i]);  // setenv takes no NUL
    }
    settings_reset(&g_settings);
    for (int k = 0; k < kCatalogDirCount; ++k) {
        g_settings.directories[k] = lines[static_cast<size_t>(k)];
        const std::string& env = lines[static_cast<size_t>(kCatalogDirCount + k)];
        if (env.empty()) unsetenv(kKeys[k]);
        else setenv(kKeys[k], env.c_str(), 1);
    }
    for (int k = 0; k < kCatalogDirCount; ++k) {
        const std::string simple = resolve_simple_path(kKeys[k], "FILE.DAT");
        const std::string catalog = resolve_catalog_path(kKeys[k], "SUB", "FILE.DAT");
        // The file name always ends the path, after a separator or alone.
        check(simple == "FILE.DAT" || ends_with(simple, "\\FILE.DAT"), "a simple path that does not end in the file");
        check(catalog == "FILE.DAT" || ends_with(catalog, "\\FILE.DAT"), "a catalogue path that does not end in the file");
        check(dos_map_path(catalog).find('\\') == std::string::npos, "a backslash left in the host path");
    }
    return 0;
}
