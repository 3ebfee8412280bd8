// The command line of zeda-chart.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "tools/chart/chart_tool.h"
#include "ui/clock_text.h"

namespace {

// An unsigned decimal number (digits, at most one point) at text[*pos].
int take_number(const std::string& text, size_t* pos, double* value, int* hasFraction) {
    // On success *pos stands on the first character after the number, so the caller can look at
    // the separator there. For "35m17s" from 0 it reads 35 and leaves *pos at the "m".
    const size_t start = *pos;
    size_t digits = 0;
    *hasFraction = 0;
    while (*pos < text.size() && (std::isdigit(static_cast<unsigned char>(text[*pos])) || text[*pos] == '.')) {
        if (text[*pos] == '.') {
            // A second point ends the whole parse and not just the number: "1.2.3" is refused,
            // never read as 1.2 with ".3" left over.
            if (*hasFraction) return 0;
            *hasFraction = 1;
        } else {
            ++digits;
        }
        ++*pos;
    }
    // A lone "." or a missing number, as in "5h:", ends here. What passes holds digits and at most
    // one point, so strtod below meets no sign, exponent or hex form.
    if (digits == 0) return 0;
    *value = std::strtod(text.substr(start, *pos - start).c_str(), nullptr);
    return 1;
}

// Up to three fields "W[u1]M[u2]S[u3]" or "W:M:S"; only the last may have a
// fraction and minutes and seconds stay below 60. units are the letters of
// the three fields ("hms" or "dms"); signed allows a leading sign.
int parse_sexagesimal(const std::string& raw, const char* units, int degreeMarks, int signedValue, double* out) {
    // "°" (UTF-8) reads as the unit of whole degrees.
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i) {
        // The test of i + 1 keeps a text that ends in the first byte of the pair from being read
        // past its end. The extra step skips the second byte, so the mark becomes a single "d".
        if (degreeMarks && i + 1 < raw.size() && raw[i] == '\xC2' && raw[i + 1] == '\xB0') {
            text.push_back('d');
            ++i;
        } else {
            text.push_back(raw[i]);
        }
    }
    size_t pos = 0;
    // The sign is kept apart from the fields and applied to the finished sum. "-0:30" thus gives
    // -0.5, where a sign held by the first field would be lost in its zero.
    double sign = 1.0;
    if (signedValue && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') sign = -1.0;
        ++pos;
    }
    double fields[3] = {0, 0, 0};
    int style = 0;  // 1 colons, 2 unit letters
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        int fraction = 0;
        if (!take_number(text, &pos, &fields[k], &fraction)) return 0;
        count = k + 1;
        // The first field has no limit here: "75" passes, and the callers check the range of the
        // result.
        if (k > 0 && fields[k] >= 60.0) return 0;
        // The text may end without a unit after any field, so "5", "5:35" and "5h35" are complete;
        // fields not reached stay 0.
        if (pos == text.size()) break;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
        // A unit counts only in its own place: "35m" alone fails because the first field expects
        // units[0].
        const bool unit = c == units[k] || (degreeMarks && k == 1 && c == '\'') || (degreeMarks && k == 2 && c == '"');
        // The first separator fixes the style and the later ones must agree, so "5h35:17" and
        // "5:35m" are both refused. No colon may follow the third field.
        if (c == ':' && style != 2 && k < 2) {
            style = 1;
        } else if (unit && style != 1) {
            style = 2;
        } else {
            return 0;
        }
        ++pos;
        if (pos == text.size()) {
            if (style == 1) return 0;  // "5:" says nothing more
            break;
        }
        // Text still follows here, so this field is not the last: "5.5h" left the loop above with
        // 5.5, while "5.5h30m" is refused.
        if (fraction) return 0;  // a fraction only in the last field
    }
    // The loop also ends after three fields with text left over, as in "5h35m17s9".
    if (pos != text.size()) return 0;
    (void)count;
    // In seconds first, so that whole values give the double nearest the
    // decimal one (5:36 is 5.6).
    *out = sign * ((fields[0] * 3600.0 + fields[1] * 60.0 + fields[2]) / 3600.0);
    return 1;
}

