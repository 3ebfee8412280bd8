// The non-stellar and variable-star catalogues as the reader tests write
// them: lines in each catalogue's exact columns, the record checks of the
// object at 12h +20, the marks, and one table of the family (files, reader,
// record size, line builders, mark, colour, label, epoch, positioning).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalog/catalog_tables.h"
#include "catalog/nonstellar_readers.h"
#include "chart/symbols.h"
#include "shell/chart_settings.h"
#include "ui/screen.h"

namespace nonstellar_fixture {

// The pixels around (x, y), 13 x 13, on the active page.
inline std::vector<int> around(int x, int y) {
    // Row by row from the top left corner, so the result holds 169 colours and the centre pixel is
    // element 84. Two results compare equal only when each pixel matches, background included.
    std::vector<int> out;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) out.push_back(gfx_get_pixel(x + dx, y + dy));
    return out;
}

// The same drawn by mark alone on a clean scratch page (page 1).
inline std::vector<int> mark_alone(void (*mark)(int, int, int), int x, int y, int colour) {
    // The caller's page is remembered because the drawing and the pixel reads both follow the
    // active page. Without the switch the scratch mark would land on the chart under test.
    const int page = g_screen.activePage;
    gfx_set_active_page(1);
    gfx_set_fill_style(kSolidFill, 0);
    // The bar covers 640 x 400 pixels in colour 0, which removes what an earlier call left on page
    // 1. The solid fill style set for it is not put back afterwards.
    gfx_bar(0, 0, 639, 399);
    mark(x, y, colour);
    // The pixels must be copied before the page is switched back, since around() reads whichever
    // page is active.
    std::vector<int> out = around(x, y);
    gfx_set_active_page(page);
    return out;
}


// A line of width blanks with texts placed at 0-based columns.
struct Put {
    // The first character of text lands on this column, counted from 0. It must not exceed the
    // width of the line, or std::string::replace throws std::out_of_range.
    int column;
    std::string text;
};
// Starts from blanks and overwrites in list order, so a later text wins where two overlap. Fields
// that are not named stay blank, which is also how optional flags are left unset.
inline std::string columns(int width, std::initializer_list<Put> puts) {
    std::string line(static_cast<size_t>(width), ' ');
    // As many characters are removed as are put in, so the line keeps its width while the text
    // fits. A text running past the end would lengthen the line instead: four characters at column
    // 20 of 22 give 24.
    for (const Put& p : puts) line.replace(static_cast<size_t>(p.column), p.text.size(), p.text);
    return line;
}

// Zero-padded so that joined fields keep their columns: 5 gives "05", and 12h 5m 0s becomes
// "120500". Values must lie in 0 to 99, because a third digit or a sign would shift whatever
// follows in the same text.
inline std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// Position of a fixture line: R.A. h m s and a declination field of three
// characters with its minutes.
struct Pos {
    int h, m, s;
    // Sign and two digits, such as "+20" or "-60". As text it can also carry "-00", whose sign an
    // integer would lose.
    const char* dec;
    int decMin;
};

// ---- Lines in each catalogue's columns (line end not included) -------------

