// Input scripts of zeda-batch: parsing, and playing them through the
// headless host's poll hook. Positions are screen pixels (0..639, 0..399);
// times are milliseconds of virtual time (headless_now_ms).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/host/host.h"

enum BatchStepKind {
    kStepMove,     // a = x, b = y
    kStepButton,   // a = 0 left / 1 right, b = 1 press / 0 release
    kStepKey,      // a = key code
    kStepWait,     // ms
    kStepSnap,     // text = PNG file
    kStepText,     // text = text-dump file
    kStepQuit,
};

struct BatchStep {
    BatchStepKind kind;
    int a = 0, b = 0;
    int64_t ms = 0;
    std::string text;
    int line = 0;  // line of the script it came from, 1-based
};

// A script as steps, one per poll: `click` and `type` are already expanded.
struct BatchScript {
    std::string file;
    std::vector<BatchStep> steps;
};

// Parses script text. Every bad line adds one message "FILE:LINE: ..." to
// *errors. Returns 1 when the whole text was good, 0 otherwise.
int batch_script_parse(const std::string& file, const std::string& text, BatchScript* out,
                       std::vector<std::string>* errors);
// Reads and parses a script file; messages as above, or "FILE: cannot read
// the script" when it cannot be read.
int batch_script_load(const std::string& file, BatchScript* out, std::vector<std::string>* errors);

// Starts playing: from the next poll on, steps apply in order, each at one
// poll; `wait` holds until its time has passed since the poll it came up at.
// `quit`, or the poll after the last step, ends the run with exit code 0; a
// snapshot that cannot be written ends it with code 2.
void batch_script_play(const BatchScript& script);
// Stops playing (the hook is removed). For tests.
void batch_script_stop();
// Index of the step that the next poll works on (== steps.size() when done).
size_t batch_script_position();

// zeda-batch's option values. --clock "YYYY-MM-DD HH:MM:SS" (a 'T' may stand
// for the blank): 1 for a real date and time, 0 for another shape, -1 for a
// date or time that does not exist. --memory BYTES: 1 for up to 15 decimal
// digits and nothing else, 0 otherwise.
int batch_parse_clock(const std::string& s, HostClock* out);
int batch_parse_bytes(const std::string& s, long* out);
