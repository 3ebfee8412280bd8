// zeda-import [--source DIR] [--cache DIR] [--out DIR]
// Reads the kstars-data tree (given, or fetched into the cache), converts its
// catalogues, and writes the ZEDA files, zeda.ini and PROVENANCE to the output
// directory (default: data/sky under the current directory).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "tools/import/zeda_import.h"

namespace fs = std::filesystem;

namespace {

// Turns a package tree into the set of output files in one pass. The arguments choose the source;
// without one, fetch_package supplies it. All four catalogues are read before anything is
// converted, and every output is built in memory as a name with its bytes. Counts and signatures
// are gathered in a ProvenanceInfo along the way, and write_output_files gets the complete list at
// the end. The exit status is 0 on success or help, 1 on a failure and 2 on a wrong command line.
const char kUsage[] =
    "usage: zeda-import [--source DIR] [--cache DIR] [--out DIR]\n"
    "  --source DIR  an unpacked kstars-data tree (the root that holds usr/share/kstars)\n"
    "  --cache DIR   where the package is fetched and unpacked when no --source is given\n"
    "                (default $XDG_CACHE_HOME/zeda/kstars-data, else ~/.cache/zeda/kstars-data)\n"
    "  --out DIR     where the ZEDA files are written (default data/sky)\n";

// Its second message holds only while nothing has been written, so it serves the failures before
// write_output_files. The 1 it returns becomes the exit status.
int fail(const std::string& message) {
    std::fprintf(stderr, "zeda-import: %s\n", message.c_str());
    std::fprintf(stderr, "zeda-import: no sky data was written; ZEDA starts without these catalogues.\n");
    return 1;
}

std::string default_cache_dir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored, as the XDG rules ask, and HOME is tried instead. With
    // neither usable the result is empty, which the caller reports.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "zeda" / "kstars-data").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".cache" / "zeda" / "kstars-data").string();
    return {};
}

std::string utc_now() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return buffer;
}

}  // namespace

