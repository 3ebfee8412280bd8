// Readers of the comet and minor-planet files for a chart: the element
// files MPLA.DAT, UNMP.DAT and COMET.DAT (each object placed for the chart
// JulianDay, dynamical time, as seen from the observer's site, with light
// time), the identification lists MPLA.ID, UNMP.ID, COMET.ID and the
// ephemeris lists MPLA.EPH, UNMP.EPH, COMET.EPH (precomputed positions,
// stored as read), and their tables.
//
// Record positions are degrees as 32-bit floats, R.A. 0 .. 360: for the
// element files on the chart equinox (the orbit code works on B1950.0, the
// result is carried over with precess_from_b1950), for the lists as the
// files give them. Distances r (from the Sun) and delta (from the observer)
// in AU. Magnitudes are tenths, truncated (kept in 16 bits: most minor
// planets are fainter than the 12.7 a signed byte holds).
//
// The files are found with resolve_simple_path: MPLA.* with "MPDIR", UNMP.*
// with "UNMPDIR", COMET.* with "COMETDIR". A missing file gives the
// "%s not found." prompt and no records; ESC stops a reader with what it
// stored. kBudgetBytes is what a record costs on the memory budget (its
// size on the old machine).
#pragma once
#include <cstdint>
#include <string>

#include "astro/orbits.h"
#include "catalog/records.h"
#include "shell/chart_settings.h"

// Numbered minor planets (MPLA.DAT).
struct MplaRecord {
    int32_t number;   // the number (packed forms decoded)
    char name[17];    // 16 characters
    float ra, dec;    // degrees, chart equinox
    float r, delta;   // AU
    int16_t mag;      // tenths, H, G magnitude
    static constexpr long kBudgetBytes = 38;
};

// Unnumbered minor planets (UNMP.DAT).
struct UnmpRecord {
    char name[17];    // the designation, 16 characters
    float ra, dec;    // degrees, chart equinox
    float r, delta;   // AU
    int16_t mag;      // tenths
    static constexpr long kBudgetBytes = 24;
};

// Comets (COMET.DAT).
struct CometRecord {
    char designation[12];        // 11 characters
    char secondDesignation[7];   // 6 characters
    char name[29];               // 28 characters
    float ra, dec;               // degrees, chart equinox
    float r, delta;              // AU
    int16_t mag;                 // tenths, total magnitude of the first pair
    static constexpr long kBudgetBytes = 72;
};

// MPLA.ID: the number, position, daily motion and magnitude.
struct MplaIdRecord {
    int32_t number;
    float ra, dec;              // degrees
    float raMotion, decMotion;  // degrees (R.A. as hours x 15)
    int16_t mag;                // tenths
    static constexpr long kBudgetBytes = 20;
};

// UNMP.ID.
struct UnmpIdRecord {
    char name[6];               // 5 characters
    float ra, dec;
    float raMotion, decMotion;
    int16_t mag;
    static constexpr long kBudgetBytes = 24;
};

// COMET.ID.
struct CometIdRecord {
    char name[11];              // 10 characters
    float ra, dec;
    float raMotion, decMotion;
    int16_t mag;
    static constexpr long kBudgetBytes = 30;
};

// MPLA.EPH and UNMP.EPH: one ephemeris point; name is the text of
// columns [5, 5) (the date of the point).
struct MinorPlanetEphRecord {
    char name[6];
    float ra, dec;  // degrees
    int16_t mag;    // tenths
    static constexpr long kBudgetBytes = 16;
};

// COMET.EPH: as above, with the tail's position angle (degrees, [53, 3))
// and length (degrees, [57, 4)).
struct CometEphRecord {
    char name[6];
    float ra, dec;
    int16_t mag;
    int16_t tailAngle;
    float tailLength;
    static constexpr long kBudgetBytes = 22;
};

extern CatalogTable<MplaRecord> g_mplaTable;
extern CatalogTable<UnmpRecord> g_unmpTable;
extern CatalogTable<CometRecord> g_cometTable;
extern CatalogTable<MplaIdRecord> g_mplaIdTable;
extern CatalogTable<UnmpIdRecord> g_unmpIdTable;
extern CatalogTable<CometIdRecord> g_cometIdTable;
extern CatalogTable<MinorPlanetEphRecord> g_mplaEphTable;
extern CatalogTable<MinorPlanetEphRecord> g_unmpEphTable;
extern CatalogTable<CometEphRecord> g_cometEphTable;

