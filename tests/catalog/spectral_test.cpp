// Spectral codes of the star records and their chart colours.
#include <gtest/gtest.h>

#include "catalog/spectral.h"

namespace {

// Checks that a spectral type becomes a class number times ten plus its digit, and that ranges of
// this code select the colour.
TEST(Spectral, CodeFromClassLetterAndSubclassDigit) {
    // Only the second character counts as the digit, so "B 9" gives 10; lower-case "k2" falls into
    // the 100 group.
    const std::pair<const char*, int> cases[] = {
        {"O5", 5},  {"B8", 18}, {"A0", 20}, {"A?", 20}, {"F5", 35},  {"G2", 42},  {"K?", 50},
        {"M2", 62}, {"C5", 75}, {"N3", 73}, {"R8", 78}, {"S4", 84},  {"W7", 107}, {"k2", 102},
        {"M", 60},  {"", 100},  {"B 9", 10},
    };
    for (const auto& [type, code] : cases) EXPECT_EQ(spectral_code(type), code) << "\"" << type << "\"";
    EXPECT_EQ(spectral_code(nullptr), 100);
}

// Bands are probed at both ends, where an off-by-one would show.
TEST(Spectral, ColourBands) {
    const std::pair<unsigned, int> cases[] = {{0, 9},   {9, 9},   {10, 11}, {19, 11}, {20, 15}, {29, 15},
                                              {30, 10}, {39, 10}, {40, 14}, {49, 14}, {50, 13}, {59, 13},
                                              {60, 12}, {69, 12}, {70, 5},  {89, 5},  {90, 7},  {100, 7},
                                              {109, 7}, {255, 7}};
    for (const auto& [code, colour] : cases) EXPECT_EQ(spectral_colour(code), colour) << code;
}

}  // namespace
