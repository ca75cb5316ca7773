// The notes on ranges: one whose end stands behind a word, one whose mark stands right behind
// a word, one without an end.
#include "fix_safety.h"
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"
#include "through_reading.h"

namespace {

// Whether a word character stands right before the range's mark, and nothing was skipped
// after it: the range goes on from the number before the word.
bool MarkBehindWord(const NoteContext &c, int32_t end, int32_t mark) {
    if (!IsWordCharacter(c, mark - 1)) return false;
    for (int32_t i = mark + 1; i < end; ++i)
        if (c.tokens[i].kind == kByteOther) return false;
    return true;
}

int32_t MarksBetween(const NoteContext &c, int32_t mark, int32_t end) {
    int32_t marks = 1;
    for (int32_t i = mark + 1; i < end; ++i) marks += c.tokens[i].reading == kReadRangeGoesOn ? 1 : 0;
    return marks;
}

// A range whose end would be a frame number as the text was meant, unless a count waits for it
// (b-メ 5) or the range appends what the end alone would.
bool RangeMayNote(const NoteContext &c, int32_t end) {
    const ReadToken &t = c.tokens[end];
    return t.reading == kReadRangeEnd && (t.flags & kTokenCountWaits) == 0 &&
           RangeChangesList(t.value, ItemValue(c, Linked(t.link)));
}

ReadingNote RangeNote(const NoteContext &c, ReadingNoteKind kind, int32_t end, int32_t mark) {
    ReadingNote note = MakeNote(c, kind, mark);
    note.other = SpanOf(c, end);
    note.number = c.tokens[end].value;
    note.count = ItemValue(c, Linked(c.tokens[end].link));
    return note;
}

// Whether the number at token from stands in a group right behind a count mark (4*(3..7)), whose
// note on the count before the group reads what the group holds: the "through" fixed, that note's
// own fix would be sure, which one pass then leaves behind.
bool InGroupBehindACount(const NoteContext &c, int32_t from) {
    if (!Is(c, from, kByteDigit) || (c.tokens[from].detail & kNumberInGroup) == 0) return false;
    int32_t depth = 0;
    for (int32_t at = from - 1; at >= 0; --at) {
        TokenReading reading = c.tokens[at].reading;
        if (reading == kReadClosedGroup || reading == kReadClosedEmpty) ++depth;
        if (reading == kReadOpened && depth-- == 0) return Is(c, NonSpaceBefore(c, at), kByteCountMark);
    }
    return false;
}

}  // namespace

// 1,3―メモ― 5, 1-10 -> 20: a range whose end stands behind characters other than spaces.
void NoteRangeAcrossWord(const NoteContext &c, int32_t i) {
    if (!RangeMayNote(c, i)) return;
    int32_t mark = Linked(c.tokens[i].with);
    if (!SkippedBetween(c, mark, i) || !NoteWanted(c, mark)) return;
    ReadingNote note = RangeNote(c, kNoteRangeAcrossWord, i, mark);
    note.shown = note.other;
    note.fix = Replacement(TextSpan{note.other.offset, 0}, ",");
    Keep(c, note);
}

// サビ-50-80: a range mark right behind a word, which goes on from the number before it.
void NoteRangeMarkBehindWord(const NoteContext &c, int32_t i) {
    if (!RangeMayNote(c, i)) return;
    int32_t mark = Linked(c.tokens[i].with);
    if (SkippedBetween(c, mark, i) || !MarkBehindWord(c, i, mark) || MarksBetween(c, mark, i) != 1) return;
    if (!NoteWanted(c, mark)) return;
    ReadingNote note = RangeNote(c, kNoteRangeMarkBehindWord, i, mark);
    note.item = SpanOf(c, WordStart(c, mark - 1), mark - 1);
    note.shown = SpanOf(c, mark, i);
    note.fix = Replacement(note.text, ",");
    Keep(c, note);
}

// 100-: a range mark with nothing but spaces behind it, at the end.
void NoteRangeWithoutEnd(const NoteContext &c, int32_t i) {
    int32_t mark = Linked(c.tokens[i].with);
    if (mark == kNone || SkippedBetween(c, mark, i) || !NoteWanted(c, mark)) return;
    Keep(c, MakeNote(c, kNoteRangeWithoutEnd, mark));
}

