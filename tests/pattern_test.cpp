#include "pattern/pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pattern/list_comparing.h"
#include "pattern_examples.h"

namespace {

VariableValues TensValues() {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 10 * (i + 1);
    return values;
}

std::vector<int> Expand(const std::string &text, const VariableValues &values = TensValues()) {
    static FrameList list;
    list.count = -1;
    ParsePattern(text.c_str(), &values, list.numbers, &list.count);
    EXPECT_GE(list.count, 0);
    EXPECT_LE(list.count, kMaxFrames);
    return std::vector<int>(list.numbers, list.numbers + list.count);
}

std::vector<int> Cycle(const std::vector<int> &items, size_t length) {
    std::vector<int> out;
    for (size_t i = 0; i < length; ++i) out.push_back(items[i % items.size()]);
    return out;
}

std::string Repeat(const std::string &piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(Pattern, ExpandsEveryExample) {
    for (const PatternExample &example : PatternExamples()) {
        EXPECT_EQ(Expand(example.pattern), example.frames) << "pattern: " << example.pattern;
    }
}

// A Japanese input method writes the same pattern in full-width forms, and dashes for '-' behind
// digits and letters, and a note in kanji or kana may stand anywhere but inside a number: the
// pattern means the same.
TEST(Pattern, FullWidthFormsAndWordsReadAsTheHalfWidthPattern) {
    const std::string halfWidth = "0123456789()*xX,.-_~ abchABH";
    // The full-width forms of halfWidth, code page 932, in the same order.
    const char *const fullWidth[] = {"\x82\x4f", "\x82\x50", "\x82\x51", "\x82\x52", "\x82\x53", "\x82\x54",
                                     "\x82\x55", "\x82\x56", "\x82\x57", "\x82\x58", "\x81\x69", "\x81\x6a",
                                     "\x81\x96", "\x82\x98", "\x82\x77", "\x81\x43", "\x81\x44", "\x81\x7c",
                                     "\x81\x51", "\x81\x60", "\x81\x40", "\x82\x81", "\x82\x82", "\x82\x83",
                                     "\x82\x88", "\x82\x60", "\x82\x61", "\x82\x67"};
    const char *const others[] = {"\x81\x41", "\x81\x42", "\x81\x7e"};  // 、 。 × for , . x
    const std::string otherFor = ",.x";
    // Kanji and kana, most with a second byte that looks like a meaningful ASCII byte:
    // ア (A), イ (C), デ (f), ド (h), ベ (x), ト (g), ナ (i), ソ (\), 例, 漢.
    const char *const words[] = {"\x83\x41", "\x83\x43", "\x83\x66", "\x83\x68", "\x83\x78",
                                 "\x83\x67", "\x83\x69", "\x83\x5c", "\x97\xe1", "\x8a\xbf"};
    const char *const dashes[] = {"\x81\x5b", "\x81\x5d", "\x81\x5c",
                                  "\xb0"};  // ー ‐ ― ｰ, for '-' behind a digit or letter

    std::mt19937 random(932);
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto MarksRange = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'h') || (c >= 'A' && c <= 'H');
    };
    auto IsDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (int round = 0; round < 3000; ++round) {
        std::string pattern;
        for (int i = Pick(0, 24); i > 0; --i)
            pattern += halfWidth[size_t(Pick(0, int(halfWidth.size()) - 1))];
        VariableValues values;
        for (int i = 0; i < kVariableCount; ++i) values.value[i] = Pick(-20, 20) | 1;

        std::string typed;
        char last = '\0';  // the last character typed, in its half-width form, '\0' for a word
        for (size_t i = 0; i < pattern.size(); ++i) {
            char c = pattern[i];
            if (!(IsDigit(last) && IsDigit(c)) && Pick(0, 3) == 0) {  // never inside a number
                typed += words[Pick(0, 9)];
                last = '\0';
            }
            size_t other = otherFor.find(c);
            if (c == '-' && MarksRange(last) && Pick(0, 1) == 0) {
                typed += dashes[Pick(0, 3)];
            } else if (other != std::string::npos && Pick(0, 2) == 0) {
                typed += others[other];
            } else if (Pick(0, 1) == 0) {
                typed += fullWidth[halfWidth.find(c)];
            } else {
                typed += c;
            }
            last = c;
        }
        ASSERT_EQ(Expand(typed, values), Expand(pattern, values)) << "pattern: " << pattern;
    }
}

