// Headless host: a plain framebuffer with a virtual clock. Runs repeat exactly
// because nothing here reads the real time.
#include <cstdlib>
#include <ctime>
#include <deque>

#include "ui/host/button_latch.h"
#include "ui/host/host.h"
#include "ui/host/headless.h"

namespace {

// Keeps one shared state that the program works on through the host_ functions and a script or
// test through the headless_ ones. Input set from the script side stays here until the program
// reads it: keys in a queue, buttons in latches that outlast a quick click. Time is a counter in
// nowMs, so the date the program sees is the start clock plus that counter.
struct HeadlessState {
    int64_t nowMs = 0;
    int64_t polls = 0;
    HostClock start{2000, 1, 1, 0, 0, 0, 0};
    int mouseX = 0, mouseY = 0;
    ButtonLatch left, right;
    std::deque<int> keys;
    int lastToneHz = 0;
    HeadlessPollHook pollHook = nullptr;
    HeadlessExitHook exitHook = nullptr;
};

HeadlessState g_host;

// Days since 1970-01-01 in the Gregorian calendar; 2000-01-01 gives 10957. The year is taken to
// begin in March, which puts the leap day last, so January and February belong to the year before.
int64_t days_from_civil(int64_t y, int m, int d) {
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down to their
    // 400-year era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of days_from_civil, with the same March-based year; mp 0 is March, and mp 10 and 11 are
// January and February of the next year.
void civil_from_days(int64_t z, int* y, int* m, int* d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

}  // namespace

int host_open() { return 1; }
void host_close() {}

void host_poll(int waiting) {
    ++g_host.polls;
    // The hook runs before the time step, so input it sets is there for the read after this poll;
    // play_poll leaves out this 1 ms when it skips ahead.
    if (g_host.pollHook) g_host.pollHook(waiting);
    if (waiting) g_host.nowMs += 1;
}

void host_mouse_state(int* left, int* right, int* x, int* y) {
    *left = button_read(&g_host.left, g_host.nowMs);
    *right = button_read(&g_host.right, g_host.nowMs);
    *x = g_host.mouseX;
    *y = g_host.mouseY;
}

void host_mouse_warp(int x, int y) {
    g_host.mouseX = x;
    g_host.mouseY = y;
}

void host_mouse_visible(int) {}

int host_key_available() { return g_host.keys.empty() ? 0 : 1; }

int host_key_take() {
    if (g_host.keys.empty()) return -1;
    const int k = g_host.keys.front();
    g_host.keys.pop_front();
    return k;
}

void host_tone(int hz, int ms) {
    g_host.lastToneHz = hz;
    if (ms > 0) g_host.nowMs += ms;
}

void host_delay(int ms) {
    if (ms > 0) g_host.nowMs += ms;
}

void host_clock_utc(HostClock* out) {
    const HostClock& s = g_host.start;
    int64_t centi = s.hundredths + 100 * (s.second + 60 * (s.minute + 60 * static_cast<int64_t>(s.hour)));
    centi += g_host.nowMs / 10;
    // Hundredths past midnight carry into days: a start of 23:59:59.50 plus 600 ms makes 8640010,
    // one day and 00:00:00.10.
    int64_t days = days_from_civil(s.year, s.month, s.day) + centi / 8640000;
    centi %= 8640000;
    civil_from_days(days, &out->year, &out->month, &out->day);
    out->hour = static_cast<int>(centi / 360000);
    out->minute = static_cast<int>(centi / 6000 % 60);
    out->second = static_cast<int>(centi / 100 % 60);
    out->hundredths = static_cast<int>(centi % 100);
}

int host_run_shell() { return 0; }

void host_exit(int code) {
    if (g_host.exitHook) g_host.exitHook(code);
    std::exit(code);
}

int64_t headless_now_ms() { return g_host.nowMs; }
void headless_advance_ms(int64_t ms) {
    if (ms > 0) g_host.nowMs += ms;
}
void headless_set_clock(const HostClock& utcAtStart) { g_host.start = utcAtStart; }
void headless_set_mouse_position(int x, int y) { host_mouse_warp(x, y); }
namespace {
void set_button(ButtonLatch* b, int down) {
    // A button already held must not be pressed again, or its latch would count as unread; the
    // script player passes both buttons even when one changes.
    if (down && !button_physical(*b)) button_press(b);
    if (!down) button_release(b);
}
}  // namespace

void headless_set_buttons(int left, int right) {
    set_button(&g_host.left, left);
    set_button(&g_host.right, right);
}
void headless_buttons(int* left, int* right) {
    *left = button_physical(g_host.left);
    *right = button_physical(g_host.right);
}
void headless_push_key(int code) { g_host.keys.push_back(code); }
void headless_set_poll_hook(HeadlessPollHook hook) { g_host.pollHook = hook; }
void headless_set_exit_hook(HeadlessExitHook hook) { g_host.exitHook = hook; }
int headless_last_tone_hz() { return g_host.lastToneHz; }
int64_t headless_poll_count() { return g_host.polls; }
