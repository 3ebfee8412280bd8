// The atlas menu under scripted pointer input on the headless host: what each
// click, button and pull-down item does to the chart settings, what the menu
// leaves on the screen, and the pointer readout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "chart/legends.h"
#include "chart/projection.h"
#include "chart/star_atlas.h"
#include "identify/selection.h"
#include "shell/chart_settings.h"
#include "tests/support/scripted_input.h"
#include "ui/control_panel.h"
#include "ui/host/host.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/planes.h"
#include "ui/screen.h"
#include "ui/text_screen.h"
#include "ui/view_menus.h"

namespace {

// Held long enough for any phase of a pass (a pass reads the pointer three
// times) to see it.
constexpr int kHold = 8;

// The pointer rests at (x, y), then the left or right button goes down there
// (and comes up with the next step).
std::vector<InputStep> click_at(int x, int y, int left, int right) {
    return {{x, y, 0, 0, kHold}, {x, y, left, right, kHold}};
}

// A press of three polls: one pass sees it, whatever the phase (a pass reads
// the position, then the buttons twice). For commands that go on.
std::vector<InputStep> tap_at(int x, int y, int left, int right) {
    return {{x, y, 0, 0, kHold}, {x, y, left, right, 3}};
}

// A right click at (x, y) opens a pull-down there; then the pointer goes to
// item `item` (16 pixels a row from y) and the left button chooses it.
std::vector<InputStep> choose(int x, int y, int item) {
    std::vector<InputStep> steps = click_at(x, y, 0, 1);
    const int iy = y + 16 * (item - 1) + 8;
    // The pull-down marks the item under a resting pointer within one sweep of
    // its rows, and takes the marked item at the press.
    steps.push_back({x + 20, iy, 0, 0, 30});
    steps.push_back({x + 20, iy, 1, 0, kHold});
    return steps;
}

std::vector<InputStep> operator+(std::vector<InputStep> a, const std::vector<InputStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The close icon ends a run that should have gone on.
const std::vector<InputStep> kClose = click_at(620, 10, 1, 0);

// A fresh directory for the files the menu's commands write.
std::filesystem::path scratch(const std::string& name) {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("zeda-atlasmenu-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What the user types at a prompt, queued before the run: the text, then
// Return. Each key takes a poll of the prompt, so the script rests meanwhile.
void type_line(const std::string& text) {
    for (const char c : text) headless_push_key(static_cast<unsigned char>(c));
    headless_push_key(kKeyReturn);
}

// The pointer rests over the chart, no button down, for `polls` polls.
std::vector<InputStep> rest(int polls) { return {{300, 300, 0, 0, polls}}; }

class AtlasMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_open(0);
        mouse_reset();
        text_clear();
        settings_reset(&g_settings);
        ChartSettings& s = g_settings;
        s.centerRA = 90.0;
        s.centerDecl = 20.0;
        s.halfRange = 10.0;
        s.limitingMag10 = 65;
        s.tablesLoaded = 1;
        commit_position();
        set_chart_geometry(0);
        g_legendPage = 0;
        // A chart page that the menus must leave alone.
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(0, 0, 639, 399);
        gfx_set_colour(9);
        gfx_rectangle(0, 0, 399, 399);
        gfx_put_pixel(250, 170, 14);
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        while (host_key_available()) host_key_take();
    }

    // Runs the menu over the steps; it must not return before the last one.
    static int run(std::vector<InputStep> steps) {
        static bool lastReached;
        lastReached = false;
        const bool watched = steps.back().probe == nullptr;
        if (watched) steps.back().probe = [] { lastReached = true; };
        scripted_input_set(steps);
        const int r = atlas_menu_run();
        EXPECT_TRUE(lastReached || !watched) << "the menu returned before the last step";
        return r;
    }
};

TEST_F(AtlasMenuTest, ZoomButtonLeftInRightOut) {
    EXPECT_EQ(run(click_at(436, 214, 1, 0)), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 8.0);
    EXPECT_EQ(g_screen.pages[0][206 + 15][412 + 47], 3) << "drawn pressed";
    EXPECT_EQ(run(click_at(412, 222, 0, 1)), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 9.6);
    EXPECT_EQ(g_settings.previousHalfRange, 10.0) << "zooming keeps the saved position";
}

TEST_F(AtlasMenuTest, FinderArrowsMoveByOneChartHeight) {
    const struct {
        int x, y;
        double ra, decl;  // the centre before
        double wantRA, wantDecl;
    } cases[] = {
        {473, 310, 90.0, 20.0, 110.0, 20.0},  {477, 314, 355.0, 20.0, 15.0, 20.0},
        {627, 312, 90.0, 20.0, 70.0, 20.0},   {631, 314, 5.0, 20.0, 345.0, 20.0},
        {550, 233, 90.0, 20.0, 90.0, 40.0},   {554, 237, 90.0, 85.0, 90.0, 105.0},  // no bound at the pole
        {552, 387, 90.0, 20.0, 90.0, 0.0},    {552, 391, 90.0, -80.0, 90.0, -100.0},
    };
    for (const auto& c : cases) {
        g_settings.centerRA = c.ra;
        g_settings.centerDecl = c.decl;
        g_settings.halfRange = 10.0;
        commit_position();
        const double finderRA = g_settings.finderCenterRARad;
        EXPECT_EQ(run(click_at(c.x, c.y, 1, 0)), 1) << c.x << "," << c.y;
        EXPECT_NEAR(g_settings.centerRA, c.wantRA, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(g_settings.centerDecl, c.wantDecl, 1e-9) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(g_settings.centerRARad, g_settings.centerRA * kRadPerDeg);
        EXPECT_DOUBLE_EQ(g_settings.sinCenterDecl, std::sin(g_settings.centerDecl * kRadPerDeg));
        EXPECT_DOUBLE_EQ(g_settings.cosCenterDecl, std::cos(g_settings.centerDecl * kRadPerDeg));
        EXPECT_EQ(g_settings.finderCenterRARad, finderRA) << "the finder keeps the field it showed";
        EXPECT_EQ(g_settings.previousCenterRA, c.ra);
    }
    // One pixel outside each hot spot is a miss: the run goes on to the close icon.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{472, 312}, {478, 312}, {552, 232}, {552, 392},
                                                               {626, 312}, {552, 309}}) {
        g_settings.centerRA = 90.0;
        g_settings.centerDecl = 20.0;
        EXPECT_EQ(run(click_at(x, y, 1, 0) + kClose), 0) << x << "," << y;
        EXPECT_EQ(g_settings.centerRA, 90.0);
        EXPECT_EQ(g_settings.centerDecl, 20.0);
    }
}

TEST_F(AtlasMenuTest, LeftClickOnTheChartCentresThere) {
    // Near R.A. 0: the Simple projection gives R.A. beyond 360 left of the
    // centre, brought back into the circle.
    g_settings.centerRA = 2.0;
    g_settings.centerDecl = -10.0;
    commit_position();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{60, 300}, {380, 20}, {0, 0}, {399, 399}}) {
        double ra, decl;
        pointer_sky_position(x, y, &ra, &decl);
        ASSERT_GE(ra, 0.0);
        ASSERT_LT(ra, 360.0);
        const double before = g_settings.centerRA;
        EXPECT_EQ(run(click_at(x, y, 1, 0)), 1);
        EXPECT_DOUBLE_EQ(g_settings.centerRA, ra) << x << "," << y;
        EXPECT_DOUBLE_EQ(g_settings.centerDecl, decl);
        EXPECT_DOUBLE_EQ(g_settings.centerRARad, ra * kRadPerDeg);
        EXPECT_EQ(g_settings.previousCenterRA, 2.0) << "the saved position stays";
        g_settings.centerRA = before;
        g_settings.centerDecl = -10.0;
        commit_position();
    }
    double ra, decl;
    pointer_sky_position(60, 300, &ra, &decl);
    EXPECT_GT(ra, 2.0) << "east is to the left";
}

