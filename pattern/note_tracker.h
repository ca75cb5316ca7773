// The reading notes, made from what the parser decides as it reads: the parser calls these as
// it decides, and the tracker keeps only where things stand in the text, to tell which
// decisions a writer likely did not mean.
#pragma once

#include <stdint.h>

#include "parse_decisions.h"
#include "reading_notes.h"

// How a character stood, as far as the notes need it.
enum SeenKind : unsigned char {
    kSeenStart,      // nothing yet
    kSeenDigits,     // a number
    kSeenSpace,      // a space
    kSeenSeparator,  // , or .
    kSeenOpen,       // (
    kSeenClose,      // ) that closed a group, with items or without
    kSeenMark,       // a count or range mark
    kSeenLetter,     // a letter a to h
    kSeenWord,       // kana, kanji, a sign such as #, a Latin letter that means nothing
    kSeenDash,       // a dash that means nothing and is no kana's long vowel
    kSeenOther,      // any other character that means nothing: ? and other punctuation
};

struct SeenCharacter {
    SeenKind kind;
    bool latin;  // a Latin letter of either width
    bool kana;
    bool period;  // . or ．
    TextPlace place;
};

// A run of Latin letters, which may be a word (ED, fade, Take, Mix) or a letter alone.
struct LatinRun {
    TextPlace place;  // all its letters
    int32_t letters;
    bool meaningful;      // holds a letter a to h or a count mark x
    bool hasBox;          // holds a letter a to h
    bool announces;       // holds an x that announced a count where none was
    bool allLowerBoxes;   // every letter a lower-case a to h
    bool letterThenMark;  // a letter a to h, then x: a letter and its count mark (ax3)
    bool gluedBefore;     // a word character stands right before it
    bool digitBefore;     // a digit does, which taking the run away would join to a digit after
    int32_t box;          // its first letter's box, or -1 when that is no letter a to h
};

// How a count in words may be written with x: after the range or the group before it.
struct CountWordFix {
    bool possible;
    bool afterGroup;  // x and the count behind the group's ')'; else the range in brackets
    TextPlace range;  // the range as typed
    int32_t from;     // where the replaced characters start
    bool opened;      // a '(' stands between, which a ')' after the count word closes
};

// A frame number's note, decided by what follows the number.
struct WaitingFrame {
    bool waiting;
    bool nextUnseen;  // the character right behind the digits is not told yet
    bool countWord;   // a count word follows: waits for the character behind it
    bool hasNote;     // which note, if any, is known
    ReadingNote note;
    TextPlace digits;
    int32_t number;
    CountWordFix countFix;
};

// Its fields stand by what they watch, not by size: one lives for one parse.
struct NoteTracker {  // NOLINT(clang-analyzer-optin.performance.Padding)
    ReadingNotes *notes;
    const char *text;
    const int32_t *values;  // the boxes' values, 0 for a

    SeenCharacter previous;  // the character before, or the digits of the number before
    SeenCharacter beforePrevious;
    SeenKind lastNonSpace;   // the last character other than a space, as seen
    int32_t lastSkippedEnd;  // the end of the last character skipped that is no space or dash
    int32_t loneLeadEnd;     // the end of the first lead byte without its second byte; -1: none
    TextPlace wordRun;       // the last run of word characters, as in カット or No.

    LatinRun run;
    bool inRun;
    TextSpan word;  // the last word or glued letter: counts announced inside it are its own
    int32_t lastBox;

    int32_t markOffset;       // the range mark that began the range being read,
    bool markTight;           // right behind what it starts from, or first in the text
    bool markBehindWord;      // right behind a word
    TextPlace markWord;       // that word
    int32_t lastMarkOffset;   // the last range mark, which may follow the one that began the range
    TextPlace lastRange;      // the last range read: from its start (or its mark) to its end
    bool lastRangeHoldsMore;  // it holds more than its end, counting its start
    TextPlace namedRange;     // the same, when brackets can be put round it as typed

    TextPlace close;       // the last ')' that closed a group with items
    SeenKind lastMeaning;  // the last number or character with a meaning
    TextPlace lastMeaningAt;
    SeenKind meaningBeforeOpen;  // the same before the last '('
    TextPlace meaningBeforeOpenAt;
    TextPlace meaningBeforeCount;  // the last number or character with a meaning before the last x

    bool rangeCancelled;  // the character told next cancelled the range begun at cancelledMark
    TextPlace cancelledMark;
    bool rangeAtLetterWaits;  // a note on a range that a letter cancelled, until its run ends
    ReadingNote rangeAtLetter;

    bool letterWaits;  // a letter glued to the word behind it, until that word ends
    ReadingNote letterNote;
    WaitingFrame frame;
    bool markWordWaits;  // a word whose only letter with a meaning is x, until a count of that x
    ReadingNote markWordNote;
    bool wordWaits;  // a word's note, until what follows its count's digits is seen
    ReadingNote wordNote;
    TextSpan wordWithoutCount;
    int32_t kanaBox;  // -1, or a kana that may stand for a letter, right before what follows
    TextPlace kana;
    TextPlace dash;      // a dash that may have been meant as a range mark; bytes 0: none
    TextPlace question;  // a ? right behind a number; bytes 0: none
    TextPlace questionAfter;
};

// Starts watching text, whose letters have values, for notes into notes, emptied first.
void StartNotes(NoteTracker *t, const char *text, const int32_t *values, ReadingNotes *notes);

// Characters other than digits, each as the parser read it.
void NoteSkipped(NoteTracker *t, TextPlace c);
void NoteSpace(NoteTracker *t, TextPlace c);
void NoteSeparator(NoteTracker *t, TextPlace c);
void NoteCountMark(NoteTracker *t, TextPlace c, bool announces);  // false: a count was announced already
void NoteRangeMark(NoteTracker *t, TextPlace c, bool startsRange);
void NoteLetter(NoteTracker *t, TextPlace c, int box);
void NoteOpen(NoteTracker *t, TextPlace c);
void NoteClose(NoteTracker *t, TextPlace c, CloseReading reading);
void NoteEnd(NoteTracker *t, TextPlace c, bool rangePending, TextPlace mark);

// A pending range mark that the character told next cancels.
void NoteRangeCancelled(NoteTracker *t, TextPlace mark);

// A number, told when it ends (before the character that ends it), as the parser read it.
// countWaits: a count is still announced, which the number would be were it no range's end.
void NoteRangeEnd(NoteTracker *t, TextPlace digits, int32_t end, TextPlace mark, ItemRead from,
                  bool countWaits);
// repeats: the count appends other than the number would as a frame.
void NoteGroupCount(NoteTracker *t, TextPlace digits, bool repeats, TextPlace announcer);
// groupsFull: no '(' would open a group here, so brackets are not proposed.
void NoteValueCount(NoteTracker *t, TextPlace digits, int32_t n, TextPlace announcer, bool byLetter,
                    ItemRead repeated, bool groupsFull);
// countSame: the number read as a count of the group before would append the same.
void NoteFrame(NoteTracker *t, TextPlace digits, int32_t n, ItemRead before, bool countSame, bool groupsFull);
