// What the parser tells its reading notes, and the places of its items that it keeps for them.
// Internal to the parser; none of it runs in a parse that wants no notes. A number is told only
// where its tracker's test, or one here, lets it through: most make no note, and cost no call.
#pragma once

#include "byte_table.h"
#include "note_tracker.h"
#include "parser_state.h"

// A digit of the number being read: the number's place grows by it.
inline void TellDigit(ParserState *p, TextPlace digit) {
    if (p->digitCount == 0) {
        p->places.digits = digit;
    } else {
        p->places.digits.bytes = EndOf(digit) - p->places.digits.offset;
    }
}

// A number has been read, and stands where the next decisions look back to.
inline void NumberRead(ParserState *p) {
    p->places.meaningEnd = EndOf(p->places.digits);
    p->places.meaningClass = kByteDigit;
    p->places.lastNonSpace = kByteDigit;
}

// Told before the range is appended; the range becomes the item that lastValue comes from, with
// whether brackets can go round it as typed: its start, mark and end with nothing but spaces
// between, and a start that no count repeated first (3x4-6 runs from 3) or a range that could be
// named too (1-5-10).
inline void TellRangeEnd(ParserState *p, int32_t end) {
    ReadPlaces *r = &p->places;
    if (RangeEndMayNote(p->tracker, r->rangeMark)) NoteRangeEnd(p->tracker, end, p->countPending);
    const ItemRead &from = r->lastItem;
    bool fromNamed = from.kind != kItemRange || r->rangeNameable;
    r->rangeNameable =
        r->markTight && !from.counted && fromNamed && p->tracker->skippedEnd <= r->rangeMark.offset;
    int64_t run = int64_t(end) - from.value;  // with its start, which is appended before it
    r->rangeHoldsMore = from.kind == kItemNone ? (run >= 2 || run <= -2) : run != 0;
    TextPlace start = from.kind == kItemNone ? r->rangeMark : from.place;
    TextPlace range = {start.character, start.offset, EndOf(r->digits) - start.offset};
    r->lastItem = ItemRead{kItemRange, range, end, false};
    r->namedRange = r->rangeNameable ? range : TextPlace{0, 0, 0};
    NumberRead(p);
}

inline void TellCount(ParserState *p, int32_t n) {
    ReadPlaces *r = &p->places;
    NoteTracker *t = p->tracker;
    if (p->groupClosed) {
        // Whether the count appends other than the number itself would as a frame: (2)x2 does not.
        bool single = p->groupStart == p->groupEnd && p->list[p->groupStart] == n;
        bool repeats = n > 1 && p->groupStart <= p->groupEnd && !(n == 2 && single);
        if (t->waits || t->markWordWaits) NoteGroupCount(p->tracker, repeats);
    } else {
        const ItemRead &item = r->lastItem;
        bool apart = EndOf(r->countMark) != r->digits.offset;  // a letter's count, a way behind it
        bool ofRange = item.kind == kItemRange && !item.counted && r->rangeHoldsMore;
        bool mayNote = r->countByLetter ? apart : n >= 2 && (ofRange || item.kind == kItemNone);
        if (mayNote || t->waits || t->markWordWaits) NoteValueCount(p->tracker, n);
        r->lastItem.counted = true;
    }
    NumberRead(p);
}

inline void TellFrame(ParserState *p, int32_t n) {
    ReadPlaces *r = &p->places;
    // Behind a group of the number alone, a count of 2 would append the same as the frame 2.
    r->frameCountSame =
        p->groupClosed && n == 2 && p->groupStart == p->groupEnd && p->list[p->groupStart] == 2;
    r->meaningBeforeFrameEnd = r->meaningEnd;
    r->meaningBeforeFrameClass = r->meaningClass;
    if (FrameMayNote(p->tracker, r->digits)) NoteFrame(p->tracker, n);
    r->lastItem = ItemRead{kItemFrame, r->digits, n, false};
    NumberRead(p);
}