TEST(Pattern, RangeRunsThroughZeroFromANegativeLetter) {
    VariableValues values = TensValues();
    values.value[0] = -3;
    EXPECT_EQ(Expand("a-2", values), (std::vector<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(Pattern, ListKeepsTheFirstItemsOfALongerExpansion) {
    std::vector<int> upTo10000;
    for (int i = 1; i <= kMaxFrames; ++i) upTo10000.push_back(i);
    EXPECT_EQ(Expand("1-20000,5"), upTo10000);

    std::vector<int> twoRuns;
    for (int i = 1; i <= 6000; ++i) twoRuns.push_back(i);
    for (int i = 1; i <= 4000; ++i) twoRuns.push_back(i);
    EXPECT_EQ(Expand("(1-6000)x2,7"), twoRuns);

    EXPECT_EQ(Expand("(1-3)x9999999"), Cycle({1, 2, 3}, kMaxFrames));
    EXPECT_EQ(Expand("9998x10000,(1,2)x3"), Cycle({9998}, kMaxFrames));  // groups after the list is full
    EXPECT_EQ(Expand("9999-1x3"), [] {
        std::vector<int> v;
        for (int i = 9999; i >= 1; --i) v.push_back(i);
        v.push_back(1);
        return v;
    }());
}

// The list is the caller's array of kMaxFrames numbers: a parse that fills it to its last entry,
// by any of the ways items are appended, writes nothing beyond it.
TEST(Pattern, WritesNothingPastTheList) {
    const int32_t kGuard = 16;
    const int32_t kUntouched = -123456789;
    const char *fillers[] = {
        "1-9999,7",        // a frame
        "1-9998,5-6",      // a range
        "1-9998,7x3",      // a number's copies
        "1-9996,(1,2)x2",  // a group's copies, each of them
        "1-9997,(1,2)x2",  // the copies of a group, cut where the list ends
        "1-9990,(1,2)x6",  // the copies of a group, doubled up to where the list ends
        "1-9998,a2",       // a letter and its count
    };
    const VariableValues values = TensValues();
    for (const char *text : fillers) {
        std::vector<int32_t> storage(kMaxFrames + kGuard, kUntouched);
        int32_t count = -1;
        ParsePattern(text, &values, storage.data(), &count);
        EXPECT_EQ(count, kMaxFrames) << text;
        for (int32_t i = kMaxFrames; i < kMaxFrames + kGuard; ++i)
            EXPECT_EQ(storage[size_t(i)], kUntouched) << text << ": entry " << i;
    }
}

// Each of these would iterate ten million times per count or range if the full list did
// not stop the iteration; they must come back with a full list all the same.
TEST(Pattern, HugeCountsAndRangesStopAtTheFullList) {
    std::string counts = "1" + Repeat("x9999999", 1249);
    EXPECT_EQ(Expand(counts), Cycle({1}, kMaxFrames));

    std::string groups = Repeat("(", 50) + "1,2" + Repeat(")x9999999", 50);
    EXPECT_EQ(Expand(groups), Cycle({1, 2}, kMaxFrames));

    std::string ranges = Repeat("1-9999999-", 999);
    EXPECT_EQ(Expand(ranges).size(), size_t(kMaxFrames));

    // Empty groups append nothing however often they are repeated.
    std::string empty = Repeat("()x9999999", 999);
    EXPECT_EQ(Expand(empty), std::vector<int>{});
}

TEST(Pattern, GroupBeyondTheDepthLimitIsIgnoredWithItsClosingParenthesis) {
    // The 51st '(' and its ')' mean nothing, so x3 repeats the 2, not the group (1,2).
    EXPECT_EQ(Expand(Repeat("(", 50) + "(1,2)x3"), (std::vector<int>{1, 2, 2, 2}));
    // The group at depth 50 still closes and counts.
    EXPECT_EQ(Expand(Repeat("(", 49) + "(1,2)x3"), (std::vector<int>{1, 2, 1, 2, 1, 2}));
    // After the ignored pair, the next ')' closes the innermost real group.
    EXPECT_EQ(Expand(Repeat("(", 50) + "(1)2)x2"), (std::vector<int>{1, 2, 1, 2}));
}

TEST(Pattern, ClosingParenthesisWithoutAGroupChangesNothing) {
    EXPECT_EQ(Expand("1,)x3"), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Expand("(1,2)x2,)x2"), (std::vector<int>{1, 2, 1, 2, 2}));  // not the old group again
    EXPECT_EQ(Expand("1-)3"), (std::vector<int>{1, 2, 3}));               // the range mark survives it
}

TEST(Pattern, ExtremeLetterValuesDoNotOverflow) {
    VariableValues values = TensValues();
    values.value[0] = INT32_MIN;
    values.value[1] = INT32_MAX;
    std::vector<int> fromMin = Expand("a-3", values);
    ASSERT_EQ(fromMin.size(), size_t(kMaxFrames));
    EXPECT_EQ(fromMin[1], INT32_MIN + 1);
    EXPECT_EQ(Expand("b-9999998", values).size(), size_t(kMaxFrames));
}

// A reading held against another text's list departs where an item differs or their number
// does, however it appends them: one by one, by range, by count or by group copies; and a copy
// of it, taken between two characters, reads on from there over other characters.
TEST(Pattern, ComparingReadingDepartsWhereTheListsDiffer) {
    const struct {
        const char *text;
        const char *compared;  // whose list the text is held against
        bool departs;
    } cases[] = {
        {"1,3,5-10", "1,3,5-10", false},
        {"1,3,5-10", "1,3,5-9", true},
        {"1,3,5-9", "1,3,5-10", true},
        {"(1,2)x2", "1,2,1,2", false},
        {"(1,2)x2", "(1,2)x2,1", true},
        {"(1,2)x3", "(1,2)x2,1", true},
        {"3x4", "3,3,3,3", false},
        {"3x4", "3x5", true},
        {"a2", "10,10", false},
        {"1x20000", "1x30000", false},  // both lists stop full at the same items
        {"", "", false},
        {"", "1", true},
    };
    const VariableValues values = TensValues();
    for (const auto &c : cases) {
        std::vector<int> list = Expand(c.compared);
        ComparingScan scan;
        StartComparing(&scan, &values, list.data(), int32_t(list.size()));
        ReadComparing(&scan, c.text, nullptr);
        EXPECT_EQ(ListDeparted(scan), c.departs) << c.text << " against " << c.compared;
    }
    // "5-8,(1,2)x2" read as far as its comma, then on over other characters: "5-8,(1,2)x2,1".
    std::vector<int> list = Expand("5-8,(1,2)x2,1");
    const char text[] = "5-8,(1,2)x2";
    const char more[] = ",1";
    ComparingScan scan;
    StartComparing(&scan, &values, list.data(), int32_t(list.size()));
    ReadComparing(&scan, text, text + 3);
    ComparingScan copy = scan;
    ReadComparing(&copy, text + 3, text + sizeof text - 1);
    ReadComparing(&copy, more, nullptr);
    EXPECT_FALSE(ListDeparted(copy));
    ReadComparing(&scan, text + 3, nullptr);
    EXPECT_TRUE(ListDeparted(scan));  // one item short
}

}  // namespace
