#include "note_tracker.h"

#include "cp932_chars.h"
#include "note_making.h"
#include "tracker_steps.h"

namespace {

// A Latin letter of either width joins the run before it or starts one.
void TakeLatin(NoteTracker *t, TextPlace c, bool isBox, bool isMark, bool lower, int32_t box) {
    LatinRun *run = &t->run;
    if (t->inRun && Adjacent(run->place, c)) {
        run->letterThenMark = run->letters == 1 && run->box >= 0 && isMark;
        run->place.bytes = EndOf(c) - run->place.offset;
        ++run->letters;
        run->meaningful = run->meaningful || isBox || isMark;
        run->hasBox = run->hasBox || isBox;
        run->allLowerBoxes = run->allLowerBoxes && isBox && lower;
        return;
    }
    bool adjacent = Adjacent(t->previous.place, c);
    *run = LatinRun{c,
                    1,
                    isBox || isMark,
                    isBox,
                    false,
                    isBox && lower,
                    false,
                    adjacent && t->previous.kind == kSeenWord,
                    adjacent && t->previous.kind == kSeenDigits,
                    isBox ? box : -1};
    t->inRun = true;
}

Arrival CharacterArrives(SeenKind kind, TextPlace c) { return Arriving(Seen(kind, c)); }

// A count announced elsewhere: the x of a word waiting for its count announces nothing now.
void DropMarkWord(NoteTracker *t, TextPlace announcer) {
    TextSpan word = t->markWordNote.text;
    if (t->markWordWaits &&
        !(announcer.offset >= word.offset && EndOf(announcer) <= word.offset + word.bytes))
        t->markWordWaits = false;
}

}  // namespace

void Keep(NoteTracker *t, ReadingNote note) {
    if (t->loneLeadEnd >= 0 && note.fix.replaced.offset >= t->loneLeadEnd) note.fix.proposed = false;
    AddNote(t->notes, note);
}

void Advance(NoteTracker *t, const SeenCharacter &seen) {
    bool extendsWord = (seen.kind == kSeenWord || (seen.period && t->previous.latin)) &&
                       t->previous.kind == kSeenWord && Adjacent(t->wordRun, seen.place);
    if (extendsWord) {
        t->wordRun.bytes = EndOf(seen.place) - t->wordRun.offset;
    } else if (seen.kind == kSeenWord) {
        t->wordRun = seen.place;
    }
    t->beforePrevious = t->previous;
    t->previous = seen;
    if (seen.kind != kSeenSpace) t->lastNonSpace = seen.kind;
}

void Meaning(NoteTracker *t, SeenKind kind, TextPlace place) {
    t->lastMeaning = kind;
    t->lastMeaningAt = place;
}

void Arrive(NoteTracker *t, const Arrival &next) {
    bool wordWaited = t->wordWaits;  // not the word that next ends
    if (t->letterWaits && !(next.seen.kind == kSeenWord && Adjacent(t->wordRun, next.seen.place))) {
        t->letterWaits = false;  // Aメロ: the word behind the letter is read to its end
        t->letterNote.other = SpanOf(t->wordRun);
        Keep(t, t->letterNote);
    }
    if (t->inRun && !(next.seen.latin && Adjacent(t->run.place, next.seen.place))) EndRun(t, next);
    if (t->frame.waiting) FollowFrame(t, next);
    if (wordWaited && !next.space) FollowWord(t, next);
    t->rangeCancelled = false;
    if (next.seen.kind != kSeenDigits) {
        t->kanaBox = -1;
        t->dash.bytes = 0;
        t->question.bytes = 0;
    }
}

void StartNotes(NoteTracker *t, const char *text, const int32_t *values, ReadingNotes *notes) {
    *t = NoteTracker{};
    t->notes = notes;
    t->text = text;
    t->values = values;
    t->markOffset = -1;
    t->loneLeadEnd = -1;
    t->kanaBox = -1;
    t->lastBox = -1;
    notes->kept = 0;
    notes->total = 0;
}

void NoteSpace(NoteTracker *t, TextPlace c) {
    Arrive(t, CharacterArrives(kSeenSpace, c));
    Advance(t, Seen(kSeenSpace, c));
}

// A character without meaning: a word's, a decoration's, a kana typed for a letter, a dash
// typed for a range mark, a ? that a pasted 〜 turned into.
void NoteSkipped(NoteTracker *t, TextPlace c) {
    const char *at = t->text + c.offset;
    CharacterKind kind = KindOfCharacter(at, c.bytes);
    if (c.bytes == 1 && IsLeadByte(static_cast<unsigned char>(*at)) && t->loneLeadEnd < 0)
        t->loneLeadEnd = EndOf(c);
    SeenCharacter seen = Seen(kSeenOther, c);
    if (kind == kCharLatinLetter || kind == kCharKana || kind == kCharWordSign) seen.kind = kSeenWord;
    if (kind == kCharLongVowel)
        seen.kind = t->previous.kana && Adjacent(t->previous.place, c) ? kSeenWord : kSeenDash;
    if (kind == kCharOther && IsDash(at, c.bytes)) seen.kind = kSeenDash;
    seen.latin = kind == kCharLatinLetter;
    seen.kana = kind == kCharKana || (kind == kCharLongVowel && seen.kind == kSeenWord);
    Arrive(t, Arriving(seen));
    if (seen.latin) TakeLatin(t, c, false, false, false, -1);

    bool behindWord = t->previous.kind == kSeenWord && Adjacent(t->previous.place, c);
    int32_t box = KanaLetterBox(at, c.bytes);
    if (box >= 0 && !behindWord) {
        t->kanaBox = box;
        t->kana = c;
    }
    SeenKind before = t->lastNonSpace;
    if (seen.kind == kSeenDash &&
        (before == kSeenStart || before == kSeenSeparator || before == kSeenOpen || before == kSeenClose)) {
        t->dash = c;
    }
    if (kind == kCharQuestionMark && t->previous.kind == kSeenDigits && Adjacent(t->previous.place, c)) {
        t->question = c;
        t->questionAfter = t->previous.place;
    }
    if (seen.kind != kSeenDash) t->lastSkippedEnd = EndOf(c);
    Advance(t, seen);
}

