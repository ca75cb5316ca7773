// The notes on characters: where a word, a kana, a dash or a ? stands, and runs of Latin letters.
#include "note_tracker.h"

#include "cp932_chars.h"
#include "note_making.h"
#include "tracker_steps.h"

namespace {

// A Latin letter of either width joins the run before it or starts one: a letter a to h is the
// box's (box 0 to 7, else -1), an x a count mark.
void TakeLatin(NoteTracker *t, TextPlace c, bool isMark, int32_t box) {
    LatinRun *run = &t->run;
    bool isBox = box >= 0;
    bool lowerBox = isBox && IsLowerCaseLatin(t->text + c.offset, c.bytes);
    if (t->inRun && Adjacent(run->place, c)) {
        run->letterThenMark = run->letters == 1 && run->box >= 0 && isMark;
        run->place.bytes = EndOf(c) - run->place.offset;
        ++run->letters;
        run->meaningful = run->meaningful || isBox || isMark;
        run->hasBox = run->hasBox || isBox;
        run->allLowerBoxes = run->allLowerBoxes && lowerBox;
        UpdateWaits(t);
        return;
    }
    *run = LatinRun{};
    run->place = c;
    run->letters = 1;
    run->meaningful = isBox || isMark;
    run->hasBox = isBox;
    run->allLowerBoxes = lowerBox;
    run->gluedBefore = t->skipped.word && Adjacent(t->skipped.place, c);
    run->digitBefore = t->places->meaningClass == kByteDigit && t->places->meaningEnd == c.offset;
    run->box = box;
    t->inRun = true;
    UpdateWaits(t);
}

// A count announced elsewhere: the x of a word waiting for its count announces nothing now.
void DropMarkWord(NoteTracker *t, TextPlace announcer) {
    if (t->markWordWaits && !Inside(t->markWordNote.text, announcer)) t->markWordWaits = false;
}

// How a skipped character stands among words: the long vowel ー and ｰ belong to the kana before
// them; elsewhere they, like ― and ‐, are dashes.
SkippedCharacter SkippedAt(const NoteTracker *t, TextPlace c) {
    const char *at = t->text + c.offset;
    CharacterKind kind = KindOfCharacter(at, c.bytes);
    bool behindKana = t->skipped.kana && Adjacent(t->skipped.place, c);
    bool latin = kind == kCharLatinLetter;
    bool kana = kind == kCharKana || (kind == kCharLongVowel && behindKana);
    bool word = latin || kana || kind == kCharWordSign;
    bool dash = (kind == kCharLongVowel && !behindKana) || (kind == kCharOther && IsDash(at, c.bytes));
    return SkippedCharacter{c, word, kana, latin, dash};
}

}  // namespace

void StartNotes(NoteTracker *t, const char *text, const int32_t *values, const ReadPlaces *places,
                ReadingNotes *notes) {
    *t = NoteTracker{};
    t->notes = notes;
    t->text = text;
    t->values = values;
    t->places = places;
    t->beforeEnd = -1;
    t->latinEnd = -4;  // no period's place
    t->wordEnd = -1;
    t->loneLeadEnd = -1;
    t->kanaBox = -1;
    t->lastBox = -1;
    notes->kept = 0;
    notes->total = 0;
}

void Keep(NoteTracker *t, const ReadingNote &note) {
    AddNote(t->notes, note, t->loneLeadEnd >= 0 && note.fix.replaced.offset >= t->loneLeadEnd);
}

void Settle(NoteTracker *t, const Arrival &next) {
    bool wordWaited = t->wordWaits;  // not the word that next ends
    if (t->letterWaits && !(next.word && Adjacent(t->wordRun, next.place))) {
        t->letterWaits = false;  // Aメロ: the word behind the letter is read to its end
        t->letterNote.other = SpanOf(t->wordRun);
        Keep(t, t->letterNote);
    }
    if (t->inRun && !(next.latin && Adjacent(t->run.place, next.place))) EndRun(t, next);
    if (t->frame.waiting) FollowFrame(t, next);
    if (wordWaited) FollowWord(t, next);
    UpdateWaits(t);
}