int zeda_import_main(int argc, char** argv) {
    std::string source, cache, out = "data/sky";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::string* target = arg == "--source" ? &source : arg == "--cache" ? &cache : arg == "--out" ? &out : nullptr;
        // The order of the tests matters: argv[i + 1] is looked at only when it exists. An empty
        // value is refused like a missing one, since an empty source or cache means "not given"
        // further down.
        if (target == nullptr || i + 1 >= argc || argv[i + 1][0] == '\0') {
            std::fprintf(stderr, "zeda-import: %s: %s\n%s", arg.c_str(),
                         target == nullptr ? "unknown option" : "needs a directory", kUsage);
            return 2;
        }
        *target = argv[++i];
    }

    ProvenanceInfo info;
    std::string error;
    if (source.empty()) {
        if (cache.empty()) cache = default_cache_dir();
        if (cache.empty()) return fail("no cache directory (HOME is not set): give --cache DIR or --source DIR");
        // fetch_package writes the path of its tree into source, so from here on a fetched tree
        // and a given one are treated alike.
        if (fetch_package(cache, &source, &info.debFile, &error) < 0) return fail(error);
    }
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return fail(source + ": not a directory");
    fs::path data = fs::path(source) / "usr" / "share" / "kstars";
    // The directory that holds the catalogues may also be named directly; without usr/share/kstars
    // below it, source itself is searched.
    if (!fs::is_directory(data, ec)) data = source;
    info.sourceTree = fs::absolute(source, ec).string();
    read_package_version(source, &info.packageName, &info.packageVersion);

    StarSource stars;
    DeepSkySource ngc;
    OrbitSource asteroids, comets;
    // Any catalogue that cannot be read ends the run here, before the output directory is touched.
    if (read_stars_dat((data / "stars.dat").string(), &stars, &error) < 0) return fail(error);
    if (read_openngc((data / "OpenNGC.kscat").string(), &ngc, &error) < 0) return fail(error);
    if (read_asteroids_json((data / "asteroids.dat").string(), &asteroids, &error) < 0) return fail(error);
    if (read_comets_json((data / "comets.dat").string(), &comets, &error) < 0) return fail(error);

    // c refers into info, so counts set through it reach provenance_text without being copied.
    ImportCounts& c = info.counts;
    std::vector<OutputFile> files;
    std::vector<StarEntry> bright = select_bright_stars(stars.stars);
    std::vector<StarEntry> skycat = select_skycat_stars(stars.stars);
    c.starsRead = static_cast<int>(stars.stars.size());
    c.ycbs = static_cast<int>(bright.size());
    c.skycat = static_cast<int>(skycat.size());
    files.push_back({"YCBS.BIN", ycbs_file(bright)});
    files.push_back({"SKYCAT.DAT", skycat_file(skycat)});

    c.ngcRows = ngc.rows;
    c.ngcNotNgcIc = ngc.notNgcIc;
    c.ngcNoPosition = ngc.noPosition;
    c.ngcBadRows = ngc.badRows;
    c.ngcWritten = static_cast<int>(ngc.objects.size());
    // The conditional picks the counter itself, not its value: the letter "N" raises ngcNgc, any
    // other letter ngcIc.
    for (const DeepSkyEntry& object : ngc.objects) ++(object.letter == 'N' ? c.ngcNgc : c.ngcIc);
    files.push_back({"NGC2000.DAT", ngc_file(ngc.objects)});

    OutputFile mpla{"MPLA.DAT", {}}, unmp{"UNMP.DAT", {}}, comet{"COMET.DAT", {}};
    c.asteroidRows = asteroids.rows;
    c.asteroidIncomplete = asteroids.incomplete;
    for (const MinorPlanetEntry& planet : asteroids.planets) {
        std::string line = minor_planet_line(planet);
        // An empty line means that the entry could not be put into the format. It is counted and
        // left out, and the import goes on.
        if (line.empty()) {
            ++c.planetsUnfit;
            continue;
        }
        (planet.numbered ? mpla : unmp).bytes += line;
        ++(planet.numbered ? c.mpla : c.unmp);
    }
    c.cometRows = comets.rows;
    c.cometIncomplete = comets.incomplete;
    for (const CometEntry& entry : comets.comets) {
        std::string line = comet_line(entry);
        if (line.empty()) {
            ++c.cometsUnfit;
            continue;
        }
        comet.bytes += line;
        ++c.comets;
    }
    // push_back copies the file, so these three must come after the loops that fill their bytes.
    files.push_back(mpla);
    files.push_back(unmp);
    files.push_back(comet);

    // The path is made absolute because it also goes into zeda.ini, where a relative one would
    // depend on the directory the reader starts in.
    std::string outDir = fs::absolute(out, ec).lexically_normal().string();
    while (outDir.size() > 1 && outDir.back() == '/') outDir.pop_back();
    files.push_back({"zeda.ini", zeda_ini_text(ini_directory_value(outDir))});
    info.runDateUtc = utc_now();
    info.starHeader = stars.headerComments;
    info.ngcInfo = ngc;
    // Only the counts and notes of the catalogue are wanted here; the objects themselves are
    // already in NGC2000.DAT.
    info.ngcInfo.objects.clear();
    info.asteroidSignature = asteroids.signature;
    info.cometSignature = comets.signature;
    // Built last, when every count and signature in info has been set.
    files.push_back({"PROVENANCE", provenance_text(info)});

    if (write_output_files(outDir, files, &error) < 0) {
        // The message says what the output directory holds now.
        std::fprintf(stderr, "zeda-import: %s\n", error.c_str());
        return 1;
    }
    std::printf("zeda-import: wrote %s\n", outDir.c_str());
    std::printf("  YCBS.BIN %d stars, SKYCAT.DAT %d stars, NGC2000.DAT %d objects,\n", c.ycbs, c.skycat, c.ngcWritten);
    std::printf("  MPLA.DAT %d, UNMP.DAT %d minor planets, COMET.DAT %d comets\n", c.mpla, c.unmp, c.comets);
    return 0;
}
