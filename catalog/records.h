// Catalogue table records and the global tables that the last reading filled.
//
// Positions are those after precession to the chart equinox (and after proper
// motion where the reader applies it): degrees, right ascension 0 .. 360,
// either as 32-bit floats or as integers in 1e-7 degree (degrees x 10000000,
// truncated). The bright stars keep 1/40 degree and arc minutes. Integer
// magnitudes are tenths of a magnitude unless a field says hundredths. Texts
// are zero-terminated; a field of n characters has at least n + 1 reserved.
//
// Records use natural alignment; kBudgetBytes is what one record takes from
// the memory budget (its size on the old machine, the figure the free-memory
// estimate uses), so reservation and estimate agree.
#pragma once
#include <cstdint>

// Astrometric stars (PPM, ACRS, SAOJ2000, SAO, AGK3): position part.
struct StarPlotRecord {
    uint32_t ra;   // 1e-7 degree
    int32_t dec;   // 1e-7 degree
    uint8_t mag;   // tenths
    static constexpr long kBudgetBytes = 10;
};

// Astrometric stars: identification part, same index as StarPlotRecord.
struct StarIdRecord {
    int32_t number;        // catalogue number
    int16_t pmRA;          // catalogue's unit
    int16_t pmDec;         // catalogue's unit
    uint8_t spectralCode;  // first code: spectral_code (or file byte 9)
    uint8_t remarks;       // second code: remark bits (PPM), file byte 14, or 0
    static constexpr long kBudgetBytes = 10;
};

// Bright stars (YCBS.BIN), the whole catalogue.
struct BrightStarRecord {
    int16_t ra;            // 1/40 degree
    int16_t dec;           // 1/60 degree (arc minutes)
    int8_t mag;            // tenths
    uint8_t spectralCode;  // spectral_code
    static constexpr long kBudgetBytes = 6;
};

// Bright stars: proper motions as read, same index as BrightStarRecord.
struct BrightStarMotion {
    int16_t pmRA;   // milliarcseconds per year
    int16_t pmDec;  // milliarcseconds per year
    static constexpr long kBudgetBytes = 4;
};

// Sky Catalogue 2000 stars.
struct SkycatRecord {
    uint32_t ra;           // 1e-7 degree
    int32_t dec;           // 1e-7 degree
    int16_t pmRA;          // 0.001 second of time per year
    int16_t pmDec;         // 0.01 second of arc per year
    int8_t mag;            // tenths (the brightest stars are negative)
    uint8_t spectralCode;  // spectral_code
    static constexpr long kBudgetBytes = 14;
};

// Guide Star Catalog: position part.
struct GscPlotRecord {
    uint32_t ra;  // 1e-7 degree
    int32_t dec;  // 1e-7 degree
    int16_t mag;  // hundredths
    static constexpr long kBudgetBytes = 10;
};

// Guide Star Catalog: identification part, same index as GscPlotRecord.
struct GscIdRecord {
    int16_t smallRegion;  // small-region number
    int16_t number;       // star number within the region
    int16_t posError;     // tenths of a second of arc
    int16_t magError;     // hundredths
    uint8_t band;         // band code
    uint8_t objectClass;  // 0 star, otherwise non-stellar
    static constexpr long kBudgetBytes = 10;
};

// NGC 2000 (NGC and IC).
struct NgcRecord {
    uint8_t letter;        // 'N' NGC, 'I' IC
    uint8_t spare1;
    int16_t number;
    uint8_t type;          // object type character
    uint8_t spare2;
    float ra, dec;         // degrees
    int16_t size;          // tenths of an arc minute
    uint8_t mag;           // tenths
    uint8_t photographic;  // 1 when the magnitude is marked "p"
    static constexpr long kBudgetBytes = 18;
};

// RNGC.
struct RngcRecord {
    int16_t number;
    uint8_t code;    // code character
    uint8_t spare;
    float ra, dec;   // degrees
    uint8_t mag;     // tenths
    uint8_t type;    // type character, shown as "type:%c"
    static constexpr long kBudgetBytes = 14;
};

// GCVS 4 variable stars.
struct GcvsRecord {
    char name[9];            // 8 characters
    float ra, dec;           // degrees
    int16_t maxMag;          // tenths, at maximum brightness
    int16_t minMag;          // tenths, at minimum brightness
    char varType[10];        // 9 characters
    double period;           // days
    char spectralType[10];   // 9 characters
    static constexpr long kBudgetBytes = 48;
};

// NSV suspected variables.
struct NsvRecord {
    int16_t number;
    float ra, dec;     // degrees
    int16_t maxMag;    // tenths
    int16_t minMag;    // tenths
    char type[6];      // 5 characters
    static constexpr long kBudgetBytes = 20;
};

// UGC galaxies.
struct UgcRecord {
    int16_t number;
    float ra, dec;          // degrees
    uint8_t mag;            // photographic, tenths
    uint8_t spare;
    int16_t majorAxis;      // tenths of an arc minute
    int16_t minorAxis;      // tenths of an arc minute
    int16_t positionAngle;  // degrees
    char galaxyClass[8];    // 7 characters
    static constexpr long kBudgetBytes = 26;
};

