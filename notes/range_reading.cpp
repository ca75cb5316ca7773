#include "range_reading.h"

int32_t RangeStartToken(const NoteContext &c, int32_t end) {
    for (;;) {
        int32_t from = Linked(c.tokens[end].link);
        if (from == kNone) return Linked(c.tokens[end].with);
        if (!IsReading(c, from, kReadRangeEnd)) return from;
        end = from;
    }
}

TextSpan RangeSpan(const NoteContext &c, int32_t end) {
    int32_t start = RangeStartToken(c, end);
    return TextSpan{c.tokens[start].offset, EndOfToken(c, end) - c.tokens[start].offset};
}

namespace {

// A count of nothing before the first item: the initial 0 was counted.
bool NothingCounted(const NoteContext &c, int32_t before) {
    for (int32_t i = 0; i < before; ++i)
        if (c.tokens[i].reading == kReadValueCount && c.tokens[i].link == kNoToken) return true;
    return false;
}

}  // namespace

bool RangeNameable(const NoteContext &c, int32_t end) {
    for (;;) {
        int32_t mark = Linked(c.tokens[end].with);
        int32_t from = Linked(c.tokens[end].link);
        // The mark right behind the item it goes on from, spaces aside: a count of a group between
        // (1-3)x2-5 makes what stands before no range as typed.
        int32_t before = NonSpaceBefore(c, mark);
        bool tight =
            before == from || (from == kNone && (Is(c, before, kByteDigit) || Is(c, before, kByteLetter)));
        bool counted = from == kNone ? NothingCounted(c, end) : HasFlag(c, from, kTokenCounted);
        if (!tight || counted || SkippedBetween(c, mark, end)) return false;
        if (!IsReading(c, from, kReadRangeEnd)) return true;
        end = from;
    }
}
