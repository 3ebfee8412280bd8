// zeda-pack: text catalogue files to compact binary files and zone files.
#include "tools/pack/zeda_pack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/astrometric_layouts.h"
#include "ui/dos_files.h"

namespace {

// One text input of a catalogue and the zone its stars go to.
struct Input {
    const char* file;
    // With 1 added, a star of k = 10 in the PPM south file goes to zone 11; with 0 added, one of k
    // = 10 in the north file stays in zone 10. The clamp then keeps each file inside its own
    // range, so a north star of k = 11 also lands in 10.
    int zoneAdd;  // zone = k(dec) + zoneAdd, clamped to [zoneMin, zoneMax]
    int zoneMin, zoneMax;
};

struct Output {
    std::string name;
    std::string bytes;
};

struct Packing {
    // Sized before parsing, because parse_input indexes it directly: an Input's zoneMax must be
    // below this size.
    std::vector<std::vector<CompactStar>> zones;  // by zone of the table
    long fillLines = 0;                           // input lines no field selects
};

std::string join(const std::string& dir, const std::string& name) { return dir.empty() ? name : dir + "/" + name; }

// Text lines of a file with their line ends removed; 0 when it does not open.
int read_lines(const std::string& path, std::vector<std::string>* lines, std::vector<bool>* crlf) {
    DosFile f;
    if (!dos_open(&f, path, "rb")) return 0;
    std::string line;
    // The line end comes off in two steps, LF and then CR, so files with either kind of line end
    // give the same text and pass the same width check.
    while (dos_read_line(&f, &line, 4096)) {
        bool cr = false;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            cr = true;
        }
        // Ends the file only when the mark stands alone on its line; what follows it is not read.
        if (line == "\x1a") break;  // a DOS end-of-file mark
        lines->push_back(line);
        crlf->push_back(cr);
    }
    dos_close(&f);
    return 1;
}

// Scales a parsed star to the integers of a record: R.A. in 1/240000 degree (0.001 s of time), Dec
// in 1/360000 degree (0.01"). An R.A. of -0.5 is first brought to 359.5, which gives 86280000; a
// negative one could not be held in the unsigned field.
CompactStar compact_from(const AstrometricStar& s) {
    CompactStar c{};
    double ra = std::fmod(s.ra, 360.0);
    if (ra < 0) ra += 360.0;
    c.ra = static_cast<uint32_t>(std::llround(ra * 240000.0));
    c.dec = static_cast<int32_t>(std::llround(s.dec * 360000.0));
    c.mag = static_cast<uint8_t>(s.mag10);
    c.spectral = s.spectral;
    c.pmRA = s.pmRA;
    c.pmDec = s.pmDec;
    c.remarks = s.remarks;
    return c;
}

// Parses one input file into the zones; 0 with error set on a bad line.
int parse_input(const std::string& path, const std::string& shownName, AstrometricLayout layout, const Input& in,
                Packing* p, std::string* error) {
    std::vector<std::string> lines;
    std::vector<bool> crlf;
    // -1 means the file did not open. Callers pass over such a file and fail only when none of the
    // catalogue's files was found.
    if (!read_lines(path, &lines, &crlf)) return -1;
    // The layout's line length counts CR and LF, which read_lines has removed.
    const size_t chars = static_cast<size_t>(layout_line_bytes(layout) - 2);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The fields sit at fixed columns, so a line of another length would be read from the
        // wrong places. One such line stops the whole packing before any output is written, and an
        // empty line counts as one.
        if (lines[i].size() != chars) {
            *error = shownName + " line " + std::to_string(i + 1) + ": " + std::to_string(lines[i].size()) +
                     " characters, the layout has " + std::to_string(chars);
            return 0;
        }
        AstrometricStar s;
        layout_parse_line(layout, lines[i] + "\n", &s);
        // Must come before the range test below: a Dec that is not a number would fail that test
        // as well and be skipped as a fill line instead of being reported.
        if (!std::isfinite(s.ra) || !std::isfinite(s.dec)) {
            *error = shownName + " line " + std::to_string(i + 1) + ": no position";
            return 0;
        }
        if (!(std::fabs(s.dec) <= 90.0)) {
            ++p->fillLines;
            continue;
        }
        const int zone = std::clamp(astrometric_zone(s.dec) + in.zoneAdd, in.zoneMin, in.zoneMax);
        p->zones[static_cast<size_t>(zone)].push_back(compact_from(s));
    }
    return 1;
}

// Encodes the stars back to back at a fixed stride, so record i starts at byte i * recordBytes.
// The same stars can be written at either record size.
std::string bytes_of(const std::vector<CompactStar>& stars, long recordBytes) {
    std::string out(static_cast<size_t>(recordBytes) * stars.size(), '\0');
    for (size_t i = 0; i < stars.size(); ++i)
        compact_encode(stars[i], recordBytes, reinterpret_cast<unsigned char*>(&out[i * static_cast<size_t>(recordBytes)]));
    return out;
}

