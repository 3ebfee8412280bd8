// The settings dialogs under scripted pointer input: each drawn to the pixel
// against a table of its buttons, and what their presses change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/catalog_tables.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "tests/support/scripted_input.h"
#include "ui/control_panel.h"
#include "ui/dialogs.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/screen.h"
#include "ui/text_screen.h"
#include "ui/widgets.h"

namespace {

// Both pages are filled with this one colour before a dialog is compared, so a pixel drawn outside
// the expected layout, or left out of it, shows up as a difference.
constexpr int kBackground = 7;

// Face offsets of column c and row r inside a dialog.
constexpr int C(int c) { return 10 + 60 * c; }
// With C this gives a face's top left corner. In a dialog at (385, 200), column 0 of row 3 is at
// (385 + 10, 200 + 85) = (395, 285). A face is 48 wide and 16 high, so adding (24, 8) hits its
// middle, which is how the scripted clicks aim.
constexpr int R(int r) { return 10 + 25 * r; }

// The filled page stays active afterwards, so the last call decides where later drawing goes.
// SetUp fills page 0 last for that reason.
void fill_page(int page, int colour) {
    gfx_set_active_page(page);
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(0, 0, 639, 399);
}

// A copy rather than a view, so later drawing cannot change a captured screen. Pixel (x, y) is at
// index y * kScreenWidth + x.
std::vector<uint8_t> page_copy(int page) {
    const uint8_t* p = &g_screen.pages[page][0][0];
    return std::vector<uint8_t>(p, p + kScreenWidth * kScreenHeight);
}

// The screen while a dialog is open, taken by a probe.
std::vector<uint8_t> g_open;
// The probe is a plain function pointer and can carry no state, so the picture goes into the
// global g_open.
void capture_open() { g_open = page_copy(0); }

// A still pointer at (x, y) for n polls.
InputStep still(int x, int y, int n) { return {x, y, 0, 0, n}; }
// A left press and release at (x, y).
void add_click(std::vector<InputStep>* s, int x, int y, int left = 1) {
    // The still steps on both sides keep the button up between clicks. Without them two clicks on
    // the same face would reach the dialog as one held press. Passing left = 0 gives a right press
    // instead, because the fourth field is !left.
    s->push_back(still(x, y, 2));
    s->push_back({x, y, left, !left, 2});
    s->push_back(still(x, y, 2));
}
// The screen is captured, then a right press at (5, 395), outside every
// dialog, closes it.
void add_capture_and_close(std::vector<InputStep>* s) {
    // This is added after the test's own steps, so the captured picture shows the dialog as those
    // steps left it. The probe has to come before the right press, since that press ends the
    // dialog.
    s->push_back(still(5, 395, 2));  // at least one poll after the drawing
    InputStep probe = still(5, 395, 2);
    probe.probe = &capture_open;
    s->push_back(probe);
    s->push_back({5, 395, 0, 1, 2});
    s->push_back(still(5, 395, 2));
}

// Offsets count from the dialog's corner. crossed comes last with a default of 0, so rows for
// dialogs without crossed-out faces can leave it out.
struct Expected {
    const char* label;
    int dx, dy;
    int on;
    int crossed = 0;
};
struct ExpectedText {
    int dx, dy;
    const char* text;
};
// All four values are offsets from the dialog's corner, not a size. {5, 6, 245, 30} in a dialog at
// (385, 200) is the rectangle from (390, 206) to (630, 230).
struct ExpectedBox {
    int left, top, right, bottom;
};

// Page 1 drawn as the dialog should look at (x, y) over the background.
void draw_reference(int x, int y, int w, int h, const std::vector<Expected>& buttons,
                    const std::vector<ExpectedText>& texts, const std::vector<ExpectedBox>& boxes) {
    // The reference is built with the program's own dialog_frame and button_draw, so the
    // comparison checks which faces are where and in what state, not how those functions paint.
    // Page 1 stays active at the end, which lets a test add value boxes before it compares.
    fill_page(1, kBackground);
    dialog_frame(x, y, w, h);
    gfx_set_colour(0);
    for (const ExpectedBox& b : boxes) gfx_rectangle(x + b.left, y + b.top, x + b.right, y + b.bottom);
    for (const Expected& b : buttons) {
        button_draw(x + b.dx, y + b.dy, b.label, b.on);
        // The cross runs over both diagonals of the 48 by 16 face. The colour is set again here
        // because button_draw has just run and the lines must not depend on the colour it leaves.
        if (b.crossed) {
            gfx_set_colour(0);
            gfx_line(x + b.dx, y + b.dy, x + b.dx + 48, y + b.dy + 16);
            gfx_line(x + b.dx, y + b.dy + 16, x + b.dx + 48, y + b.dy);
        }
    }
    gfx_set_colour(0);
    for (const ExpectedText& t : texts) gfx_out_text_xy(x + t.dx, y + t.dy, t.text);
}

// Differences between the captured screen and page 1 (the first few named).
void expect_open_screen_is_reference(const char* what) {
    // The size check guards the indexing below, as g_open is empty when no probe has run. A failed
    // ASSERT in a helper leaves the helper alone, so the calling test carries on.
    ASSERT_EQ(g_open.size(), static_cast<size_t>(kScreenWidth * kScreenHeight)) << what << " was never open";
    const std::vector<uint8_t> ref = page_copy(1);
    int differing = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
        if (g_open[i] == ref[i]) continue;
        // Every difference is counted but only five are named, so a misplaced frame does not bury
        // the log under thousands of messages.
        if (++differing <= 5)
            ADD_FAILURE() << what << ": pixel (" << i % kScreenWidth << "," << i / kScreenWidth << ") is "
                          << int(g_open[i]) << ", expected " << int(ref[i]);
    }
    EXPECT_EQ(differing, 0) << what;
    // draw_reference left page 1 active, so page 0 is chosen again before the next dialog runs.
    gfx_set_active_page(0);
}

