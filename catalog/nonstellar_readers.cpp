// The non-stellar and variable-star catalogue readers: one reading loop
// and a table row per catalogue (its files, the columns of its position,
// its epoch, mark and record fill).
#include "catalog/nonstellar_readers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "astro/coordinates.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_precession.h"
#include "catalog/catalog_tables.h"
#include "catalog/field_window.h"
#include "catalog/fields.h"
#include "catalog/reading_panel.h"
#include "chart/projection.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/dos_files.h"
#include "ui/screen.h"

namespace {

// How a position is written in the columns a, b, c of a line.
enum CoordForm {
    kNone,
    kRaHm,         // parse_ra_hm (a, b)
    kRaHm5,        // parse_ra_hm with 5 characters of minutes
    kRaHms,        // parse_ra_hms (a, b, c)
    kRaHms4,       // parse_ra_hms with 4 characters of seconds
    kRaHmsTenths,  // hours 2 at a, minutes 2 at b, tenths of seconds 3 at c
    kRaHmTenths,   // hours 2 at a, tenths of minutes 3 at b
    kDecDm,        // parse_dec_dm (a, b)
    kDecDm4,       // parse_dec_dm with 4 characters of minutes
    kDecDms,       // parse_dec_dms (a, b, c)
};

// a, b and c are zero-based columns of the hours or degrees, the minutes and the seconds. Forms
// with only two fields leave c at 0. The form also fixes the field widths, so form and columns
// have to be changed together.
struct Coord {
    CoordForm form;
    int a, b, c;
};

// Gives degrees in each form: the two R.A. forms worked out here turn hours into degrees with the
// factor 15. kNone gives 0.0, which cannot be told from a real position at 0 degrees, so it
// belongs only where the value is not read.
double coord_value(const std::string& line, const Coord& k) {
    switch (k.form) {
    case kRaHm: return parse_ra_hm(line, k.a, k.b);
    case kRaHm5: return parse_ra_hm5(line, k.a, k.b);
    case kRaHms: return parse_ra_hms(line, k.a, k.b, k.c);
    case kRaHms4: return parse_ra_hms4(line, k.a, k.b, k.c);
    case kRaHmsTenths: {
        // The third field has no decimal point, so it is divided by 10 first. 05, 30 and 155 mean
        // 5h 30m 15.5s: 15.5 / 60 + 30 = 30.2583 minutes, / 60 + 5 = 5.504306 hours, times 15 =
        // 82.5646 degrees.
        const double h = field_number(field_digits(line, k.a, 2));
        const double m = field_number(field_digits(line, k.b, 2));
        const double s = field_number(field_digits(line, k.c, 3)) / 10.0;
        return ((m + s / 60.0) / 60.0 + h) * 15.0;
    }
    case kRaHmTenths: {
        const double h = field_number(field_digits(line, k.a, 2));
        // Minutes are written without their decimal point: hours 00 and minutes 425 give 42.5
        // minutes, and 42.5 / 60 * 15 = 10.625 degrees.
        const double m = field_number(field_digits(line, k.b, 3)) / 10.0;
        return (h + m / 60.0) * 15.0;
    }
    case kDecDm: return parse_dec_dm(line, k.a, k.b);
    case kDecDm4: return parse_dec_dm4(line, k.a, k.b);
    case kDecDms: return parse_dec_dms(line, k.a, k.b, k.c);
    case kNone: break;
    }
    return 0.0;
}

// Characters a line needs to hold the fields of k.
size_t coord_reach(const Coord& k) {
    // The three cases are the forms that the probes in the catalogue rows use. For {kRaHmTenths,
    // 6, 8} the reach is max(6 + 2, 8 + 3) = 11 characters. A form without a case gives 0, and
    // probe_ra then takes a line of any length, so a new probe form needs a case here too.
    switch (k.form) {
    case kRaHm: return static_cast<size_t>(std::max(k.a + 2, k.b + 4));
    case kRaHms: return static_cast<size_t>(std::max({k.a, k.b, k.c}) + 2);
    case kRaHmTenths: return static_cast<size_t>(std::max(k.a + 2, k.b + 3));
    default: return 0;
    }
}

// One file form of a catalogue.
struct FileForm {
    const char* subdirectory;  // default subdirectory under "ADCDIR"
    const char* fileName;
    long lineLength;           // bytes on disk with the line end; 0: not positioned
    long fileSize;             // size on the catalogue disc (stands in when unmeasurable)
    // May be coarser than ra: the PSC row probes whole seconds but reads tenths in its rows. That
    // is enough for positioning, because the reading loop compares the full ra of each line with
    // the window again.
    Coord probe;               // R.A. of a positioning probe
    Coord ra, dec;
};

enum Epoch { kEpochB1950, kEpochJ2000, kEpochRngc };
enum Mark { kMarkCross, kMarkDiamond, kMarkBox, kMarkCircle, kMarkVariable };

// What the record fill tells the mark: its colour, and for variable stars
// the magnitudes at maximum and minimum (tenths).
struct Marking {
    // Starts as the catalogue's colour, set by the reading loop; a fill changes it only where
    // colour depends on the object, as fill_ngc does.
    int colour;
    // 0 means that there is no magnitude to draw. Fills of catalogues that are not drawn with
    // kMarkVariable leave both at 0.
    int maxMag10, minMag10;
};

// Fills record index of records from line (form: 0 ".DAT", 1 ".TXT") at the
// chart-equinox position ra, dec (degrees).
using RecordFill = void (*)(const std::string& line, int form, double ra, double dec, void* records, int index,
                            Marking* mark);

// The rows below are filled by position, not by field name, so a field added or moved here must be
// added or moved in each row as well.
struct NonstellarCatalog {
    const char* key;    // *DIR key
    const char* label;  // reading panel
    int colour;
    FileForm forms[2];  // ".DAT", ".TXT"; a second form with no file name is absent
    // Nonzero: only forms[0] is tried and the form index stays 0. Zero: forms[0] is tried first,
    // then forms[1].
    int simplePath;     // resolve_simple_path and ask_retry_open (NGC 2000)
    // Needs a file sorted by rising R.A., since the reading loop leaves a window at the first line
    // beyond its upper bound. Rows with 0 here are read from the first line to the last.
    int raWindow;       // R.A. bounds filter (within 70 degrees of the equator)
    Epoch epoch;
    Mark mark;
    // The table arrives as void*, so the compiler cannot check that the fill matches the record
    // type. The pairing is kept by the read_* functions at the end of the file, each of which
    // joins one record type to one row.
    RecordFill fill;
};

// ---- Field conversions ----------------------------------------------------

// Numbers into the record's integers: truncated, saturating, NaN as 0.
template <typename T>
T saturated(double v) {
    // NaN has to be caught before the clamp: its comparisons are all false, so std::clamp would
    // hand it through, and converting NaN to an integer is undefined.
    if (std::isnan(v)) return 0;
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    // As uint8_t, 145.9 becomes 145, 300 becomes 255 and -3 becomes 0. The limits of the 8-bit and
    // 16-bit types used here are exact in double, so the cast after the clamp stays in range.
    return static_cast<T>(std::clamp(std::trunc(v), lo, hi));
}

double text_number(const std::string& line, int column, int width) {
    return field_number(field_text(line, column, width));
}
double digits_number(const std::string& line, int column, int width) {
    return field_number(field_digits(line, column, width));
}
long text_integer(const std::string& line, int column, int width) {
    return field_integer(field_text(line, column, width));
}
long digits_integer(const std::string& line, int column, int width) {
    return field_integer(field_digits(line, column, width));
}

// Character at column, blank past the end of the line.
char char_at(const std::string& line, int column) {
    // A negative column becomes a huge size_t and gives a blank too. The fills compare the result
    // with letters and signs, so on a short line these tests simply fail and the default applies.
    return static_cast<size_t>(column) < line_content_length(line) ? line[static_cast<size_t>(column)] : ' ';
}

// field_text (column, width) into a record text of size bytes.
template <size_t N>
void copy_text(char (&out)[N], const std::string& line, int column, int width) {
    const char* text = field_text(line, column, width);
    // Clearing the whole array and copying at most N - 1 characters keeps the text terminated even
    // when the field is wider than the record. A null field leaves an empty text rather than that
    // of an earlier reading.
    std::memset(out, 0, N);
    if (text != nullptr) std::strncpy(out, text, N - 1);
}

float deg(double v) { return static_cast<float>(v); }

// ---- Record fills -----------------------------------------------------------

void fill_ngc(const std::string& line, int, double ra, double dec, void* records, int i, Marking* mark) {
    NgcRecord& r = static_cast<NgcRecord*>(records)[i];
    // The designation is blank-padded for NGC objects and starts with 'I'
    // for IC ones; older files write 'N'.
    const bool ic = char_at(line, 0) == 'I';
    r.letter = static_cast<uint8_t>(ic ? 'I' : 'N');
    r.number = saturated<int16_t>(static_cast<double>(digits_integer(line, 1, 4)));
    r.type = static_cast<uint8_t>(char_at(line, 5));
    r.ra = deg(ra);
    r.dec = deg(dec);
    // Kept in tenths, so that 12.5 is stored as 125.
    r.size = saturated<int16_t>(digits_number(line, 16, 4) * 10.0);
    // Has to be set before the magnitude, whose field width depends on it.
    r.photographic = char_at(line, 22) == 'p' ? 1 : 0;
    // The 'p' in column 22 lies inside the four-character field 20..23. With it, only columns 20
    // and 21 are read, so "14" followed by 'p' gives 140; without it, all four are read.
    r.mag = saturated<uint8_t>(digits_number(line, 20, r.photographic ? 2 : 4) * 10.0);
    // Replaces the single colour of the catalogue row, so that IC and NGC objects can be told
    // apart on the chart.
    mark->colour = ic ? 10 : 14;
}

void fill_rngc(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    RngcRecord& r = static_cast<RngcRecord*>(records)[i];
    r.number = saturated<int16_t>(static_cast<double>(digits_integer(line, 1, 4)));
    r.code = static_cast<uint8_t>(char_at(line, 5));
    r.type = static_cast<uint8_t>(char_at(line, 8));
    r.ra = deg(ra);
    r.dec = deg(dec);
    // Tenths in a uint8_t: 25.5 is the largest magnitude that fits, and a larger one is stored as
    // 255.
    r.mag = saturated<uint8_t>(digits_number(line, 47, 4) * 10.0);
}

void fill_gcvs(const std::string& line, int, double ra, double dec, void* records, int i, Marking* mark) {
    GcvsRecord& r = static_cast<GcvsRecord*>(records)[i];
    copy_text(r.name, line, 7, 8);
    r.ra = deg(ra);
    r.dec = deg(dec);
    const double maxMag = text_number(line, 75, 4) * 10.0;
    double minMag = digits_number(line, 83, 4) * 10.0;
    // The second field then holds the range below maximum, not a magnitude. With a maximum of 9.5
    // and an amplitude of 1.2, 95 + 12 gives a minimum of 107, that is 10.7. The sum is made in
    // double, before either value is saturated.
    if (char_at(line, 91) == ')') minMag += maxMag;  // an amplitude
    r.maxMag = saturated<int16_t>(maxMag);
    r.minMag = saturated<int16_t>(minMag);
    copy_text(r.varType, line, 64, 9);
    r.period = text_number(line, 118, 13);
    copy_text(r.spectralType, line, 140, 9);
    // Taken from the record after saturation, so that the symbol drawn now and the stored
    // magnitudes agree.
    mark->maxMag10 = r.maxMag;
    mark->minMag10 = r.minMag;
}

void fill_nsv(const std::string& line, int, double ra, double dec, void* records, int i, Marking* mark) {
    NsvRecord& r = static_cast<NsvRecord*>(records)[i];
    r.number = saturated<int16_t>(static_cast<double>(text_integer(line, 0, 5)));
    r.ra = deg(ra);
    r.dec = deg(dec);
    const double maxMag = digits_number(line, 42, 5) * 10.0;
    double minMag = digits_number(line, 51, 5) * 10.0;
    // Either sign makes the second value relative to the first: 12.0 and 0.5 become 120 + 5 = 125.
    // On a line too short for both columns char_at gives blanks, and the value is used as it
    // stands.
    if (char_at(line, 49) == '>' || char_at(line, 60) == ')') minMag += maxMag;
    r.maxMag = saturated<int16_t>(maxMag);
    r.minMag = saturated<int16_t>(minMag);
    copy_text(r.type, line, 63, 5);
    mark->maxMag10 = r.maxMag;
    mark->minMag10 = r.minMag;
}

void fill_ugc(const std::string& line, int form, double ra, double dec, void* records, int i, Marking*) {
    UgcRecord& r = static_cast<UgcRecord*>(records)[i];
    r.ra = deg(ra);
    r.dec = deg(dec);
    // The two files order their fields differently: in the .DAT lines the magnitude (60) comes
    // before the axes (69, 74), in the .TXT lines the axes (31, 36) come before the magnitude
    // (53). The form must therefore be that of the file really opened.
    if (form == 0) {
        r.number = saturated<int16_t>(static_cast<double>(digits_integer(line, 3, 6)));
        r.mag = saturated<uint8_t>(text_number(line, 60, 4) * 10.0);
        r.majorAxis = saturated<int16_t>(digits_number(line, 69, 5) * 10.0);
        r.minorAxis = saturated<int16_t>(digits_number(line, 74, 5) * 10.0);
        r.positionAngle = saturated<int16_t>(text_number(line, 49, 3));
        copy_text(r.galaxyClass, line, 52, 7);
    } else {
        r.number = saturated<int16_t>(static_cast<double>(text_integer(line, 1, 6)));
        r.mag = saturated<uint8_t>(text_number(line, 53, 4) * 10.0);
        r.majorAxis = saturated<int16_t>(text_number(line, 31, 5) * 10.0);
        r.minorAxis = saturated<int16_t>(text_number(line, 36, 5) * 10.0);
        r.positionAngle = saturated<int16_t>(text_number(line, 42, 3));
        copy_text(r.galaxyClass, line, 45, 7);
    }
}

void fill_eso(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    EsoRecord& r = static_cast<EsoRecord*>(records)[i];
    copy_text(r.name, line, 14, 10);
    r.ra = deg(ra);
    r.dec = deg(dec);
    // Hundredths here, not tenths as in the uint8_t magnitudes: 14.5 is stored as 1450, which
    // needs the int16_t.
    r.mag = saturated<int16_t>(digits_number(line, 148, 6) * 100.0);
    // The axes are stored unscaled, unlike those of fill_ugc (tenths) and fill_mercg (hundredths),
    // so axes from different tables cannot be compared directly.
    r.majorAxis = saturated<int16_t>(static_cast<double>(digits_integer(line, 73, 3)));
    r.minorAxis = saturated<int16_t>(static_cast<double>(digits_integer(line, 77, 3)));
    r.positionAngle = saturated<int16_t>(static_cast<double>(digits_integer(line, 81, 3)));
    copy_text(r.galaxyClass, line, 89, 15);
}

void fill_mercg(const std::string& line, int form, double ra, double dec, void* records, int i, Marking*) {
    MercgRecord& r = static_cast<MercgRecord*>(records)[i];
    copy_text(r.name, line, 3, 11);
    r.ra = deg(ra);
    r.dec = deg(dec);
    r.mag = saturated<int16_t>(text_number(line, 36, 6) * 100.0);
    // Both axes in hundredths: 1.5 is stored as 150, and values above 327.67 stay at 32767.
    r.majorAxis = saturated<int16_t>(text_number(line, 65, 6) * 100.0);
    r.minorAxis = saturated<int16_t>(text_number(line, 71, 6) * 100.0);
    r.positionAngle = saturated<int16_t>(static_cast<double>(text_integer(line, 110, 4)));
    copy_text(r.galaxyClass, line, 171, 4);
    if (form == 0)
        copy_text(r.ident, line, 14, 8);
    else
        copy_text(r.ident, line, 12, 5);
}

void fill_pln(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    PlnRecord& r = static_cast<PlnRecord*>(records)[i];
    copy_text(r.name, line, 0, 8);
    r.ra = deg(ra);
    r.dec = deg(dec);
    r.mag = saturated<uint8_t>(text_number(line, 28, 4) * 10.0);
    r.diameter = saturated<int16_t>(static_cast<double>(text_integer(line, 34, 3)));
}

void fill_r4c(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    R4cRecord& r = static_cast<R4cRecord*>(records)[i];
    copy_text(r.name, line, 0, 6);
    r.ra = deg(ra);
    r.dec = deg(dec);
    r.flux178 = static_cast<float>(digits_number(line, 34, 6));
    copy_text(r.reference, line, 64, 8);
}

void fill_qso(const std::string& line, int form, double ra, double dec, void* records, int i, Marking*) {
    QsoRecord& r = static_cast<QsoRecord*>(records)[i];
    copy_text(r.name, line, 1, 11);
    r.ra = deg(ra);
    r.dec = deg(dec);
    // Only the name has the same columns in both files; the magnitude and the two fluxes move with
    // the form.
    if (form == 0) {
        r.mag = saturated<uint8_t>(text_number(line, 34, 4) * 10.0);
        r.flux6cm = static_cast<float>(digits_number(line, 56, 6));
        r.flux11cm = static_cast<float>(digits_number(line, 62, 4));
    } else {
        r.mag = saturated<uint8_t>(text_number(line, 84, 4) * 10.0);
        r.flux6cm = static_cast<float>(digits_number(line, 42, 7));
        r.flux11cm = static_cast<float>(digits_number(line, 54, 6));
    }
}

// A flux density written as a mantissa and a power of ten.
float iras_flux(const std::string& line, int mantissaColumn, int mantissaWidth, int exponentColumn) {
    // A mantissa of 2.5 with an exponent of -1 gives 2.5 * 0.1 = 0.25. The exponent field is three
    // characters wide, which leaves room for a sign.
    const double mantissa = text_number(line, mantissaColumn, mantissaWidth);
    const double exponent = text_number(line, exponentColumn, 3);
    return static_cast<float>(mantissa * std::pow(10.0, exponent));
}

void fill_psc(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    IrasRecord& r = static_cast<IrasRecord*>(records)[i];
    copy_text(r.name, line, 0, 10);
    r.ra = deg(ra);
    r.dec = deg(dec);
    // The bands repeat every 9 columns: five of mantissa, one between, three of exponent (36..40,
    // 42..44, then 45 for the next band).
    r.flux12 = iras_flux(line, 36, 5, 42);
    r.flux25 = iras_flux(line, 45, 5, 51);
    r.flux60 = iras_flux(line, 54, 5, 60);
    r.flux100 = iras_flux(line, 63, 5, 69);
}

void fill_sss(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    IrasRecord& r = static_cast<IrasRecord*>(records)[i];
    copy_text(r.name, line, 0, 9);
    r.ra = deg(ra);
    r.dec = deg(dec);
    // The same pattern as in fill_psc with a mantissa one character shorter, so the bands repeat
    // every 8 columns: 30, 38, 46, 54.
    r.flux12 = iras_flux(line, 30, 4, 35);
    r.flux25 = iras_flux(line, 38, 4, 43);
    r.flux60 = iras_flux(line, 46, 4, 51);
    // The 100 um mantissa follows the pattern of the other bands (54); at 52
    // it would overlap the 60 um exponent.
    r.flux100 = iras_flux(line, 54, 4, 59);
}

void fill_ans(const std::string& line, int, double ra, double dec, void* records, int i, Marking*) {
    AnsRecord& r = static_cast<AnsRecord*>(records)[i];
    r.ra = deg(ra);
    r.dec = deg(dec);
    r.mag = saturated<int16_t>(text_number(line, 33, 5) * 100.0);
    copy_text(r.spectralType, line, 23, 2);
}

// ---- The catalogues ---------------------------------------------------------

constexpr Coord kNoCoord = {kNone, 0, 0, 0};

// The empty second form is not reached, because simplePath is set. The file size is a whole number
// of lines, 317424 / 24 = 13226; line length and size have to keep agreeing in this way in each
// positioned row.
const NonstellarCatalog kNgc2000Catalog = {
    "NGCICDIR", "NGCIC", 14,
    {{"", "NGC2000.DAT", 24, 317424, {kRaHmTenths, 6, 8, 0}, {kRaHmTenths, 6, 8, 0}, {kDecDm, 11, 14, 0}},
     {}},
    1, 1, kEpochJ2000, kMarkDiamond, fill_ngc};

const NonstellarCatalog kRngcCatalog = {
    "RNGCDIR", "RNGC", 14,
    {{"NONSTELL\\GALAXIES\\RNGC", "RNGC.DAT", 118, 963234, {kRaHm, 10, 13, 0}, {kRaHm, 10, 13, 0},
      {kDecDm, 18, 22, 0}},
     {"NONSTELL\\RNGC", "RNGC.TXT", 118, 963234, {kRaHm, 10, 13, 0}, {kRaHm, 10, 13, 0}, {kDecDm, 18, 22, 0}}},
    0, 1, kEpochRngc, kMarkBox, fill_rngc};

// Line length 0 and raWindow 0 go together: the file is read from start to end, and only the
// declination and screen tests choose the objects. No probe is used, hence kNoCoord.
const NonstellarCatalog kGcvsCatalog = {
    "GCVS4DIR", "GCVS4", 12,
    {{"PHOTOM\\GCVS", "GCVS.DAT", 0, 0, kNoCoord, {kRaHms, 16, 18, 20}, {kDecDm4, 22, 25, 0}},
     {"PHOTOM\\GCVS4", "GCVS4.TXT", 0, 0, kNoCoord, {kRaHms, 16, 18, 20}, {kDecDm4, 22, 25, 0}}},
    0, 0, kEpochB1950, kMarkVariable, fill_gcvs};

const NonstellarCatalog kNsvCatalog = {
    "NSVDIR", "NSV", 13,
    {{"PHOTOM\\NSV", "NSV.DAT", 97, 1436764, {kRaHms, 8, 11, 14}, {kRaHms, 8, 11, 14}, {kDecDm4, 18, 22, 0}},
     {"PHOTOM\\NSV", "NSV.TXT", 97, 1436764, {kRaHms, 8, 11, 14}, {kRaHms, 8, 11, 14}, {kDecDm4, 18, 22, 0}}},
    0, 1, kEpochB1950, kMarkVariable, fill_nsv};

const NonstellarCatalog kUgcCatalog = {
    "UGCDIR", "UGC", 13,
    {{"NONSTELL\\GALAXIES\\UGC", "UGC.DAT", 83, 1074020, {kRaHm, 10, 12, 0}, {kRaHm, 10, 12, 0},
      {kDecDm, 16, 19, 0}},
     {"NONSTELL\\UGC", "UGC.TXT", 76, 983440, {kRaHm, 7, 9, 0}, {kRaHm, 7, 9, 0}, {kDecDm, 13, 16, 0}}},
    0, 1, kEpochB1950, kMarkDiamond, fill_ugc};

const NonstellarCatalog kEsoCatalog = {
    "ESODIR", "ESO", 13,
    {{"NONSTELL\\GALAXIES\\ESOUPP", "ESOUPP.DAT", 190, 3500180, {kRaHms, 0, 2, 4}, {kRaHms, 0, 2, 4},
      {kDecDm4, 6, 9, 0}},
     {"NONSTELL\\ESOUPP", "ESOUPP.TXT", 190, 3500180, {kRaHms, 0, 2, 4}, {kRaHms, 0, 2, 4},
      {kDecDm4, 6, 9, 0}}},
    0, 1, kEpochB1950, kMarkDiamond, fill_eso};

// The R.A. fields touch in the .DAT lines (24, 26, 28) and are a column apart in the .TXT lines
// (21, 24, 27).
const NonstellarCatalog kMercgCatalog = {
    "MERCGDIR", "MERCG", 10,
    {{"NONSTELL\\GALAXIES\\MERCG", "MERCG.DAT", 0, 0, kNoCoord, {kRaHms, 24, 26, 28}, {kDecDm, 31, 34, 0}},
     {"NONSTELL\\MERCG", "MERCG.TXT", 0, 0, kNoCoord, {kRaHms, 21, 24, 27}, {kDecDm, 30, 34, 0}}},
    0, 0, kEpochB1950, kMarkDiamond, fill_mercg};

// The probe reads the minutes with kRaHm and the rows with the wider kRaHm5. kRaHm has a case in
// coord_reach, so short lines are still refused while positioning.
const NonstellarCatalog kPlnCatalog = {
    "PLNDIR", "PLN", 12,
    {{"NONSTELL\\NEBULAE\\PLN", "PLN.DAT", 54, 78570, {kRaHm, 9, 12, 0}, {kRaHm5, 9, 12, 0}, {kDecDm4, 18, 22, 0}},
     {"NONSTELL\\PLN", "PLN.TXT", 54, 78570, {kRaHm, 9, 12, 0}, {kRaHm5, 9, 12, 0}, {kDecDm4, 18, 22, 0}}},
    0, 1, kEpochB1950, kMarkCircle, fill_pln};

// The two files differ in length as well as layout: 410698 / 97 = 4234 lines against 446418 / 126
// = 3543.
const NonstellarCatalog kQsoCatalog = {
    "QSODIR", "QSO", 11,
    {{"NONSTELL\\ACTIVE\\QSOAGN", "QSO.DAT", 97, 410698, {kRaHms, 14, 17, 20}, {kRaHms4, 14, 17, 20},
      {kDecDms, 24, 28, 31}},
     {"NONSTELL\\QAGN3", "QSO.TXT", 126, 446418, {kRaHms, 20, 23, 26}, {kRaHms4, 20, 23, 26},
      {kDecDms, 31, 35, 38}}},
    0, 1, kEpochB1950, kMarkCross, fill_qso};

const NonstellarCatalog kR4cCatalog = {
    "R4CDIR", "R4C", 10,
    {{"NONSTELL\\RADIO\\4C", "4C.DAT", 0, 0, kNoCoord, {kRaHms4, 10, 13, 16}, {kDecDm4, 22, 26, 0}},
     {"NONSTELL\\RADIO4C", "RADIO4C.TXT", 0, 0, kNoCoord, {kRaHms4, 10, 13, 16}, {kDecDm4, 22, 26, 0}}},
    0, 0, kEpochB1950, kMarkCross, fill_r4c};

const NonstellarCatalog kSssCatalog = {
    "SSSDIR", "SSS", 12,
    {{"NONSTELL\\GALAXIES\\IRASSSS", "SSS.DAT", 242, 4051080, {kRaHms, 11, 13, 15}, {kRaHms4, 11, 13, 15},
      {kDecDms, 19, 22, 24}},
     {"NONSTELL\\IRASSSS", "SOURCES.TXT", 242, 4051080, {kRaHms, 11, 13, 15}, {kRaHms4, 11, 13, 15},
      {kDecDms, 19, 22, 24}}},
    0, 1, kEpochB1950, kMarkDiamond, fill_sss};

// By far the longest file, 39834018 / 162 = 245889 lines, so starting at the window instead of at
// the first line matters most here.
const NonstellarCatalog kPscCatalog = {
    "PSCDIR", "PSC", 12,
    {{"PHOTOM\\IRASPSC", "PSC.DAT", 162, 39834018, {kRaHms, 11, 13, 15}, {kRaHmsTenths, 11, 13, 15},
      {kDecDms, 18, 21, 23}},
     {"PHOTOM\\IRASPSC", "SOURCES.TXT", 162, 39834018, {kRaHms, 11, 13, 15}, {kRaHmsTenths, 11, 13, 15},
      {kDecDms, 18, 21, 23}}},
    0, 1, kEpochB1950, kMarkCross, fill_psc};

const NonstellarCatalog kAnsCatalog = {
    "ANSDIR", "ANS", 9,
    {{"PHOTOM\\ANS", "ANS.DAT", 133, 475209, {kRaHms, 10, 12, 14}, {kRaHms, 10, 12, 14}, {kDecDm4, 16, 19, 0}},
     {"PHOTOM\\ANS", "ANS.TXT", 133, 475209, {kRaHms, 10, 12, 14}, {kRaHms, 10, 12, 14}, {kDecDm4, 16, 19, 0}}},
    0, 1, kEpochB1950, kMarkCross, fill_ans};

// ---- The reading loop -------------------------------------------------------

// The catalogue position carried to the chart equinox.
void to_chart_equinox(Epoch epoch, double ra, double dec, double* outRa, double* outDec) {
    switch (epoch) {
    case kEpochB1950: precess_from_b1950(ra, dec, outRa, outDec); return;
    case kEpochJ2000: precess_from_j2000(ra, dec, outRa, outDec); return;
    case kEpochRngc: {
        // Always rotated, from the catalogue's own equinox.
        constexpr double kJdRngc = 2442413.0;
        const int16_t e = g_settings.equinox;
        // An equinox setting that is neither 2000 nor the date falls through to B1950.
        const double to = e == kEquinox2000 ? kJdJ2000 : e == kEquinoxDate ? g_settings.chartJD : kJdB1950;
        precess_degrees(kJdRngc, to, ra, dec, outRa, outDec);
        return;
    }
    }
}

void draw_mark(Mark mark, int x, int y, const Marking& m) {
    // Set first because square and gfx_circle take no colour argument and draw in the current one.
    set_object_colour(m.colour);
    switch (mark) {
    case kMarkCross: cross(x, y, m.colour); return;
    case kMarkDiamond: diamond(x, y, m.colour); return;
    case kMarkBox: square(x, y); return;
    case kMarkCircle: gfx_circle(x, y, 2); return;
    case kMarkVariable:
        // Maximum as a circle and minimum as a star symbol on the same point. Each is left out
        // when its value is 0, so a star with only one known magnitude gets one symbol.
        if (m.maxMag10 != 0) flux_circle(x, y, m.maxMag10, m.colour);
        if (m.minMag10 != 0) star_symbol(x, y, m.minMag10, m.colour);
        return;
    }
}

// The probe of the positioning for the file form being read.
const Coord* g_probe = nullptr;
// Passed to seek_ra_from as a plain function with no argument for the catalogue, so it finds its
// columns through g_probe. That pointer must be set before each positioning.
int probe_ra(const std::string& line, double* ra) {
    // Returns 0 and leaves ra untouched when the line is too short to hold the probe's fields.
    if (line_content_length(line) < coord_reach(*g_probe)) return 0;
    *ra = coord_value(line, *g_probe);
    return 1;
}

// Opens the first file form that is there, then for each R.A. window positions the file and takes
// the lines through the filters: declination, R.A., chart equinox, screen. What passes is stored
// at index count and drawn at once. Returns the number stored, 0 when no file could be opened.
int16_t read_catalog(const NonstellarCatalog& cat, void* records, int16_t capacity) {
    DosFile file;
    std::string path;
    int form = 0;
    if (cat.simplePath) {
        path = resolve_simple_path(cat.key, cat.forms[0].fileName);
        if (!ask_retry_open(&file, path, "r")) return 0;
    } else {
        // On leaving the loop, form is the index of the file that opened, or 2 when neither did;
        // path then holds the last name tried, which is the one reported.
        for (form = 0; form < 2; ++form) {
            const FileForm& f = cat.forms[form];
            path = resolve_catalog_path(cat.key, f.subdirectory, f.fileName);
            if (dos_open(&file, path, "r")) break;
        }
        if (form == 2) {
            report_missing_file(path);
            return 0;
        }
    }
    const FileForm& f = cat.forms[form];
    show_catalog_label(cat.label, cat.colour);
    show_reading(path, cat.colour);

    const ChartSettings& s = g_settings;
    // At a chart centre of 70 degrees or more, north or south, the R.A. test is dropped and the
    // file is read through once.
    const bool raTest = cat.raWindow && std::fabs(s.centerDecl) < 70.0;
    // A line has to satisfy lo <= ra <= hi, so a range across 0h can only be given as two windows.
    // Without the R.A. test one pass is made and the bounds are not looked at.
    RaWindow windows[2] = {{0.0, 360.0}, {0.0, 360.0}};
    const int windowCount = raTest ? field_ra_windows(windows) : 1;

    int16_t count = 0;
    // With no room in the table no line is read, but the file is still closed below.
    bool done = capacity <= 0;
    std::string line;
    for (int w = 0; w < windowCount && !done; ++w) {
        const RaWindow& window = windows[w];
        g_probe = &f.probe;
        // Done again for each window, since the second may begin at a smaller R.A. than the place
        // where the first one stopped.
        if (raTest && f.lineLength > 0)
            seek_ra_from(&file, window.lo, f.lineLength, f.fileSize, probe_ra);
        else
            dos_seek(&file, 0);
        while (!done && dos_read_line(&file, &line, 0)) {
            // Asked once per line, so a long file can be left at any point. Objects stored so far
            // are kept and counted.
            if (escape_pressed()) {
                done = true;
                break;
            }
            const double ra = coord_value(line, f.ra);
            const double dec = coord_value(line, f.dec);
            // Tested on the catalogue's own position, before precession, so that most of the work
            // is spared for lines outside the field.
            if (dec < s.declMin || dec > s.declMax) continue;
            if (raTest) {
                // The positioning may land before the window; lines up to its lower bound are
                // passed over here.
                if (ra < window.lo) continue;
                // Ends this window only: done stays false and the next window is still read.
                if (ra > window.hi) break;
            }
            // Written as a negated range so that NaN is refused too: it fails both comparisons,
            // whereas the two window tests above let it through.
            if (!(ra >= 0.0 && ra <= 360.0)) continue;  // a damaged line: no place on the sky
            double chartRa = ra, chartDec = dec;
            to_chart_equinox(cat.epoch, ra, dec, &chartRa, &chartDec);
            int16_t x = 0, y = 0;
            sky_to_screen(chartRa, chartDec, &x, &y);
            // Only objects whose centre lies within 1..399 by 1..398 are stored and drawn; one at
            // x = 400 is dropped even if its symbol would reach into the chart.
            if (x < 1 || x > 399 || y < 1 || y > 398) continue;

            Marking m = {cat.colour, 0, 0};
            // The fill has to run before draw_mark, because it may set the colour and the
            // magnitudes in m. count is still the index of the free record here and is raised only
            // afterwards.
            cat.fill(line, form, chartRa, chartDec, records, count, &m);
            draw_mark(cat.mark, x, y, m);
            ++count;
            show_catalog_count(count, cat.colour);
            // Tested after storing, so the last index used is capacity - 1. Setting done ends both
            // loops.
            if (count >= capacity) done = true;
        }
    }
    dos_close(&file);
    return count;
}

template <typename Record>
void read_into(int on, CatalogTable<Record>* table, int16_t (*reader)(Record*, int16_t), int* run) {
    // Cleared before the tests, so that a catalogue switched off since the last chart does not
    // keep its old objects.
    table->count = 0;
    if (!on || table->records == nullptr) return;
    table->count = reader(table->records, table->capacity);
    // Counts the catalogues tried, not those that gave objects: a missing file or an empty field
    // still adds one, and also moves reading_slot on. Catalogues switched off or without a table
    // do neither.
    ++*run;
    ++reading_slot;
}

}  // namespace