inline std::string ans_line(Pos p) {
    return columns(131, {{10, two(p.h) + two(p.m) + two(p.s)}, {16, p.dec}, {19, two(p.decMin) + ".0"},
                         {23, "B3"}, {33, " 7.25"}});
}
// Each flux is a mantissa followed by a signed power of ten: "1.500" with "+01" is 15, "2.500"
// with "-01" is 0.25, and "8.000" with "+02" is 800. check_psc expects these products.
inline std::string psc_line(Pos p) {
    return columns(160, {{0, "12000+2000"}, {11, two(p.h) + two(p.m) + two(p.s) + "0"}, {18, p.dec},
                         {21, two(p.decMin) + "00"}, {36, "1.500"}, {42, "+01"}, {45, "2.500"}, {51, "-01"},
                         {54, "4.000"}, {60, "+00"}, {63, "8.000"}, {69, "+02"}});
}
// Column 91 stays blank, so "12.0" at 83 counts as a magnitude. A ")" there would turn the minimum
// into an amplitude to be added to the maximum.
inline std::string gcvs_line(Pos p) {
    return columns(158, {{7, "R    Vir"}, {16, two(p.h) + two(p.m) + two(p.s)}, {22, p.dec},
                         {25, two(p.decMin) + ".0"}, {64, "M"}, {75, " 6.5"}, {83, "12.0"}, {118, "145.63"},
                         {140, "M3.5e-M8.5e"}});
}
// The flag columns 49 and 60 stay blank, so "11.20" is a minimum magnitude and not an amplitude.
// Both magnitudes have two decimals here, while the record keeps tenths: 95 and 112.
inline std::string nsv_line(Pos p) {
    return columns(95, {{0, "12345"}, {8, two(p.h)}, {11, two(p.m)}, {14, two(p.s)}, {18, p.dec},
                        {22, two(p.decMin) + ".0"}, {42, " 9.50"}, {51, "11.20"}, {63, "SR"}});
}
// R.A. is written as hours and minutes with a decimal, and p.s is dropped. A position with seconds
// would therefore be written up to a minute too low, so objects compared by position need whole
// minutes.
inline std::string rngc_line(Pos p) {
    return columns(116, {{1, " 224"}, {5, "A"}, {8, "3"}, {10, two(p.h)}, {13, two(p.m) + ".0"}, {18, p.dec},
                         {22, two(p.decMin)}, {47, " 4.8"}});
}
// p.s is dropped here too, as R.A. ends in tenths of a minute. The values equal those of
// ugc_txt_line and only the columns differ, which lets check_ugc serve both forms.
inline std::string ugc_dat_line(Pos p) {
    return columns(81, {{3, "   454"}, {10, two(p.h) + two(p.m) + ".0"}, {16, p.dec}, {19, two(p.decMin)},
                        {49, " 45"}, {52, "Sb"}, {60, "14.5"}, {69, "  3.2"}, {74, "  1.1"}});
}
inline std::string ugc_txt_line(Pos p) {
    return columns(74, {{1, "   454"}, {7, two(p.h) + two(p.m) + ".0"}, {13, p.dec}, {16, two(p.decMin)},
                        {31, "  3.2"}, {36, "  1.1"}, {42, " 45"}, {45, "Sb"}, {53, "14.5"}});
}
// The axes are whole numbers stored as they stand, 25 and 12, unlike the UGC lines, where "  3.2"
// becomes 32. The magnitude keeps hundredths: 13.25 becomes 1325.
inline std::string eso_line(Pos p) {
    return columns(188, {{0, two(p.h) + two(p.m) + two(p.s)}, {6, p.dec}, {9, two(p.decMin) + ".0"},
                         {14, "123-G45"}, {73, " 25"}, {77, " 12"}, {81, " 30"}, {89, "SBc"}, {148, " 13.25"}});
}
// R.A. is one run of six digits from column 24, and the name fills ten columns from 3. The other
// form splits R.A. into three fields and has a shorter name, so each has its own check of the
// texts.
inline std::string mercg_dat_line(Pos p) {
    return columns(178, {{3, "+03-31-045"}, {14, "NGC4321"}, {24, two(p.h) + two(p.m) + two(p.s)}, {31, p.dec},
                         {34, two(p.decMin)}, {36, " 13.50"}, {65, "  2.50"}, {71, "  1.25"}, {110, "  75"},
                         {171, "Sc"}});
}
// The identification starts at column 12, directly behind the nine characters of the name. An
// eleven-character name field from column 3 therefore also takes in "N4", as check_mercg_txt
// expects.
inline std::string mercg_txt_line(Pos p) {
    return columns(178, {{3, "+03-31-04"}, {12, "N4321"}, {21, two(p.h)}, {24, two(p.m)}, {27, two(p.s)},
                         {30, p.dec}, {34, two(p.decMin)}, {36, " 13.50"}, {65, "  2.50"}, {71, "  1.25"},
                         {110, "  75"}, {171, "Sc"}});
}
// R.A. minutes carry two decimals in place of seconds, so p.s has no effect on this line.
inline std::string pln_line(Pos p) {
    return columns(52, {{0, "001+20.1"}, {9, two(p.h)}, {12, two(p.m) + ".00"}, {18, p.dec},
                        {22, two(p.decMin) + ".0"}, {28, "12.5"}, {34, " 15"}});
}
inline std::string r4c_line(Pos p) {
    return columns(80, {{0, "20.45"}, {10, two(p.h)}, {13, two(p.m)}, {16, two(p.s) + ".0"}, {22, p.dec},
                        {26, two(p.decMin) + ".0"}, {34, "  12.5"}, {64, "ABC 123"}});
}
// The two fluxes touch: " 1.250" fills columns 56 to 61 and "0.50" starts at 62. A longer first
// value would be overwritten by the second.
inline std::string qso_dat_line(Pos p) {
    return columns(95, {{1, "1200+200"}, {14, two(p.h)}, {17, two(p.m)}, {20, two(p.s) + ".0"}, {24, p.dec},
                        {28, two(p.decMin)}, {31, "00"}, {34, "17.5"}, {56, " 1.250"}, {62, "0.50"}});
}
inline std::string qso_txt_line(Pos p) {
    return columns(124, {{1, "1200+200"}, {20, two(p.h)}, {23, two(p.m)}, {26, two(p.s) + ".0"}, {31, p.dec},
                         {35, two(p.decMin)}, {38, "00"}, {42, "  1.250"}, {54, "  0.50"}, {84, "17.5"}});
}
// The same mantissa and exponent pairs as in psc_line, but with mantissas of four characters, so
// the columns differ while the expected fluxes stay 15, 0.25, 4 and 800.
inline std::string sss_line(Pos p) {
    return columns(240, {{0, "X1200+200"}, {11, two(p.h) + two(p.m) + two(p.s) + ".0"}, {19, p.dec},
                         {22, two(p.decMin) + "00"}, {30, "1.50"}, {35, "+01"}, {38, "2.50"}, {43, "-01"},
                         {46, "4.00"}, {51, "+00"}, {54, "8.00"}, {59, "+02"}});
}
// The digit after the R.A. minutes is their tenth, written without a point, and p.s is dropped.
// The line ends at column 21, so there is no "p" at 22 and the photographic flag is expected to be
// 0.
inline std::string ngc_line(Pos p) {
    return columns(22, {{0, "I4321X"}, {6, two(p.h) + two(p.m) + "0"}, {11, p.dec}, {14, two(p.decMin)},
                        {16, " 2.5"}, {20, "12"}});
}

