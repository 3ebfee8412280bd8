// Fuzz target: the argument parsers of zeda-calc. Input: a byte picking the
// command, then its words separated by NUL bytes. A word holding a path
// separator stands for a small catalogue file written here (the commands
// that read one get that file, never a path the input names).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "tools/calc/calc_commands.h"

namespace {

// Ten bright-star records and two Sky Catalogue lines' worth of bytes, and
// an element line: enough for every reader to get going.
const char kFileBytes[] =
    "\x14\x0d\x28\x05\x3c\x2a\x00\x00\x00\x00"
    "3 1P/Halley  1986 Feb  9.4589  0.587104 0.967277 0.0 111.8657  58.8601 162.2422 86 Feb 19.0\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::quiet_stdout();
    static const std::string file = fuzz::write_scratch_file(
        "CALC.DAT", reinterpret_cast<const uint8_t*>(kFileBytes), sizeof kFileBytes - 1);
    static const size_t count = [] {
        size_t n = 0;
        while (calc_command_table()[n].name != nullptr) ++n;
        return n;
    }();
    const CalcCommand& c = calc_command_table()[data[0] % count];
    std::vector<std::string> words;
    std::string word;
    bool any = false;
    for (size_t i = 1; i < size; ++i) {
        any = true;
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (any) words.push_back(word);
    for (std::string& w : words)
        if (w.find('/') != std::string::npos || w.find('\\') != std::string::npos) w = file;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int code = c.run(static_cast<int>(words.size()), argv.data());
    if (code < 0 || code > 2) {
        std::fprintf(stderr, "fuzz_calc_args: %s returned %d\n", c.name, code);
        std::abort();
    }
    fuzz::drain_keys();
    return 0;
}
