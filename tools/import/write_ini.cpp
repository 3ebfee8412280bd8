// zeda.ini for the imported data, the PROVENANCE record beside it, and the
// package name and version read from the unpacked tree.
#include <zlib.h>

#include <filesystem>

#include "tools/import/zeda_import.h"

namespace {

// Composes the texts that go with the imported catalogues and finds out which package they came
// from. ini_directory_value reduces the output directory to something the settings can hold, and
// zeda_ini_text puts that value under each directory key. provenance_text only formats the counts,
// signatures and licences it is handed, with fallback wording for several empty fields.
// read_package_version reads the name and version from the unpacked tree. None of these functions
// writes a file.
constexpr size_t kMaxDirectoryChars = 49;   // what a catalogue directory entry holds

std::string count_text(int value) { return std::to_string(value); }

}  // namespace

std::string ini_directory_value(const std::string& absoluteOutDir) {
    // A path of 49 characters is kept and one of 50 gives ".", the directory ZEDA runs in. It is
    // replaced whole, since a shortened path would name another directory.
    if (absoluteOutDir.empty() || absoluteOutDir.size() > kMaxDirectoryChars) return ".";
    for (char c : absoluteOutDir) {
        unsigned char u = static_cast<unsigned char>(c);
        // Refuses blanks, control characters and all bytes outside ASCII, so a path with an
        // accented letter in UTF-8 gives ".". In the settings ';' starts a comment and '=' ends a
        // key, so neither may occur in the value. The unsigned copy makes bytes from 0x80 up
        // compare as large numbers.
        if (u <= 0x20 || u >= 0x7F || c == ';' || c == '=') return ".";
    }
    return absoluteOutDir;
}

// Puts the value in unchecked, so it should come from ini_directory_value.
std::string zeda_ini_text(const std::string& directoryValue) {
    std::string text;
    text += "; ZEDA settings for the sky data made by zeda-import (see PROVENANCE).\n";
    text += "; Directories of the catalogue files (\".\": the directory ZEDA runs in).\n";
    // All catalogues are written to one directory, so the six keys share the value.
    for (const char* key : {"YCBSDIR", "SKYCATDIR", "NGCICDIR", "MPDIR", "UNMPDIR", "COMETDIR"})
        text += std::string(key) + "=" + directoryValue + "\n";
    text += "YCBS=ON\n";
    text += "SKYCAT=ON\n";
    text += "NGC/IC=ON\n";
    text += "Sun&Moon=ON\n";
    text += "Orbit_Equinox=2000\n";
    // These keys are written behind a ';' and stay without effect until the user removes it.
    text += "; Also made here; switch them on in the Data dialog or with these keys:\n";
    text += "; COMET=ON\n";
    text += "; MPLA=ON\n";
    text += "; UNMP=ON\n";
    return text;
}

