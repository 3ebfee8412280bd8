// Fuzz target: the zeda command line. Input: NUL-separated words after the
// program name, parsed by parse_flags. An unknown flag ends the program with
// code 9 and --help with 0; the exit hook turns that end into a return here
// (the one use of an exception: host_exit may not return).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shell/chart_settings.h"
#include "shell/startup.h"

namespace {

struct ProgramEnded {
    int code;
};

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_command_line: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_stdout();
    std::vector<std::string> words{"zeda"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty() || size == 0) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    settings_reset(&g_settings);
    headless_set_exit_hook([](int code) { throw ProgramEnded{code}; });
    int ended = -1;
    try {
        parse_flags(static_cast<int>(words.size()), argv.data());
    } catch (const ProgramEnded& e) {
        ended = e.code;
    }
    headless_set_exit_hook(nullptr);
    check(ended == -1 || ended == 0 || ended == 9, "an end code other than 0 or 9");
    check(g_settings.eightColour == 0 || g_settings.eightColour == 1, "a flag set to something else");
    check(g_settings.sunMoonPanel == 0 || g_settings.sunMoonPanel == 1, "a flag set to something else");
    if (g_settings.hasStartPicture) {
        bool named = false;
        for (size_t i = 1; i < words.size(); ++i) named = named || words[i] == g_settings.startPicture;
        check(named, "a start picture that is not one of the words");
    }
    return 0;
}
