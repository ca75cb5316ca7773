/*
 * Checks how text in code page 932 is cut into characters and how each character is classified.
 * The first test walks whole strings from their first byte with CharBytes, because a byte such as
 * 0x5C can be a character of its own or the second half of one, and only the walk tells which. The
 * second takes single characters, measures each with CharBytes and hands that length on to
 * KindOfCharacter, so a wrong length can fail it too. Both run over tables whose wording appears
 * in the failure message.
 */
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
    // A literal is split wherever a hex digit follows an escape: "\xa0b" in one piece would be
    // read as a single, too large escape instead of the byte 0xA0 and the letter b.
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
        // The step reads the length the body has just appended, so bytes is never empty there. The
        // loop ends only if CharBytes returns at least 1. For 83 5C 83 5C, i goes 0, 2, 4 and
        // bytes becomes {2, 2}.
        for (int i = 0; i < int(c.text.size()); i += bytes.back()) {
            bytes.push_back(CharBytes(c.text.data() + i, int(c.text.size()) - i));
            // The form without a length has to agree. Behind a final lead byte it meets the
            // string's terminator instead of the limit, and must still answer 1.
            EXPECT_EQ(CharBytes(c.text.c_str() + i), bytes.back()) << c.what << " at " << i;
        }
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
}

// Each kind of character at the first and last code of its rows, and the codes just beside
// them, which belong to no character (or to another kind).
TEST(Cp932Text, CharacterKindsEndWhereTheirRowsEnd) {
    const struct {
        const char *bytes;
        CharacterKind kind;
        const char *what;
    } cases[] = {
        {"a", kCharLatinLetter, "a"},
        {"z", kCharLatinLetter, "z"},
        {"A", kCharLatinLetter, "A"},
        {"Z", kCharLatinLetter, "Z"},
        {"@", kCharOther, "@, before A"},
        {"[", kCharOther, "[, behind Z"},
        {"\x82\x60", kCharLatinLetter, "Ａ"},
        {"\x82\x79", kCharLatinLetter, "Ｚ"},
        {"\x82\x81", kCharLatinLetter, "ａ"},
        {"\x82\x9a", kCharLatinLetter, "ｚ"},
        {"\x82\x9b", kCharOther, "a free code behind ｚ"},
        {"\x82\x9e", kCharOther, "a free code before ぁ"},
        {"\x82\x9f", kCharKana, "ぁ"},
        {"\x82\xf1", kCharKana, "ん"},
        {"\x82\xf2", kCharOther, "a free code behind ん"},
        {"\x83\x40", kCharKana, "ァ"},
        {"\x83\x96", kCharKana, "ヶ"},
        {"\x83\x97", kCharOther, "a free code behind ヶ"},
        {"\x83\x9f", kCharWordSign, "Α"},
        {"\x83\xd6", kCharWordSign, "ω"},
        {"\x84\x40", kCharWordSign, "А"},
        {"\x84\x91", kCharWordSign, "я"},
        {"\x84\x92", kCharOther, "a free code behind я"},
        {"\x81\x5b", kCharLongVowel, "ー"},
        {"\xb0", kCharLongVowel, "ｰ"},
        {"\xa6", kCharKana, "ｦ"},
        {"\xdf", kCharKana, "ﾟ"},
        {"\xe0", kCharOther, "a lone lead byte"},
        {"\x81\x48", kCharQuestionMark, "？"},
        {"?", kCharQuestionMark, "?"},
        {"#", kCharWordSign, "#"},
        {"\x81\x94", kCharWordSign, "＃"},
        {"\x87\x82", kCharWordSign, "№"},
        {"\x88\x9f", kCharWordSign, "亜, the first kanji"},
        {"\xea\xa4", kCharWordSign, "熙, the last of the rows of kanji"},
        {"\xeb\x40", kCharOther, "a free row behind the kanji"},
        {"\xed\x40", kCharWordSign, "a kanji of the rows that NEC chose"},
        {"\xf0\x40", kCharOther, "a character that a user defines"},
        {"\xfa\x40", kCharWordSign, "a kanji of the rows that IBM chose"},
    };
    for (const auto &c : cases) {
        std::string text = c.bytes;
        // For the lone 0xE0 the size passed is 1, so CharBytes can't count a second byte that
        // isn't there.
        EXPECT_EQ(KindOfCharacter(text.c_str(), CharBytes(text.c_str(), int(text.size()))), c.kind) << c.what;
    }
}

}  // namespace
