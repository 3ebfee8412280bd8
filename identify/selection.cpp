// The selection list: picking stars with the pointer and writing them out as
// fixed-column lines.
#include "identify/selection.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "astro/sexagesimal.h"
#include "catalog/catalog_tables.h"
#include "chart/projection.h"
#include "identify/describers.h"
#include "identify/identify.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"

// Lets the user pick stars with the pointer and writes them out as text lines. A selection step
// walks the tables of the displayed catalogues and passes each star near the pointer to offer,
// which asks the user and stores the entry at g_selectionCount. Writing scans all the slots, not
// just the counted ones, and reads the state of a slot from its right ascension: 0 is never
// filled, 360 is already written. An entry therefore stays pending through a failed write or a
// reset of the count, until it is written or a newer one takes its slot.
SelectionEntry g_selectionList[kSelectionCapacity];
// Index of the next free slot; once raised, it is also the number drawn beside the star.
int16_t g_selectionCount = 0;

namespace {

// Indexed by SelectionKind, so the order has to follow the enum values 0 to 5.
const char* const kKindTags[] = {"ppm", "sao", "agk", "gsc", "ycbs", "sky"};

void text_at(int column, int row, const std::string& text) {
    text_goto(column, row);
    text_write(text.c_str());
}

// One match of a selection step: the box, the circle, the prompt, and the
// entry when confirmed. added counts the entries this step added.
void offer(const InfoBox& box, const SelectionEntry& entry, const std::string& prompt, int blanks, int* matches,
           int* added) {
    // Counted before the answer, so the "No." in the prompt includes refused stars, while added
    // counts stored ones only.
    ++*matches;
    sound_click();
    info_box_draw(box);
    int16_t x = 0, y = 0;
    sky_to_screen(entry.ra, entry.decl, &x, &y);
    gfx_set_colour(15);
    gfx_circle(x, y, 6);

    text_colour(15);
    text_at(5, 24, info_text("No.%d:", *matches) + prompt + " Data Save (y/n)?");
    const int key = key_read();
    sound_click();
    text_at(5, 24, std::string(static_cast<size_t>(blanks), ' '));
    // Any key but n or N confirms. A full list still shows the prompt but stores nothing, which
    // keeps the index below at 99 or less.
    if (key == 'n' || key == 'N' || g_selectionCount >= kSelectionCapacity) return;

    g_selectionList[g_selectionCount] = entry;
    // Raised before the label is drawn, so the chart numbers start at 1 for slot 0.
    ++g_selectionCount;
    ++*added;
    gfx_set_colour(entry.kind == kSelectYcbs ? 15 : 14);
    gfx_set_text_style(kSmallFont, kHorizDir, 4);
    // *added already includes this entry: the first label of a step lands at y - 12, the second at
    // y - 4, so labels of neighbouring stars do not cover each other.
    gfx_out_text_xy(x + 10, y - 20 + 8 * *added, info_text("%d", g_selectionCount).c_str());
    gfx_set_text_style(kDefaultFont, kHorizDir, 1);
}

// Shared by PPM, SAO and AGK3, whose tables have the same layout; prefix goes in front of the
// number in the prompt.
void offer_astrometric(StarCatalog catalogue, SelectionKind kind, const char* prefix, const StarTable& table,
                       double ra, double decl, double r, int* matches, int* added) {
    if (table.records == nullptr || table.parallel == nullptr) return;
    for (int i = 0; i < table.count; ++i) {
        const StarPlotRecord& star = table.records[i];
        // records and parallel share one index: element i of both belongs to the same star, so
        // reordering one without the other would mix up the numbers and motions.
        const StarIdRecord& id = table.parallel[i];
        SelectionEntry e;
        e.ra = table_degrees(star.ra);
        e.decl = table_degrees(star.dec);
        if (!near_pointer(e.ra, e.decl, ra, decl, r)) continue;
        e.number = id.number;
        e.mag = star.mag;
        e.pmRA = id.pmRA;
        e.pmDecl = id.pmDec;
        e.kind = kind;
        offer(astrometric_box(catalogue, star, id, 1), e, info_text("%s%ld", prefix, static_cast<long>(id.number)),
              31, matches, added);
    }
}

// The fixed-column line of one entry.
std::string entry_line(const SelectionEntry& e) {
    // R.A. and Decl. split for the decimals their seconds print with in this
    // entry's line, so that a value carries exactly when it would print as 60.
    const int raDecimals = e.kind == kSelectSkycat ? 1 : 3;
    const int declDecimals = e.kind == kSelectSkycat ? 0 : 2;
    const Sexagesimal h = ra_hours_parts(e.ra, raDecimals);
    const Sexagesimal d = sexagesimal_parts(e.decl < 0 ? -e.decl : e.decl, declDecimals);
    const char sign = e.decl > 0 ? '+' : '-';
    // A kind outside the tag table falls back to "ppm", and the switch below gives it the default
    // layout.
    const char* tag = kKindTags[e.kind < 6 ? e.kind : 0];
    const double mag = e.mag / 10.0;
    // Stored integers become printed units here: mag 123 prints as 12.3, pmRA 123 as +0.0123 and
    // pmDecl -45 as -0.045.
    const double pmRA = e.pmRA / 10000.0, pmDecl = e.pmDecl / 1000.0;
    const int number16 = static_cast<int16_t>(e.number);
    switch (e.kind) {
    // The designation is built from the declination zone and the number: number 1234 at +35.5
    // degrees prints as "35+1234".
    case kSelectAgk3:
        return info_text("                    %3s %2d%c%04d %4.1f %02d%02d%06.3lf %c%02d%02d%05.2lf %+06.4lf %+05.3lf\n",
                       tag, d.whole, sign, number16, mag, h.whole, h.minutes, h.seconds, sign, d.whole, d.minutes,
                       d.seconds, pmRA, pmDecl);
    case kSelectYcbs:
    {
        // The double fmod brings any angle into one turn before the division into hours: -15
        // degrees becomes 345, which is 23 h. The % 24 below turns an hour count of 24 into 0.
        const SexagesimalMinutes hm = sexagesimal_minutes(std::fmod(std::fmod(e.ra, 360.0) + 360.0, 360.0) / 15.0, 1);
        return info_text("                    %4s%2d%c%04d %4.1f %02d%04.1lf %c%02d%02d %+06.4lf %+05.3lf\n", tag,
                       d.whole, sign, number16, mag, hm.whole % 24, hm.minutes, sign, d.whole, d.minutes, pmRA,
                       pmDecl);
    }
    case kSelectSkycat:
        return info_text("                    %3s %2d%c%04d %4.1f %02d%02d%04.1lf %c%02d%02d%02.0lf %+06.4lf %+05.3lf\n",
                       tag, d.whole, sign, number16, mag, h.whole, h.minutes, h.seconds, sign, d.whole, d.minutes,
                       d.seconds, pmRA, pmDecl);
    // PPM, SAO and GSC print the full number in at least six digits, without a declination zone.
    default:
        return info_text("                    %3s %06ld  %4.1f %02d%02d%06.3lf %c%02d%02d%05.2lf %+06.4lf %+05.3lf\n",
                       tag, static_cast<long>(e.number), mag, h.whole, h.minutes, h.seconds, sign, d.whole,
                       d.minutes, d.seconds, pmRA, pmDecl);
    }
}

// The file could not be opened or written: one line on row 24 naming it
// and the reason (a name too long for the row loses its front), and a key.
void report_write_failure(const std::string& name, const char* reason) {
    const std::string front = "Cannot write ", back = std::string(": ") + reason + ". Push any key!!";
    std::string shown = name;
    // Columns left for the name on a 79-column row. With "Permission denied" the fixed parts take
    // 13 and 35, leaving 31, so a 40-character name shows as "..." and its last 28. The comparison
    // comes first because the sizes are unsigned and a negative difference would wrap; 3 leaves
    // just the dots.
    const size_t room = 79 > front.size() + back.size() + 3 ? 79 - front.size() - back.size() : 3;
    if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
    std::string line = front + shown + back;
    if (line.size() > 79) line.resize(79);
    text_colour(12);
    text_at(1, 24, std::string(79, ' '));
    text_at(1, 24, line);
    key_read();
    text_clear();
}

}  // namespace

