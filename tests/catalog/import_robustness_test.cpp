// zeda-import against hostile sources and places: numbers out of every
// range, an output that cannot be switched in, links planted in the output
// directory.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/import/zeda_import.h"

namespace fs = std::filesystem;

namespace {

class ImportRobustness : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zeda_import_robust_XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        root = buffer.data();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Every entry of dir (links as links) with the bytes of the regular files.
    static std::map<std::string, std::string> listing(const fs::path& dir) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (e.is_symlink()) out[name] = "link";
            else if (e.is_directory()) out[name] = "dir";
            else out[name] = read(e.path());
        }
        return out;
    }
    fs::path root;
};

const std::vector<OutputFile> kFiles = {
    {"YCBS.BIN", "new ycbs"}, {"SKYCAT.DAT", "new skycat"}, {"MPLA.DAT", "new mpla"},
    {"COMET.DAT", "new comets"}, {"zeda.ini", "new ini"}, {"PROVENANCE", "new provenance"},
};

// A later file that cannot be replaced (COMET.DAT is a directory) leaves
// every earlier one as it was, and the message says so.
TEST_F(ImportRobustness, OutputIsAllOrNothing) {
    const fs::path out = root / "sky";
    fs::create_directories(out / "COMET.DAT");
    write(out / "COMET.DAT" / "inside", "kept");
    for (const char* name : {"YCBS.BIN", "SKYCAT.DAT", "zeda.ini", "PROVENANCE"}) write(out / name, std::string("old ") + name);
    const auto before = listing(out);
    std::string error;
    EXPECT_EQ(write_output_files(out.string(), kFiles, &error), -1);
    EXPECT_EQ(listing(out), before) << "same files, same bytes, no temporaries or backups";
    EXPECT_EQ(read(out / "COMET.DAT" / "inside"), "kept");
    EXPECT_NE(error.find("COMET.DAT: cannot be replaced"), std::string::npos) << error;
    EXPECT_NE(error.find("nothing in " + out.string() + " was changed"), std::string::npos) << error;

    // Once the way is clear every file is replaced, old and new never mixed.
    fs::remove_all(out / "COMET.DAT");
    ASSERT_EQ(write_output_files(out.string(), kFiles, &error), 1) << error;
    const auto after = listing(out);
    EXPECT_EQ(after.size(), kFiles.size());
    for (const OutputFile& f : kFiles) EXPECT_EQ(after.at(f.name), f.bytes);
}

// The very first file in the way: nothing is created beside it.
TEST_F(ImportRobustness, FirstFileInTheWay) {
    const fs::path out = root / "sky";
    fs::create_directories(out / "zeda.ini");
    std::string error;
    EXPECT_EQ(write_output_files(out.string(), kFiles, &error), -1);
    EXPECT_EQ(listing(out).size(), 1u) << "only the directory that was there";
    EXPECT_EQ(error.find("no sky data"), std::string::npos);
}

