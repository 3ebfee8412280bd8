// The option dialogs of the control panel and the atlas menu: map type and
// display switches, the label options of the star, non-stellar, minor-planet
// and comet catalogues, and the ephemeris and identification lists.
#include <initializer_list>

#include "shell/chart_settings.h"
#include "ui/dialogs.h"
#include "ui/dialogs_common.h"

namespace {

ChartSettings& S() { return g_settings; }

// Which label switch of LabelOptions an option button shows.
enum OptionKind { kCoordinates, kMagnitude, kName, kNumber, kType, kShape, kFlux, kReference };

// Gives the address of the switch inside g_settings, so a button built on it changes the setting
// directly, with no copy to write back. The default case serves kReference, and would also take a
// kind added to the enum without a case here.
int16_t* label_switch(OptionKind kind, int id) {
    LabelOptions& l = S().labels;
    switch (kind) {
    case kCoordinates: return &l.coordinates[id];
    case kMagnitude: return &l.magnitude[id];
    case kName: return &l.name[id];
    case kNumber: return &l.number[id];
    case kType: return &l.type[id];
    case kShape: return &l.shape[id];
    case kFlux: return &l.flux[id];
    default: return &l.reference[id];
    }
}

struct OptionButton {
    const char* label;
    OptionKind kind;
};

// One catalogue row: the catalogue's display switch (crossed out when it has
// no table), the ":" and its options from column 1 on.
void catalogue_row(DialogLayout* layout, int row, const char* label, CatalogId id,
                   std::initializer_list<OptionButton> options) {
    // Nothing is passed for alsoSet: a press changes what is displayed and leaves fileControl
    // alone. The cross can therefore be settled once, while the layout is built.
    DialogButton b = dialog_toggle(0, row, label, &S().display[id]);
    b.crossed = !dialog_has_table(id);
    layout->buttons.push_back(b);
    layout->texts.push_back({60, dialog_row(row), ":"});
    // Column 0 holds the display switch, so options run from 1: three of them fill columns 1 to 3.
    int column = 1;
    for (const OptionButton& o : options)
        layout->buttons.push_back(dialog_toggle(column++, row, o.label, label_switch(o.kind, id)));
}

constexpr OptionButton kNameMagStyle[] = {{" Name ", kName}, {" Mag  ", kMagnitude}, {"Style ", kShape}};

const CatalogId kEphFiles[] = {kCometEph, kMplaEph, kUnmpEph};
const CatalogId kIdFiles[] = {kCometId, kMplaId, kUnmpId};

// A switch shown by the first list's entry and copied to the others.
DialogButton list_option(int column, int row, const char* label, int16_t* (*of)(int), const CatalogId (&files)[3]) {
    // The other two switches follow only when the button is pressed. If the first is on and the
    // second off, the button shows on, and one press turns all three off.
    return dialog_toggle(column, row, label, of(files[0]), {of(files[1]), of(files[2])});
}

enum { kEphMaster = 100, kIdMaster = 101 };

// " EPH  " on shows every ephemeris list that has a table, off hides all
// three; "  ID  " the same for the identification lists.
void eph_id_changed(const DialogButton& b) {
    // The changed hook fires for each button hit, and the label options need nothing more.
    if (b.tag != kEphMaster && b.tag != kIdMaster) return;
    const CatalogId* files = b.tag == kEphMaster ? kEphFiles : kIdFiles;
    for (int i = 0; i < 3; ++i) {
        int16_t& shown = S().display[files[i]];
        // press_button has already flipped *b.state, so this is the new value. With a table for
        // kCometEph alone, on sets only that display switch and leaves the other two as they were;
        // off clears all three.
        if (!*b.state)
            shown = 0;
        else if (dialog_has_table(files[i]))
            shown = 1;
    }
}

// Decides whether a master button is crossed out: one list with a table is enough to leave it
// plain.
int any_table(const CatalogId (&files)[3]) {
    return dialog_has_table(files[0]) || dialog_has_table(files[1]) || dialog_has_table(files[2]);
}

}  // namespace

