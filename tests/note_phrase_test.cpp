// The preview line's phrase for a reading note: how the characters read, named as typed, and
// what to type instead, as the note's replacement writes it.
#include "panel/note_phrase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cp932.h"
#include "note_words_examples.h"
#include "noted_parse.h"
#include "reading_note_examples.h"

namespace {

// The phrase of the pattern's first note on a clip of clip frames, and how many notes there are.
std::string FirstPhrase(const std::string &utf8, const VariableValues &values, int clip = -1) {
    std::string text = Cp932(utf8);
    NotedParse read = ParseNoted(text, values, clip);
    if (read.notes.empty()) return "";
    char phrase[kNotePhraseBytes];
    WriteNotePhrase(text.c_str(), read.notes[0], read.total - 1, phrase);
    return Utf8(phrase);
}

const VariableValues kSevenAndNineteen = BoxesOf({{0, 7}, {1, 19}});

TEST(NotePhrase, EachKindSaysHowItReadsAndWhatToTypeInstead) {
    std::set<ReadingNoteKind> kinds;
    for (const NoteWordsExample &example : NoteWordsExamples()) {
        int clip = kNoteKindTable[example.kind].frames;
        EXPECT_EQ(FirstPhrase(example.pattern, kSevenAndNineteen, clip), example.phrase) << example.pattern;
        kinds.insert(ParseNoted(Cp932(example.pattern), kSevenAndNineteen, clip).notes.at(0).kind);
    }
    EXPECT_EQ(kinds.size(), size_t(kNoteKinds)) << "a kind without an example";
}

TEST(NotePhrase, NamesTheCharactersAsTypedAndCutsLongOnes) {
    const struct {
        const char *pattern;
        const char *phrase;
    } cases[] = {
        {"THAT", "※THAT の英字を、数値欄 h、a の値として読みます（見出しなら THAT を消します）"},
        {"Beachhead 5",
         "※Beachhea… の英字を、数値欄 b、e、a、c、h、d の値として読みます（見出しなら Beachhea… "
         "を消します）"},
        {"exit 5",
         "※exit の英字を、数値欄 e の値と回数の記号 x として読みます（見出しなら exit を消します）"},
        {"1 Mix 3", "※Mix の英字を、回数の記号 x として読みます（見出しなら Mix を消します）"},
        {"シーン1234567890 5",
         "※シーン12345… の 12345678… を、フレーム番号として読みます（見出しの数字なら "
         "12345678… を消します）"},
        {"100-120x30",
         "※x30 は範囲 100-120 の最後の 120 だけを繰り返します（範囲ごと繰り返すなら (100-120)x30 "
         "と書きます）"},
        {"ｂー１０,5",
         "※5 を ｂ の回数として読み、範囲の最後の 10 を繰り返します（フレーム番号なら ｂ1ー１０,5 "
         "と書きます）"},
        {"3x4-6x2", "※x2 は範囲の最後の 6 だけを繰り返します。範囲ごと繰り返すには範囲をかっこで囲みます"},
        {"(1,2)を3回", "※3回 の 3 を、フレーム番号として読みます（かっこの中を繰り返すなら )x3 と書きます）"},
        {"1,2,3 (3回)", "※3回 の 3 を、フレーム番号として読みます。回数は x の後ろに書きます"},
        {"ED 1, ED 1", "※ED の英字を、数値欄 e、d の値として読みます（見出しなら ED を消します）（ほか1件）"},
    };
    for (const auto &c : cases) EXPECT_EQ(FirstPhrase(c.pattern, kSevenAndNineteen), c.phrase) << c.pattern;
}

// A control character pasted into the pattern is named as a space: shown as is, a CR would break
// the preview's rows and a tab its columns.
TEST(NotePhrase, NamesAControlCharacterAsASpace) {
    EXPECT_EQ(FirstPhrase("b\t,1", kSevenAndNineteen),
              "※1 を b の回数として読みます（フレーム番号なら b1 ,1 と書きます）");
    EXPECT_EQ(FirstPhrase("bb\x03\r,1", kSevenAndNineteen),
              "※1 を b の回数として読みます（フレーム番号なら b1  ,1 と書きます）");
}

// ～ is a range mark itself: no phrase uses it for "to", only to name what was typed.
TEST(NotePhrase, NeverWritesTheWaveDashOfItsOwn) {
    for (const ReadingNoteExample &example : ReadingNoteExamples()) {
        if (std::string(example.pattern).find("～") != std::string::npos) continue;
        EXPECT_EQ(FirstPhrase(example.pattern, kSevenAndNineteen).find("～"), std::string::npos)
            << example.pattern;
    }
}

}  // namespace
