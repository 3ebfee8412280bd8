// zeda-import: the exact records and lines of every output format, made from
// small excerpts of the kstars-data formats that the tests write themselves,
// the whole run with its zeda.ini and PROVENANCE, failures that must leave
// the previous data untouched, and fetching through stand-in apt-get and
// dpkg-deb programs.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zlib.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "astro/time.h"
#include "catalog/bright_star_reader.h"
#include "catalog/skycat_reader.h"
#include "catalog_fixture.h"
#include "shell/configuration.h"
#include "tools/import/zeda_import.h"

namespace fs = std::filesystem;

namespace {

// ---- fixtures in the source formats ----------------------------------------

const char kStarsDat[] =
    "# Star catalog for the tests.\n"
    "#  RA        DEC      pmRA     pmDEC  plx      mag  BV SpT b? dV   vper, genetive name, long name\n"
    "#\n"
    "051432.27 -081205.9 +000001.9-000000.600004.2 00.18-0.03B8 0 0.05   2.07, bet Ori, Rigel\n"
    "055510.31 +072425.4 +000027.3+000010.900007.6 00.4501.50M2 0            , alp Ori, Betelgeuse\n"
    "064508.92 -164258.0 -000546.0-001223.100379.2 -1.4400.01A0 1            , alp CMa, Sirius\n"
    "003260.00 +625554.4 +000004.0-000002.100000.8 04.1700.13B1 0            , kap Cas\n"
    "235959.98 -002959.9 +000100.0+000050.000010.0 07.5000.50G5 0\n"
    "120000.00 +000000.0 +000000.0+000000.000001.0 08.5000.00K? 0\n"
    "100000.00 +300000.0 -000030.0+000000.000001.0 06.5001.10K? 0            , 12 Xyz\n";

// The rows cover the cases the importer sorts asteroids by. Ceres has quoted numbers, 184314 has
// bare ones, 617103 and 184314 need a packed number, 2022 OU15 has none and goes to UNMP.DAT, and
// 99999 has a null "ma" and is counted as incomplete. Changing a row changes kExpectedMpla,
// kExpectedUnmp and the counts in the PROVENANCE test.
const char kAsteroidsJson[] = R"json({"signature":{"source":"Test SBDB","version":"1.0"},
"fields":["full_name","neo","H","G","diameter","extent","albedo","rot_per","orbit_id","epoch_mjd","e","a","q","i","om","w","ma","per_y","moid","class"],
"data":[
["     1 Ceres (A801 AA)","N","3.33","0.12","939.4",null,"0.090","9.07","48","59800",".07863575691875528","2.766619044655007","2.549","10.58679512153367","80.2664361119415","73.53162522557164","334.3271698971151","4.60","1.58","MBA"],
["617103 (2003 FM129)","N","6.43",null,null,null,null,null,"JPL 1","59800",".2776394","50.5344404","36.5","17.92661","209.75227","49.97925","351.69331","359","35","TNO"],
["184314 Mbabamwanawaresa (2005 EO302)","N","16.1",null,null,null,null,null,"JPL 9",59800,0.1,2.5,"2.25","5.0","100.0","200.0","300.0","3.9","1.2","MBA"],
["       (2022 OU15)","N","10.676",null,null,null,null,null,"JPL 1","59800",".5724056774166957","30.28880759589455","12.95","21.13288719800556","325.1628348443101","304.7426072677869","9.897672786113699","166.7","11.98","TNO"],
["  99999 Nullma","N","12.0",null,null,null,null,null,"JPL 1","59800",".1","2.5","2.2","1.0","2.0","3.0",null,"3.9","1.2","MBA"]
],"count":"5"})json";

// The fields come in another order than in the asteroids ("w" before "om" here), so columns have
// to be found by their names in "fields". Four of the six rows reach COMET.DAT: C/-146 P1 has a
// perihelion year outside 0..9999 and C/2000 X1 has no "tp". The corrupt-source test names comet
// rows by position, counted from 1, so keep the order.
const char kCometsJson[] = R"json({"signature":{"source":"Test SBDB","version":"1.0"},
"fields":["full_name","epoch.mjd","q","e","i","w","om","tp","orbit_id","neo","M1","M2","diameter","extent","albedo","rot_per","per.y","moid","H","G","class"],
"data":[
["    1P/Halley",49400,"0.585978111516909","0.967142908462304","162.262690579161","111.3324851045177","58.42008097656843","2446467.395317050925","JPL J863/77","Y","5.5","13.6","11.0","14.9x8.2","0.04",null,75.3,".0637815",null,null,"HTC"],
["     C/2021 T1 (Lemmon)",59493,"3.061614717220019","1.013932465057074","140.3711769926764","51.50384100105024","56.88648236718956","2459501.330180554758","JPL 2",null,"13.0",null,null,null,null,null,null,"2.22165",null,null,"HYP"],
["    3D/Biela",-9480,"0.879073","0.751299","13.2164","221.6588","250.669","2390514.115200000000","IAUCAT03","Y",null,null,null,null,null,null,6.6,".000518224",null,null,"JFc"],
["    C/1999 Z9 (Nomag)",51500,"2.0","0.999","45.0","90.0","180.0","2451600.5","JPL 3",null,null,null,null,null,null,null,null,null,null,null,"COM"],
["     C/-146 P1",-250000.5,"0.5","1.0","40.0","10.0","20.0","1667909.5","IAUCAT03",null,null,null,null,null,null,null,null,null,null,null,"PAR"],
["    C/2000 X1 (Notp)",51500,"1.0","0.9","45.0","90.0","180.0",null,"JPL 3",null,null,null,null,null,null,null,null,null,null,null,"COM"]
],"count":"6"})json";