// Reads no file and no clock; even the date of the run comes from info, so equal input gives equal
// text.
std::string provenance_text(const ProvenanceInfo& info) {
    const ImportCounts& c = info.counts;
    std::string t;
    t += "ZEDA sky data made by zeda-import\n";
    t += "Date of the run: " + info.runDateUtc + "\n";
    t += "Source package: " + (info.packageName.empty() ? std::string("unknown") : info.packageName);
    t += " " + (info.packageVersion.empty() ? std::string("(version unknown)") : info.packageVersion) + "\n";
    if (!info.debFile.empty()) t += "Package file: " + info.debFile + "\n";
    t += "Unpacked tree: " + info.sourceTree + "\n";
    t += "\nFiles and counts\n";
    t += "YCBS.BIN: " + count_text(c.ycbs) + " stars to V " + "6.5 of the " + count_text(c.starsRead) +
         " in stars.dat\n";
    t += "SKYCAT.DAT: " + count_text(c.skycat) + " stars to V 8.0 of the " + count_text(c.starsRead) +
         " in stars.dat\n";
    // The clause on values out of range appears only when there are such rows; the other counts
    // are printed even when 0.
    t += "NGC2000.DAT: " + count_text(c.ngcWritten) + " objects (" + count_text(c.ngcNgc) + " NGC, " +
         count_text(c.ngcIc) + " IC) of the " + count_text(c.ngcRows) + " rows of OpenNGC.kscat; " +
         count_text(c.ngcNotNgcIc) + " rows are neither NGC nor IC objects, " + count_text(c.ngcNoPosition) +
         " objects have no position" +
         (c.ngcBadRows > 0 ? ", " + count_text(c.ngcBadRows) + " have a value out of range" : std::string()) + "\n";
    t += "MPLA.DAT: " + count_text(c.mpla) + " numbered minor planets\n";
    t += "UNMP.DAT: " + count_text(c.unmp) + " unnumbered minor planets\n";
    t += "  of the " + count_text(c.asteroidRows) + " rows of asteroids.dat; " + count_text(c.asteroidIncomplete) +
         " without a complete elliptic orbit, " + count_text(c.planetsUnfit) + " with values too large for the line\n";
    t += "COMET.DAT: " + count_text(c.comets) + " comets of the " + count_text(c.cometRows) +
         " rows of comets.dat; " + count_text(c.cometIncomplete) + " without complete elements, " +
         count_text(c.cometsUnfit) + " with a perihelion year outside 0..9999 or values too large for the line\n";
    t += "zeda.ini: the directories of these files; bright stars, Sky Catalogue 2000 and Sun&Moon on;\n";
    t += "  orbital elements on the equinox 2000.0\n";

    t += "\nLicences\n";
    t += "YCBS.BIN and SKYCAT.DAT come from stars.dat, whose header says:\n";
    // The header lines are copied unchanged, including the '#' that read_stars_dat leaves on them.
    for (const std::string& line : info.starHeader) t += "  " + line + "\n";
    const DeepSkySource& n = info.ngcInfo;
    // An empty name or licence gets a fixed text, while an empty version, timestamp, author or
    // origin is left out.
    t += "NGC2000.DAT comes from OpenNGC.kscat: " + (n.name.empty() ? std::string("OpenNGC") : n.name);
    if (!n.version.empty()) t += " (catalogue version " + n.version + ")";
    if (!n.timestamp.empty()) t += ", " + n.timestamp;
    t += "\n";
    if (!n.author.empty()) t += "  by " + n.author + "\n";
    if (!n.origin.empty()) t += "  from " + n.origin + "\n";
    t += "  licence of the source: " + (n.licence.empty() ? std::string("CC-BY-SA-4.0") : n.licence) + "\n";
    t += "  NGC2000.DAT is an adaptation of OpenNGC and is licensed under the Creative Commons\n";
    t += "  Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0,\n";
    t += "  https://creativecommons.org/licenses/by-sa/4.0/), with the attribution above.\n";
    t += "  Changes: converted to ZEDA's 24-byte NGC 2000 lines; object types mapped onto the\n";
    t += "  NGC 2000 type codes; positions rounded to 0.1 min of RA and 1' of Decl.; sizes to\n";
    t += "  0.1'; magnitudes to whole magnitudes; component letters dropped.\n";
    t += "MPLA.DAT and UNMP.DAT come from asteroids.dat"
         + (info.asteroidSignature.empty() ? std::string() : ": " + info.asteroidSignature) + "\n";
    t += "COMET.DAT comes from comets.dat" + (info.cometSignature.empty() ? std::string() : ": " + info.cometSignature) +
         "\n";
    // The package name doubles as a directory name here, which fits because read_package_version
    // takes it from the directory under usr/share/doc.
    t += "  JPL small-body elements; the package's terms are in usr/share/doc/" +
         (info.packageName.empty() ? std::string("kstars-data") : info.packageName) + "/copyright.\n";
    return t;
}

// Returns 1 with both texts set, or 0 with both empty; there is no error message, and
// provenance_text then prints "unknown".
int read_package_version(const std::string& tree, std::string* name, std::string* version) {
    namespace fs = std::filesystem;
    name->clear();
    version->clear();
    std::error_code ec;
    fs::path docs = fs::path(tree) / "usr" / "share" / "doc";
    std::vector<fs::path> candidates;
    // Put first so that it wins, as the order in which a directory is listed is not fixed. The
    // loop below may add it a second time, which does no harm because only the front entry is
    // used.
    if (fs::exists(docs / "kstars-data" / "changelog.Debian.gz", ec)) candidates.push_back(docs / "kstars-data");
    // The error code form does not throw: when the doc directory is missing the loop does not run
    // and 0 is returned.
    for (fs::directory_iterator it(docs, ec), end; !ec && it != end; it.increment(ec))
        if (fs::exists(it->path() / "changelog.Debian.gz", ec)) candidates.push_back(it->path());
    if (candidates.empty()) return 0;
    const fs::path& dir = candidates.front();
    gzFile file = gzopen((dir / "changelog.Debian.gz").string().c_str(), "rb");
    if (file == nullptr) return 0;
    std::string first;
    // Only the first line is needed, as it names the newest version. The limit of 4096 characters
    // bounds the read when no line end comes, and -1 is the end of the data or an error.
    for (int c = gzgetc(file); c != -1 && c != '\n' && first.size() < 4096; c = gzgetc(file))
        first += static_cast<char>(c);
    gzclose(file);
    // "kstars (5:3.6.2-2) unstable; urgency=medium"
    size_t open = first.find('('), close = first.find(')');
    // For "kstars (5:3.6.2-2) unstable" the parentheses are at 7 and 17, so the 9 characters
    // between them, "5:3.6.2-2", are the version. The name comes from the directory, not from this
    // line, which may name the source package instead.
    if (open == std::string::npos || close == std::string::npos || close < open) return 0;
    *name = dir.filename().string();
    *version = first.substr(open + 1, close - open - 1);
    return 1;
}