void select_at_pointer() {
    // The catch radius follows the zoom: a halfRange of 5 degrees gives 0.1 degree.
    const double r = g_settings.halfRange / 50.0;
    int left = 0, right = 0, x = 0, y = 0;
    mouse_read(&left, &right, &x, &y);
    double ra = 0.0, decl = 0.0;
    pointer_sky_position(x, y, &ra, &decl);
    // Runs on every call, before the button test, so the readout follows the pointer without a
    // press.
    identify_readout(ra, decl);
    if (!left) return;

    // The pointer stays hidden while boxes and circles are drawn; every path from here on must
    // reach mouse_show.
    mouse_hide();
    int matches = 0, added = 0;
    const int16_t* on = g_settings.display;
    // A switch can be on while its table has no memory, so the pointers are tested too.
    if (on[kYcbs] && g_brightStarTable.records && g_brightStarTable.parallel) {
        const BrightStarTable& t = g_brightStarTable;
        for (int i = 0; i < t.count; ++i) {
            SelectionEntry e;
            e.ra = bright_star_ra(t.records[i]);
            e.decl = bright_star_decl(t.records[i]);
            if (!near_pointer(e.ra, e.decl, ra, decl, r)) continue;
            // number keeps its default 0 here, so the file line prints "0000" after the zone.
            e.mag = t.records[i].mag;
            e.pmRA = t.parallel[i].pmRA;
            e.pmDecl = t.parallel[i].pmDec;
            e.kind = kSelectYcbs;
            offer(bright_star_box(t.records[i], t.parallel[i], 1), e, "YCBS", 31, &matches, &added);
        }
    }
    if (on[kSkycat] && g_skycatTable.records) {
        const SkycatTable& t = g_skycatTable;
        for (int i = 0; i < t.count; ++i) {
            SelectionEntry e;
            e.ra = table_degrees(t.records[i].ra);
            e.decl = table_degrees(t.records[i].dec);
            if (!near_pointer(e.ra, e.decl, ra, decl, r)) continue;
            e.mag = t.records[i].mag;
            e.pmRA = t.records[i].pmRA;
            e.pmDecl = t.records[i].pmDec;
            e.kind = kSelectSkycat;
            offer(skycat_box(t.records[i], 1), e, "SKYCAT", 31, &matches, &added);
        }
    }
    if (on[kPpm]) offer_astrometric(kStarPpm, kSelectPpm, "PPM", g_ppmTable, ra, decl, r, &matches, &added);
    if (on[kSao]) offer_astrometric(kStarSao, kSelectSao, "SAO", g_saoTable, ra, decl, r, &matches, &added);
    if (on[kAgk3]) offer_astrometric(kStarAgk3, kSelectAgk3, "AGK", g_agk3Table, ra, decl, r, &matches, &added);
    if ((g_settings.gscStars || g_settings.gscNonStellar) && g_gscTable.records && g_gscTable.parallel) {
        const GscTable& t = g_gscTable;
        for (int i = 0; i < t.count; ++i) {
            SelectionEntry e;
            e.ra = table_degrees(t.records[i].ra);
            e.decl = table_degrees(t.records[i].dec);
            if (!near_pointer(e.ra, e.decl, ra, decl, r)) continue;
            e.number = t.parallel[i].number;
            // Hundredths to tenths by integer division, which drops the last digit: 1234 becomes
            // 123, printed as 12.3.
            e.mag = static_cast<int16_t>(t.records[i].mag / 10);
            e.kind = kSelectGsc;
            offer(gsc_box(t.records[i], t.parallel[i]), e, info_text("GSC%d", t.parallel[i].number), 35, &matches,
                  &added);
        }
    }
    // A button still down after this pause starts another step on the next call.
    delay_ms(200);
    mouse_show();
}

