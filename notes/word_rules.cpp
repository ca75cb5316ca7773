// The notes on runs of Latin letters: a word whose letters are read, a letter glued to a word,
// and a range that a letter cancels.
#include "frame_reading.h"
#include "latin_runs.h"
#include "note_making.h"
#include "note_rules.h"

namespace {

// Whether a count that the run's letters announced would, with them gone, go to what stands
// before them: a count announced there and still waiting, or a group closed right before.
bool CountGoesElsewhere(const NoteContext &c, int32_t first) {
    for (int32_t i = first - 1; i >= 0; --i) {
        const ReadToken &t = c.tokens[i];
        if (t.kind == kByteLetter || t.kind == kByteCountMark) return t.link == kNoToken;
        if (t.reading == kReadClosedGroup || t.reading == kReadClosedEmpty) return true;
        if (t.kind != kByteSpace && t.kind != kByteOther) return false;
    }
    return false;
}

// The run's note, which takes its letters away, or puts a space where digits would join; where
// their count would go elsewhere, it only explains.
ReadingNote RunNote(const NoteContext &c, const LatinRun &run, ReadingNoteKind kind) {
    ReadingNote note = MakeNote(c, kind, run.first);
    note.text = SpanOf(c, run.first, run.last);
    note.shown = note.text;
    if (!CountGoesElsewhere(c, run.first)) note.fix = Replacement(note.text, JoinsDigits(c, run) ? " " : "");
    return note;
}

// The first item after the count: a frame, a range's end, a letter, or the end.
int32_t ItemAfter(const NoteContext &c, int32_t count) {
    for (int32_t i = count + 1; i < c.count; ++i) {
        const ReadToken &t = c.tokens[i];
        if (t.reading == kReadFrame || t.reading == kReadRangeEnd || t.kind == kByteLetter ||
            t.kind == kByteEnd)
            return i;
    }
    return c.count - 1;
}

}  // namespace

// ED 100-120, Take2, Mix 5: a word holding letters a to h or x, which are read. A word whose
// only letter with a meaning is x matters only where a count it announced repeats.
void NoteWordLetters(const NoteContext &c, int32_t i) {
    if (!StartsLatinRun(c, i)) return;
    const LatinRun &run = LatinRunAt(c, i);
    if (!IsWord(run)) return;
    if (IsReading(c, i - 1, kReadFrame) && ReadBehindFrame(c, i - 1) == kBehindLatinWord) return;  // 24fps
    if (!run.hasBox) {
        int32_t count = CountOfRun(c, run);
        if (count == kNone || !CountRepeats(c, count)) return;
    }
    if (!NoteWanted(c, run.first)) return;
    ReadingNote note = RunNote(c, run, kNoteWordLetters);
    if (!run.hasBox) {
        Keep(c, note);
        return;
    }
    // Take2, cut1: the label's number goes with it, unless a range goes on from the count (ED1-24).
    int32_t count = run.last + 1;
    bool countFollows = IsReading(c, count, kReadValueCount) && Linked(c.tokens[count].with) >= run.first &&
                        Linked(c.tokens[count].with) <= run.last &&
                        Is(c, Linked(c.tokens[count].with), kByteLetter);
    if (countFollows) {
        int32_t next = ItemAfter(c, count);
        bool rangeGoesOn =
            IsReading(c, next, kReadRangeEnd) && !IsReading(c, Linked(c.tokens[next].link), kReadFrame);
        if (!rangeGoesOn) note.fix.replaced = SpanOf(c, run.first, count);
        note.shown = note.fix.replaced;
    }
    Keep(c, note);
}

// The phrase of a word's note: the boxes it names, one or more, with the count mark x or without,
// or the count mark alone.
int VariantOfWordLetters(const char *text, const ReadingNote &note, NoteParts *parts) {
    bool countMark = false;
    parts->boxCount = WordBoxes(text, note.text, parts->boxes, &countMark);
    if (parts->boxCount == 0) return kWordMarkOnly;
    if (countMark) return parts->boxCount == 1 ? kWordOneBoxAndMark : kWordBoxListAndMark;
    return parts->boxCount == 1 ? kWordOneBox : kWordBoxList;
}

// Aメロ, サビB: one letter a to h glued to a word, named with the word around it.
void NoteLetterInWord(const NoteContext &c, int32_t i) {
    if (!StartsLatinRun(c, i) || IsLatin(c, i + 1)) return;
    const LatinRun &run = LatinRunAt(c, i);
    if (!IsGluedLetter(run)) return;
    // Aメロ 1-20 with the box a empty: A's 1, counted once, and the range from it append what 1
    // alone would.
    int32_t count = Linked(c.tokens[i].link);
    if (c.tokens[i].value == 1 && IsReading(c, count, kReadValueCount) && c.tokens[count].value == 1) return;
    if (!NoteWanted(c, i)) return;
    ReadingNote note = RunNote(c, run, kNoteLetterInWord);
    note.letter = BoxOf(c.tokens[i]);
    note.other =
        run.gluedBefore ? SpanOf(c, WordStart(c, i - 1), i - 1) : SpanOf(c, i + 1, WordEnd(c, i + 1));
    Keep(c, note);
}

// b-a: a letter where a range's end was due, which drops the range; a word's or a glued
// letter's note says what its letters are instead. A guess: the box's value as the panel knows it
// now, for the letter (a-b after 選択→a,b: a-19), which the box may not keep.
void NoteRangeEndsAtLetter(const NoteContext &c, int32_t i) {
    if (!HasFlag(c, i, kTokenCancelledRange)) return;
    const LatinRun &run = LatinRunAt(c, i);
    int32_t mark = Linked(c.tokens[i].with);
    if (IsWord(run) || IsGluedLetter(run) || !NoteWanted(c, mark)) return;
    ReadingNote note = MakeNote(c, kNoteRangeEndsAtLetter, mark);
    note.other = SpanOf(c, i);
    note.letter = BoxOf(c.tokens[i]);
    int32_t start = NonSpaceBefore(c, mark);  // the range's start as typed
    int32_t value = c.tokens[i].value;
    bool started =
        IsReading(c, start, kReadFrame) || IsReading(c, start, kReadRangeEnd) || Is(c, start, kByteLetter);
    if (started && value >= 0) {
        note.item = SpanOf(c, start);
        note.number = value;
        note.shown = SpanOf(c, start, i);
        note.fix = value == 0 ? Replacement(note.other, "0")
                              : Replacement(note.other, "", TextSpan{0, 0}, "", value);
    }
    Keep(c, note);
}