// ---- Record checks of the object at 12h +20 ---------------------------------

template <typename R>
inline const R& rec(const void* records) {
    // The cast is unchecked. Each check must stand in the kFamily row whose reader fills the same
    // record type, or it would read the fields at wrong offsets.
    return *static_cast<const R*>(records);
}
inline void check_ans(const void* p) {
    const AnsRecord& r = rec<AnsRecord>(p);
    // Hundredths of a magnitude, from " 7.25". Several other records keep tenths, so the scale has
    // to be looked up for each type.
    EXPECT_EQ(r.mag, 725);
    EXPECT_STREQ(r.spectralType, "B3");
}
inline void check_psc(const void* p) {
    const IrasRecord& r = rec<IrasRecord>(p);
    EXPECT_STREQ(r.name, "12000+2000");
    EXPECT_FLOAT_EQ(r.flux12, 15.0f);
    EXPECT_FLOAT_EQ(r.flux25, 0.25f);
    EXPECT_FLOAT_EQ(r.flux60, 4.0f);
    EXPECT_FLOAT_EQ(r.flux100, 800.0f);
}
inline void check_gcvs(const void* p) {
    const GcvsRecord& r = rec<GcvsRecord>(p);
    EXPECT_STREQ(r.name, "R    Vir");
    EXPECT_EQ(r.maxMag, 65);
    EXPECT_EQ(r.minMag, 120);
    // Texts keep the trailing blanks of their field, here up to nine characters, so a comparison
    // with plain "M" would fail.
    EXPECT_STREQ(r.varType, "M        ");
    EXPECT_DOUBLE_EQ(r.period, 145.63);
    // The line holds "M3.5e-M8.5e", eleven characters, and the record keeps the first nine.
    EXPECT_STREQ(r.spectralType, "M3.5e-M8.");
}
inline void check_nsv(const void* p) {
    const NsvRecord& r = rec<NsvRecord>(p);
    EXPECT_EQ(r.number, 12345);
    EXPECT_EQ(r.maxMag, 95);
    EXPECT_EQ(r.minMag, 112);
    EXPECT_STREQ(r.type, "SR   ");
}
inline void check_rngc(const void* p) {
    const RngcRecord& r = rec<RngcRecord>(p);
    EXPECT_EQ(r.number, 224);
    EXPECT_EQ(r.code, 'A');
    EXPECT_EQ(r.type, '3');
    EXPECT_EQ(r.mag, 48);
}
inline void check_ugc(const void* p) {
    const UgcRecord& r = rec<UgcRecord>(p);
    EXPECT_EQ(r.number, 454);
    EXPECT_EQ(r.mag, 145);
    EXPECT_EQ(r.majorAxis, 32);
    EXPECT_EQ(r.minorAxis, 11);
    EXPECT_EQ(r.positionAngle, 45);
    EXPECT_STREQ(r.galaxyClass, "Sb     ");
}
inline void check_eso(const void* p) {
    const EsoRecord& r = rec<EsoRecord>(p);
    EXPECT_STREQ(r.name, "123-G45   ");
    EXPECT_EQ(r.mag, 1325);
    EXPECT_EQ(r.majorAxis, 25);
    EXPECT_EQ(r.minorAxis, 12);
    EXPECT_EQ(r.positionAngle, 30);
    EXPECT_STREQ(r.galaxyClass, "SBc            ");
}
// The numbers and the class are the same in both forms of the line. Magnitude and axes are in
// hundredths: "  2.50" becomes 250.
inline void check_mercg_common(const MercgRecord& r) {
    EXPECT_EQ(r.mag, 1350);
    EXPECT_EQ(r.majorAxis, 250);
    EXPECT_EQ(r.minorAxis, 125);
    EXPECT_EQ(r.positionAngle, 75);
    EXPECT_STREQ(r.galaxyClass, "Sc  ");
}
inline void check_mercg_dat(const void* p) {
    const MercgRecord& r = rec<MercgRecord>(p);
    EXPECT_STREQ(r.name, "+03-31-045 ");
    EXPECT_STREQ(r.ident, "NGC4321 ");
    check_mercg_common(r);
}
inline void check_mercg_txt(const void* p) {
    const MercgRecord& r = rec<MercgRecord>(p);
    // Eleven characters from column 3, which include the first two of the identification at column
    // 12.
    EXPECT_STREQ(r.name, "+03-31-04N4");
    EXPECT_STREQ(r.ident, "N4321");
    check_mercg_common(r);
}
inline void check_pln(const void* p) {
    const PlnRecord& r = rec<PlnRecord>(p);
    EXPECT_STREQ(r.name, "001+20.1");
    EXPECT_EQ(r.mag, 125);
    EXPECT_EQ(r.diameter, 15);
}
inline void check_r4c(const void* p) {
    const R4cRecord& r = rec<R4cRecord>(p);
    EXPECT_STREQ(r.name, "20.45 ");
    EXPECT_FLOAT_EQ(r.flux178, 12.5f);
    EXPECT_STREQ(r.reference, "ABC 123 ");
}
inline void check_qso(const void* p) {
    const QsoRecord& r = rec<QsoRecord>(p);
    EXPECT_STREQ(r.name, "1200+200   ");
    EXPECT_EQ(r.mag, 175);
    EXPECT_FLOAT_EQ(r.flux6cm, 1.25f);
    EXPECT_FLOAT_EQ(r.flux11cm, 0.5f);
}
inline void check_sss(const void* p) {
    const IrasRecord& r = rec<IrasRecord>(p);
    EXPECT_STREQ(r.name, "X1200+200");
    EXPECT_FLOAT_EQ(r.flux12, 15.0f);
    EXPECT_FLOAT_EQ(r.flux25, 0.25f);
    EXPECT_FLOAT_EQ(r.flux60, 4.0f);
    EXPECT_FLOAT_EQ(r.flux100, 800.0f);
}
inline void check_ngc(const void* p) {
    const NgcRecord& r = rec<NgcRecord>(p);
    EXPECT_EQ(r.letter, 'I');
    EXPECT_EQ(r.number, 4321);
    EXPECT_EQ(r.type, 'X');
    // Tenths, from " 2.5". The magnitude is scaled by ten as well, although the line gives only
    // whole digits: "12" becomes 120.
    EXPECT_EQ(r.size, 25);
    EXPECT_EQ(r.mag, 120);
    EXPECT_EQ(r.photographic, 0);
}

