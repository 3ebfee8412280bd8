// The object list of zeda-chart: what the chart just drawn shows, from the
// catalogue tables. After the reading pass every stored object was drawn
// as it was read (the bright-star table holds the whole file: those in the
// field window are drawn); after a redraw from the tables (a wide or a mono
// chart) the plotters' rule holds (on the chart, stars no fainter than the
// limit).
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/orbit_readers.h"
#include "catalog/bright_star_reader.h"
#include "catalog/records.h"
#include "chart/plot_labels.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tools/chart/chart_tool.h"

namespace {

// Stands for a missing magnitude, which row prints as "-". It must stay outside the values the
// catalogues store, since row tests every magnitude against it.
constexpr int kNoMagnitude = 100000;

// Collects the whole list: row appends to it and chart_object_list empties it first, so only one
// list can be built at a time.
std::string out;

// R.A. (degrees) as hh:mm:ss.ss, rounded to the printed hundredth.
std::string ra_text(double raDeg) {
    // fmod keeps the sign of its argument, so -10 stays -10 here and the next line turns it into
    // 350.
    raDeg = std::fmod(raDeg, 360.0);
    if (raDeg < 0) raDeg += 360.0;
    // Counts hundredths of a second, 360000 to the hour, and rounds once before splitting, so the
    // seconds can never print as 60.00. For 10.5 degrees: 0.7 hours, 252000, printed 00:42:00.00.
    long cs = std::lround(raDeg / 15.0 * 360000.0);
    // Rounding can reach a full day: 359.99999 degrees gives 8640000, which becomes 00:00:00.00
    // and not 24:00:00.00.
    if (cs >= 24L * 360000) cs -= 24L * 360000;
    char t[32];
    std::snprintf(t, sizeof t, "%02ld:%02ld:%05.2f", cs / 360000, cs / 6000 % 60, static_cast<double>(cs % 6000) / 100.0);
    return t;
}

// Decl. (degrees) as +dd:mm:ss.s.
std::string decl_text(double declDeg) {
    // Counts tenths of an arc second, 36000 to the degree. The sign is printed from the original
    // value, since the whole degrees lose it: -0.5 gives 18000 and prints as -00:30:00.0.
    const long ts = std::lround(std::fabs(declDeg) * 36000.0);
    char t[32];
    std::snprintf(t, sizeof t, "%c%02ld:%02ld:%04.1f", declDeg < 0 ? '-' : '+', ts / 36000, ts / 600 % 60,
                  static_cast<double>(ts % 600) / 10.0);
    return t;
}

// A record's text field without trailing blanks.
std::string field(const char* text, size_t width) {
    std::string s;
    // Stops at the width or at a zero byte, whichever comes first, so a name that fills its field
    // needs no terminator. Leading blanks are dropped below as well.
    for (size_t i = 0; i < width && text[i]; ++i) s.push_back(text[i]);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

std::string number(const char* prefix, long n) { return prefix + std::to_string(n); }

// magnitude in units of 1/per (tenths: per 10), or kNoMagnitude.
void row(const char* catalogue, const std::string& designation, double ra, double dec, int mag, int per,
         int x, int y) {
    char m[16] = "-";
    // The divisor also sets the decimals: 523 per 100 prints 5.23, and 52 per 10 prints 5.2.
    if (mag != kNoMagnitude) std::snprintf(m, sizeof m, per == 100 ? "%.2f" : "%.1f", mag / static_cast<double>(per));
    char pixel[32];
    std::snprintf(pixel, sizeof pixel, "%d\t%d", x, y);
    // The order of the columns must match the heading line written by chart_object_list; pixel
    // already holds x and y with a tab between them.
    out += std::string(catalogue) + '\t' + designation + '\t' + ra_text(ra) + '\t' + decl_text(dec) + '\t' + m +
           '\t' + pixel + '\n';
}

// Set when the chart was redrawn from the tables (wide or mono).
bool g_redrawn = false;
bool redrawn() { return g_redrawn; }

// The pixel of a stored position and whether the chart shows it there.
bool shown(double ra, double dec, int mag10, bool star, int* x, int* y) {
    // The pixel is stored even when the answer is false. mag10 is in tenths and counts only for
    // stars after a redraw; other objects pass 0 and are judged by position alone.
    int16_t px = 0, py = 0;
    sky_to_screen(ra, dec, &px, &py);
    *x = px;
    *y = py;
    if (!redrawn()) return true;
    if (star && mag10 > g_settings.limitingMag10) return false;
    return plot_on_chart(px, py);
}

// Calls describe with each index of a catalogue that is switched on and has a table; describe
// itself decides, through shown, whether a row is written.
template <typename Table, typename Describe>
void stars(CatalogId id, const Table& t, Describe describe) {
    if (!g_settings.display[id] || !t.records) return;
    for (int i = 0; i < t.count; ++i) describe(i);
}

// Kept apart from the other star catalogues because its table reaches beyond the field: each
// record has to be tested for position here, even after the reading pass.
void bright_stars() {
    const auto& t = g_brightStarTable;
    if (!g_settings.display[kYcbs] || !t.records) return;
    const ChartSettings& s = g_settings;
    int32_t cRa = 0, cDec = 0;
    double raScale = 0, decScale = 0;
    // The redraw places these stars by a linear formula on a simple map with a half range above 5
    // degrees. The list has to choose the same way, or its pixels could differ from the picture.
    const bool fast = s.mapType == kMapSimple && s.halfRange > 5.0;
    if (redrawn() && fast) linear_to_screen_setup(&cRa, &cDec, &raScale, &decScale);
    // The R.A. and Decl. limits serve as a quick filter only when the field does not cross 0h and
    // stays between -70 and +70 degrees; elsewhere the pixel test alone decides. Records hold R.A.
    // in 1/40 degree and Decl. in arc minutes, so a raMin of 83.5 is compared as 3340.
    const bool window = !s.raWraps && s.declMin > -70.0 && s.declMax < 70.0;
    for (int i = 0; i < t.count; ++i) {
        const BrightStarRecord& r = t.records[i];
        int16_t x = 0, y = 0;
        if (!redrawn()) {
            if (!bright_star_drawn_at(r.ra, r.dec, &x, &y)) continue;
        } else {
            // As the redraw plots them (chart/star_plotters.cpp).
            if (window && (r.ra < static_cast<int32_t>(s.raMin * 40) || r.ra > static_cast<int32_t>(s.raMax * 40) ||
                           r.dec < static_cast<int32_t>(s.declMin * 60) || r.dec > static_cast<int32_t>(s.declMax * 60)))
                continue;
            // A star exactly at the limiting magnitude is kept, as in shown.
            if (r.mag > s.limitingMag10) continue;
            if (fast)
                linear_to_screen(r.ra, r.dec, cRa, cDec, raScale, decScale, &x, &y);
            else
                sky_to_screen(r.ra / 40.0, r.dec / 60.0, &x, &y);
            if (!plot_on_chart(x, y)) continue;
        }
        // The number is the record's place in the table counted from 1, so skipped stars still use
        // up their numbers.
        row("YCBS", number("YCBS ", i + 1), r.ra / 40.0, r.dec / 60.0, r.mag, 10, x, y);
    }
}

// Serves the catalogues whose positions are integers in units of 1e-7 degree: 836330000 is 83.633.
// The catalogue number sits in the parallel table at the same index as the plot record.
template <typename Table>
void astrometric(CatalogId id, const char* name, const char* prefix, const Table& t) {
    stars(id, t, [&](int i) {
        const StarPlotRecord& r = t.records[i];
        const double ra = r.ra / 1e7, dec = r.dec / 1e7;
        int x, y;
        if (shown(ra, dec, r.mag, true, &x, &y)) row(name, number(prefix, t.parallel[i].number), ra, dec, r.mag, 10, x, y);
    });
}

// Non-stellar tables with float positions.
template <typename Table, typename Name, typename Mag>
void objects(CatalogId id, const char* name, const Table& t, Name designation, Mag magnitude, int per) {
    // designation and magnitude are called on the record only once shown accepts it; per gives the
    // unit of what magnitude returns.
    if (!g_settings.display[id] || !t.records) return;
    for (int i = 0; i < t.count; ++i) {
        const auto& r = t.records[i];
        int x, y;
        if (shown(r.ra, r.dec, 0, false, &x, &y)) row(name, designation(r), r.ra, r.dec, magnitude(r), per, x, y);
    }
}

}  // namespace

// Call it after the chart is drawn and before settings or tables change, since it recomputes
// pixels from the current ones. The argument must tell truly whether the last drawing came from
// the tables, because it selects the filters.
std::string chart_object_list(int redrawnFromTables) {
    const ChartSettings& s = g_settings;
    g_redrawn = redrawnFromTables != 0;
    out.clear();
    const char* const equinox[] = {"orig", "1950", "2000", "date"};
    const char* const map[] = {"simple", "ortho", "radial", "para"};
    char head[256];
    // halfRange is doubled to give the full width. The masks with 3 keep both indices within the
    // four names.
    std::snprintf(head, sizeof head,
                  "# zeda-chart: centre %s %s, range %.4f deg, map %s, equinox %s, JD %.6f, %s chart\n"
                  "# catalogue\tdesignation\tR.A.\tDecl.\tmag\tx\ty\n",
                  ra_text(s.centerRA).c_str(), decl_text(s.centerDecl).c_str(), s.halfRange * 2.0,
                  map[s.mapType & 3], equinox[s.equinox & 3], s.chartJD, s.wideChart ? "wide" : "atlas");
    out += head;

    // The order of the calls from here on is the order of the catalogues in the list.
    bright_stars();
    // No catalogue number is read for these stars, so all their rows carry the same designation
    // and differ by position and magnitude.
    stars(kSkycat, g_skycatTable, [](int i) {
        const SkycatRecord& r = g_skycatTable.records[i];
        const double ra = r.ra / 1e7, dec = r.dec / 1e7;
        int x, y;
        if (shown(ra, dec, r.mag, true, &x, &y)) row("SKYCAT", "Sky Catalogue 2000", ra, dec, r.mag, 10, x, y);
    });
    astrometric(kPpm, "PPM", "PPM ", g_ppmTable);
    astrometric(kAcrs, "ACRS", "ACRS ", g_acrsTable);
    astrometric(kSaoJ2000, "SAOJ2000", "SAOJ ", g_saoJ2000Table);
    astrometric(kSao, "SAO", "SAO ", g_saoTable);
    astrometric(kAgk3, "AGK3", "AGK3 ", g_agk3Table);
    stars(kGsc, g_gscTable, [](int i) {
        const GscPlotRecord& r = g_gscTable.records[i];
        const GscIdRecord& id = g_gscTable.parallel[i];
        const double ra = r.ra / 1e7, dec = r.dec / 1e7;
        int x, y;
        // Magnitudes here are in hundredths: 1234 becomes 123 for the test against the limit in
        // tenths, while the row prints 12.34.
        if (shown(ra, dec, r.mag / 10, true, &x, &y))
            row("GSC", "GSC " + std::to_string(id.smallRegion) + "-" + std::to_string(id.number), ra, dec, r.mag,
                100, x, y);
    });
    // A stored magnitude of 0 counts as none here and prints as "-".
    objects(kNgcIc, "NGC/IC", g_ngcTable,
            [](const NgcRecord& r) { return number(r.letter == 'I' ? "IC " : "NGC ", r.number); },
            [](const NgcRecord& r) { return r.mag ? static_cast<int>(r.mag) : kNoMagnitude; }, 10);
    objects(kRngc, "RNGC", g_rngcTable,
            [](const RngcRecord& r) {
                std::string d = number("RNGC ", r.number);
                // A code above the blank character is a suffix letter or sign: number 1234 with
                // code A gives "RNGC 1234A".
                if (r.code > ' ') d.push_back(static_cast<char>(r.code));
                return d;
            },
            [](const RngcRecord& r) { return static_cast<int>(r.mag); }, 10);
    objects(kGcvs4, "GCVS4", g_gcvsTable, [](const GcvsRecord& r) { return field(r.name, 8); },
            [](const GcvsRecord& r) { return static_cast<int>(r.maxMag); }, 10);
    objects(kNsv, "NSV", g_nsvTable, [](const NsvRecord& r) { return number("NSV ", r.number); },
            [](const NsvRecord& r) { return static_cast<int>(r.maxMag); }, 10);
    objects(kUgc, "UGC", g_ugcTable, [](const UgcRecord& r) { return number("UGC ", r.number); },
            [](const UgcRecord& r) { return static_cast<int>(r.mag); }, 10);
    objects(kEso, "ESO", g_esoTable, [](const EsoRecord& r) { return "ESO " + field(r.name, 10); },
            [](const EsoRecord& r) { return static_cast<int>(r.mag); }, 100);
    objects(kMercg, "MERCG", g_mercgTable, [](const MercgRecord& r) { return "MERCG " + field(r.name, 11); },
            [](const MercgRecord& r) { return static_cast<int>(r.mag); }, 100);
    objects(kPln, "PLN", g_plnTable, [](const PlnRecord& r) { return "PLN " + field(r.name, 8); },
            [](const PlnRecord& r) { return static_cast<int>(r.mag); }, 10);
    objects(kQso, "QSO", g_qsoTable, [](const QsoRecord& r) { return "QSO " + field(r.name, 11); },
            [](const QsoRecord& r) { return static_cast<int>(r.mag); }, 10);
    // These records give no magnitude, so the unit passed last has no effect; the same holds for
    // the two infrared tables below.
    objects(kR4c, "R4C", g_r4cTable, [](const R4cRecord& r) { return "RADIO4C " + field(r.name, 6); },
            [](const R4cRecord&) { return kNoMagnitude; }, 10);
    objects(kSss, "SSS", g_sssTable, [](const IrasRecord& r) { return "IRASSSS " + field(r.name, 9); },
            [](const IrasRecord&) { return kNoMagnitude; }, 10);
    objects(kPsc, "PSC", g_pscTable, [](const IrasRecord& r) { return "IRASPSC " + field(r.name, 10); },
            [](const IrasRecord&) { return kNoMagnitude; }, 10);
    // The designation is built from the spectral type, so several rows can share it.
    objects(kAns, "ANS", g_ansTable, [](const AnsRecord& r) { return "ANS " + field(r.spectralType, 2); },
            [](const AnsRecord& r) { return static_cast<int>(r.mag); }, 100);

    // Comets and minor planets: drawn wherever they land on the chart.
    auto orbit = [](CatalogId id, const char* name, const auto& t, auto designation) {
        // Unlike shown, this tests the chart area after either kind of drawing and never applies
        // the limiting magnitude, so faint objects are listed too.
        if (!g_settings.display[id] || !t.records) return;
        for (int i = 0; i < t.count; ++i) {
            const auto& r = t.records[i];
            int16_t x = 0, y = 0;
            sky_to_screen(r.ra, r.dec, &x, &y);
            if (plot_on_chart(x, y)) row(name, designation(r), r.ra, r.dec, r.mag, 10, x, y);
        }
    };
    orbit(kMpla, "MPLA", g_mplaTable, [](const MplaRecord& r) { return number("No.", r.number) + " " + field(r.name, 16); });
    orbit(kUnmp, "UNMP", g_unmpTable, [](const UnmpRecord& r) { return field(r.name, 16); });
    orbit(kComet, "COMET", g_cometTable, [](const CometRecord& r) {
        // The name follows the designation in brackets; when it is blank the brackets are left out
        // as well.
        const std::string name = field(r.name, 28);
        return field(r.designation, 11) + (name.empty() ? "" : "(" + name + ")");
    });
    orbit(kMplaId, "Mpla.id", g_mplaIdTable, [](const MplaIdRecord& r) { return number("No.", r.number); });
    orbit(kUnmpId, "Unmp.id", g_unmpIdTable, [](const UnmpIdRecord& r) { return field(r.name, 5); });
    orbit(kCometId, "Comet.id", g_cometIdTable, [](const CometIdRecord& r) { return field(r.name, 10); });
    orbit(kMplaEph, "Mpla.eph", g_mplaEphTable, [](const MinorPlanetEphRecord& r) { return field(r.name, 5); });
    orbit(kUnmpEph, "Unmp.eph", g_unmpEphTable, [](const MinorPlanetEphRecord& r) { return field(r.name, 5); });
    orbit(kCometEph, "Comet.eph", g_cometEphTable, [](const CometEphRecord& r) { return field(r.name, 5); });
    return out;
}
