// Patterns (code page 932) and the frames they expand to with a = 10, b = 20, ... h = 80.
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
        {"(7)x3", {7, 7, 7}},   // a group of one item repeats it
        {"(1,2", {1, 2}},       // a group never closed changes nothing
        {"(1,2)7", {1, 2, 7}},  // a number behind ')' is a frame
        {"1-3(", {1, 2, 3}},    // '(' cancels a range mark
        {"1-(3)", {1, 3}},
        {"i1j2z", {1, 2}},  // letters from i on are skipped, but x counts
        {"1\t2\n3", {1, 2, 3}},
        // Code page 932 text is read a character at a time, so a second byte is never ASCII.
        {"1\x82\x61"
         "3",
         {1, 20, 20, 20}},  // "1Ｂ3": Ｂ is b, whatever its second byte looks like
        {"7\x82\x78"
         "3",
         {7, 3}},  // "7Ｙ3": Ｙ means nothing, though its second byte is x
        {"\x81\x69"
         "4",
         {4}},  // "（4": （ opens a group, though its second byte is i
        {"1\x83\x41"
         "3",
         {1, 3}},                             // "1ア3": ア means nothing, though its second byte is A
        {"\x83\x66\x81\x5b\x83\x5e 5", {5}},  // "データ 5": デ ends in f
        // Full-width forms count as their half-width characters.
        {"\x82\x50\x82\x51"
         "3\x82\x53\x82\x54\x82\x55\x82\x56\x82\x57",
         {1234567}},                // "１２3４５６７８": digits of both widths join, seven are kept
        {"\x82\x4f\x82\x58", {9}},  // "０９"
        {"\x81\x69"
         "1,2\x81\x6a"
         "x2",
         {1, 2, 1, 2}},  // "（1,2）x2"
        {"1-\x81\x43"
         "3,1-\x81\x41"
         "3",
         {1, 3, 1, 3}},  // "1-，3,1-、3": commas cancel a range mark
        {"1-\x81\x44"
         "3,1-\x81\x42"
         "3",
         {1, 3, 1, 3}},  // "1-．3,1-。3": so do full stops
        {"1\x81\x7c"
         "3,5\x81\x51"
         "7,9\x81\x60"
         "8",
         {1, 2, 3, 5, 6, 7, 9, 8}},  // "1－3,5＿7,9～8"
        {"2\x81\x96"
         "2,3\x81\x7e"
         "2,4\x82\x98"
         "2,5\x82\x77"
         "2",
         {2, 2, 3, 3, 4, 4, 5, 5}},                              // "2＊2,3×2,4ｘ2,5Ｘ2"
        {"\x82\x81\x82\x88\x82\x60\x82\x67", {10, 80, 10, 80}},  // "ａｈＡＨ"
        {"\x82\x89\x82\x68"
         "1",
         {1}},  // "ｉＩ1": full-width letters from i on mean nothing
        {"1\x81\x40"
         "2,a\x81\x40"
         "2",
         {1, 2, 10, 10}},  // "1　2,a　2": the ideographic space is a space
        // A dash (ー ‐ ―) is a range mark right behind a digit or a letter, part of a word elsewhere.
        {"1\x81\x5b"
         "3,\x82\x54\x81\x5b\x82\x52",
         {1, 2, 3, 5, 4, 3}},  // "1ー3,５ー３"
        {"\x82\x82\x81\x5b\x82\x50\x82\x4f", {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10}},  // "ｂー１０"
        {"a\x81\x5b"
         "12,H\x81\x5b"
         "78",
         {10, 11, 12, 80, 79, 78}},  // "aー12,Hー78": half-width letters too
        {"1\x81\x5d"
         "3,\x82\x81\x81\x5c\x82\x50\x82\x51",
         {1, 2, 3, 10, 11, 12}},  // "1‐3,ａ―１２": the hyphen and the horizontal bar alike
        {"\x81\x69\x82\x81\x81\x5b\x82\x50\x82\x51\x81\x6a\x82\x98\x82\x51",
         {10, 11, 12, 10, 11, 12}},  // "（ａー１２）ｘ２"
        {"1 \x81\x5b"
         "3,4)\x81\x5d"
         "5,1x\x81\x5c"
         "3",
         {1, 3, 4, 5, 1, 1, 1}},  // "1 ー3,4)‐5,1x―3": behind a space, ')' or x they mean nothing
        {"1,3 \x81\x5c\x83\x81\x83\x82\x81\x5c 5", {1, 3, 5}},  // "1,3 ―メモ― 5": decoration
        {"\x83\x8b\x81\x5b\x83\x76 1-3", {1, 2, 3}},            // "ループ 1-3"
        // Other characters and bytes that mean nothing.
        {"12\x97\xe1"
         "3",
         {12, 3}},       // "12例3": a character without meaning ends a number
        {"1\x81", {1}},  // a lead byte before the NUL is a byte by itself
        {"1\x81"
         "3,5\x9f\x7f"
         "5",
         {1, 3, 5, 5}},  // a lead byte before a byte that cannot follow it: the next byte counts
        {"\xb1"
         "3\xb2,1\xb0"
         "4,\xd9\xb0\xcc\xdf 5",
         {3, 1, 2, 3, 4, 5}},  // "ｱ3ｲ,1ｰ4,ﾙｰﾌﾟ 5": one-byte kana mean nothing, but ｰ reads as ー
        {"123456789,5", {1234567, 5}},  // digits past the seventh are dropped, not a new number
        {"9999999", {9999999}},
        {"3-1x2", {3, 2, 1, 1}},
        {"1-3 5", {1, 2, 3, 5}},      // a range's end takes its mark with it
        {"x2-3,1", {0, 1, 2, 3, 1}},  // the count waits behind the range
        {"(1-3)x2,a2", {1, 2, 3, 1, 2, 3, 10, 10}},
    };
    return examples;
}
