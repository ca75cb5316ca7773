// What the rules read of a range: where it stands as typed, and whether brackets can go round
// it. Internal to the notes.
#pragma once

#include <stdint.h>

#include "record_view.h"

// The range that token end ends, from its first item (or its mark, when it goes on from the
// initial 0) to its end: 1-5-10 from the 1.
TextSpan RangeSpan(const NoteContext &c, int32_t end);

// The token where that span starts.
int32_t RangeStartToken(const NoteContext &c, int32_t end);

// Whether brackets can go round the range as typed: its start, mark and end with nothing but
// spaces between, a start that no count repeated first (3x4-6 runs from 3), or a range that can
// be named too (1-5-10).
bool RangeNameable(const NoteContext &c, int32_t end);

// Whether the range appends more than its end, counting its start.
inline bool RangeHoldsMore(const NoteContext &c, int32_t end) {
    int32_t from = Linked(c.tokens[end].link);
    int64_t run = int64_t(c.tokens[end].value) - ItemValue(c, from);
    return from == kNone ? (run >= 2 || run <= -2) : run != 0;
}

// Whether the range as typed, from the start of its span, appended more than its end, which
// brackets round the span would then repeat too: _0-1 goes on from a range of the initial 0 that
// appended nothing, and appends 1 alone. A full list no longer tells.
inline bool SpanAppendedMore(const NoteContext &c, int32_t end) {
    int32_t after = c.tokens[end + 1].listed;
    return after - c.tokens[RangeStartToken(c, end)].listed >= 2 || after >= kMaxFrames;
}