// One row of the OpenNGC table: identifier, type, ra, dec, magnitude, size
// (NaN for a null value).
struct NgcRow {
    // Bound to both the name and the catalog_identifier column by write_openngc.
    const char* id;
    int type;
    // ra and dec are in degrees, as the columns of the table; mag and size may be kNull.
    double ra, dec, mag, size;
};
// NaN compares unequal even to itself, so test for it with std::isnan, not ==.
const double kNull = std::nan("");
// Four of the six rows become lines of NGC2000.DAT. "M 45" is neither NGC nor IC, and IC1064 at 0,
// 0 counts as an object without a position. The order here is not the order of the output, which
// goes by R.A.: NGC7840 stands last here but first in kExpectedNgc, since its R.A. rounds up to
// 0h.
const NgcRow kNgcRows[] = {
    {"NGC0224", 8, 10.6847916666667, 41.2690555555556, 4.36, 177.83},
    {"IC0434", 5, 85.25, -2.45, kNull, 90.0},
    {"NGC0061A", 8, 4.2, -6.2, 15.0, 1.48},
    {"M 45", 3, 56.85, 24.1166666666667, 1.6, 110.0},
    {"IC1064", 255, 0.0, 0.0, kNull, kNull},
    {"NGC7840", 17, 359.999, -0.3, kNull, kNull},
};

