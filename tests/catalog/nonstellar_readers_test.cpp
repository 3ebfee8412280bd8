// The non-stellar and variable-star readers against small files the tests
// write in each catalogue's columns: one table of cases across the family
// (object, record, mark and colour, field and screen edges, the ".TXT"
// form, the missing file), then the points where members differ (epochs,
// the NGC/IC letter, the variable-star marks), ESC, the capacity and the
// reading pass of the atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/catalog_precession.h"
#include "catalog/catalog_tables.h"
#include "catalog/nonstellar_readers.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "chart/symbols.h"
#include "ui/screen.h"

namespace {

// A line of width blanks with texts placed at 0-based columns.
struct Put {
    int column;
    std::string text;
};
std::string columns(int width, std::initializer_list<Put> puts) {
    std::string line(static_cast<size_t>(width), ' ');
    for (const Put& p : puts) line.replace(static_cast<size_t>(p.column), p.text.size(), p.text);
    return line;
}

std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// Position of a fixture line: R.A. h m s and a declination field of three
// characters with its minutes.
struct Pos {
    int h, m, s;
    const char* dec;
    int decMin;
};

// ---- Lines in each catalogue's columns (line end not included) -------------

std::string ans_line(Pos p) {
    return columns(131, {{10, two(p.h) + two(p.m) + two(p.s)}, {16, p.dec}, {19, two(p.decMin) + ".0"},
                         {23, "B3"}, {33, " 7.25"}});
}
std::string psc_line(Pos p) {
    return columns(160, {{0, "12000+2000"}, {11, two(p.h) + two(p.m) + two(p.s) + "0"}, {18, p.dec},
                         {21, two(p.decMin) + "00"}, {36, "1.500"}, {42, "+01"}, {45, "2.500"}, {51, "-01"},
                         {54, "4.000"}, {60, "+00"}, {63, "8.000"}, {69, "+02"}});
}
std::string gcvs_line(Pos p) {
    return columns(158, {{7, "R    Vir"}, {16, two(p.h) + two(p.m) + two(p.s)}, {22, p.dec},
                         {25, two(p.decMin) + ".0"}, {64, "M"}, {75, " 6.5"}, {83, "12.0"}, {118, "145.63"},
                         {140, "M3.5e-M8.5e"}});
}
std::string nsv_line(Pos p) {
    return columns(95, {{0, "12345"}, {8, two(p.h)}, {11, two(p.m)}, {14, two(p.s)}, {18, p.dec},
                        {22, two(p.decMin) + ".0"}, {42, " 9.50"}, {51, "11.20"}, {63, "SR"}});
}
std::string rngc_line(Pos p) {
    return columns(116, {{1, " 224"}, {5, "A"}, {8, "3"}, {10, two(p.h)}, {13, two(p.m) + ".0"}, {18, p.dec},
                         {22, two(p.decMin)}, {47, " 4.8"}});
}
std::string ugc_dat_line(Pos p) {
    return columns(81, {{3, "   454"}, {10, two(p.h) + two(p.m) + ".0"}, {16, p.dec}, {19, two(p.decMin)},
                        {49, " 45"}, {52, "Sb"}, {60, "14.5"}, {69, "  3.2"}, {74, "  1.1"}});
}
std::string ugc_txt_line(Pos p) {
    return columns(74, {{1, "   454"}, {7, two(p.h) + two(p.m) + ".0"}, {13, p.dec}, {16, two(p.decMin)},
                        {31, "  3.2"}, {36, "  1.1"}, {42, " 45"}, {45, "Sb"}, {53, "14.5"}});
}
std::string eso_line(Pos p) {
    return columns(188, {{0, two(p.h) + two(p.m) + two(p.s)}, {6, p.dec}, {9, two(p.decMin) + ".0"},
                         {14, "123-G45"}, {73, " 25"}, {77, " 12"}, {81, " 30"}, {89, "SBc"}, {148, " 13.25"}});
}
std::string mercg_dat_line(Pos p) {
    return columns(178, {{3, "+03-31-045"}, {14, "NGC4321"}, {24, two(p.h) + two(p.m) + two(p.s)}, {31, p.dec},
                         {34, two(p.decMin)}, {36, " 13.50"}, {65, "  2.50"}, {71, "  1.25"}, {110, "  75"},
                         {171, "Sc"}});
}
std::string mercg_txt_line(Pos p) {
    return columns(178, {{3, "+03-31-04"}, {12, "N4321"}, {21, two(p.h)}, {24, two(p.m)}, {27, two(p.s)},
                         {30, p.dec}, {34, two(p.decMin)}, {36, " 13.50"}, {65, "  2.50"}, {71, "  1.25"},
                         {110, "  75"}, {171, "Sc"}});
}
std::string pln_line(Pos p) {
    return columns(52, {{0, "001+20.1"}, {9, two(p.h)}, {12, two(p.m) + ".00"}, {18, p.dec},
                        {22, two(p.decMin) + ".0"}, {28, "12.5"}, {34, " 15"}});
}
std::string r4c_line(Pos p) {
    return columns(80, {{0, "20.45"}, {10, two(p.h)}, {13, two(p.m)}, {16, two(p.s) + ".0"}, {22, p.dec},
                        {26, two(p.decMin) + ".0"}, {34, "  12.5"}, {64, "ABC 123"}});
}
std::string qso_dat_line(Pos p) {
    return columns(95, {{1, "1200+200"}, {14, two(p.h)}, {17, two(p.m)}, {20, two(p.s) + ".0"}, {24, p.dec},
                        {28, two(p.decMin)}, {31, "00"}, {34, "17.5"}, {56, " 1.250"}, {62, "0.50"}});
}
std::string qso_txt_line(Pos p) {
    return columns(124, {{1, "1200+200"}, {20, two(p.h)}, {23, two(p.m)}, {26, two(p.s) + ".0"}, {31, p.dec},
                         {35, two(p.decMin)}, {38, "00"}, {42, "  1.250"}, {54, "  0.50"}, {84, "17.5"}});
}
std::string sss_line(Pos p) {
    return columns(240, {{0, "X1200+200"}, {11, two(p.h) + two(p.m) + two(p.s) + ".0"}, {19, p.dec},
                         {22, two(p.decMin) + "00"}, {30, "1.50"}, {35, "+01"}, {38, "2.50"}, {43, "-01"},
                         {46, "4.00"}, {51, "+00"}, {54, "8.00"}, {59, "+02"}});
}
std::string ngc_line(Pos p) {
    return columns(22, {{0, "I4321X"}, {6, two(p.h) + two(p.m) + "0"}, {11, p.dec}, {14, two(p.decMin)},
                        {16, " 2.5"}, {20, "12"}});
}

// ---- Record checks of the object at 12h +20 ---------------------------------

template <typename R>
const R& rec(const void* records) {
    return *static_cast<const R*>(records);
}
void check_ans(const void* p) {
    const AnsRecord& r = rec<AnsRecord>(p);
    EXPECT_EQ(r.mag, 725);
    EXPECT_STREQ(r.spectralType, "B3");
}
void check_psc(const void* p) {
    const IrasRecord& r = rec<IrasRecord>(p);
    EXPECT_STREQ(r.name, "12000+2000");
    EXPECT_FLOAT_EQ(r.flux12, 15.0f);
    EXPECT_FLOAT_EQ(r.flux25, 0.25f);
    EXPECT_FLOAT_EQ(r.flux60, 4.0f);
    EXPECT_FLOAT_EQ(r.flux100, 800.0f);
}
void check_gcvs(const void* p) {
    const GcvsRecord& r = rec<GcvsRecord>(p);
    EXPECT_STREQ(r.name, "R    Vir");
    EXPECT_EQ(r.maxMag, 65);
    EXPECT_EQ(r.minMag, 120);
    EXPECT_STREQ(r.varType, "M        ");
    EXPECT_DOUBLE_EQ(r.period, 145.63);
    EXPECT_STREQ(r.spectralType, "M3.5e-M8.");
}
void check_nsv(const void* p) {
    const NsvRecord& r = rec<NsvRecord>(p);
    EXPECT_EQ(r.number, 12345);
    EXPECT_EQ(r.maxMag, 95);
    EXPECT_EQ(r.minMag, 112);
    EXPECT_STREQ(r.type, "SR   ");
}
void check_rngc(const void* p) {
    const RngcRecord& r = rec<RngcRecord>(p);
    EXPECT_EQ(r.number, 224);
    EXPECT_EQ(r.code, 'A');
    EXPECT_EQ(r.type, '3');
    EXPECT_EQ(r.mag, 48);
}
void check_ugc(const void* p) {
    const UgcRecord& r = rec<UgcRecord>(p);
    EXPECT_EQ(r.number, 454);
    EXPECT_EQ(r.mag, 145);
    EXPECT_EQ(r.majorAxis, 32);
    EXPECT_EQ(r.minorAxis, 11);
    EXPECT_EQ(r.positionAngle, 45);
    EXPECT_STREQ(r.galaxyClass, "Sb     ");
}
void check_eso(const void* p) {
    const EsoRecord& r = rec<EsoRecord>(p);
    EXPECT_STREQ(r.name, "123-G45   ");
    EXPECT_EQ(r.mag, 1325);
    EXPECT_EQ(r.majorAxis, 25);
    EXPECT_EQ(r.minorAxis, 12);
    EXPECT_EQ(r.positionAngle, 30);
    EXPECT_STREQ(r.galaxyClass, "SBc            ");
}
void check_mercg_common(const MercgRecord& r) {
    EXPECT_EQ(r.mag, 1350);
    EXPECT_EQ(r.majorAxis, 250);
    EXPECT_EQ(r.minorAxis, 125);
    EXPECT_EQ(r.positionAngle, 75);
    EXPECT_STREQ(r.galaxyClass, "Sc  ");
}
void check_mercg_dat(const void* p) {
    const MercgRecord& r = rec<MercgRecord>(p);
    EXPECT_STREQ(r.name, "+03-31-045 ");
    EXPECT_STREQ(r.ident, "NGC4321 ");
    check_mercg_common(r);
}
void check_mercg_txt(const void* p) {
    const MercgRecord& r = rec<MercgRecord>(p);
    EXPECT_STREQ(r.name, "+03-31-04N4");
    EXPECT_STREQ(r.ident, "N4321");
    check_mercg_common(r);
}
void check_pln(const void* p) {
    const PlnRecord& r = rec<PlnRecord>(p);
    EXPECT_STREQ(r.name, "001+20.1");
    EXPECT_EQ(r.mag, 125);
    EXPECT_EQ(r.diameter, 15);
}
void check_r4c(const void* p) {
    const R4cRecord& r = rec<R4cRecord>(p);
    EXPECT_STREQ(r.name, "20.45 ");
    EXPECT_FLOAT_EQ(r.flux178, 12.5f);
    EXPECT_STREQ(r.reference, "ABC 123 ");
}
void check_qso(const void* p) {
    const QsoRecord& r = rec<QsoRecord>(p);
    EXPECT_STREQ(r.name, "1200+200   ");
    EXPECT_EQ(r.mag, 175);
    EXPECT_FLOAT_EQ(r.flux6cm, 1.25f);
    EXPECT_FLOAT_EQ(r.flux11cm, 0.5f);
}
void check_sss(const void* p) {
    const IrasRecord& r = rec<IrasRecord>(p);
    EXPECT_STREQ(r.name, "X1200+200");
    EXPECT_FLOAT_EQ(r.flux12, 15.0f);
    EXPECT_FLOAT_EQ(r.flux25, 0.25f);
    EXPECT_FLOAT_EQ(r.flux60, 4.0f);
    EXPECT_FLOAT_EQ(r.flux100, 800.0f);
}
void check_ngc(const void* p) {
    const NgcRecord& r = rec<NgcRecord>(p);
    EXPECT_EQ(r.letter, 'I');
    EXPECT_EQ(r.number, 4321);
    EXPECT_EQ(r.type, 'X');
    EXPECT_EQ(r.size, 25);
    EXPECT_EQ(r.mag, 120);
    EXPECT_EQ(r.photographic, 0);
}

// ---- Marks -----------------------------------------------------------------

void mark_cross(int x, int y, int c) { cross(x, y, c); }
void mark_diamond(int x, int y, int c) { diamond(x, y, c); }
void mark_box(int x, int y, int c) {
    gfx_set_colour(c);
    square(x, y);
}
void mark_circle(int x, int y, int c) {
    gfx_set_colour(c);
    gfx_circle(x, y, 2);
}
// The fixture variables: maximum 6.5 and 9.5, minimum 12.0 and 11.2.
void mark_gcvs(int x, int y, int c) {
    set_object_colour(c);
    flux_circle(x, y, 65, c);
    star_symbol(x, y, 120, c);
}
void mark_nsv(int x, int y, int c) {
    set_object_colour(c);
    flux_circle(x, y, 95, c);
    star_symbol(x, y, 112, c);
}

enum Epoch { kB1950, kJ2000, kRngc };

struct Member {
    const char* name;
    CatalogDirId dir;
    const char* datFile;
    const char* txtFile;
    int read(void* records, int capacity) const { return reader(records, capacity); }
    int (*reader)(void* records, int capacity);
    size_t recordBytes;
    std::string (*datLine)(Pos);
    std::string (*txtLine)(Pos);  // the ".TXT" columns
    void (*check)(const void*);
    void (*checkTxt)(const void*);
    void (*mark)(int x, int y, int colour);
    int colour;
    const char* label;
    Epoch epoch;
    int positioned;  // a sorted file read from its R.A. start
};

template <typename R, int16_t (*F)(R*, int16_t)>
int call(void* records, int capacity) {
    return F(static_cast<R*>(records), static_cast<int16_t>(capacity));
}

const Member kFamily[] = {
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
void position_of(const Member& m, const void* p, double* ra, double* dec) {
    auto get = [&](auto* r) {
        *ra = r->ra;
        *dec = r->dec;
    };
    const std::string n = m.name;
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

// The catalogue position (180, 20) on the chart equinox, as the member's
// epoch gives it.
void expected_position(Epoch e, double* ra, double* dec) {
    switch (e) {
    case kB1950: precess_from_b1950(180.0, 20.0, ra, dec); return;
    case kJ2000: precess_from_j2000(180.0, 20.0, ra, dec); return;
    case kRngc: {
        const int16_t q = g_settings.equinox;
        const double to = q == kEquinox2000 ? kJdJ2000 : q == kEquinoxDate ? g_settings.chartJD : kJdB1950;
        precess_degrees(2442413.0, to, 180.0, 20.0, ra, dec);
        return;
    }
    }
}

class NonstellarReaders : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        chart(180.0, 20.0, 5.0, 80);
        reading_slot = 0;
    }

    // The member's file: lines every 3 degrees of R.A. at Decl. -60 (outside
    // the field), the object at 12h +20, one just north of the field and one
    // in the field's R.A. bounds but off the chart; sorted by R.A.
    std::string family_file(std::string (*line)(Pos), const char* eol = "\r\n") {
        struct L {
            int sec;
            std::string text;
        };
        std::vector<L> lines;
        for (int d = 0; d < 360; d += 3) {
            const int sec = d * 240 + 7;
            lines.push_back({sec, line({sec / 3600, sec / 60 % 60, sec % 60, "-60", 0})});
        }
        lines.push_back({12 * 3600, line({12, 0, 0, "+20", 0})});
        lines.push_back({12 * 3600 + 60, line({12, 1, 0, "+28", 0})});  // Decl. max is 27
        // 12h28m = 187 degrees: inside raMax (187.4) but beyond x = 399.
        lines.push_back({12 * 3600 + 28 * 60, line({12, 28, 0, "+20", 0})});
        std::stable_sort(lines.begin(), lines.end(), [](const L& a, const L& b) { return a.sec < b.sec; });
        std::string bytes;
        for (const L& l : lines) bytes += l.text + eol;
        return bytes;
    }

    int read(const Member& m, int capacity = 16) {
        records_.assign(static_cast<size_t>(capacity + 1) * m.recordBytes, 0);
        return m.read(records_.data(), capacity);
    }

    // The pixels around (x, y) in colours other than 0, on the active page.
    static std::vector<int> around(int x, int y) {
        std::vector<int> out;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) out.push_back(gfx_get_pixel(x + dx, y + dy));
        return out;
    }
    // The same drawn by mark on a clean scratch page.
    static std::vector<int> mark_alone(void (*mark)(int, int, int), int x, int y, int colour) {
        const int page = g_screen.activePage;
        gfx_set_active_page(1);
        gfx_set_fill_style(kSolidFill, 0);
        gfx_bar(0, 0, 639, 399);
        mark(x, y, colour);
        std::vector<int> out = around(x, y);
        gfx_set_active_page(page);
        return out;
    }

