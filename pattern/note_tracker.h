// The reading notes, made from what the parser decides as it reads. The parser keeps the places
// of its items (ReadPlaces) and tells the characters that may make a note; of its numbers, it
// tells those that the tests below let through, so that most numbers cost a compare or two. The
// tracker keeps only where the characters it is told of stand.
#pragma once

#include <stdint.h>

#include "cp932_chars.h"
#include "parse_decisions.h"
#include "reading_notes.h"

// The last character that the parser skipped, as the notes see words and labels.
struct SkippedCharacter {
    TextPlace place;  // bytes 0: none yet
    bool word;        // kana, kanji, a sign such as #, a Latin letter, a long vowel behind kana
    bool kana;
    bool latin;
    bool dash;  // a dash that is no long vowel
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

// A frame number's note, which what follows the number decides.
struct WaitingFrame {
    bool waiting;     // a note waits: hasNote, or one that the characters behind may make
    bool nextUnseen;  // the character right behind the digits is not told yet
    bool hasNote;     // note holds the number's note; else none is known yet
    bool countWord;   // a count word follows: waits for the character behind it
    bool countSame;   // a count here would append the same as the number (behind (2), 2)
    TextPlace digits;
    int32_t number;
    int32_t meaningEnd;  // the last number or character with a meaning before the number
    ByteClass meaningClass;
    CountWordFix countFix;
    ReadingNote note;
};

// Its fields stand by what they watch, not by size: one lives for one parse.
struct NoteTracker {  // NOLINT(clang-analyzer-optin.performance.Padding)
    ReadingNotes *notes;
    const char *text;
    const int32_t *values;     // the boxes' values, 0 for a
    const ReadPlaces *places;  // the parser's

    bool waits;                // a note waits for the next number, letter or end
    int32_t beforeEnd;         // where a character ends that may make a note of a number right behind
    int32_t latinEnd;          // where the last Latin letter skipped ends, which a period may follow
    int32_t wordEnd;           // where the last word character skipped ends
    int32_t skippedEnd;        // where the last character skipped that is no space or dash ends
    int32_t loneLeadEnd;       // where the first lead byte without its second byte ends; -1: none
    SkippedCharacter skipped;  // the last character skipped
    TextPlace wordRun;         // the last run of word characters, as in カット or No.
    TextPlace close;           // the last ')' that closed a group with items
    int32_t lastBox;           // the box of the last letter

    LatinRun run;
    bool inRun;
    TextSpan word;  // the last word or glued letter: counts announced inside it are its own

    int32_t kanaBox;  // -1, or a kana that may stand for a letter, right before what follows
    TextPlace kana;
    TextPlace dash;      // a dash that may have been meant as a range mark; bytes 0: none
    TextPlace question;  // a ? right behind a number; bytes 0: none
    TextPlace questionAfter;