// Settings last for a whole test, so several run calls in one test build on each other. Between
// tests SetUp resets them.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_open(0);
        mouse_reset();
        text_clear();
        settings_reset(&g_settings);
        mem_set_budget(kDefaultMemoryBudget);
        // This must follow settings_reset, which would otherwise be free to overwrite it. The Data
        // dialog's memory line is worked out from this figure.
        g_settings.startFreeMemory = 300000;
        fill_page(1, kBackground);
        fill_page(0, kBackground);
        // g_open is a global and would still hold the previous test's picture, which would hide a
        // dialog that never opened.
        g_open.clear();
    }
    void TearDown() override {
        // The scripted input must not stay hooked into polling once the test is over. That matters
        // most when a dialog returned without using up its steps.
        headless_set_poll_hook(nullptr);
        // One test reserves this table itself. Freeing it here, together with the loaded flag,
        // keeps a test that stops early from passing the memory on to the next one.
        table_free(&g_brightStarTable);
        g_brightStarsLoaded = 0;
    }
    // Runs a dialog through the steps, then captures and closes it.
    static void run(void (*dialog)(int, int), int x, int y, std::vector<InputStep> steps = {}) {
        // steps is taken by value, so the capture and the closing press are added to a private
        // copy. The dialog call returns once it is closed. g_open is not cleared here, so a test
        // that asks whether a dialog opened at all has to clear it first.
        add_capture_and_close(&steps);
        scripted_input_set(steps);
        dialog(x, y);
    }
};

// display says whether a catalogue is shown, fileControl whether it has a table. Most cases want
// both alike; tests that need them to differ write the arrays directly.
void set_table(CatalogId id, int on) {
    g_settings.display[id] = static_cast<int16_t>(on);
    g_settings.fileControl[id] = static_cast<int16_t>(on);
}

// ---- Drawn to the pixel ---------------------------------------------------

TEST_F(DialogsTest, DataDialogDrawnToThePixel) {
    set_table(kYcbs, 1);
    set_table(kPpm, 1);
    // AGK3 gets the display flag alone and SAO the table flag alone. The expected picture has AGK3
    // lit and SAO dark, which pins the faces of this dialog to display.
    g_settings.display[kAgk3] = 1;
    g_settings.fileControl[kSao] = 1;
    set_table(kMplaId, 1);
    run(data_dialog, 50, 40);
    // Three labels appear in both row 6 and row 7. The texts at 160 and 185, equal to R(6) and
    // R(7), tell the EPH row from the ID row, so kMplaId lights " Mpla " in row 7 and not the one
    // above.
    draw_reference(50, 40, 310, 210,
                   {{" YCBS ", C(0), R(0), 1}, {"SkyCat", C(1), R(0), 0}, {" PPM  ", C(2), R(0), 1},
                    {" ACRS ", C(3), R(0), 0}, {" SAOJ ", C(4), R(0), 0}, {" SAO  ", C(0), R(1), 0},
                    {" AGK3 ", C(1), R(1), 1}, {" GSC  ", C(2), R(1), 0}, {"NGC/IC", C(0), R(2), 0},
                    {" RNGC ", C(1), R(2), 0}, {"GCVS4 ", C(2), R(2), 0}, {" NSV  ", C(3), R(2), 0},
                    {" UGC  ", C(0), R(3), 0}, {" ESO  ", C(1), R(3), 0}, {"MERCG ", C(2), R(3), 0},
                    {" PLN  ", C(3), R(3), 0}, {" QSO  ", C(0), R(4), 0}, {" R4C  ", C(1), R(4), 0},
                    {" SSS  ", C(2), R(4), 0}, {" PSC  ", C(3), R(4), 0}, {" ANS  ", C(4), R(4), 0},
                    {"COMET ", C(0), R(5), 0}, {" MPLA ", C(1), R(5), 0}, {" UNMP ", C(2), R(5), 0},
                    {"Comet ", C(1), R(6), 0}, {" Mpla ", C(2), R(6), 0}, {" Unmp ", C(3), R(6), 0},
                    {"Comet ", C(1), R(7), 0}, {" Mpla ", C(2), R(7), 1}, {" Unmp ", C(3), R(7), 0}},
                   {{10, 160, "EPH :"}, {10, 185, "ID  :"}}, {});
    expect_open_screen_is_reference("Data dialog");
}

