// zeda-batch: the program on the headless host, driven by an input script.
//   zeda-batch [--script FILE] [--clock "YYYY-MM-DD HH:MM:SS"] [--memory BYTES]
//              [-- ZEDA-ARGUMENTS...]
// The clock is UTC at virtual time 0; memory is the emulated budget in bytes.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/startup.h"
#include "ui/clock_text.h"
#include "ui/host/batch_script.h"
#include "ui/host/headless.h"
#include "ui/memory_budget.h"

namespace {

// Options up to a bare "--" belong to this program and the arguments after it go to zeda_main. The
// run has a fixed order: parse the options, load the script, set the clock and memory budget,
// start playing the script, then enter zeda_main. A bad option or a script that fails to load ends
// the run with status 2 before the clock, budget or script takes effect.
constexpr int kExitUsage = 2;

void usage(std::FILE* to = stderr) {
    std::fprintf(to,
                 "usage: zeda-batch [--script FILE] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--memory BYTES] "
                 "[-- ZEDA-ARGUMENTS...]\n");
}

// Does not return, so the callers need no else branch or return after a failed check.
[[noreturn]] void refuse(const std::string& message) {
    std::fprintf(stderr, "zeda-batch: %s\n", message.c_str());
    usage();
    std::exit(kExitUsage);
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptFile;
    int haveScript = 0, haveClock = 0, haveMemory = 0;
    HostClock clock{};
    long memory = 0;
    // Element 0 stands in for the program name, so "-- -L" gives zeda_main the list {"zeda", "-L"}
    // with a count of 2.
    std::vector<std::string> zedaArgs{"zeda"};

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            // The inner loop uses up i and copies everything verbatim, even a second "--" or a
            // "--help".
            for (++i; i < argc; ++i) zedaArgs.emplace_back(argv[i]);
            break;
        }
        if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        }
        std::string name = arg, value;
        const size_t eq = arg.find('=');
        // Only the first "=" splits, so "--script=a=b" gives the name "--script" and the value
        // "a=b".
        const int inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--script" && name != "--clock" && name != "--memory") {
            refuse("unknown option '" + arg + "'");
        }
        if (!inlineValue) {
            if (i + 1 >= argc) refuse(name + " wants a value");
            value = argv[++i];
        }
        if (name == "--script") {
            scriptFile = value;
            haveScript = 1;
        } else if (name == "--clock") {
            // Negative means the form is right but the date or time does not exist, 0 means the
            // form is wrong.
            const int parsed = parse_clock_text(value, &clock);
            if (parsed < 0) refuse("--clock: the date or time '" + value + "' does not exist");
            if (parsed == 0) refuse("--clock wants \"YYYY-MM-DD HH:MM:SS\", got '" + value + "'");
            haveClock = 1;
        } else {
            if (!batch_parse_bytes(value, &memory)) refuse("--memory wants a number of bytes, got '" + value + "'");
            if (memory > kMaxMemoryBudget)
                refuse("--memory wants at most " + std::to_string(kMaxMemoryBudget) + " bytes, got " + value);
            haveMemory = 1;
        }
    }

    // The whole script is checked before the program starts.
    BatchScript script;
    if (haveScript) {
        std::vector<std::string> errors;
        if (!batch_script_load(scriptFile, &script, &errors)) {
            for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return kExitUsage;
        }
    }

    if (haveClock) headless_set_clock(clock);
    if (haveMemory) mem_set_budget(memory);
    batch_script_play(script);

    std::vector<char*> zedaArgv;
    // The pointers borrow the strings' own buffers, so zedaArgs must not grow or change from here
    // on. The closing null is left out of the count, as usual for argv.
    for (std::string& a : zedaArgs) zedaArgv.push_back(a.data());
    zedaArgv.push_back(nullptr);
    const int code = zeda_main(static_cast<int>(zedaArgs.size()), zedaArgv.data());
    host_exit(code);
}