TEST_F(AtlasMenuTest, ValueFieldsStepOnceAndLeaveTheSavedPosition) {
    // Magnitude: left +, right -; the tens, units, point and tenths cells.
    EXPECT_EQ(run(click_at(420, 158, 1, 0)), 1);
    EXPECT_EQ(g_settings.limitingMag10, 75);
    EXPECT_EQ(run(click_at(430, 158, 0, 1)), 1);
    EXPECT_EQ(g_settings.limitingMag10, 70);
    // R.A. hours tens, Decl. units, range units: each one step, then a redraw.
    EXPECT_EQ(run(click_at(530, 45, 0, 1)), 1);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 300.0);
    EXPECT_EQ(run(click_at(539, 60, 1, 0)), 1);
    EXPECT_DOUBLE_EQ(g_settings.centerDecl, 21.0);
    EXPECT_EQ(run(click_at(537, 80, 1, 0)), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 10.5);
    const double jd = g_settings.chartJD;
    EXPECT_EQ(run(click_at(448 + 8 * 9 + 3, 30, 1, 0)), 1);
    EXPECT_DOUBLE_EQ(g_settings.chartJD, jd + 1.0);
    EXPECT_EQ(g_settings.previousCenterRA, 90.0);
    EXPECT_EQ(g_settings.previousCenterDecl, 20.0);
    EXPECT_EQ(g_settings.previousHalfRange, 10.0);

    // Rows start at x = 448 here (the date's first cell); the final "s" of the
    // R.A. has no step. Both go on to the close icon.
    EXPECT_EQ(run(click_at(447, 30, 1, 0) + click_at(528 + 8 * 11 + 2, 45, 1, 0) + kClose), 0);
    EXPECT_DOUBLE_EQ(g_settings.chartJD, jd + 1.0);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 300.0);
}

