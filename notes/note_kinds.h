// The one table of the kinds of reading notes: for each, where its rule may start, the rule,
// what it says in a line, and an example with the boxes' values. The tests hold the readmes'
// lists of notes and the words of each language to it.
#pragma once

#include <stdint.h>

#include "note_kind.h"
#include "note_near.h"
#include "note_rules.h"

struct NoteKindRow {
    ReadingNoteKind kind;
    const char *name;   // as the tests and the notes' examples name it
    uint32_t readings;  // the tokens its rule may start at, by their readings (1 << TokenReading)
    uint32_t near;      // and what stands around them (NoteNear, any of them); 0: anything
    NoteRule rule;
    const char *when;        // where the note stands
    const char *fix;         // what it proposes, and whether the text says so (sure) or not (a guess)
    const char *example;     // a pattern, UTF-8, that gives the note first
    const char *boxes;       // the boxes the example is read with: "a=7 b=19"
    int32_t frames;          // the clip's length it is read on; -1: none known
    int32_t at;              // the character, counted from 1, where the example's note stands
    const char *characters;  // characters, UTF-8, that start or end the kind, for generated texts
};

constexpr uint32_t ReadingBit(TokenReading reading) { return 1u << reading; }

// The readings of a Latin letter: a letter a to h, a count mark x, one skipped.
constexpr uint32_t kLatinReadings = ReadingBit(kReadValue) | ReadingBit(kReadAnnounced) |
                                    ReadingBit(kReadAnnouncedAgain) | ReadingBit(kReadSkipped);

