// The words of each kind's example (notes/note_kinds.h: its pattern and boxes): the first note's
// phrase as the panel shows it (its full stop aside) and its line from vennick-expand.
#pragma once

#include <vector>

#include "notes/note_kinds.h"

// Holds the expected wording for the reading notes as fixed data, one entry for each kind, so that
// tests compare what the program writes with text kept apart from it. NoteWordsExamples builds the
// list once and hands out a reference to it. A test takes an entry's pattern, parses it with a=7
// and b=19 on the clip length that kNoteKindTable gives for the kind, and compares the phrase of
// the first note. The entries stand in the order of the kinds, because they are also looked up by
// kind as an index.
struct NoteWordsExample {
    // Equals the entry's own position in the list, and also picks the row of kNoteKindTable whose
    // frames the pattern is parsed with. A wrong kind would therefore fail the order check and
    // could also parse the pattern on another clip length.
    ReadingNoteKind kind;
    // UTF-8 like the phrase; the tests turn it into code page 932 before parsing. It has to equal
    // the table's example byte for byte, so a change to one needs the same change to the other.
    const char *pattern;  // the kind's example, as the kinds table gives it
    // Depends on the boxes as well as the pattern: for "b-a" it offers b-7 because box a holds 7.
    // The writer is also given the number of further notes, which "ED 1, ED 1" shows as （ほか1件） at
    // the end, so a pattern that starts to raise a second note can change its phrase.
    const char *phrase;   // UTF-8
    // Its position counts characters from 1, not bytes: in "カット1 10-20" the 1 is character 4,
    // though three characters of two bytes stand before it. The position is that of the typed
    // text, not of the frame named: in "100-103" it is 5, where 103 begins, while the words speak
    // of 101.
    const char *line;     // after "vennick-expand: "
};

