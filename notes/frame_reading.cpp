/*
 * Names what touches a frame number, one case for each side; the first test that matches wins, so
 * the narrower cases come before the general word character.
 */
#include "frame_reading.h"

namespace {

bool IsPeriodToken(const NoteContext &c, int32_t i) {
    return Is(c, i, kByteSeparator) && IsPeriod(BytesOf(c, i), EndOfToken(c, i) - c.tokens[i].offset);
}

}  // namespace

FrameBefore ReadBeforeFrame(const NoteContext &c, int32_t frame) {
    int32_t before = frame - 1;
    int32_t n = c.tokens[frame].value;
    if (Is(c, before, kByteOther) && KanaBox(c, frame) >= 0 && !IsWordCharacter(c, before - 1)) {
        // With a = 1, a1 appends a single 1, just as the frame number 1 does; from 2 on, the count
        // would repeat the box's value.
        bool same = (n == 0 || n == 1) && c.values->value[KanaBox(c, frame)] == n;
        return same ? kBeforeKanaSame : kBeforeKana;
    }
    if (IsReading(c, before, kReadClosedGroup)) {
        // (2)2 and (2)x2 both append 2 2, but (3)2 appends 3 2 where (3)x2 appends 3 3.
        bool same = n == 2 && HasFlag(c, before, kTokenSingleItem) && c.tokens[before].value == 2;
        return same ? kBeforeBracketSame : kBeforeBracket;
    }
    if (IsWordCharacter(c, before)) return kBeforeWord;
    if (IsPeriodToken(c, before) && IsSkipped(c, before - 1, kSkippedLatin)) return kBeforeAbbreviation;
    return kBeforeNothing;
}

FrameBehind ReadBehindFrame(const NoteContext &c, int32_t frame) {
    int32_t behind = frame + 1;
    if (IsSkipped(c, behind, kSkippedCountWord)) {
        bool ordinal =
            Is(c, behind + 1, kByteOther) &&
            IsOrdinalSuffix(BytesOf(c, behind + 1), EndOfToken(c, behind + 1) - c.tokens[behind + 1].offset);
        return ordinal ? kBehindOrdinal : kBehindCountWord;
    }
    if (IsLatin(c, behind)) {  // 1a3, 5x2: the language's letters and marks; 24fps, 30p: a word
        // The f of 24fps has a meaning as a letter, so the search goes on through the run to the
        // skipped p.
        for (int32_t i = behind; IsLatin(c, i); ++i)
            if (IsSkipped(c, i, kSkippedLatin)) return kBehindLatinWord;
        return kBehindNothing;
    }
    return IsWordCharacter(c, behind) ? kBehindWord : kBehindNothing;
}
