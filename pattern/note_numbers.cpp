// The notes on numbers: how each was read, against where it stands.
#include <stdlib.h>

#include "note_making.h"
#include "note_tracker.h"
#include "tracker_steps.h"

namespace {

// Whether reading end as a range from start appends other than end alone, as a frame would.
bool RangeChangesList(int32_t end, int32_t start) { return llabs(int64_t(end) - start) != 1; }

Arrival DigitsArrive(TextPlace digits, bool count, int32_t countAnnouncer = -1, int32_t rangeFrom = -1) {
    return Arrival{Seen(kSeenDigits, digits), false, false, true, count, countAnnouncer, rangeFrom};
}

// The number is told; what only a number right behind could make a note is settled.
void Told(NoteTracker *t, TextPlace digits) {
    t->kanaBox = -1;
    t->dash.bytes = 0;
    t->question.bytes = 0;
    Meaning(t, kSeenDigits, digits);
    Advance(t, Seen(kSeenDigits, digits));
}

// A range whose mark stands right behind a word goes on from the number before (サビ-50-80);
// one whose end stands behind other characters runs across them (1,3―メモ― 5). Either would
// be a frame number as the text was meant, unless a count waits for it (b-メ 5).
void NoteRangeReading(NoteTracker *t, TextPlace digits, int32_t end, TextPlace mark, int32_t start) {
    if (mark.offset != t->markOffset || !RangeChangesList(end, start)) return;
    bool across = t->lastSkippedEnd > EndOf(mark);
    bool behindWord = t->markBehindWord && !across && t->lastMarkOffset == mark.offset;  // the only mark
    if (!behindWord && !across) return;
    ReadingNote note = MakeNote(behindWord ? kNoteRangeMarkBehindWord : kNoteRangeAcrossWord, mark);
    note.other = SpanOf(digits);
    note.number = end;
    note.count = start;
    if (behindWord) {
        note.item = SpanOf(t->markWord);
        note.shown = Joined(SpanOf(mark), SpanOf(digits));
        note.fix = Replacement(SpanOf(mark), ",");
    } else {
        note.shown = SpanOf(digits);
        note.fix = Replacement(TextSpan{digits.offset, 0}, ",");
    }
    Keep(t, note);
}

// A count that repeats a range's last number only (1-5x2), which brackets round the range
// would repeat whole, where the range can be named as typed; a range of its end alone (5-5)
// repeats the same either way.
void NoteCountOfRange(NoteTracker *t, TextPlace digits, int32_t n, TextPlace mark, ItemRead range,
                      bool groupsFull) {
    ReadingNote note = MakeNote(kNoteCountOfRangeEnd, mark);
    note.item = SpanOf(digits);
    note.number = range.value;
    note.count = n;
    // The brackets' group is what the count repeats only when nothing with a meaning stands
    // between the range, the mark and the count.
    bool named = t->namedRange.bytes > 0 && EndOf(t->namedRange) == EndOf(range.place) &&
                 EndOf(t->meaningBeforeCount) == EndOf(range.place) && t->lastMeaningAt.offset == mark.offset;
    if (named) {
        note.other = SpanOf(t->namedRange);
        note.shown = Joined(note.other, SpanOf(digits));
        if (!groupsFull) note.fix = Replacement(note.other, "(", note.other, ")");
    }
    Keep(t, note);
}

// A letter's count that stands apart from the letter (a,5), which a count written right behind
// the letter would make a frame number, unless that appends the same.
void NoteLetterCount(NoteTracker *t, TextPlace digits, int32_t n, TextPlace letter, ItemRead repeated) {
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

}  // namespace

void NoteRangeEnd(NoteTracker *t, TextPlace digits, int32_t end, TextPlace mark, ItemRead from,
                  bool countWaits) {
    Arrive(t, DigitsArrive(digits, false, -1, from.kind == kItemFrame ? from.place.offset : -1));
    if (!countWaits) NoteRangeReading(t, digits, end, mark, from.value);
    // Brackets can go round a range written as one: its start, mark and end with nothing but
    // spaces between, and a start that no count repeated first (3x4-6 runs from 3).
    bool fromNamed = from.kind != kItemRange ||
                     (t->namedRange.bytes > 0 && t->namedRange.offset == from.place.offset);  // 1-5-10
    bool nameable = mark.offset == t->markOffset && t->markTight && !from.counted && fromNamed &&
                    t->lastSkippedEnd <= mark.offset;
    TextPlace start = from.kind == kItemNone ? mark : from.place;
    t->lastRange = TextPlace{start.character, start.offset, EndOf(digits) - start.offset};
    t->lastRangeHoldsMore = llabs(int64_t(end) - from.value) + (from.kind == kItemNone ? 0 : 1) >= 2;
    t->namedRange = nameable ? t->lastRange : TextPlace{0, 0, 0};
    Told(t, digits);
}

// A count that the x of a word announced: the word's note says it where the count repeats.
void CountOfMarkWord(NoteTracker *t, TextPlace announcer, bool repeats) {
    if (!t->markWordWaits || !Inside(t->markWordNote.text, announcer)) return;
    t->markWordWaits = false;
    if (!repeats) return;
    t->word = t->markWordNote.text;
    Keep(t, t->markWordNote);
}

void NoteGroupCount(NoteTracker *t, TextPlace digits, bool repeats, TextPlace announcer) {
    Arrive(t, DigitsArrive(digits, true));
    CountOfMarkWord(t, announcer, repeats);
    Told(t, digits);
}

void NoteValueCount(NoteTracker *t, TextPlace digits, int32_t n, TextPlace announcer, bool byLetter,
                    ItemRead repeated, bool groupsFull) {
    Arrive(t, DigitsArrive(digits, true, byLetter ? announcer.offset : -1));
    CountOfMarkWord(t, announcer, n > 1 && !(n == 2 && repeated.value == 2));
    if (Inside(t->word, announcer)) {  // ED 100, Mix 5: the word's note says it
        Told(t, digits);
        return;
    }
    if (byLetter) {
        if (!Adjacent(announcer, digits)) NoteLetterCount(t, digits, n, announcer, repeated);
    } else if (repeated.kind == kItemRange && !repeated.counted && n >= 2 && t->lastRangeHoldsMore) {
        NoteCountOfRange(t, digits, n, announcer, repeated, groupsFull);
    } else if (repeated.kind == kItemNone && n >= 2) {
        ReadingNote note = MakeNote(kNoteCountOfNothing, announcer);
        note.item = SpanOf(digits);
        note.count = n;
        Keep(t, note);
    }
    Told(t, digits);
}

void NoteFrame(NoteTracker *t, TextPlace digits, int32_t n, ItemRead before, bool countSame,
               bool groupsFull) {
    Arrive(t, DigitsArrive(digits, false));
    WaitForFrame(t, digits, n, before, countSame, groupsFull);
    Told(t, digits);
}