TEST_F(AtlasMenuTest, LegendPagesTurnAndThePassGoesOn) {
    const int64_t start = headless_now_ms();
    EXPECT_EQ(run(tap_at(409, 185, 1, 0) + kClose), 0);
    EXPECT_EQ(g_legendPage, 1);
    EXPECT_GE(headless_now_ms() - start, 500) << "a pause follows the page";
    EXPECT_EQ(run(tap_at(600, 190, 1, 0) + tap_at(600, 190, 1, 0) + kClose), 0);
    EXPECT_EQ(g_legendPage, 0) << "1 -> 2 -> 0";
    EXPECT_EQ(run(tap_at(500, 180, 0, 1) + kClose), 0);
    EXPECT_EQ(g_legendPage, 2) << "the right button turns back";
    // The rows 174 and 196 and the column 408 are outside the box.
    EXPECT_EQ(run(tap_at(500, 174, 1, 0) + tap_at(500, 196, 1, 0) + tap_at(408, 185, 1, 0) + kClose), 0);
    EXPECT_EQ(g_legendPage, 2);
}

TEST_F(AtlasMenuTest, WideChartInAndOutRestoresTheRange) {
    EXPECT_EQ(run(click_at(416, 10, 1, 0)), 1);
    EXPECT_EQ(g_settings.wideChart, 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 10.0 * 0.6234375);
    set_chart_geometry(1);
    // " Return " of the Wide-chart menu.
    EXPECT_EQ(run(choose(100, 60, 9)), 1);
    EXPECT_EQ(g_settings.wideChart, 0);
    EXPECT_NEAR(g_settings.halfRange, 10.0, 1e-12);
    // Many times over, the error stays at rounding.
    for (int i = 0; i < 20; ++i) g_settings.halfRange = g_settings.halfRange * (399.0 / 640.0) * (640.0 / 399.0);
    EXPECT_NEAR(g_settings.halfRange, 10.0, 1e-12);
}

TEST_F(AtlasMenuTest, InTheWideChartOnlyRecentringAndItsMenuWork) {
    g_settings.wideChart = 1;
    set_chart_geometry(1);
    g_text.cells[6][66] = {'X', 15};
    // The magnitude field, a finder arrow, " Zoom ", the close icon and the
    // legend box are chart pixels now: each click centres the chart there.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{420, 158}, {475, 312}, {436, 214}, {620, 10},
                                                               {500, 185}}) {
        g_settings.centerRA = 90.0;
        g_settings.centerDecl = 20.0;
        g_settings.halfRange = 5.0;
        settings_derive_centre(&g_settings);
        double ra, decl;
        pointer_sky_position(x, y, &ra, &decl);
        EXPECT_EQ(run(click_at(x, y, 1, 0)), 1) << x << "," << y;
        EXPECT_DOUBLE_EQ(g_settings.centerRA, ra) << x << "," << y;
        EXPECT_DOUBLE_EQ(g_settings.centerDecl, decl);
        EXPECT_EQ(g_settings.halfRange, 5.0);
        EXPECT_EQ(g_settings.limitingMag10, 65);
        EXPECT_EQ(g_legendPage, 0);
    }
    EXPECT_EQ(text_row(7).substr(66, 1), "X") << "no readout in a wide chart";
}

