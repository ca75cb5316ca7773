// The kinds of reading notes. Each is one rule (notes/note_kinds.h has the table of them).
#pragma once

enum ReadingNoteKind {
    kNoteWordLetters,            // a word of Latin letters whose a to h or x are read (ED, fade, Mix)
    kNoteLetterInWord,           // a letter a to h glued to a word of kana or kanji (Aメロ)
    kNoteNumberInWord,           // a frame number glued to a word (カット1, v2, #1, No.1, 1話)
    kNoteNumberBeforeLatinWord,  // a frame number glued before a Latin word (24fps)
    kNoteCountInWords,           // a count in words behind what it repeats (5を3回, 10-12を三回)
    kNoteKanaForLetter,          // あ え ア エ ｱ ｴ right before a frame number: a or e in a kana mode
    kNoteDashNotRangeMark,       // ー ‐ ― ｰ before a frame number, at the start or behind , . ( )
    kNoteThroughInWords,         // "through" as a word or sign between two numbers (5から15, 1..24)
    kNoteRangeAcrossWord,        // a range whose end stands behind characters other than spaces
    kNoteRangeMarkBehindWord,    // a range mark right behind a word, so it goes on from before (サビ-50)
    kNoteRangeMarkBetweenRanges,  // a spaced range mark right behind a range (1-5 - 10-20)
    kNoteRangeEndsAtLetter,       // a range mark that a letter cancels (b-a)
    kNoteRangeWithoutEnd,         // a range mark with nothing but spaces behind it (100-)
    kNoteCountOfRangeEnd,         // a count that repeats only a range's last number (1-5x2)
    kNoteCountWithoutMark,        // a number read as a letter's count though apart from it (a,5)
    kNoteCountOfNothing,          // a count with nothing before it, which repeats 0 (x2 first)
    kNoteLetterCountOfGroup,      // a letter's count taken by a number apart from ')' ((b-12) 20-25)
    kNoteCountBeforeGroup,        // a count written before the group it repeats (3x(1-4))
    kNoteSeparatorBeforeCount,    // a separator between a group and its count ((1-5)、x2)
    kNoteNumberBehindBracket,     // a frame number right behind the ')' of a group ((1,2)3)
    kNoteQuestionMark,            // ? or ？ between two numbers (1?5: a pasted 〜 or −)
    kNoteCloseWithoutGroup,       // a ')' that closes no group (1-5)x2)
    kNoteFramesF,                 // F or f behind a number, for frames (1F-10F)
    kNoteTimeCode,                // minutes and seconds (1:00-1:02)
    kNoteNumberPastClip,          // a number past the clip's end, which names a copy of this click
};

constexpr int kNoteKinds = kNoteNumberPastClip + 1;