// Creates the parent directories as needed and replaces an existing file whole, which lets the
// failure tests overwrite a source and later put it back. Binary mode keeps the bytes as given.
void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened yields an empty string, not a failure, so a test that must tell a
// missing file from an empty one has to check existence itself.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ASSERT macros return from this function only and need it to be void. After a failure here
// write_tree and SetUp carry on, though the test is already marked as failed.
void write_openngc(const fs::path& path) {
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Doubled quotes stand for one quote inside an SQL string, so the source column holds a
    // complete HTML anchor. The PROVENANCE test expects just the address out of it, together with
    // the author and licence of this catalogs row.
    const char* schema =
        "CREATE TABLE cat(hash, oid, type INT, ra REAL, dec REAL, magnitude REAL, name TEXT, long_name TEXT,"
        " catalog_identifier TEXT, major_axis REAL, minor_axis REAL, position_angle REAL, flux REAL, trixel INT,"
        " res_1, res_2, res_3, res_4, catalog INT);"
        "CREATE TABLE catalogs (id INTEGER PRIMARY KEY, name TEXT NOT NULL, precedence REAL NOT NULL,"
        " author TEXT, source TEXT, description TEXT, mut INTEGER, version INTEGER, enabled INTEGER,"
        " color TEXT, license TEXT, maintainer TEXT, timestamp DATETIME);"
        "INSERT INTO catalogs VALUES (1, 'OpenNGC', 1.0, 'A. Test Author',"
        " '<a href=''https://example.org/openngc''>release</a>', 'x', 0, 7, 1, '#fff', 'CC-BY-SA-4.0', 'm',"
        " '2021-07-05T15:46:48');";
    ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_stmt* insert = nullptr;
    // One prepared statement serves all rows; its parameters are numbered from 1 in the order of
    // the column list, and the catalog column is fixed at 1 to match the id in catalogs.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO cat(type, ra, dec, magnitude, name, catalog_identifier, major_axis,"
                                 " catalog) VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    // Bindings survive sqlite3_reset, so a null has to be bound explicitly. If the null branch
    // were just skipped, IC0434 would inherit the magnitude 4.36 bound for NGC0224 before it.
    for (const NgcRow& row : kNgcRows) {
        sqlite3_bind_int(insert, 1, row.type);
        sqlite3_bind_double(insert, 2, row.ra);
        sqlite3_bind_double(insert, 3, row.dec);
        if (std::isnan(row.mag)) sqlite3_bind_null(insert, 4); else sqlite3_bind_double(insert, 4, row.mag);
        sqlite3_bind_text(insert, 5, row.id, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, row.id, -1, SQLITE_TRANSIENT);
        if (std::isnan(row.size)) sqlite3_bind_null(insert, 7); else sqlite3_bind_double(insert, 7, row.size);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so
        // without this the second row could not be bound.
        sqlite3_reset(insert);
    }
    // The statement goes before the connection: sqlite3_close reports busy and leaves the database
    // open while a statement is unfinalized.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Writes a real gzip file. The version in parentheses on its first line, 5:3.6.2-2, epoch
// included, is what the PROVENANCE test expects after the package name.
void write_changelog(const fs::path& path) {
    fs::create_directories(path.parent_path());
    gzFile file = gzopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    gzputs(file, "kstars (5:3.6.2-2) unstable; urgency=medium\n\n  * Test entry.\n");
    gzclose(file);
}

// The unpacked package tree: usr/share/kstars and usr/share/doc/kstars-data.
void write_tree(const fs::path& tree) {
    // These paths below the tree must match those the importer looks for under --source; the
    // failure tests rebuild the same usr/share/kstars path to damage single files.
    fs::path data = tree / "usr" / "share" / "kstars";
    write_file(data / "stars.dat", kStarsDat);
    write_openngc(data / "OpenNGC.kscat");
    write_file(data / "asteroids.dat", kAsteroidsJson);
    write_file(data / "comets.dat", kCometsJson);
    write_changelog(tree / "usr" / "share" / "doc" / "kstars-data" / "changelog.Debian.gz");
}

// ---- expected outputs, worked out from the layouts by hand ------------------

struct YcbsFields {
    // Units as the expected values show them: ra in 1/40 degree, dec in arc minutes, mag in
    // tenths, proper motions in 0.001" a year with the one in R.A. divided by cos(Decl.). Rigel at
    // 5h14m32.27s is 78.634 degrees, times 40 gives 3145; its Decl. of -8 degrees 12.1' gives
    // -492. The code is ten times a class digit plus the subclass: B8 is 18, M2 is 62, and K?
    // counts as K0, 50.
    int ra, dec, mag, code, pmRa, pmDec;
};
// kap Cas, Rigel, Betelgeuse, Sirius, "12 Xyz" (V 6.50, included); RA order.
const YcbsFields kExpectedYcbs[] = {
    {330, 3776, 42, 11, 9, -2},        // RA 00 32 60.00 carries to 0h33m: 8.25 deg
    {3145, -492, 2, 18, 2, -1},
    {3552, 444, 5, 62, 28, 11},
    {4051, -1003, -14, 20, -570, -1223},  // pmRA -546.0 / cos(-16.72 deg)
    {6000, 1800, 65, 50, -35, 0},
};

// The leading number counts the lines after sorting by R.A., and the seven digits that follow are
// R.A. to 0.1 s. Proper motion in R.A. is in 0.001 s: the first star's +100.0 mas a year at Decl.
// -0.5 gives 100 / 15 = 6.7, written +0007, and its +50.0 in Decl. becomes +005 in 0.01". The star
// of V 8.50 is beyond the limit and missing here.
const char* const kExpectedSkycat[] = {
    "     10000000-003000+0007+005 75 0.50G5           ",   // 23h59m59.98s wraps to 0h
    "     20033000+625554+0001+000 42 0.13B1 kap Cas   ",
    "     30514323-081206+0000+000  2-0.03B8 bet Ori   ",
    "     40555103+072425+0002+001  5 1.50M2 alp Ori   ",
    "     50645089-164258-0038-122 -9 0.01A0 alp CMa   ",   // V -1.44 kept at -0.9
    "     61000000+300000-0002+000 65 1.10K? 12 Xyz    ",
};

// R.A. is hours and minutes to 0.1 minute: 10.68479 degrees / 15 = 0h42.74m, written 00427. Size
// and magnitude share the tail: 177.83 is rounded to 178 where 1.48 keeps a decimal as 1.5, and
// 4.36 becomes 4. A null magnitude leaves its columns blank.
const char* const kExpectedNgc[] = {
    " 7840200000-0018      ",   // RA 359.999 deg wraps to 0h; -0 deg 18'
    "   61X00168-0612 1.515",   // NGC 61A keeps its number
    "  224X00427+4116 178 4",
    "I 434N05410-022790.0  ",
};

// M in (-180, 180] and every digit of the columns: M and n fill theirs.
const char* const kExpectedMpla[] = {
    "    1 Ceres           2459800.50   3.33 0.12-25.672830 73.531625 80.266436 10.586795 0.07863580.214180551 2.76661904 1 Ceres (A801 AA), MBA                      ",
    "z7103 2003 FM129      2459800.50   6.43 0.15-8.3066900 49.979250 209.75227 17.926610 0.27763940.002743613 50.5344404 617103 (2003 FM129), TNO                    ",
    "I4314 Mbabamwanawaresa2459800.50  16.10 0.15-60.000000 200.00000 100.00000 5.0000000 0.10000000.249341209 2.50000000 184314 Mbabamwanawaresa (2005 EO302), MBA   ",
};
// The number columns stay blank, and the missing G is written as 0.15. M fills its columns, so it
// follows G without a blank: "0.159.89767279" is 0.15 and 9.89767279. The daily motion is worked
// out from a: 0.9856077 / 30.2888076^1.5 = 0.0059126 degrees. Epoch MJD 59800 is written as JD
// 2459800.50.
const char kExpectedUnmp[] =
    "      2022 OU15       2459800.50  10.68 0.159.89767279 304.74261 325.16283 21.132887 0.57240570.005912631 30.2888076 (2022 OU15), TNO                            ";

// Inclination and epoch year touch: "162.2626994 Feb. 17" is 162.26269 followed by 94 Feb. 17,
// from MJD 49400. The magnitude columns are filled as far as the source has values: Halley has
// both pairs, Lemmon only M1 with its 10.0, Biela neither. The lines keep the order of the source
// rows.
const char* const kExpectedComets[] = {
    "1986 1P    86 Feb.  5.89532  0.5859781 0.967143        111.33249  58.42008 162.2626994 Feb. 17       JPL J863/77                    1P/Halley                      5.5 10.0 13.6  5.0 1P/Halley, HTC                                                            ",
    "2021 C     21 Oct. 13.83018  3.0616147 1.013932         51.50384  56.88648 140.3711821 Oct.  6       JPL 2                          C/2021 T1 (Lemmon)            13.0 10.0           C/2021 T1 (Lemmon), HYP                                                   ",
    "1832 3D    32 Nov. 26.61520  0.8790730 0.751299        221.65880 250.66900  13.2164032 Dec.  3       IAUCAT03                       3D/Biela                                          3D/Biela, JFc                                                             ",
    // The epoch (1999) lies in another century than the perihelion: left blank.
    "2000 C     00 Feb. 26.00000  2.0000000 0.999000         90.00000 180.00000  45.00000                 JPL 3                          C/1999 Z9 (Nomag)                                 C/1999 Z9 (Nomag), COM                                                    ",
};

// text with every occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so the loop ends even when to contains from.
    // from must not be empty: an empty string is found at every position and the text would grow
    // without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "YYYY-MM-DD HH:MM:SS UTC"
bool is_utc_stamp(const std::string& text) {
    // "d" stands for a digit and other characters for themselves. Only the shape is checked, not
    // the ranges, so month 13 would pass.
    const std::string shape = "dddd-dd-dd dd:dd:dd UTC";
    if (text.size() != shape.size()) return false;
    // isdigit is defined only for values of unsigned char and EOF; the cast keeps a byte above 127
    // from reaching it as a negative number.
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

// end follows the last line too, as the compared files finish with a line end.
std::string joined(const char* const* lines, size_t count, const char* end) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += std::string(lines[i]) + end;
    return out;
}

// Low byte first. The casts to unsigned char stop sign extension from spoiling the high byte, and
// the last one restores the sign: bytes 14 FE make 0xFE14 = 65044, which becomes -492. The caller
// must make sure that at + 1 lies within bytes.
int ycbs_int16(const std::string& bytes, size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                      (static_cast<unsigned char>(bytes[at + 1]) << 8)));
}