TEST_F(DialogsTest, MapSwitchDialogDrawnToThePixel) {
    // The map type lights exactly one of the four faces in row 0, while the other faces here are
    // independent switches. The box from y 6 to 30 encloses that row, whose faces span 10 to 26.
    g_settings.mapType = kMapRadial;
    g_settings.lines = 1;
    g_settings.sunMoon = 1;
    g_settings.mono = 1;
    run(map_switch_dialog, 385, 200);
    draw_reference(385, 200, 250, 110,
                   {{"Simple", C(0), R(0), 0}, {"Ortho ", C(1), R(0), 0}, {"Radial", C(2), R(0), 1},
                    {" Para ", C(3), R(0), 0}, {"  Sp  ", C(0), R(1), 0}, {"ProMot", C(1), R(1), 0},
                    {" Line ", C(2), R(1), 1}, {"RA&DC ", C(3), R(1), 0}, {"Finder", C(0), R(2), 0},
                    {"Center", C(1), R(2), 0}, {"Circle", C(2), R(2), 0}, {"Sun&Mo", C(3), R(2), 1},
                    {" Mono ", C(0), R(3), 1}, {" Mag  ", C(1), R(3), 0}},
                   {}, {{5, 6, 245, 30}});
    expect_open_screen_is_reference("map and switches dialog");
}

TEST_F(DialogsTest, StarOptionsDialogDrawnToThePixel) {
    // YCBS and GSC have tables; AGK3 shares the SAO table; PPM is shown
    // but has none.
    set_table(kYcbs, 1);
    // A lit face here means shown and a cross means no table, so the setup covers the
    // combinations: GSC is lit and plain, PPM lit and crossed, SAO dark and plain, and catalogues
    // left alone are dark and crossed.
    set_table(kGsc, 1);
    g_settings.fileControl[kSao] = 1;
    g_settings.display[kAgk3] = 1;
    g_settings.display[kPpm] = 1;
    g_settings.labels.magnitude[kYcbs] = 1;
    g_settings.labels.coordinates[kGsc] = 1;
    g_settings.gscNonStellar = 1;
    // NSV has no table, yet its " Type " face is expected lit: an option shows its own setting
    // whatever the state of its catalogue.
    g_settings.labels.type[kNsv] = 1;
    run(star_options_dialog, 420, 50);
    std::vector<Expected> buttons;
    struct Row {
        const char* label;
        int on, crossed;
        const char *a, *b;
        int aOn, bOn;
    };
    // Fields run label, on, crossed, then the two option labels and their two states. The row with
    // a null label is a second line for GSC. It has option faces but no catalogue face and no
    // colon.
    const Row rows[] = {
        {" YCBS ", 1, 0, "RA&DC ", " Mag  ", 0, 1}, {"SkyCat", 0, 1, "RA&DC ", " Mag  ", 0, 0},
        {" PPM  ", 1, 1, "RA&DC ", " Mag  ", 0, 0}, {" ACRS ", 0, 1, "RA&DC ", " Mag  ", 0, 0},
        {" SAOJ ", 0, 1, "RA&DC ", " Mag  ", 0, 0}, {" SAO  ", 0, 0, "RA&DC ", " Mag  ", 0, 0},
        {" AGK3 ", 1, 0, "RA&DC ", " Mag  ", 0, 0}, {" GSC  ", 1, 0, "RA&DC ", " Mag  ", 1, 0},
        {nullptr, 0, 0, " Star ", "UnStar", 0, 1},  {" PSC  ", 0, 1, " Name ", " Mag  ", 0, 0},
        {" ANS  ", 0, 1, " Name ", " Mag  ", 0, 0}, {"GCVS4 ", 0, 1, " Name ", " Type ", 0, 0},
        {" NSV  ", 0, 1, " Name ", " Type ", 0, 1},
    };
    std::vector<ExpectedText> colons;
    for (int r = 0; r < 13; ++r) {
        // The colon at 60 sits just right of the catalogue face, which ends at 10 + 48 = 58.
        if (rows[r].label) {
            buttons.push_back({rows[r].label, C(0), R(r), rows[r].on, rows[r].crossed});
            colons.push_back({60, R(r), ":"});
        }
        buttons.push_back({rows[r].a, C(1), R(r), rows[r].aOn});
        buttons.push_back({rows[r].b, C(2), R(r), rows[r].bOn});
    }
    draw_reference(420, 50, 190, 335, buttons, colons, {});
    expect_open_screen_is_reference("star options dialog");
}

