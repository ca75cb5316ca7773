// The notes on counts: one that repeats a range's last number, one that a letter announced
// though it stands apart, one with nothing before it.
#include "latin_runs.h"
#include "fix_safety.h"
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"
#include "through_reading.h"

namespace {

// A count of a value, with its announcer and what it repeats, unless it is a word's own.
bool ValueCountMayNote(const NoteContext &c, int32_t i) {
    return IsReading(c, i, kReadValueCount) && !CountedInWord(c, Linked(c.tokens[i].with), i);
}

// Whether the range goes on from another range's end across a space (1-5 - 10x2): a range mark
// meant to part two ranges, whose own note is the one to follow first.
bool GoesOnFromARangeApart(const NoteContext &c, int32_t end) {
    for (int32_t at = end; IsReading(c, at, kReadRangeEnd); at = Linked(c.tokens[at].link)) {
        int32_t from = Linked(c.tokens[at].link);
        if (IsReading(c, from, kReadRangeEnd) && Is(c, Linked(c.tokens[at].with) - 1, kByteSpace))
            return true;
    }
    return false;
}

}  // namespace

// 1-5x2: a count that repeats only the last number of a range, which brackets would repeat whole.
void NoteCountOfRangeEnd(const NoteContext &c, int32_t i) {
    if (!ValueCountMayNote(c, i)) return;
    const ReadToken &t = c.tokens[i];
    int32_t mark = Linked(t.with);
    int32_t range = Linked(t.link);
    if (!Is(c, mark, kByteCountMark) || !IsReading(c, range, kReadRangeEnd)) return;
    if ((t.flags & kTokenCountedAgain) != 0 || t.value < 2 || !RangeHoldsMore(c, range) ||
        !SpanAppendedMore(c, range))
        return;
    // (1-5)、x2 and 1-5)x2: a separator behind a group's ')', or a ')' that closes nothing, is the
    // slip, whose note is the one.
    int32_t before = NonSpaceBefore(c, mark);
    if (Is(c, before, kByteSeparator) && IsReading(c, NonSpaceBefore(c, before), kReadClosedGroup)) return;
    for (int32_t between = range + 1; between < mark; ++between)
        if (IsReading(c, between, kReadClosedNothing)) return;
    if (!NoteWanted(c, mark)) return;
    ReadingNote note = MakeNote(c, kNoteCountOfRangeEnd, mark);
    note.item = SpanOf(c, i);
    note.number = c.tokens[range].value;
    note.count = t.value;
    // The brackets' group is what the count repeats only when nothing with a meaning stands
    // between the range, the mark and the count.
    if (RangeNameable(c, range) && MeaningBefore(c, mark) == range && MeaningBefore(c, i) == mark) {
        note.other = RangeSpan(c, range);
        note.shown = Joined(note.other, note.item);
        if ((t.flags & kTokenGroupsFull) == 0) note.fix = Replacement(note.other, "(", note.other, ")");
        // A '(' right behind a count mark would make that count one before a group (3x(1-4)).
        int32_t start = RangeStartToken(c, range);
        // The '(' would part them, or stand behind a number or a ')', whose notes read what stands
        // behind them.
        bool glued = Is(c, start - 1, kByteOther) || IsLatin(c, start - 1) || Is(c, start - 1, kByteClose) ||
                     Is(c, NonSpaceBefore(c, start), kByteDigit);
        // A dash is a range mark only behind a digit or a letter, which the '(' would part it from.
        bool dashMark = Is(c, start, kByteRangeMark) &&
                        IsDash(BytesOf(c, start), EndOfToken(c, start) - c.tokens[start].offset);
        bool countedLater = false;  // another count of the range's end, which then counts it first
        for (int32_t later = i + 1; later < c.count && !countedLater; ++later) {
            const ReadToken &l = c.tokens[later];
            if (l.reading == kReadFrame || l.reading == kReadRangeEnd || l.kind == kByteLetter) break;
            countedLater = l.reading == kReadValueCount && Linked(l.link) == range;
        }
        bool inWord = IsLatin(c, mark - 1) || IsLatin(c, mark + 1);  // an x of a word would count a group
        // A range that goes on from the end, counted now, would be one a count after it can name.
        countedLater = countedLater || HasFlag(c, range, kTokenStartsRange);
        note.fix.sure = !Is(c, NonSpaceBefore(c, start), kByteCountMark) && !glued && !dashMark &&
                        !countedLater && !inWord && !GoesOnFromARangeApart(c, range);
    }
    Keep(c, note);
}

// a,5: a number read as a letter's count though something stands between, which a count right
// behind the letter would make a frame number, unless that appends the same.
void NoteCountWithoutMark(const NoteContext &c, int32_t i) {
    if (!ValueCountMayNote(c, i)) return;
    const ReadToken &t = c.tokens[i];
    int32_t letter = Linked(t.with);
    int32_t repeated = Linked(t.link);
    if (!Is(c, letter, kByteLetter) || EndOfToken(c, letter) == t.offset) return;
    if (ThroughBetween(c, letter, i) != kNone) return;  // a ー 30: the range's note is the one
    if ((t.value == 2 && ItemValue(c, repeated) == 2) || !NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteCountWithoutMark, i);
    note.other = SpanOf(c, letter);
    note.letter = BoxOf(c.tokens[letter]);
    note.number = ItemValue(c, repeated);
    note.count = t.value;
    if (IsReading(c, repeated, kReadRangeEnd)) note.item = RangeSpan(c, repeated);
    note.shown = Joined(note.other, note.text);
    note.fix = Replacement(TextSpan{EndOf(note.other), 0}, "1");
    // The count becomes a frame number, which nothing else may note, and a range from the letter
    // in between reads as typed, which its count no longer waits for.
    bool plainRange = !IsReading(c, repeated, kReadRangeEnd) ||
                      (!SkippedBetween(c, Linked(c.tokens[repeated].with), repeated) &&
                       !Is(c, Linked(c.tokens[repeated].with) - 1, kByteOther));
    for (int32_t between = letter + 1; between < i && plainRange; ++between)  // waiting for the count
        plainRange = !HasFlag(c, between, kTokenCountWaits) || between == repeated;
    bool gluedBehind = Is(c, letter + 1, kByteOther) || IsLatin(c, letter + 1);  // the 1 would part them
    bool inGroup = (t.detail & kNumberInGroup) != 0;  // a frame number there would fill the group anew
    note.fix.sure = StandsAlone(c, i) && plainRange && !gluedBehind && !inGroup;
    Keep(c, note);
}

// x2 first: a count with nothing before it, which repeats the initial 0.
void NoteCountOfNothing(const NoteContext &c, int32_t i) {
    if (!ValueCountMayNote(c, i)) return;
    const ReadToken &t = c.tokens[i];
    int32_t mark = Linked(t.with);
    if (!Is(c, mark, kByteCountMark) || t.link != kNoToken || t.value < 2 || !NoteWanted(c, mark)) return;
    ReadingNote note = MakeNote(c, kNoteCountOfNothing, mark);
    note.item = SpanOf(c, i);
    note.count = t.value;
    Keep(c, note);
}