// Records the table reserves for zone k, the distance to the next zone's start. The last zone has
// no next start and gives -1, meaning no limit and no fill.
long zone_room(const ZoneTable& t, int k) { return k + 1 < t.zones ? t.start[k + 1] - t.start[k] : -1; }

// Zone k's records: fill up to its table size, then its stars by R.A.
std::vector<CompactStar> zone_records(const ZoneTable& t, int k, const std::vector<CompactStar>& stars, long* fill) {
    // The caller must have checked that the stars fit, or the fill count would turn negative and
    // become a huge size below. A zone with room for 100 and 97 stars gets 3 fill records, then
    // the 97 stars.
    const long room = zone_room(t, k);
    *fill = room < 0 ? 0 : room - static_cast<long>(stars.size());
    std::vector<CompactStar> out(static_cast<size_t>(*fill), compact_fill());
    out.insert(out.end(), stars.begin(), stars.end());
    return out;
}

// Works in two passes: every output is written in full under a temporary name before the first
// rename, so an error while writing leaves the existing files as they were. Returns 0, or 3 with
// error set.
int write_outputs(const std::string& outDir, const std::vector<Output>& outputs, std::string* error) {
    std::vector<std::string> temps;
    auto discard = [&]() {
        for (const std::string& t : temps) std::remove(t.c_str());
    };
    for (const Output& o : outputs) {
        const std::string temp = join(outDir, o.name + ".zeda-pack.tmp");
        FILE* f = std::fopen(temp.c_str(), "wb");
        if (f == nullptr) {
            *error = "cannot write " + temp;
            discard();
            return 3;
        }
        // Noted once the file exists, so discard removes just what this run created. The order
        // also matches outputs, which the rename loop relies on.
        temps.push_back(temp);
        const bool ok = std::fwrite(o.bytes.data(), 1, o.bytes.size(), f) == o.bytes.size();
        // fclose comes first in the test so that the file is closed even after a short write. Its
        // result counts because buffered bytes may reach the disk only then.
        if (std::fclose(f) != 0 || !ok) {
            *error = "cannot write " + temp;
            discard();
            return 3;
        }
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (std::rename(temps[i].c_str(), join(outDir, outputs[i].name).c_str()) != 0) {
            *error = "cannot rename " + temps[i];
            // Temporaries before i have already been renamed; only those from i on are left to
            // remove.
            for (size_t j = i; j < temps.size(); ++j) std::remove(temps[j].c_str());
            return 3;
        }
    }
    return 0;
}

// A zoned catalogue: inputs, their layout, the table, and the output names.
struct ZonedKind {
    std::vector<Input> inputs;
    const ZoneTable* table;
    const char* const* zoneNames;
    const char* singleName;
    const char* zonePrefix;
    // Applies to the single file only; zone files are written with kCompactBytes.
    long singleRecordBytes;
};

int pack_zoned(const ZonedKind& kind, const std::string& inDir, const std::string& outDir, PackForms forms,
               std::string* report, std::string* error) {
    Packing p;
    p.zones.resize(static_cast<size_t>(kind.table->zones));
    int found = 0;
    for (const Input& in : kind.inputs) {
        const std::string path = inDir + "\\" + in.file;
        AstrometricLayout layout = kLayoutPpm;
        if (std::string(in.file) == "SAO.TXT") {
            // The layout by the first line, as the reader decides it.
            std::vector<std::string> lines;
            std::vector<bool> crlf;
            // SAO.TXT is read here for the width of its first line and again in parse_input, which
            // holds every line to the layout chosen. An empty file has width 0 and is refused.
            if (!read_lines(path, &lines, &crlf)) continue;
            const size_t n = lines.empty() ? 0 : lines[0].size();
            if (n == 150)
                layout = kLayoutSaoLong;
            else if (n == 40)
                layout = kLayoutSaoShort;
            else {
                *error = std::string(in.file) + " line 1: " + std::to_string(n) + " characters, neither the long (150) nor the short (40) layout";
                return 2;
            }
        } else if (std::string(in.file) == "SAO.DAT") {
            layout = kLayoutSaoJ2000;
        }
        const int r = parse_input(path, in.file, layout, in, &p, error);
        if (r == 0) return 2;
        if (r > 0) ++found;
    }
    if (found == 0) {
        *error = "no text file of the catalogue in " + inDir;
        return 2;
    }
    const ZoneTable& t = *kind.table;
    for (int k = 0; k < t.zones; ++k) {
        auto& z = p.zones[static_cast<size_t>(k)];
        // Zones fill in input order, so each needs its own sort; stars of equal R.A. keep the
        // order of the text.
        std::stable_sort(z.begin(), z.end(), [](const CompactStar& a, const CompactStar& b) { return a.ra < b.ra; });
        const long room = zone_room(t, k);
        // Checked for all zones before any output is built, since one star too many would shift
        // every later zone in the single file off its table start.
        if (room >= 0 && static_cast<long>(z.size()) > room) {
            *error = "zone " + std::string(kind.zoneNames[k]) + " (" + std::to_string(k) + ") holds " +
                     std::to_string(z.size()) + " stars, the zone table gives it " + std::to_string(room);
            return 2;
        }
    }
    // The single file ends with the last zone that holds stars. Empty zones before it are still
    // written as fill, to keep the later ones in place.
    int lastUsed = 0;
    for (int k = 0; k < t.zones; ++k)
        if (!p.zones[static_cast<size_t>(k)].empty()) lastUsed = k;

    std::vector<Output> outputs;
    if (forms & kPackSingle) {
        Output single{kind.singleName, {}};
        // Starts at zone 0, which gets no stars from any input and is all fill. With each zone
        // padded to its room, zone k begins at record start[k] - start[0].
        for (int k = 0; k <= lastUsed; ++k) {
            long fill = 0;
            const auto records = zone_records(t, k, p.zones[static_cast<size_t>(k)], &fill);
            single.bytes += bytes_of(records, kind.singleRecordBytes);
            if (k > 0)
                *report += std::string(kind.singleName) + " zone " + kind.zoneNames[k] + " (" + std::to_string(k) +
                           "): " + std::to_string(p.zones[static_cast<size_t>(k)].size()) + " stars, " +
                           std::to_string(fill) + " fill\n";
        }
        outputs.push_back(single);
    }
    if (forms & kPackZones) {
        for (int k = 1; k < t.zones; ++k) {
            const auto& stars = p.zones[static_cast<size_t>(k)];
            long fill = 0;
            // A zone without stars becomes an empty file here, not a run of fill as in the single
            // file.
            const auto records = stars.empty() ? std::vector<CompactStar>{} : zone_records(t, k, stars, &fill);
            const std::string name = std::string(kind.zonePrefix) + "." + kind.zoneNames[k];
            outputs.push_back({name, bytes_of(records, kCompactBytes)});
            *report += name + " (" + std::to_string(k) + "): " + std::to_string(stars.size()) + " stars, " +
                       std::to_string(fill) + " fill\n";
        }
    }
    if (p.fillLines > 0) *report += "skipped " + std::to_string(p.fillLines) + " fill lines of the text files\n";
    return write_outputs(outDir, outputs, error);
}

