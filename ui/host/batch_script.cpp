// Script parsing and playing for zeda-batch.
#include "ui/host/batch_script.h"

#include "ui/clock_text.h"

#include <cstdio>
#include <sstream>

#include "astro/time.h"
#include "ui/host/headless.h"
#include "ui/host/host.h"
#include "ui/host/snapshot.h"

namespace {

constexpr int kClickHoldMs = 50;   // a click: pressed this long, then released this long
constexpr int kMaxWaitDigits = 12; // digits read before the range is checked
constexpr int64_t kMaxWaitMs = 86400000;  // a day of virtual time
// A wait that has held this long while the program only waits (no button
// down) lets virtual time run in steps of up to kFastWaitStepMs a poll: the
// clicks and repeats of the first second keep their 1 ms resolution.
constexpr int64_t kFastWaitAfterMs = 1000;
constexpr int64_t kFastWaitStepMs = 100;

// Splits a line (comment already removed) into blank-separated words.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// A decimal number of at most maxDigits digits, no sign. 1 when it is one.
int parse_number(const std::string& s, int maxDigits, int64_t* out) {
    if (s.empty() || static_cast<int>(s.size()) > maxDigits) return 0;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return 1;
}

int parse_position(const std::string& xs, const std::string& ys, int* x, int* y) {
    int64_t vx = 0, vy = 0;
    if (!parse_number(xs, 4, &vx) || !parse_number(ys, 4, &vy)) return 0;
    if (vx > 639 || vy > 399) return 0;
    *x = static_cast<int>(vx);
    *y = static_cast<int>(vy);
    return 1;
}

int parse_button(const std::string& s) {
    if (s == "left") return 0;
    if (s == "right") return 1;
    return -1;
}

std::string upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// A key as a script names it: one printable character, or ESC, RETURN,
// SPACE, BS (any case). -1 when it is none of these.
int parse_key(const std::string& s) {
    if (s.size() == 1 && s[0] > ' ' && s[0] < 127) return static_cast<unsigned char>(s[0]);
    const std::string u = upper(s);
    if (u == "ESC") return 27;
    if (u == "RETURN") return 13;
    if (u == "SPACE") return ' ';
    if (u == "BS") return 8;
    return -1;
}

BatchStep make_step(BatchStepKind kind, int line) {
    BatchStep s;
    s.kind = kind;
    s.line = line;
    return s;
}

// Parses one line into steps; "" when good, else what is wrong.
std::string parse_line(const std::string& raw, int line, std::vector<BatchStep>* steps) {
    const size_t hash = raw.find('#');
    const std::string body = hash == std::string::npos ? raw : raw.substr(0, hash);
    const std::vector<std::string> w = split_words(body);
    if (w.empty()) return "";
    const std::string& verb = w[0];
    const size_t n = w.size();

    if (verb == "move") {
        BatchStep s = make_step(kStepMove, line);
        if (n != 3 || !parse_position(w[1], w[2], &s.a, &s.b)) return "move wants X (0..639) and Y (0..399)";
        steps->push_back(s);
        return "";
    }
    if (verb == "press" || verb == "release") {
        BatchStep s = make_step(kStepButton, line);
        s.a = n == 2 ? parse_button(w[1]) : -1;
        if (s.a < 0) return verb + " wants left or right";
        s.b = verb == "press" ? 1 : 0;
        steps->push_back(s);
        return "";
    }
    if (verb == "click") {
        BatchStep move = make_step(kStepMove, line);
        const int button = n == 4 ? parse_button(w[1]) : -1;
        if (button < 0 || !parse_position(w[2], w[3], &move.a, &move.b)) {
            return "click wants left or right, X (0..639) and Y (0..399)";
        }
        BatchStep press = make_step(kStepButton, line);
        press.a = button;
        press.b = 1;
        BatchStep release = press;
        release.b = 0;
        BatchStep hold = make_step(kStepWait, line);
        hold.ms = kClickHoldMs;
        // As a hand does it: the pointer arrives, the program sees it there
        // (a pull-down highlights the item under it), then the button.
        steps->push_back(move);
        steps->push_back(hold);
        steps->push_back(press);
        steps->push_back(hold);
        steps->push_back(release);
        steps->push_back(hold);
        return "";
    }
    if (verb == "key") {
        BatchStep s = make_step(kStepKey, line);
        s.a = n == 2 ? parse_key(w[1]) : -1;
        if (s.a < 0) return "key wants one printable character, ESC, RETURN, SPACE or BS";
        steps->push_back(s);
        return "";
    }
    if (verb == "type") {
        if (n != 2) return "type wants one word";
        for (char c : w[1]) {
            if (c <= ' ' || c >= 127) return "type wants printable characters";
            BatchStep s = make_step(kStepKey, line);
            s.a = static_cast<unsigned char>(c);
            steps->push_back(s);
        }
        BatchStep ret = make_step(kStepKey, line);
        ret.a = 13;
        steps->push_back(ret);
        return "";
    }
    if (verb == "wait") {
        BatchStep s = make_step(kStepWait, line);
        if (n != 2 || !parse_number(w[1], kMaxWaitDigits, &s.ms)) return "wait wants milliseconds";
        if (s.ms > kMaxWaitMs) return "wait wants at most 86400000 milliseconds (a day)";
        steps->push_back(s);
        return "";
    }
    if (verb == "snap" || verb == "text") {
        BatchStep s = make_step(verb == "snap" ? kStepSnap : kStepText, line);
        s.text = n >= 2 ? trim(body.substr(body.find(verb) + verb.size())) : "";
        if (s.text.empty()) return verb + " wants a file name";
        steps->push_back(s);
        return "";
    }
    if (verb == "quit") {
        if (n != 1) return "quit takes nothing after it";
        steps->push_back(make_step(kStepQuit, line));
        return "";
    }
    return "unknown step '" + verb + "'";
}

struct Player {
    BatchScript script;
    size_t position = 0;
    int waitStarted = 0;
    int64_t waitStartMs = 0;
    int ending = 0;
    int64_t pressedAtMs[2] = {-kClickHoldMs, -kClickHoldMs};  // when each button last went down
};

Player g_player;

[[noreturn]] void end_run(int code) {
    g_player.ending = 1;
    headless_set_poll_hook(nullptr);
    host_exit(code);
}

void write_output(const BatchStep& step) {
    const int ok = step.kind == kStepSnap ? snapshot_write_png(step.text) : snapshot_write_text(step.text);
    if (!ok) {
        std::fprintf(stderr, "%s:%d: cannot write '%s'\n", g_player.script.file.c_str(), step.line,
                     step.text.c_str());
        end_run(2);
    }
}

void play_poll(int waiting) {
    if (g_player.ending) return;
    for (;;) {
        if (g_player.position >= g_player.script.steps.size()) end_run(0);
        const BatchStep& step = g_player.script.steps[g_player.position];
        if (step.kind == kStepWait) {
            const int64_t now = headless_now_ms();
            if (!g_player.waitStarted) {
                g_player.waitStarted = 1;
                g_player.waitStartMs = now;
            }
            const int64_t waited = now - g_player.waitStartMs;
            if (waited < step.ms) {
                int left = 0, right = 0;
                headless_buttons(&left, &right);
                if (waiting && waited >= kFastWaitAfterMs && !left && !right) {
                    // This poll adds its own 1 ms after the hook.
                    const int64_t rest = step.ms - waited - 1;
                    headless_advance_ms(rest < kFastWaitStepMs ? rest : kFastWaitStepMs);
                }
                return;
            }
            // The wait is over: the next step applies at this same poll.
            g_player.waitStarted = 0;
            ++g_player.position;
            continue;
        }
        // A hand's click lasts: a release comes at least kClickHoldMs after
        // its press, so a press and a release on two lines are a click that
        // every loop of the program sees, whatever it reads in between.
        if (step.kind == kStepButton && step.b == 0 &&
            headless_now_ms() - g_player.pressedAtMs[step.a] < kClickHoldMs) {
            return;
        }
        ++g_player.position;
        switch (step.kind) {
            case kStepMove:
                headless_set_mouse_position(step.a, step.b);
                break;
            case kStepButton: {
                int left = 0, right = 0;
                headless_buttons(&left, &right);
                if (step.a == 0) left = step.b;
                else right = step.b;
                if (step.b) g_player.pressedAtMs[step.a] = headless_now_ms();
                headless_set_buttons(left, right);
                break;
            }
            case kStepKey:
                headless_push_key(step.a);
                break;
            case kStepSnap:
            case kStepText:
                write_output(step);
                break;
            case kStepQuit:
                end_run(0);
            case kStepWait:
                break;
        }
        return;
    }
}

}  // namespace

