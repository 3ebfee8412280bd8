// Input scripts: parse errors name the file and line; steps apply one per
// poll; waits are measured in virtual time; click and type expand.
#include "ui/host/batch_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ui/host/headless.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace fs = std::filesystem;

namespace {

BatchScript parse_ok(const std::string& text) {
    BatchScript s;
    std::vector<std::string> errors;
    EXPECT_EQ(batch_script_parse("t.txt", text, &s, &errors), 1) << (errors.empty() ? "" : errors[0]);
    return s;
}

TEST(BatchScriptParse, BadLinesNameFileAndLine) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"jump 1 2", "unknown step 'jump'"},
        {"Move 1 2", "unknown step 'Move'"},
        {"move 640 0", "move wants"},
        {"move 0 400", "move wants"},
        {"move 1", "move wants"},
        {"move -1 5", "move wants"},
        {"move 1 2 3", "move wants"},
        {"press middle", "press wants left or right"},
        {"release", "release wants left or right"},
        {"click left 10", "click wants"},
        {"click both 1 1", "click wants"},
        {"key", "key wants"},
        {"key ab", "key wants"},
        {"key ENTER", "key wants"},
        {"type", "type wants one word"},
        {"type two words", "type wants one word"},
        {"wait", "wait wants milliseconds"},
        {"wait -5", "wait wants milliseconds"},
        {"wait 1.5", "wait wants milliseconds"},
        {"wait 9999999999999", "wait wants milliseconds"},
        {"wait 999999999999", "wait wants at most 86400000 milliseconds (a day)"},
        {"wait 86400001", "wait wants at most 86400000 milliseconds (a day)"},
        {"snap", "snap wants a file name"},
        {"text   # only a comment", "text wants a file name"},
        {"quit now", "quit takes nothing"},
    };
    for (const Case& c : cases) {
        BatchScript s;
        std::vector<std::string> errors;
        const std::string text = std::string("# header\n\nmove 1 1\n") + c.line + "\nwait 5\n";
        EXPECT_EQ(batch_script_parse("dir/run.zs", text, &s, &errors), 0) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].rfind("dir/run.zs:4: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

TEST(BatchScriptParse, EveryBadLineIsReported) {
    BatchScript s;
    std::vector<std::string> errors;
    EXPECT_EQ(batch_script_parse("s", "bogus\nmove 1 1\nwait x\n", &s, &errors), 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("s:1: ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("s:3: ", 0), 0u);
}

TEST(BatchScriptParse, UnreadableScriptIsRefused) {
    BatchScript s;
    std::vector<std::string> errors;
    EXPECT_EQ(batch_script_load("/nonexistent/zeda/script.txt", &s, &errors), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "/nonexistent/zeda/script.txt: cannot read the script");
    errors.clear();
    EXPECT_EQ(batch_script_load(fs::temp_directory_path().string(), &s, &errors), 0);  // a directory
    EXPECT_EQ(errors.size(), 1u);
}

TEST(BatchScriptParse, CommentsBlanksAndCrLfAreAccepted) {
    const BatchScript s = parse_ok("  # a comment\r\n\r\n\tmove 3 4   # trailing\r\nquit\r\n");
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].kind, kStepMove);
    EXPECT_EQ(s.steps[0].a, 3);
    EXPECT_EQ(s.steps[0].b, 4);
    EXPECT_EQ(s.steps[0].line, 3);
    EXPECT_EQ(s.steps[1].kind, kStepQuit);
}

TEST(BatchScriptParse, ClickTypeAndKeysExpand) {
    const BatchScript s = parse_ok("click right 7 8\ntype ab1\nkey ESC\nkey return\nkey SPACE\nkey BS\nkey y\n"
                                   "snap out dir/a b.png\ntext t.txt\n");
    ASSERT_EQ(s.steps.size(), 6u + 4u + 5u + 2u);
    EXPECT_EQ(s.steps[0].kind, kStepMove);
    EXPECT_EQ(s.steps[0].a, 7);
    EXPECT_EQ(s.steps[0].b, 8);
    // move, wait 50, press, wait 50, release, wait 50
    const int kinds[] = {kStepMove, kStepWait, kStepButton, kStepWait, kStepButton, kStepWait};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(s.steps[i].kind, kinds[i]) << i;
    for (size_t i : {1u, 3u, 5u}) EXPECT_EQ(s.steps[i].ms, 50) << i;
    EXPECT_EQ(s.steps[2].a, 1);
    EXPECT_EQ(s.steps[2].b, 1);
    EXPECT_EQ(s.steps[4].a, 1);
    EXPECT_EQ(s.steps[4].b, 0);
    const int keys[] = {'a', 'b', '1', 13, 27, 13, ' ', 8, 'y'};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(s.steps[6 + i].kind, kStepKey);
        EXPECT_EQ(s.steps[6 + i].a, keys[i]) << i;
    }
    EXPECT_EQ(s.steps[15].kind, kStepSnap);
    EXPECT_EQ(s.steps[15].text, "out dir/a b.png");
    EXPECT_EQ(s.steps[16].kind, kStepText);
    EXPECT_EQ(s.steps[16].text, "t.txt");
}