// The complete set of files of a successful run. The whole-run test compares its size with the
// directory, so a leftover temporary or a new output fails there until it is listed here.
const char* const kOutputNames[] = {"YCBS.BIN", "SKYCAT.DAT", "NGC2000.DAT", "MPLA.DAT",
                                    "UNMP.DAT", "COMET.DAT",  "zeda.ini",    "PROVENANCE"};

// Gives each test its own temporary root with a good source tree. The out directory is only named,
// not created, so that tests can check whether a run made it.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zeda_import_XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and needs a writable, null-terminated buffer, hence
        // the copy out of the string.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        root = buffer.data();
        tree = root / "tree";
        out = root / "out";
        write_tree(tree);
    }
    void TearDown() override {
        // The overload with an error code does not throw when something cannot be removed, so
        // cleaning up cannot hide the result of the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Runs zeda-import with these arguments; its error output goes to err.
    int run(std::vector<std::string> args) {
        // The program name goes in before any pointer is taken, because inserting can move the
        // strings that argv points to. The closing null pointer is not part of the count, which
        // comes from args.
        args.insert(args.begin(), "zeda-import");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // The capture must be ended before the next one begins, so there is no return between the
        // two calls. err holds the output of the latest run only.
        testing::internal::CaptureStderr();
        int code = zeda_import_main(static_cast<int>(args.size()), argv.data());
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    // Maps name to bytes, so comparing two results shows changed, added and missing files at once.
    // A missing directory sets ec and gives an empty map instead of an exception.
    std::map<std::string, std::string> output_files() {
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec))
            files[it->path().filename().string()] = read_file(it->path());
        return files;
    }
    fs::path root, tree, out;
    std::string err;
};

// ---- the formats, record by record -----------------------------------------

TEST_F(ImportTest, WholeRunWritesEveryFormatExactly) {
    ASSERT_EQ(run({"--source", tree.string(), "--out", out.string()}), 0) << err;
    std::map<std::string, std::string> files = output_files();
    ASSERT_EQ(files.size(), std::size(kOutputNames));
    for (const char* name : kOutputNames) EXPECT_EQ(files.count(name), 1u) << name;

    const std::string& ycbs = files["YCBS.BIN"];
    ASSERT_EQ(ycbs.size(), std::size(kExpectedYcbs) * kYcbsRecordBytes);
    for (size_t i = 0; i < std::size(kExpectedYcbs); ++i) {
        // Fields of a record by offset: ra 0, dec 2, mag 4, spectral code 5, pmRa 6, pmDec 8. The
        // size check above keeps these reads inside the string.
        size_t at = i * kYcbsRecordBytes;
        const YcbsFields& e = kExpectedYcbs[i];
        EXPECT_EQ(ycbs_int16(ycbs, at), e.ra) << "record " << i;
        EXPECT_EQ(ycbs_int16(ycbs, at + 2), e.dec) << "record " << i;
        // Whether plain char is signed depends on the platform, so the cast is explicit; Sirius is
        // stored as -14.
        EXPECT_EQ(static_cast<signed char>(ycbs[at + 4]), e.mag) << "record " << i;
        EXPECT_EQ(static_cast<unsigned char>(ycbs[at + 5]), e.code) << "record " << i;
        EXPECT_EQ(ycbs_int16(ycbs, at + 6), e.pmRa) << "record " << i;
        EXPECT_EQ(ycbs_int16(ycbs, at + 8), e.pmDec) << "record " << i;
    }
    EXPECT_EQ(files["SKYCAT.DAT"], joined(kExpectedSkycat, std::size(kExpectedSkycat), "\r\n"));
    EXPECT_EQ(files["NGC2000.DAT"], joined(kExpectedNgc, std::size(kExpectedNgc), "\r\n"));
    EXPECT_EQ(files["MPLA.DAT"], joined(kExpectedMpla, std::size(kExpectedMpla), "\n"));
    EXPECT_EQ(files["UNMP.DAT"], std::string(kExpectedUnmp) + "\n");
    EXPECT_EQ(files["COMET.DAT"], joined(kExpectedComets, std::size(kExpectedComets), "\n"));

    // Every line has the length its readers position by.
    for (const auto& [name, length] : std::map<std::string, size_t>{{"SKYCAT.DAT", kSkycatLineBytes},
                                                                    {"NGC2000.DAT", kNgcLineBytes},
                                                                    {"MPLA.DAT", kMinorPlanetLineBytes},
                                                                    {"COMET.DAT", kCometLineBytes}}) {
        // getline drops the "\n" but keeps a "\r", so size + 1 is the full length on disk for both
        // kinds of line end.
        std::istringstream lines(files[name]);
        for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.size() + 1, length) << name;
    }

    // The text compared below holds the path itself, so the temporary directory has to give a path
    // that can stand in zeda.ini. By the cases of IniDirectoryOnlyWhenTheReaderKeepsIt that means
    // at most 49 characters and no blank, ";" or "=".
    std::string dir = out.string();
    EXPECT_EQ(files["zeda.ini"],
              "; ZEDA settings for the sky data made by zeda-import (see PROVENANCE).\n"
              "; Directories of the catalogue files (\".\": the directory ZEDA runs in).\n"
              "YCBSDIR=" + dir + "\nSKYCATDIR=" + dir + "\nNGCICDIR=" + dir + "\nMPDIR=" + dir +
                  "\nUNMPDIR=" + dir + "\nCOMETDIR=" + dir +
                  "\nYCBS=ON\nSKYCAT=ON\nNGC/IC=ON\nSun&Moon=ON\nOrbit_Equinox=2000\n"
                  "; Also made here; switch them on in the Data dialog or with these keys:\n"
                  "; COMET=ON\n; MPLA=ON\n; UNMP=ON\n");
}

