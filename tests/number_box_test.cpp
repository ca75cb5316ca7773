#include "pattern/number_box.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberBox, ReadsTheFirstFiveCharactersAsAtoiDoesAndNeverGivesZero) {
    struct Case {
        const char *text;
        int32_t value;
    };
    // clang-format off
    const Case cases[] = {
        {"", 1},       {"0", 1},      {"abc", 1},   {"-0", 1},         {"12ab", 12},     {"-4", -4},
        {" 7", 7},     {"+5", 5},     {"\t\n9", 9}, {"123456", 12345}, {"99999", 99999}, {"-9999", -9999},
        {"   -1", -1}, {"    -1", 1}, {"00007", 7}, {"1 2", 1},        {"--3", 1},
        // Full-width characters (code page 932); a character of either width is one of the five.
        {"\x82\x50\x82\x51", 12},                                     // "１２"
        {"\x82\x50\x82\x51\x82\x52\x82\x53\x82\x54\x82\x55", 12345},  // "１２３４５６"
        {"1\x82\x51" "3", 123},                                       // "1２3"
        {"\x81\x7c\x82\x53", -4},                                     // "－４"
        {"\x81\x5b\x82\x53", -4},                                     // "ー４": a box holds no words
        {"\x81\x5d\x82\x53", -4},                                     // "‐４"
        {"\x81\x5c\x82\x53", -4},                                     // "―４"
        {"\xb0" "4", -4},                                                // "ｰ4"
        {"\x81\x7b\x82\x54", 5},                                      // "＋５"
        {"\x81\x40\x81\x40\x81\x40\x81\x40" "7", 7},                  // "　　　　7"
        {"\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40" "7", 1},          // "　　　　　7": 7 is the sixth
        {"\x82\x51\x97\xe1" "3", 2},                                  // "２例3": a character ends the number
        {"\x97\xe1" "5", 1},                                            // "例5"
        {"\x82\x81" "5", 1},                                            // "ａ5"
        {"\x81" "5", 1},                                                 // a lead byte alone is no digit
        {"\xb1" "5", 1},                                                 // "ｱ5"
    };
    // clang-format on
    for (const Case &c : cases) EXPECT_EQ(NumberBoxValue(c.text), c.value) << "box: \"" << c.text << '"';
}

}  // namespace
