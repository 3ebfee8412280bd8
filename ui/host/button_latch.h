// A mouse button as both hosts report it. A click can come and go while the
// program is not reading the mouse (a pause, a tone, drawing); the old
// driver's press counters kept such a click. Here a release that comes before
// the program has seen the press is held back: the button reads as down from
// the first read after the press until kMinClickMs after it, as a quick click
// by hand would. Times in ms of the host's clock (virtual in the headless host).
#pragma once
#include <cstdint>

constexpr int64_t kMinClickMs = 50;

struct ButtonLatch {
    int down = 0;            // what reads return
    int seen = 1;            // a read has returned the current press
    int releaseHeld = 0;     // the button is up, but the press was not seen yet
    int64_t seenAtMs = 0;
};

inline void button_press(ButtonLatch* b) {
    b->down = 1;
    b->seen = 0;
    b->releaseHeld = 0;
}

inline void button_release(ButtonLatch* b) {
    if (!b->down) return;
    if (b->seen) {
        b->down = 0;
    } else {
        b->releaseHeld = 1;
    }
}

// The state a mouse read returns at nowMs.
inline int button_read(ButtonLatch* b, int64_t nowMs) {
    if (b->down && !b->seen) {
        b->seen = 1;
        b->seenAtMs = nowMs;
        return 1;
    }
    if (b->releaseHeld && nowMs - b->seenAtMs >= kMinClickMs) {
        b->releaseHeld = 0;
        b->down = 0;
    }
    return b->down;
}

// The button as the hand holds it now.
inline int button_physical(const ButtonLatch& b) { return b.down && !b.releaseHeld; }
