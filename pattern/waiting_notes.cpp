// The notes that what follows decides: a word's, a letter's glued to one, a frame number's, and
// those of a kana, dash or ? right before a frame number.
#include "cp932_chars.h"
#include "note_making.h"
#include "note_tracker.h"
#include "tracker_steps.h"

namespace {

// The frame number's own note, if the characters right before it make one: a kana that an
// input method wrote for a letter, the ')' of a group, or a word.
bool NoteBefore(NoteTracker *t, TextPlace digits, int32_t n, bool countSame, ReadingNote *note) {
    if (t->kanaBox >= 0 && Adjacent(t->kana, digits)) {
        int32_t value = t->values[t->kanaBox];
        if ((n == 0 || n == 1) && value == n) return false;  // a1 would append the same
        *note = MakeNote(kNoteKanaForLetter, t->kana);
        note->letter = t->kanaBox;
        note->shown = Joined(SpanOf(t->kana), SpanOf(digits));
        const char letter[2] = {char('a' + t->kanaBox), '\0'};
        note->fix = Replacement(SpanOf(t->kana), letter);
        return true;
    }
    if (t->close.bytes > 0 && Adjacent(t->close, digits)) {
        if (countSame) return false;
        *note = MakeNote(kNoteNumberBehindBracket, digits);
        note->other = SpanOf(t->close);
        note->number = n;
        note->shown = Joined(note->other, SpanOf(digits));
        note->fix = Replacement(TextSpan{digits.offset, 0}, "x");
        return true;
    }
    // カット1, v2, #1, and No.1: a period right behind a Latin letter
    bool glued = t->skipped.word && Adjacent(t->skipped.place, digits);
    int32_t period = digits.offset - t->latinEnd;  // the period's bytes
    bool abbreviation = t->skipped.latin && (period == 1 || period == 2) &&
                        IsPeriod(t->text + t->latinEnd, period) && EndOf(t->wordRun) == t->latinEnd;
    if (!glued && !abbreviation) return false;
    *note = MakeNote(kNoteNumberInWord, digits);
    note->other =
        SpanOf(glued ? t->wordRun
                     : TextPlace{t->wordRun.character, t->wordRun.offset, digits.offset - t->wordRun.offset});
    note->number = n;
    note->shown = Joined(note->other, SpanOf(digits));
    note->fix = Replacement(SpanOf(digits), "");
    return true;
}

// How a count in words right behind the number could be written with x: the range or the
// group before it, with nothing but spaces, skipped characters and one '(' between.
CountWordFix CountFixBefore(const NoteTracker *t, const WaitingFrame &f) {
    CountWordFix fix = {};
    const ReadPlaces *r = t->places;
    ByteClass meaning = f.meaningClass;
    int32_t end = f.meaningEnd;
    if (meaning == kByteOpen) {
        fix.opened = true;
        meaning = r->meaningBeforeOpenClass;
        end = r->meaningBeforeOpenEnd;
    }
    if (f.number < 1) return fix;
    if (meaning == kByteDigit && r->namedRange.bytes > 0 && EndOf(r->namedRange) == end) {
        fix.possible = true;
        fix.range = r->namedRange;
        fix.from = r->namedRange.offset;
    } else if (meaning == kByteClose && t->close.bytes > 0 && EndOf(t->close) == end && !f.countSame) {
        fix.possible = true;
        fix.afterGroup = true;
        fix.from = EndOf(t->close);
    }
    if (t->places->groupsFull && !fix.afterGroup) fix.possible = false;  // no bracket would open
    return fix;
}

// A count in words, its characters known up to end: how it would be written with x.
void FinishCountInWords(NoteTracker *t, int32_t end) {
    WaitingFrame *f = &t->frame;
    const CountWordFix &fix = f->countFix;
    if (!fix.possible) return;
    TextSpan region = {fix.from, end - fix.from};
    f->note.shown = fix.afterGroup ? Joined(SpanOf(t->close), region) : region;
    f->note.fix = fix.afterGroup ? Replacement(region, "x", TextSpan{0, 0}, "", f->number)
                                 : Replacement(region, "(", SpanOf(fix.range), ")x", f->number);
}

// The character right behind the digits of the waiting frame number, if it was told: a count
// word or a word makes the number's note where none was.
void FollowDigits(NoteTracker *t, const Arrival &next) {
    WaitingFrame *f = &t->frame;
    if (next.kind != kEventSkipped || !Adjacent(f->digits, next.place)) return;
    const char *at = t->text + next.place.offset;
    if (IsCountWord(at, next.place.bytes)) {
        f->note = MakeNote(kNoteCountInWords, f->digits);
        f->note.other = SpanOf(next.place);
        f->note.number = f->number;
        f->note.shown = Joined(SpanOf(f->digits), SpanOf(next.place));
        f->countWord = true;
        f->hasNote = true;
        f->countFix = CountFixBefore(t, *f);
    } else if (!f->hasNote && next.word) {
        f->note = MakeNote(kNoteNumberInWord, f->digits);
        f->note.other = SpanOf(next.place);
        f->note.number = f->number;
        f->note.shown = Joined(SpanOf(f->digits), SpanOf(next.place));
        f->note.fix = Replacement(SpanOf(f->digits), "");
        f->hasNote = true;
    }
}

// The character right behind the count word: 目 makes it an ordinal, a label (2回目); a ')'
// that closes the group opened right before the number goes with the count.
void FollowCountWord(NoteTracker *t, const Arrival &next) {
    WaitingFrame *f = &t->frame;
    f->countWord = false;
    TextSpan countWord = f->note.other;
    bool behind = EndOf(countWord) == next.place.offset;
    if (behind && next.kind == kEventSkipped &&
        IsOrdinalSuffix(t->text + next.place.offset, next.place.bytes)) {
        f->note.kind = kNoteNumberInWord;
        f->note.other = Joined(countWord, SpanOf(next.place));
        f->note.shown = Joined(SpanOf(f->digits), f->note.other);
        f->note.fix = Replacement(SpanOf(f->digits), "");
        return;
    }
    bool closes = behind && next.kind == kEventClose && next.closes && f->countFix.opened;
    FinishCountInWords(t, closes ? EndOf(next.place) : EndOf(countWord));
}

}  // namespace

