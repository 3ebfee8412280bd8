// Scripted pointer input for in-process tests on the headless host: each step
// sets the pointer and buttons and holds them for a number of polls.
#pragma once
#include <vector>

#include "ui/host/headless.h"

struct InputStep {
    int x, y;
    int left, right;
    int polls;  // how many polls this state is held before the next step
    void (*probe)() = nullptr;  // called at the step's first poll, before it applies
};

namespace scripted_input_detail {
inline std::vector<InputStep>& steps() {
    static std::vector<InputStep> s;
    return s;
}
inline size_t& index() {
    static size_t i = 0;
    return i;
}
inline int& held() {
    static int h = 0;
    return h;
}
inline void on_poll(int) {
    auto& s = steps();
    size_t& i = index();
    if (i >= s.size()) return;
    const InputStep& st = s[i];
    if (held() == 0 && st.probe) st.probe();
    headless_set_mouse_position(st.x, st.y);
    headless_set_buttons(st.left, st.right);
    if (++held() >= st.polls) {
        held() = 0;
        ++i;
    }
}
}  // namespace scripted_input_detail

// Replaces the script; the last step's state stays after it runs out.
inline void scripted_input_set(const std::vector<InputStep>& steps) {
    scripted_input_detail::steps() = steps;
    scripted_input_detail::index() = 0;
    scripted_input_detail::held() = 0;
    headless_set_poll_hook(&scripted_input_detail::on_poll);
}

inline bool scripted_input_done() {
    return scripted_input_detail::index() >= scripted_input_detail::steps().size();
}