int write_selection(int byRA) {
    text_at(10, 1, "Input file name :");
    std::string name;
    key_read_word(&name, std::numeric_limits<int>::max());
    text_at(1, 1, "Output of data for YCBS & SKYCAT & SAO & AGK3 & GSC");
    if (name.empty()) {
        text_clear();
        return 0;
    }
    // Append mode keeps what the file already holds. Opening comes before any drawing, so a bad
    // name is reported with the chart and the list untouched.
    FILE* f = std::fopen(dos_map_path(name).c_str(), "a+");
    if (f == nullptr) {
        report_write_failure(name, std::strerror(errno));
        return -1;
    }
    gfx_set_colour(15);

    // Entries are marked used only once the file holds them, so a failed
    // write leaves the list for another try.
    double marks[kSelectionCapacity];
    for (int i = 0; i < kSelectionCapacity; ++i) marks[i] = g_selectionList[i].ra;
    // The whole text is gathered first, so that a single write decides between success and
    // failure.
    std::string out;
    int written = 0;
    for (int n = 0; n < kSelectionCapacity; ++n) {
        int index = n;
        // Each pass takes the smallest mark below 360, the lower slot on a tie. Empty slots, at 0,
        // come up first and use a pass each; 100 passes are enough because each retires one slot.
        // Marks 0, 200, 0, 50 write slot 3, then slot 1.
        if (byRA) {
            index = -1;
            for (int i = 0; i < kSelectionCapacity; ++i)
                if (marks[i] < 360.0 && (index < 0 || marks[i] < marks[index])) index = i;
            if (index < 0) break;
        }
        // Matters in list order only; the search above never returns a slot at 360.
        if (marks[index] == 360.0) continue;
        if (marks[index] == 0.0) {
            marks[index] = 360.0;
            continue;
        }
        const SelectionEntry& e = g_selectionList[index];
        ++written;
        int16_t x = 0, y = 0;
        sky_to_screen(e.ra, e.decl, &x, &y);
        gfx_circle(x, y, 6);
        if (byRA) {
            gfx_set_text_style(kSmallFont, kHorizDir, 4);
            // Numbers cycle through three heights to keep close ones apart: 1 at y - 12, 2 at y -
            // 4, 3 at y - 20.
            gfx_out_text_xy(x - 20, y - 20 + 8 * (written % 3), info_text("%d", written).c_str());
            gfx_set_text_style(kDefaultFont, kHorizDir, 1);
        }
        out += entry_line(e);
        marks[index] = 360.0;
    }

    // Cleared so that an old error is not reported as the reason for this write.
    errno = 0;
    int ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The call stands left of && so that it runs even after a failed write; the same holds for
    // fclose below.
    ok = std::fflush(f) == 0 && ok;
    // Saved now because fclose may change errno.
    const int writeErrno = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        const int reason = writeErrno ? writeErrno : errno;
        report_write_failure(name, reason ? std::strerror(reason) : "write error");
        return -1;
    }
    // Also marks the empty slots passed over; offer makes a slot pending again by storing a new
    // entry in it.
    for (int i = 0; i < kSelectionCapacity; ++i)
        if (marks[i] == 360.0) g_selectionList[i].ra = 360.0;

    text_goto(10, 1);
    delay_ms(1000);
    text_clear();
    std::fputc(7, stdout);
    std::fflush(stdout);
    return 1;
}