void map_switch_dialog(int x, int y) {
    ChartSettings& s = S();
    DialogLayout layout;
    layout.width = 250;
    layout.height = 110;
    const char* const maps[] = {"Simple", "Ortho ", "Radial", " Para "};
    // The four buttons share mapType, which makes them one group: press_button stores the index
    // and redraws every radio button with the same state pointer. The order of maps thus fixes the
    // stored values, 0 for "Simple" to 3 for " Para ".
    for (int16_t m = 0; m < 4; ++m) layout.buttons.push_back(dialog_radio(m, 0, maps[m], &s.mapType, m));
    layout.boxes = {{5, 6, 245, 30}};
    layout.buttons.push_back(dialog_toggle(0, 1, "  Sp  ", &s.spectralColours));
    layout.buttons.push_back(dialog_toggle(1, 1, "ProMot", &s.properMotion));
    layout.buttons.push_back(dialog_toggle(2, 1, " Line ", &s.lines));
    layout.buttons.push_back(dialog_toggle(3, 1, "RA&DC ", &s.raDecLines));
    layout.buttons.push_back(dialog_toggle(0, 2, "Finder", &s.finder));
    layout.buttons.push_back(dialog_toggle(1, 2, "Center", &s.centerMark));
    layout.buttons.push_back(dialog_toggle(2, 2, "Circle", &s.circle));
    layout.buttons.push_back(dialog_toggle(3, 2, "Sun&Mo", &s.sunMoon));
    layout.buttons.push_back(dialog_toggle(0, 3, " Mono ", &s.mono));
    layout.buttons.push_back(dialog_toggle(1, 3, " Mag  ", &s.magnitudeSymbols));
    dialog_run(x, y, layout);
}

void star_options_dialog(int x, int y) {
    ChartSettings& s = S();
    DialogLayout layout;
    layout.width = 190;
    layout.height = 335;
    struct StarRow {
        const char* label;
        CatalogId id;
    };
    const StarRow stars[] = {{" YCBS ", kYcbs}, {"SkyCat", kSkycat}, {" PPM  ", kPpm},  {" ACRS ", kAcrs},
                             {" SAOJ ", kSaoJ2000}, {" SAO  ", kSao}, {" AGK3 ", kAgk3}, {" GSC  ", kGsc}};
    // row counts on through the whole dialog: the eight stars entries take rows 0 to 7, the GSC
    // switches row 8, the last four catalogues 9 to 12. An entry added to stars moves the rest
    // down, while the height above is fixed.
    int row = 0;
    for (const StarRow& r : stars)
        catalogue_row(&layout, row++, r.label, r.id, {{"RA&DC ", kCoordinates}, {" Mag  ", kMagnitude}});
    // These continue the GSC row just above, so GSC must stay last in stars. They are the two
    // switches the Data dialog sets along with GSC.
    layout.buttons.push_back(dialog_toggle(1, row, " Star ", &s.gscStars));
    layout.buttons.push_back(dialog_toggle(2, row, "UnStar", &s.gscNonStellar));
    ++row;
    catalogue_row(&layout, row++, " PSC  ", kPsc, {{" Name ", kName}, {" Mag  ", kMagnitude}});
    catalogue_row(&layout, row++, " ANS  ", kAns, {{" Name ", kName}, {" Mag  ", kMagnitude}});
    catalogue_row(&layout, row++, "GCVS4 ", kGcvs4, {{" Name ", kName}, {" Type ", kType}});
    catalogue_row(&layout, row++, " NSV  ", kNsv, {{" Name ", kName}, {" Type ", kType}});
    dialog_run(x, y, layout);
}

void nonstellar_options_dialog(int x, int y) {
    DialogLayout layout;
    layout.width = 250;
    layout.height = 235;
    struct NonStellarRow {
        const char* label;
        CatalogId id;
    };
    const NonStellarRow rows[] = {{"NGC/IC", kNgcIc}, {" RNGC ", kRngc}, {" UGC  ", kUgc}, {" ESO  ", kEso},
                                  {"MERCG ", kMercg}, {" PLN  ", kPln},  {" SSS  ", kSss}};
    // Seven rows with the same options, 0 to 6, then QSO in 7 and R4C in 8, which have their own.
    int row = 0;
    for (const NonStellarRow& r : rows)
        catalogue_row(&layout, row++, r.label, r.id, {kNameMagStyle[0], kNameMagStyle[1], kNameMagStyle[2]});
    catalogue_row(&layout, row++, " QSO  ", kQso, {{" Name ", kName}, {" Mag  ", kMagnitude}, {" Flux ", kFlux}});
    catalogue_row(&layout, row++, " R4C  ", kR4c, {{" Name ", kName}, {" Flux ", kFlux}, {" Ref. ", kReference}});
    dialog_run(x, y, layout);
}

