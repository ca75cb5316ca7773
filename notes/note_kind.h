// The kinds of reading notes. Each is one rule (notes/note_kinds.h has the table of them).
#pragma once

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
