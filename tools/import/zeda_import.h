// zeda-import: builds ZEDA's default catalogue files from the data of the
// Debian package kstars-data (stars.dat, OpenNGC.kscat, asteroids.dat,
// comets.dat).
//
// Units: positions in degrees, equinox J2000.0 (the stars at epoch J2000.0);
// proper motions in milliarcseconds a year, the RA one as in the sources
// (mu_alpha times cos delta) until a writer converts it; magnitudes in
// magnitudes; orbital elements on the ecliptic and equinox J2000.0, angles in
// degrees, distances in AU, times as Julian Days on the dynamical (TDB) scale
// as the JPL elements give them.
//
// Readers return 1 when the file was read, -1 with a message naming the file
// when it is missing or corrupt. Writers build the bytes of one output file
// in memory; write_output_files puts them on disk through temporary files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// ---- source records -------------------------------------------------------

struct StarEntry {
    double raDeg = 0.0, decDeg = 0.0;      // J2000.0, epoch J2000.0
    double pmRaCosDecMas = 0.0;            // mu_alpha * cos(delta), mas/yr
    double pmDecMas = 0.0;                 // mas/yr
    double vMag = 0.0;
    double bv = 0.0;
    bool hasBv = false;
    std::string spectral;                  // two characters, e.g. "K2", "A?"
    std::string designation;               // Bayer/Flamsteed, e.g. "alp Ori"
};

struct StarSource {
    std::vector<StarEntry> stars;
    std::vector<std::string> headerComments;  // the file's leading "#" lines
};

// One NGC or IC object of OpenNGC.
struct DeepSkyEntry {
    char letter = 'N';          // 'N' NGC, 'I' IC
    int number = 0;
    std::string identifier;     // as in the source, e.g. "NGC0224", "IC0186A"
    int sourceType = 255;       // the object type number of the source
    double raDeg = 0.0, decDeg = 0.0;
    bool hasMag = false;
    double mag = 0.0;
    bool hasSize = false;
    double sizeArcmin = 0.0;    // major axis
};

struct DeepSkySource {
    std::vector<DeepSkyEntry> objects;
    int rows = 0;               // rows in the source table
    int notNgcIc = 0;           // rows that are neither NGC nor IC objects
    int noPosition = 0;         // objects the source has no position for (0, 0)
    int badRows = 0;            // objects with a type, magnitude or size out of range
    // The source's own description of itself (its "catalogs" table).
    std::string name, author, origin, licence, version, timestamp;
};

struct MinorPlanetEntry {
    bool numbered = false;
    long number = 0;
    std::string name;           // name, else the provisional designation
    std::string fullName;       // as in the source, trimmed
    std::string orbitClass;
    double epochJD = 0.0;       // of the mean anomaly
    double H = 0.0;
    bool hasG = false;
    double G = 0.15;
    double meanAnomalyDeg = 0.0, perihelionArgDeg = 0.0, nodeDeg = 0.0, inclinationDeg = 0.0;
    double e = 0.0, aAU = 0.0;
};

struct CometEntry {
    std::string fullName;       // trimmed, e.g. "1P/Halley"
    std::string orbitClass, orbitId;
    double perihelionJD = 0.0;
    double qAU = 0.0, e = 0.0;
    double perihelionArgDeg = 0.0, nodeDeg = 0.0, inclinationDeg = 0.0;
    bool hasEpoch = false;
    double epochJD = 0.0;       // of osculation
    bool hasM1 = false, hasM2 = false;
    double m1 = 0.0, m2 = 0.0;  // total and nuclear absolute magnitudes
};

// A JPL small-body file: its signature and the rows that had all elements.
struct OrbitSource {
    std::string signature;      // "source", "version" of the file
    int rows = 0;
    int incomplete = 0;         // rows skipped for a missing element
    std::vector<MinorPlanetEntry> planets;
    std::vector<CometEntry> comets;
};

int read_stars_dat(const std::string& path, StarSource* out, std::string* error);
int read_openngc(const std::string& path, DeepSkySource* out, std::string* error);
int read_asteroids_json(const std::string& path, OrbitSource* out, std::string* error);
int read_comets_json(const std::string& path, OrbitSource* out, std::string* error);

// ---- fixed-column text ----------------------------------------------------

// Writes text into line at column col (it must fit).
void put_text(std::string& line, size_t col, const std::string& text);
// value right-aligned in width characters with as many decimals, up to
// maxDecimals, as fit with leadingBlanks blanks kept in front; false when
// even no decimals fit.
bool put_number(std::string& line, size_t col, int width, double value, int maxDecimals, int leadingBlanks = 0);
// value in width characters with the most significant digits: fixed as
// put_number, or in exponent form ("3.11703e-05") when that holds more;
// leadingBlanks blanks kept in front. False when it does not fit.
bool put_significant(std::string& line, size_t col, int width, double value, int leadingBlanks);
// Printable ASCII only: each other character (a UTF-8 sequence counts as one)
// becomes '?', and the result is cut to width characters.
std::string ascii_field(const std::string& text, size_t width);