// ---- Marks -----------------------------------------------------------------

inline void mark_cross(int x, int y, int c) { cross(x, y, c); }
inline void mark_diamond(int x, int y, int c) { diamond(x, y, c); }
inline void mark_box(int x, int y, int c) {
    // square() takes no colour argument, so the colour has to be set before the call.
    gfx_set_colour(c);
    square(x, y);
}
inline void mark_circle(int x, int y, int c) {
    gfx_set_colour(c);
    gfx_circle(x, y, 2);
}
// The fixture variables: maximum 6.5 and 9.5, minimum 12.0 and 11.2.
inline void mark_gcvs(int x, int y, int c) {
    // The values 65 and 120 repeat " 6.5" and "12.0" of gcvs_line in tenths. If that line changes,
    // these must change with it, or the pixel comparison fails. The star is drawn second and
    // covers the circle where they meet.
    set_object_colour(c);
    flux_circle(x, y, 65, c);
    star_symbol(x, y, 120, c);
}
inline void mark_nsv(int x, int y, int c) {
    set_object_colour(c);
    flux_circle(x, y, 95, c);
    star_symbol(x, y, 112, c);
}

// Selects how the tests precess the catalogue position to the chart equinox. kRngc stands for
// positions of JD 2442413.0, which need a rotation even on a 1950 chart.
enum Epoch { kB1950, kJ2000, kRngc };

