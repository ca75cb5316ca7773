#include "pattern/cp932_chars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Cp932Text, ScanningFromTheStartFindsEveryCharacter) {
    struct Case {
        const char *what;
        std::string text;
        std::vector<int> bytes;  // of each character, in order
    };
    const Case cases[] = {
        {"ASCII", "ab", {1, 1}},
        {"a two-byte character between",
         "a\x82\xa0"
         "b",
         {1, 2, 1}},
        {"a second byte that is a backslash", "\x83\x5c\x83\x5c", {2, 2}},
        {"a second byte that is a letter",
         "\x83"
         "b\x83"
         "b",
         {2, 2}},
        {"one-byte kana", "\xb1\xb2", {1, 1}},
        {"a lead byte at the very end", "a\x82", {1, 1}},
        {"a lead byte before a byte that cannot follow it",
         "\x82"
         "5\x82\x7f\x9f\xfd",
         {1, 1, 1, 1, 1, 1}},
        {"the last lead and trail bytes", "\xfc\xfc\xe0\x40\x9f\x80\x81\x7e", {2, 2, 2, 2}},
        {"bytes beside the lead and trail ranges",
         "\x80\x40\xa0\x40\xfd\x40\xe0\x3f\x81\xfd",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        std::vector<int> bytes;
        for (int i = 0; i < int(c.text.size()); i += bytes.back()) {
            bytes.push_back(CharBytes(c.text.data() + i, int(c.text.size()) - i));
            EXPECT_EQ(CharBytes(c.text.c_str() + i), bytes.back()) << c.what << " at " << i;
        }
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
}

}  // namespace