TEST_F(AtlasMenuTest, WideChartMenu) {
    g_settings.wideChart = 1;
    set_chart_geometry(1);
    g_settings.halfRange = 5.0;
    EXPECT_EQ(run(choose(100, 60, 1)), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 4.0);
    EXPECT_EQ(run(choose(100, 60, 2)), 1);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 4.8);
    EXPECT_EQ(run(choose(100, 60, 3)), 1);
    EXPECT_EQ(g_settings.properMotion, 1);
    EXPECT_EQ(run(choose(100, 60, 4)), 1);
    EXPECT_EQ(g_settings.lines, 1);
    EXPECT_EQ(run(choose(100, 60, 4)), 1);
    EXPECT_EQ(g_settings.lines, 0);
    g_wideStatusLine = 0;
    EXPECT_EQ(run(choose(100, 60, 7)), 1);
    EXPECT_EQ(g_wideStatusLine, 1);
    EXPECT_EQ(run(choose(100, 60, 10)), 0) << " End ";

    // " ReDraw " clears and frames the whole width and asks for a reading.
    gfx_put_pixel(600, 300, 14);
    g_settings.centerRA = 100.0;
    EXPECT_EQ(run(choose(100, 60, 8)), 1);
    EXPECT_EQ(g_settings.tablesLoaded, 0);
    EXPECT_EQ(g_settings.previousCenterRA, 100.0);
    EXPECT_EQ(g_screen.pages[0][300][600], 0);
    EXPECT_EQ(g_screen.pages[0][200][639], 9);
    EXPECT_EQ(g_screen.pages[0][399][500], 9);
    // The right button anywhere opens it, also over the old panel (a chart
    // pixel here; the menu at x = 500 still fits).
    g_settings.tablesLoaded = 1;
    EXPECT_EQ(run(choose(500, 60, 10)), 0);
}

TEST_F(AtlasMenuTest, AtlasMenuItems) {
    // " Init ": back to the saved position, R.A. into the circle.
    g_settings.previousCenterRA = 370.0;
    g_settings.centerRA = 120.0;
    g_settings.centerDecl = -5.0;
    g_settings.halfRange = 2.0;
    EXPECT_EQ(run(choose(200, 150, 3)), 1);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 10.0);
    EXPECT_DOUBLE_EQ(g_settings.previousCenterRA, 10.0);
    EXPECT_EQ(g_settings.centerDecl, 20.0);
    EXPECT_EQ(g_settings.halfRange, 10.0);
    EXPECT_DOUBLE_EQ(g_settings.centerRARad, 10.0 * kRadPerDeg);

    // " ReDraw ": the chart area cleared and framed, the tables to be read
    // again for the field (factor 1.2, no margin in Decl.), the position saved.
    g_settings.centerRA = 90.0;
    g_settings.centerDecl = 30.0;
    g_settings.halfRange = 5.0;
    settings_derive_centre(&g_settings);
    g_settings.finderCenterRARad = 0.0;
    EXPECT_EQ(run(choose(200, 150, 4)), 1);
    EXPECT_EQ(g_settings.tablesLoaded, 0);
    EXPECT_EQ(g_screen.pages[0][170][250], 0);
    EXPECT_EQ(g_screen.pages[0][0][200], 9);
    EXPECT_EQ(g_screen.pages[0][200][399], 9);
    EXPECT_NEAR(g_settings.declMin, 24.0, 1e-12);
    EXPECT_NEAR(g_settings.declMax, 36.0, 1e-12);
    // The R.A. half-width at the field's poleward edge, Decl. 36.
    EXPECT_NEAR(g_settings.raMin, 90.0 - 5.0 / std::cos(36.0 * kRadPerDeg) * 1.2 - 1.0, 1e-12);
    EXPECT_EQ(g_settings.previousCenterDecl, 30.0);
    EXPECT_EQ(g_settings.previousHalfRange, 5.0);
    EXPECT_DOUBLE_EQ(g_settings.finderCenterRARad, 90.0 * kRadPerDeg);

    EXPECT_EQ(run(choose(200, 150, 6)), 0) << " End ";
}