// Playing: each test starts from released buttons and an empty key queue.
class BatchPlay : public ::testing::Test {
protected:
    void SetUp() override {
        headless_set_buttons(0, 0);
        while (host_key_take() >= 0) {
        }
    }
    void TearDown() override { batch_script_stop(); }
    static void mouse(int* left, int* right, int* x, int* y) { host_mouse_state(left, right, x, y); }
};

TEST_F(BatchPlay, StepsApplyOnePerPoll) {
    batch_script_play(parse_ok("move 10 20\npress left\nkey a\npress right\nrelease left\nwait 1000\n"));
    int l = 0, r = 0, x = 0, y = 0;
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(l, 0);
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(host_key_available(), 0);
    host_poll(1);
    EXPECT_EQ(host_key_take(), 'a');
    EXPECT_EQ(host_key_take(), -1);
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 1);
    host_delay(50);  // a release comes 50 ms after its press at the earliest
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(batch_script_position(), 5u);
}

TEST_F(BatchPlay, WaitsCountVirtualTimeNotPolls) {
    batch_script_play(parse_ok("press left\nwait 60\nrelease left\nwait 3\nrelease right\nwait 1000\n"));
    int l = 0, r = 0, x = 0, y = 0;
    host_poll(0);  // press
    host_poll(0);  // the wait comes up
    // Polls of work (not waiting) take no time: the wait holds however many.
    for (int i = 0; i < 50; ++i) host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_delay(59);
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_delay(1);
    host_poll(0);  // 60 ms: the wait ends and the release applies at this poll
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0);
    // Each waiting poll is 1 ms: the wait comes up, holds while 1 and 2 ms
    // have passed, and ends at the poll that sees 3 ms.
    headless_set_buttons(0, 1);
    for (int i = 0; i < 3; ++i) host_poll(1);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(r, 1);
    host_poll(1);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(r, 0);
}

// A day of waiting while the program only waits takes far fewer polls than
// milliseconds, and ends on the very millisecond; with a button held, every
// millisecond stays a poll (the repeats of a held button count on them).
TEST_F(BatchPlay, LongWaitsRunInStepsUnlessAButtonIsHeld) {
    batch_script_play(parse_ok("wait 86400000\nkey a\nwait 1000\n"));
    const int64_t start = headless_now_ms();
    int64_t polls = 0;
    while (batch_script_position() == 0 && polls < 100000000) {
        host_poll(1);
        ++polls;
    }
    EXPECT_EQ(batch_script_position(), 2u);
    EXPECT_LT(polls, 2000000);
    EXPECT_EQ(headless_now_ms() - start, 86400000 + 1) << "a day, and the 1 ms of the poll that saw it";
    EXPECT_EQ(host_key_take(), 'a');
    batch_script_stop();

    batch_script_play(parse_ok("press right\nwait 3000\nrelease right\nwait 1000\n"));
    host_poll(0);  // press
    polls = 0;
    while (batch_script_position() < 3 && polls < 10000) {
        host_poll(1);
        ++polls;
    }
    EXPECT_EQ(polls, 3001);
}

TEST_F(BatchPlay, ClickMovesWaitsThenHoldsTheButtonFor50Ms) {
    batch_script_play(parse_ok("click left 5 6\nwait 1000\n"));
    int l = 0, r = 0, x = 0, y = 0;
    host_poll(0);  // move
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(l, 0) << "the program sees the pointer before the button";
    host_poll(0);  // the wait after the move comes up
    host_delay(50);
    host_poll(0);  // press
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_poll(0);  // hold comes up
    host_delay(49);
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_delay(1);
    host_poll(0);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0);
    host_poll(0);  // the pause after it comes up
    host_delay(49);
    host_poll(0);
    EXPECT_EQ(batch_script_position(), 5u);
    host_delay(1);
    host_poll(0);
    EXPECT_EQ(batch_script_position(), 6u);  // on the script's own wait now
}