// Links planted under the names temporaries used to have (and under the
// targets) are not written through: the files they point to keep their bytes.
TEST_F(ImportRobustness, PlantedLinksAreNotFollowed) {
    const fs::path out = root / "sky";
    fs::create_directories(out);
    const fs::path victim = root / "victim";
    write(victim, "keep");
    const std::string pid = std::to_string(getpid());
    for (const OutputFile& f : kFiles) fs::create_symlink(victim, out / ("." + f.name + ".zeda-import-" + pid + ".tmp"));
    fs::create_symlink(victim, out / "zeda.ini");
    std::string error;
    ASSERT_EQ(write_output_files(out.string(), kFiles, &error), 1) << error;
    EXPECT_EQ(read(victim), "keep");
    EXPECT_FALSE(fs::is_symlink(out / "zeda.ini"));
    EXPECT_EQ(read(out / "zeda.ini"), "new ini");
    struct stat st {};
    ASSERT_EQ(stat((out / "YCBS.BIN").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IRUSR, 0u);
    EXPECT_EQ(st.st_mode & S_IXUSR, 0u);
}

// OpenNGC rows whose type, magnitude or size is beyond any object's are
// counted and left out; the rest are read.
TEST_F(ImportRobustness, OpenNgcNumbersOutOfRange) {
    const fs::path path = root / "OpenNGC.kscat";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE cat(type, ra REAL, dec REAL, magnitude, major_axis, catalog_identifier TEXT);"
        "INSERT INTO cat VALUES (8, 10.0, 41.0, 3.4, 190.0, 'NGC0224');"
        "INSERT INTO cat VALUES (1e30, 10.0, 41.0, 3.4, 190.0, 'NGC0001');"
        "INSERT INTO cat VALUES (-2147483649, 10.0, 41.0, 3.4, 190.0, 'NGC0002');"
        "INSERT INTO cat VALUES (3.5, 10.0, 41.0, 3.4, 190.0, 'NGC0003');"
        "INSERT INTO cat VALUES (-1, 10.0, 41.0, 3.4, 190.0, 'NGC0004');"
        "INSERT INTO cat VALUES (3, 10.0, 41.0, 1e300, 10.0, 'NGC0005');"
        "INSERT INTO cat VALUES (3, 10.0, 41.0, 5.0, 1e300, 'NGC0006');"
        "INSERT INTO cat VALUES (255, 20.0, 11.0, NULL, NULL, 'IC0010');";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    DeepSkySource source;
    std::string error;
    ASSERT_EQ(read_openngc(path.string(), &source, &error), 1) << error;
    ASSERT_EQ(source.objects.size(), 2u);
    EXPECT_EQ(source.objects[0].number, 224);
    EXPECT_EQ(source.objects[0].sourceType, 8);
    EXPECT_EQ(source.objects[1].sourceType, 255);
    EXPECT_EQ(source.badRows, 6);
    EXPECT_EQ(source.rows, 8);
}

// JPL rows with infinite, NaN or absurd elements, or a number longer than
// nine digits, are counted as incomplete and left out.
TEST_F(ImportRobustness, JplNumbersOutOfRange) {
    const char* fields =
        R"j("fields":["full_name","H","G","epoch_mjd","e","a","i","om","w","ma"],"data":[)j";
    const char* rows[] = {
        R"j(["     1 Ceres (A801 AA)","3.33","0.12","59800","0.0786","2.77","10.6","80.3","73.5","334.3"])j",
        R"j(["     2 Pallas","4.1","0.11","59800","0.23","2.77","34.8","173.0","310.0","1e400"])j",
        R"j(["     3 Juno","nan","0.11","59800","0.25","2.67","13.0","170.0","248.0","100.0"])j",
        R"j(["     4 Vesta","3.2","0.11","1e300","0.09","2.36","7.1","103.8","150.7","20.0"])j",
        R"j(["     5 Astraea","6.9","0.11","59800","0.19","2.57","5.4","141.6","358.6","1e200"])j",
        R"j(["99999999999999999999 Huge","6.9","0.11","59800","0.19","2.57","5.4","141.6","358.6","10.0"])j",
        R"j(["     6 Hebe","5.7","inf","59800","0.2","2.43","14.7","138.6","239.8","10.0"])j",
    };
    std::string text = std::string("{") + fields;
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) text += (i ? "," : "") + std::string(rows[i]);
    text += "]}";
    write(root / "asteroids.dat", text);
    OrbitSource source;
    std::string error;
    ASSERT_EQ(read_asteroids_json((root / "asteroids.dat").string(), &source, &error), 1) << error;
    ASSERT_EQ(source.planets.size(), 2u);
    EXPECT_EQ(source.planets[0].number, 1);
    EXPECT_EQ(source.planets[1].number, 6);
    EXPECT_FALSE(source.planets[1].hasG) << "an infinite G counts as none";
    EXPECT_EQ(source.incomplete, 5);

    write(root / "comets.dat",
          R"j({"fields":["full_name","tp","q","e","i","om","w","epoch.mjd","M1","M2"],"data":[)j"
          R"j(["1P/Halley","2446467.4","0.586","0.967","162.3","58.4","111.3","49400","5.5","13.6"],)j"
          R"j(["2P/Encke","1e300","0.33","0.85","11.8","334.6","186.5","59600","11.5","15.6"],)j"
          R"j(["3D/Biela","2390514.1","0.879","0.75","13.2","250.7","221.7","1e300",null,null],)j"
          R"j(["4P/Faye","2459000.5","1.6","0.58","9.0","199.0","205.0","59000","1e30",null]]})j");
    ASSERT_EQ(read_comets_json((root / "comets.dat").string(), &source, &error), 1) << error;
    ASSERT_EQ(source.comets.size(), 1u);
    EXPECT_EQ(source.comets[0].fullName, "1P/Halley");
    EXPECT_EQ(source.incomplete, 3);
}

// stars.dat numbers that strtod takes but no star has (NaN, infinity, huge
// exponents) make the line one not of the expected layout.
TEST_F(ImportRobustness, StarNumbersOutOfRange) {
    const std::string good = "051432.27 -081205.9 +000001.9-000000.600004.2 00.18-0.03B8 0 0.05   2.07, bet Ori, Rigel\n";
    write(root / "stars.dat", good);
    StarSource stars;
    std::string error;
    ASSERT_EQ(read_stars_dat((root / "stars.dat").string(), &stars, &error), 1) << error;
    struct Case {
        size_t column;
        const char* field;
    } cases[] = {{20, "      nan"}, {29, "     -inf"}, {20, "    1e300"}, {38, "   nan"}, {45, " 1e99"}};
    for (const Case& c : cases) {
        std::string line = good;
        line.replace(c.column, std::string(c.field).size(), c.field);
        write(root / "stars.dat", line);
        EXPECT_EQ(read_stars_dat((root / "stars.dat").string(), &stars, &error), -1) << line;
        EXPECT_NE(error.find("line 1: not a star line"), std::string::npos) << error;
    }
    std::string line = good;
    line.replace(51, 5, " 1e99");
    write(root / "stars.dat", line);
    ASSERT_EQ(read_stars_dat((root / "stars.dat").string(), &stars, &error), 1) << error;
    EXPECT_FALSE(stars.stars[0].hasBv) << "a B-V beyond any star's counts as none";
}

}  // namespace
