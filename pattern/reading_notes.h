// Readings of a pattern that its writer likely did not mean, each at the character where it
// stands, so that the panel and vennick-expand can say why before anything is appended. The
// parser tells the notes what it decided; a note never changes a frame.
#pragma once

#include <stdint.h>

enum ReadingNoteKind {
    kNoteWordLetters,          // a word of Latin letters whose a to h or x are read (ED, fade, Mix)
    kNoteLetterInWord,         // a letter a to h glued to a word of kana or kanji (Aメロ)
    kNoteNumberInWord,         // a frame number glued to a word (カット1, v2, #1, No.1, 1話)
    kNoteCountInWords,         // a frame number that counts in words (2回, 3倍)
    kNoteKanaForLetter,        // あ え ア エ ｱ ｴ right before a frame number: a or e in a kana mode
    kNoteDashNotRangeMark,     // ー ‐ ― ｰ before a frame number, at the start or behind , . ( )
    kNoteRangeAcrossWord,      // a range whose end stands behind characters other than spaces
    kNoteRangeMarkBehindWord,  // a range mark right behind a word, so it goes on from before (サビ-50)
    kNoteRangeEndsAtLetter,    // a range mark that a letter cancels (b-a)
    kNoteRangeWithoutEnd,      // a range mark with nothing but spaces behind it (100-)
    kNoteCountOfRangeEnd,      // a count that repeats only a range's last number (1-5x2)
    kNoteCountWithoutMark,     // a number read as a letter's count though apart from it (a,5)
    kNoteCountOfNothing,       // a count with nothing before it, which repeats 0 (x2 first)
    kNoteNumberBehindBracket,  // a frame number right behind the ')' of a group ((1,2)3)
    kNoteQuestionMark,         // ? or ？ between two numbers (1?5: a pasted 〜 or −)
    kNoteCloseWithoutGroup,    // a ')' that closes no group
};

constexpr int kNoteKinds = kNoteCloseWithoutGroup + 1;

// Bytes of the pattern text: text[offset .. offset + bytes - 1], whole characters.
struct TextSpan {
    int32_t offset;
    int32_t bytes;
};

// Other text for some characters of the pattern: replaced gives way to head, then the
// characters kept as typed, then tail, then count in decimal when it is above 0. A replaced
// span of no bytes puts the text in before the character at its offset.
struct NoteReplacement {
    bool proposed;  // false: no text does what the writer likely meant, and the note only explains
    TextSpan replaced;
    char head[4];
    TextSpan kept;
    char tail[4];
    int32_t count;
};

// What each field holds, by kind (empty spans and 0 where the kind names nothing):
//   text    the word, letter, digits, kana, dash, range mark, count mark, ? or ) concerned
//   other   the count word (count in words), the range's end (range across a word, range mark
//           behind a word), the letter (range ends at a letter, count without a mark), the
//           range as typed where it can be named (count of a range's end), the ')' (number
//           behind a bracket)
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

// Where the parser writes notes: the first capacity of them in the order of the text, and how
// many there are in all.
struct ReadingNotes {
    ReadingNote *notes;
    int32_t capacity;
    int32_t kept;   // notes[0 .. kept - 1]
    int32_t total;  // every note of the text, the kept ones included
};