    std::vector<unsigned char> records_;
};

TEST_F(NonstellarReaders, EachMemberDrawsAndStoresItsObject) {
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.name);
        gfx_clear_device();
        text_clear();
        g_settings.directories[m.dir] = dir_;
        catalog_test::write_bytes(dir_ + "/" + m.datFile, family_file(m.datLine));
        ASSERT_EQ(read(m), 1);
        m.check(records_.data());
        double ra = 0, dec = 0, wantRa = 0, wantDec = 0;
        position_of(m, records_.data(), &ra, &dec);
        expected_position(m.epoch, &wantRa, &wantDec);
        EXPECT_NEAR(ra, wantRa, 1e-5);
        EXPECT_NEAR(dec, wantDec, 1e-5);
        int16_t x = 0, y = 0;
        sky_to_screen(ra, dec, &x, &y);
        EXPECT_EQ(around(x, y), mark_alone(m.mark, x, y, m.colour)) << "mark at " << x << "," << y;
        char panel[16];
        std::snprintf(panel, sizeof panel, "%5s    1", m.label);
        EXPECT_EQ(text_row(16).substr(59, 10), panel);
        std::remove((dir_ + "/" + m.datFile).c_str());
    }
}

TEST_F(NonstellarReaders, TheTxtFormIsReadWithItsOwnColumns) {
    for (const Member& m : kFamily) {
        if (m.txtFile == nullptr) continue;
        SCOPED_TRACE(m.name);
        g_settings.directories[m.dir] = dir_;
        // The ".DAT" columns in the ".TXT" file would not place the object.
        catalog_test::write_bytes(dir_ + "/" + m.txtFile, family_file(m.txtLine, "\n"));
        ASSERT_EQ(read(m), 1);
        m.checkTxt(records_.data());
        std::remove((dir_ + "/" + m.txtFile).c_str());
    }
}