// press and release on two lines: the release comes 50 ms after the press
// at the earliest, so a program that reads the mouse in between (even twice)
// still sees a click; one that did not read at all still sees it once.
TEST_F(BatchPlay, PressAndReleaseOnTwoLinesAreAClickOf50Ms) {
    batch_script_play(parse_ok("press left\nrelease left\nwait 1000\n"));
    int l = 0, r = 0, x = 0, y = 0;
    host_poll(0);  // press
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_poll(0);  // the release waits
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1) << "still down at the next read";
    host_delay(50);
    host_poll(0);  // now it comes
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0);
}

// A press released before the program read the mouse at all (a pause, a
// tone) still reads as a quick click: down from its next read for 50 ms.
TEST_F(BatchPlay, PressReleasedBeforeAnyReadIsSeenAsAQuickClick) {
    batch_script_play(parse_ok("press left\nwait 50\nrelease left\nwait 1000\n"));
    int l = 0, r = 0, x = 0, y = 0;
    host_poll(0);  // press
    host_poll(0);  // wait comes up
    host_delay(50);
    host_poll(0);  // release, before the program read the mouse
    host_delay(200);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1) << "the click is not lost";
    host_delay(49);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_delay(1);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0);
    host_delay(200);
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0) << "seen as one click, not again";
}

// A press the program has seen ends when the hand lets go.
TEST_F(BatchPlay, ReleaseOfASeenPressIsAtOnce) {
    batch_script_play(parse_ok("press left\nwait 60\nrelease left\nwait 1000\n"));
    int l = 0, r = 0, x = 0, y = 0;
    host_poll(0);  // press
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 1);
    host_poll(0);  // wait comes up
    host_delay(60);
    host_poll(0);  // release
    mouse(&l, &r, &x, &y);
    EXPECT_EQ(l, 0);
}

TEST_F(BatchPlay, SnapAndTextWriteAtTheirPoll) {
    const fs::path dir = fs::temp_directory_path() / ("zeda_batch_" + std::to_string(getpid()));
    fs::create_directories(dir);
    gfx_open(0);
    text_clear();
    text_write("HI");
    batch_script_play(parse_ok("snap " + (dir / "a.png").string() + "\ntext " + (dir / "a.txt").string() +
                               "\nwait 1000\n"));
    host_poll(0);
    EXPECT_TRUE(fs::exists(dir / "a.png"));
    EXPECT_FALSE(fs::exists(dir / "a.txt"));
    host_poll(0);
    ASSERT_TRUE(fs::exists(dir / "a.txt"));
    std::ifstream in(dir / "a.txt");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.substr(0, 3), "HI ");
    text_clear();
    fs::remove_all(dir);
}

using BatchPlayDeathTest = BatchPlay;

TEST_F(BatchPlayDeathTest, RunEndsWithZeroThePollAfterTheLastStep) {
    EXPECT_EXIT(
        {
            batch_script_play(parse_ok("move 1 1\n"));
            host_poll(0);
            std::fprintf(stderr, "still running\n");
            host_poll(0);
            std::fprintf(stderr, "not reached\n");
        },
        ::testing::ExitedWithCode(0), "still running");
    // An empty script ends at the first poll.
    EXPECT_EXIT(
        {
            batch_script_play(BatchScript{});
            host_poll(1);
            std::exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(BatchPlayDeathTest, QuitEndsTheRunAtOnce) {
    EXPECT_EXIT(
        {
            batch_script_play(parse_ok("quit\nwait 1000\n"));
            host_poll(0);
            std::exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(BatchPlayDeathTest, UnwritableSnapshotEndsWithTwo) {
    EXPECT_EXIT(
        {
            gfx_open(0);
            batch_script_play(parse_ok("\nsnap /nonexistent/zeda/x.png\nwait 1000\n"));
            host_poll(0);
            std::exit(7);
        },
        ::testing::ExitedWithCode(2), "t.txt:2: cannot write '/nonexistent/zeda/x.png'");
}

}  // namespace