// This and the functions below fix the record type for the untyped reading loop. The row named
// here must have the fill that writes exactly this record type.
int16_t read_ngc2000(NgcRecord* records, int16_t capacity) { return read_catalog(kNgc2000Catalog, records, capacity); }
int16_t read_rngc(RngcRecord* records, int16_t capacity) { return read_catalog(kRngcCatalog, records, capacity); }
int16_t read_gcvs(GcvsRecord* records, int16_t capacity) { return read_catalog(kGcvsCatalog, records, capacity); }
int16_t read_nsv(NsvRecord* records, int16_t capacity) { return read_catalog(kNsvCatalog, records, capacity); }
int16_t read_ugc(UgcRecord* records, int16_t capacity) { return read_catalog(kUgcCatalog, records, capacity); }
int16_t read_eso(EsoRecord* records, int16_t capacity) { return read_catalog(kEsoCatalog, records, capacity); }
int16_t read_mercg(MercgRecord* records, int16_t capacity) { return read_catalog(kMercgCatalog, records, capacity); }
int16_t read_pln(PlnRecord* records, int16_t capacity) { return read_catalog(kPlnCatalog, records, capacity); }
int16_t read_qso(QsoRecord* records, int16_t capacity) { return read_catalog(kQsoCatalog, records, capacity); }
int16_t read_r4c(R4cRecord* records, int16_t capacity) { return read_catalog(kR4cCatalog, records, capacity); }
int16_t read_sss(IrasRecord* records, int16_t capacity) { return read_catalog(kSssCatalog, records, capacity); }
int16_t read_psc(IrasRecord* records, int16_t capacity) { return read_catalog(kPscCatalog, records, capacity); }
int16_t read_ans(AnsRecord* records, int16_t capacity) { return read_catalog(kAnsCatalog, records, capacity); }

