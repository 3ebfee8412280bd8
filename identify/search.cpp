// Search by name: the switch dialog, the keyword box, the sequential file
// searches with their result box, and the found object as the chart centre.
#include "identify/search.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "astro/sexagesimal.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/host/host.h"
#include "ui/input.h"
#include "ui/saved_rect.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"
#include "ui/widgets.h"

// Finds objects by name in catalogue files read line by line, and makes a match the chart centre.
// The dialog sets these switches, which keep their values between calls; search_run reads the
// keyword and passes each switched-on file to search_file. There the file's record test compares
// the name and, on a match, fills a Found with position and text lines for the result box. The
// result buttons then steer the scan forward, backward or out. Positions reach the box in degrees
// on the chart's equinox, so each record test does its own precession or orbit calculation.
int g_searchSwitches[kSearchSwitchCount] = {0, 0, 0, 0, 0};

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

const char* const kSwitchLabels[kSearchSwitchCount] = {"NGC/IC", "GCVS4 ", "COMET ", " MPLA ", " UNMP "};
constexpr int kSwitchDx[kSearchSwitchCount] = {10, 70, 10, 70, 130};
constexpr int kSwitchDy[kSearchSwitchCount] = {10, 10, 35, 35, 35};
constexpr int kSearchButtonDx = 70, kSearchButtonDy = 67;

// The result box's buttons, offsets from the dialog's corner.
constexpr int kNextDx = 40, kNextDy = 250;
constexpr int kBackDx = 100, kBackDy = 250;
constexpr int kOkDx = 40, kOkDy = 285;
constexpr int kCancelDx = 100, kCancelDy = 285;