TEST_F(NonstellarReaders, UnderTheCatalogueRootEachFormHasItsOwnDirectory) {
    // "RNGC.DAT" in NONSTELL\GALAXIES\RNGC, "RNGC.TXT" in NONSTELL\RNGC.
    g_settings.directories[kAdcDir] = dir_;
    const Member& rngc = kFamily[1];
    ASSERT_STREQ(rngc.name, "RNGC");
    ASSERT_EQ(std::system(("mkdir -p " + dir_ + "/NONSTELL/RNGC " + dir_ + "/NONSTELL/GALAXIES/RNGC").c_str()), 0);
    catalog_test::write_bytes(dir_ + "/NONSTELL/RNGC/RNGC.TXT", family_file(rngc.txtLine));
    EXPECT_EQ(read(rngc), 1);
    EXPECT_EQ(text_row(25).substr(1, 8), "Reading ");
    EXPECT_NE(text_row(25).find("NONSTELL\\RNGC\\RNGC.TXT"), std::string::npos) << text_row(25);
    // The ".DAT" form wins when both are there.
    std::string dat = rngc.datLine({12, 0, 0, "+20", 0}) + "\r\n" + rngc.datLine({12, 1, 0, "+20", 0}) + "\r\n";
    catalog_test::write_bytes(dir_ + "/NONSTELL/GALAXIES/RNGC/RNGC.DAT", dat);
    EXPECT_EQ(read(rngc), 2);
}