// Being inline, it shares one list among all the test sources that include this header.
inline const std::vector<NoteWordsExample> &NoteWordsExamples() {
    // Filled on the first call. Each entry gives kind, pattern, phrase and line in that order; the
    // last three have the same type, so the compiler would accept them swapped. Neighbouring
    // string literals join with nothing between them, so a space at a break must stand inside one
    // of the pieces.
    static const std::vector<NoteWordsExample> examples = {
        {kNoteWordLetters, "ED 100-120",
         "※ED の英字を、数値欄 e、d の値として読みます（見出しなら ED を消します）",
         "note at character 1: \"ED\" is read as the values of the boxes e and d; if it is a label, delete "
         "\"ED\""},
        {kNoteLetterInWord, "Aメロ 1-20",
         "※Aメロ の A を、数値欄 a の値として読みます（見出しなら A を消します）",
         "note at character 1: \"A\" in \"Aメロ\" is read as the value of the box a; if it is part of a "
         "label, delete \"A\""},
        {kNoteNumberInWord, "カット1 10-20",
         "※カット1 の 1 を、フレーム番号として読みます（見出しの数字なら 1 を消します）",
         "note at character 4: \"1\" in \"カット1\" is read as a frame number; if it is part of a label, "
         "delete \"1\""},
        {kNoteNumberBeforeLatinWord, "24fps 1-100",
         "※24fps の 24 を、フレーム番号として読みます（見出しなら 24fps を消します）",
         "note at character 1: \"24\" in \"24fps\" is read as a frame number; if it is a label, delete "
         "\"24fps\""},
        {kNoteCountInWords, "1-10を2回",
         "※2回 の 2 を、フレーム番号として読みます（範囲ごと繰り返すなら (1-10)x2 と書きます）",
         "note at character 6: \"2\" in \"2回\" is read as a frame number; to repeat the range, write "
         "\"(1-10)x2\""},
        {kNoteKanjiNumerals, "百二十から百五十",
         "※百二十 は漢数字で、読み飛ばします（数字なら 120-150 と書きます）",
         "note at character 1: \"百二十\" is written in kanji numerals, which mean nothing; in digits, write "
         "\"120-150\""},
        {kNoteFramesEach, "10-14を3コマずつ",
         "※3コマずつ の 3 を、フレーム番号として読みます。回数は最後の数だけを繰り返します（1 "
         "フレームずつ繰り返すなら 10x3,11x3,12x3,13x3,14x3 と書きます）",
         "note at character 7: \"3\" in \"3コマずつ\" is read as a frame number, and a count repeats the "
         "last number only; to repeat each frame, write \"10x3,11x3,12x3,13x3,14x3\""},
        {kNoteKanaForLetter, "あ3", "※あ は英字の a ではなく、読み飛ばします（英字の a なら a3 と書きます）",
         "note at character 1: \"あ\" is not the letter a and means nothing; for the letter a, write \"a3\""},
        {kNoteDashNotRangeMark, "5、ー3",
         "※ー は数字か英字 a から h の直後でだけ範囲の記号で、ここでは読み飛ばします（範囲なら -3 "
         "と書きます）",
         "note at character 3: \"ー\" is a range mark only right behind a digit or a letter a to h, and "
         "means nothing here; for a range, write \"-3\""},
        {kNoteThroughInWords, "5から15", "※から は読み飛ばします（範囲なら 5-15 と書きます）",
         "note at character 2: \"から\" means nothing; for a range, write \"5-15\""},
        {kNoteRangeAcrossWord, "1,3―メモ― 5",
         "※― を範囲の記号として読み、範囲は間の文字を越えて 5 で終わります（区切るなら ,5 と書きます）",
         "note at character 4: \"―\" is read as a range mark, and the range goes across the characters "
         "between to end at 5; to separate them, write \",5\""},
        {kNoteRangeMarkBehindWord, "サビ-50-80",
         "※サビ-50 の - を範囲の記号として読み、0 から続けます（区切るなら ,50 と書きます）",
         "note at character 3: \"-\" in \"サビ-50\" is read as a range mark, which goes on from 0; to "
         "separate them, write \",50\""},
        {kNoteRangeMarkBetweenRanges, "1-5 - 10-20",
         "※- を範囲の記号として読み、5 から続けます（区切るなら 5,10 と書きます）",
         "note at character 5: \"-\" is read as a range mark, which goes on from 5; to separate them, write "
         "\"5,10\""},
        {kNoteRangeEndsAtLetter, "b-a",
         "※範囲は数字で終わります。-a は範囲にならず、a は数値欄 a の値です（b から a の 7 までなら b-7 "
         "と書きます）",
         "note at character 2: a range ends at a number: \"-a\" is no range, and a is the value of the box "
         "a; for b to a's 7, write \"b-7\""},
        {kNoteRangeWithoutEnd, "100-", "※- の後ろに範囲の終わりの数字がなく、- は何もしません",
         "note at character 4: \"-\" has no number behind it to end a range, and does nothing"},
        {kNoteCountOfRangeEnd, "41-45x2",
         "※x2 は範囲 41-45 の最後の 45 だけを繰り返します（範囲ごと繰り返すなら (41-45)x2 と書きます）",
         "note at character 6: \"x2\" repeats only 45, the last number of the range \"41-45\"; to repeat the "
         "range, write \"(41-45)x2\""},
        {kNoteCountWithoutMark, "a,5", "※5 を a の回数として読みます（フレーム番号なら a1,5 と書きます）",
         "note at character 3: \"5\" is read as the count of a; for a frame number, write \"a1,5\""},
        {kNoteCountOfNothing, "x2 1-5", "※x2 の前に繰り返す数がなく、0 を繰り返します",
         "note at character 1: \"x2\" has nothing before it to repeat, and repeats 0"},
        {kNoteLetterCountOfGroup, "(b-12) 20-25",
         "※20 を b の回数として読み、かっこの中を繰り返します（フレーム番号なら b1-12) 20 と書きます）",
         "note at character 8: \"20\" is read as the count of b and repeats the group; for a frame number, "
         "write \"b1-12) 20\""},
        {kNoteCountBeforeGroup, "3x(1-4)",
         "※かっこの中の最初の数を、前の 3 の回数として読みます（かっこの中を繰り返すなら (1-4)x3 "
         "と書きます）",
         "note at character 1: \"3\" takes the first number in the brackets behind it as its count; to "
         "repeat the group, write \"(1-4)x3\""},
        {kNoteSeparatorBeforeCount, "(1-5)、x2",
         "※、 で区切ったので、回数はかっこの中ではなく最後の数だけを繰り返します（かっこの中を繰り返すなら "
         "、 を消します）",
         "note at character 6: \"、\" parts the group from its count, which repeats the last number only; to "
         "repeat the group, delete \"、\""},
        {kNoteNumberBehindBracket, "(1,2)3",
         "※)3 の 3 を、フレーム番号として読みます（かっこの中を繰り返すなら )x3 と書きます）",
         "note at character 6: \"3\" right behind \")\" is read as a frame number; to repeat the group, "
         "write \")x3\""},
        {kNoteQuestionMark, "1?5",
         "※? は読み飛ばします（貼り付けで ? に化けた波ダッシュかマイナスなら 1-5 と書きます）",
         "note at character 2: \"?\" means nothing; if it was a pasted wave dash (U+301C) or minus sign "
         "(U+2212), write \"1-5\""},
        {kNoteCloseWithoutGroup, "1-5)x2",
         "※) に対応する ( がなく、読み飛ばします（かっこで囲むなら (1-5) と書きます）",
         "note at character 4: \")\" closes no group and means nothing; for a group, write \"(1-5)\""},
        {kNoteFramesF, "1F-10F",
         "※1F の F を、数値欄 f の値として読みます（フレームの F なら 1-10 と書きます）",
         "note at character 2: \"F\" in \"1F\" is read as the value of the box f; if it stands for frames, "
         "write \"1-10\""},
        {kNoteTimeCode, "1:00-1:02",
         "※: は読み飛ばし、1:00 "
         "を時間としては読みません（フレームレートが分からないので、フレーム番号で書きます）",
         "note at character 2: \":\" means nothing, and \"1:00\" is not read as minutes and seconds; write "
         "frame numbers, as the frame rate is not known"},
        {kNoteColonNoTimeCode, "2:250", "※: は読み飛ばします（範囲なら 2-250 と書きます）",
         "note at character 2: \":\" means nothing; for a range, write \"2-250\""},
        {kNoteNumberPastClip, "100-103",
         "※101 はクリップの終わりより後ろで、同じ追加で先に作るコピーを指します（その絵は 100 です）",
         "note at character 5: 101 is past the clip's end and names a frame that the same click appends, "
         "which shows picture 100"},
    };
    // The list is static, so the reference and the text pointers in it stay valid after the call,
    // and callers can index it directly without keeping a copy.
    return examples;
}