TEST_F(ImportTest, ZedaReadsTheWrittenIni) {
    ASSERT_EQ(run({"--source", tree.string(), "--out", out.string()}), 0) << err;
    g_settings = ChartSettings();
    g_settings.orbitEquinox = kOrbitEquinox1950;   // so that the file must set it
    fs::path here = fs::current_path();
    // read_configuration takes no path and finds zeda.ini in the working directory. The old
    // directory is restored before the first check, as the working directory belongs to the whole
    // process and TearDown deletes out.
    fs::current_path(out);
    read_configuration();
    fs::current_path(here);
    for (CatalogDirId dir : {kYcbsDir, kSkycatDir, kNgcIcDir, kMpDir, kUnmpDir, kCometDir})
        EXPECT_EQ(g_settings.directories[dir], out.string()) << dir;
    EXPECT_EQ(g_settings.display[kYcbs], 1);
    EXPECT_EQ(g_settings.display[kSkycat], 1);
    EXPECT_EQ(g_settings.display[kNgcIc], 1);
    EXPECT_EQ(g_settings.sunMoon, 1);
    EXPECT_EQ(g_settings.orbitEquinox, kOrbitEquinox2000);
    for (CatalogId off : {kComet, kMpla, kUnmp}) EXPECT_EQ(g_settings.display[off], 0) << off;
    // The settings are global; they go back to their defaults so that later tests in this program
    // do not see directories that are gone.
    g_settings = ChartSettings();
}

