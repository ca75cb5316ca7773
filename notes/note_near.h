// What stands around a token, in the few words that tell where a kind of note may start: the
// pass over the record asks a kind's rule only at tokens whose surroundings it names, so that
// the common token costs a compare or two. Internal to the notes.
#pragma once

#include <stdint.h>

#include "record_view.h"

enum NoteNear : uint32_t {
    kNearAnything = 0,
    kNearSkippedBefore = 1 << 0,      // the token right before is a skipped character
    kNearCloseBefore = 1 << 1,        // a ')'
    kNearPeriodBefore = 1 << 2,       // a separator right behind a skipped character (No.1)
    kNearSkippedBehind = 1 << 3,      // the token right behind is a skipped character
    kNearLatinBehind = 1 << 4,        // a Latin letter
    kNearApart = 1 << 5,              // a range's end or a count not right behind its mark or letter
    kNearMarkBehindSkipped = 1 << 6,  // a range's end whose mark stands right behind a skipped character
    kNearRangeRepeated = 1 << 7,      // a count of a range's end
    kNearNothingRepeated = 1 << 8,    // a count of nothing
    kNearCancelledRange = 1 << 9,     // a token that dropped a pending range mark
    kNearRangePending = 1 << 10,      // the end, with a range mark pending
    kNearCountWord = 1 << 11,         // a skipped 回 or 倍
    kNearNumberBefore = 1 << 12,      // a number right before
    kNearOpenBehind = 1 << 13,        // a count mark right before '('
    kNearSeparatorBefore = 1 << 14,   // a count mark behind a separator, spaces aside
    kNearAlways = 1 << 15,            // what every token has: a row that asks for nothing around
    kNearSkippedHere = 1 << 16,       // a skipped character itself
    kNearSeparatorBehind = 1 << 17,   // a separator right before another
};

// The class of a token read as reading: each reading is of one class.
constexpr ByteClass ClassOfReading(TokenReading reading) {
    switch (reading) {
    case kReadSpace:
        return kByteSpace;
    case kReadSeparator:
        return kByteSeparator;
    case kReadSkipped:
        return kByteOther;
    case kReadFrame:
    case kReadRangeEnd:
    case kReadValueCount:
    case kReadGroupCount:
        return kByteDigit;
    case kReadAnnounced:
    case kReadAnnouncedAgain:
        return kByteCountMark;
    case kReadRangeBegun:
    case kReadRangeGoesOn:
        return kByteRangeMark;
    case kReadValue:
        return kByteLetter;
    case kReadOpened:
    case kReadOpenIgnored:
        return kByteOpen;
    case kReadClosedGroup:
    case kReadClosedEmpty:
    case kReadClosedNothing:
    case kReadCloseIgnored:
        return kByteClose;
    case kReadEnd:
        return kByteEnd;
    }
    return kByteEnd;  // no reading comes here: the compiler names one that the cases miss
}

// What stands around token i, read as kReading, as far as its class asks: the first and the
// last token are the start and the end, so there is always a token on either side of one in
// between. The reading is known where this is compiled, and with it the questions to ask.
template <TokenReading kReading>
uint32_t NearOf(const NoteContext &c, int32_t i) {
    constexpr ByteClass kKind = ClassOfReading(kReading);
    const ReadToken &t = c.tokens[i];
    static constexpr ReadToken kNoneThere = {};  // of the class kByteEnd, which nothing asks for
    const ReadToken &before = i > 0 ? c.tokens[i - 1] : kNoneThere;
    const ReadToken &behind = i + 1 < c.count ? c.tokens[i + 1] : kNoneThere;
    uint32_t near = kNearAlways;
    if constexpr (kReading == kReadFrame) {
        if (before.kind == kByteOther) near |= kNearSkippedBefore;
        if (before.kind == kByteClose) near |= kNearCloseBefore;
        if (before.kind == kByteSeparator && i > 1 && c.tokens[i - 2].kind == kByteOther)
            near |= kNearPeriodBefore;
        if (behind.kind == kByteOther) near |= kNearSkippedBehind;
        if (IsLatin(behind)) near |= kNearLatinBehind;
    } else if constexpr (kKind == kByteDigit) {
        if (t.with != kNoToken && t.with != i - 1) near |= kNearApart;
        if (kReading == kReadRangeEnd && t.with > 0 && t.with != kNoToken &&
            c.tokens[t.with - 1].kind == kByteOther)
            near |= kNearMarkBehindSkipped;
        if (kReading == kReadValueCount && t.link == kNoToken) near |= kNearNothingRepeated;
        if (kReading == kReadValueCount && t.link != kNoToken && c.tokens[t.link].reading == kReadRangeEnd)
            near |= kNearRangeRepeated;
    } else if constexpr (kKind == kByteLetter || kKind == kByteCountMark || kKind == kByteOther) {
        if (before.kind == kByteOther) near |= kNearSkippedBefore;
        if (before.kind == kByteDigit) near |= kNearNumberBefore;
        if (behind.kind == kByteOther) near |= kNearSkippedBehind;
        if (IsLatin(behind)) near |= kNearLatinBehind;
        if ((t.flags & kTokenCancelledRange) != 0) near |= kNearCancelledRange;
        if (kKind == kByteOther) near |= kNearSkippedHere;
        if (kKind == kByteOther && t.detail == kSkippedCountWord) near |= kNearCountWord;
        if (kKind == kByteCountMark && behind.kind == kByteOpen) near |= kNearOpenBehind;
        if (kKind == kByteCountMark && Is(c, NonSpaceBefore(c, i), kByteSeparator))
            near |= kNearSeparatorBefore;
    } else if constexpr (kKind == kByteSeparator) {
        if (behind.kind == kByteSeparator) near |= kNearSeparatorBehind;
    } else if constexpr (kKind == kByteEnd) {
        if (t.with != kNoToken) near |= kNearRangePending;
    }
    return near;
}