// Where the result lines go (screen pixels, for the dialog at (2, 50)).
constexpr int kNameX = 8, kNameY = 176;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    // Longer text is cut at 255 characters.
    char buffer[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

void text_at(int x, int y, const std::string& text) {
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
    gfx_set_colour(0);
    gfx_out_text_xy(x, y, text.c_str());
}

void bar(int colour, int left, int top, int right, int bottom) {
    gfx_set_fill_style(kSolidFill, colour);
    gfx_bar(left, top, right, bottom);
}

bool inside_face(int faceX, int faceY, int mx, int my) {
    // The edges do not count: a face at x = 100 takes 101 to 147.
    return mx > faceX && mx < faceX + 48 && my > faceY && my < faceY + 16;
}

// The pointer as the last poll left it (escape_pressed polls once a record).
MousePointer pointer_now() {
    MousePointer p;
    host_mouse_state(&p.left, &p.right, &p.x, &p.y);
    return p;
}

// A line of the result box beyond the title and position.
struct DataLine {
    int x, y;
    std::string text;
};

struct Found {
    std::string title;
    double ra = 0.0, dec = 0.0;  // degrees, chart equinox
    std::vector<DataLine> lines;
};

// The Sun as seen from the site for chartJD, for the orbit files.
struct SunFromSite {
    Vec3 sun{};
    double distance = 0.0;
};

std::string horizon_line(double raDeg, double decDeg) {
    double azimuth = 0.0, altitude = 0.0;
    // Angles go in as radians and come back as radians; the line prints altitude first, then
    // azimuth, in degrees.
    equatorial_to_horizon(g_settings.chartJD, g_settings.site.longitude, g_settings.site.latitude, raDeg * kDegree,
                          decDeg * kDegree, &azimuth, &altitude);
    return format("h/A   :%+5.1lf/%5.1lf", altitude / kDegree, azimuth / kDegree);
}

// The field readers may return null, from which a std::string must not be built.
std::string text_or_empty(const char* field) { return field != nullptr ? field : ""; }

const char* ngc_type_text(char code) {
    switch (code) {
    case 'X': return "Galaxy";
    case '-': return "Nonexistent in RNGC";
    case 'N': return "Nebula";
    case '1': return "Single star";
    case '2': return "Double star";
    case 'A': return "Asterism";
    case 'P': return "Planetary nebula";
    case '?': return "Unknown/nonexistent";
    case 'G': return "Globular cluster";
    case 'O': return "Open cluster";
    case '5': return "Double star?";
    case 'C': return "Cluster(nebulosity)";
    case '3': return "Triple star";
    case 'K': return "Not in galaxy";
    case 'D': return "Plate defect";
    case '4': return "Single star?";
    default: return "";  // blank, and codes not in the table
    }
}

// Each file's record: fills name (shown while scanning) and returns 1 when
// the keyword matches, with the object in *found.
int ngc_record(const std::string& line, const std::string& keyword, const SunFromSite&, std::string* name,
               Found* found) {
    *name = text_or_empty(field_text(line, 0, 5));
    // This is a case-sensitive substring test, so the keyword 224 also finds 2244. The same holds
    // for the other record tests.
    if (text_or_empty(field_digits(line, 0, 5)).find(keyword) == std::string::npos) return 0;
    const double hours = field_number(field_text(line, 6, 2));
    // The minutes are stored in tenths: 354 is 35.4 minutes, which with 5 hours gives 5.59 h * 15
    // = 83.85 degrees.
    const double minutes = field_number(field_text(line, 8, 3)) / 10.0;
    const double dec = parse_dec_dm(line, 11, 14);
    precess_from_j2000((hours + minutes / 60.0) * 15.0, dec, &found->ra, &found->dec);
    found->title = *name;
    // A 'p' in column 22 falls inside the four magnitude columns 20 to 23, so only the two before
    // it are read as the number.
    const char* p = field_text(line, 22, 1);
    const bool photographic = p != nullptr && p[0] == 'p';
    const double mag = field_number(field_text(line, 20, photographic ? 2 : 4));
    // Tenths of a magnitude in a byte: 0 .. 25.5 magnitudes.
    const int mag10 = static_cast<uint8_t>(static_cast<int>(mag * 10.0));
    // Cuts to tenths without rounding: 12.37 becomes 12.3.
    const double dia = static_cast<int>(field_number(field_digits(line, 16, 4)) * 10.0) / 10.0;
    const char* code = field_text(line, 5, 1);
    found->lines = {
        {16, 224, format("mag   :%d", mag10)},
        {16, 240, format("dia   :%5.1f'", dia)},
        {16, 256, format("Ref.  :%s", ngc_type_text(code != nullptr && code[0] ? code[0] : ' '))},
        {8, 272, horizon_line(found->ra, found->dec)},
    };
    return 1;
}

int gcvs_record(const std::string& line, const std::string& keyword, const SunFromSite&, std::string* name,
                Found* found) {
    *name = text_or_empty(field_text(line, 7, 8));
    if (text_or_empty(field_digits(line, 7, 8)).find(keyword) == std::string::npos) return 0;
    // These positions are precessed from B1950, those of the NGC file from J2000; exchanging the
    // two calls would shift every object.
    precess_from_b1950(parse_ra_hms(line, 16, 18, 20), parse_dec_dm(line, 22, 25), &found->ra, &found->dec);
    found->title = *name;
    const std::string from = text_or_empty(field_digits(line, 75, 4));
    const std::string to = text_or_empty(field_digits(line, 83, 4));
    found->lines = {{8, 224, format("%s - %s", from.c_str(), to.c_str())}};
    return 1;
}

// Lines are read in binary; the orbit parsers count a one-byte line end.
std::string with_lf_end(const std::string& line) {
    if (line.size() >= 2 && line[line.size() - 2] == '\r' && line.back() == '\n')
        return line.substr(0, line.size() - 2) + "\n";
    return line;
}

// The orbit lines and the range lines common to comets and minor planets.
int place_orbit(const OrbitElements& el, const SunFromSite& sun, Found* found, double* r, double* delta) {
    // Stores the position in *found and the distances from the Sun and the site in *r and *delta.
    // A result of 0 makes the record count as no match.
    return orbit_sky_position(g_settings.chartJD, el, sun.sun, &found->ra, &found->dec, r, delta);
}

int comet_record(const std::string& line, const std::string& keyword, const SunFromSite& sun, std::string* name,
                 Found* found) {
    CometLine c;
    // The name comes out of the parser, so each line has to be parsed before the keyword can be
    // tested. Clearing it on failure keeps the previous record's name from showing again.
    if (!parse_comet_line(with_lf_end(line), g_settings.orbitEquinox, g_settings.cometTailLength, &c)) {
        name->clear();
        return 0;
    }
    *name = c.secondDesignation + c.name;
    // The two parts are tested one by one, so a keyword that runs across their join finds nothing.
    if (c.secondDesignation.find(keyword) == std::string::npos && c.name.find(keyword) == std::string::npos)
        return 0;
    double r = 0.0, delta = 0.0;
    if (!place_orbit(c.elements, sun, found, &r, &delta)) return 0;  // no finite place to centre on
    found->title = *name;
    found->lines = {
        {8, 224, format("Delta :%6.3lf", delta)},
        {8, 240, format("Radius:%6.3lf", r)},
        {8, 256, format("m1    :%+5.1lf", comet_magnitude(c.magnitude[0], c.magnitude[1], r, delta))},
        {8, 272, horizon_line(found->ra, found->dec)},
    };
    return 1;
}

int minor_planet_record(const std::string& line, const std::string& keyword, const SunFromSite& sun,
                        std::string* name, Found* found) {
    *name = text_or_empty(field_text(line, 0, 23));
    // The name has fixed columns and is tested first, so only matching lines pay for parsing and
    // the orbit calculation.
    if (name->find(keyword) == std::string::npos) return 0;
    MinorPlanetLine p;
    if (!parse_minor_planet_line(with_lf_end(line), g_settings.orbitEquinox, &p)) return 0;
    double r = 0.0, delta = 0.0;
    if (!place_orbit(p.elements, sun, found, &r, &delta)) return 0;
    found->title = *name;
    // The phase angle comes from the triangle of Sun, site and planet, which is why the Sun's
    // distance is kept with its vector.
    const double beta = phase_angle(sun.distance, r, delta);
    found->lines = {
        {8, 224, format("Delta :%6.3lf", delta)},
        {8, 240, format("Radius:%6.3lf", r)},
        {8, 256, format("mag   :%+5.1lf", minor_planet_magnitude(p.h, p.g, r, delta, beta))},
        {8, 272, horizon_line(found->ra, found->dec)},
    };
    return 1;
}

using RecordTest = int (*)(const std::string& line, const std::string& keyword, const SunFromSite& sun,
                           std::string* name, Found* found);

// Where one file is found and how its lines are tested. dir is the index into the directories of
// g_settings; key and subdirectory go to the path lookup when that entry is empty.
struct SearchFile {
    const char* fileName;
    CatalogDirId dir;
    const char* key;
    const char* subdirectory;  // null: not in the catalogue tree
    RecordTest test;
};

// The order must be that of g_searchSwitches and kSwitchLabels, since one index serves all three.
const SearchFile kFiles[kSearchSwitchCount] = {
    {"NGC2000.DAT", kNgcIcDir, "NGCICDIR", nullptr, ngc_record},
    {"GCVS.DAT", kGcvs4Dir, "GCVS4DIR", "PHOTOM\\GCVS", gcvs_record},
    {"COMET.DAT", kCometDir, "COMETDIR", nullptr, comet_record},
    {"MPLA.DAT", kMpDir, "MPDIR", nullptr, minor_planet_record},
    {"UNMP.DAT", kUnmpDir, "UNMPDIR", nullptr, minor_planet_record},
};
// Tried when GCVS.DAT cannot be opened; both are read with the same columns.
const SearchFile kGcvsText = {"GCVS4.TXT", kGcvs4Dir, "GCVS4DIR", "PHOTOM\\GCVS4", gcvs_record};

std::string search_path(const SearchFile& file) {
    const std::string& dir = g_settings.directories[file.dir];
    // A directory from the settings wins over both lookups.
    if (!dir.empty()) return dir + "\\" + file.fileName;
    if (file.subdirectory == nullptr) return resolve_simple_path(file.key, file.fileName);
    return resolve_catalog_path(file.key, file.subdirectory, file.fileName);
}

// The result box's buttons and the Cancel press during a scan.
struct ResultButtons {
    // 0 is raised and 1 is pressed. search_run owns the one set, so the states carry over from
    // file to file.
    int next = 0, back = 0, ok = 0, cancel = 0;
};

void draw_result_buttons(int x, int y, const ResultButtons& b) {
    button_draw(x + kNextDx, y + kNextDy, " Next ", b.next);
    button_draw(x + kBackDx, y + kBackDy, " Back ", b.back);
    button_draw(x + kOkDx, y + kOkDy, " O K ", b.ok);
    button_draw(x + kCancelDx, y + kCancelDy, "Cancel", b.cancel);
}

// A beep and the toggle of one result button when the press lies on it.
bool press_toggles(int x, int y, const MousePointer& p, int dx, int dy, const char* label, int* state) {
    if (!inside_face(x + dx, y + dy, p.x, p.y)) return false;
    sound_click();
    button_toggle_on_click(x, y, p.x, p.y, dx, dy, label, state);
    return true;
}

enum WaitChoice { kChoiceOk, kChoiceNext, kChoiceBack, kChoiceCancel };

// Waits for a press of one of the four result buttons.
WaitChoice wait_for_choice(int x, int y, ResultButtons* b) {
    int wasDown = 1;  // a press still held from before is not a new one
    for (;;) {
        const MousePointer p = mouse_read_pointer();
        const bool down = p.left != 0;
        // Only the change from up to down counts, so one long press cannot make two choices.
        const bool pressed = down && !wasDown;
        wasDown = down;
        if (!pressed) continue;
        if (press_toggles(x, y, p, kOkDx, kOkDy, " O K ", &b->ok)) return kChoiceOk;
        if (press_toggles(x, y, p, kNextDx, kNextDy, " Next ", &b->next)) return kChoiceNext;
        if (press_toggles(x, y, p, kBackDx, kBackDy, " Back ", &b->back)) return kChoiceBack;
        // Cancel is raised again at once because the next file's scan uses the same states and
        // treats a pressed Cancel as the order to stop.
        if (press_toggles(x, y, p, kCancelDx, kCancelDy, "Cancel", &b->cancel)) {
            b->cancel = 0;
            button_draw(x + kCancelDx, y + kCancelDy, "Cancel", 0);
            return kChoiceCancel;
        }
    }
}

void show_record_name(int x, int y, const std::string& name) {
    mouse_hide();
    // For y = 50 the bar covers 176 to 192, the line at kNameY, so a shorter name leaves nothing
    // of a longer one.
    bar(11, x + 3, y + 126, x + 247, y + 142);
    text_at(kNameX, kNameY, name);
    mouse_show();
}

// One file: 1 when the user accepted a match with " O K ", else 0 (end of
// file, ESC, Cancel, or the file missing). The scan goes forward line by
// line; " Back " turns it backwards one record a turn until the next match.
// Going backwards it stops at the first record of the file, and the scan
// goes on forward from there.
int search_file(int x, int y, const SearchFile& source, const std::string& keyword, ResultButtons* buttons) {
    std::string path = search_path(source);
    DosFile file;
    if (!dos_open(&file, path, "rb")) {
        // Only the GCVS has a second file name. If that fails too, the second path is the one
        // reported.
        if (source.dir == kGcvs4Dir) path = search_path(kGcvsText);
        if (source.dir != kGcvs4Dir || !dos_open(&file, path, "rb")) {
            report_missing_file(path);
            return 0;
        }
    }
    show_reading(path, 15);
    SunFromSite sun;
    // Done once per file, since date and site stay the same during the scan; the other two tests
    // ignore the Sun.
    if (source.test == comet_record || source.test == minor_planet_record)
        sun.sun = sun_from_site(g_settings.chartJD, g_settings.site, &sun.distance);

    // Where each line read so far starts; the backward step goes by these,
    // so it walks whole records whatever their line ends.
    std::vector<long> starts{0};
    // Index of the line to read next. It must stay below starts.size(), which holds because it
    // goes at most one past the line just read.
    size_t next = 0;
    bool backward = false;
    std::string line, name;
    for (;;) {
        // In a forward scan the file already stands at the right place, so a seek is needed only
        // after a step back.
        if (dos_tell(&file) != starts[next]) dos_seek(&file, starts[next]);
        if (!dos_read_line(&file, &line, 0) || escape_pressed()) break;
        const size_t current = next;
        // Only a line read for the first time adds an offset. After an 82-byte first line starts
        // is {0, 82}; reading that line again on the way back adds nothing.
        if (current + 1 == starts.size()) starts.push_back(dos_tell(&file));
        // The next line is chosen before the test, so records without a match keep the direction.
        // After Back on record 7 the scan reads 6, 5, 4 and so on.
        if (!backward)
            next = current + 1;
        else if (current > 0)
            next = current - 1;
        else {
            backward = false;  // the first record: on forward from here
            // Index 1 exists, because reading record 0 stored the start of the line after it.
            next = 1;
        }

        Found found;
        const int match = source.test(line, keyword, sun, &name, &found);
        show_record_name(x, y, name);
        const MousePointer p = pointer_now();
        // This uses the state left by escape_pressed above, so that call must stay in the loop for
        // Cancel to work during a scan.
        if (p.left && inside_face(x + kCancelDx, y + kCancelDy, p.x, p.y)) {
            sound_click();
            button_toggle_on_click(x, y, p.x, p.y, kCancelDx, kCancelDy, "Cancel", &buttons->cancel);
            if (buttons->cancel) break;
        }
        if (!match) continue;

        // A match ends a backward run, and the Next or Back pressed for the previous match is
        // raised again. With next set to the following record, the Next choice needs no work of
        // its own.
        buttons->next = 0;
        buttons->back = 0;
        backward = false;
        next = current + 1;
        mouse_hide();
        draw_result_buttons(x, y, *buttons);
        show_search_result(x, y, found.title.c_str(), found.ra, found.dec);
        // These have to follow show_search_result, whose bar wipes the area they are written in.
        for (const DataLine& l : found.lines) text_at(l.x, l.y, l.text);
        mouse_show();
        switch (wait_for_choice(x, y, buttons)) {
        case kChoiceOk:
            dos_close(&file);
            return 1;
        case kChoiceNext:
            break;
        case kChoiceBack:
            backward = true;
            // Back on the first record reads it again, so the same match is shown once more before
            // the scan turns forward.
            next = current > 0 ? current - 1 : 0;
            break;
        case kChoiceCancel:
            dos_close(&file);
            return 0;
        }
    }
    dos_close(&file);
    return 0;
}

}  // namespace