TEST_F(ImportTest, ProvenanceNamesPackageLicencesAndCounts) {
    ASSERT_EQ(run({"--source", tree.string(), "--out", out.string()}), 0) << err;
    std::string text = read_file(out / "PROVENANCE");
    // The time differs from run to run, so its text is cut out between the label and the line end
    // and only its form is checked.
    size_t date = text.find("\nDate of the run: ");
    ASSERT_NE(date, std::string::npos) << text;
    date += std::string("\nDate of the run: ").size();
    EXPECT_TRUE(is_utc_stamp(text.substr(date, text.find('\n', date) - date))) << text;
    // The counts follow from the fixtures and add up. Of 7 stars, V 7.50 and 8.50 miss the 6.5
    // limit and only 8.50 misses 8.0. Then 4 + 1 + 1 = 6 OpenNGC rows, 3 + 1 + 1 = 5 asteroids and
    // 4 + 1 + 1 = 6 comets. A row added to a fixture must be added here.
    for (const char* line : {
             "Source package: kstars-data 5:3.6.2-2\n",
             "YCBS.BIN: 5 stars to V 6.5 of the 7 in stars.dat\n",
             "SKYCAT.DAT: 6 stars to V 8.0 of the 7 in stars.dat\n",
             "NGC2000.DAT: 4 objects (3 NGC, 1 IC) of the 6 rows of OpenNGC.kscat; 1 rows are neither NGC nor IC "
             "objects, 1 objects have no position\n",
             "MPLA.DAT: 3 numbered minor planets\n",
             "UNMP.DAT: 1 unnumbered minor planets\n",
             "  of the 5 rows of asteroids.dat; 1 without a complete elliptic orbit, 0 with values too large for the "
             "line\n",
             "COMET.DAT: 4 comets of the 6 rows of comets.dat; 1 without complete elements, 1 with a perihelion year "
             "outside 0..9999 or values too large for the line\n",
             "  # Star catalog for the tests.\n",
             "  by A. Test Author\n",
             "  from https://example.org/openngc\n",
             "  licence of the source: CC-BY-SA-4.0\n",
             "  NGC2000.DAT is an adaptation of OpenNGC and is licensed under the Creative Commons\n",
             "MPLA.DAT and UNMP.DAT come from asteroids.dat: Test SBDB (version 1.0)\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n--- in ---\n" << text;
}

TEST(ImportFormats, PerihelionDayReadsBackAsTheSourceTime) {
    // The comet line's perihelion fields, read as the comet reader reads them,
    // give back the JPL time of perihelion.
    CometEntry halley;
    halley.fullName = "1P/Halley";
    halley.perihelionJD = 2446467.395317050925;
    halley.qAU = 0.586;
    halley.e = 0.967;
    std::string line = comet_line(halley);
    ASSERT_EQ(line.size(), kCometLineBytes);
    // The line holds the century and the two-digit year apart: characters 0-1 are "19" and 11-12
    // are "86", joined to 1986.
    int year = std::atoi((line.substr(0, 2) + line.substr(11, 2)).c_str());
    EXPECT_EQ(year, 1986);
    EXPECT_EQ(line.substr(14, 5), "Feb. ");
    double day = std::strtod(line.substr(19, 8).c_str(), nullptr);
    EXPECT_NEAR(julian_day_from_day_fraction(year, 2, day), halley.perihelionJD, 1e-5);  // 5 decimals of a day
}

// Several source types share one code, and types without a code of their own, such as 2, 16 and
// 255, give '?'. The codes appear behind the number in the lines of kExpectedNgc: type 8 makes the
// X of NGC 224.
TEST(ImportFormats, NgcTypeMap) {
    const std::pair<int, char> cases[] = {{0, '1'},  {1, '1'},  {17, '2'}, {3, 'O'}, {4, 'G'},  {5, 'N'},
                                          {7, 'N'},  {15, 'N'}, {6, 'P'},  {8, 'X'}, {14, 'X'}, {13, 'A'},
                                          {255, '?'}, {2, '?'}, {16, '?'}};
    for (const auto& [type, code] : cases) EXPECT_EQ(ngc_type_code(type), code) << "type " << type;
}

// Up to 619999 the first character stands for the ten thousands, counted 0-9, A-Z, a-z: 184314 has
// 18, which is I, then 4314. From 620000 on a "~" precedes four base-62 digits of the number less
// 620000. 3140113 leaves 2520113 = 10*62^3 + 35*62^2 + 36*62 + 61, so A, Z, a, z.
TEST(ImportFormats, MinorPlanetNumbersInFiveCharacters) {
    const std::pair<long, const char*> cases[] = {{1, "    1"},      {99999, "99999"},  {100000, "A0000"},
                                                  {184314, "I4314"}, {360017, "a0017"}, {619999, "z9999"},
                                                  {620000, "~0000"}, {620061, "~000z"}, {3140113, "~AZaz"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(minor_planet_number_text(number), text) << number;
}

// R.A. falls from 359.0 to 85.97 degrees as i grows, so the kept stars come out in order only if
// they are sorted. Of the 9102 stars within V 6.5 the two of 6.4 have to go, which leaves exactly
// those of 5.0.
TEST(ImportFormats, BrightStarsKeepTheBrightest9100InRaOrder) {
    std::vector<StarEntry> stars;
    for (int i = 0; i < 9102; ++i) {
        StarEntry star;
        star.raDeg = 359.0 - i * 0.03;
        star.vMag = i < 2 ? 6.4 : 5.0;   // the first two are the faintest
        stars.push_back(star);
    }
    StarEntry faint;
    faint.vMag = 6.51;
    stars.push_back(faint);
    std::vector<StarEntry> kept = select_bright_stars(stars);
    ASSERT_EQ(kept.size(), kYcbsMaxStars);
    for (const StarEntry& star : kept) EXPECT_EQ(star.vMag, 5.0);
    for (size_t i = 1; i < kept.size(); ++i) ASSERT_LE(kept[i - 1].raDeg, kept[i].raDeg);
}

// The accepted length ends at 49 characters. A path the reader would cut or alter is replaced by
// ".", which the written file explains as the directory ZEDA runs in.
TEST(ImportFormats, IniDirectoryOnlyWhenTheReaderKeepsIt) {
    EXPECT_EQ(ini_directory_value("/home/user/zeda/data/sky"), "/home/user/zeda/data/sky");
    EXPECT_EQ(ini_directory_value("/" + std::string(48, 'a')), "/" + std::string(48, 'a'));   // 49 characters
    EXPECT_EQ(ini_directory_value("/" + std::string(49, 'a')), ".");
    EXPECT_EQ(ini_directory_value("/home/John Smith/sky"), ".");   // blanks are dropped from values
    EXPECT_EQ(ini_directory_value("/data/a;b"), ".");              // ";" starts a comment
    EXPECT_EQ(ini_directory_value("/data/a=b"), ".");
}

// ---- read back by ZEDA's own readers ---------------------------------------

class ImportReadBack : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        tree = fs::path(dir_) / "tree";
        out = fs::path(dir_) / "out";
        write_tree(tree);
        // argv needs writable char pointers, so the arguments live in named strings that last
        // until the call returns.
        std::string a0 = "zeda-import", a1 = "--source", a2 = tree.string(), a3 = "--out", a4 = out.string();
        char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
        ASSERT_EQ(zeda_import_main(5, argv), 0);
        // Orion: the chart of the new user's first look, R.A. 5h30m, Decl. 0, range 30.
        chart(82.5, 0.0, 15.0, 80);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        CatalogTest::TearDown();
    }
    fs::path tree, out;
};

TEST_F(ImportReadBack, BrightStarReaderStoresTheWrittenRecords) {
    g_settings.directories[kYcbsDir] = out.string();
    std::vector<BrightStarRecord> stars(kBrightStarCapacity);
    std::vector<BrightStarMotion> motions(kBrightStarCapacity);
    // Chart equinox 2000 and no proper motion: stored exactly as in the file.
    ASSERT_EQ(read_bright_stars(stars.data(), motions.data()), static_cast<int16_t>(std::size(kExpectedYcbs)));
    for (size_t i = 0; i < std::size(kExpectedYcbs); ++i) {
        const YcbsFields& e = kExpectedYcbs[i];
        EXPECT_EQ(stars[i].ra, e.ra) << i;
        EXPECT_EQ(stars[i].dec, e.dec) << i;
        EXPECT_EQ(stars[i].mag, e.mag) << i;
        EXPECT_EQ(stars[i].spectralCode, e.code) << i;
        EXPECT_EQ(motions[i].pmRA, e.pmRa) << i;
        EXPECT_EQ(motions[i].pmDec, e.pmDec) << i;
    }
    // Rigel and Betelgeuse lie in the Orion field and are drawn there.
    for (size_t i : {1u, 2u}) {
        int16_t x = 0, y = 0;
        ASSERT_EQ(bright_star_drawn_at(stars[i].ra, stars[i].dec, &x, &y), 1) << i;
        EXPECT_NE(gfx_get_pixel(x, y), 0) << i;
    }
}

TEST_F(ImportReadBack, SkycatReaderFindsOrionAtItsPlaces) {
    g_settings.directories[kSkycatDir] = out.string();
    std::vector<SkycatRecord> records(16);
    // Of the six stars written only these two lie in the field; Sirius, the next nearest in R.A.
    // at 101.3 degrees, is almost 19 degrees from the centre at 82.5.
    ASSERT_EQ(read_skycat(records.data(), 16), 2);   // Rigel and Betelgeuse
    struct Place {
        double raDeg, decDeg;
        int mag, code;
    };
    // stars.dat positions; the file keeps 0.1 s of R.A. and 1" of Decl.
    const Place places[] = {{(5 + 14 / 60.0 + 32.27 / 3600) * 15, -(8 + 12 / 60.0 + 5.9 / 3600), 2, 18},
                            {(5 + 55 / 60.0 + 10.31 / 3600) * 15, 7 + 24 / 60.0 + 25.4 / 3600, 5, 62}};
    for (size_t i = 0; i < 2; ++i) {
        // Rounding to 0.1 s is off by at most 0.05 s, or 0.05 * 15 = 0.75", and the division by
        // 3600 turns that into degrees. The extra 1e-7 covers the record's own step. Decl. allows
        // half of its 1" step in the same way.
        EXPECT_NEAR(records[i].ra / 1e7, places[i].raDeg, 0.05 * 15 / 3600 + 1e-7) << i;
        EXPECT_NEAR(records[i].dec / 1e7, places[i].decDeg, 0.5 / 3600 + 1e-7) << i;
        EXPECT_EQ(records[i].mag, places[i].mag) << i;
        EXPECT_EQ(records[i].spectralCode, places[i].code) << i;
    }
    EXPECT_EQ(records[1].pmRA, 2);   // 27.3 mas/yr / cos(7.4 deg) / 15, in 0.001 s
    EXPECT_EQ(records[1].pmDec, 1);  // 10.9 mas/yr in 0.01"
}

// ---- failures ---------------------------------------------------------------

TEST_F(ImportTest, CorruptSourceIsNamedAndPreviousDataStays) {
    ASSERT_EQ(run({"--source", tree.string(), "--out", out.string()}), 0) << err;
    std::map<std::string, std::string> before = output_files();
    fs::path data = tree / "usr" / "share" / "kstars";
    struct Case {
        const char* file;
        std::string bytes;
        const char* message;
    };
    // Each case damages one file in one way. kStarsDat has 10 lines, 3 of them comments, so the
    // appended line is reported as 11: comments count. The last replacement shortens comet rows 4
    // and 6, and the first of them is the one named.
    const Case cases[] = {
        {"stars.dat", std::string(kStarsDat) + "0514XX.27 -081205.9 +000001.9\n", "stars.dat line 11"},
        {"stars.dat", "# only comments\n", "stars.dat: no star lines"},
        {"OpenNGC.kscat", std::string(4096, 'x'), "OpenNGC.kscat: not"},
        {"asteroids.dat", std::string(kAsteroidsJson).substr(0, 200), "asteroids.dat: not valid JSON"},
        {"asteroids.dat", R"json({"fields":["full_name"],"data":[]})json", "asteroids.dat: no \"H\" field"},
        {"comets.dat",
         replaced(kCometsJson, "\"0.879073\"", "\"0.87x\""),
         "comets.dat row 3: a value is not a number"},
        {"comets.dat", replaced(kCometsJson, ",\"COM\"]", "]"),
         "comets.dat row 4: not a row of the listed fields"},
    };
    for (const Case& c : cases) {
        // The good bytes are put back at the end of the round, so that the next case meets a tree
        // with a single fault and its message cannot come from an earlier one.
        std::string good = read_file(data / c.file);
        write_file(data / c.file, c.bytes);
        EXPECT_EQ(run({"--source", tree.string(), "--out", out.string()}), 1) << c.message;
        EXPECT_NE(err.find((data / c.file).string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(output_files(), before) << c.message;   // same files, same bytes, no temporaries
        write_file(data / c.file, good);
    }
    // This case stands last because nothing restores the removed file.
    fs::remove(data / "comets.dat");
    EXPECT_EQ(run({"--source", tree.string(), "--out", out.string()}), 1);
    EXPECT_NE(err.find((data / "comets.dat").string() + ": cannot be opened"), std::string::npos) << err;
}

// A file that cannot be replaced (COMET.DAT is a directory) after five
// that could: all of them stay as they were, and the message says so.
TEST_F(ImportTest, OutputThatCannotBeSwitchedInLeavesThePreviousFiles) {
    ASSERT_EQ(run({"--source", tree.string(), "--out", out.string()}), 0) << err;
    // A plain file cannot be renamed over a directory, which makes this one output fail while the
    // others could still be switched in.
    fs::remove(out / "COMET.DAT");
    fs::create_directory(out / "COMET.DAT");
    std::map<std::string, std::string> before = output_files();
    // Cuts off the last star line, so the new YCBS.BIN and SKYCAT.DAT would differ from the old
    // ones. With an unchanged source a half-finished switch would write equal bytes and go
    // unnoticed.
    write_file(tree / "usr" / "share" / "kstars" / "stars.dat", std::string(kStarsDat).substr(0, std::string(kStarsDat).rfind("100000.00")));
    EXPECT_EQ(run({"--source", tree.string(), "--out", out.string()}), 1);
    EXPECT_EQ(output_files(), before);
    EXPECT_NE(err.find("COMET.DAT: cannot be replaced"), std::string::npos) << err;
    EXPECT_NE(err.find("nothing in " + out.string() + " was changed"), std::string::npos) << err;
    // That message belongs to a run that leaves no data at all, as in
    // FailedFirstRunLeavesNoDataDirectory; here the earlier data is still in place.
    EXPECT_EQ(err.find("no sky data was written"), std::string::npos) << err;
}

TEST_F(ImportTest, FailedFirstRunLeavesNoDataDirectory) {
    // ./quickstart runs zeda-import only while the data directory is missing,
    // so a failed run must not leave it behind.
    write_file(tree / "usr" / "share" / "kstars" / "stars.dat", "garbage\n");
    EXPECT_EQ(run({"--source", tree.string(), "--out", out.string()}), 1);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(err.find("no sky data was written"), std::string::npos) << err;
}

// Wrong arguments end with 2, where a failed import ends with 1, and the run stops before it
// creates the output directory.
TEST_F(ImportTest, UsageErrors) {
    EXPECT_EQ(run({"--frobnicate"}), 2);
    EXPECT_NE(err.find("--frobnicate: unknown option"), std::string::npos) << err;
    EXPECT_EQ(run({"--out"}), 2);
    EXPECT_NE(err.find("--out: needs a directory"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(out));
}

// ---- fetching, with stand-ins for apt-get and dpkg-deb on PATH --------------

class FetchTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        bin = root / "bin";
        cache = root / "cache";
        fs::create_directories(bin);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // bin comes first so that its scripts are found before the system's apt-get and dpkg-deb.
        // The system directories stay on PATH because the scripts themselves call mkdir and cp.
        setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        // PATH belongs to the whole process and has to be restored, or later tests would search a
        // deleted directory.
        setenv("PATH", savedPath.c_str(), 1);
        ImportTest::TearDown();
    }
    // The "#!/bin/sh" line and the execute permission are both needed for the importer to start
    // the file as a program.
    void script(const char* name, const std::string& body) {
        write_file(bin / name, "#!/bin/sh\n" + body);
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    fs::path bin, cache;
    std::string savedPath;
};

TEST_F(FetchTest, NoPackageIsReportedAndNothingIsWritten) {
    // The importer passes "download" as $1 and the package as $2. The exit status 100 must turn up
    // in the message checked below.
    script("apt-get", "echo \"E: Unable to locate package $2\" >&2\nexit 100\n");
    EXPECT_EQ(run({"--cache", cache.string(), "--out", out.string()}), 1);
    EXPECT_NE(err.find("apt-get download kstars-data failed (exit code 100): no network, or no package kstars-data"),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(out));
    // No half-downloaded directory stays in the cache.
    for (const auto& entry : fs::directory_iterator(cache)) ADD_FAILURE() << entry.path();
}

TEST_F(FetchTest, MissingAptGetIsReported) {
    setenv("PATH", bin.string().c_str(), 1);   // an empty directory
    EXPECT_EQ(run({"--cache", cache.string(), "--out", out.string()}), 1);
    EXPECT_NE(err.find("cannot run apt-get"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(FetchTest, DownloadsUnpacksOnceAndRecordsThePackageFile) {
    fs::path log = root / "calls.log";
    // apt-get leaves the .deb in its working directory; dpkg-deb -x unpacks
    // it (here: copies the fixture tree) into the directory given.
    script("apt-get", "echo \"apt-get $*\" >> '" + log.string() + "'\necho deb > kstars-data_9.9-1_all.deb\n");
    // With "-x" as $1 and the .deb as $2, $3 is the target directory. Copying "tree/." puts the
    // contents of the fixture into the target and not a further directory named tree.
    script("dpkg-deb", "echo \"dpkg-deb $*\" >> '" + log.string() + "'\nmkdir -p \"$3\" && cp -R '" +
                           tree.string() + "/.' \"$3\"\n");
    ASSERT_EQ(run({"--cache", cache.string(), "--out", out.string()}), 0) << err;
    ASSERT_EQ(run({"--cache", cache.string(), "--out", out.string()}), 0) << err;   // from the cache
    fs::path deb = cache / "kstars-data_9.9-1_all.deb";
    // When the tests run as root the importer is expected to add this option to the apt-get call,
    // so the expected log depends on the user.
    const std::string asRoot = geteuid() == 0 ? " -o APT::Sandbox::User=root" : "";
    // Comparing the whole log shows two things: one call of each program for two runs, so the
    // second run used the cache, and unpacking into tree.partial, although the finished data is
    // found under tree.
    EXPECT_EQ(read_file(log), "apt-get download kstars-data" + asRoot + "\ndpkg-deb -x " + deb.string() + " " +
                                  (cache / "tree.partial").string() + "\n");
    EXPECT_TRUE(fs::exists(cache / "tree" / "usr" / "share" / "kstars" / "stars.dat"));
    std::string provenance = read_file(out / "PROVENANCE");
    EXPECT_NE(provenance.find("Package file: kstars-data_9.9-1_all.deb\n"), std::string::npos) << provenance;
    EXPECT_NE(provenance.find("Unpacked tree: " + (cache / "tree").string() + "\n"), std::string::npos);
    EXPECT_EQ(read_file(out / "SKYCAT.DAT"), joined(kExpectedSkycat, std::size(kExpectedSkycat), "\r\n"));
}

}  // namespace
