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
    uint16_t near;      // and what stands around them (NoteNear, any of them); 0: anything
    NoteRule rule;
    const char *when;        // where the note stands
    const char *example;     // a pattern, UTF-8, that gives the note first
    const char *boxes;       // the boxes the example is read with: "a=7 b=19"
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
     "a run of two or more Latin letters that holds a to h or x; not a letter with its count mark (ax3), "
     "nor two lower-case letters a to h standing alone (ab)",
     "ED 100-120", "a=7 b=19", 1, "EDabxXMiｘＡ"},
    {kNoteLetterInWord, "glued-letter", ReadingBit(kReadValue), kNearSkippedBefore | kNearSkippedBehind,
     NoteLetterInWord, "a letter a to h glued to kana or kanji", "Aメロ 1-20", "a=7 b=19", 1, "AaBメロサビ面"},
    {kNoteNumberInWord, "label-number", ReadingBit(kReadFrame), kNearSkippedBefore | kNearPeriodBefore | kNearSkippedBehind,
     NoteNumberInWord, "a frame number glued on either side to kana, kanji, Latin letters other than a to h, #, or No.",
     "カット1 10-20", "a=7 b=19", 4, "カット話第#vNo.．目"},
    {kNoteCountInWords, "count-words", ReadingBit(kReadFrame), kNearSkippedBehind, NoteCountInWords,
     "a frame number right before 回 or 倍", "1-10を2回", "a=7 b=19", 6, "回倍目を（）"},
    {kNoteKanaForLetter, "kana", ReadingBit(kReadFrame), kNearSkippedBefore, NoteKanaForLetter,
     "あ, え, ア, エ, ｱ or ｴ right before a frame number, not inside a kana word", "あ3", "a=7 b=19", 1,
     "あえアエｱｴま"},
    {kNoteDashNotRangeMark, "dash", ReadingBit(kReadFrame), kNearSkippedBefore, NoteDashNotRangeMark,
     "a dash at the start or behind a separator or bracket, right before a number", "5、ー3", "a=7 b=19", 3,
     "ー‐―ｰ、,("},
    {kNoteRangeAcrossWord, "range-across", ReadingBit(kReadRangeEnd), kNearApart, NoteRangeAcrossWord,
     "a range whose end stands behind characters other than spaces", "1,3―メモ― 5", "a=7 b=19", 4, "-―ー～メ>"},
    {kNoteRangeMarkBehindWord, "range-behind-word", ReadingBit(kReadRangeEnd), kNearMarkBehindSkipped,
     NoteRangeMarkBehindWord, "a range mark right behind a word, so the range goes on from the number before",
     "サビ-50-80", "a=7 b=19", 3, "サビ-~OP"},
    {kNoteRangeEndsAtLetter, "range-letter", ReadingBit(kReadValue), kNearCancelledRange, NoteRangeEndsAtLetter,
     "a range mark before a letter", "b-a", "a=7 b=19", 2, "-ーab"},
    {kNoteRangeWithoutEnd, "range-open", ReadingBit(kReadEnd), kNearRangePending, NoteRangeWithoutEnd,
     "a range mark with nothing but spaces behind it, at the end", "100-", "a=7 b=19", 4, "-ー "},
    {kNoteCountOfRangeEnd, "range-count", ReadingBit(kReadValueCount), kNearRangeRepeated, NoteCountOfRangeEnd,
     "a count behind a range", "41-45x2", "a=7 b=19", 6, "x*＊×-"},
    {kNoteCountWithoutMark, "count", ReadingBit(kReadValueCount), kNearApart, NoteCountWithoutMark,
     "a number read as a letter's count though something stands between", "a,5", "a=7 b=19", 3, "ab, "},
    {kNoteCountOfNothing, "count-nothing", ReadingBit(kReadValueCount), kNearNothingRepeated, NoteCountOfNothing,
     "a count with nothing before it", "x2 1-5", "a=7 b=19", 1, "xｘ*"},
    {kNoteNumberBehindBracket, "bracket", ReadingBit(kReadFrame), kNearCloseBefore, NoteNumberBehindBracket,
     "a number right behind )", "(1,2)3", "a=7 b=19", 6, "()（）"},
    {kNoteQuestionMark, "question", ReadingBit(kReadFrame), kNearSkippedBefore, NoteQuestionMark,
     "? or ？ right between two digits, which Windows writes for a pasted 〜 or −", "1?5", "a=7 b=19", 2, "?？"},
    {kNoteCloseWithoutGroup, "close", ReadingBit(kReadClosedNothing), 0, NoteCloseWithoutGroup,
     "a ) that closes no group", "1,2)x2", "a=7 b=19", 4, ")）"},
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