void show_search_result(int x, int y, const char* title, double raDeg, double declDeg) {
    ChartSettings& s = g_settings;
    // The chart centre changes as soon as a match is shown, not only on " O K ". The radians, sine
    // and cosine below must be renewed with it, as they are stored separately.
    s.centerRA = s.previousCenterRA = raDeg;
    s.centerDecl = s.previousCenterDecl = declDeg;
    s.centerRARad = raDeg * kDegree;
    s.centerDeclRad = declDeg * kDegree;
    s.sinCenterDecl = std::sin(s.centerDeclRad);
    s.cosCenterDecl = std::cos(s.centerDeclRad);

    mouse_hide();
    // For y = 50 this clears 176 to 286, which takes in the last text line at 272.
    bar(11, x + 3, y + 126, x + 247, y + 236);
    text_at(kNameX, kNameY, title);
    const Sexagesimal ra = ra_hours_parts(raDeg, 2);
    text_at(8, 192, format("R.A.  :%02dh%02dm%05.2lfs", ra.whole, ra.minutes, ra.seconds));
    const Sexagesimal dec = sexagesimal_parts(declDeg, 1);
    // The sign is printed on its own because whole degrees of 0 cannot carry it: -0.5 degree must
    // read -00, not +00.
    text_at(8, 208, format("Decl. :%c%02d\337%02d'%04.1lf\"", dec.negative ? '-' : '+', std::abs(dec.whole),
                           dec.minutes, dec.seconds));
    mouse_show();
}

