// The notes that what follows decides: a word's, a letter's glued to one, a frame number's, and
// those of a kana, dash or ? right before a frame number.
#include <stdlib.h>

#include "cp932_chars.h"
#include "note_making.h"
#include "note_tracker.h"
#include "tracker_steps.h"

namespace {

bool RangeChangesList(int32_t end, int32_t start) { return llabs(int64_t(end) - start) != 1; }

// The frame number's own note, if the characters right before it make one: a kana that an
// input method wrote for a letter, the ')' of a group, or a word.
bool NoteBefore(NoteTracker *t, TextPlace digits, int32_t n, bool countSame, ReadingNote *note) {
    const SeenCharacter &before = t->previous;
    bool behind = Adjacent(before.place, digits);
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
    if (behind && before.kind == kSeenClose && t->close.bytes > 0 && before.place.offset == t->close.offset) {
        if (countSame) return false;
        *note = MakeNote(kNoteNumberBehindBracket, digits);
        note->other = SpanOf(t->close);
        note->number = n;
        note->shown = Joined(note->other, SpanOf(digits));
        note->fix = Replacement(TextSpan{digits.offset, 0}, "x");
        return true;
    }
    bool abbreviation =
        before.period && t->beforePrevious.latin && Adjacent(t->beforePrevious.place, before.place);
    if (!behind || (before.kind != kSeenWord && !abbreviation)) return false;
    *note = MakeNote(kNoteNumberInWord, digits);
    note->other = SpanOf(Adjacent(t->wordRun, digits) ? t->wordRun : before.place);
    note->number = n;
    note->shown = Joined(note->other, SpanOf(digits));
    note->fix = Replacement(SpanOf(digits), "");
    return true;
}

// How a count in words right behind the number could be written with x: the range or the
// group before it, with nothing but spaces, skipped characters and one '(' between.
CountWordFix CountFixBefore(const NoteTracker *t, int32_t n, bool countSame) {
    CountWordFix fix = {};
    SeenKind meaning = t->lastMeaning;
    TextPlace at = t->lastMeaningAt;
    if (meaning == kSeenOpen) {
        fix.opened = true;
        meaning = t->meaningBeforeOpen;
        at = t->meaningBeforeOpenAt;
    }
    if (n < 1) return fix;
    if (meaning == kSeenDigits && t->namedRange.bytes > 0 && EndOf(t->namedRange) == EndOf(at)) {
        fix.possible = true;
        fix.range = t->namedRange;
        fix.from = t->namedRange.offset;
    } else if (meaning == kSeenClose && t->close.bytes > 0 && t->close.offset == at.offset && !countSame) {
        fix.possible = true;
        fix.afterGroup = true;
        fix.from = EndOf(t->close);
    }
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

}  // namespace

void WaitForFrame(NoteTracker *t, TextPlace digits, int32_t n, ItemRead before, bool countSame,
                  bool groupsFull) {
    bool changes = RangeChangesList(n, before.value);  // what a range mark right before would do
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
    *f = WaitingFrame{};
    f->waiting = true;
    f->nextUnseen = true;
    f->digits = digits;
    f->number = n;
    f->hasNote = NoteBefore(t, digits, n, countSame, &f->note);
    f->countFix = CountFixBefore(t, n, countSame);
    if (groupsFull && !f->countFix.afterGroup) f->countFix.possible = false;  // no bracket would open
}

void FollowFrame(NoteTracker *t, const Arrival &next) {
    WaitingFrame *f = &t->frame;
    TextPlace c = next.seen.place;
    const char *at = t->text + c.offset;
    if (f->nextUnseen) {  // the character right behind the digits
        f->nextUnseen = false;
        if (next.seen.kind == kSeenWord && IsCountWord(at, c.bytes)) {
            f->note = MakeNote(kNoteCountInWords, f->digits);
            f->note.other = SpanOf(c);
            f->note.number = f->number;
            f->note.shown = Joined(SpanOf(f->digits), SpanOf(c));
            f->countWord = true;
            f->hasNote = true;
            return;
        }
        if (!f->hasNote && next.seen.kind == kSeenWord) {
            f->note = MakeNote(kNoteNumberInWord, f->digits);
            f->note.other = SpanOf(c);
            f->note.number = f->number;
            f->note.shown = Joined(SpanOf(f->digits), SpanOf(c));
            f->note.fix = Replacement(SpanOf(f->digits), "");
            f->hasNote = true;
        }
        if (!f->hasNote) {
            f->waiting = false;
            return;
        }
    } else if (f->countWord) {  // the character right behind the count word
        f->countWord = false;
        TextSpan countWord = f->note.other;
        if (!(next.seen.kind == kSeenWord && IsOrdinalSuffix(at, c.bytes))) {
            bool closes = next.seen.kind == kSeenClose && f->countFix.opened && EndOf(countWord) == c.offset;
            FinishCountInWords(t, closes ? EndOf(c) : EndOf(countWord));
        } else {
            f->note.kind = kNoteNumberInWord;  // 2回目: the second time, a label
            f->note.other = Joined(countWord, SpanOf(c));
            f->note.shown = Joined(SpanOf(f->digits), f->note.other);
            f->note.fix = Replacement(SpanOf(f->digits), "");
        }
    }
    // The next item but a count tells: a range from the number makes it a range's start, which
    // is meant (a count between repeats the number and leaves the range to start from it).
    if (!next.item || next.count) return;
    f->waiting = false;
    if (next.rangeFrom != f->digits.offset) Keep(t, f->note);
}

void FollowWord(NoteTracker *t, const Arrival &next) {
    t->wordWaits = false;
    if (next.rangeMark) {  // ED1-24: the digits start the range; only the word goes
        t->wordNote.fix.replaced = t->wordWithoutCount;
        t->wordNote.shown = t->wordWithoutCount;
    }
    Keep(t, t->wordNote);
}

void EndRun(NoteTracker *t, const Arrival &next) {
    t->inRun = false;
    const LatinRun &run = t->run;
    bool gluedAfter = next.seen.kind == kSeenWord && !next.seen.latin && Adjacent(run.place, next.seen.place);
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
    bool joinsDigits =
        run.digitBefore && next.seen.kind == kSeenDigits && Adjacent(run.place, next.seen.place);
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
                        Adjacent(run.place, next.seen.place);
    if (countFollows) {  // Take2, cut1: the label's number goes with it
        t->wordWithoutCount = note.text;
        note.fix.replaced = Joined(note.text, SpanOf(next.seen.place));
        note.shown = note.fix.replaced;
        t->wordNote = note;
        t->wordWaits = true;
        return;
    }
    Keep(t, note);
}
