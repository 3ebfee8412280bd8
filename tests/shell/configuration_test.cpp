// zeda.ini parsing, table capacities and the free-memory estimate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "shell/chart_settings.h"
#include "shell/configuration.h"

namespace {

// Runs each test in a scratch working directory with default settings.
class ConfigurationFile : public ::testing::Test {
protected:
    // Each test gets its own directory because read_configuration takes no path: the tests steer
    // it to their zeda.ini by changing the working directory.
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("zeda-config-" + std::to_string(::getpid()));
        // A directory left by an earlier process with the same id would bring its zeda.ini along,
        // which would spoil the missing-file test.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        settings_reset(&g_settings);
    }
    // The order matters: the process steps out of the scratch directory before deleting it.
    // Otherwise the next SetUp would ask for a current path that no longer exists.
    void TearDown() override {
        std::filesystem::current_path(oldDir_);
        std::filesystem::remove_all(dir_);
        // g_settings is global and outlives the fixture, so values read here would otherwise reach
        // tests outside this class.
        settings_reset(&g_settings);
    }
    // Writes zeda.ini byte for byte and reads it into fresh default settings.
    void read_ini(const std::string& text) {
        {
            // Binary mode keeps CR, LF and NUL bytes as the case gives them. The inner block
            // closes the stream, so the text is on disk before read_configuration opens the file.
            std::ofstream out(dir_ / "zeda.ini", std::ios::binary);
            out << text;
        }
        // A line changes just the fields it names, so without this reset a case would inherit
        // values from the one before it in the table.
        settings_reset(&g_settings);
        read_configuration();
    }

    std::filesystem::path oldDir_, dir_;
};

// One zeda.ini text with the expectations on the settings it leaves. The text is a std::string
// because several cases pad lines to an exact length, and check is a std::function because one
// lambda captures a local string.
struct IniCase {
    const char* what;
    std::string ini;
    std::function<void(const ChartSettings&)> check;
};

}  // namespace