TEST_F(NonstellarReaders, SortedCataloguesStopBeyondTheFieldTheOthersReadOn) {
    // The object, a line beyond the upper R.A. bound, then an object of the
    // field out of order: only GCVS, MERCG and 4C, which have no R.A. test,
    // read it.
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.name);
        g_settings.directories[m.dir] = dir_;
        catalog_test::write_bytes(dir_ + "/" + m.datFile, m.datLine({12, 0, 0, "+20", 0}) + "\r\n" +
                                                              m.datLine({13, 0, 0, "+20", 0}) + "\r\n" +
                                                              m.datLine({12, 2, 0, "+21", 0}) + "\r\n");
        EXPECT_EQ(read(m), m.positioned ? 1 : 2);
        std::remove((dir_ + "/" + m.datFile).c_str());
    }
}

TEST_F(NonstellarReaders, AMissingCatalogueIsReported) {
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.name);
        text_clear();
        g_settings.directories[m.dir] = dir_ + "/none";
        const std::string last = m.txtFile != nullptr ? m.txtFile : m.datFile;
        if (m.txtFile != nullptr) {
            headless_push_key('k');
            EXPECT_EQ(read(m), 0);
            const std::string message = " " + dir_ + "/none\\" + last + " not found.";
            EXPECT_EQ(text_row(24).substr(0, message.size()), message);
            EXPECT_EQ(text_row(25).substr(0, 15), " Push any key!!");
        } else {
            // NGC 2000 asks again until the answer is n.
            headless_push_key('y');
            headless_push_key('n');
            EXPECT_EQ(read(m), 0);
            const std::string question = "'" + dir_ + "/none\\" + last + "' file not found. Retry(y/n)";
            EXPECT_EQ(text_row(24).substr(0, question.size()), question);
        }
        EXPECT_FALSE(key_hit());
    }
}