TEST_F(AtlasMenuTest, GsaveHcopyAndCancelLeaveTheMenuRunning) {
    g_settings.tablesLoaded = 1;
    const std::filesystem::path dir = scratch("gsave");
    const std::filesystem::path printer = dir / "printer.prn";
    setenv("ZEDA_PRINTER", printer.c_str(), 1);
    std::vector<uint8_t> chart[3];
    planes_from_page(0, chart);
    for (const int item : {1, 2, 5}) {
        if (item == 1) type_line((dir / "chart").string());
        const int64_t start = headless_now_ms();
        EXPECT_EQ(run(choose(200, 150, item) + rest(100) + kClose), 0) << item;
        if (item == 1) {
            EXPECT_EQ(text_row(1).substr(9, 17), "Input file name :");
        }
        if (item == 5) {
            EXPECT_GE(headless_now_ms() - start, 500) << "Cancel pauses";
        }
        EXPECT_EQ(g_screen.pages[0][170][250], 14) << "the chart under the menu is back, not redrawn";
        EXPECT_EQ(g_screen.pages[0][150][210], 0);
        EXPECT_EQ(g_settings.tablesLoaded, 1);
        EXPECT_EQ(g_settings.centerRA, 90.0) << "the choosing click centres nothing";
        EXPECT_FALSE(host_key_available()) << item << ": the typed name is used up";
    }
    // " Gsave " saved the chart under the name typed, without the menu over it.
    const char* const extensions[3] = {".b1", ".r1", ".g1"};
    for (const int plane : {kBluePlane, kRedPlane, kGreenPlane}) {
        const std::string saved = slurp(dir / ("chart" + std::string(extensions[plane])));
        EXPECT_EQ(saved, std::string(chart[plane].begin(), chart[plane].end())) << extensions[plane];
    }
    // " Hcopy " sent the whole stream to the printer: set-up, the first band's
    // header, 80 bands of 400 rows, reset.
    const std::string printed = slurp(printer);
    EXPECT_EQ(printed.substr(0, 12), "\033T16\033D\033S0400");
    EXPECT_EQ(printed.size(), 6u + 80u * (6u + 400u + 2u) + 4u);
    EXPECT_EQ(printed.substr(printed.size() - 4), "\033A\033M");

    // ESC at the prompt saves nothing; the menu goes on.
    headless_push_key(kKeyEsc);
    EXPECT_EQ(run(choose(200, 150, 1) + rest(10) + kClose), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 4);
    unsetenv("ZEDA_PRINTER");
    std::filesystem::remove_all(dir);
}

TEST_F(AtlasMenuTest, AtlasMenuKeepsClearOfTheTopLeftCorner) {
    // A right press at (10, 12) opens the menu at (50, 52): its title bar
    // (colour 1) lies across y = 52 - 20 .. 52 - 5. The pointer is then
    // outside it; the button still held from the opening click does not
    // close it, a second right press does; the close icon ends.
    static int polls, titleBarSeen, pointerCovered;
    polls = titleBarSeen = pointerCovered = 0;
    headless_set_poll_hook([](int) {
        ++polls;
        const bool closing = polls > 60;
        headless_set_mouse_position(closing ? 620 : 10, closing ? 10 : 12);
        headless_set_buttons(polls > 70, (polls > 10 && polls < 20) || (polls > 40 && polls < 45));
        if (g_screen.pages[0][40][60] == 1) ++titleBarSeen;
        if (g_screen.pages[0][12][10] != 0) ++pointerCovered;
    });
    EXPECT_EQ(atlas_menu_run(), 0);
    EXPECT_GT(titleBarSeen, 0);
    EXPECT_EQ(pointerCovered, 0);
    EXPECT_EQ(g_screen.pages[0][40][60], 0) << "and closed again";
}

TEST_F(AtlasMenuTest, IconsAndTheRightButtonOverThePanel) {
    EXPECT_EQ(run(click_at(615, 2, 1, 0)), 0) << "the cross icon leaves";
    EXPECT_EQ(g_screen.pages[0][5][616], 3) << "drawn pressed";
    EXPECT_EQ(run(click_at(424, 18, 1, 0)), 1) << "the square icon";
    EXPECT_EQ(g_settings.wideChart, 1);
    g_settings.wideChart = 0;
    // A right press over the panel, away from " Zoom ", opens nothing.
    EXPECT_EQ(run(click_at(500, 300, 0, 1) + kClose), 0);
    EXPECT_EQ(g_settings.halfRange, 10.0 * 0.6234375);
}