int search_run(int x, int y) {
    SavedRect saved;
    // The saved area holds both the keyword box and the result box with its buttons, down to y +
    // 301, so one restore removes everything.
    if (!save_rect(&saved, x, y + 105, x + 263, y + 320)) return 0;
    mouse_hide();
    dialog_frame(x, y + 105, 250, 55);
    bar(3, x + 8, y + 111, x + 226, y + 127);
    text_at(x + 8, y + 110, "Search>");
    text_at(x + 8, y + 150, "Input keyward and CR");
    mouse_show();

    text_colour(0);
    // Text positions are fixed character cells and do not move with x and y; the input only lines
    // up with the box at the dialog's usual place.
    text_goto(10, 11);
    text_cursor(1);
    std::string keyword;
    key_read_word(&keyword, 0);
    text_cursor(0);
    text_goto(2, 20);
    text_printf("%19s", "");

    int result = 0;
    // An empty keyword would be found in every name, so the search is skipped.
    if (!keyword.empty()) {
        ResultButtons buttons;
        mouse_hide();
        draw_result_buttons(x, y, buttons);
        mouse_show();
        for (int i = 0; i < kSearchSwitchCount; ++i)
            if (g_searchSwitches[i]) result = search_file(x, y, kFiles[i], keyword, &buttons);
    }

    restore_rect(&saved);
    // Blanks columns 1 to 29 of the row where the keyword was typed.
    text_goto(1, 11);
    text_printf("%29s", "");
    return result;
}