TEST_F(DialogsTest, NonStellarMinorPlanetCometAndEphIdDialogsDrawnToThePixel) {
    set_table(kNgcIc, 1);
    g_settings.labels.shape[kNgcIc] = 1;
    g_settings.labels.reference[kR4c] = 1;
    run(nonstellar_options_dialog, 385, 20);
    {
        std::vector<Expected> buttons;
        std::vector<ExpectedText> colons;
        // The rows follow this dialog's own order, with SSS ahead of QSO, which differs from the
        // Data dialog's. Reordering one does not carry over to the other.
        const char* cats[] = {"NGC/IC", " RNGC ", " UGC  ", " ESO  ", "MERCG ", " PLN  ", " SSS  ", " QSO  ", " R4C  "};
        for (int r = 0; r < 9; ++r) {
            buttons.push_back({cats[r], C(0), R(r), r == 0, r != 0});
            colons.push_back({60, R(r), ":"});
            static const char* const kStyle[] = {" Name ", " Mag  ", "Style "};
            static const char* const kQso[] = {" Name ", " Mag  ", " Flux "};
            static const char* const kR4c[] = {" Name ", " Flux ", " Ref. "};
            // The first seven rows share one set of options; QSO and R4C each have their own. The
            // two lit options are both in the last column: "Style " for NGC/IC from labels.shape,
            // and " Ref. " for R4C from labels.reference.
            const char* const* opts = r < 7 ? kStyle : r == 7 ? kQso : kR4c;
            for (int c = 0; c < 3; ++c)
                buttons.push_back({opts[c], C(c + 1), R(r), (r == 0 && c == 2) || (r == 8 && c == 2)});
        }
        draw_reference(385, 20, 250, 235, buttons, colons, {});
        expect_open_screen_is_reference("non-stellar options dialog");
    }

    // The dialog before this one left its frame on page 0, and at 235 high it would show around
    // the next, which is 60 high. The page is therefore cleared before each further dialog.
    fill_page(0, kBackground);
    set_table(kUnmp, 1);
    g_settings.labels.number[kMpla] = 1;
    g_settings.labels.magnitude[kUnmp] = 1;
    run(minor_planet_dialog, 385, 200);
    draw_reference(385, 200, 250, 60,
                   {{" MPLA ", C(0), R(0), 0, 1}, {"Number", C(1), R(0), 1}, {" Mag  ", C(2), R(0), 0},
                    {" Name ", C(3), R(0), 0}, {" UNMP ", C(0), R(1), 1}, {" Name ", C(1), R(1), 0},
                    {" Mag  ", C(2), R(1), 1}},
                   {{60, R(0), ":"}, {60, R(1), ":"}}, {});
    expect_open_screen_is_reference("minor-planet dialog");

    fill_page(0, kBackground);
    set_table(kComet, 1);
    g_settings.labels.name[kComet] = 1;
    // The day and beta ranges are left at their reset value of 0, which is why " 0~20 " and "0~2.0
    // " are expected lit. Tail length 1 selects "0.2AU ".
    g_settings.cometTailLength = 1;
    g_settings.tailSync = 1;
    run(comet_dialog, 385, 200);
    draw_reference(385, 200, 250, 110,
                   {{"COMET ", C(0), R(0), 1}, {"Number", C(1), R(0), 0}, {" Name ", C(2), R(0), 1},
                    {" Mag  ", C(3), R(0), 0}, {" Tail ", C(0), R(1), 0}, {"0.02AU", C(1), R(1), 0},
                    {"0.2AU ", C(2), R(1), 1}, {" Sync ", C(0), R(2), 1}, {" 0~20 ", C(2), R(2), 1},
                    {"0~200 ", C(3), R(2), 0}, {" Data    ", C(0), R(3), 0}, {"0~0.1 ", C(2), R(3), 0},
                    {"0~2.0 ", C(3), R(3), 1}},
                   {{60, R(0), ":"}, {70, 60, "Day ->"}, {70, 85, "Beta ->"}}, {{5, 55, 245, 105}});
    expect_open_screen_is_reference("comet dialog");

    // EPH crossed out (no list has a table); ID not (Unmp.id has one).
    fill_page(0, kBackground);
    set_table(kUnmpId, 1);
    g_settings.anyIdFile = 1;
    // Setting the label for the comet list alone is enough to light " Date", and likewise "Motion"
    // below, although each face stands for three lists.
    g_settings.labels.date[kCometEph] = 1;
    g_settings.labels.motion[kCometId] = 1;
    run(eph_id_dialog, 385, 200);
    draw_reference(385, 200, 250, 60,
                   {{" EPH  ", C(0), R(0), 0, 1}, {" Date", C(1), R(0), 1}, {" Mag  ", C(2), R(0), 0},
                    {" Tail ", C(3), R(0), 0}, {"  ID  ", C(0), R(1), 1}, {" Name ", C(1), R(1), 0},
                    {" Mag  ", C(2), R(1), 0}, {"Motion", C(3), R(1), 1}},
                   {{60, R(0), ":"}, {60, R(1), ":"}}, {});
    expect_open_screen_is_reference("EPH/ID dialog");
}

TEST_F(DialogsTest, TimeAndPlaceDialogDrawnToThePixel) {
    g_settings.chartJD = 2451545.0;
    g_settings.equinox = kEquinox1950;
    g_settings.applyProperMotion = 1;
    g_settings.site.height = 42;
    run(time_place_dialog, 200, 40);
    draw_reference(200, 40, 245, 125,
                   {{"1950.0", 10, 100, 1}, {"2000.0", 70, 100, 0}, {"ProMot", 170, 100, 1}}, {}, {});
    // These boxes go onto page 1, still active after draw_reference, and must come before the
    // comparison, which switches to page 0. The longitude and latitude texts rest on the site that
    // settings_reset provides; only the height, 42 shown as 0042, is set here.
    value_box(208, 48, date_field_text(2451545.0).c_str(), 0, 11, kSolidFill);
    value_box(208, 64, "longi:+135.0000 (deg)", 0, 11, kSolidFill);
    value_box(208, 80, "lati : +35.0000 (deg)", 0, 11, kSolidFill);
    value_box(208, 106, "high :0042 (m)", 0, 11, kSolidFill);
    expect_open_screen_is_reference("Time and place dialog");
}