TEST_F(ConfigurationFile, LinesSetTheirFields) {
    // 12 characters of prefix and 48 of 'D' make 60, and with "ADCDIR=" the line has 67, still
    // short of the 80 at which lines are cut.
    const std::string directoryOf60 = "C:\\CATALOGS\\" + std::string(48, 'D');
    // Unset fields are judged against the defaults: centre declination 35, half range 5. CenterRA
    // is given in hours and kept in degrees, so 5.5 becomes 5.5 x 15 = 82.5, and Range is halved,
    // so 20 becomes 10. In the 80-character case "CenterDecl=12" takes 13 characters and the
    // blanks fill up to 80, so "34" starts at the 81st and is lost.
    const IniCase cases[] = {
        {"lower-case key, blanks around =, comment", "  centerra = 5.5 ; the chart centre\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerRA, 82.5); }},
        {"Range is the full height", "Range=20\n", [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 10.0); }},
        {"later line wins", "Range=20\nRANGE=30\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 15.0); }},
        {"line without = changes nothing", "Range20\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 5.0); }},
        {"further = are dropped", "Range==2=0\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 10.0); }},
        {"empty numeric value changes nothing", "CenterDecl=\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerDecl, 35.0); }},
        {"unreadable number counts as 0", "CenterDecl=north\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerDecl, 0.0); }},
        {"leading digits are read", "CenterDecl=-1.5e1deg\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerDecl, -15.0); }},
        {"a value that overflows once scaled counts as 0", "CenterRA=1e308\nRange=1e308\nCenterDecl=1e309\n",
         [](const ChartSettings& s) {
             // 1e308 fits a double, but 1e308 hours x 15 does not, so the product counts as 0
             // instead of being reduced from infinity.
             EXPECT_DOUBLE_EQ(s.centerRA, 0.0);
             // Halving 1e308 stays finite, so this one is limited to the largest half range, 180,
             // and does not count as 0.
             EXPECT_DOUBLE_EQ(s.halfRange, 180.0);
             // 1e309 is past the range of a double before any scaling. Compare 1e300 further down,
             // which is finite and is limited to 90.
             EXPECT_DOUBLE_EQ(s.centerDecl, 0.0);
         }},
        {"hexadecimal is not a decimal number", "CenterDecl=0x10\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerDecl, 0.0); }},
        {"site in degrees and metres", "Longitude=139.5\nLatitude=-33.25\nHigh=120\n",
         [](const ChartSettings& s) {
             // The angles of the site are stored in radians, unlike centre and range, which stay
             // in degrees; the factor is pi / 180.
             EXPECT_DOUBLE_EQ(s.site.longitude, 139.5 * 0.017453292519943295);
             EXPECT_DOUBLE_EQ(s.site.latitude, -33.25 * 0.017453292519943295);
             EXPECT_DOUBLE_EQ(s.site.height, 120.0);
         }},
        {"line cut at 80 characters", "CenterDecl=12" + std::string(80 - 13, ' ') + "34\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerDecl, 12.0); }},
        // The rest of a line over 255 characters is skipped, however long,
        // and the next line is read.
        {"rest of a long line is skipped", std::string(";").append(254, 'x').append("Range=20\nCenterDecl=10\n"),
         [](const ChartSettings& s) {
             // The semicolon and 254 letters are 255 characters, so "Range=20" begins exactly
             // where a second read of the same line would. The default of 5 shows that it was not
             // taken for a line of its own.
             EXPECT_DOUBLE_EQ(s.halfRange, 5.0);
             EXPECT_DOUBLE_EQ(s.centerDecl, 10.0);
         }},
        {"a long comment switches nothing on", std::string(";").append(254 + 255, 'x').append("SKYCAT=ON\n"),
         [](const ChartSettings& s) { EXPECT_EQ(s.fileControl[kSkycat], 0); }},
        {"a line of exactly 255 characters", "CenterDecl=10" + std::string(242, ' ') + "\nRange=20\n",
         [](const ChartSettings& s) {
             EXPECT_DOUBLE_EQ(s.centerDecl, 10.0);
             // The line before has 13 + 242 = 255 characters, so just its line feed is left over.
             // Skipping the rest of a long line must stop at that line feed and not swallow this
             // Range line.
             EXPECT_DOUBLE_EQ(s.halfRange, 10.0);
         }},
        {"a long last line without its end", "Range=20\n;" + std::string(300, 'x'),
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 10.0); }},
        {"UTF-8 byte-order mark before the first key", "\xEF\xBB\xBFRange=20\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 10.0); }},
        // Centre and range are brought into their meaning as they are read.
        {"R.A. reduced into 0..360", "CenterRA=25\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerRA, 15.0); }},
        {"negative R.A.", "CenterRA=-1\n", [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerRA, 345.0); }},
        {"huge values", "CenterRA=1e10\nCenterDecl=1e300\nRange=1e10\n",
         [](const ChartSettings& s) {
             // R.A. wraps round, so for 1e10 hours the test asks just for the interval, with 360
             // itself excluded.
             EXPECT_GE(s.centerRA, 0.0);
             EXPECT_LT(s.centerRA, 360.0);
             // Declination is limited to the pole and does not wrap as R.A. does.
             EXPECT_DOUBLE_EQ(s.centerDecl, 90.0);
             EXPECT_DOUBLE_EQ(s.halfRange, 180.0);
         }},
        {"Decl. below -90", "CenterDecl=-100\n", [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.centerDecl, -90.0); }},
        {"no range of 0, nan or text", "Range=0\n",
         [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 0.00000001); }},
        {"range nan", "Range=nan\n", [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 0.00000001); }},
        {"range abc", "Range=abc\n", [](const ChartSettings& s) { EXPECT_DOUBLE_EQ(s.halfRange, 0.00000001); }},
        {"minus zero is zero", "CenterRA=-0\nCenterDecl=-0\n",
         [](const ChartSettings& s) {
             // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign bit has to be looked at
             // directly.
             EXPECT_FALSE(std::signbit(s.centerRA));
             EXPECT_FALSE(std::signbit(s.centerDecl));
         }},
        {"CR LF line ends", "Range=20\r\nMapType=Para\r\n",
         [](const ChartSettings& s) {
             EXPECT_DOUBLE_EQ(s.halfRange, 10.0);
             // MapType is the sensitive half of this case: a CR left on "Para" would match no map
             // name and give kMapSimple, while "20" followed by a CR would still read as 20.
             EXPECT_EQ(s.mapType, kMapPara);
         }},

        {"PPM_MAX above its maximum falls back", "PPM_MAX=7000\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.limits[kPpm], 4500); }},
        {"PPM_MAX of 0 falls back", "PPM_MAX=0\n", [](const ChartSettings& s) { EXPECT_EQ(s.limits[kPpm], 4500); }},
        {"PPM_MAX at its maximum is kept", "PPM_MAX=6500\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.limits[kPpm], 6500); }},
        {"a value past 16 bits falls back, not wraps", "PPM_MAX=70000\n",  // 70000 - 65536 = 4464
         [](const ChartSettings& s) { EXPECT_EQ(s.limits[kPpm], 4500); }},
        {"GSC_MAX above its maximum", "GSC_MAX=7000\n", [](const ChartSettings& s) { EXPECT_EQ(s.limits[kGsc], 6500); }},
        {"COMET_MAX above its maximum", "COMET_MAX=1000\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.limits[kComet], 300); }},
        {"COMET_ID_MAX falls back to 300, not its default 200", "COMET_ID_MAX=-5\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.limits[kCometId], 300); }},
        {"empty limit changes nothing", "UGC_MAX=\n", [](const ChartSettings& s) { EXPECT_EQ(s.limits[kUgc], 500); }},
        {"limit from leading digits", "nsv_max=1200 objects\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.limits[kNsv], 1200); }},
        {"SAO+AGK3 limit", "SAO+AGK3_MAX=6000\n", [](const ChartSettings& s) { EXPECT_EQ(s.limits[kSao], 6000); }},

        {"switch on in small letters", "YCBS=on\n",
         [](const ChartSettings& s) {
             // One catalogue key sets two arrays: display for what is drawn and fileControl for
             // the file behind it.
             EXPECT_EQ(s.display[kYcbs], 1);
             EXPECT_EQ(s.fileControl[kYcbs], 1);
         }},
        {"OFF and 1 leave a switch off", "YCBS=OFF\nSKYCAT=1\n",
         [](const ChartSettings& s) {
             EXPECT_EQ(s.display[kYcbs], 0);
             // The word ON, in either case of letters, is what switches on; a 1 does not count.
             EXPECT_EQ(s.display[kSkycat], 0);
             EXPECT_EQ(s.fileControl[kSkycat], 0);
         }},
        {"OFF does not switch back off", "PPM=ON\nPPM=OFF\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.display[kPpm], 1); }},
        {"GSC sets both GSC display flags", "gsc=On\n",
         [](const ChartSettings& s) {
             EXPECT_EQ(s.display[kGsc], 1);
             EXPECT_EQ(s.fileControl[kGsc], 1);
             EXPECT_EQ(s.gscStars, 1);
             EXPECT_EQ(s.gscNonStellar, 1);
         }},
        {"AGK3 sets the table shared with SAO", "AGK3=ON\n",
         [](const ChartSettings& s) {
             EXPECT_EQ(s.display[kAgk3], 1);
             // AGK3 has a display flag of its own, but its file control is the entry of SAO.
             // Switching on AGK3 must therefore not show SAO as displayed.
             EXPECT_EQ(s.display[kSao], 0);
             EXPECT_EQ(s.fileControl[kSao], 1);
         }},
        {"ephemeris and identification files", "Comet.eph=ON\nmpla.id=on\nNGC/IC=ON\n",
         [](const ChartSettings& s) {
             EXPECT_EQ(s.display[kCometEph], 1);
             EXPECT_EQ(s.fileControl[kCometEph], 1);
             // The .eph and .id keys also raise a summary flag for their kind, besides the entries
             // of the single file.
             EXPECT_EQ(s.anyEphemerisFile, 1);
             EXPECT_EQ(s.fileControl[kMplaId], 1);
             EXPECT_EQ(s.anyIdFile, 1);
             EXPECT_EQ(s.display[kNgcIc], 1);
         }},
        {"orbit files without the summary flags", "UNMP=ON\n",
         [](const ChartSettings& s) {
             EXPECT_EQ(s.fileControl[kUnmp], 1);
             // UNMP has its file switched on, yet it is neither an ephemeris nor an identification
             // file, so both summary flags stay 0.
             EXPECT_EQ(s.anyEphemerisFile, 0);
             EXPECT_EQ(s.anyIdFile, 0);
         }},
        {"display switches", "Sun&Moon=ON\nra&dc=On\nMag=on\nMono=yes\n",
         [](const ChartSettings& s) {
             EXPECT_EQ(s.sunMoon, 1);
             EXPECT_EQ(s.raDecLines, 1);
             EXPECT_EQ(s.magnitudeSymbols, 1);
             EXPECT_EQ(s.mono, 0);
         }},

        {"Equinox outside its list", "Equinox=1900\n", [](const ChartSettings& s) { EXPECT_EQ(s.equinox, kEquinox2000); }},
        {"Equinox Date", "Equinox=Date\n", [](const ChartSettings& s) { EXPECT_EQ(s.equinox, kEquinoxDate); }},
        {"Equinox orig.", "equinox=ORIG.\n", [](const ChartSettings& s) { EXPECT_EQ(s.equinox, kEquinoxOrig); }},
        {"MapType", "MapType=ortho\n", [](const ChartSettings& s) { EXPECT_EQ(s.mapType, kMapOrtho); }},
        {"MapType outside its list", "MapType=Polar\n", [](const ChartSettings& s) { EXPECT_EQ(s.mapType, kMapSimple); }},
        {"Orbit_Equinox", "Orbit_Equinox=1950\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.orbitEquinox, kOrbitEquinox1950); }},
        {"Orbit_Equinox outside its list", "Orbit_Equinox=1900\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.orbitEquinox, kOrbitEquinox2000); }},

        {"directory without its blanks", "PPMDIR = D:\\ASTROM\\ PPM\t\\\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.directories[kPpmDir], "D:\\ASTROM\\PPM\\"); }},
        {"empty directory leaves it", "ANSDIR=E:\\ANS\nANSDIR=\n",
         [](const ChartSettings& s) { EXPECT_EQ(s.directories[kAnsDir], "E:\\ANS"); }},
        {"long directory kept whole", "ADCDIR=" + directoryOf60 + "\n",
         [directoryOf60](const ChartSettings& s) { EXPECT_EQ(s.directories[kAdcDir], directoryOf60); }},
        {"unknown keys and comment lines", "; a comment\nFoo=ON\nYCBSDIRX=A\n=5\n\n",
         [](const ChartSettings& s) {
             // YCBSDIRX begins with the known key YCBSDIR, so this shows that keys are compared
             // whole and not by their beginning.
             EXPECT_EQ(s.directories[kYcbsDir], "");
             EXPECT_DOUBLE_EQ(s.halfRange, 5.0);
         }},
    };
    for (const IniCase& c : cases) {
        // The checks run inside lambdas, so the trace is what ties a failure to its case.
        SCOPED_TRACE(c.what);
        read_ini(c.ini);
        c.check(g_settings);
    }
}

TEST_F(ConfigurationFile, MissingFileLeavesTheDefaults) {
    // 123 differs from the value a reset gives, so the test would notice if read_configuration
    // reset the settings when it finds no file.
    g_settings.centerRA = 123.0;  // as start-up sets it before the file
    read_configuration();
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 123.0);
    EXPECT_DOUBLE_EQ(g_settings.centerDecl, 35.0);
    EXPECT_DOUBLE_EQ(g_settings.halfRange, 5.0);
    EXPECT_EQ(g_settings.equinox, kEquinox2000);
    EXPECT_DOUBLE_EQ(g_settings.site.longitude, kDefaultLongitudeRad);
    // The stream adds the key of the table, since the loop alone would not tell which limit
    // differs.
    for (const TableLimit& t : kTableLimits) EXPECT_EQ(g_settings.limits[t.id], t.defaultValue) << t.key;
    for (int id = 0; id < kCatalogCount; ++id) EXPECT_EQ(g_settings.fileControl[id], 0) << id;
}

TEST_F(ConfigurationFile, CapacitiesFollowTheLimitsWithoutGsc) {
    // PPM is switched on but GSC is not: it is GSC that shrinks the other tables, so the limits
    // read here must arrive unchanged.
    read_ini("PPM_MAX=6000\nPLN_MAX=2000\nPPM=ON\n");
    update_capacities();
    EXPECT_EQ(g_settings.capacity[kYcbs], 9100);
    EXPECT_EQ(g_settings.capacity[kPpm], 6000);
    EXPECT_EQ(g_settings.capacity[kPln], 2000);
    // This covers the tables not named in the file too, whose limits are still their defaults.
    for (const TableLimit& t : kTableLimits) EXPECT_EQ(g_settings.capacity[t.id], g_settings.limits[t.id]) << t.key;
}

TEST_F(ConfigurationFile, GscTakesMemoryAndTheOthersGetSmallTables) {
    // GSC_MAX is honoured, but the limits for PPM and COMET_ID are set high on purpose: 6000 must
    // give way to 500 and 3000 to 20.
    read_ini("GSC=ON\nGSC_MAX=5000\nPPM_MAX=6000\nCOMET_ID_MAX=3000\n");
    update_capacities();
    struct Expected {
        CatalogId id;
        int capacity;
    } expected[] = {
        {kYcbs, 9100},   {kGsc, 5000},     {kSkycat, 300},   {kPpm, 500},      {kAcrs, 500},    {kSaoJ2000, 500},
        {kSao, 500},     {kMplaId, 50},    {kUnmpId, 30},    {kCometId, 20},   {kMpla, 50},     {kUnmp, 50},
        {kComet, 50},    {kMplaEph, 500},  {kUnmpEph, 500},  {kCometEph, 500}, {kGcvs4, 100},   {kNsv, 100},
        {kUgc, 100},     {kEso, 100},      {kMercg, 100},    {kNgcIc, 200},    {kRngc, 100},    {kPln, 20},
        {kQso, 100},     {kR4c, 100},      {kSss, 100},      {kPsc, 300},      {kAns, 100},
    };
    for (const Expected& e : expected) EXPECT_EQ(g_settings.capacity[e.id], e.capacity) << e.id;
}

// The estimate is the starting memory less capacity x record size for each table in use. The first
// sum is 600000 - 91000 - 90000 - 21600 = 397400, and the GSC case ends at 100000 - 142000 =
// -42000.
TEST_F(ConfigurationFile, FreeMemoryEstimate) {
    struct Case {
        const char* ini;
        int32_t start;
        int32_t expected;
    } cases[] = {
        {"", 600000, 600000},
        // 9100 x 10 + 4500 x 20 + 300 x 72
        {"YCBS=ON\nPPM=ON\nCOMET=ON\n", 600000, 600000 - 91000 - 90000 - 21600},
        // GSC 6500 x 20 = 130000 needs 32-bit products; SAO and AGK3 one
        // table of 500 x 20; NSV 100 x 20. The result may go below zero.
        {"GSC=ON\nSAO=ON\nAGK3=ON\nNSV=ON\n", 100000, 100000 - 130000 - 10000 - 2000},
        // 500 x 16 + 500 x 22 + 300 x 24 (UNMP_ID) + 500 x 20 (MP_ID)
        {"Mpla.eph=ON\nComet.eph=ON\nUnmp.id=ON\nMpla.id=ON\n", 50000, 50000 - 8000 - 11000 - 7200 - 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        read_ini(c.ini);
        // This has to follow read_ini, which resets the settings before reading the file.
        g_settings.startFreeMemory = c.start;
        // The capacities come before the estimate, because the expected sums rest on them: with
        // GSC on, SAO counts 500 records and not its limit.
        update_capacities();
        EXPECT_EQ(estimate_free_memory(), c.expected);
        // The result is both returned and kept in the settings, and the two must agree.
        EXPECT_EQ(g_settings.freeMemoryEstimate, c.expected);
    }
}

// What of zeda.ini was not understood is said on the error stream, line by
// line; the settings are read as before (CR-only line ends make one line, a
// NUL byte ends its line).
TEST_F(ConfigurationFile, LinesNotUnderstoodAreNamedOnTheErrorStream) {
    const struct {
        const char* what;
        // The NUL case passes its length, 27, to the constructor; without it the string would end
        // at the NUL and the rest would never reach the file.
        std::string ini;
        // Control bytes are shown as '?' in the messages: the final CR in 'Range=20?' and the line
        // feed in 'Junk?'. The whole output is compared, so an extra message fails the case as
        // well.
        std::string said;  // the whole error output
    } cases[] = {
        {"good lines say nothing", "CenterRA=5.5\r\n; comment\r\n\r\nYCBS=ON\r\nMapType=Ortho\n", ""},
        {"unknown key", "CenterRA=5.5\nColour=7\n", "zeda.ini:2: unknown key 'Colour'\n"},
        {"not a number", "Range=twenty\nCenterRA=-.5\nSkycat_MAX=x9\n",
         "zeda.ini:1: 'twenty' is not a number for Range\nzeda.ini:3: 'x9' is not a number for Skycat_MAX\n"},
        {"CR-only line ends", "CenterRA=5.5\rRange=20\r",
         "zeda.ini:1: the text after a carriage return without a line feed is not read: 'Range=20?'\n"},
        {"NUL byte", std::string("Range=20\0Junk\nCenterDecl=3\n", 27),
         "zeda.ini:1: the text after a NUL byte is not read: 'Junk?'\n"},
        {"a long line is one line", std::string(300, ' ') + "\nFoo=1\n", "zeda.ini:2: unknown key 'Foo'\n"},
    };
    for (const auto& c : cases) {
        // Capture starts before the file is read and ends in GetCapturedStderr. The two must stay
        // paired in each pass, as GoogleTest allows one capture of a stream at a time.
        testing::internal::CaptureStderr();
        read_ini(c.ini);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.what;
    }
    // The captured cases look at the messages alone; this one checks the value. 5.5 hours before
    // the CR still give 82.5 degrees.
    read_ini("CenterRA=5.5\rRange=20\r");
    EXPECT_DOUBLE_EQ(g_settings.centerRA, 82.5) << "read as before";
}