TEST_F(NonstellarReaders, EpochsOfNgcAndRngc) {
    // NGC 2000 is J2000.0: (10, 20) on a 1950 chart is (9.34258043,
    // 19.72555086) (ERFA, IAU 1976 precession; within 1").
    g_settings.equinox = kEquinox1950;
    chart(10.0, 20.0, 5.0, 80);
    g_settings.directories[kNgcIcDir] = dir_;
    catalog_test::write_bytes(dir_ + "/NGC2000.DAT", columns(22, {{0, "I4321X00400+2000"}}) + "\r\n");
    records_.assign(4 * sizeof(NgcRecord), 0);
    ASSERT_EQ(read_ngc2000(reinterpret_cast<NgcRecord*>(records_.data()), 2), 1);
    const NgcRecord& n = *reinterpret_cast<NgcRecord*>(records_.data());
    EXPECT_NEAR(n.ra, 9.34258043, 1.0 / 3600);
    EXPECT_NEAR(n.dec, 19.72555086, 1.0 / 3600);

    // RNGC positions are of JD 2442413.0 and are rotated under every chart
    // equinox, "Orig." and "1950" to B1950.0.
    g_settings.directories[kRngcDir] = dir_;
    catalog_test::write_bytes(dir_ + "/RNGC.DAT", rngc_line({12, 0, 0, "+20", 0}) + "\r\n");
    g_settings.chartJD = 2469807.5;
    for (int16_t e : {kEquinoxOrig, kEquinox1950, kEquinox2000, kEquinoxDate}) {
        g_settings.equinox = e;
        chart(180.0, 20.0, 5.0, 80);
        records_.assign(4 * sizeof(RngcRecord), 0);
        ASSERT_EQ(read_rngc(reinterpret_cast<RngcRecord*>(records_.data()), 2), 1) << e;
        const RngcRecord& r = *reinterpret_cast<RngcRecord*>(records_.data());
        const double to = e == kEquinox2000 ? kJdJ2000 : e == kEquinoxDate ? 2469807.5 : kJdB1950;
        double ra = 0, dec = 0;
        precess_degrees(2442413.0, to, 180.0, 20.0, &ra, &dec);
        EXPECT_NEAR(r.ra, ra, 1e-5) << e;
        EXPECT_NEAR(r.dec, dec, 1e-5) << e;
        // 25 years from B1950.0: about 0.3 degree in R.A. here.
        if (e != kEquinoxDate) {
            EXPECT_GT(std::fabs(r.ra - 180.0), 0.1) << e;
        }
    }
}