// ESO/Uppsala objects.
struct EsoRecord {
    char name[12];          // 10 characters
    float ra, dec;          // degrees
    int16_t mag;            // photographic, hundredths
    int16_t majorAxis;      // tenths of an arc minute
    int16_t minorAxis;      // tenths of an arc minute
    int16_t positionAngle;  // degrees
    char galaxyClass[16];   // 15 characters
    static constexpr long kBudgetBytes = 44;
};

// MCG (MERCG) galaxies.
struct MercgRecord {
    char name[12];          // 11 characters
    float ra, dec;          // degrees
    int16_t mag;            // photographic, hundredths
    int16_t majorAxis;      // hundredths of an arc minute
    int16_t minorAxis;      // hundredths of an arc minute
    int16_t positionAngle;  // degrees
    char galaxyClass[5];    // 4 characters
    char ident[9];          // identification text, 5 or 8 characters
    static constexpr long kBudgetBytes = 42;
};

// Planetary nebulae.
struct PlnRecord {
    char name[10];      // 8 characters
    float ra, dec;      // degrees
    uint8_t mag;        // visual, tenths
    uint8_t spare;
    int16_t diameter;   // catalogue's unit
    static constexpr long kBudgetBytes = 22;
};

// 4C radio sources.
struct R4cRecord {
    char name[8];        // 6 characters
    float ra, dec;       // degrees
    float flux178;       // flux at 178 MHz
    char reference[10];  // 8 characters
    static constexpr long kBudgetBytes = 30;
};

// Quasars.
struct QsoRecord {
    char name[12];     // 11 characters
    float ra, dec;     // degrees
    float flux6cm;     // Jy
    float flux11cm;    // Jy
    uint8_t mag;       // tenths
    uint8_t spare;
    static constexpr long kBudgetBytes = 30;
};

// IRAS point and small-scale sources (PSC, SSS).
struct IrasRecord {
    char name[12];     // 10 (PSC) or 9 (SSS) characters
    float ra, dec;     // degrees
    float flux12;      // Jy at 12 micrometres
    float flux25;      // Jy at 25 micrometres
    float flux60;      // Jy at 60 micrometres
    float flux100;     // Jy at 100 micrometres
    static constexpr long kBudgetBytes = 36;
};

// ANS ultraviolet sources.
struct AnsRecord {
    float ra, dec;         // degrees
    int16_t mag;           // visual, hundredths
    char spectralType[4];  // 2 characters
    static constexpr long kBudgetBytes = 14;
};

// Second array of a table that has none.
struct NoParallel {
    static constexpr long kBudgetBytes = 0;
};

// One catalogue's table: zero-filled records (and, for two-part tables, a
// parallel array with the same index), the capacity in records and the
// number the last reading stored. Memory comes from catalog_tables.h.
template <typename Record, typename Parallel = NoParallel>
struct CatalogTable {
    Record* records = nullptr;
    Parallel* parallel = nullptr;   // null for one-part tables
    int16_t count = 0;
    int16_t capacity = 0;
};

using BrightStarTable = CatalogTable<BrightStarRecord, BrightStarMotion>;
using StarTable = CatalogTable<StarPlotRecord, StarIdRecord>;
using GscTable = CatalogTable<GscPlotRecord, GscIdRecord>;
using SkycatTable = CatalogTable<SkycatRecord>;

// The tables of the atlas, one per catalogue. The bright-star table has the
// fixed capacity 9100 and outlives the view.
extern BrightStarTable g_brightStarTable;
extern SkycatTable g_skycatTable;
extern StarTable g_ppmTable;
extern StarTable g_acrsTable;
extern StarTable g_saoJ2000Table;
// SAO and AGK3 share one pair of arrays ("SAO+AGK3_MAX"): g_saoTable owns
// them and counts the SAO stars; g_agk3Table is a window onto the same
// arrays starting behind the SAO records, with the capacity SAO left
// (agk3_window_after_sao in catalog_tables.h sets it up).
extern StarTable g_saoTable;
extern StarTable g_agk3Table;
extern GscTable g_gscTable;
extern CatalogTable<NgcRecord> g_ngcTable;
extern CatalogTable<RngcRecord> g_rngcTable;
extern CatalogTable<GcvsRecord> g_gcvsTable;
extern CatalogTable<NsvRecord> g_nsvTable;
extern CatalogTable<UgcRecord> g_ugcTable;
extern CatalogTable<EsoRecord> g_esoTable;
extern CatalogTable<MercgRecord> g_mercgTable;
extern CatalogTable<PlnRecord> g_plnTable;
extern CatalogTable<QsoRecord> g_qsoTable;
extern CatalogTable<R4cRecord> g_r4cTable;
extern CatalogTable<IrasRecord> g_sssTable;
extern CatalogTable<IrasRecord> g_pscTable;
extern CatalogTable<AnsRecord> g_ansTable;
