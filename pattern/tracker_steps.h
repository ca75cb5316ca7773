// The steps that every decision told to the tracker takes. Internal to the reading notes.
#pragma once

#include "note_tracker.h"

// What is told next: a character as the notes see it, or the digits of a number.
struct Arrival {
    SeenCharacter seen;
    bool space;
    bool rangeMark;
    bool item;               // a number, a letter, or the end of the text
    bool count;              // a number read as a count
    int32_t countAnnouncer;  // digits read as a count of the letter at this offset; else -1
    int32_t rangeFrom;       // digits that end a range from the frame number at this offset; else -1
};

inline SeenCharacter Seen(SeenKind kind, TextPlace place) {
    return SeenCharacter{kind, false, false, false, place};
}

inline Arrival Arriving(const SeenCharacter &seen) {
    return Arrival{seen, seen.kind == kSeenSpace, false, false, false, -1, -1};
}

// Settles what waited for the arrival: a run of Latin letters that it does not go on, a frame
// number's or a word's note, a kana, dash or ? that only a number right behind could make a note.
void Arrive(NoteTracker *t, const Arrival &next);

// Keeps a note. Behind a lone lead byte, which a byte that text put in could join into a
// character, no text is proposed.
void Keep(NoteTracker *t, ReadingNote note);

// The character or number told now becomes the one before.
void Advance(NoteTracker *t, const SeenCharacter &seen);

// The last number or character with a meaning.
void Meaning(NoteTracker *t, SeenKind kind, TextPlace place);

// A run of Latin letters has ended before next: a word, a letter glued to one, or neither.
void EndRun(NoteTracker *t, const Arrival &next);

// A frame number: a dash or ? right before it may make a note at once; a note of its own waits.
void WaitForFrame(NoteTracker *t, TextPlace digits, int32_t n, ItemRead before, bool countSame,
                  bool groupsFull);

// A frame number's note waits for the character behind it, then for one that is no space.
void FollowFrame(NoteTracker *t, const Arrival &next);

// A word's note waits to see whether a range starts at its count's digits.
void FollowWord(NoteTracker *t, const Arrival &next);