TEST_F(NonstellarReaders, NgcLetterColourAndMagnitude) {
    // The letter field as the NGC 2000.0 file has it (blank for NGC), as
    // older imports wrote it ("N"), and "I" for IC; a magnitude marked "p".
    g_settings.directories[kNgcIcDir] = dir_;
    const std::string lines[] = {
        columns(22, {{0, "  224X11400+2000 178 4"}}),
        columns(22, {{0, "N 598X11500+200062.1 6"}}),
        columns(23, {{0, "I 434N11600+200090.012p"}}),
        columns(22, {{0, "I4321X11700-0030 0.1  "}}),  // Decl. -0 30': below the field
    };
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    catalog_test::write_bytes(dir_ + "/NGC2000.DAT", bytes);
    chart(176.0, 20.0, 5.0, 80);
    records_.assign(8 * sizeof(NgcRecord), 0);
    const NgcRecord* r = reinterpret_cast<NgcRecord*>(records_.data());
    ASSERT_EQ(read_ngc2000(reinterpret_cast<NgcRecord*>(records_.data()), 6), 3);
    const struct {
        uint8_t letter;
        int number, size, mag, photographic, colour;
    } want[] = {{'N', 224, 1780, 40, 0, 14}, {'N', 598, 621, 60, 0, 14}, {'I', 434, 900, 120, 1, 10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].letter, want[i].letter) << i;
        EXPECT_EQ(r[i].number, want[i].number) << i;
        EXPECT_EQ(r[i].size, want[i].size) << i;
        EXPECT_EQ(r[i].mag, want[i].mag) << i;
        EXPECT_EQ(r[i].photographic, want[i].photographic) << i;
        int16_t x = 0, y = 0;
        sky_to_screen(r[i].ra, r[i].dec, &x, &y);
        EXPECT_EQ(pixel(x, y - 2), want[i].colour) << i;
        EXPECT_EQ(pixel(x + 2, y), want[i].colour) << i;
    }
}

