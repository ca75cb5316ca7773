// The notes on groups: a letter's count that a number apart from the group's ')' takes, a count
// written before the group, a separator between a group and its count, and a ')' that closes
// no group.
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"
#include "rule_memo.h"

// (b-12) 20-25: b's count still waits when its group closes, and a number apart from the ')', or
// one that starts a range, is taken as its count, which repeats the whole group.
void NoteLetterCountOfGroup(const NoteContext &c, int32_t i) {
    const ReadToken &t = c.tokens[i];
    int32_t letter = Linked(t.with);
    int32_t close = Linked(t.link);
    if (t.reading != kReadGroupCount || !Is(c, letter, kByteLetter) || !IsReading(c, close, kReadClosedGroup))
        return;
    bool apart = close + 1 != i;
    bool startsRange = Is(c, i + 1, kByteRangeMark);
    if ((!apart && !startsRange) || t.value < 2 || !NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteLetterCountOfGroup, i);
    note.other = SpanOf(c, letter);
    note.letter = BoxOf(c.tokens[letter]);
    note.count = t.value;
    note.shown = Joined(note.other, note.text);
    note.fix = Replacement(TextSpan{EndOf(note.other), 0}, "1");
    // The count becomes a frame number: sure where nothing is glued to the letter, which the 1
    // would part from it, or before the number.
    note.fix.sure = !GluedBehind(c, letter) && !GluedBefore(c, i);
    Keep(c, note);
}

// 3x(1-4): a count written before the group that it was meant to repeat, which takes the group's
// first number as the count of the number before it.
void NoteCountBeforeGroup(const NoteContext &c, int32_t i) {
    int32_t number = NonSpaceBefore(c, i);
    int32_t open = i + 1;
    if (!IsReading(c, number, kReadFrame) || !IsReading(c, open, kReadOpened)) return;
    int32_t close = Linked(c.tokens[open].link);
    if (close == kNone || c.tokens[number].value < 2) return;
    // The group's first number is the count (3x() counts what follows the group); 3x(3): a group
    // of the count alone, which repeats the number as the group would.
    int32_t count = Linked(c.tokens[i].link);
    if (count == kNone || count > close) return;
    // Where nothing after the count appends to the group, n copies of the count are what the
    // count's copies of n were (2*(2*1)).
    bool more = c.tokens[close].listed > c.tokens[count + 1].listed;
    if (!more && IsReading(c, count, kReadValueCount) && c.tokens[count].value == c.tokens[number].value)
        return;
    // A count announced inside that waits at the ')' is taken behind it, where the fix's count
    // would stand (2x(2T2x))2): what the group then repeats is no longer what the text says.
    bool waits = false;
    for (int32_t inside = open + 1; inside < close && !waits; ++inside) {
        const ReadToken &t = c.tokens[inside];
        int32_t counted = Linked(t.link);
        waits = (t.kind == kByteCountMark && (counted == kNone || counted > close)) ||
                (t.kind == kByteLetter && counted > close);
    }
    if (!NoteWanted(c, number)) return;
    ReadingNote note = MakeNote(c, kNoteCountBeforeGroup, number);
    note.other = SpanOf(c, open, close);
    note.count = c.tokens[number].value;
    note.shown = SpanOf(c, number, close);
    if (waits) {  // the note explains, and proposes nothing
        Keep(c, note);
        return;
    }
    note.fix = Replacement(note.shown, "(", SpanOf(c, open + 1, close - 1), ")x", note.count);
    // Sure where nothing is glued before the number, which the group's '(' would part from it,
    // nor behind the ')', which the count's digits would stand before: a dash there would be a
    // range mark, digits would join them.
    bool gluedBefore =
        Is(c, number - 1, kByteOther) || IsLatin(c, number - 1) || Is(c, number - 1, kByteClose);
    bool gluedBehind = GluedBehind(c, close) || Is(c, close + 1, kByteDigit);
    note.fix.sure = !gluedBefore && !gluedBehind;
    Keep(c, note);
}

// (1-5)、x2: a separator between a group and its count, which then repeats the group's last value.
void NoteSeparatorBeforeCount(const NoteContext &c, int32_t i) {
    int32_t separator = NonSpaceBefore(c, i);
    int32_t close = NonSpaceBefore(c, separator);
    // A group of one number repeats what its last value alone would.
    if (!Is(c, separator, kByteSeparator) || !IsReading(c, close, kReadClosedGroup) ||
        HasFlag(c, close, kTokenSingleItem))
        return;
    int32_t count = Linked(c.tokens[i].link);
    if (!IsReading(c, count, kReadValueCount) || c.tokens[count].value < 2) return;
    for (int32_t between = i + 1; between < count; ++between)  // what would part the group from it anyway
        if (!Is(c, between, kByteSpace) && !Is(c, between, kByteOther)) return;
    if (!NoteWanted(c, separator)) return;
    ReadingNote note = MakeNote(c, kNoteSeparatorBeforeCount, separator);
    note.other = SpanOf(c, close);
    note.shown = SpanOf(c, close, count);
    note.fix = Replacement(note.text, "");
    // The count then repeats the group: sure where its mark stands alone (xr2 would be a word
    // behind the ')').
    note.fix.sure = !IsLatin(c, i - 1) && !IsLatin(c, i + 1);
    Keep(c, note);
}

// 1,2)x2, 1-5)x2: a ')' that closes no group, skipped. Before a count, it was to close a group
// that count repeats, whose '(' was forgotten; where one item stands before it, the text says
// where.
void NoteCloseWithoutGroup(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadClosedNothing) || !NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteCloseWithoutGroup, i);
    const ItemsScan &before = ItemsBefore(c, i);
    int32_t first = before.first;
    int32_t mark = NonSpaceFrom(c, i + 1);
    int32_t count = IsReading(c, mark, kReadAnnounced) ? Linked(c.tokens[mark].link) : kNone;
    bool counted = IsReading(c, count, kReadValueCount) && c.tokens[count].value >= 2;
    for (int32_t between = mark + 1; between < count && counted; ++between)  // x,2 counts no group
        counted = Is(c, between, kByteSpace);
    bool matched = before.closedNothing == 0;  // no other ')' between would close the '(' put in first
    // A group of one number repeats what the number alone would.
    bool more = c.tokens[i].listed - c.tokens[first == kNone ? i : first].listed >= 2;
    bool glued =
        first != kNone && (Is(c, first - 1, kByteOther) || IsLatin(c, first - 1));  // ま(D parts them
    // A dash is a range mark only behind a digit or a letter, which a '(' would part it from.
    glued = glued || (Is(c, first, kByteRangeMark) &&
                      IsDash(BytesOf(c, first), EndOfToken(c, first) - c.tokens[first].offset));
    if (first != kNone && counted && matched && more && !glued) {
        note.shown = SpanOf(c, first, i);
        note.fix = Replacement(TextSpan{c.tokens[first].offset, 0}, "(");
        // Sure where one item stands before it, with no count of its own that the group would take
        // the place of (b-1*3)x2).
        bool ownCount = false;
        for (int32_t between = first; between < i && !ownCount; ++between)
            ownCount = Is(c, between, kByteCountMark);
        note.fix.sure = before.items == 1 && !ownCount;
    }
    Keep(c, note);
}