int read_nonstellar_catalogs() {
    const int16_t* d = g_settings.display;
    int run = 0;
    // The order of these calls is the order of the reading slots and also of drawing, so marks of
    // later catalogues fall on top of earlier ones. Each call pairs a display switch, a table and
    // the reader for its record type.
    read_into(d[kNgcIc], &g_ngcTable, read_ngc2000, &run);
    read_into(d[kRngc], &g_rngcTable, read_rngc, &run);
    read_into(d[kGcvs4], &g_gcvsTable, read_gcvs, &run);
    read_into(d[kNsv], &g_nsvTable, read_nsv, &run);
    read_into(d[kUgc], &g_ugcTable, read_ugc, &run);
    read_into(d[kEso], &g_esoTable, read_eso, &run);
    read_into(d[kMercg], &g_mercgTable, read_mercg, &run);
    read_into(d[kPln], &g_plnTable, read_pln, &run);
    read_into(d[kQso], &g_qsoTable, read_qso, &run);
    read_into(d[kR4c], &g_r4cTable, read_r4c, &run);
    read_into(d[kSss], &g_sssTable, read_sss, &run);
    read_into(d[kPsc], &g_pscTable, read_psc, &run);
    read_into(d[kAns], &g_ansTable, read_ans, &run);
    return run;
}
