// Fuzz target: zeda-import's reader of the package version, the first line
// of usr/share/doc/kstars-data/changelog.Debian.gz. Input: a byte choosing
// the form, then the file: compressed here (bit 0 clear) so that the line
// itself is fuzzed, or written as it is (bit 0 set) for the decompressor.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "tools/import/zeda_import.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_changelog: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    namespace fs = std::filesystem;
    static const std::string tree = [] {
        const std::string t = fuzz::scratch_dir() + "/tree";
        fs::create_directories(t + "/usr/share/doc/kstars-data");
        return t;
    }();
    const std::string path = tree + "/usr/share/doc/kstars-data/changelog.Debian.gz";
    if (data[0] & 1) {
        FILE* f = std::fopen(path.c_str(), "wb");
        check(f != nullptr, "cannot write the changelog");
        if (size > 1) check(std::fwrite(data + 1, 1, size - 1, f) == size - 1, "short write");
        std::fclose(f);
    } else {
        gzFile gz = gzopen(path.c_str(), "wb");
        check(gz != nullptr, "cannot write the changelog");
        if (size > 1) check(gzwrite(gz, data + 1, static_cast<unsigned>(size - 1)) == static_cast<int>(size - 1), "short write");
        gzclose(gz);
    }
    std::string name, version;
    const int found = read_package_version(tree, &name, &version);
    check(found == 0 || found == 1, "a result other than 0 or 1");
    if (found) {
        check(name == "kstars-data", "the package named after another directory");
        check(version.size() < 4096 && version.find('\n') == std::string::npos, "a version beyond the first line");
    } else {
        check(name.empty() && version.empty(), "a version set without being found");
    }
    return 0;
}
