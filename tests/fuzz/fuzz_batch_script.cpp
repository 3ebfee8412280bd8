// Fuzz target: a zeda-batch script as batch_script_parse reads it, and its
// first line as the values of --clock and --memory. Whatever the text, every
// step it accepts is one the player can apply: positions on the screen, a
// button and a direction, a key code, a wait of at most a day, a file name
// that is not empty; a refused script says which lines; an accepted clock is
// a real date and time, an accepted memory size a whole number.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/host/batch_script.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_batch_script: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string first = text.substr(0, text.find('\n'));
    HostClock clock{};
    const int parsed = batch_parse_clock(first, &clock);
    check(parsed >= -1 && parsed <= 1, "a clock result other than -1, 0 or 1");
    if (parsed == 1)
        check(clock.year >= 1 && clock.month >= 1 && clock.month <= 12 && clock.day >= 1 && clock.day <= 31 &&
                  clock.hour <= 23 && clock.minute <= 59 && clock.second <= 59,
              "a clock accepted that does not exist");
    long bytes = -1;
    if (batch_parse_bytes(first, &bytes)) check(bytes >= 0, "a negative memory size");

    BatchScript script;
    std::vector<std::string> errors;
    const int good = batch_script_parse("fuzz.zs", text, &script, &errors);
    check(good == (errors.empty() ? 1 : 0), "the result and the messages disagree");
    for (const std::string& e : errors) check(e.rfind("fuzz.zs:", 0) == 0, "a message without the file and line");
    for (const BatchStep& s : script.steps) {
        check(s.line >= 1, "a step without its line");
        switch (s.kind) {
            case kStepMove: check(s.a >= 0 && s.a <= 639 && s.b >= 0 && s.b <= 399, "a move off the screen"); break;
            case kStepButton: check((s.a == 0 || s.a == 1) && (s.b == 0 || s.b == 1), "a bad button step"); break;
            case kStepKey: check(s.a > 0 && s.a < 256, "a key code out of range"); break;
            case kStepWait: check(s.ms >= 0 && s.ms <= 86400000, "a wait beyond a day"); break;
            case kStepSnap:
            case kStepText: check(!s.text.empty(), "an output without a file name"); break;
            case kStepQuit: break;
            default: check(false, "an unknown step kind");
        }
    }
    return 0;
}