int search_dialog(int x, int y) {
    SavedRect saved;
    if (!save_rect(&saved, x, y, x + 188, y + 100)) return 0;
    mouse_hide();
    dialog_frame(x, y, 188, 100);
    gfx_set_colour(0);
    // Black upper and left edges with white lower and right ones make the panel look sunken.
    gfx_line(x + 10, y + 60, x + 178, y + 60);
    gfx_line(x + 10, y + 60, x + 10, y + 90);
    gfx_set_colour(15);
    gfx_line(x + 10, y + 90, x + 178, y + 90);
    gfx_line(x + 178, y + 60, x + 178, y + 90);
    bar(3, x + 11, y + 61, x + 177, y + 89);
    for (int i = 0; i < kSearchSwitchCount; ++i)
        button_draw(x + kSwitchDx[i], y + kSwitchDy[i], kSwitchLabels[i], g_searchSwitches[i]);
    button_draw(x + kSearchButtonDx, y + kSearchButtonDy, "Search", 0);
    mouse_show();

    // Starting as if the button were down keeps the click that opened the dialog from pressing
    // something in it.
    int wasDown = 1;
    for (;;) {
        const MousePointer p = mouse_read_pointer();
        // The right button leaves without a search result; the switches stay as set.
        if (p.right) break;
        const bool down = p.left != 0;
        const bool pressed = down && !wasDown;
        wasDown = down;
        if (!pressed) continue;
        for (int i = 0; i < kSearchSwitchCount; ++i)
            button_toggle_on_click(x, y, p.x, p.y, kSwitchDx[i], kSwitchDy[i], kSwitchLabels[i], &g_searchSwitches[i]);
        // A press elsewhere has been offered to the five switches above and ends here.
        if (!inside_face(x + kSearchButtonDx, y + kSearchButtonDy, p.x, p.y)) continue;
        button_draw(x + kSearchButtonDx, y + kSearchButtonDy, "Search", 1);
        const int found = search_run(x, y);
        button_draw(x + kSearchButtonDx, y + kSearchButtonDy, "Search", 0);
        if (found) {
            restore_rect(&saved);
            return 1;
        }
        // The button may still be down from the last choice in the result box; it has to be
        // released before a new press counts.
        wasDown = 1;
    }
    restore_rect(&saved);
    return 0;
}