// One row of kFamily. The rows are filled by position, so a field added or moved here must be
// added or moved in each row too. The tests loop over the rows and reach the catalogues through
// these pointers.
struct Member {
    const char* name;
    CatalogDirId dir;
    const char* datFile;
    // Null when the catalogue has no ".TXT" form. txtLine and checkTxt are then null as well, so
    // this must be tested before either is called.
    const char* txtFile;
    int read(void* records, int capacity) const { return reader(records, capacity); }
    int (*reader)(void* records, int capacity);
    // Used to size the raw buffer, since the readers are called through void pointers. It must be
    // the size of the type that reader writes.
    size_t recordBytes;
    std::string (*datLine)(Pos);
    std::string (*txtLine)(Pos);  // the ".TXT" columns
    void (*check)(const void*);
    void (*checkTxt)(const void*);
    void (*mark)(int x, int y, int colour);
    int colour;
    // The panel shows it right-aligned in five characters, followed by the count: "  ANS    3".
    const char* label;
    Epoch epoch;
    // With 1 the reader stops at the first line beyond the upper R.A. bound, so a field object
    // placed after it is not read. With 0 such an object is still found, and the same three-line
    // file yields 2 instead of 1.
    int positioned;  // a sorted file read from its R.A. start
};

template <typename R, int16_t (*F)(R*, int16_t)>
inline int call(void* records, int capacity) {
    // Record type and reader are template arguments, so each pair becomes a plain function that
    // fits Member::reader. The capacity is narrowed to 16 bits and must not exceed 32767.
    return F(static_cast<R*>(records), static_cast<int16_t>(capacity));
}