TEST_F(AtlasMenuTest, PanelButtonsOpenTheirDialogsAndRedraw) {
    // Each button opens its dialog at its corner (a frame of colour 15 around
    // a face of 11); a right press closes it and the chart is drawn again.
    static int dialogX, dialogY, faceY, faceBefore, dialogSeen;
    const struct {
        int y;
        int dialogX, dialogY;
        int faceBefore;  // the button as the dialog opens: 3 pressed, 11 raised
        int faceAfter;   // -1: left under the dialog's frame for the redraw
    } cases[] = {{252, 385, 200, 3, -1}, {280, 420, 50, 11, -1}, {303, 385, 20, 3, 11},
                 {326, 385, 200, 3, 11}, {349, 385, 200, 3, 11}, {372, 385, 200, 3, 11}};
    for (const auto& c : cases) {
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(0, 0, 639, 399);  // no frame left from the dialog before
        draw_atlas_buttons();
        dialogX = c.dialogX;
        dialogY = c.dialogY;
        faceY = c.y;
        faceBefore = -1;
        dialogSeen = 0;
        std::vector<InputStep> steps = click_at(412, c.y, 1, 0);
        steps.push_back({412, c.y, 0, 0, kHold});
        steps.push_back({100, 100, 0, 1, kHold});
        steps.push_back({100, 100, 0, 0, kHold});
        static bool lastReached;
        lastReached = false;
        steps.back().probe = [] { lastReached = true; };
        scripted_input_set(steps);
        headless_set_poll_hook([](int waiting) {
            const auto& page = g_screen.pages[0];
            if (!dialogSeen && page[dialogY][dialogX] == 15 && page[dialogY + 3][dialogX + 3] == 11) dialogSeen = 1;
            if (!dialogSeen) faceBefore = page[faceY + 15][412 + 47];
            scripted_input_detail::on_poll(waiting);
        });
        EXPECT_EQ(atlas_menu_run(), 1) << c.y;
        EXPECT_TRUE(lastReached) << c.y << ": the menu returned before the dialog was closed";
        EXPECT_EQ(dialogSeen, 1) << c.y;
        EXPECT_EQ(faceBefore, c.faceBefore) << c.y;
        if (c.faceAfter >= 0) {
            EXPECT_EQ(g_screen.pages[0][c.y + 15][412 + 47], c.faceAfter) << c.y;
        }
    }
    // "Search" identifies until the right button is down.
    EXPECT_EQ(run(click_at(460, 245, 1, 0) + std::vector<InputStep>{{200, 200, 0, 0, 30}, {200, 200, 0, 1, kHold}}),
              1);
    // "Angle " measures on the chart until the right button.
    EXPECT_EQ(run(click_at(530, 210, 1, 0) + click_at(100, 100, 1, 0) +
                  std::vector<InputStep>{{150, 120, 0, 0, kHold}, {150, 120, 0, 1, kHold}}),
              1);
    EXPECT_EQ(g_settings.centerRA, 90.0);
}

TEST_F(AtlasMenuTest, RangeButtonMakesTheZoomBoxTheNextChart) {
    draw_atlas_buttons();
    double ra, decl;
    pointer_sky_position(160, 160, &ra, &decl);
    // Press on the chart, move, the right button ends the box, " G o  ".
    std::vector<InputStep> steps = click_at(480, 214, 1, 0) + click_at(150, 150, 1, 0);
    steps.push_back({160, 160, 0, 0, kHold});
    steps.push_back({160, 160, 0, 1, kHold});
    steps.push_back({180, 168, 0, 0, 30});
    steps.push_back({180, 168, 1, 0, kHold});
    EXPECT_EQ(run(steps), 1);
    EXPECT_DOUBLE_EQ(g_settings.centerRA, ra);
    EXPECT_DOUBLE_EQ(g_settings.centerDecl, decl);
    EXPECT_LT(g_settings.halfRange, 10.0);
    EXPECT_GT(g_settings.halfRange, 0.0);
    EXPECT_EQ(g_screen.pages[0][206 + 15][468 + 47], 11) << "Range raised again";
}

