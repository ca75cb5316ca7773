#include "latin_runs.h"

#include "rule_memo.h"

#include "word_matching.h"

const LatinRun &LatinRunAt(const NoteContext &c, int32_t i) {
    LatinRun &run = c.memo->run;
    if (run.first <= i && i <= run.last) return run;  // read already
    const ReadToken *tokens = c.tokens;
    while (i > 0 && IsLatin(tokens[i - 1])) --i;  // the first token is never the end's
    run = LatinRun{};
    run.first = i;
    run.allLowerBoxes = true;
    for (; IsLatin(tokens[i]); ++i) {  // the end is no Latin letter
        const ReadToken &t = tokens[i];
        bool box = t.kind == kByteLetter;
        bool mark = t.kind == kByteCountMark;
        if (run.letters == 1) run.letterThenMark = c.tokens[i - 1].kind == kByteLetter && mark;
        ++run.letters;
        run.meaningful = run.meaningful || box || mark;
        run.hasBox = run.hasBox || box;
        run.announces = run.announces || (mark && t.reading == kReadAnnounced);
        run.allLowerBoxes = run.allLowerBoxes && box && (t.detail & kLetterUpperCase) == 0;
    }
    run.last = i - 1;
    // A particle is the sentence's, no word that the letters could be part of (5からa, aから15).
    run.gluedBefore = IsWordCharacter(c, run.first - 1) && !FrameWordBefore(c, run.first - 1);
    run.gluedAfter = IsWordCharacter(c, run.last + 1) && !FrameWordBehind(c, run.last + 1);
    run.digitBefore = Is(c, run.first - 1, kByteDigit);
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