// ---- output formats -------------------------------------------------------

constexpr size_t kYcbsRecordBytes = 10;
constexpr size_t kYcbsMaxStars = 9100;
constexpr double kYcbsMagLimit = 6.5;
constexpr size_t kSkycatLineBytes = 52;   // 50 characters, CR LF
constexpr double kSkycatMagLimit = 8.0;
constexpr size_t kNgcLineBytes = 24;      // 22 characters, CR LF
constexpr size_t kMinorPlanetLineBytes = 162;  // 161 characters, LF
constexpr size_t kCometLineBytes = 257;        // 256 characters, LF

// Proper motion in RA as the rate of the RA coordinate, mas/yr.
double ra_rate_mas(const StarEntry& star);

// YCBS.BIN: the stars to V 6.5 (the brightest 9100 if more), sorted by RA.
std::vector<StarEntry> select_bright_stars(const std::vector<StarEntry>& stars);
std::string ycbs_record(const StarEntry& star);
std::string ycbs_file(const std::vector<StarEntry>& selected);

// SKYCAT.DAT: the stars to V 8.0, sorted by RA; sequence numbers from 1.
std::vector<StarEntry> select_skycat_stars(const std::vector<StarEntry>& stars);
std::string skycat_line(const StarEntry& star, int sequence);
std::string skycat_file(const std::vector<StarEntry>& selected);

// NGC2000.DAT: the object type code of an OpenNGC type number.
char ngc_type_code(int sourceType);
std::string ngc_line(const DeepSkyEntry& object);
// Sorted by RA.
std::string ngc_file(const std::vector<DeepSkyEntry>& objects);

// MPLA.DAT / UNMP.DAT and COMET.DAT lines. A line is empty when a value does
// not fit its field (the object is then left out and counted).
std::string minor_planet_number_text(long number);   // 5 characters
std::string minor_planet_line(const MinorPlanetEntry& planet);
std::string comet_line(const CometEntry& comet);

// ---- the run --------------------------------------------------------------

struct ImportCounts {
    int starsRead = 0, ycbs = 0, skycat = 0;
    int ngcRows = 0, ngcNotNgcIc = 0, ngcNoPosition = 0, ngcBadRows = 0, ngcWritten = 0, ngcNgc = 0, ngcIc = 0;
    int asteroidRows = 0, asteroidIncomplete = 0, mpla = 0, unmp = 0, planetsUnfit = 0;
    int cometRows = 0, cometIncomplete = 0, comets = 0, cometsUnfit = 0;
};

struct ProvenanceInfo {
    std::string packageName, packageVersion;  // from the tree's changelog
    std::string debFile;                       // the .deb fetched, if any
    std::string sourceTree;
    std::string runDateUtc;                    // "YYYY-MM-DD HH:MM:SS UTC"
    std::vector<std::string> starHeader;
    DeepSkySource ngcInfo;                     // its descriptive fields only
    std::string asteroidSignature, cometSignature;
    ImportCounts counts;
};

// The directory value zeda.ini gets for outDir: the absolute path when the
// configuration reader can keep it (at most 49 characters, no blank, tab,
// ";" or "="), else "." (ZEDA is started in the data directory).
std::string ini_directory_value(const std::string& absoluteOutDir);
std::string zeda_ini_text(const std::string& directoryValue);
std::string provenance_text(const ProvenanceInfo& info);

// Package name and version from usr/share/doc/<package>/changelog.Debian.gz
// under tree; 0 when there is none.
int read_package_version(const std::string& tree, std::string* name, std::string* version);

struct OutputFile {
    std::string name;
    std::string bytes;
};
// Writes every file to a fresh temporary in dir (mkstemp: a planted name or
// link is never followed), then replaces them all, or none: on any failure
// the files already replaced are put back and -1 comes with a message that
// ends by saying what dir holds now ("nothing in DIR was changed").
int write_output_files(const std::string& dir, const std::vector<OutputFile>& files, std::string* error);

// Runs argv[0] found on PATH with the argument vector argv in workDir; returns
// its exit status, or -1 (with a message) when it could not be run.
int run_program(const std::vector<std::string>& argv, const std::string& workDir, std::string* error);
// Fetches kstars-data into cacheDir (apt-get download, dpkg-deb -x) unless it
// is already unpacked there; sets the tree and the .deb name. 1 or -1.
int fetch_package(const std::string& cacheDir, std::string* tree, std::string* debFile, std::string* error);

// The whole program; returns its exit code (0 done, 1 failure, 2 usage).
int zeda_import_main(int argc, char** argv);
