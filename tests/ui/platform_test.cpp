// DOS files, memory budget, printer, keyboard, mouse and sound on the
// headless host.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ui/dos_files.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/memory_budget.h"
#include "ui/printer.h"
#include "ui/sound_time.h"
#include "ui/text_screen.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed at the end.
class TempDir : public ::testing::Test {
protected:
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable string, and
    // dir is taken from it only afterwards. If it fails, the fatal assertion in SetUp keeps the
    // test body from running.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zeda_platform_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    // The error_code form does not throw when the removal fails, so a failed cleanup does not fail
    // the test.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Makes the missing parent directories first. The stream is a temporary that closes at the end
    // of its statement, so the bytes are in the file when the method returns.
    void write(const fs::path& rel, const std::string& bytes) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The DOS form of a host path under dir: backslashes and a drive letter.
    std::string dos(const std::string& rel) {
        // Slashes in rel are turned into backslashes along with those of the directory, so the
        // result holds backslashes only.
        std::string s = "C:" + dir.string() + "\\" + rel;
        for (char& c : s)
            if (c == '/') c = '\\';
        return s;
    }
    fs::path dir;
};

// --- DOS paths -----------------------------------------------------------------

using DosPathTest = TempDir;

TEST_F(DosPathTest, BackslashesDriveAndLetterCaseMapToTheTree) {
    write("ASTROM/PPM/PPM.DAT", "x");
    write("photom/gcvs/gcvs.dat", "y");
    struct Case {
        const char* dosRel;
        const char* hostRel;
    };
    // Each DOS name goes through dos() and must come back as the host path with the letter case
    // found on disk. The doubled backslash in one case must shrink to a single separator.
    const Case cases[] = {
        {"ASTROM\\PPM\\PPM.DAT", "ASTROM/PPM/PPM.DAT"},
        {"astrom\\ppm\\ppm.dat", "ASTROM/PPM/PPM.DAT"},
        {"Astrom\\\\Ppm\\Ppm.Dat", "ASTROM/PPM/PPM.DAT"},
        {"PHOTOM\\GCVS\\GCVS.DAT", "photom/gcvs/gcvs.dat"},
        {"astrom/PPM\\ppm.dat", "ASTROM/PPM/PPM.DAT"},
        // Missing parts are kept as written, so new files are made as named.
        {"astrom\\ppm\\New.Txt", "ASTROM/PPM/New.Txt"},
        {"nowhere\\At.All", "nowhere/At.All"},
        {"ASTROM\\PPM\\", "ASTROM/PPM/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos_map_path(dos(c.dosRel)), (dir / c.hostRel).string()) << c.dosRel;

    // Relative paths resolve in the working directory.
    const fs::path old = fs::current_path();
    // The working directory belongs to the whole process, so it is put back below before the test
    // goes on. "D:zeda.ini" has a drive but no leading backslash: the drive is dropped and the
    // name stays relative.
    fs::current_path(dir);
    EXPECT_EQ(dos_map_path("astrom\\ppm\\ppm.dat"), "ASTROM/PPM/PPM.DAT");
    EXPECT_EQ(dos_map_path("D:zeda.ini"), "zeda.ini");
    fs::current_path(old);

    DosFile f;
    // Reading 'y' back shows that the open itself maps the name, and that it reached the second
    // file and not the one holding "x".
    ASSERT_EQ(dos_open(&f, dos("Photom\\Gcvs\\GCVS.dat"), "rb"), 1);
    EXPECT_EQ(dos_getc(&f), 'y');
    dos_close(&f);
    EXPECT_EQ(dos_open(&f, dos("photom\\missing.dat"), "rb"), 0);
}

TEST_F(DosPathTest, ANameThatExistsAsWrittenWinsOverOtherCases) {
    // This needs a file system that tells Data from DATA; elsewhere both writes would go to one
    // file. In byte order 'A' (0x41) comes before 'a' (0x61), which is why DATA is the first match
    // in the last check.
    write("Data/x", "lower");
    write("DATA/x", "upper");
    EXPECT_EQ(dos_map_path(dos("DATA\\x")), (dir / "DATA/x").string());
    EXPECT_EQ(dos_map_path(dos("Data\\x")), (dir / "Data/x").string());
    // Neither as written: the first match in byte order.
    EXPECT_EQ(dos_map_path(dos("data\\x")), (dir / "DATA/x").string());
}

// --- text and binary reading -------------------------------------------------------

using DosReadTest = TempDir;

TEST_F(DosReadTest, TextModeTurnsCrLfIntoLfAndStopsAtCtrlZ) {
    // The length of 24 ends the file right after "after", without the CR LF that follows in the
    // literal; the 20 further down is the same text less its first four bytes. The literal is
    // split after \x1A because the 'a' and 'f' would otherwise be read as more hex digits.
    write("t.txt", std::string("ab\r\ncd\r\nlone\rcr\n\r\n\x1A" "after\r\n", 24));
    DosFile f;
    ASSERT_EQ(dos_open(&f, dos("T.TXT"), "r"), 1);
    std::string line;
    const char* expected[] = {"ab\n", "cd\n", "lone\rcr\n", "\n"};
    for (const char* e : expected) {
        ASSERT_EQ(dos_read_line(&f, &line, 0), 1);
        EXPECT_EQ(line, e);
    }
    // With no line left the call returns 0 and also empties the string, so no stale text remains
    // from the line before.
    EXPECT_EQ(dos_read_line(&f, &line, 0), 0);
    EXPECT_EQ(line, "");
    EXPECT_EQ(dos_getc(&f), EOF);
    EXPECT_EQ(f.atEnd, 1);
    dos_close(&f);

    // Binary mode returns the bytes as they are, past the Ctrl-Z.
    ASSERT_EQ(dos_open(&f, dos("t.txt"), "rb"), 1);
    // Binary mode still splits at each LF but keeps the CR in front of it.
    ASSERT_EQ(dos_read_line(&f, &line, 0), 1);
    EXPECT_EQ(line, "ab\r\n");
    std::string rest;
    while (dos_read_line(&f, &line, 0)) rest += line;
    EXPECT_EQ(rest, std::string("cd\r\nlone\rcr\n\r\n\x1A" "after\r\n", 20));
    dos_close(&f);
}

TEST_F(DosReadTest, LinesSplitAtTheLimitAndOffsetsStayOnDisk) {
    write("l.txt", "abcdef\r\nxyz");
    DosFile f;
    ASSERT_EQ(dos_open(&f, dos("l.txt"), "r"), 1);
    std::string line;
    // A limit of 4 gives at most three characters, as with fgets, which leaves room for a
    // terminator. The translated line end counts as a character: "abc" and "def" fill two reads
    // and the "\n" is left for a third.
    ASSERT_EQ(dos_read_line(&f, &line, 4), 1);
    EXPECT_EQ(line, "abc");
    ASSERT_EQ(dos_read_line(&f, &line, 4), 1);
    EXPECT_EQ(line, "def");
    ASSERT_EQ(dos_read_line(&f, &line, 4), 1);
    EXPECT_EQ(line, "\n");
    EXPECT_EQ(dos_tell(&f), 8);  // past the CR LF on disk
    ASSERT_EQ(dos_read_line(&f, &line, 100), 1);
    EXPECT_EQ(line, "xyz");  // no line end before the end of the file
    EXPECT_EQ(dos_read_line(&f, &line, 100), 0);

    // Seeking back clears the end mark set by the reads above; if it stayed set, text reads would
    // go on reporting the end.
    ASSERT_EQ(dos_seek(&f, 2), 1);
    EXPECT_EQ(f.atEnd, 0);
    ASSERT_EQ(dos_read_line(&f, &line, 0), 1);
    EXPECT_EQ(line, "cdef\n");
    char buf[8] = {};
    ASSERT_EQ(dos_seek(&f, 6), 1);
    // dos_read gives raw bytes even though the file was opened as text. The file has 11 bytes, so
    // from offset 6 only 5 of the 8 asked for are there, CR LF included.
    EXPECT_EQ(dos_read(&f, buf, 8), 5);
    EXPECT_EQ(std::string(buf, 5), "\r\nxyz");
    dos_close(&f);
}

// --- memory budget ----------------------------------------------------------------

TEST(MemoryBudget, ReservesAndReleasesAndRefusesWhatDoesNotFit) {
    // The budget is shared by the whole process. Of 1000, 600 leaves 400; a refused request for
    // 401 takes nothing; and releasing 700 of a full budget frees exactly 700.
    mem_set_budget(1000);
    EXPECT_EQ(mem_budget(), 1000);
    EXPECT_EQ(mem_largest_free_block(), 1000);
    EXPECT_EQ(mem_reserve(600), 1);
    EXPECT_EQ(mem_largest_free_block(), 400);
    EXPECT_EQ(mem_reserve(401), 0);
    EXPECT_EQ(mem_largest_free_block(), 400);
    EXPECT_EQ(mem_reserve(400), 1);
    EXPECT_EQ(mem_largest_free_block(), 0);
    EXPECT_EQ(mem_reserve(1), 0);
    EXPECT_EQ(mem_reserve(-5), 0);
    mem_release(700);
    EXPECT_EQ(mem_largest_free_block(), 700);
    mem_release(5000);  // more than is reserved
    EXPECT_EQ(mem_largest_free_block(), 1000);
    EXPECT_EQ(mem_reserve(300), 1);
    mem_set_budget(200);  // below what is reserved
    // With 300 reserved under a budget of 200, the free amount is held at 0 and does not become
    // -100.
    EXPECT_EQ(mem_largest_free_block(), 0);
    // Give back the reservation and the default budget, as later tests in this process see the
    // same state.
    mem_release(300);
    mem_set_budget(kDefaultMemoryBudget);
}

// The budget is read from the environment at the first use, so each case runs
// in a fresh process.
TEST(MemoryBudget, EnvironmentSetsTheBudgetAtFirstUse) {
    // The threadsafe style runs the test program anew for each case, so the child has not read its
    // budget yet. A plain fork would inherit the budget set by the test above.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* value;
        long budget;
    };
    // Only a whole positive number counts; zero, a negative number, trailing letters and an empty
    // value all give the default.
    const Case cases[] = {{"123456", 123456}, {"0", kDefaultMemoryBudget}, {"-5", kDefaultMemoryBudget},
                          {"12kb", kDefaultMemoryBudget}, {"", kDefaultMemoryBudget}};
    for (const Case& c : cases) {
        // The child reports through its exit code, 0 for a match, as expectations that fail in the
        // child are not recorded in the parent.
        EXPECT_EXIT(
            {
                ::setenv("ZEDA_MEMORY", c.value, 1);
                const bool ok = mem_budget() == c.budget && mem_largest_free_block() == c.budget;
                std::_Exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "ZEDA_MEMORY=" << c.value;
    }
}

// --- printer ----------------------------------------------------------------------

using PrinterTest = TempDir;

TEST_F(PrinterTest, BytesGoToTheNamedFileAsTheyAreAndAppend) {
    // Close whatever an earlier test left open, so that the next byte opens the file named now.
    printer_close();
    const fs::path out = dir / "lpt.out";
    ::setenv("ZEDA_PRINTER", out.c_str(), 1);
    // The explicit length of 9 keeps the zero byte and what follows it; without it the string
    // would end at the zero.
    const std::string first("\x1bT16\r\n\0\xff\x1a", 9);
    for (char c : first) ASSERT_EQ(printer_write_byte(static_cast<uint8_t>(c)), 1);
    printer_close();
    EXPECT_EQ(read(out), first);
    // The byte after a close opens the file again and must add to it, not start it over.
    ASSERT_EQ(printer_write_byte('Z'), 1);
    printer_close();
    EXPECT_EQ(read(out), first + "Z");

    ::setenv("ZEDA_PRINTER", (dir / "no/such/dir/lpt").c_str(), 1);
    EXPECT_EQ(printer_write_byte('x'), 0);
    printer_close();
    ::unsetenv("ZEDA_PRINTER");
}

TEST_F(PrinterTest, DefaultFileIsInTheWorkingDirectory) {
    printer_close();
    ::unsetenv("ZEDA_PRINTER");
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    // The file is opened by its relative name while the working directory is dir, so the write has
    // to come before the change back.
    ASSERT_EQ(printer_write_byte('A'), 1);
    printer_close();
    fs::current_path(old);
    EXPECT_EQ(read(dir / "zeda.prn"), "A");
}

// --- keyboard, mouse, sound ---------------------------------------------------------

void push_keys(std::initializer_list<int> keys) {
    for (int k : keys) headless_push_key(k);
}

// Keys wait in one queue for the whole process; each keyboard test empties it first so that
// leftovers are not taken for its own input.
void drain_keys() {
    while (host_key_available()) host_key_take();
}

TEST(Keyboard, KeyReadReturnsPushedKeysInOrderAndWaitsByPolling) {
    drain_keys();
    EXPECT_EQ(key_hit(), 0);
    headless_push_key('a');
    headless_push_key(kKeyEsc);
    headless_push_key(kKeyReturn);
    EXPECT_EQ(key_hit(), 1);
    EXPECT_EQ(key_read(), 'a');
    EXPECT_EQ(key_read(), kKeyEsc);
    EXPECT_EQ(key_read(), kKeyReturn);
    EXPECT_EQ(key_hit(), 0);

    // A key that arrives while waiting is returned, and the wait advanced the clock.
    static int pollsLeft;
    // Static, so that the lambda can use it without a capture. Each waiting poll counts it down,
    // and the fifth pushes the key.
    pollsLeft = 5;
    headless_set_poll_hook([](int waiting) {
        if (waiting && --pollsLeft == 0) headless_push_key('q');
    });
    const int64_t before = headless_now_ms();
    EXPECT_EQ(key_read(), 'q');
    // Five polls took 5 ms of virtual time, so each waiting poll moves the clock by 1 ms.
    EXPECT_EQ(headless_now_ms() - before, 5);
    headless_set_poll_hook(nullptr);
}

TEST(Keyboard, ReadWordEchoesOnTheTextLayerAndEndsAtReturn) {
    drain_keys();
    text_clear();
    text_goto(10, 1);
    // The space is dropped, from the word and from the echo, and the backspace rubs out the 'c',
    // leaving "abd". Columns count from 1, so column 10 is index 9 of the row string.
    push_keys({'a', ' ', 'b', 'c', kKeyBackspace, 'd', kKeyReturn});
    std::string word;
    key_read_word(&word, 16);
    EXPECT_EQ(word, "abd");
    EXPECT_EQ(text_row(1).substr(9, 4), "abd ");
    EXPECT_EQ(g_text.row, 2);  // Return moved to the next line

    text_goto(1, 5);
    push_keys({'1', '2', '3', '4', '5', kKeyBackspace, '6', kKeyReturn});
    // Here the limit is the number of characters kept, with no room set aside for a terminator: 4
    // and 5 are ignored, the backspace removes the 3, and the 6 takes its place.
    key_read_word(&word, 3);
    EXPECT_EQ(word, "126");
    EXPECT_EQ(text_row(5).substr(0, 4), "126 ");

    // Backspace on an empty word rubs out nothing before it.
    text_goto(4, 7);
    // The mark sits just left of where the word starts; an unguarded backspace would wipe it out.
    text_write("#");
    push_keys({kKeyBackspace, 'x', kKeyReturn});
    key_read_word(&word, 8);
    EXPECT_EQ(word, "x");
    EXPECT_EQ(text_row(7).substr(3, 2), "#x");
}

TEST(Keyboard, ReadWordWithoutLimitAndEscapeGivesAnEmptyWord) {
    drain_keys();
    text_clear();
    // maxChars 0 and below keep every character: a name longer than any
    // old buffer.
    const std::string longName(100, 'n');
    // From column 1, the 100 letters fill the 80 columns of row 3 and put the other 20 in row 4.
    for (const int maxChars : {0, -1}) {
        text_goto(1, 3);
        for (const char c : longName) headless_push_key(c);
        headless_push_key(kKeyReturn);
        std::string word;
        key_read_word(&word, maxChars);
        EXPECT_EQ(word, longName) << maxChars;
        EXPECT_EQ(text_row(3), std::string(80, 'n')) << "the echo runs on into the next row";
        EXPECT_EQ(text_row(4).substr(0, 20), std::string(20, 'n'));
    }
    // Escape ends the word empty, after typing and also at once; the keys
    // after it are left for the next read.
    text_goto(1, 10);
    push_keys({'a', 'b', kKeyEsc, 'c', kKeyReturn});
    // Starts out non-empty so that the check shows Escape clearing the word, not just leaving it
    // alone.
    std::string word = "old";
    key_read_word(&word, 0);
    EXPECT_EQ(word, "");
    EXPECT_EQ(g_text.row, 11);
    key_read_word(&word, 0);
    EXPECT_EQ(word, "c");
    push_keys({kKeyEsc});
    key_read_word(&word, 8);
    EXPECT_EQ(word, "");
}

TEST(Mouse, ResetCentresThePointerAndReadsReportButtonsAsMinusOne) {
    // Put the pointer away from the centre first, or the reset would have nothing to show. The 5s
    // below likewise prove that mouse_read writes both buttons even when they are up.
    headless_set_mouse_position(10, 10);
    headless_set_buttons(0, 0);
    EXPECT_EQ(mouse_reset(), 2);
    int left = 5, right = 5, x = 0, y = 0;
    mouse_read(&left, &right, &x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);

    headless_set_buttons(1, 0);
    headless_set_mouse_position(639, 399);
    const int64_t before = headless_now_ms();
    mouse_read(&left, &right, &x, &y);
    EXPECT_EQ(headless_now_ms() - before, 1);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 399);
    headless_set_buttons(0, 1);
    mouse_read(&left, &right, &x, &y);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, -1);
    headless_set_buttons(0, 0);
}

TEST(Sound, ClickAndDelaysTakeTheirVirtualTime) {
    const int64_t start = headless_now_ms();
    sound_click();
    EXPECT_EQ(headless_last_tone_hz(), 440);
    EXPECT_EQ(headless_now_ms() - start, 50);
    sound_tone(2000, 50);
    EXPECT_EQ(headless_last_tone_hz(), 2000);
    delay_ms(500);
    // The three waits add up on the virtual clock: 50 for the click, 50 for the tone and 500 for
    // the delay.
    EXPECT_EQ(headless_now_ms() - start, 600);
}

}  // namespace