void minor_planet_dialog(int x, int y) {
    DialogLayout layout;
    layout.width = 250;
    layout.height = 60;
    catalogue_row(&layout, 0, " MPLA ", kMpla, {{"Number", kNumber}, {" Mag  ", kMagnitude}, {" Name ", kName}});
    catalogue_row(&layout, 1, " UNMP ", kUnmp, {{" Name ", kName}, {" Mag  ", kMagnitude}});
    dialog_run(x, y, layout);
}

void comet_dialog(int x, int y) {
    ChartSettings& s = S();
    DialogLayout layout;
    layout.width = 250;
    layout.height = 110;
    catalogue_row(&layout, 0, "COMET ", kComet,
                  {{"Number", kNumber}, {" Name ", kName}, {" Mag  ", kMagnitude}});
    // This tail switch is indexed by kComet; the ephemeris list has its own under kCometEph.
    layout.buttons.push_back(dialog_toggle(0, 1, " Tail ", &s.labels.tail[kComet]));
    layout.buttons.push_back(dialog_radio(1, 1, "0.02AU", &s.cometTailLength, 0));
    layout.buttons.push_back(dialog_radio(2, 1, "0.2AU ", &s.cometTailLength, 1));
    layout.boxes = {{5, 55, 245, 105}};
    layout.buttons.push_back(dialog_toggle(0, 2, " Sync ", &s.tailSync));
    layout.texts.push_back({70, 60, "Day ->"});
    layout.buttons.push_back(dialog_radio(2, 2, " 0~20 ", &s.tailDayRange, 0));
    layout.buttons.push_back(dialog_radio(3, 2, "0~200 ", &s.tailDayRange, 1));
    layout.buttons.push_back(dialog_toggle(0, 3, " Data    ", &s.tailData));
    layout.texts.push_back({70, 85, "Beta ->"});
    // tailBetaRange 1 is the narrow range 0-0.1.
    layout.buttons.push_back(dialog_radio(2, 3, "0~0.1 ", &s.tailBetaRange, 1));
    // The wide range is value 0 here, while for tailDayRange 0 is the narrow one, so the two pairs
    // cannot share one numbering.
    layout.buttons.push_back(dialog_radio(3, 3, "0~2.0 ", &s.tailBetaRange, 0));
    dialog_run(x, y, layout);
}

void eph_id_dialog(int x, int y) {
    ChartSettings& s = S();
    DialogLayout layout;
    layout.width = 250;
    layout.height = 60;
    // This switch writes anyEphemerisFile itself, and eph_id_changed then carries it to the
    // display switches. The Data dialog goes the other way and derives the flag from them.
    DialogButton eph = dialog_toggle(0, 0, " EPH  ", &s.anyEphemerisFile);
    eph.crossed = !any_table(kEphFiles);
    eph.tag = kEphMaster;
    layout.buttons.push_back(eph);
    layout.texts.push_back({60, dialog_row(0), ":"});
    // The lambda captures nothing, so it converts to the plain function pointer list_option takes;
    // it is called only while the button is built.
    layout.buttons.push_back(list_option(1, 0, " Date", [](int id) { return &S().labels.date[id]; }, kEphFiles));
    layout.buttons.push_back(
        list_option(2, 0, " Mag  ", [](int id) { return &S().labels.magnitude[id]; }, kEphFiles));
    layout.buttons.push_back(dialog_toggle(3, 0, " Tail ", &s.labels.tail[kCometEph]));

    DialogButton ids = dialog_toggle(0, 1, "  ID  ", &s.anyIdFile);
    ids.crossed = !any_table(kIdFiles);
    ids.tag = kIdMaster;
    layout.buttons.push_back(ids);
    layout.texts.push_back({60, dialog_row(1), ":"});
    layout.buttons.push_back(list_option(1, 1, " Name ", [](int id) { return &S().labels.name[id]; }, kIdFiles));
    layout.buttons.push_back(
        list_option(2, 1, " Mag  ", [](int id) { return &S().labels.magnitude[id]; }, kIdFiles));
    layout.buttons.push_back(
        list_option(3, 1, "Motion", [](int id) { return &S().labels.motion[id]; }, kIdFiles));
    // Must be set before dialog_run, which keeps polling until the dialog is closed; without it
    // the master buttons would change only their own flag.
    layout.changed = &eph_id_changed;
    dialog_run(x, y, layout);
}
