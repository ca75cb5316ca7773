// Patterns (UTF-8, as a user reads them) and the notes they give with a = 7, b = 19 and the other
// boxes empty: each note as its kind and the character it stands at, in the order of the text.
#pragma once

#include <string>
#include <vector>

#include "pattern/pattern.h"

struct ReadingNoteExample {
    const char *pattern;
    const char *notes;  // "word@1 count@4"; "" for none
};

inline const std::vector<ReadingNoteExample> &ReadingNoteExamples() {
    static const std::vector<ReadingNoteExample> examples = {
        // A word's letters: a run of two or more Latin letters that holds one of a to h.
        {"ED 100-120", "word@1 count@4"},
        {"Take2 1-5", "word@1"},
        {"exit 5", "word@1"},  // x announces the count: no count without a mark
        {"BGM 1-5", "word@1 count@5"},
        {"メモ（ＡＢ）2", "word@4 count@7"},
        {"(AB)2", "word@2 count@5"},
        {"1 ｃａｆｅ 2", "word@3 count@8"},
        {"AX2,ax3,Ａｘ2", ""},  // a letter and its count mark
        {"xa3", "word@1"},
        {"OP 1-10,iz 3", ""},                                              // no letter a to h in the run
        {"Zeta,zeta,Ｚｅｔａ,ｚｅｔａ", "word@1 word@6 word@11 word@16"},  // z and Z of either width
        // A kana where a or e was meant.
        {"あ3", "kana@1"},
        {"え2,ア3,エ３,ｱ3,ｴ3", "kana@1 kana@4 kana@7 kana@10 kana@13"},
        {"あa3,アイ3", ""},  // not right before a digit
        // A dash that is no range mark, yet stands before a digit or a letter.
        {"ー3", "dash@1"},
        {"(1,2)ー5", "dash@6"},
        {"5、ー3", "dash@3"},
        {"ｰ3, ‐a, ―Ｂ", "dash@1 dash@5 dash@9"},
        // A dash read as a range mark that a word follows.
        {"1,3―メモ― 5", "dash-range@4"},
        {"1ー ", "dash-range@2"},
        {"ｂー）", "dash-range@2"},
        // A range mark that a letter follows, after any spaces.
        {"b-a", "range-letter@2"},
        {"1 ~  B,ｂーａ1,2_c", "range-letter@3 range-letter@9 range-letter@14"},
        {"1ー a", "dash-range@2 range-letter@2"},
        {"5-h3,5-H", "range-letter@2 range-letter@7"},
        // A count mark whose count repeats a range's last number.
        {"1-5x2", "range-count@4"},
        {"1-5 x 2", "range-count@5"},
        {"1-5x2x3", "range-count@4 range-count@6"},
        {"b-10＊2", "range-count@5"},
        {"1-5xー2", "range-count@4 dash@5"},  // known only at the count's end, kept in text order
        {"1-5x1,1-5x0,(1-5)x2,3x4-6", ""},
        // A count without a count mark: something stands between the letter and its count.
        {"a,5", "count@3"},
        {"a 3", "count@3"},
        {"b-10,5", "count@6"},
        {"a,b,5", "count@5"},
        {"a,1", "count@3"},
        {"(1,a)3", "count@6"},
        {"(a,1)3", "count@4 bracket@6"},
        // A frame number right behind ')'.
        {"(1,2)3", "bracket@6"},
        {"（1）２", "bracket@4"},
        {"(1) 2,1)2", ""},  // not right behind, or no group closed
        // A question mark behind a digit.
        {"1?5", "question@2"},
        {"1？5,?5", "question@2"},
        // ｰ reads as ー.
        {"1ｰ10", ""},
        {"ﾙｰﾌﾟ 1-10", ""},
        // Patterns that read as a reader means them.
        {"1,3,5-10", ""},
        {"(1,2)x3", ""},
        {"a3", ""},
        {"ax3", ""},
        {"A2", ""},
        {"1a3", ""},
        {"a1,5", ""},
        {"b1-10,5", ""},
        {"3x4-6", ""},
        {"-3", ""},
        {"5,-3", ""},
        {"(a-19)x3", ""},
        {"１ー１０", ""},
        {"ｂー１０", ""},
        {"ループ 1-10", ""},
        {"1,3 ―メモ― 5", ""},
        {"例 1,3,5-10", ""},
        {"OP 1-10", ""},
        // The other rows of the readmes' tables.
        {"(1-10,9-2)x3", ""},
        {"(20-29)x3", ""},
        {"(41-45)x2", ""},
        {"100-1", ""},
        {"100x30", ""},
        {"3x4", ""},
        {"41x2,42x2,43x2,44x2,45x2", ""},
        {"5-1", ""},
        {"51-100,1-50", ""},
        {"b-10", ""},
        {"b30", ""},
        {"ループ 1-3", ""},
        {"（１，２）×３", ""},
        {"１－１０", ""},
        {"41-45x2", "range-count@6"},
    };
    return examples;
}

// The notes the parser gives for the code page 932 pattern, as the examples write them.
inline std::string DescribedNotes(const std::vector<ReadingNote> &notes) {
    const char *const names[] = {"word",        "kana",  "dash",    "dash-range", "range-letter",
                                 "range-count", "count", "bracket", "question"};
    std::string text;
    for (const ReadingNote &note : notes) {
        if (!text.empty()) text += ' ';
        text += std::string(names[note.kind]) + "@" + std::to_string(note.character);
    }
    return text;
}

inline std::string DescribedNotes(const std::string &cp932, const VariableValues &values) {
    static FrameList list;
    std::vector<ReadingNote> storage(64);
    ReadingNotes notes = {storage.data(), int32_t(storage.size()), 0, 0};
    ParsePatternNoting(cp932.c_str(), &values, list.numbers, &list.count, &notes);
    storage.resize(size_t(notes.kept));
    return DescribedNotes(storage);
}

// The example of pattern, or null.
inline const ReadingNoteExample *NoteExampleOf(const std::string &pattern) {
    for (const ReadingNoteExample &example : ReadingNoteExamples())
        if (pattern == example.pattern) return &example;
    return nullptr;
}
