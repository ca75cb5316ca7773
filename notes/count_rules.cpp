// The notes on counts: one that repeats a range's last number, one that a letter announced
// though it stands apart, one with nothing before it.
#include "latin_runs.h"
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"
#include "through_reading.h"

namespace {

// A count of a value, with its announcer and what it repeats, unless it is a word's own.
bool ValueCountMayNote(const NoteContext &c, int32_t i) {
    return IsReading(c, i, kReadValueCount) && !CountedInWord(c, Linked(c.tokens[i].with), i);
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
        // A guess: a count behind a range may be meant for the range (120-123x8), as a hold on its
        // last frame (1-60x30) or for each of its frames (10-15x3), which the text does not tell.
        if ((t.flags & kTokenGroupsFull) == 0) note.fix = Replacement(note.other, "(", note.other, ")");
    }
    Keep(c, note);
}

// The phrase of a count of a range's end: the range named, with its fix, or not.
int VariantOfCountOfRangeEnd(const char * /*text*/, const ReadingNote &note, NoteParts * /*parts*/) {
    return note.other.bytes > 0 && note.fix.proposed ? kRangeCountNamed : kRangeCountUnnamed;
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
    // The count becomes a frame number: sure where nothing is glued to the letter, which the 1
    // would part from it, or before the number.
    note.fix.sure = !GluedBehind(c, letter) && !GluedBefore(c, i);
    Keep(c, note);
}

// The phrase of a letter's count apart from it: of the letter's value, or of a range's last number.
int VariantOfCountWithoutMark(const char * /*text*/, const ReadingNote &note, NoteParts * /*parts*/) {
    return note.item.bytes > 0 ? kCountOfRangeEnd : kCountOfLetter;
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