// ---- Closing -----------------------------------------------------------

// The Data and Time dialogs put back what they covered, and give back the
// memory the saved rectangle took; the others leave their frame for the
// caller to redraw over.
TEST_F(DialogsTest, RightButtonClosesAndTheBackgroundComesBack) {
    // The pattern changes every 7 pixels across and every 5 down, so a background put back a few
    // pixels off, or as a flat fill, would not match.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) gfx_put_pixel(x, y, (x / 7 + y / 5) % 16);
    const std::vector<uint8_t> before = page_copy(0);
    const long freeBefore = mem_largest_free_block();

    run(data_dialog, 50, 40, {still(100, 100, 3)});
    // Without this check the next one would also pass for a dialog that drew nothing.
    EXPECT_NE(g_open, before) << "the dialog was drawn";
    EXPECT_EQ(page_copy(0), before) << "Data dialog: background put back";
    EXPECT_EQ(mem_largest_free_block(), freeBefore);

    // A right press inside the Time dialog steps no value off a field and
    // does not close it; one outside does.
    g_open.clear();
    // The dialog spans x 200 to 445 and y 40 to 165, so (430, 100) is inside it but off the value
    // fields. The probe comes after this press, so a filled g_open proves that the dialog was
    // still polling.
    run(time_place_dialog, 200, 40, {still(430, 100, 2), {430, 100, 0, 1, 2}, still(430, 100, 2)});
    EXPECT_FALSE(g_open.empty()) << "still open after the right press inside";
    EXPECT_EQ(page_copy(0), before) << "Time dialog: background put back";
    EXPECT_EQ(mem_largest_free_block(), freeBefore);

    run(map_switch_dialog, 385, 200);
    // The page after closing equals the picture taken while open, so nothing was put back.
    EXPECT_EQ(page_copy(0), g_open) << "the map dialog keeps no background";

    // Without memory for the saved rectangle the Data dialog does not open.
    fill_page(0, kBackground);
    const std::vector<uint8_t> plain = page_copy(0);
    // The dialog covers 310 by 210 pixels, far more than this budget can hold. g_open is cleared
    // next so that an empty vector means the probe never ran.
    mem_set_budget(1000);
    g_open.clear();
    run(data_dialog, 50, 40);
    EXPECT_TRUE(g_open.empty()) << "it never polled";
    EXPECT_EQ(page_copy(0), plain);
}

// ---- The Data dialog's switches and memory line -------------------------

TEST_F(DialogsTest, DataDialogSwitchesTablesAndShowsTheMemoryLine) {
    // PPM on: its table is charged at once and the line drops.
    update_capacities();
    // Taken before the click as the figure to beat; the dialog must store a lower estimate once
    // PPM is on.
    const int32_t start = estimate_free_memory();
    std::vector<InputStep> s;
    // The click lands at (50 + 130 + 24, 40 + 10 + 8) = (204, 58), the middle of the " PPM  "
    // face.
    add_click(&s, 50 + C(2) + 24, 40 + R(0) + 8);
    run(data_dialog, 50, 40, s);
    EXPECT_EQ(g_settings.display[kPpm], 1);
    EXPECT_EQ(g_settings.fileControl[kPpm], 1);
    const int32_t withPpm = g_settings.freeMemoryEstimate;
    EXPECT_LT(withPpm, start);
    char line[40];
    // The trailing blanks pad the line to 7 + 10 + 14 = 31 characters, the same length as the
    // "memory over!" form, so either text fully covers the other.
    std::snprintf(line, sizeof line, "%7ld byte free              ", static_cast<long>(withPpm));
    EXPECT_EQ(text_row(20).substr(31, 31), line);
    // text_row counts rows from 1 and g_text.cells from 0, so row 20 and cells[19] are the same
    // line.
    EXPECT_EQ(g_text.cells[19][31].colour, 0);

    // Too little left: red and "memory over!".
    g_settings.startFreeMemory = 1000;
    s.clear();
    add_click(&s, 50 + C(2) + 24, 40 + R(1) + 8);  // " GSC  "
    run(data_dialog, 50, 40, s);
    EXPECT_EQ(g_settings.fileControl[kGsc], 1);
    // Turning GSC on also turns on both of its kinds, stars and non-stellar objects, which start
    // off.
    EXPECT_EQ(g_settings.gscStars, 1);
    EXPECT_EQ(g_settings.gscNonStellar, 1);
    ASSERT_LE(g_settings.freeMemoryEstimate, 0);
    std::snprintf(line, sizeof line, "%7ld byte free  memory over!", static_cast<long>(g_settings.freeMemoryEstimate));
    EXPECT_EQ(text_row(20).substr(31, 31), line);
    for (int c = 31; c < 62; ++c) EXPECT_EQ(g_text.cells[19][c].colour, 4) << c;
}

