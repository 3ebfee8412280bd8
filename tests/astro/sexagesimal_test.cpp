// Sexagesimal display parts: the carry at the printed precision, for both
// signs, 24h as 0h, -0 without a sign, values beyond the int range.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "astro/sexagesimal.h"

namespace {

TEST(Sexagesimal, CarriesExactlyWhenTheSecondsWouldPrintAs60) {
    const struct {
        double value;
        int decimals;
        int whole, minutes, negative;
        double seconds;
    } cases[] = {
        {10 + 59.0 / 60 + 59.96 / 3600, 1, 11, 0, 0, 0.0},
        {-(10 + 59.0 / 60 + 59.96 / 3600), 1, -11, 0, 1, 0.0},
        {10 + 59.0 / 60 + 59.94 / 3600, 1, 10, 59, 0, 59.94},
        {10 + 59.0 / 60 + 59.994 / 3600, 2, 10, 59, 0, 59.994},
        {10 + 59.0 / 60 + 59.6 / 3600, 0, 11, 0, 0, 0.0},
        {-0.4 / 3600, 0, 0, 0, 0, 0.4},      // prints as 0: no sign
        {-0.6 / 3600, 0, 0, 0, 1, 0.6},      // prints as -00 00 01
        {-0.0, 2, 0, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        const Sexagesimal s = sexagesimal_parts(c.value, c.decimals);
        EXPECT_EQ(s.whole, c.whole) << c.value;
        EXPECT_EQ(s.minutes, c.minutes) << c.value;
        EXPECT_EQ(s.negative, c.negative) << c.value;
        EXPECT_NEAR(s.seconds, c.seconds, 1e-6) << c.value;
    }
    // Beyond the int range the whole part saturates, symmetrically so that
    // its absolute value is an int too; NaN is 0.
    EXPECT_EQ(sexagesimal_parts(1e300, 1).whole, INT_MAX);
    EXPECT_EQ(sexagesimal_parts(-1e300, 1).whole, -INT_MAX);
    EXPECT_EQ(sexagesimal_parts(std::nan(""), 1).whole, 0);
}

TEST(Sexagesimal, RightAscensionIsShownIn0hTo24h) {
    const struct {
        double raDeg;
        int whole, minutes;
    } cases[] = {{360.0, 0, 0}, {-15.0, 23, 0}, {375.0, 1, 0}, {(23 + 59.0 / 60 + 59.996 / 3600) * 15, 0, 0},
                 {(23 + 59.0 / 60 + 59.994 / 3600) * 15, 23, 59}};
    for (const auto& c : cases) {
        const Sexagesimal s = ra_hours_parts(c.raDeg, 2);
        EXPECT_EQ(s.whole, c.whole) << c.raDeg;
        EXPECT_EQ(s.minutes, c.minutes) << c.raDeg;
        EXPECT_EQ(s.negative, 0) << c.raDeg;
    }
    const SexagesimalMinutes m = sexagesimal_minutes(-(10 + 59.6 / 60), 0);
    EXPECT_EQ(m.whole, -11);
    EXPECT_EQ(m.minutes, 0.0);
}

}  // namespace
