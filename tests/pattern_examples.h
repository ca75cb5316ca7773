// Patterns and the frames they expand to with a = 10, b = 20, ... h = 80.
#pragma once

#include <vector>

struct PatternExample {
    const char *pattern;
    std::vector<int> frames;
};

inline const std::vector<PatternExample> &PatternExamples() {
    static const std::vector<PatternExample> examples = {
        // The language by example.
        {"\x97\xe1 1,3,5-10", {1, 3, 5, 6, 7, 8, 9, 10}},  // "例 1,3,5-10", the pattern box's first text
        {"5-1", {5, 4, 3, 2, 1}},
        {"1-5-10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"10_12~14", {10, 11, 12, 13, 14}},
        {"a3b2", {10, 10, 10, 20, 20}},
        {"(1,2)x3", {1, 2, 1, 2, 1, 2}},
        {"((1,2)x2,3)x2", {1, 2, 1, 2, 3, 1, 2, 1, 2, 3}},
        {"(1,2)3", {1, 2, 3}},
        {"(1,a)3", {1, 10, 1, 10, 1, 10}},
        {"a,5", {10, 10, 10, 10, 10}},
        {"1-5x2", {1, 2, 3, 4, 5, 5}},
        {"-5", {1, 2, 3, 4, 5}},
        {"x3", {0, 0}},
        {"1x0", {1}},
        {"12345678", {1234567}},
        {"00000012", {1}},
        {"(1,2)x2-5", {1, 2, 1, 2, 3, 4, 5}},
        {"(a,1)3", {10, 3}},
        // Edges.
        {"", {}},
        {"   ,.", {}},
        {"5-5", {5}},
        {"-3", {1, 2, 3}},
        {"1x1", {1}},
        {"1x2x3", {1, 1, 1, 1}},
        {"(1,2)x2x2", {1, 2, 1, 2, 1, 2}},
        {"a 3", {10, 10, 10}},
        {"a*3", {10, 10, 10}},
        {"ax3", {10, 10, 10}},
        {"a,3", {10, 10, 10}},
        {"A3H", {10, 10, 10, 80}},
        {"()x5", {}},
        {"(1,2", {1, 2}},       // a group never closed changes nothing
        {"(1,2)7", {1, 2, 7}},  // a number behind ')' is a frame
        {"1-3(", {1, 2, 3}},    // '(' cancels a range mark
        {"1-(3)", {1, 3}},
        {"i1j2z", {1, 2}},  // letters from i on are skipped, but x counts
        {"1\t2\n3", {1, 2, 3}},
        {"1\x82\x61"
         "3",
         {1, 10, 10, 10}},  // "Ｂ": its second byte is a
        {"7\x82\x78"
         "3",
         {7, 7, 7}},  // "Ｙ": its second byte is x
        {"\x81\x69"
         "4",
         {4}},                          // "（": its second byte is i
        {"123456789,5", {1234567, 5}},  // digits past the seventh are dropped, not a new number
        {"9999999", {9999999}},
        {"3-1x2", {3, 2, 1, 1}},
        {"x2-3,1", {0, 1, 2, 3, 1}},  // the count waits behind the range
        {"(1-3)x2,a2", {1, 2, 3, 1, 2, 3, 10, 10}},
    };
    return examples;
}