// A character without meaning: a word's, a decoration's, a kana typed for a letter, a dash
// typed for a range mark, a ? that a pasted 〜 turned into.
void NoteSkipped(NoteTracker *t, TextPlace c) {
    const char *at = t->text + c.offset;
    if (c.bytes == 1 && IsLeadByte(static_cast<unsigned char>(*at)) && t->loneLeadEnd < 0)
        t->loneLeadEnd = EndOf(c);
    SkippedCharacter s = SkippedAt(t, c);
    const ItemRead &item = t->places->lastItem;
    bool behindFrame = item.kind == kItemFrame && Adjacent(item.place, c);
    if (s.word && behindFrame && !t->frame.waiting) GlueFrame(t);  // カット1話, 1話: a word right behind
    Arrival arrival = Arriving(kEventSkipped, c);
    arrival.latin = s.latin;
    arrival.word = s.word;
    Arrive(t, arrival);
    if (s.latin) TakeLatin(t, c, false, -1);

    bool behindWord = t->skipped.word && Adjacent(t->skipped.place, c);
    int32_t box = KanaLetterBox(at, c.bytes);
    if (box >= 0 && !behindWord) {
        t->kanaBox = box;
        t->kana = c;
    }
    ByteClass before = t->places->lastNonSpace;  // a dash that starts the text or an item
    if (s.dash &&
        (before == kByteEnd || before == kByteSeparator || before == kByteOpen || before == kByteClose))
        t->dash = c;
    const ReadPlaces *r = t->places;
    bool behindNumber = r->meaningClass == kByteDigit && r->meaningEnd == c.offset;
    if (KindOfCharacter(at, c.bytes) == kCharQuestionMark && behindNumber) {
        t->question = c;
        t->questionAfter = r->digits;
    }
    if (s.word) {
        t->wordRun = behindWord && Adjacent(t->wordRun, c)
                         ? TextPlace{t->wordRun.character, t->wordRun.offset, EndOf(c) - t->wordRun.offset}
                         : c;
        t->wordEnd = EndOf(c);
    }
    if (s.latin) t->latinEnd = EndOf(c);
    t->beforeEnd = EndOf(c);  // a number right behind may be a kana's, dash's, ?'s or word's
    if (!s.dash) t->skippedEnd = EndOf(c);
    t->skipped = s;
}

void NoteCountMark(NoteTracker *t, TextPlace c, bool announces) {
    Arrival arrival = Arriving(kEventCountMark, c);
    arrival.latin = KindOfCharacter(t->text + c.offset, c.bytes) == kCharLatinLetter;  // x, not *
    Arrive(t, arrival);
    if (arrival.latin) {
        TakeLatin(t, c, true, -1);
        if (announces) t->run.announces = true;
    }
    DropMarkWord(t, c);
}

void NoteRangeCancelled(NoteTracker *t) {
    t->rangeCancelled = true;
    t->cancelledMark = t->places->rangeMark;
}

void NoteLetter(NoteTracker *t, TextPlace c, int box) {
    bool cancels = t->rangeCancelled;
    t->rangeCancelled = false;
    Arrival arrival = Arriving(kEventLetter, c);
    arrival.latin = true;
    Arrive(t, arrival);  // an item, which a frame number's note may wait for
    TakeLatin(t, c, false, box);
    DropMarkWord(t, c);
    if (cancels) {  // decided when the letter's run ends: a word's letter says so itself
        t->rangeAtLetter = MakeNote(kNoteRangeEndsAtLetter, t->cancelledMark);
        t->rangeAtLetter.other = SpanOf(c);
        t->rangeAtLetter.letter = box;
        t->rangeAtLetterWaits = true;
    }
    t->lastBox = box;
}

void NoteCloseWaited(NoteTracker *t, TextPlace c, CloseReading reading) {
    Arrival arrival = Arriving(kEventClose, c);
    arrival.closes = reading == kClosedGroup || reading == kClosedEmptyGroup;
    Arrive(t, arrival);
    if (reading == kClosedNothing) Keep(t, MakeNote(kNoteCloseWithoutGroup, c));
    if (reading == kClosedGroup) {
        t->close = c;
        t->beforeEnd = EndOf(c);  // a number right behind may be a frame number, not its count
    }
    if (!arrival.closes) t->skippedEnd = EndOf(c);
}

void NoteEnd(NoteTracker *t, TextPlace c, bool rangePending) {
    Arrive(t, Arriving(kEventEnd, c));
    TextPlace mark = t->places->rangeMark;
    if (rangePending && t->skippedEnd <= mark.offset) Keep(t, MakeNote(kNoteRangeWithoutEnd, mark));
}