void NoteSeparator(NoteTracker *t, TextPlace c) {
    SeenCharacter seen = Seen(kSeenSeparator, c);
    seen.period = IsPeriod(t->text + c.offset, c.bytes);
    Arrive(t, Arriving(seen));
    Meaning(t, kSeenSeparator, c);
    Advance(t, seen);
}

void NoteCountMark(NoteTracker *t, TextPlace c, bool announces) {
    SeenCharacter seen = Seen(kSeenMark, c);
    seen.latin = KindOfCharacter(t->text + c.offset, c.bytes) == kCharLatinLetter;  // x, not *
    Arrive(t, Arriving(seen));
    if (seen.latin) TakeLatin(t, c, false, true, false, -1);
    if (seen.latin && announces) t->run.announces = true;
    DropMarkWord(t, c);
    t->meaningBeforeCount = t->lastMeaningAt;
    Meaning(t, kSeenMark, c);
    Advance(t, seen);
}

void NoteRangeMark(NoteTracker *t, TextPlace c, bool startsRange) {
    Arrival arrival = Arriving(Seen(kSeenMark, c));
    arrival.rangeMark = true;
    Arrive(t, arrival);
    t->lastMarkOffset = c.offset;
    if (startsRange) {
        SeenKind before = t->lastNonSpace;
        t->markOffset = c.offset;
        t->markTight = before == kSeenDigits || before == kSeenLetter || before == kSeenStart;
        t->markBehindWord = t->previous.kind == kSeenWord && Adjacent(t->previous.place, c);
        t->markWord = Adjacent(t->wordRun, c) ? t->wordRun : t->previous.place;
    }
    Meaning(t, kSeenMark, c);
    Advance(t, Seen(kSeenMark, c));
}

void NoteRangeCancelled(NoteTracker *t, TextPlace mark) {
    t->rangeCancelled = true;
    t->cancelledMark = mark;
}

void NoteLetter(NoteTracker *t, TextPlace c, int box) {
    bool cancels = t->rangeCancelled;
    SeenCharacter seen = Seen(kSeenLetter, c);
    seen.latin = true;
    Arrival arrival = Arriving(seen);
    arrival.item = true;
    Arrive(t, arrival);
    TakeLatin(t, c, true, false, IsLowerCaseLatin(t->text + c.offset, c.bytes), box);
    DropMarkWord(t, c);
    if (cancels) {  // decided when the letter's run ends: a word's letter says so itself
        t->rangeAtLetter = MakeNote(kNoteRangeEndsAtLetter, t->cancelledMark);
        t->rangeAtLetter.other = SpanOf(c);
        t->rangeAtLetter.letter = box;
        t->rangeAtLetterWaits = true;
    }
    t->lastBox = box;
    Meaning(t, kSeenLetter, c);
    Advance(t, seen);
}

void NoteOpen(NoteTracker *t, TextPlace c) {
    Arrive(t, CharacterArrives(kSeenOpen, c));
    t->meaningBeforeOpen = t->lastMeaning;
    t->meaningBeforeOpenAt = t->lastMeaningAt;
    Meaning(t, kSeenOpen, c);
    Advance(t, Seen(kSeenOpen, c));
}

void NoteClose(NoteTracker *t, TextPlace c, CloseReading reading) {
    bool closes = reading == kClosedGroup || reading == kClosedEmptyGroup;
    Arrive(t, CharacterArrives(closes ? kSeenClose : kSeenOther, c));
    if (reading == kClosedNothing) Keep(t, MakeNote(kNoteCloseWithoutGroup, c));
    if (reading == kClosedGroup) t->close = c;
    if (closes) {
        Meaning(t, kSeenClose, c);
    } else {
        t->lastSkippedEnd = EndOf(c);
    }
    Advance(t, Seen(closes ? kSeenClose : kSeenOther, c));
}

void NoteEnd(NoteTracker *t, TextPlace c, bool rangePending, TextPlace mark) {
    Arrival arrival = CharacterArrives(kSeenOther, c);
    arrival.item = true;
    Arrive(t, arrival);
    if (rangePending && t->lastSkippedEnd <= mark.offset) Keep(t, MakeNote(kNoteRangeWithoutEnd, mark));
}