// A plain decimal number, all of text.
int parse_decimal(const std::string& text, double* out) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, which refuses "2.5deg". A number too large
    // for a double, such as "1e999", comes back infinite and is refused too.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return 0;
    if (text.find_first_of("xXnNiI") != std::string::npos) return 0;  // no hex, inf or nan
    *out = v;
    return 1;
}

// Only a is folded to lower case, so b must be given in lower case. Both must end together: "sim"
// does not match "simple".
int lower_equals(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return 0;
    return i == a.size() && b[i] == '\0';
}

}  // namespace

// No sign is accepted, so a caller needs to check only the upper limit.
int parse_hours(const std::string& text, double* hours) { return parse_sexagesimal(text, "hms", 0, 0, hours); }

int parse_degrees(const std::string& text, double* degrees) {
    return parse_sexagesimal(text, "dms", 1, 1, degrees);
}

const char* chart_usage() {
    return "usage: zeda-chart [--ini FILE] [--center RA DEC] [--range DEGREES] [--map simple|ortho|radial|para]\n"
           "                  [--equinox 1950|2000|date|orig] [--date \"YYYY-MM-DD HH:MM:SS\"] [--site LON LAT]\n"
           "                  [--limit MAG] [--wide] [--mono] [--set KEY=VALUE]... [--scale N] [--chart-only]\n"
           "                  [--list FILE.txt] --out FILE.png\n"
           "  RA as 5h35m17s, 5:35:17 or hours; DEC, LON, LAT as -5d23m, -5:23 or degrees (LON east positive).\n"
           "  The date is UTC (default: now). Settings come from zeda.ini (or --ini FILE), then the options.\n";
}