// The second row must stay RNGC, because a test takes it by index. A new row also needs a branch
// in position_of, which chooses the record type by name.
inline const Member kFamily[] = {
    {"NGC", kNgcIcDir, "NGC2000.DAT", nullptr, call<NgcRecord, read_ngc2000>, sizeof(NgcRecord), ngc_line,
     nullptr, check_ngc, nullptr, mark_diamond, 10, "NGCIC", kJ2000, 1},
    {"RNGC", kRngcDir, "RNGC.DAT", "RNGC.TXT", call<RngcRecord, read_rngc>, sizeof(RngcRecord), rngc_line,
     rngc_line, check_rngc, check_rngc, mark_box, 14, "RNGC", kRngc, 1},
    {"GCVS", kGcvs4Dir, "GCVS.DAT", "GCVS4.TXT", call<GcvsRecord, read_gcvs>, sizeof(GcvsRecord), gcvs_line,
     gcvs_line, check_gcvs, check_gcvs, mark_gcvs, 12, "GCVS4", kB1950, 0},
    {"NSV", kNsvDir, "NSV.DAT", "NSV.TXT", call<NsvRecord, read_nsv>, sizeof(NsvRecord), nsv_line, nsv_line,
     check_nsv, check_nsv, mark_nsv, 13, "NSV", kB1950, 1},
    {"UGC", kUgcDir, "UGC.DAT", "UGC.TXT", call<UgcRecord, read_ugc>, sizeof(UgcRecord), ugc_dat_line,
     ugc_txt_line, check_ugc, check_ugc, mark_diamond, 13, "UGC", kB1950, 1},
    {"ESO", kEsoDir, "ESOUPP.DAT", "ESOUPP.TXT", call<EsoRecord, read_eso>, sizeof(EsoRecord), eso_line,
     eso_line, check_eso, check_eso, mark_diamond, 13, "ESO", kB1950, 1},
    {"MERCG", kMercgDir, "MERCG.DAT", "MERCG.TXT", call<MercgRecord, read_mercg>, sizeof(MercgRecord),
     mercg_dat_line, mercg_txt_line, check_mercg_dat, check_mercg_txt, mark_diamond, 10, "MERCG", kB1950, 0},
    {"PLN", kPlnDir, "PLN.DAT", "PLN.TXT", call<PlnRecord, read_pln>, sizeof(PlnRecord), pln_line, pln_line,
     check_pln, check_pln, mark_circle, 12, "PLN", kB1950, 1},
    {"QSO", kQsoDir, "QSO.DAT", "QSO.TXT", call<QsoRecord, read_qso>, sizeof(QsoRecord), qso_dat_line,
     qso_txt_line, check_qso, check_qso, mark_cross, 11, "QSO", kB1950, 1},
    {"4C", kR4cDir, "4C.DAT", "RADIO4C.TXT", call<R4cRecord, read_r4c>, sizeof(R4cRecord), r4c_line, r4c_line,
     check_r4c, check_r4c, mark_cross, 10, "R4C", kB1950, 0},
    {"SSS", kSssDir, "SSS.DAT", "SOURCES.TXT", call<IrasRecord, read_sss>, sizeof(IrasRecord), sss_line,
     sss_line, check_sss, check_sss, mark_diamond, 12, "SSS", kB1950, 1},
    {"PSC", kPscDir, "PSC.DAT", "SOURCES.TXT", call<IrasRecord, read_psc>, sizeof(IrasRecord), psc_line,
     psc_line, check_psc, check_psc, mark_cross, 12, "PSC", kB1950, 1},
    {"ANS", kAnsDir, "ANS.DAT", "ANS.TXT", call<AnsRecord, read_ans>, sizeof(AnsRecord), ans_line, ans_line,
     check_ans, check_ans, mark_cross, 9, "ANS", kB1950, 1},
};

// The position fields of a record: every record type keeps R.A. and Decl.
// as two floats; their offset differs.
inline void position_of(const Member& m, const void* p, double* ra, double* dec) {
    // A generic lambda is compiled anew for each pointer type passed to it, so the compiler
    // supplies the right offsets of ra and dec. Both floats are widened to double.
    auto get = [&](auto* r) {
        *ra = r->ra;
        *dec = r->dec;
    };
    // Held as std::string so that == compares the characters and not the pointers.
    const std::string n = m.name;
    // A name without a branch ends in the last else and is read as an AnsRecord, with no error.
    // SSS and PSC share one branch because both readers fill IrasRecord.
    if (n == "NGC") get(static_cast<const NgcRecord*>(p));
    else if (n == "RNGC") get(static_cast<const RngcRecord*>(p));
    else if (n == "GCVS") get(static_cast<const GcvsRecord*>(p));
    else if (n == "NSV") get(static_cast<const NsvRecord*>(p));
    else if (n == "UGC") get(static_cast<const UgcRecord*>(p));
    else if (n == "ESO") get(static_cast<const EsoRecord*>(p));
    else if (n == "MERCG") get(static_cast<const MercgRecord*>(p));
    else if (n == "PLN") get(static_cast<const PlnRecord*>(p));
    else if (n == "QSO") get(static_cast<const QsoRecord*>(p));
    else if (n == "4C") get(static_cast<const R4cRecord*>(p));
    else if (n == "SSS" || n == "PSC") get(static_cast<const IrasRecord*>(p));
    else get(static_cast<const AnsRecord*>(p));
}

}  // namespace nonstellar_fixture
