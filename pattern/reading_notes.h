// Readings of a pattern that a user may not expect, each at the character where it stands, so
// that the panel and vennick-expand can say why before anything is appended. The parser finds
// them by the very rules that make the list; a note never changes a frame.
#pragma once

#include <stdint.h>

enum ReadingNoteKind {
    kNoteWordLetters,          // a word of Latin letters holds letters a to h (ED, Take, BGM)
    kNoteKanaForLetter,        // あ え ア エ ｱ ｴ right before a digit: a or e typed in a kana mode
    kNoteDashNotRangeMark,     // ー ‐ ― ｰ not behind a digit or letter, yet before one (ー3)
    kNoteDashBeforeWord,       // a dash read as a range mark, then neither a digit nor a letter
    kNoteRangeEndsAtLetter,    // a range mark, then after any spaces a letter a to h (b-a)
    kNoteCountOfRangeEnd,      // a count mark whose count repeats a range's last number (1-5x2)
    kNoteCountWithoutMark,     // a number read as a letter's count, apart from it (a,5  ED 100)
    kNoteNumberBehindBracket,  // a frame number right behind ')' ((1,2)3)
    kNoteQuestionMark,         // ? or ？ right behind a digit (1?5: a pasted 〜 or −)
};

// Bytes of the pattern text: text[offset .. offset + bytes - 1], whole characters.
struct TextSpan {
    int32_t offset;
    int32_t bytes;
};

struct ReadingNote {
    ReadingNoteKind kind;
    int32_t character;  // where the note stands, counted in characters from 1 as the panel does
    TextSpan text;      // the characters concerned, as typed (the word, the dash, the mark, the digits)
    TextSpan other;     // the letter (a range that ends at one, a count without a mark), the
                        // character a dash stands behind (a dash before a word), the ')' (a
                        // number behind a bracket) or the range as typed (a count of a range's
                        // last number: empty unless a number or letter, its mark and its end
                        // stand together)
    int32_t number;     // the number that a count repeats (a count of a range's last number)
    int32_t count;      // the count (a count of a range's last number, a count without a mark)
    int32_t letter;     // the box, 0 for a to 7 for h: the letter a kana looks like, a range
                        // ends at, or whose count it is; else -1
};

// Where the parser writes notes: the first capacity of them in the order of the text, and how
// many there are in all.
struct ReadingNotes {
    ReadingNote *notes;
    int32_t capacity;
    int32_t kept;   // notes[0 .. kept - 1]
    int32_t total;  // every note of the text, the kept ones included
};
