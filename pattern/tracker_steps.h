// The steps that every decision told to the tracker takes. Internal to the reading notes.
#pragma once

#include "note_making.h"
#include "note_tracker.h"

enum EventKind {
    kEventSkipped,
    kEventLetter,
    kEventCountMark,
    kEventClose,
    kEventFrame,
    kEventRangeEnd,
    kEventCount,
    kEventEnd,
};

// What is told next: a character, the digits of a number, or the end.
struct Arrival {
    EventKind kind;
    TextPlace place;
    bool latin;              // a Latin letter of either width
    bool word;               // a skipped character that is part of a word
    bool closes;             // a ')' that closed a group, with items or without
    int32_t countAnnouncer;  // digits read as a count of the letter at this offset; else -1
    int32_t rangeFrom;       // digits that end a range from the frame number at this offset; else -1
};

inline Arrival Arriving(EventKind kind, TextPlace place) {
    return Arrival{kind, place, false, false, false, -1, -1};
}

// An item tells a frame number's note whether a range starts from the number.
inline bool IsItem(const Arrival &a) {
    return a.kind == kEventFrame || a.kind == kEventRangeEnd || a.kind == kEventLetter || a.kind == kEventEnd;
}

// Settles what waited for the arrival: a run of Latin letters that it does not go on, a frame
// number's, a word's or a glued letter's note.
void Settle(NoteTracker *t, const Arrival &next);

inline void Arrive(NoteTracker *t, const Arrival &next) {
    EndLoneLetter(t, next.place);
    if (t->inRun || t->waits || t->letterWaits) Settle(t, next);
}

// Whether a note waits for the next number, letter or end, after any of them changed.
inline void UpdateWaits(NoteTracker *t) {
    t->waits = t->frame.waiting || t->wordWaits || t->letterWaits ||
               (t->inRun && (t->run.letters >= 2 || t->run.gluedBefore));
}

// Keeps a note. Behind a lone lead byte, which a byte that text put in could join into a
// character, no text is proposed.
void Keep(NoteTracker *t, const ReadingNote &note);

// A run of Latin letters has ended before next: a word, a letter glued to one, or neither.
void EndRun(NoteTracker *t, const Arrival &next);

// Starts watching the frame number n at digits, with what had a meaning before it; waiting
// when a note may already stand.
inline void WatchFrame(NoteTracker *t, TextPlace digits, int32_t n, int32_t meaningEnd,
                       ByteClass meaningClass, bool waiting) {
    WaitingFrame *f = &t->frame;
    f->waiting = waiting;
    f->nextUnseen = true;
    f->hasNote = false;
    f->countWord = false;
    f->countSame = t->places->frameCountSame;
    f->digits = digits;
    f->number = n;
    f->meaningEnd = meaningEnd;
    f->meaningClass = meaningClass;
}

// A frame number with something right before it that may make a note: a kana, dash or ?, a
// group's ')', a word. A dash's or ?'s note is kept at once; the number's own waits.
void ConsiderFrame(NoteTracker *t, TextPlace digits, int32_t n, int32_t lastValue);

// A frame number's note waits for the character behind it, then for the next item.
void FollowFrame(NoteTracker *t, const Arrival &next);

// A word starts right behind the last frame number, for which no note waits: one may now.
void GlueFrame(NoteTracker *t);

// A word's note waits to see whether a range starts at its count's digits.
void FollowWord(NoteTracker *t, const Arrival &next);