TEST_F(DialogsTest, DataDialogSpecialRules) {
    // SAO and AGK3 share one table; it stays while either is shown.
    const int saoX = 50 + C(0) + 24, agkX = 50 + C(1) + 24, row1 = 40 + R(1) + 8;
    std::vector<InputStep> s;
    // The clicks turn SAO on, AGK3 on and SAO off again. The shared table is tracked under kSao
    // alone, so that flag must survive the third click and drop only when AGK3 goes off in the
    // next run.
    add_click(&s, saoX, row1);
    add_click(&s, agkX, row1);
    add_click(&s, saoX, row1);
    run(data_dialog, 50, 40, s);
    EXPECT_EQ(g_settings.display[kSao], 0);
    EXPECT_EQ(g_settings.display[kAgk3], 1);
    EXPECT_EQ(g_settings.fileControl[kSao], 1) << "SAO off, AGK3 on: the shared table stays";
    s.clear();
    add_click(&s, agkX, row1);
    run(data_dialog, 50, 40, s);
    EXPECT_EQ(g_settings.fileControl[kSao], 0);

    // The list switches and the "any list" flags; a held button acts once.
    s.clear();
    add_click(&s, 50 + C(2) + 24, 40 + R(6) + 8);  // Mpla.eph on
    // One step of 20 polls with the button down. If the dialog acted on each poll, the even number
    // of toggles would leave the list off. The still step after it releases the button.
    s.push_back({50 + C(3) + 24, 40 + R(7) + 8, 1, 0, 20});  // Unmp.id, held
    s.push_back(still(50 + C(3) + 24, 40 + R(7) + 8, 2));
    run(data_dialog, 50, 40, s);
    EXPECT_EQ(g_settings.display[kMplaEph], 1);
    EXPECT_EQ(g_settings.fileControl[kMplaEph], 1);
    EXPECT_EQ(g_settings.anyEphemerisFile, 1);
    EXPECT_EQ(g_settings.display[kUnmpId], 1) << "held for 20 polls, toggled once";
    EXPECT_EQ(g_settings.anyIdFile, 1);
    s.clear();
    add_click(&s, 50 + C(2) + 24, 40 + R(6) + 8);
    run(data_dialog, 50, 40, s);
    // Mpla.eph was the one list of its kind switched on, so turning it off must clear the "any"
    // flag as well.
    EXPECT_EQ(g_settings.anyEphemerisFile, 0);

    // YCBS off gives the bright-star table back.
    set_table(kYcbs, 1);
    // Measured before the table is reserved, so a return to this figure at the end shows that the
    // memory really came back. The ASSERT_LT below makes sure that the reservation took some in
    // the first place.
    const long freeBefore = mem_largest_free_block();
    table_reserve(&g_brightStarTable, kBrightStarCapacity);
    g_brightStarsLoaded = 1;
    ASSERT_LT(mem_largest_free_block(), freeBefore);
    s.clear();
    add_click(&s, 50 + C(0) + 24, 40 + R(0) + 8);
    run(data_dialog, 50, 40, s);
    EXPECT_EQ(g_settings.fileControl[kYcbs], 0);
    EXPECT_EQ(g_brightStarTable.records, nullptr);
    EXPECT_EQ(g_brightStarsLoaded, 0);
    EXPECT_EQ(mem_largest_free_block(), freeBefore);
}

// A press toggles only strictly inside the face; a press already down when
// the dialog opens does nothing until released.
TEST_F(DialogsTest, PressesActOnceStrictlyInsideTheFace) {
    const int fx = 385 + C(0), fy = 200 + R(3);  // " Mono "
    struct Case {
        int x, y, toggles;
    };
    // The face starts at (395, 285). Across, x = 395 and 443 miss while 396 and 442 hit; down, y =
    // 285 and 301 miss while 286 hits. The edges themselves therefore belong to no button.
    const Case cases[] = {{fx, fy + 8, 0}, {fx + 1, fy + 8, 1}, {fx + 48, fy + 8, 0}, {fx + 47, fy + 8, 1},
                          {fx + 20, fy, 0},  {fx + 20, fy + 1, 1}, {fx + 20, fy + 16, 0}};
    for (const Case& c : cases) {
        // Settings carry over from one run to the next, so the switch is cleared before each case
        // and the result is 0 or 1 for that click alone.
        g_settings.mono = 0;
        std::vector<InputStep> s;
        add_click(&s, c.x, c.y);
        run(map_switch_dialog, 385, 200, s);
        EXPECT_EQ(g_settings.mono, c.toggles) << c.x << "," << c.y;
    }
    g_settings.mono = 0;
    // No still step comes first, so the button is down at the very first poll. The release happens
    // away from the face, in the capture steps.
    run(map_switch_dialog, 385, 200, {{fx + 20, fy + 8, 1, 0, 10}});
    EXPECT_EQ(g_settings.mono, 0) << "the opening press";
}

// ---- The other dialogs' switches ----------------------------------------

