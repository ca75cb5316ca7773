// Whether a fix leaves the notes around it as they were: a number that a fix makes a frame
// number, a range's end or a letter's count must stand where no note reads it anew. Internal to
// the notes.
#pragma once

#include <stdint.h>

#include "record_view.h"
#include "through_reading.h"

// Whether nothing stands from token behind on that a note on numbers reads anew once a fix
// makes the number before it a frame number, a range's end or a count: no word, kana or Latin
// letters glued to it, and, spaces aside, nothing that would count it, go on from it or close a
// group round it (a count mark, a letter, a range mark, a ')').
inline bool NothingFrom(const NoteContext &c, int32_t behind) {
    if (Is(c, behind, kByteOther) || IsLatin(c, behind)) return false;
    behind = NonSpaceFrom(c, behind);
    if (ThroughEnd(c, behind) != kNone) return false;  // 0..2: a range from it in words
    ByteClass next = behind < c.count ? c.tokens[behind].kind : kByteEnd;
    if (next != kByteSeparator && next != kByteEnd && next != kByteDigit && next != kByteOpen) return false;
    // A range mark or a count mark before the next item goes on from the number or counts it,
    // whatever stands between (5、-3, 5、x2): only a number or a letter of its own is another item.
    // A dash or a ? right before the next frame number reads the number before it too, and so
    // does a count in words (5 2回, 5 三回), which repeats what stands before it.
    for (; behind < c.count; ++behind) {
        const ReadToken &t = c.tokens[behind];
        if (t.kind == kByteRangeMark || t.kind == kByteCountMark || IsSkipped(c, behind, kSkippedCountWord))
            return false;
        if (t.reading == kReadFrame &&
            (IsSkipped(c, behind - 1, kSkippedDash) || IsSkipped(c, behind - 1, kSkippedQuestion) ||
             IsSkipped(c, behind + 1, kSkippedCountWord)))
            return false;
        if (t.kind == kByteLetter || t.reading == kReadFrame || t.reading == kReadRangeEnd) return true;
    }
    return true;
}

// The same behind the number at token i.
inline bool NothingBehind(const NoteContext &c, int32_t i) { return NothingFrom(c, i + 1); }

// The same, or a range goes on from it as typed, right behind it or behind spaces, with nothing
// skipped in it and nothing behind its end: the range that the fix makes meant (20-25 of
// (b-12) 20-25, 1-4 of 3x(1-4)).
inline bool NothingBehindButARange(const NoteContext &c, int32_t i) {
    if (NothingBehind(c, i)) return true;
    int32_t mark = NonSpaceFrom(c, i + 1);
    int32_t end = IsReading(c, mark, kReadRangeBegun) ? Linked(c.tokens[mark].link) : kNone;
    if (end == kNone || Is(c, i + 1, kByteOther) || IsLatin(c, i + 1) || SkippedBetween(c, mark, end))
        return false;
    return NothingBehind(c, end) ||
           Is(c, NonSpaceFrom(c, end + 1), kByteClose);  // a group may close round the range
}

// The same, and nothing glued before it: a word, a kana, a dash, a ?, a group's ')', No.
inline bool StandsAlone(const NoteContext &c, int32_t i) {
    ByteClass before = i > 0 ? c.tokens[i - 1].kind : kByteEnd;
    bool abbreviation = before == kByteSeparator && Is(c, i - 2, kByteOther);  // No.1
    return before != kByteOther && before != kByteClose && !abbreviation && NothingBehindButARange(c, i);
}
