/*
 * Recognises a "through" as a spaced dash, exactly two periods or one of kThroughWords. ThroughEnd
 * reads it forward from its first token; the other two functions build on that, one trying both
 * possible starts, the other skipping spaces on both sides.
 */
#include "through_reading.h"

#include "notes/note_characters.h"
#include "word_matching.h"

int32_t ThroughEnd(const NoteContext &c, int32_t i) {
    if (IsSkipped(c, i, kSkippedDash))
        return Is(c, i - 1, kByteSpace) && Is(c, i + 1, kByteSpace) ? i : kNone;
    if (Is(c, i, kByteSeparator) && Is(c, i + 1, kByteSeparator) && c.text[c.tokens[i].offset] == '.' &&
        c.text[c.tokens[i + 1].offset] == '.' && !Is(c, i + 2, kByteSeparator))
        return i + 1;  // .., two periods and no more
    int32_t behind = TokenBehindAnyOf(c, i, kThroughWords);
    return behind == kNone ? kNone : behind - 1;
}

bool ThroughEndsAt(const NoteContext &c, int32_t i) {
    return i != kNone &&
           (ThroughEnd(c, i) == i || ThroughEnd(c, i - 1) == i);  // its words take two tokens at most
}

int32_t ThroughBetween(const NoteContext &c, int32_t from, int32_t to) {
    int32_t first = from + 1;
    while (first < to && Is(c, first, kByteSpace)) ++first;
    int32_t end = ThroughEnd(c, first);
    if (end == kNone) return kNone;
    int32_t last = end + 1;
    while (last < to && Is(c, last, kByteSpace)) ++last;
    // Anything else before to, or a "through" reaching to itself, misses this equality and gives
    // kNone.
    return last == to ? first : kNone;
}
