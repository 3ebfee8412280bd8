// The pattern every settings dialog follows: frame, buttons, polling loop.
#include "ui/dialogs_common.h"

#include <utility>

#include "shell/chart_settings.h"
#include "ui/input.h"
#include "ui/saved_rect.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/widgets.h"

namespace {

void cross_out(int left, int top) {
    mouse_hide();
    gfx_set_colour(0);
    gfx_line(left, top, left + 48, top + 16);
    gfx_line(left, top + 16, left + 48, top);
    mouse_show();
}

// Strictly inside the 48 x 16 face.
bool on_face(int left, int top, int mx, int my) {
    return left < mx && mx < left + 48 && top < my && my < top + 16;
}

// A left press at (mx, my): the button under it changes its switch and is
// redrawn (a radio button redraws its whole group). 1 when one was hit.
int press_button(int x, int y, DialogLayout& layout, int mx, int my) {
    for (DialogButton& b : layout.buttons) {
        if (!on_face(x + b.dx, y + b.dy, mx, my)) continue;
        if (b.radioValue >= 0) {
            *b.state = b.radioValue;
            for (const DialogButton& other : layout.buttons)
                if (other.state == b.state && other.radioValue >= 0) dialog_button_draw(x, y, other);
        } else {
            *b.state = *b.state ? 0 : 1;
            for (int16_t* f : b.alsoSet) *f = *b.state;
            dialog_button_draw(x, y, b);
        }
        if (layout.changed) layout.changed(b);
        return 1;
    }
    return 0;
}

}  // namespace

DialogButton dialog_button_at(int dx, int dy, const char* label, int16_t* state) {
    DialogButton b;
    b.dx = dx;
    b.dy = dy;
    b.label = label;
    b.state = state;
    return b;
}

DialogButton dialog_toggle(int column, int row, const char* label, int16_t* state, std::vector<int16_t*> alsoSet) {
    DialogButton b = dialog_button_at(dialog_column(column), dialog_row(row), label, state);
    b.alsoSet = std::move(alsoSet);
    return b;
}

DialogButton dialog_radio(int column, int row, const char* label, int16_t* state, int16_t value) {
    DialogButton b = dialog_button_at(dialog_column(column), dialog_row(row), label, state);
    b.radioValue = value;
    return b;
}

int dialog_button_on(const DialogButton& b) {
    if (b.radioValue >= 0) return *b.state == b.radioValue;
    return *b.state != 0;
}

void dialog_button_draw(int x, int y, const DialogButton& b) {
    button_draw(x + b.dx, y + b.dy, b.label, dialog_button_on(b));
    if (b.crossed) cross_out(x + b.dx, y + b.dy);
}

void dialog_draw(int x, int y, const DialogLayout& layout) {
    dialog_frame(x, y, layout.width, layout.height);
    gfx_set_colour(0);
    for (const DialogBox& r : layout.boxes) gfx_rectangle(x + r.left, y + r.top, x + r.right, y + r.bottom);
    for (const DialogButton& b : layout.buttons) dialog_button_draw(x, y, b);
    gfx_set_colour(0);
    for (const DialogText& t : layout.texts) gfx_out_text_xy(x + t.dx, y + t.dy, t.text);
    if (layout.drawMore) layout.drawMore(x, y);
}

void dialog_run(int x, int y, DialogLayout& layout) {
    SavedRect saved;
    if (layout.saveBackground && !save_rect(&saved, x, y, x + layout.width, y + layout.height)) return;

    int left = 0, right = 0, mx = 0, my = 0;
    mouse_read(&left, &right, &mx, &my);
    // A button already down when the dialog opens (the press that opened it)
    // does nothing until it has been released.
    int wasLeft = left != 0, wasRight = right != 0;

    mouse_hide();
    dialog_draw(x, y, layout);
    mouse_show();

    for (;;) {
        mouse_read(&left, &right, &mx, &my);
        const bool freshLeft = left && !wasLeft;
        const bool freshRight = right && !wasRight;
        wasLeft = left != 0;
        wasRight = right != 0;
        if (freshRight) {
            const bool inside = x <= mx && mx <= x + layout.width && y <= my && my <= y + layout.height;
            if (!layout.closeOutsideOnly || !inside) break;
            if (layout.press) layout.press(x, y, mx, my, -1);
        }
        if (freshLeft && !press_button(x, y, layout, mx, my) && layout.press) layout.press(x, y, mx, my, +1);
        if (layout.afterPoll) layout.afterPoll();
        if (layout.pollDelayMs > 0) delay_ms(layout.pollDelayMs);
    }
    // The closing press is used up here, so that it does not act on the
    // screen the dialog returns to.
    while (right) mouse_read(&left, &right, &mx, &my);

    if (layout.saveBackground) restore_rect(&saved);
}

int dialog_has_table(int id) {
    if (id < 0 || id >= kCatalogCount) return 0;
    return g_settings.fileControl[id == kAgk3 ? kSao : id] != 0;
}
