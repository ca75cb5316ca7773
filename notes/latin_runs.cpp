/*
 * Gathers what a run of neighbouring Latin letters holds and what touches it, and decides from
 * that whether a count belongs to a word. ReadLatinRun keeps a single run in the memo that the
 * rules share, so a reference to it shows other data once a different run is read. CountedInWord
 * gets its run through that memo, and asks CountOfRun and CountRepeats only for a word without a
 * letter a to h.
 */
#include "latin_runs.h"

#include "rule_memo.h"

#include "word_matching.h"

const LatinRun &ReadLatinRun(const NoteContext &c, int32_t i) {
    const ReadToken *tokens = c.tokens;
    while (i > 0 && IsLatin(tokens[i - 1])) --i;  // the first token is never the end's
    int32_t first = i;
    bool meaningful = false, hasBox = false, announces = false, allLowerBoxes = true, letterThenMark = false;
    for (; IsLatin(tokens[i]); ++i) {  // the end is no Latin letter
        const ReadToken &t = tokens[i];
        bool box = t.kind == kByteLetter;
        bool mark = t.kind == kByteCountMark;
        // Looks at the first two letters alone, so axe sets it as well as ax; IsWord therefore
        // asks for a length of two too.
        if (i == first + 1) letterThenMark = tokens[first].kind == kByteLetter && mark;
        meaningful = meaningful || box || mark;
        hasBox = hasBox || box;
        announces = announces || (mark && t.reading == kReadAnnounced);
        allLowerBoxes = allLowerBoxes && box && (t.detail & kLetterUpperCase) == 0;
    }
    // Written field by field: the memo is read right after, a field at a time.
    LatinRun &run = c.memo->run;
    run.first = first;
    run.last = i - 1;
    run.letters = i - first;
    run.meaningful = meaningful;
    run.hasBox = hasBox;
    run.announces = announces;
    run.allLowerBoxes = allLowerBoxes;
    run.letterThenMark = letterThenMark;
    // A particle is the sentence's, no word that the letters could be part of (5からa, aから15).
    run.gluedBefore = IsWordCharacter(c, first - 1) && !FrameWordBefore(c, first - 1);
    run.gluedAfter = IsWordCharacter(c, i) && !FrameWordBehind(c, i);
    run.digitBefore = Is(c, first - 1, kByteDigit);
    return run;
}

int32_t CountOfRun(const NoteContext &c, const LatinRun &run) {
    if (!run.announces) return kNone;
    for (int32_t i = run.first; i <= run.last; ++i)
        if (c.tokens[i].link != kNoToken) return Linked(c.tokens[i].link);
    return kNone;
}

bool CountRepeats(const NoteContext &c, int32_t count) {
    const ReadToken &t = c.tokens[count];
    int32_t n = t.value;
    // 2x2 appends 2, 2, just as the second 2 would as a frame of its own, while 3x2 gives 3, 3 and
    // not 3, 2.
    if (t.reading == kReadValueCount) return n > 1 && !(n == 2 && ItemValue(c, Linked(t.link)) == 2);
    int32_t close = Linked(t.link);
    if (!IsReading(c, close, kReadClosedGroup)) return false;
    bool single = HasFlag(c, close, kTokenSingleItem) && c.tokens[close].value == n;
    return n > 1 && !(n == 2 && single);
}

bool CountedInWord(const NoteContext &c, int32_t announcer, int32_t count) {
    if (!IsLatin(c, announcer)) return false;
    const LatinRun &run = LatinRunAt(c, announcer);
    if (run.hasBox) return IsWord(run) || IsGluedLetter(run);
    return IsWord(run) && CountOfRun(c, run) == count && CountRepeats(c, count);
}
