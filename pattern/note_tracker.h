// What the parser tells the notes as it reads, and what they remember between its steps. The
// parser decides every reading; the tracker only watches those decisions and the characters.
#pragma once

#include <stdint.h>

#include "reading_notes.h"

// A character of the text: where it stands, counted from 1, and its bytes.
struct NotedCharacter {
    int32_t character;
    TextSpan span;
};

enum NotedNumber { kNumberEndsRange, kNumberIsCount, kNumberIsFrame };

enum WaitingCharacter { kNothingWaits, kDashInWordWaits, kDashAsRangeMarkWaits, kKanaWaits };

struct NoteTracker {
    ReadingNotes *notes;
    const char *text;

    NotedCharacter previous;  // the character before the one being read
    char previousMeaning;     // the ASCII character it stood for, '\0' for none

    WaitingCharacter waiting;  // a dash or kana just before, decided by what follows
    NotedCharacter waitingCharacter;
    NotedCharacter beforeDash;  // the character a dash read as a range mark stands behind
    int32_t kanaLetter;

    bool rangeMarkWaits;  // a range mark, then nothing but spaces so far
    NotedCharacter rangeMark;

    NotedCharacter word;    // the run of Latin letters being read: its first letter
    int32_t wordBytes;      // and all its bytes
    int32_t wordLetters;    // its letters
    bool wordHasBoxLetter;  // one of a to h among them
    bool wordIsLetterAndX;  // so far a letter a to h and then x: a letter's count mark

    bool countByLetter;  // who announced the next count: a letter, or x X *
    NotedCharacter countAnnouncer;
    int32_t countLetter;
    bool lastEndedRange;      // the number that a plain count repeats ended a range
    bool lastNumberWasCount;  // the number read last was a count
    int32_t rangeFrom;        // where the range being read starts in the text, as typed; -1 unknown
    TextSpan range;           // the last range read, from its start to its end's last digit

    NotedCharacter number;     // the digits being read, as one span
    bool numberBehindBracket;  // its first digit stands right behind ')'
    NotedCharacter bracket;    // that ')'
};

// Starts watching the NUL-terminated text for notes into notes, emptied first.
void StartNotes(NoteTracker *t, const char *text, ReadingNotes *notes);

// One character read, at offset and of bytes bytes, that stands for meaning ('\0' for none),
// the NUL at the end included. A number ending here is told first, through NoteNumber.
void NoteCharacter(NoteTracker *t, int32_t character, int32_t offset, int32_t bytes, char meaning);

// A number n completed as the parser reads it, told before it acts; lastValue is what a count
// would repeat, groupClosed whether the count repeats a group instead.
void NoteNumber(NoteTracker *t, NotedNumber reading, int32_t n, int32_t lastValue, bool groupClosed);