// Whether a number ends right where a character at place starts.
inline bool DigitBefore(const ReadPlaces *r, TextPlace place) {
    return r->meaningClass == kByteDigit && r->meaningEnd == place.offset;
}

// The state that tells what a byte did, taken before the byte is read.
struct TelledByte {
    bool rangePending;
    bool countPending;
    int groupDepth;
    int ignoredDepth;
};

inline TelledByte BeforeByte(const ParserState *p) {
    return TelledByte{p->rangePending, p->countPending, p->groupDepth, p->ignoredDepth};
}

inline CloseReading ReadingOfClose(const ParserState *p, TelledByte before) {
    if (p->ignoredDepth < before.ignoredDepth) return kClosedIgnored;
    if (p->groupDepth == before.groupDepth) return kClosedNothing;
    return p->groupStart <= p->groupEnd ? kClosedGroup : kClosedEmptyGroup;
}

inline bool GroupsFull(const ParserState *p) {
    return p->groupDepth == kMaxGroupDepth || p->ignoredDepth > 0;
}

// What byte b, of class byteClass, at place did, told after the parser read it; then where it
// stands among the places.
inline void TellByte(ParserState *p, unsigned char b, ByteClass byteClass, TextPlace place,
                     TelledByte before) {
    NoteTracker *t = p->tracker;
    ReadPlaces *r = &p->places;
    bool meaning = true;  // the character has a meaning that a note may look back to
    switch (byteClass) {
    case kByteEnd:
        NoteEnd(p->tracker, place, before.rangePending);
        return;
    case kByteDigit:
    case kByteSpace:
        return;
    case kByteOther:
        NoteSkipped(p->tracker, place);
        meaning = false;
        break;
    case kByteOpen:
        r->meaningBeforeOpenEnd = r->meaningEnd;
        r->meaningBeforeOpenClass = r->meaningClass;
        r->groupsFull = GroupsFull(p);
        break;
    case kByteClose: {
        CloseReading reading = ReadingOfClose(p, before);
        if (reading == kClosedNothing || !NothingWaits(t, place)) {
            NoteCloseWaited(p->tracker, place, reading);
        } else {
            NoteQuietClose(t, place, reading);
        }
        r->groupsFull = GroupsFull(p);
        meaning = reading == kClosedGroup || reading == kClosedEmptyGroup;
        break;
    }
    case kByteCountMark:
        r->meaningBeforeMarkEnd = r->meaningEnd;
        r->countMark = place;
        r->countByLetter = false;
        if (!StartsQuietRun(t, place)) {
            NoteCountMark(p->tracker, place, !before.countPending);
        } else if (IsLatinMark(t, place)) {  // x: it may be a word's letter
            StartQuietRun(t, place, -1, DigitBefore(r, place), !before.countPending);
        }
        break;
    case kByteSeparator:
        break;
    case kByteRangeMark:
        if (!before.rangePending) {
            r->rangeMark = place;
            r->markTight = r->lastNonSpace == kByteDigit || r->lastNonSpace == kByteLetter ||
                           r->lastNonSpace == kByteEnd;
            r->rangeMarks = 0;
        }
        ++r->rangeMarks;
        break;
    case kByteLetter:
        if (!before.rangePending && StartsQuietRun(t, place)) {
            StartQuietRun(t, place, LetterBox(b), DigitBefore(r, place), false);
        } else {
            if (before.rangePending) NoteRangeCancelled(p->tracker);
            NoteLetter(p->tracker, place, LetterBox(b));
        }
        r->countMark = place;
        r->countByLetter = true;
        r->lastItem = ItemRead{kItemLetter, place, p->lastValue, false};
        break;
    }
    r->lastNonSpace = byteClass;
    if (meaning) {
        r->meaningEnd = EndOf(place);
        r->meaningClass = byteClass;
    }
}
