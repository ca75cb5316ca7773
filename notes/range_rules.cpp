// The notes on ranges: one whose end stands behind a word, one whose mark stands right behind
// a word, one without an end.
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"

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
