// The selection list: objects chosen with the pointer, numbered on the chart,
// and written to a text file in list order or by right ascension. Positions
// in degrees on the chart's equinox; magnitudes in tenths; proper motions in
// the unit of the catalogue they came from.
#pragma once
#include <cstdint>

constexpr int kSelectionCapacity = 100;

// Kinds of entries, as tagged in the file: "ppm", "sao", "agk", "gsc",
// "ycbs", "sky".
enum SelectionKind : uint8_t {
    kSelectPpm = 0, kSelectSao = 1, kSelectAgk3 = 2, kSelectGsc = 3, kSelectYcbs = 4, kSelectSkycat = 5
};

struct SelectionEntry {
    int32_t number = 0;  // PPM, SAO, AGK3 number; GSC star number; 0 for YCBS and SKYCAT
    double ra = 0.0;     // degrees; 360 marks a written entry, 0 one never filled
    double decl = 0.0;   // degrees
    int16_t mag = 0;     // tenths (GSC: its hundredths / 10); signed, the brightest stars are negative
    int16_t pmRA = 0;    // as the catalogue stores it; 0 for GSC
    int16_t pmDecl = 0;
    uint8_t kind = 0;    // SelectionKind
};

// The list lives for the whole program; entries keep their data until
// overwritten.
extern SelectionEntry g_selectionList[kSelectionCapacity];
// Number of entries filled since the last "Select"; the atlas menu sets it
// to 0 before a selection loop.
extern int16_t g_selectionCount;

// One step of the selection mode; called until the right button is down.
// On a left press every displayed YCBS, SKYCAT, PPM, SAO, AGK3 and GSC star
// within halfRange / 50 of the pointer is shown, circled and offered with a
// y/n prompt; confirmed ones join the list while it has room.
void select_at_pointer();

// Appends the list to a file named by the user; byRA 0 in list order, 1 in
// increasing right ascension. Written entries are marked used. Returns 1
// when written, 0 when no name was given, -1 when the file could not be
// opened or written (the message names the file; the list stays unwritten).
int write_selection(int byRA);
