// What the parser tells its reading notes, from its state before and after each decision, and
// where in the text the items it keeps stand. Internal to the parser; none of it runs in a parse
// that wants no notes.
#pragma once

#include "byte_table.h"
#include "note_tracker.h"
#include "parser_state.h"

// A digit of the number being read: the number's place grows by it.
inline void TellDigit(ParserState *p, TextPlace digit) {
    if (p->digitCount == 0) {
        p->digitsAt = digit;
    } else {
        p->digitsAt.bytes = EndOf(digit) - p->digitsAt.offset;
    }
}

// Told before the range is appended; the range becomes the item that lastValue comes from.
inline void TellRangeEnd(ParserState *p, int32_t end) {
    NoteRangeEnd(p->tracker, p->digitsAt, end, p->rangeMarkAt, p->lastItem, p->countPending);
    TextPlace start = p->lastItem.kind == kItemNone ? p->rangeMarkAt : p->lastItem.place;
    TextPlace range = {start.character, start.offset, EndOf(p->digitsAt) - start.offset};
    p->lastItem = ItemRead{kItemRange, range, end, false};
}

// No '(' opens a group here: brackets that a note proposes would be ignored.
inline bool GroupsFull(const ParserState *p) {
    return p->groupDepth == kMaxGroupDepth || p->ignoredDepth > 0;
}

inline void TellCount(ParserState *p, int32_t n) {
    if (p->groupClosed) {
        // Whether the count appends other than the number itself would as a frame: (2)x2 does not.
        bool single = p->groupStart == p->groupEnd && p->list[p->groupStart] == n;
        bool repeats = n > 1 && p->groupStart <= p->groupEnd && !(n == 2 && single);
        NoteGroupCount(p->tracker, p->digitsAt, repeats, p->countMarkAt);
        return;
    }
    NoteValueCount(p->tracker, p->digitsAt, n, p->countMarkAt, p->countByLetter, p->lastItem, GroupsFull(p));
    p->lastItem.counted = true;
}

inline void TellFrame(ParserState *p, int32_t n) {
    // Behind a group of the number alone, a count of 2 would append the same as the frame 2.
    bool countSame = p->groupClosed && n == 2 && p->groupStart == p->groupEnd && p->list[p->groupStart] == 2;
    NoteFrame(p->tracker, p->digitsAt, n, p->lastItem, countSame, GroupsFull(p));
    p->lastItem = ItemRead{kItemFrame, p->digitsAt, n, false};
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

// What byte b at place did, told after the parser read it.
inline void TellByte(ParserState *p, unsigned char b, TextPlace place, TelledByte before) {
    NoteTracker *t = p->tracker;
    ByteClass byteClass = ClassOf(b);
    if (before.rangePending && !p->rangePending) NoteRangeCancelled(t, p->rangeMarkAt);
    switch (byteClass) {
    case kByteEnd:
        NoteEnd(t, place, before.rangePending, p->rangeMarkAt);
        break;
    case kByteDigit:
    case kByteSpace:
        NoteSpace(t, place);
        break;
    case kByteOther:
        NoteSkipped(t, place);
        break;
    case kByteOpen:
        NoteOpen(t, place);
        break;
    case kByteClose:
        NoteClose(t, place, ReadingOfClose(p, before));
        break;
    case kByteCountMark:
        p->countMarkAt = place;
        p->countByLetter = false;
        NoteCountMark(t, place, !before.countPending);
        break;
    case kByteSeparator:
        NoteSeparator(t, place);
        break;
    case kByteRangeMark:
        if (!before.rangePending) p->rangeMarkAt = place;
        NoteRangeMark(t, place, !before.rangePending);
        break;
    case kByteLetter:
        p->countMarkAt = place;
        p->countByLetter = true;
        p->lastItem = ItemRead{kItemLetter, place, p->lastValue, false};
        NoteLetter(t, place, LetterBox(b));
        break;
    }
}