void ConsiderFrame(NoteTracker *t, TextPlace digits, int32_t n, int32_t lastValue) {
    bool changes = RangeChangesList(n, lastValue);  // what a range mark right before would do
    if (t->dash.bytes > 0 && Adjacent(t->dash, digits) && changes) {
        ReadingNote note = MakeNote(kNoteDashNotRangeMark, t->dash);
        note.shown = Joined(SpanOf(t->dash), SpanOf(digits));
        note.fix = Replacement(SpanOf(t->dash), "-");
        Keep(t, note);
    }
    if (t->question.bytes > 0 && Adjacent(t->question, digits) && changes) {
        ReadingNote note = MakeNote(kNoteQuestionMark, t->question);
        note.shown = Joined(SpanOf(t->questionAfter), SpanOf(digits));
        note.fix = Replacement(SpanOf(t->question), "-");
        Keep(t, note);
    }
    WaitingFrame *f = &t->frame;
    f->hasNote = NoteBefore(t, digits, n, f->countSame, &f->note);
    f->waiting = f->hasNote;
}

void GlueFrame(NoteTracker *t) {
    const ReadPlaces *r = t->places;
    WatchFrame(t, r->lastItem.place, r->lastItem.value, r->meaningBeforeFrameEnd, r->meaningBeforeFrameClass,
               true);
    t->waits = true;
}

void FollowFrame(NoteTracker *t, const Arrival &next) {
    WaitingFrame *f = &t->frame;
    if (f->nextUnseen) {
        f->nextUnseen = false;
        FollowDigits(t, next);
        if (!f->hasNote) {
            f->waiting = false;
            return;
        }
        if (f->countWord) return;  // waits for the character behind the count word
    } else if (f->countWord) {
        FollowCountWord(t, next);
    }
    // The next item but a count tells: a range from the number makes it a range's start, which
    // is meant (a count between repeats the number and leaves the range to start from it).
    if (!IsItem(next)) return;
    f->waiting = false;
    if (next.rangeFrom != f->digits.offset) Keep(t, f->note);
}

void FollowWord(NoteTracker *t, const Arrival &next) {
    if (!IsItem(next)) return;
    t->wordWaits = false;
    if (next.kind == kEventRangeEnd && next.rangeFrom < 0) {  // ED1-24: a range goes on from the count
        t->wordNote.fix.replaced = t->wordWithoutCount;
        t->wordNote.shown = t->wordWithoutCount;
    }
    Keep(t, t->wordNote);
}

void EndRun(NoteTracker *t, const Arrival &next) {
    t->inRun = false;
    const LatinRun &run = t->run;
    bool gluedAfter = next.word && !next.latin && Adjacent(run.place, next.place);
    bool glued = run.gluedBefore || gluedAfter;
    bool word = run.letters >= 2 && run.meaningful && !(run.letters == 2 && run.letterThenMark) &&
                !(run.letters == 2 && run.allLowerBoxes && !glued);
    bool gluedLetter = run.letters == 1 && run.box >= 0 && glued;
    if (t->rangeAtLetterWaits) {  // a range that a letter of this run cancelled
        t->rangeAtLetterWaits = false;
        if (!word && !gluedLetter) Keep(t, t->rangeAtLetter);
    }
    if (!word && !gluedLetter) return;
    if (run.hasBox) t->word = SpanOf(run.place);
    ReadingNote note = MakeNote(word ? kNoteWordLetters : kNoteLetterInWord, run.place);
    note.letter = word ? -1 : run.box;
    note.shown = note.text;
    bool number = next.kind == kEventFrame || next.kind == kEventRangeEnd || next.kind == kEventCount;
    bool joinsDigits = run.digitBefore && number && Adjacent(run.place, next.place);
    note.fix = Replacement(note.text, joinsDigits ? " " : "");  // 1ab2 must not become 12
    if (!word) {  // a letter glued to a word before it, or to one that starts right behind it
        if (run.gluedBefore) {
            note.other = SpanOf(t->wordRun);
            Keep(t, note);
        } else {
            t->letterNote = note;
            t->letterWaits = true;
        }
        return;
    }
    if (!run.hasBox) {  // Mix: its x matters only to a count that it announces
        t->markWordNote = note;
        t->markWordWaits = run.announces;
        return;
    }
    bool countFollows = next.countAnnouncer >= run.place.offset && next.countAnnouncer < EndOf(run.place) &&
                        Adjacent(run.place, next.place);
    if (countFollows) {  // Take2, cut1: the label's number goes with it
        t->wordWithoutCount = note.text;
        note.fix.replaced = Joined(note.text, SpanOf(next.place));
        note.shown = note.fix.replaced;
        t->wordNote = note;
        t->wordWaits = true;
        return;
    }
    Keep(t, note);
}
