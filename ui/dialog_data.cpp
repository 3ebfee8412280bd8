// The Data dialog: which catalogues and orbit files get a table, with the
// free-memory estimate (bytes) kept up to date on the text layer.
#include "catalog/catalog_tables.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "shell/memory_line.h"
#include "ui/dialogs.h"
#include "ui/dialogs_common.h"
#include "ui/text_screen.h"

namespace {

// One switch: its grid cell, and the id that indexes both display and fileControl.
struct DataButton {
    int column, row;
    const char* label;
    CatalogId id;
};

const DataButton kDataButtons[] = {
    {0, 0, " YCBS ", kYcbs},     {1, 0, "SkyCat", kSkycat},   {2, 0, " PPM  ", kPpm},
    {3, 0, " ACRS ", kAcrs},     {4, 0, " SAOJ ", kSaoJ2000}, {0, 1, " SAO  ", kSao},
    {1, 1, " AGK3 ", kAgk3},     {2, 1, " GSC  ", kGsc},      {0, 2, "NGC/IC", kNgcIc},
    {1, 2, " RNGC ", kRngc},     {2, 2, "GCVS4 ", kGcvs4},    {3, 2, " NSV  ", kNsv},
    {0, 3, " UGC  ", kUgc},      {1, 3, " ESO  ", kEso},      {2, 3, "MERCG ", kMercg},
    {3, 3, " PLN  ", kPln},      {0, 4, " QSO  ", kQso},      {1, 4, " R4C  ", kR4c},
    {2, 4, " SSS  ", kSss},      {3, 4, " PSC  ", kPsc},      {4, 4, " ANS  ", kAns},
    {0, 5, "COMET ", kComet},    {1, 5, " MPLA ", kMpla},     {2, 5, " UNMP ", kUnmp},
    {1, 6, "Comet ", kCometEph}, {2, 6, " Mpla ", kMplaEph},  {3, 6, " Unmp ", kUnmpEph},
    {1, 7, "Comet ", kCometId},  {2, 7, " Mpla ", kMplaId},   {3, 7, " Unmp ", kUnmpId},
};

// The rules beyond "a table when displayed", after the switch of `b.tag`.
void data_switch_changed(const DialogButton& b) {
    ChartSettings& s = g_settings;
    const int id = b.tag;
    // SAO and AGK3 share the table entry kSao, so it stays on while either is displayed: AGK3 off
    // with SAO still on leaves 1, and only both off gives 0.
    if (id == kSao || id == kAgk3) s.fileControl[kSao] = (s.display[kSao] || s.display[kAgk3]) ? 1 : 0;
    // Hiding YCBS frees its table at once; the loaded flag is cleared with it so that it does not
    // claim records that are gone.
    if (id == kYcbs && !s.display[kYcbs] && g_brightStarTable.records) {
        table_free(&g_brightStarTable);
        g_brightStarsLoaded = 0;
    }
    // Both flags are worked out again after every switch, whichever it was; eph_id_dialog shows
    // them as its master switches.
    s.anyEphemerisFile = (s.display[kCometEph] || s.display[kMplaEph] || s.display[kUnmpEph]) ? 1 : 0;
    s.anyIdFile = (s.display[kCometId] || s.display[kMplaId] || s.display[kUnmpId]) ? 1 : 0;
}

// The Data dialog's texts are one blank longer than the main screen's.
void memory_line() { write_free_memory_line(" byte free              ", " byte free  memory over!"); }

}  // namespace

void data_dialog(int x, int y) {
    ChartSettings& s = g_settings;
    DialogLayout layout;
    layout.width = 310;
    layout.height = 210;
    layout.saveBackground = 1;
    for (const DataButton& d : kDataButtons) {
        std::vector<int16_t*> follow;
        // The table flag is copied from the display switch on each press. SAO and AGK3 are left
        // out, since a plain copy from one could drop the table the other still needs;
        // data_switch_changed settles theirs.
        if (d.id != kSao && d.id != kAgk3) follow.push_back(&s.fileControl[d.id]);
        if (d.id == kGsc) {
            follow.push_back(&s.gscStars);
            follow.push_back(&s.gscNonStellar);
        }
        DialogButton b = dialog_toggle(d.column, d.row, d.label, &s.display[d.id], follow);
        // data_switch_changed tells the switches apart by this tag.
        b.tag = d.id;
        layout.buttons.push_back(b);
    }
    layout.texts = {{dialog_column(0), dialog_row(6), "EPH :"}, {dialog_column(0), dialog_row(7), "ID  :"}};
    layout.changed = &data_switch_changed;
    // Runs on each polling pass that does not close the dialog, pressed or not, so the figure
    // follows every change.
    layout.afterPoll = &memory_line;
    dialog_run(x, y, layout);
}
