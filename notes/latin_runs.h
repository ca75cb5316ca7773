// Runs of Latin letters, which may be a word (ED, fade, Take, Mix) or a letter alone: what the
// word rules and the count rules read of them. Internal to the notes.
#pragma once

#include <stdint.h>

#include "latin_run.h"
#include "record_view.h"
#include "rule_memo.h"

// Whether token i starts a run: it is Latin, and the token before is not.
inline bool StartsLatinRun(const NoteContext &c, int32_t i) { return IsLatin(c, i) && !IsLatin(c, i - 1); }

// The run that token i, a Latin letter, belongs to, read anew into the rules' memo.
const LatinRun &ReadLatinRun(const NoteContext &c, int32_t i);

// The run that token i, a Latin letter, belongs to: valid until the next run is read. The rule
// of a word's count asks for the run that the word's rule has just read.
inline const LatinRun &LatinRunAt(const NoteContext &c, int32_t i) {
    const LatinRun &run = c.memo->run;
    return run.first <= i && i <= run.last ? run : ReadLatinRun(c, i);
}

// Two letters or more with a meaning: ED, Take, Mix, and not ax (a letter and its count mark)
// nor ab (two lower-case letters a to h standing alone, the boxes themselves).
inline bool IsWord(const LatinRun &run) {
    bool glued = run.gluedBefore || run.gluedAfter;
    return run.letters >= 2 && run.meaningful && !(run.letters == 2 && run.letterThenMark) &&
           !(run.letters == 2 && run.allLowerBoxes && !glued);
}

// One letter a to h glued to a word of kana or kanji before or behind it (Aメロ).
inline bool IsGluedLetter(const LatinRun &run) {
    return run.letters == 1 && run.hasBox && (run.gluedBefore || run.gluedAfter);
}

// Whether taking the run away would join the digits on either side into one number (1ab2).
inline bool JoinsDigits(const NoteContext &c, const LatinRun &run) {
    return run.digitBefore && Is(c, run.last + 1, kByteDigit);
}

// The count that a word's x announced, which the word's note waits for: kNone where no x of
// the run announced one.
int32_t CountOfRun(const NoteContext &c, const LatinRun &run);

// Whether the count repeats other than the number itself would as a frame: (2)x2 does not.
bool CountRepeats(const NoteContext &c, int32_t count);

// Whether the count at token count, announced by token announcer, is a word's own: the
// word's note says what it does (ED 100, Mix 5, Aメロ3).
bool CountedInWord(const NoteContext &c, int32_t announcer, int32_t count);
