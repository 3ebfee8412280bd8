// ChartSettings: the one global record of the chart and the options, read by
// every view, reader, dialog and plotter. Angles in degrees unless the name
// says Rad; the chart JulianDay is dynamical time.
#pragma once
#include <cstdint>
#include <string>

#include "astro/time.h"

// The 30 catalogue and orbit-file switches, in the order of their keys.
enum CatalogId {
    kYcbs, kSkycat, kPpm, kAcrs, kSaoJ2000, kSao, kAgk3, kGsc, kNgcIc, kRngc,
    kGcvs4, kNsv, kUgc, kEso, kMercg, kPln, kQso, kR4c, kSss, kPsc, kAns,
    kComet, kMpla, kUnmp, kCometEph, kMplaEph, kUnmpEph, kCometId, kMplaId, kUnmpId,
    kCatalogCount
};

// The 25 catalogue directories, in the order of their *DIR keys.
enum CatalogDirId {
    kYcbsDir, kSkycatDir, kNgcIcDir, kGscDir, kAdcDir, kMpDir, kUnmpDir, kCometDir,
    kPpmDir, kAcrsDir, kSaoJ2000Dir, kSaoDir, kAgk3Dir, kGcvs4Dir, kNsvDir, kUgcDir,
    kEsoDir, kMercgDir, kRngcDir, kPlnDir, kQsoDir, kR4cDir, kSssDir, kPscDir, kAnsDir,
    kCatalogDirCount
};

enum MapType { kMapSimple = 0, kMapOrtho = 1, kMapRadial = 2, kMapPara = 3 };
enum Equinox { kEquinoxOrig = 0, kEquinox1950 = 1, kEquinox2000 = 2, kEquinoxDate = 3 };
enum OrbitEquinox { kOrbitEquinox2000 = 0, kOrbitEquinox1950 = 1 };

constexpr double kDefaultLongitudeRad = 2.356194490192345;   // 135° E
constexpr double kDefaultLatitudeRad = 0.6108652381980153;   // 35° N
constexpr int kBrightStarCapacity = 9100;

struct ObserverSite {
    double longitude = kDefaultLongitudeRad;  // radians, east positive
    double latitude = kDefaultLatitudeRad;    // radians, north positive
    double height = 0.0;                      // metres
};

// Label and option switches of the catalogue dialogs, indexed by CatalogId,
// 0 off, 1 on (all off at start). chart/plotters.h says which plotter reads
// which.
struct LabelOptions {
    int16_t coordinates[kCatalogCount] = {};  // "RA&DC ": R.A. and Decl. beside a star
    int16_t magnitude[kCatalogCount] = {};    // " Mag  "
    int16_t name[kCatalogCount] = {};         // " Name ": name, designation or number
    int16_t number[kCatalogCount] = {};       // "Number" (minor planets, comets)
    int16_t type[kCatalogCount] = {};         // " Type " (variable stars)
    int16_t shape[kCatalogCount] = {};        // "Style ": outline of size and P.A.
    int16_t flux[kCatalogCount] = {};         // " Flux " (QSO circles, 4C flux)
    int16_t reference[kCatalogCount] = {};    // " Ref. " (4C)
    int16_t motion[kCatalogCount] = {};       // "Motion" (id files)
    int16_t date[kCatalogCount] = {};         // " Date" (ephemeris files)
    int16_t tail[kCatalogCount] = {};         // " Tail " (comet ephemeris)
};

struct ChartSettings {
    // Geometry and time.
    double centerRA = 0.0;      // degrees, 0 <= value < 360
    double centerDecl = 35.0;   // degrees
    double halfRange = 5.0;     // degrees, half the chart height
    double previousCenterRA = 0.0, previousCenterDecl = 35.0, previousHalfRange = 5.0;
    double centerRARad = 0.0;
    double centerDeclRad = 0.0;
    double sinCenterDecl = 0.0, cosCenterDecl = 1.0;
    JulianDay chartJD = 0.0;
    double raMin = 0.0, raMax = 0.0, declMin = 0.0, declMax = 0.0;
    int16_t raWraps = 0;
    int16_t chartWidth = 399, chartHeight = 399;
    int16_t chartCenterX = 200, chartCenterY = 199;
    double pixelsPerDegree = 0.0, pixelsPerRadian = 0.0;
    int16_t wideChart = 0;
    int16_t allSkyView = 0, planetariumView = 0;  // view flags; they override mapType
    int16_t mapType = kMapSimple;
    int16_t equinox = kEquinox2000;
    int16_t orbitEquinox = kOrbitEquinox2000;
    int16_t cometTailLength = 0;  // comet dialog: 0 "0.02AU", 1 "0.2AU " (tail step of the comets)
    // The comet dialog's tail-model switches: stored, read by no drawing yet.
    int16_t tailSync = 0, tailData = 0;
    int16_t tailDayRange = 0;   // 0: 0-20 days, 1: 0-200 days
    int16_t tailBetaRange = 0;  // 0: 0-2.0, 1: 0-0.1
    int16_t limitingMag10 = 0;
    int16_t activePage = 0;
    int16_t tablesLoaded = 0;
    uint8_t eightColour = 0, sunMoonPanel = 0;

    ObserverSite site;

    // Display switches, 0 off, 1 on.
    int16_t spectralColours = 0;   // "Spectora"
    int16_t properMotion = 0;      // "ProMotion"
    int16_t applyProperMotion = 0; // the "ProMot" button of the Time dialog
    int16_t lines = 0;             // "Line"
    int16_t raDecLines = 0;        // "RA&DC"
    int16_t finder = 0;            // "Finder"
    int16_t centerMark = 0;        // "Center"
    int16_t circle = 0;            // "Circle"
    int16_t sunMoon = 0;           // "Sun&Moon"
    int16_t mono = 0;              // "Mono"
    int16_t magnitudeSymbols = 0;  // "Mag"

    LabelOptions labels;

    // Centre of the finder chart (the previous field): radians, and the sine
    // and cosine of its declination.
    double finderCenterRARad = 0.0, finderCenterDeclRad = 0.0;
    double finderSinDecl = 0.0, finderCosDecl = 1.0;

    // Per-catalogue state, indexed by CatalogId. SAO and AGK3 share the
    // fileControl flag, limit and capacity kept at kSao.
    int16_t display[kCatalogCount] = {};
    int16_t gscStars = 0, gscNonStellar = 0;
    int16_t fileControl[kCatalogCount] = {};
    int16_t anyEphemerisFile = 0, anyIdFile = 0;
    int16_t limits[kCatalogCount] = {};
    int16_t capacity[kCatalogCount] = {};
    // Directories as written in zeda.ini (kept whole, whatever their length).
    std::string directories[kCatalogDirCount];

    int32_t freeMemoryEstimate = 0;
    int32_t startFreeMemory = 0;

    // Command line.
    std::string startPicture;
    int16_t hasStartPicture = 0;
};

extern ChartSettings g_settings;

// Puts every field back to its default (limits included); the clock-derived
// centre is left to start-up.
void settings_reset(ChartSettings* s);

// centerRARad, centerDeclRad, sinCenterDecl and cosCenterDecl from centerRA
// and centerDecl; the finder centre takes the same values.
void settings_derive_centre(ChartSettings* s);