TEST_F(NonstellarReaders, VariableStarMinimaAndMarks) {
    // GCVS: ")" at 91 makes the minimum an amplitude; NSV: ">" at 49 or ")"
    // at 60. A maximum of 0 draws no circle, a minimum of 0 no star.
    auto gcvs = [](int h, int m, const char* max, const char* min, char at91) {
        std::string l = gcvs_line({h, m, 0, "+20", 0});
        l.replace(75, 4, max);
        l.replace(83, 4, min);
        l[91] = at91;
        return l + "\r\n";
    };
    g_settings.directories[kGcvs4Dir] = dir_;
    catalog_test::write_bytes(dir_ + "/GCVS.DAT", gcvs(11, 50, " 6.5", " 2.5", ')') + gcvs(12, 0, " 0.0", "12.0", ' ') +
                                                      gcvs(12, 10, " 6.5", "    ", ' '));
    records_.assign(8 * sizeof(GcvsRecord), 0);
    const GcvsRecord* g = reinterpret_cast<GcvsRecord*>(records_.data());
    ASSERT_EQ(read_gcvs(reinterpret_cast<GcvsRecord*>(records_.data()), 6), 3);
    EXPECT_EQ(g[0].minMag, 90);
    EXPECT_EQ(g[1].maxMag, 0);
    EXPECT_EQ(g[2].minMag, 0);
    for (int i = 0; i < 3; ++i) {
        int16_t x = 0, y = 0;
        sky_to_screen(g[i].ra, g[i].dec, &x, &y);
        const auto want = mark_alone(
            i == 0 ? +[](int px, int py, int c) { set_object_colour(c); flux_circle(px, py, 65, c); star_symbol(px, py, 90, c); }
            : i == 1 ? +[](int px, int py, int c) { set_object_colour(c); star_symbol(px, py, 120, c); }
                     : +[](int px, int py, int c) { flux_circle(px, py, 65, c); },
            x, y, 12);
        EXPECT_EQ(around(x, y), want) << i;
    }

    auto nsv = [](int m, const char* min, char at49, char at60) {
        std::string l = nsv_line({12, m, 0, "+20", 0});
        l.replace(51, 5, min);
        l[49] = at49;
        l[60] = at60;
        return l + "\r\n";
    };
    g_settings.directories[kNsvDir] = dir_;
    catalog_test::write_bytes(dir_ + "/NSV.DAT",
                              nsv(0, " 1.20", '>', ' ') + nsv(1, " 0.80", ' ', ')') + nsv(2, "11.20", ' ', ' '));
    records_.assign(8 * sizeof(NsvRecord), 0);
    const NsvRecord* n = reinterpret_cast<NsvRecord*>(records_.data());
    ASSERT_EQ(read_nsv(reinterpret_cast<NsvRecord*>(records_.data()), 6), 3);
    EXPECT_EQ(n[0].minMag, 107);
    EXPECT_EQ(n[1].minMag, 103);
    EXPECT_EQ(n[2].minMag, 112);
}

// Three ANS objects in the field.
void write_three_ans(const std::string& dir) {
    std::string bytes;
    for (int m : {58, 59, 0}) bytes += ans_line({m == 0 ? 12 : 11, m, 0, "+20", 0}) + "\r\n";
    catalog_test::write_bytes(dir + "/ANS.DAT", bytes);
}