// Options are stored in *req as they are read. After a 0 it may hold the options before the faulty
// one, so it is meant for use only when the result is 1. argv[0] must be present, since the copy
// starts behind it.
int parse_chart_arguments(int argc, char** argv, ChartRequest* req, std::string* message) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before anything is parsed, so a request for help wins over mistakes elsewhere on
    // the line.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return -1;
    auto fail = [message](const std::string& m) {
        *message = m;
        return 0;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::vector<std::string> values;
        // The split is at the first "=", so "--set=KEY=VALUE" gives the name "--set" and the value
        // "KEY=VALUE", whose own "=" is left for the --set branch.
        const size_t eq = name.find('=');
        const bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            values.push_back(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        int wanted = 1;
        if (name == "--center" || name == "--site") wanted = 2;
        if (name == "--wide" || name == "--mono" || name == "--chart-only") wanted = 0;
        // A new option needs an entry here as well as a branch below, and a line above if it takes
        // other than one value.
        const char* const known[] = {"--out", "--list", "--ini", "--center", "--range", "--map", "--equinox",
                                     "--date", "--site", "--limit", "--wide", "--mono", "--set", "--scale",
                                     "--chart-only"};
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || name == k;
        if (!isKnown) return fail("unknown option '" + args[i] + "'");
        if (wanted == 0 && inlineValue) return fail(name + " takes no value");
        if (wanted == 2 && inlineValue) return fail(name + " wants two values, written apart");
        // The next argument is taken whatever it looks like. A leading "-" must not end the
        // search, or "--center 5h35m -5d23m" would lose its declination. Moving i here keeps the
        // outer loop from reading the value as an option.
        while (static_cast<int>(values.size()) < wanted) {
            if (i + 1 >= args.size()) return fail(name + (wanted == 2 ? " wants two values" : " wants a value"));
            values.push_back(args[++i]);
        }
        const std::string v = values.empty() ? std::string() : values[0];
        if (name == "--out") {
            if (v.empty()) return fail("--out wants a file name");
            req->out = v;
        } else if (name == "--list") {
            if (v.empty()) return fail("--list wants a file name");
            req->list = v;
        } else if (name == "--ini") {
            req->ini = v;
        } else if (name == "--center") {
            double h = 0, d = 0;
            // 24h itself is refused, being 0h again. The parse stands first, so h is compared only
            // once it has been read.
            if (!parse_hours(values[0], &h) || h >= 24.0)
                return fail("--center: R.A. '" + values[0] + "' is not 0h..24h as 5h35m17s, 5:35:17 or 5.588");
            if (!parse_degrees(values[1], &d) || std::fabs(d) > 90.0)
                return fail("--center: Decl. '" + values[1] + "' is not -90..+90 as -5d23m, -5:23 or -5.38");
            req->haveCenter = 1;
            // One hour is 15 degrees: 5h35m17s is 20117 seconds, or 5.58806 hours, and is stored
            // as about 83.8208.
            req->centerRaDeg = h * 15.0;
            req->centerDeclDeg = d;
        } else if (name == "--range") {
            double r = 0;
            if (!parse_decimal(v, &r) || r <= 0.0 || r > 360.0)
                return fail("--range wants degrees above 0 and up to 360, got '" + v + "'");
            req->haveRange = 1;
            req->rangeDeg = r;
        } else if (name == "--map") {
            const char* const maps[] = {"simple", "ortho", "radial", "para"};
            req->mapType = -1;
            // The index in maps is the number stored, so the order of the names must stay that of
            // MapType.
            for (int m = 0; m < 4; ++m)
                if (lower_equals(v, maps[m])) req->mapType = m;
            if (req->mapType < 0) return fail("--map wants simple, ortho, radial or para, got '" + v + "'");
        } else if (name == "--equinox") {
            if (v == "1950") req->equinox = kEquinox1950;
            else if (v == "2000") req->equinox = kEquinox2000;
            else if (lower_equals(v, "date")) req->equinox = kEquinoxDate;
            else if (lower_equals(v, "orig")) req->equinox = kEquinoxOrig;
            else return fail("--equinox wants 1950, 2000, date or orig, got '" + v + "'");
        } else if (name == "--date") {
            if (parse_clock_text(v, &req->date) != 1)
                return fail("--date wants a UTC date that exists as \"YYYY-MM-DD HH:MM:SS\", got '" + v + "'");
            req->haveDate = 1;
        } else if (name == "--site") {
            double lon = 0, lat = 0;
            // Up to a full turn either way is accepted, so 350 and -10 both pass; the value is
            // stored as written, not brought into one range.
            if (!parse_degrees(values[0], &lon) || std::fabs(lon) > 360.0)
                return fail("--site: longitude '" + values[0] + "' is not degrees (east positive)");
            if (!parse_degrees(values[1], &lat) || std::fabs(lat) > 90.0)
                return fail("--site: latitude '" + values[1] + "' is not -90..+90 degrees");
            req->haveSite = 1;
            req->longitudeDeg = lon;
            req->latitudeDeg = lat;
        } else if (name == "--limit") {
            double m = 0;
            if (!parse_decimal(v, &m) || m < -30.0 || m > 30.0)
                return fail("--limit wants a magnitude (-30..30), got '" + v + "'");
            req->haveLimit = 1;
            // The limit is kept in whole tenths and rounded, not cut: 6.47 becomes 65, and -1.46
            // becomes -15.
            req->limitMag10 = static_cast<int>(std::lround(m * 10.0));
        } else if (name == "--set") {
            const size_t e = v.find('=');
            // The key must not be empty, but the value may be: "KEY=" gets past this line and is
            // refused below only when the key is a switch.
            if (e == std::string::npos || e == 0) return fail("--set wants KEY=VALUE, got '" + v + "'");
            const std::string key = v.substr(0, e), value = v.substr(e + 1);
            if (configuration_switch_key(key) && !lower_equals(value, "on") && !lower_equals(value, "off"))
                return fail("--set " + key + " wants ON or OFF, got '" + value + "'");
            // The whole text is kept and repeated keys are not merged, so the order of the command
            // line is preserved for whoever applies them.
            req->settings.push_back(v);
        } else if (name == "--scale") {
            double s = 0;
            // The comparison with floor refuses 1.5 but lets "2.0" through, and the cast below is
            // then exact.
            if (!parse_decimal(v, &s) || s != std::floor(s) || s < 1 || s > 8)
                return fail("--scale wants a whole number 1..8, got '" + v + "'");
            req->scale = static_cast<int>(s);
        } else if (name == "--wide") {
            req->wide = 1;
        } else if (name == "--mono") {
            req->mono = 1;
        } else {
            // Only --chart-only is left by now, because unknown names were refused above. A name
            // added to known without its own branch would end up here.
            req->chartOnly = 1;
        }
    }
    // Checked after the loop, since --out may stand anywhere on the line.
    if (req->out.empty()) return fail("--out FILE.png is needed");
    return 1;
}
