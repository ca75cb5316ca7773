// Patterns (UTF-8, as a user reads them) and the notes they give with a = 7, b = 19 and the other
// boxes empty: each note as its kind and the character it stands at, in the order of the text.
#pragma once

#include <string>
#include <vector>

#include "notes/note_kinds.h"
#include "notes/reading_notes.h"

struct ReadingNoteExample {
    const char *pattern;
    const char *notes;  // "word@1 count@4"; "" for none
};

inline const std::vector<ReadingNoteExample> &ReadingNoteExamples() {
    static const std::vector<ReadingNoteExample> examples = {
        // A word of Latin letters whose a to h or x are read; a letter glued to a word.
        {"ED 100-120", "word@1"},
        {"Take2 1-5", "word@1"},
        {"exit 5,Mix 3", "word@1 word@8"},
        {"(5)Mix3,(2)Mix2", "word@4"},  // the x of Mix counts the group; (2)x2 appends what 2 would
        {"メモ（ＡＢ）2", "word@4"},
        {"1 ｃａｆｅ 2", "word@3"},
        {"AX2,ax3,Ａｘ2,ab,ｂｃ", ""},   // a letter and its count mark; two boxes
        {"OP 1-10,iz 3", ""},            // no letter with a meaning
        {"サビ a3", ""},                 // a letter apart from the word
        {"Ab 5,aB 5", "word@1 word@6"},  // two letters a to h, not both lower-case
        {"Aメロ 1-20,サビB,A面", "glued-letter@1 glued-letter@12 glued-letter@14"},
        // A frame number glued to a word, or counting in words.
        {"カット1 10-20,#2,v3,No.4,5話",
         "label-number@4 label-number@13 label-number@16 label-number@21 "
         "label-number@23"},
        {"No．1,No． 2", "label-number@4"},  // a period of either width, right before the number
        {"まえ5-10,1から", ""},  // a range's start is meant; a particle behind makes a frame number
        {"1-10を2回,(1,2)（3回）", "count-words@6 count-words@15"},
        {"1,2,3 (3回),2倍 41-45,2回目", "count-words@8 count-words@12 label-number@21"},
        // A kana where a or e was meant.
        {"あ3,え2,ア3,エ３,ｱ3,ｴ3", "kana@1 kana@4 kana@7 kana@10 kana@13 kana@16"},
        {"あa3,アイ3,まえ5", "glued-letter@2 label-number@7 label-number@11"},
        {"あ1,え1", "kana@1"},  // e1 is 1 as well, with the box of e empty
        // A dash that is no range mark, before a frame number.
        {"ー3,(1,2)ー5,5、ー3", "dash@1 dash@9 dash@14"},
        {"ｰ3, ‐9, ―Ｂ1,5、ー6", "dash@1 dash@5"},  // before a letter, or 6 right after 5: the same
        {"OP―1-24,サビ―50,1-10 ー20-30", ""},      // a decoration behind a word or a space
        // A range across a word, or behind one; one a letter cancels, one without an end.
        {"1,3―メモ― 5,1-10 -> 20", "range-across@4 range-between@16"},
        {"1-10 ～サビ～ 20-30", "range-across@6"},
        {"サビ-50-80", "range-behind-word@3"},
        {"OP-1-24", ""},  // OP-1 appends 1 either way
        {"b-a1,1 ~  B1,ｂーａ1,1-メa", "range-letter@2 range-letter@8 range-letter@15 glued-letter@22"},
        {"サビ 5-a", "range-letter@5"},  // the word stands apart from the letter
        {"100-", "range-open@4"},
        {"1ー ", "range-open@2"},
        {"1ー,5,1-10", ""},
        // A count that repeats a range's last number, a letter's count apart, a count of nothing.
        {"1-5x2,1-5 x 2,b-10＊2", "range-count@4 range-count@11 range-count@19"},
        {"1-5x2x3,3x4-6x2,-5x2", "range-count@4 range-count@14 range-count@19"},
        {"1-5x1,1-5x0,(1-5)x2,3x4-6,5-5x2", ""},
        {"a,5,a 3,b-10,5,a,b,5", "count@3 count@7 count@14 count@20"},
        {"a,2,b 2", "count@3 count@7"},                  // 7 7, not 7 2
        {"(a,1)3,(1,a)3,(a-12)3", "count@4 bracket@6"},  // a group's count is meant
        {"x2,サビ　ｘ２　50", "count-nothing@1 count-nothing@7"},
        // A frame number right behind a group's ')'; a ')' that closes none; ? between numbers.
        {"(1,2)3,（1）２,(1-5)2", "bracket@6 bracket@11 bracket@18"},
        {"(2)2,(3)3", "bracket@9"},  // (2)x2 appends 2 2 as well
        {"(1) 2,()3,（サビ）50-80,(1-10)20-30", ""},
        {"1,2)x2", "close@4"},
        {"1-)5", "range-across@2 close@3"},  // a ')' that closes nothing leaves the range mark on
        {"1?5,1？9,30-40?,10?11", "question@2 question@6"},
        // ｰ reads as ー.
        {"1ｰ10", ""},
        {"ﾙｰﾌﾟ 1-10", ""},
        // Each rule's edges: for each of its conditions, a case just inside and one just outside.
        // word: two letters or more, one of them a to h or x; not a letter and its count mark,
        // nor two lower-case letters a to h alone, unless glued; a word of x alone only where a
        // count it announced repeats.
        {"ED 5", "word@1"},
        {"E 5", "count@3"},
        {"Ez 5", "word@1"},
        {"Oz 5", ""},
        {"axe3", "word@1"},
        {"ax3", ""},
        {"aB 5", "word@1"},
        {"ab 5", "count@4"},
        {"メab 5", "word@2"},
        {"Mix 2", "word@1"},
        {"Mix 1", ""},
        {"(2)Mix2", ""},
        {"ED1-24", "word@1"},
        // glued-letter: glued to a word before or behind, not apart from it.
        {"メA 5", "glued-letter@2"},
        {"メ A 5", "count@5"},
        {"Aメ", "glued-letter@1"},
        {"A メ", ""},
        // label-number: glued before or behind, or behind a letter and a period; not where a
        // range goes on from it.
        {"カット1", "label-number@4"},
        {"カット 1", ""},
        {"1話", "label-number@1"},
        {"1 話", ""},
        {"No.1", "label-number@4"},
        {"No. 1", ""},
        {"まえ5,10", "label-number@3"},
        {"まえ5-10", ""},
        // count-words: right before 回 or 倍, and not an ordinal.
        {"1-10 2回", "count-words@6"},
        {"1-10 2 回", ""},
        {"2回目", "label-number@1"},
        // kana: right before a frame number, not inside a kana word, and not where the letter
        // would append the same.
        {"あ3", "kana@1"},
        {"あ 3", ""},
        {"まあ3", "label-number@3"},
        // dash: at the start or behind a separator or bracket, before a frame number that a
        // range would change.
        {"ー3", "dash@1"},
        {"5 ー3", ""},
        {"5、ー6", ""},
        {"、ーb", ""},
        // range-across: a character other than a space or a dash between the mark and the end,
        // no count waiting, and a range that changes the list.
        {"1-メ5", "range-across@2"},
        {"1- 5", ""},
        {"1-ー5", ""},
        {"b-メ 5", ""},
        {"4-メ5", ""},
        // range-behind-word: a word right before the one mark, a range that changes the list.
        {"サビ-50", "range-behind-word@3"},
        {"サビ -50", ""},
        {"サビ--50", ""},
        {"サビ-1", ""},
        // range-letter: a letter where the end was due, which no word holds.
        {"b- a", "range-letter@2"},
        {"b,a", ""},
        {"1-ED", "word@3"},
        // range-open: nothing but spaces behind the mark, at the end, behind a word too.
        {"100- ", "range-open@4"},
        {"100-メ", ""},
        {"サビ-", "range-open@3"},
        // range-count: a count of 2 or more behind a range of more than its end, counted once; a
        // range that goes on from one of the initial 0 appended its end alone.
        {"1-5x1", ""},
        {"1-5xy1", ""},
        {"5-5x2", ""},
        {"4-5x2", "range-count@4"},
        {"_0-1x2", ""},
        {"_0-2x2", "range-count@5"},
        // count: apart from its letter, unless a count of 2 repeats a 2.
        {"a5", ""},
        {"b-3,2", "count@5"},
        {"b-2,2", ""},
        // count-nothing: a count of 2 or more with nothing before it.
        {"x2", "count-nothing@1"},
        {"1x2", ""},
        {"x1", ""},
        // bracket: right behind the ')', unless (2)2; 0 and 1 with no text to propose.
        {"(1,2) 3", ""},
        {"(3)2", "bracket@4"},
        {"(1,2)1", "bracket@6"},
        {"(x3)0x2", "count-nothing@2 bracket@5"},
        // question: right between two numbers, where a range would change the list.
        {"?5", ""},
        {"メ?5", ""},
        {",?5", ""},
        {"1 ?5", ""},
        // close: only a ')' that closes nothing.
        {"(1,2)x2", ""},
        // number-word: a Latin word glued behind the number, with a letter without meaning.
        {"24fps 1-100", "number-word@1"},
        {"30p", "number-word@1"},
        {"24 fps 1-100", "word@4"},
        {"1a3", ""},
        // label-number: a particle before or behind, or a frame unit behind, is no label.
        {"第2話 100-200", "label-number@2"},
        {"を5,5の,10フレーム目,10コマ,5枚,5番目", ""},
        // count-words: behind digits or kanji numerals, not inside a kanji word; what it repeats.
        {"5を3回", "count-words@3"},
        {"1,5を3回", "count-words@5"},
        {"10-12を三回", "count-words@7"},
        {"10-12を二十三回", "count-words@7"},
        {"第三回", ""},
        {"1-3を2回ずつ", "count-words@5"},
        {"1-5を2倍", "count-words@5"},
        // dash: not before a number that starts a range, which it marks as a bullet.
        {"ー5", "dash@1"},
        {"ー5-10", ""},
        // through: between a number or a letter and a number or a letter, with a space on each
        // side of a dash, where the range changes the list; not behind a range's end.
        {"5から15", "through@2"},
        {"5 から 15", "through@3"},
        {"5からa", "through@2"},
        {"aから15", "through@2"},
        {"a ー 30", "through@3"},
        {"2 ー 12", "through@3"},
        {"2ー 12", ""},
        {"2 ー12", ""},
        {"1-5 ー 10", ""},
        {"5→6", ""},
        {"1..24,10…20,5⇒15,5=>15", "through@2 through@9 through@14 through@19"},
        {"1...24", ""},
        // range-across: an arrow's head behind the mark is the mark's (3->9).
        {"3->9", ""},
        {"4 - 8", ""},
        // range-between: a space on each side of the mark, right behind a range.
        {"1-5 - 10-20", "range-between@5"},
        {"1-5 -10-20", ""},
        {"1-10 -> 20", "range-between@6"},
        // letter-group-count: a letter's count apart from the ')' or starting a range, above 1.
        {"(b-12) 20-25", "letter-group-count@8"},
        {"(b-12)20-25", "letter-group-count@7"},
        {"(b-12)20", ""},
        {"(b-12) 1", ""},
        // count-before-group: a count mark right before '(', behind a number above 1.
        {"3x(1-4)", "count-before-group@1"},
        {"2×（１，２）", "count-before-group@1"},
        {"3x (1-4)", ""},
        {"2*(2*1)", ""},  // nothing behind the count appends: two 2s either way
        {"1x(1-4)", ""},
        {"3x4", ""},
        // separator-count: a separator between ')' and a count mark.
        {"(1-5)、x2", "separator-count@6"},
        {"(1,2)、x2", "separator-count@6"},
        {"(1-5) x2", ""},
        // close: a ')' that closes nothing, whatever follows it.
        {"1-5)x2", "close@4"},
        {"1-5)", "close@4"},
        {"(1)2)x2", "bracket@4 close@5"},
        // frames-f: F alone right behind a number, not in a word.
        {"1F-10F", "frames-f@2"},
        {"1F - 10F", "frames-f@2"},
        {"10F", "frames-f@3"},
        {"1Fa", "word@2"},
        // time-code: a number, a colon and two digits, not a label's number.
        {"1:00-1:02", "time-code@2"},
        {"カット２：１０", "label-number@4"},
        // colon: between two numbers that are no minutes and seconds, where a range changes the list.
        {"2:250,1：300", "colon@2 colon@8"},
        {"1:5", "colon@2"},
        {"2:3,12:30", "time-code@7"},
        // kanji-number: numerals standing apart as frame numbers, once a text; not in words or counts.
        {"百二十から百五十,三", "kanji-number@1"},
        {"1,三,5,第三フレーム", "kanji-number@3"},
        {"三回,十分,第三話,三つ,二三,x三", "count-words@1"},
        // frames-each: コマずつ, 枚ずつ, コマ打ち behind a count of frames.
        {"10-14を3コマずつ,5を2枚ずつ,1-24 3コマ打ち", "frames-each@7 frames-each@15 frames-each@25"},
        {"3コマ,2枚目,1-3を2回ずつ", "count-words@13"},
        // through with frame words round the numbers, of either kind of mark; not a range mark.
        {"30コマ目から45コマ目まで,第10フレームから第20フレームまで", "through@6 through@23"},
        {"aから1", "through@2"},  // a = 7: 7 once, against 7 down to 1
        {"10フレームから20,30コマ目ー45コマ目", "through@7 through@17"},
        {"30コマ目?45コマ目,1?5枚", "through@6 question@14"},  // a ? between digits: its own note
        {"30コマ目～45コマ目,30コマ～45コマ,30コマ目", ""},
        // glued-letter: not where the letter's value and its count of 1 append what 1 alone would.
        {"Aメロ 1-20", "glued-letter@1"},
        {"Eあ3", "glued-letter@1"},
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
        {"a,5", "count@3"},
        {"1-5x2", "range-count@4"},
        {"41-45x2", "range-count@6"},
        {"b-10,5", "count@6"},
        {"b-a", "range-letter@2"},
        {"メモ（ＡＢ）2", "word@4"},
    };
    return examples;
}

inline const char *KindName(ReadingNoteKind kind) { return kNoteKindTable[kind].name; }

// The notes as the examples write them.
inline std::string DescribedNotes(const std::vector<ReadingNote> &notes) {
    std::string text;
    for (const ReadingNote &note : notes) {
        if (!text.empty()) text += ' ';
        text += std::string(KindName(note.kind)) + "@" + std::to_string(note.character);
    }
    return text;
}

// The notes the parser gives for the code page 932 pattern, as the examples write them.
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
