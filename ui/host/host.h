// The host boundary: what a backend (the SDL2 window or the headless
// framebuffer) must provide. Exactly one backend is linked into each program.
// Everything above this header is the same code in zeda and zeda-batch.
//
// Coordinates are screen pixels 0..639 x 0..399; times are milliseconds.
#pragma once
#include <cstdint>
#include <string>

// A UTC wall-clock reading, month 1..12.
struct HostClock {
    int year, month, day, hour, minute, second, hundredths;
};

// Opens the backend. Returns 1 when ready, 0 when it cannot run (for the
// window host: no display; it has already said so in one line).
int host_open();
void host_close();

// One poll: the backend takes its events and, at most about 60 times a
// second, presents the visible page with the text layer over it and the
// pointer. `waiting` is 1 when the caller is waiting for input (a mouse read
// or a key wait) — the headless host advances virtual time by 1 ms then, the
// window host may sleep a little so that a waiting loop does not keep a core
// busy.
void host_poll(int waiting);

// Mouse as the driver sees it: buttons 1 = down, 0 = up; position in screen
// pixels. host_mouse_warp moves the pointer (a driver reset centres it).
void host_mouse_state(int* left, int* right, int* x, int* y);
void host_mouse_warp(int x, int y);
// Whether the backend draws its pointer over the presented page.
void host_mouse_visible(int visible);

// Keyboard queue: codes as the program reads them (ESC 27, Return 13,
// Backspace 8, printable ASCII as it is).
int host_key_available();
int host_key_take();  // -1 when the queue is empty

// Sound and time. host_tone and host_delay block for their length (virtual
// time in the headless host).
void host_tone(int hz, int ms);
void host_delay(int ms);
void host_clock_utc(HostClock* out);

// Runs the user's command interpreter on the terminal that started the
// program and returns when it ends. The headless host runs nothing.
int host_run_shell();

// Ends the program with this exit code. The headless host finishes its
// outputs first.
[[noreturn]] void host_exit(int code);