int batch_parse_clock(const std::string& s, HostClock* out) { return parse_clock_text(s, out); }

int batch_parse_bytes(const std::string& s, long* out) {
    if (s.empty() || s.size() > 15) return 0;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return 1;
}


int batch_script_parse(const std::string& file, const std::string& text, BatchScript* out,
                       std::vector<std::string>* errors) {
    out->file = file;
    out->steps.clear();
    int good = 1;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const std::string problem = parse_line(raw, line, &out->steps);
        if (!problem.empty()) {
            errors->push_back(file + ":" + std::to_string(line) + ": " + problem);
            good = 0;
        }
    }
    return good;
}

int batch_script_load(const std::string& file, BatchScript* out, std::vector<std::string>* errors) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::string text;
    int readable = f != nullptr;
    if (f) {
        char chunk[4096];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
        readable = !std::ferror(f);
        std::fclose(f);
    }
    if (!readable) {
        out->file = file;
        out->steps.clear();
        errors->push_back(file + ": cannot read the script");
        return 0;
    }
    return batch_script_parse(file, text, out, errors);
}

void batch_script_play(const BatchScript& script) {
    g_player = Player{};
    g_player.script = script;
    headless_set_poll_hook(play_poll);
}

void batch_script_stop() {
    headless_set_poll_hook(nullptr);
    g_player = Player{};
}

size_t batch_script_position() { return g_player.position; }
