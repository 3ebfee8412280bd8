// What every settings dialog shares: a frame of 48 x 16 buttons laid out in
// columns 60 pixels and rows 25 pixels apart, each showing a 16-bit switch of
// ChartSettings; texts and boxes in colour 0; one polling loop in which a left
// press toggles the button under the pointer once and the right button
// closes. Screen pixels, offsets from the frame's top-left corner.
#pragma once
#include <cstdint>
#include <vector>

// Button face offsets of column c and row r.
constexpr int dialog_column(int c) { return 10 + 60 * c; }
constexpr int dialog_row(int r) { return 10 + 25 * r; }

struct DialogButton {
    int dx = 0, dy = 0;
    const char* label = "";
    int16_t* state = nullptr;  // the switch shown: pressed when on
    int16_t radioValue = -1;   // >= 0: one of a radio group over *state, on when *state == radioValue
    std::vector<int16_t*> alsoSet;  // switches that follow this one
    int crossed = 0;           // a catalogue without a table: two diagonals over the face
    int tag = -1;              // what the dialog's change hook is told
};

struct DialogText {
    int dx, dy;
    const char* text;
};

struct DialogBox {
    int left, top, right, bottom;  // offsets
};

struct DialogLayout {
    int width = 0, height = 0;
    int saveBackground = 0;
    std::vector<DialogButton> buttons;
    std::vector<DialogText> texts;
    std::vector<DialogBox> boxes;
    // Drawn after the buttons (value fields), the pointer hidden.
    void (*drawMore)(int x, int y) = nullptr;
    // After a button changed its switch (the followers already set).
    void (*changed)(const DialogButton& button) = nullptr;
    // After every poll (the Data dialog's memory line).
    void (*afterPoll)() = nullptr;
    // A fresh press that is not on a button: sign +1 left, -1 right, at
    // (mx, my) on the dialog at (x, y). Returns 1 when it took the press.
    int (*press)(int x, int y, int mx, int my, int sign) = nullptr;
    // 0: any right press closes; 1: only one outside the frame does.
    int closeOutsideOnly = 0;
    int pollDelayMs = 0;
};

// A toggle button with its face at offset (dx, dy).
DialogButton dialog_button_at(int dx, int dy, const char* label, int16_t* state);
// A button toggling a switch (and its followers).
DialogButton dialog_toggle(int column, int row, const char* label, int16_t* state,
                           std::vector<int16_t*> alsoSet = {});
// One button of a radio group over *state.
DialogButton dialog_radio(int column, int row, const char* label, int16_t* state, int16_t value);

// Whether button b is shown pressed.
int dialog_button_on(const DialogButton& b);
// Draws the button at frame (x, y) in its state, crossed out where asked.
void dialog_button_draw(int x, int y, const DialogButton& b);
// Frame, boxes, buttons, texts, then drawMore; the caller hides the pointer.
void dialog_draw(int x, int y, const DialogLayout& layout);
// The whole dialog: save the background (the dialog does not open when there
// is no memory for it), draw, poll until closed, put the background back.
void dialog_run(int x, int y, DialogLayout& layout);

// Whether catalogue id has a table reserved (AGK3 shares SAO's).
int dialog_has_table(int id);
