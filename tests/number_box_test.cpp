#include "pattern/number_box.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberBox, ReadsTheFirstFiveBytesAsAtoiDoesAndNeverGivesZero) {
    struct Case {
        const char *text;
        int32_t value;
    };
    const Case cases[] = {
        {"", 1},       {"0", 1},      {"abc", 1},   {"-0", 1},         {"12ab", 12},     {"-4", -4},
        {" 7", 7},     {"+5", 5},     {"\t\n9", 9}, {"123456", 12345}, {"99999", 99999}, {"-9999", -9999},
        {"   -1", -1}, {"    -1", 1}, {"00007", 7}, {"1 2", 1},        {"--3", 1},
    };
    for (const Case &c : cases) EXPECT_EQ(NumberBoxValue(c.text), c.value) << "box: \"" << c.text << '"';
}

}  // namespace