TEST_F(AtlasMenuTest, SelectionLoopAndItsOutputMenu) {
    draw_atlas_buttons();
    const std::filesystem::path dir = scratch("select");
    // One star on the list, not yet written.
    const auto one_entry = [] {
        for (SelectionEntry& e : g_selectionList) e = SelectionEntry{};
        g_selectionList[0].ra = 90.5;
        g_selectionList[0].decl = 20.25;
        g_selectionList[0].mag = 45;
        g_selectionList[0].kind = kSelectYcbs;
    };
    one_entry();
    // "Cancel" of the Output menu ends with a redraw; the count starts at 0.
    g_selectionCount = 7;
    const std::vector<InputStep> select = click_at(600, 214, 1, 0);
    EXPECT_EQ(run(select + choose(150, 200, 3)), 1);
    EXPECT_EQ(g_selectionCount, 0);
    EXPECT_EQ(g_screen.pages[0][206 + 15][580 + 47], 11) << "Select raised again";
    EXPECT_EQ(g_selectionList[0].ra, 90.5) << "Cancel writes nothing";
    // "Number" and " R.A. " ask for a file, append the list to it, and the
    // menu goes on.
    for (const int item : {1, 2}) {
        one_entry();
        const std::filesystem::path file = dir / ("list" + std::to_string(item) + ".txt");
        type_line(file.string());
        EXPECT_EQ(run(select + choose(150, 200, item) + rest(100) + kClose), 0) << item;
        const std::string written = slurp(file);
        EXPECT_NE(written.find("ycbs"), std::string::npos) << item << ": " << written;
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << item;
        EXPECT_EQ(g_selectionList[0].ra, 360.0) << item << ": marked written";
        EXPECT_FALSE(host_key_available()) << item;
    }
    // No choice (the right button away from the items) resumes the selection.
    std::vector<InputStep> noChoice = select + click_at(150, 200, 0, 1);
    noChoice.push_back({300, 350, 0, 0, kHold});
    noChoice.push_back({300, 350, 0, 1, kHold});
    EXPECT_EQ(run(noChoice + choose(150, 200, 3)), 1);
    std::filesystem::remove_all(dir);
}

TEST_F(AtlasMenuTest, TheButtonsOfThePreviousCommandAreLetGoFirst) {
    // A press that is still down when the menu starts does nothing until it is
    // released: here the left button over the chart.
    EXPECT_EQ(run({{100, 100, 1, 0, 30}, {100, 100, 0, 0, kHold}, {436, 214, 0, 0, kHold},
                   {436, 214, 1, 0, kHold}}),
              1);
    EXPECT_EQ(g_settings.centerRA, 90.0);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 8.0);
}

TEST_F(AtlasMenuTest, MouseReadout) {
    g_settings.centerRA = 359.99999997;  // 23h59m59.99999s: the seconds carry, and 24h shows as 0h
    g_settings.centerDecl = -30.5;
    settings_derive_centre(&g_settings);
    double ra, decl;
    pointer_sky_position(200, 199, &ra, &decl);
    ASSERT_NEAR(ra, 359.99999997, 1e-9);
    ASSERT_NEAR(decl, -30.5, 1e-9);
    mouse_readout(200, 199);
    EXPECT_EQ(text_row(7).substr(66, 12), "00h00m00.00s");
    EXPECT_EQ(text_row(8).substr(66, 12), "-30\337" "30'00.0\"");
    EXPECT_EQ(g_text.cells[6][66].colour, 15);
    EXPECT_EQ(g_text.cells[7][70].colour, 15);

    g_settings.centerRA = 15.0 * 6.5;
    g_settings.centerDecl = 0.25;
    settings_derive_centre(&g_settings);
    mouse_readout(200, 199);
    EXPECT_EQ(text_row(7).substr(66, 12), "06h30m00.00s");
    EXPECT_EQ(text_row(8).substr(66, 12), "+00\337" "15'00.0\"");
    text_clear();
    mouse_readout(400, 199);  // x = 400 is still the chart: 200 pixels (10.03 degrees) west
    EXPECT_EQ(text_row(7).substr(66, 6), "05h49m");
    mouse_readout(401, 199);
    EXPECT_EQ(text_row(7).substr(66, 12), std::string(12, ' '));
    EXPECT_EQ(text_row(8).substr(66, 12), std::string(12, ' '));

    // The menu writes it when the pointer moves, and blanks it over the panel.
    text_clear();
    scripted_input_set(std::vector<InputStep>{{200, 199, 0, 0, kHold}} + kClose);
    EXPECT_EQ(atlas_menu_run(), 0);
    EXPECT_EQ(text_row(7).substr(66, 12), std::string(12, ' ')) << "blank at the close icon";
    text_clear();
    scripted_input_set(std::vector<InputStep>{{200, 199, 0, 0, kHold}, {200, 199, 1, 0, kHold}});
    EXPECT_EQ(atlas_menu_run(), 1);
    EXPECT_EQ(text_row(7).substr(66, 12), "06h30m00.00s");
}

}  // namespace
