// The "YYYY-MM-DD HH:MM:SS" clock text that zeda-batch and zeda-chart read.
#include <gtest/gtest.h>

#include <string>

#include "ui/clock_text.h"

namespace {

// The parser has three results: 1 for a real moment, -1 for text of the right shape naming a date
// or time that does not exist, 0 for the wrong shape.
TEST(ClockText, ShapeAndExistence) {
    struct Case {
        const char* text;
        int result;
    };
    // 2024 is a leap year and 2023 is not, so 29 February gives 1 and then -1; a one-digit month
    // or a trailing blank already breaks the shape.
    const Case cases[] = {
        {"2024-02-29 23:59:59", 1},  {"2024-02-29T00:00:00", 1}, {"0001-01-01 00:00:00", 1},
        {"2023-02-29 00:00:00", -1}, {"2023-13-01 00:00:00", -1}, {"2023-04-31 12:00:00", -1},
        {"2023-01-01 24:00:00", -1}, {"2023-01-01 00:60:00", -1}, {"0000-01-01 00:00:00", -1},
        {"2023-01-00 00:00:00", -1}, {"2023-1-01 00:00:00", 0},   {"2023-01-01 00:00", 0},
        {"2023-01-01 00:00:00 ", 0}, {"2023-01-01_00:00:00", 0},  {"", 0},
        {"2023-01-01 00:00:0x", 0},
    };
    for (const Case& c : cases) {
        // No accepted row has year 9, so a 9 afterwards shows that a refused text wrote no year.
        HostClock out{9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(parse_clock_text(c.text, &out), c.result) << c.text;
        if (c.result != 1) {
            EXPECT_EQ(out.year, 9) << c.text << ": left alone";
        }
    }
    HostClock out{9, 9, 9, 9, 9, 9, 9};
    ASSERT_EQ(parse_clock_text("1999-12-31T23:58:07", &out), 1);
    EXPECT_EQ(out.year, 1999);
    EXPECT_EQ(out.month, 12);
    EXPECT_EQ(out.day, 31);
    EXPECT_EQ(out.hour, 23);
    EXPECT_EQ(out.minute, 58);
    EXPECT_EQ(out.second, 7);
    // The text carries no hundredths, so the parser itself must turn the preset 9 into 0.
    EXPECT_EQ(out.hundredths, 0);
}

}  // namespace
