// The headless host: no window, a virtual clock, input set by a script or a
// test. Only zeda-batch, zeda-calc and the tests link it.
#pragma once
#include <cstdint>

#include "ui/host/host.h"

// Virtual time since the run started, ms. It advances by 1 ms at each waiting
// poll (mouse read, key wait) and by the length of every delay and tone.
int64_t headless_now_ms();
// Lets ms of virtual time pass at once (the script player's long waits).
void headless_advance_ms(int64_t ms);
// The clock that virtual time 0 shows (UTC). Default 2000-01-01 00:00:00.
void headless_set_clock(const HostClock& utcAtStart);

// Input, as a script or a test sets it.
void headless_set_mouse_position(int x, int y);
// A press released before the program read the mouse still reads as down
// for a quick click's length (ui/host/button_latch.h).
void headless_set_buttons(int left, int right);
// The buttons as they are now (a press not yet read does not count).
void headless_buttons(int* left, int* right);
void headless_push_key(int code);

// Called at every poll before anything else (the script player hooks here).
// `waiting` as in host_poll.
using HeadlessPollHook = void (*)(int waiting);
void headless_set_poll_hook(HeadlessPollHook hook);
// Called by host_exit before the process ends.
using HeadlessExitHook = void (*)(int code);
void headless_set_exit_hook(HeadlessExitHook hook);

// Counters for tests: tones played (last frequency) and polls seen.
int headless_last_tone_hz();
int64_t headless_poll_count();