// Magnitude x 10, truncated toward zero, saturating at the 16-bit range;
// NaN gives 0.
int16_t magnitude_tenths(double magnitude);

// The Sun as seen from site at jd: its vector (AU, mean equator and
// equinox of B1950.0; sun_vector_b1950 plus observer_offset) and, in
// distance, its length R.
Vec3 sun_from_site(JulianDay jd, const ObserverSite& site, double* distance);
// An object of el at jd seen from the point whose vector to the Sun is sun
// (light time included): R.A. and Decl. in degrees on the chart equinox
// (g_settings.equinox; R.A. 0 .. 360), r and delta in AU. 0 (nothing
// written) when the elements give no finite place or the eccentricity is
// negative, else 1.
int orbit_sky_position(JulianDay jd, const OrbitElements& el, const Vec3& sun, double* raDeg, double* decDeg,
                       double* r, double* delta);
// The same, passing over (0, nothing written) an object that cannot come
// within field (geocentric_position_in_field).
int orbit_sky_position_in_field(JulianDay jd, const OrbitElements& el, const Vec3& sun, const OrbitFieldBound& field,
                                double* raDeg, double* decDeg, double* r, double* delta);

// The element readers. The lines of a file are parsed once and kept while
// the file's size and modification time and the settings they are parsed
// with (orbitEquinox, cometTailLength) stay the same. For each line: parse, place for g_settings.chartJD
// (the Sun's vector plus the observer's offset computed once), carry to the
// chart equinox, project; an object off the chart (row outside 1..398,
// column outside 1..399, or beyond the right edge of a wide chart) is
// skipped; the mark is drawn when marks is non-zero; the object is stored
// up to capacity. Objects whose first place lies far outside the chart
// are passed over before the light-time loop. The text panel shows the
// label, "Reading" with the path and the running line number (every 64th
// line), then the count of kept objects. Return the count stored.
int16_t read_mpla_file(const std::string& path, MplaRecord* records, int16_t capacity, int marks);
int16_t read_unmp_file(const std::string& path, UnmpRecord* records, int16_t capacity, int marks);
int16_t read_comet_file(const std::string& path, CometRecord* records, int16_t capacity, int marks);

// The list readers. A line whose first character is ';' is a comment; the
// first six other lines are headers. Identification lists keep, outside the
// all-sky and planetarium views, only lines with centerRA - 1.5 halfRange <
// R.A. < centerRA + 1.5 halfRange and declMin - 2 <= Decl. <= declMax + 2
// (degrees, no wrap at 0h) and mark each kept object on the chart with a
// circle of radius 2; ephemeris lists keep every line. Lines of nothing
// but blanks after the headers are passed over. At most capacity records;
// return the count stored.
int16_t read_mpla_id_file(const std::string& path, MplaIdRecord* records, int16_t capacity);
int16_t read_unmp_id_file(const std::string& path, UnmpIdRecord* records, int16_t capacity);
int16_t read_comet_id_file(const std::string& path, CometIdRecord* records, int16_t capacity);
int16_t read_mpla_eph_file(const std::string& path, MinorPlanetEphRecord* records, int16_t capacity);
int16_t read_unmp_eph_file(const std::string& path, MinorPlanetEphRecord* records, int16_t capacity);
int16_t read_comet_eph_file(const std::string& path, CometEphRecord* records, int16_t capacity);

// The atlas view's steps for the orbit files, over the tables above.
// Tables of every orbit file whose fileControl flag is on, capacity from
// g_settings.capacity (table_reserve: "Data memory over" when the budget
// runs out).
void reserve_orbit_tables();
void free_orbit_tables();
// The Decl. band of the orbit files: declMin = trunc(centerDecl -
// halfRange) - 1, declMax = trunc(centerDecl + halfRange) + 1, clamped to
// +-90; the whole sky in the all-sky and planetarium views.
void set_orbit_decl_band();
// Each displayed list with a table, in the order Mpla.id, Mpla.eph,
// Unmp.id, Unmp.eph, Comet.id, Comet.eph; a table not read gets count 0,
// and each reader that ran moves reading_slot on by one.
void read_orbit_lists();
// MPLA, UNMP, COMET from their elements, each when displayed and with a
// table (marks as for the readers), the counts and reading_slot likewise.
void compute_orbit_elements(int marks);
