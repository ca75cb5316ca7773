// A reading note as the rules make it and the panel and vennick-expand say it: where it stands,
// the parts of the text it names, and the text it proposes instead. ParsePatternNoting
// (reading_notes.h) writes them.
#pragma once

#include <stdint.h>

#include "note_kind.h"
#include "pattern/pattern.h"

constexpr int kMaxReadingNotes = 2 * (kMaxPatternBytes + 1);  // no character gives more than two

// Bytes of the pattern text: text[offset .. offset + bytes - 1], whole characters.
struct TextSpan {
    int32_t offset;
    int32_t bytes;
};

inline int32_t EndOf(TextSpan span) { return span.offset + span.bytes; }

// How a replacement's text is made from its parts.
enum ReplacementForm : unsigned char {
    kWrittenAsIs,       // head, the kept characters as typed, tail, then count where above 0
    kNumeralsInDigits,  // the same, with each kanji numeral kept written in digits, and a word for
                        // "through" between two of them and まで behind one as a range mark
    kEachFrameCounted,  // each frame from first to last, counting up or down, with xcount: 10x3,11x3
};

// Other text for some characters of the pattern: replaced gives way to the text that form makes.
// A replaced span of no bytes puts the text in before the character at its offset.
struct NoteReplacement {
    bool proposed;  // false: no text does what the writer likely meant, and the note only explains
    bool sure;      // the text itself says what was meant; else a guess, offered in words only
    ReplacementForm form;
    TextSpan replaced;
    char head[4];
    TextSpan kept;
    char tail[4];
    int32_t count;
    int32_t first;  // kEachFrameCounted: the frames
    int32_t last;
};

// What each field holds, by kind (empty spans and 0 where the kind names nothing):
//   text    the word, letter, digits, kana, dash, range mark, count mark, ? or ) concerned
//   other   the count word (count in words), the range's end (range across a word, range mark
//           behind a word), the letter (range ends at a letter, count without a mark), the
//           range as typed where it can be named (count of a range's end), the ')' (number
//           behind a bracket), the word around (a letter or number in a word)
//   item    the count's digits (count of a range's end, count of nothing); the range whose
//           last number a count without a mark repeats, when it is not the letter's value; the
//           word before the mark (range mark behind a word)
//   shown   the characters that the advice shows as they would be written instead
//   number  the frame number, the range's end, or the number that a count repeats
//   count   the count (counts), the range's start (range across a word, range mark behind a word)
//   letter  the box: of the letter, of the kana's look-alike, of the letter whose count it is; -1
struct ReadingNote {
    ReadingNoteKind kind;
    int32_t character;  // where the note stands, counted from 1 as the panel counts: text's first
    TextSpan text;
    TextSpan other;
    TextSpan item;
    TextSpan shown;
    int32_t number;
    int32_t count;
    int32_t letter;
    NoteReplacement fix;
};

// Where the notes go: the first capacity of them in the order of the text, and how many there
// are in all.
struct ReadingNotes {
    ReadingNote *notes;
    int32_t capacity;
    int32_t kept;   // notes[0 .. kept - 1]
    int32_t total;  // every note of the text, the kept ones included
};

constexpr int32_t kClipNotKnown = -1;  // no clip's length: the notes that need one are left out