    bool rangeCancelled;  // the letter told next cancelled the range begun at cancelledMark
    TextPlace cancelledMark;
    bool rangeAtLetterWaits;  // a note on a range that a letter cancelled, until its run ends
    ReadingNote rangeAtLetter;
    bool letterWaits;  // a letter glued to the word behind it, until that word ends
    ReadingNote letterNote;
    bool markWordWaits;  // a word whose only letter with a meaning is x, until a count of that x
    ReadingNote markWordNote;
    bool wordWaits;  // a word's note, until what follows its count's digits is seen
    ReadingNote wordNote;
    TextSpan wordWithoutCount;
    WaitingFrame frame;
};

// Starts watching text, whose letters have values, for notes into notes, emptied first; the
// parser keeps places as it reads.
void StartNotes(NoteTracker *t, const char *text, const int32_t *values, const ReadPlaces *places,
                ReadingNotes *notes);

// Characters other than digits and spaces that may make a note, each as the parser read it.
void NoteSkipped(NoteTracker *t, TextPlace c);
void NoteCountMark(NoteTracker *t, TextPlace c, bool announces);  // false: a count was announced already
void NoteLetter(NoteTracker *t, TextPlace c, int box);
void NoteCloseWaited(NoteTracker *t, TextPlace c, CloseReading reading);

// A letter alone, glued to nothing before it and going on in nothing at next, is no word: its
// run has ended. The common case (a2, x3) ends here.
inline void EndLoneLetter(NoteTracker *t, TextPlace next) {
    const LatinRun &run = t->run;
    if (t->inRun && run.letters == 1 && !run.gluedBefore && !t->rangeAtLetterWaits &&
        EndOf(run.place) != next.offset)
        t->inRun = false;
}

// Whether nothing waits for a character at c: no note, and no run of Latin letters but a letter
// alone that c does not go on (a2, x3), which then has ended.
inline bool NothingWaits(NoteTracker *t, TextPlace c) {
    if (t->waits || t->letterWaits) return false;
    EndLoneLetter(t, c);
    return !t->inRun;
}

// Whether a letter or count mark at c starts a run of Latin letters with nothing to tell: nothing
// waits, no run goes on in it, no word stands glued before it and no x of a word waits.
inline bool StartsQuietRun(NoteTracker *t, TextPlace c) {
    return NothingWaits(t, c) && !t->inRun && !t->markWordWaits &&
           !(t->skipped.word && EndOf(t->skipped.place) == c.offset);
}

// A run of Latin letters starts at c, a letter a to h of box (or a count mark x where box is
// -1), where StartsQuietRun: what follows may go on with it. digitBefore: a digit stands right
// before it; announces: an x that announced a count where none was.
inline void StartQuietRun(NoteTracker *t, TextPlace c, int32_t box, bool digitBefore, bool announces) {
    bool isBox = box >= 0;
    LatinRun *run = &t->run;
    *run = LatinRun{};
    run->place = c;
    run->letters = 1;
    run->meaningful = true;
    run->hasBox = isBox;
    run->announces = announces;
    run->allLowerBoxes = isBox && IsLowerCaseLatin(t->text + c.offset, c.bytes);
    run->digitBefore = digitBefore;
    run->box = box;
    t->inRun = true;
    if (isBox) t->lastBox = box;
}

// Whether the count mark at c is a Latin letter (x X ｘ Ｘ), which a word may hold, not * or ×.
inline bool IsLatinMark(const NoteTracker *t, TextPlace c) {
    return KindOfCharacter(t->text + c.offset, c.bytes) == kCharLatinLetter;
}

// A ')' that closed a group or was ignored where nothing waits (NothingWaits): only where it
// stands is kept. Any other goes to NoteCloseWaited.
inline void NoteQuietClose(NoteTracker *t, TextPlace c, CloseReading reading) {
    if (reading == kClosedGroup) {
        t->close = c;
        t->beforeEnd = EndOf(c);  // a number right behind may be a frame number, not its count
    } else if (reading == kClosedIgnored) {
        t->skippedEnd = EndOf(c);
    }
}
void NoteEnd(NoteTracker *t, TextPlace c, bool rangePending);

// A pending range mark that the letter told next cancels.
void NoteRangeCancelled(NoteTracker *t);

// The numbers, told when they end and before their items are kept among the places: the number
// at places->digits, from places->lastItem. Each is told where the test before it lets it through.

inline bool FrameMayNote(const NoteTracker *t, TextPlace digits) {
    return t->waits || digits.offset == t->beforeEnd || uint32_t(digits.offset - t->latinEnd - 1) < 2u;
}
void NoteFrame(NoteTracker *t, int32_t n);

inline bool RangeEndMayNote(const NoteTracker *t, TextPlace mark) {
    return t->waits || t->skippedEnd > EndOf(mark) || t->wordEnd == mark.offset;
}
// countWaits: a count is still announced, which the number would be were it no range's end.
void NoteRangeEnd(NoteTracker *t, int32_t end, bool countWaits);

// repeats: the count appends other than the number would as a frame.
void NoteGroupCount(NoteTracker *t, bool repeats);
void NoteValueCount(NoteTracker *t, int32_t n);