// Packs each ACRS part into a file of its own, without zones or fill records. One part is enough;
// an absent one is passed over.
int pack_acrs(const std::string& inDir, const std::string& outDir, std::string* report, std::string* error) {
    std::vector<Output> outputs;
    for (int part = 1; part <= 2; ++part) {
        const std::string text = "ACRS" + std::to_string(part) + ".DAT";
        Packing p;
        p.zones.resize(19);
        const Input all{text.c_str(), 0, 0, 0};  // one zone: the file is sorted by R.A. as a whole
        const int r = parse_input(inDir + "\\" + text, text, kLayoutAcrs, all, &p, error);
        if (r == 0) return 2;
        if (r < 0) continue;
        auto& stars = p.zones[0];
        std::stable_sort(stars.begin(), stars.end(), [](const CompactStar& a, const CompactStar& b) { return a.ra < b.ra; });
        const std::string name = "ACRS" + std::to_string(part) + ".BIN";
        outputs.push_back({name, bytes_of(stars, kCompactBytes)});
        *report += name + ": " + std::to_string(stars.size()) + " stars\n";
    }
    if (outputs.empty()) {
        *error = "no text file of the catalogue in " + inDir;
        return 2;
    }
    return write_outputs(outDir, outputs, error);
}

}  // namespace

// Returns 0 when done, 1 for an unknown kind, 2 for input that is absent or malformed, and 3 when
// an output cannot be written.
int pack_catalogue(const std::string& kind, const std::string& inDir, const std::string& outDir, PackForms forms,
                   std::string* report, std::string* error) {
    if (kind == "ppm") {
        // North-file stars keep their zones 1..10 (S00 reaches to -2.5); the
        // south file's zones start at 11 ("S02").
        const ZonedKind ppm{{{"PPMNORTH.DAT", 0, 1, 10}, {"PPMSOUTH.DAT", 1, 11, 19}},
                            &kPpmBinaryZones, kPpmZoneNames, "PPM.BIN", "PPM", kCompactBytes};
        return pack_zoned(ppm, inDir, outDir, forms, report, error);
    }
    if (kind == "sao") {
        const ZonedKind sao{{{"SAO.TXT", 0, 1, 18}}, &kSaoZones, kSaoZoneNames, "SAO.BIN", "SAO", kCompactBytesSao};
        return pack_zoned(sao, inDir, outDir, forms, report, error);
    }
    // Shares the zone table and names with "sao" but differs in input layout, output names and the
    // record size of the single file.
    if (kind == "saoj2000") {
        const ZonedKind saoj{{{"SAO.DAT", 0, 1, 18}}, &kSaoZones, kSaoZoneNames, "SAOJ2000.BIN", "SAOJ2000",
                             kCompactBytes};
        return pack_zoned(saoj, inDir, outDir, forms, report, error);
    }
    if (kind == "acrs") return pack_acrs(inDir, outDir, report, error);
    *error = "unknown catalogue '" + kind + "' (ppm, sao, saoj2000 or acrs)";
    return 1;
}