TEST_F(DialogsTest, RadioRowsAndOptionSwitches) {
    std::vector<InputStep> s;
    add_click(&s, 385 + C(1) + 24, 200 + R(0) + 8);  // Ortho
    add_click(&s, 385 + C(3) + 24, 200 + R(0) + 8);  // Para
    // A radio face cannot be switched off by pressing it again. A plain toggle would leave no map
    // type chosen here.
    add_click(&s, 385 + C(3) + 24, 200 + R(0) + 8);  // Para again stays
    add_click(&s, 385 + C(0) + 24, 200 + R(1) + 8);  // Sp
    run(map_switch_dialog, 385, 200, s);
    EXPECT_EQ(g_settings.mapType, kMapPara);
    EXPECT_EQ(g_settings.spectralColours, 1);
    // g_open was captured after all four clicks, so this checks that the faces were redrawn while
    // the dialog was open: "Ortho " dark again, " Para " and "  Sp  " lit.
    draw_reference(385, 200, 250, 110,
                   {{"Simple", C(0), R(0), 0}, {"Ortho ", C(1), R(0), 0}, {"Radial", C(2), R(0), 0},
                    {" Para ", C(3), R(0), 1}, {"  Sp  ", C(0), R(1), 1}, {"ProMot", C(1), R(1), 0},
                    {" Line ", C(2), R(1), 0}, {"RA&DC ", C(3), R(1), 0}, {"Finder", C(0), R(2), 0},
                    {"Center", C(1), R(2), 0}, {"Circle", C(2), R(2), 0}, {"Sun&Mo", C(3), R(2), 0},
                    {" Mono ", C(0), R(3), 0}, {" Mag  ", C(1), R(3), 0}},
                   {}, {{5, 6, 245, 30}});
    expect_open_screen_is_reference("map dialog after the presses");

    // Comet radio pairs: " 0~20 " is range 0, "0~0.1 " is beta range 1.
    s.clear();
    add_click(&s, 385 + C(2) + 24, 200 + R(1) + 8);  // 0.2AU
    add_click(&s, 385 + C(3) + 24, 200 + R(2) + 8);  // 0~200
    add_click(&s, 385 + C(2) + 24, 200 + R(3) + 8);  // 0~0.1
    add_click(&s, 385 + C(0) + 24, 200 + R(3) + 8);  // Data
    // The comet list has no table in this test, and its " Mag  " option still responds.
    add_click(&s, 385 + C(3) + 24, 200 + R(0) + 8);  // Mag
    run(comet_dialog, 385, 200, s);
    EXPECT_EQ(g_settings.cometTailLength, 1);
    EXPECT_EQ(g_settings.tailDayRange, 1);
    EXPECT_EQ(g_settings.tailBetaRange, 1);
    EXPECT_EQ(g_settings.tailData, 1);
    EXPECT_EQ(g_settings.labels.magnitude[kComet], 1);

    // A catalogue switched off in an options dialog keeps its table.
    set_table(kNgcIc, 1);
    s.clear();
    // The Data dialog clears fileControl when a catalogue goes off, as the YCBS case shows. This
    // dialog must change display alone.
    add_click(&s, 385 + C(0) + 24, 20 + R(0) + 8);
    add_click(&s, 385 + C(3) + 24, 20 + R(8) + 8);  // R4C " Ref. "
    run(nonstellar_options_dialog, 385, 20, s);
    EXPECT_EQ(g_settings.display[kNgcIc], 0);
    EXPECT_EQ(g_settings.fileControl[kNgcIc], 1);
    EXPECT_EQ(g_settings.labels.reference[kR4c], 1);

    s.clear();
    // Row 8 is the second GSC line, which has no catalogue face, so its options start in column 1
    // like those of the other rows.
    add_click(&s, 420 + C(1) + 24, 50 + R(8) + 8);   // GSC " Star "
    add_click(&s, 420 + C(2) + 24, 50 + R(12) + 8);  // NSV " Type "
    run(star_options_dialog, 420, 50, s);
    EXPECT_EQ(g_settings.gscStars, 1);
    EXPECT_EQ(g_settings.labels.type[kNsv], 1);

    s.clear();
    add_click(&s, 385 + C(1) + 24, 200 + R(0) + 8);  // MPLA Number
    // The same column means different things in the two rows: Number for MPLA, Name for UNMP.
    add_click(&s, 385 + C(1) + 24, 200 + R(1) + 8);  // UNMP Name
    run(minor_planet_dialog, 385, 200, s);
    EXPECT_EQ(g_settings.labels.number[kMpla], 1);
    EXPECT_EQ(g_settings.labels.name[kUnmp], 1);
}

TEST_F(DialogsTest, EphIdSwitchesShowTheListsThatHaveTables) {
    set_table(kMplaEph, 1);
    set_table(kCometEph, 1);
    // The comet list has a table but is hidden, and the flag that lights EPH is set by hand, so
    // the first click on EPH switches it off.
    g_settings.display[kCometEph] = 0;
    g_settings.anyEphemerisFile = 1;
    std::vector<InputStep> s;
    add_click(&s, 385 + C(0) + 24, 200 + R(0) + 8);  // EPH off: all three hidden
    run(eph_id_dialog, 385, 200, s);
    EXPECT_EQ(g_settings.anyEphemerisFile, 0);
    EXPECT_EQ(g_settings.display[kMplaEph], 0);
    EXPECT_EQ(g_settings.display[kCometEph], 0);

    s.clear();
    add_click(&s, 385 + C(0) + 24, 200 + R(0) + 8);  // EPH on: those with a table
    add_click(&s, 385 + C(1) + 24, 200 + R(0) + 8);  // " Date"
    add_click(&s, 385 + C(3) + 24, 200 + R(1) + 8);  // "Motion"
    run(eph_id_dialog, 385, 200, s);
    EXPECT_EQ(g_settings.display[kMplaEph], 1);
    // The comet list was hidden before EPH went off and is shown now. Switching EPH on goes by
    // which lists have a table and does not restore what was shown earlier.
    EXPECT_EQ(g_settings.display[kCometEph], 1);
    EXPECT_EQ(g_settings.display[kUnmpEph], 0) << "no table";
    // One press sets the label for all three lists, including the one without a table.
    for (CatalogId id : {kCometEph, kMplaEph, kUnmpEph}) EXPECT_EQ(g_settings.labels.date[id], 1) << id;
    for (CatalogId id : {kCometId, kMplaId, kUnmpId}) EXPECT_EQ(g_settings.labels.motion[id], 1) << id;
}