// clang-format off
inline constexpr NoteKindRow kNoteKindTable[] = {
    {kNoteWordLetters, "word", kLatinReadings, kNearLatinBehind, NoteWordLetters,
     "two Latin letters or more glued together that hold a to h or x, but a letter and its count mark (ax3) and two lower-case letters a to h alone (ab)",
     "guess: delete the word", "ED 100-120", "a=7 b=19", -1, 1, "EDabxXMiｘＡ"},
    {kNoteLetterInWord, "glued-letter", ReadingBit(kReadValue), kNearSkippedBefore | kNearSkippedBehind, NoteLetterInWord,
     "a letter a to h glued to kana or kanji, where its value changes the list",
     "guess: delete the letter", "Aメロ 1-20", "a=7 b=19", -1, 1, "AaBメロサビ面"},
    {kNoteNumberInWord, "label-number", ReadingBit(kReadFrame), kNearSkippedBefore | kNearPeriodBefore | kNearSkippedBehind, NoteNumberInWord,
     "a frame number glued to kana, kanji, a Latin letter or # before it, to No., or to kana or kanji behind it, but to the particles を と から まで の や or the units フレーム コマ 枚 目 番目",
     "guess: delete the number, where no count repeats it", "カット1 10-20", "a=7 b=19", -1, 4, "カット話第#vNo.．目をの枚"},
    {kNoteNumberBeforeLatinWord, "number-word", ReadingBit(kReadFrame), kNearLatinBehind, NoteNumberBeforeLatinWord,
     "a frame number glued before a Latin word",
     "guess: delete the number and the word", "24fps 1-100", "a=7 b=19", -1, 1, "fpsFPSi"},
    {kNoteCountInWords, "count-words", ReadingBit(kReadSkipped), kNearCountWord, NoteCountInWords,
     "回 or 倍 right behind a frame number or kanji numerals",
     "sure where one number, range or group stands before it: the count behind it as x; a guess before ずつ, or 倍 behind a range; none where a character is glued behind the word", "1-10を2回", "a=7 b=19", -1, 6, "回倍目を三十ず（）"},
    {kNoteKanaForLetter, "kana", ReadingBit(kReadFrame), kNearSkippedBefore, NoteKanaForLetter,
     "あ, え, ア, エ, ｱ or ｴ right before a frame number, not inside a kana word",
     "sure: the letter", "あ3", "a=7 b=19", -1, 1, "あえアエｱｴま"},
    {kNoteDashNotRangeMark, "dash", ReadingBit(kReadFrame), kNearSkippedBefore, NoteDashNotRangeMark,
     "a dash at the start or behind a separator or bracket, right before a frame number that starts no range",
     "guess: the range mark -", "5、ー3", "a=7 b=19", -1, 3, "ー‐―ｰ、,("},
    {kNoteThroughInWords, "through", ReadingBit(kReadSkipped) | ReadingBit(kReadSeparator), kNearSkippedHere | kNearSeparatorBehind, NoteThroughInWords,
     "\"through\" between two numbers or a letter and a number: .. … ‥ から → ⇒ =>, or a dash with a space on each side",
     "sure: the range mark - for it, the spaces round it and まで behind the end, with the count 1 for a letter whose count a number behind would take; before a letter none", "5から15", "a=7 b=19", -1, 2, "から…‥→⇒=>.ー "},
    {kNoteRangeAcrossWord, "range-across", ReadingBit(kReadRangeEnd), kNearApart, NoteRangeAcrossWord,
     "a range whose end stands behind characters other than spaces",
     "guess: a separator before the end", "1,3―メモ― 5", "a=7 b=19", -1, 4, "-―ー～メ>"},
    {kNoteRangeMarkBehindWord, "range-behind-word", ReadingBit(kReadRangeEnd), kNearMarkBehindSkipped, NoteRangeMarkBehindWord,
     "a range mark right behind a word, so the range goes on from the number before",
     "guess: a separator for the mark", "サビ-50-80", "a=7 b=19", -1, 3, "サビ-~OP"},
    {kNoteRangeMarkBetweenRanges, "range-between", ReadingBit(kReadRangeEnd), kNearApart, NoteRangeMarkBetweenRanges,
     "a range mark with a space on each side right behind a range",
     "sure where the first range starts at a frame number with nothing glued before it: a separator for the mark and its spaces", "1-5 - 10-20", "a=7 b=19", -1, 5, "- >"},
    {kNoteRangeEndsAtLetter, "range-letter", ReadingBit(kReadValue), kNearCancelledRange, NoteRangeEndsAtLetter,
     "a range mark before a letter", "none", "b-a", "a=7 b=19", -1, 2, "-ーab"},
    {kNoteRangeWithoutEnd, "range-open", ReadingBit(kReadEnd), kNearRangePending, NoteRangeWithoutEnd,
     "a range mark with nothing but spaces behind it, at the end", "none", "100-", "a=7 b=19", -1, 4, "-ー "},
    {kNoteCountOfRangeEnd, "range-count", ReadingBit(kReadValueCount), kNearRangeRepeated, NoteCountOfRangeEnd,
     "a count behind a range that appended more than its end", "guess: brackets round the range, as the count may be meant for the range, a hold on its last frame or each of its frames", "41-45x2", "a=7 b=19", -1, 6, "x*＊×-"},
    {kNoteCountWithoutMark, "count", ReadingBit(kReadValueCount), kNearApart, NoteCountWithoutMark,
     "a number read as a letter's count though something stands between",
     "sure where nothing is glued to the letter or before the number: the letter's count 1", "a,5", "a=7 b=19", -1, 3, "ab, "},
    {kNoteCountOfNothing, "count-nothing", ReadingBit(kReadValueCount), kNearNothingRepeated, NoteCountOfNothing,
     "a count with nothing before it", "none", "x2 1-5", "a=7 b=19", -1, 1, "xｘ*"},
    {kNoteLetterCountOfGroup, "letter-group-count", ReadingBit(kReadGroupCount), kNearApart, NoteLetterCountOfGroup,
     "a letter's count, taken by a number apart from the ) of its group or one that starts a range",
     "sure where nothing is glued to the letter or before the number: the letter's count 1", "(b-12) 20-25", "a=7 b=19", -1, 8, "ab() -"},
    {kNoteCountBeforeGroup, "count-before-group", ReadingBit(kReadAnnounced), kNearOpenBehind, NoteCountBeforeGroup,
     "a count written right before a group",
     "sure where nothing is glued round it: the count behind the group; none where a count announced inside the group is taken behind its )", "3x(1-4)", "a=7 b=19", -1, 1, "x×(（"},
    {kNoteSeparatorBeforeCount, "separator-count", ReadingBit(kReadAnnounced), kNearSeparatorBefore, NoteSeparatorBeforeCount,
     "a separator between a group and its count",
     "sure where the count's mark stands alone: delete the separator", "(1-5)、x2", "a=7 b=19", -1, 6, "、,)x"},
    {kNoteNumberBehindBracket, "bracket", ReadingBit(kReadFrame), kNearCloseBefore, NoteNumberBehindBracket,
     "a number right behind )", "sure: x before a count of 2 or more", "(1,2)3", "a=7 b=19", -1, 6, "()（）"},
    {kNoteQuestionMark, "question", ReadingBit(kReadFrame), kNearSkippedBefore, NoteQuestionMark,
     "? or ？ right between two digits, which Windows writes for a pasted 〜 or −",
     "sure from a frame number with nothing glued before it: the range mark -", "1?5", "a=7 b=19", -1, 2, "?？"},
    {kNoteCloseWithoutGroup, "close", ReadingBit(kReadClosedNothing), 0, NoteCloseWithoutGroup,
     "a ) that closes no group",
     "where a count of 2 or more follows, ( before what it closes; sure where one item without a count of its own stands before it from the start", "1-5)x2", "a=7 b=19", -1, 4, ")）"},
    {kNoteFramesF, "frames-f", ReadingBit(kReadValue), kNearNumberBefore, NoteFramesF,
     "F or f right behind a frame number or a range's end, standing alone",
     "sure behind both ends of a range where nothing counts the second: delete them; behind one number a guess, as 1f may mean the box f", "1F-10F", "a=7 b=19", -1, 2, "Ff-"},
    {kNoteTimeCode, "time-code", ReadingBit(kReadSkipped), kNearNumberBefore, NoteTimeCode,
     "minutes and seconds: a number, a colon and two digits, once a text", "none", "1:00-1:02", "a=7 b=19", -1, 2, ":："},
    {kNoteNumberPastClip, "past-clip", ReadingBit(kReadEnd), 0, NoteNumberPastClip,
     "a number past the clip's end, which names a copy that the same click appends, once a text", "none", "100-103", "a=7 b=19", 100, 5, "0"},
};
// clang-format on

// Every kind has its row, in the order of the kinds.
constexpr bool KindsInOrder() {
    for (int i = 0; i < kNoteKinds; ++i)
        if (kNoteKindTable[i].kind != i) return false;
    return true;
}
static_assert(sizeof kNoteKindTable / sizeof kNoteKindTable[0] == kNoteKinds, "a kind without its row");
static_assert(KindsInOrder(), "the rows stand in the order of the kinds");

inline const NoteKindRow &NoteKindOf(ReadingNoteKind kind) { return kNoteKindTable[kind]; }