TEST_F(NonstellarReaders, CapacityAndEscape) {
    g_settings.directories[kAnsDir] = dir_;
    write_three_ans(dir_);
    records_.assign(8 * sizeof(AnsRecord), 0);
    AnsRecord* r = reinterpret_cast<AnsRecord*>(records_.data());
    EXPECT_EQ(read_ans(r, 2), 2);
    EXPECT_EQ(r[2].ra, 0.0f);  // nothing past the capacity
    EXPECT_EQ(read_ans(r, 0), 0);

    records_.assign(8 * sizeof(AnsRecord), 0);
    headless_set_poll_hook([](int waiting) {
        static bool pushed = false;
        if (waiting || pushed || text_row(16).substr(65, 4) != "   1") return;
        pushed = true;
        headless_push_key(27);
        headless_push_key('x');
    });
    EXPECT_EQ(read_ans(r, 6), 1);
    headless_set_poll_hook(nullptr);
    EXPECT_FALSE(key_hit());
    EXPECT_NE(r[0].ra, 0.0f);
    EXPECT_EQ(r[1].ra, 0.0f);
}

TEST_F(NonstellarReaders, NearAPoleTheWholeFileIsFilteredByDeclination) {
    // Centre at Decl. 75: the chart reaches past the field's R.A. bounds, so
    // a sorted catalogue is read from its start.
    chart(180.0, 75.0, 5.0, 80);
    g_settings.mapType = kMapOrtho;
    settings_derive_centre(&g_settings);
    set_chart_geometry(0);
    // The object of smallest R.A. that the chart shows at Decl. 78.5: the one
    // a positioning on the field's R.A. bounds would lose first.
    const double dec = 78.5;
    double ra = g_settings.centerRA - 90.0;
    double chartRa = 0, chartDec = 0;
    int16_t x = 0, y = 0;
    for (; ra < g_settings.centerRA; ra += 0.05) {
        precess_from_b1950(ra, dec, &chartRa, &chartDec);
        sky_to_screen(chartRa, chartDec, &x, &y);
        if (x >= 1 && x <= 399 && y >= 1 && y <= 398) break;
    }
    ASSERT_TRUE(x >= 1 && x <= 399 && y >= 1 && y <= 398) << x << "," << y;
    const int sec = static_cast<int>(ra * 240.0);
    std::string bytes;
    for (int d = 0; d < 360; d += 3) bytes += ans_line({d / 15, d % 15 * 4, 0, "-60", 0}) + "\r\n";
    std::string object = ans_line({sec / 3600, sec / 60 % 60, sec % 60, "+78", 30}) + "\r\n";
    // Sorted in: behind the lines below its R.A.
    const size_t at = static_cast<size_t>(ra / 3.0 + 1) * object.size();
    bytes.insert(at, object);
    g_settings.directories[kAnsDir] = dir_;
    catalog_test::write_bytes(dir_ + "/ANS.DAT", bytes);
    records_.assign(4 * sizeof(AnsRecord), 0);
    EXPECT_EQ(read_ans(reinterpret_cast<AnsRecord*>(records_.data()), 2), 1);
}

TEST_F(NonstellarReaders, TheReadingPassReadsTheDisplayedCataloguesInOrder) {
    g_settings.directories[kAnsDir] = dir_;
    g_settings.directories[kNgcIcDir] = dir_;
    write_three_ans(dir_);
    catalog_test::write_bytes(dir_ + "/NGC2000.DAT", ngc_line({12, 0, 0, "+20", 0}) + "\r\n");
    table_reserve(&g_ngcTable, 10);
    table_reserve(&g_ansTable, 10);
    table_reserve(&g_ugcTable, 10);  // reserved, but not displayed
    g_ugcTable.count = 5;
    g_settings.display[kNgcIc] = 1;
    g_settings.display[kAns] = 1;
    EXPECT_EQ(read_nonstellar_catalogs(), 2);
    EXPECT_EQ(reading_slot, 2);
    EXPECT_EQ(g_ngcTable.count, 1);
    EXPECT_EQ(g_ansTable.count, 3);
    EXPECT_EQ(g_ugcTable.count, 0);
    EXPECT_EQ(text_row(16).substr(59, 10), "NGCIC    1");
    EXPECT_EQ(text_row(17).substr(59, 10), "  ANS    3");
    table_free(&g_ngcTable);
    table_free(&g_ansTable);
    table_free(&g_ugcTable);
}

}  // namespace