// ---- The Time and place dialog ------------------------------------------

TEST_F(DialogsTest, TimeAndPlaceStepsCharacterByCharacter) {
    // The value texts start at x + 8 and their six-character captions take 6 * 8 = 48 pixels, so w
    // is where the seventh character begins. For longitude that is the sign, with hundreds at w +
    // 8, tens at w + 16, units at w + 24 and the point at w + 32. The height has no sign, so its
    // thousands start at w itself.
    const int x = 200, y = 40, w = x + 56;
    struct Case {
        const char* what;
        double longitude, latitude, height;  // before: degrees, degrees, m
        int px, py, left;
        double wantLongitude, wantLatitude, wantHeight;
    };
    // A left press adds the place value of the character under the pointer and a right press
    // subtracts it. Longitude wraps at 360: 300 + 100 gives 40. Latitude 35 + 100 = 135 comes back
    // as 135 - 180 = -45. Height goes to 0 from 9990 + 10 and stays at 0 when stepped below it.
    const Case cases[] = {
        {"longitude point +0.5", 135, 35, 0, w + 8 + 8 * 3 + 3, y + 30, 1, 135.5, 35, 0},
        {"longitude hundreds -", 135, 35, 0, w + 8 + 2, y + 30, 0, 35, 35, 0},
        {"longitude 300 +100 wraps", 300, 35, 0, w + 8 + 2, y + 30, 1, 40, 35, 0},
        {"longitude sign does nothing", 135, 35, 0, w + 2, y + 30, 1, 135, 35, 0},
        {"latitude 35 +100", 135, 35, 0, w + 8 + 2, y + 46, 1, 135, -45, 0},
        {"latitude tens", 135, 35, 0, w + 16 + 2, y + 46, 1, 135, 45, 0},
        {"latitude ten-thousandths -", 135, 35, 0, w + 8 + 8 * 7 + 2, y + 46, 0, 135, 34.9999, 0},
        {"height above 9989 +10", 135, 35, 9990, w + 16 + 2, y + 72, 1, 135, 35, 0},
        {"height 0 -1", 135, 35, 0, w + 24 + 2, y + 72, 0, 135, 35, 0},
        {"height thousands", 135, 35, 5, w + 2, y + 72, 1, 135, 35, 1005},
    };
    for (const Case& c : cases) {
        // The settings hold radians and the table degrees. The conversion there and back rounds,
        // hence the tolerance in the checks below.
        g_settings.site.longitude = c.longitude * kRadPerDeg;
        g_settings.site.latitude = c.latitude * kRadPerDeg;
        g_settings.site.height = c.height;
        std::vector<InputStep> s;
        add_click(&s, c.px, c.py, c.left);
        run(time_place_dialog, x, y, s);
        EXPECT_NEAR(g_settings.site.longitude * kDegPerRad, c.wantLongitude, 1e-9) << c.what;
        EXPECT_NEAR(g_settings.site.latitude * kDegPerRad, c.wantLatitude, 1e-9) << c.what;
        EXPECT_NEAR(g_settings.site.height, c.wantHeight, 1e-9) << c.what;
    }

    // The date steps as the control panel's field does, shown in the
    // dialog's colours; the equinox pair and ProMot.
    g_settings.chartJD = 2451545.0;
    std::vector<InputStep> s;
    // The text starts at x + 8 with 8 pixels a character, so this is the tenth character of the
    // date field.
    add_click(&s, x + 8 + 8 * 9 + 2, y + 12, 1);  // the day's units: +1 day
    add_click(&s, x + 70 + 24, y + 108);          // 2000.0
    add_click(&s, x + 170 + 24, y + 108);         // ProMot
    // Set before the dialog runs, so that the press on 2000.0 has something to change.
    g_settings.equinox = kEquinox1950;
    run(time_place_dialog, x, y, s);
    EXPECT_DOUBLE_EQ(g_settings.chartJD, 2451546.0);
    EXPECT_EQ(g_settings.equinox, kEquinox2000);
    EXPECT_EQ(g_settings.applyProperMotion, 1);
    // Page 1 gets the date box alone, without frame or buttons, so the comparison below is limited
    // to that box: 19 characters of 8 pixels across and y + 8 to y + 24 down.
    fill_page(1, kBackground);
    value_box(x + 8, y + 8, date_field_text(2451546.0).c_str(), 0, 11, kSolidFill);
    gfx_set_active_page(0);
    for (int py = y + 8; py <= y + 24; ++py)
        for (int px = x + 8; px <= x + 8 + 19 * 8; ++px)
            ASSERT_EQ(g_open[static_cast<size_t>(py) * kScreenWidth + px], g_screen.pages[1][py][px])
                << px << "," << py;
}

}  // namespace