// 1-5 - 10-20: a range mark with a space on each side right behind a range, meant to part two
// ranges, which goes on from the first range's end instead.
void NoteRangeMarkBetweenRanges(const NoteContext &c, int32_t i) {
    if (!RangeMayNote(c, i)) return;
    int32_t mark = Linked(c.tokens[i].with);
    int32_t from = Linked(c.tokens[i].link);
    int32_t behind = mark + 1;
    if (behind < i && c.text[c.tokens[behind].offset] == '>') ++behind;  // 1-10 -> 20
    if (!IsReading(c, from, kReadRangeEnd) || NonSpaceBefore(c, mark) != from ||
        !Is(c, mark - 1, kByteSpace) || !Is(c, behind, kByteSpace) || SkippedBetween(c, mark, i))
        return;
    for (int32_t between = behind; between < i; ++between)  // spaces alone: a dash there is no item's
        if (!Is(c, between, kByteSpace)) return;
    if (!NoteWanted(c, mark)) return;
    ReadingNote note = RangeNote(c, kNoteRangeMarkBetweenRanges, i, mark);
    note.item = SpanOf(c, from);
    note.shown = SpanOf(c, from, i);
    note.fix = Replacement(SpanOf(c, from + 1, i - 1), ",");  // the spaces round the mark go with it
    // The end becomes a frame number, or a range's start; and what stands behind the first range
    // then, which the notes on its start read, is a separator: sure where that start is a frame
    // number with nothing before it but a separator or a '(' (F 2-2 - 2: F's count), and no
    // "through" ending there, whose note reads the range behind it (2..2-2 - 2).
    int32_t start = Linked(c.tokens[from].link);
    int32_t before = NonSpaceBefore(c, start);
    bool plainStart = IsReading(c, start, kReadFrame) && !Is(c, start - 1, kByteOther) &&
                      !IsLatin(c, start - 1) && !ThroughEndsAt(c, before) &&
                      (before == kNone || Is(c, before, kByteSeparator) || Is(c, before, kByteOpen));
    note.fix.sure = plainStart && NothingBehindButARange(c, i);
    Keep(c, note);
}

// 5から15, 1..24, 10…20, 5→15, 2 ー 12, a ー 30: "through" as a word or a sign, between two
// numbers or a letter and a number, which the language does not read; before a letter it makes
// no range (a range ends at a number), and right behind a range's end it parts two ranges.
void NoteThroughInWords(const NoteContext &c, int32_t i) {
    int32_t end = ThroughEnd(c, i);
    if (end == kNone) return;
    int32_t from = NonSpaceBefore(c, i);
    int32_t to = NonSpaceFrom(c, end + 1);
    bool fromItem = IsReading(c, from, kReadFrame) || Is(c, from, kByteLetter);
    bool toNumber = Is(c, to, kByteDigit);
    if (!fromItem || (!toNumber && !Is(c, to, kByteLetter))) return;
    if (toNumber && !RangeChangesList(c.tokens[to].value, c.tokens[from].value)) return;  // 1→2 is 1 2
    if (!NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteThroughInWords, i);
    note.text = SpanOf(c, i, end);
    note.item = SpanOf(c, from);
    note.other = SpanOf(c, to);
    note.shown = SpanOf(c, from, to);
    if (toNumber && Is(c, from, kByteLetter)) {  // a ー 30: a1-30, the letter counted once, as a-30 is
        note.fix =
            Replacement(TextSpan{EndOfToken(c, from), c.tokens[to].offset - EndOfToken(c, from)}, "1-");
    } else if (toNumber) {  // 2 ー 12: the spaces round it go with it
        note.fix = Replacement(SpanOf(c, from + 1, to - 1), "-");
    }
    // A range's end, which nothing then counts, from a number that no other "through" ends at
    // (3..3..5: which of them is the range?), and with no range mark spaced on each side behind
    // it, which would then part two ranges (b..4 - 2).
    int32_t mark = NonSpaceFrom(c, to + 1);
    bool spacedMark = mark > to + 1 && IsReading(c, mark, kReadRangeBegun) && Is(c, mark + 1, kByteSpace);
    note.fix.sure = toNumber && NothingBehindButARange(c, to) && !ThroughEndsAt(c, NonSpaceBefore(c, from)) &&
                    !spacedMark && !InGroupBehindACount(c, from);
    Keep(c, note);
}
