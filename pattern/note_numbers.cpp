// The notes on numbers: how each was read, against where it stands.
#include "note_making.h"
#include "note_tracker.h"
#include "tracker_steps.h"

namespace {

// A range whose mark stands right behind a word goes on from the number before (サビ-50-80);
// one whose end stands behind other characters runs across them (1,3―メモ― 5). Either would
// be a frame number as the text was meant, unless a count waits for it (b-メ 5).
void ConsiderRange(NoteTracker *t, TextPlace digits, int32_t end, TextPlace mark, int32_t start) {
    if (!RangeChangesList(end, start)) return;
    bool across = t->skippedEnd > EndOf(mark);
    bool behindWord =
        !across && t->places->rangeMarks == 1 && t->skipped.word && Adjacent(t->skipped.place, mark);
    if (!behindWord && !across) return;
    ReadingNote note = MakeNote(behindWord ? kNoteRangeMarkBehindWord : kNoteRangeAcrossWord, mark);
    note.other = SpanOf(digits);
    note.number = end;
    note.count = start;
    if (behindWord) {
        note.item = SpanOf(Adjacent(t->wordRun, mark) ? t->wordRun : t->skipped.place);
        note.shown = Joined(SpanOf(mark), SpanOf(digits));
        note.fix = Replacement(SpanOf(mark), ",");
    } else {
        note.shown = SpanOf(digits);
        note.fix = Replacement(TextSpan{digits.offset, 0}, ",");
    }
    Keep(t, note);
}

// A count that repeats a range's last number only (1-5x2), which brackets round the range
// would repeat whole, where the range can be named as typed.
void NoteCountOfRange(NoteTracker *t, TextPlace digits, int32_t n, TextPlace mark, const ItemRead &range,
                      bool groupsFull) {
    ReadingNote note = MakeNote(kNoteCountOfRangeEnd, mark);
    note.item = SpanOf(digits);
    note.number = range.value;
    note.count = n;
    // The brackets' group is what the count repeats only when nothing with a meaning stands
    // between the range, the mark and the count.
    const ReadPlaces *r = t->places;
    bool named =
        r->rangeNameable && r->meaningBeforeMarkEnd == EndOf(range.place) && r->meaningEnd == EndOf(mark);
    if (named) {
        note.other = SpanOf(range.place);
        note.shown = Joined(note.other, SpanOf(digits));
        if (!groupsFull) note.fix = Replacement(note.other, "(", note.other, ")");
    }
    Keep(t, note);
}

// A letter's count that stands apart from the letter (a,5), which a count written right behind
// the letter would make a frame number, unless that appends the same.
void NoteLetterCount(NoteTracker *t, TextPlace digits, int32_t n, TextPlace letter,
                     const ItemRead &repeated) {
    if (n == 2 && repeated.value == 2) return;
    ReadingNote note = MakeNote(kNoteCountWithoutMark, digits);
    note.other = SpanOf(letter);
    note.letter = t->lastBox;
    note.number = repeated.value;
    note.count = n;
    if (repeated.kind == kItemRange) note.item = SpanOf(repeated.place);
    note.shown = Joined(SpanOf(letter), SpanOf(digits));
    note.fix = Replacement(TextSpan{EndOf(letter), 0}, "1");
    Keep(t, note);
}

// A count that the x of a word announced: the word's note says it where the count repeats.
void ConsiderMarkWordCount(NoteTracker *t, TextPlace announcer, bool repeats) {
    if (!t->markWordWaits || !Inside(t->markWordNote.text, announcer)) return;
    t->markWordWaits = false;
    if (!repeats) return;
    t->word = t->markWordNote.text;
    Keep(t, t->markWordNote);
}

}  // namespace

void NoteFrame(NoteTracker *t, int32_t n) {
    const ReadPlaces *r = t->places;
    TextPlace digits = r->digits;
    Arrive(t, Arriving(kEventFrame, digits));
    WatchFrame(t, digits, n, r->meaningEnd, r->meaningClass, false);
    ConsiderFrame(t, digits, n, r->lastItem.value);
    UpdateWaits(t);
}

void NoteRangeEnd(NoteTracker *t, int32_t end, bool countWaits) {
    const ReadPlaces *r = t->places;
    const ItemRead &from = r->lastItem;
    Arrival arrival = Arriving(kEventRangeEnd, r->digits);
    arrival.rangeFrom = from.kind == kItemFrame ? from.place.offset : -1;
    Arrive(t, arrival);
    TextPlace mark = r->rangeMark;
    bool skippedAround = t->skippedEnd > EndOf(mark) || (t->skipped.word && Adjacent(t->skipped.place, mark));
    if (skippedAround && !countWaits) ConsiderRange(t, r->digits, end, mark, from.value);
}

void NoteGroupCount(NoteTracker *t, bool repeats) {
    const ReadPlaces *r = t->places;
    Arrive(t, Arriving(kEventCount, r->digits));
    ConsiderMarkWordCount(t, r->countMark, repeats);
}

void NoteValueCount(NoteTracker *t, int32_t n) {
    const ReadPlaces *r = t->places;
    TextPlace digits = r->digits;
    TextPlace announcer = r->countMark;
    const ItemRead &repeated = r->lastItem;
    Arrival arrival = Arriving(kEventCount, digits);
    arrival.countAnnouncer = r->countByLetter ? announcer.offset : -1;
    Arrive(t, arrival);
    ConsiderMarkWordCount(t, announcer, n > 1 && !(n == 2 && repeated.value == 2));
    if (Inside(t->word, announcer)) return;  // ED 100, Mix 5: the word's note says it
    if (r->countByLetter) {
        if (!Adjacent(announcer, digits)) NoteLetterCount(t, digits, n, announcer, repeated);
    } else if (repeated.kind == kItemRange && !repeated.counted && n >= 2 && r->rangeHoldsMore) {
        NoteCountOfRange(t, digits, n, announcer, repeated, r->groupsFull);
    } else if (repeated.kind == kItemNone && n >= 2) {  // a count of nothing, which repeats 0
        ReadingNote note = MakeNote(kNoteCountOfNothing, announcer);
        note.item = SpanOf(digits);
        note.count = n;
        Keep(t, note);
    }
}
