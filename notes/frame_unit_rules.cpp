// The notes on frames as other editors and players count them: F behind a number, a time code,
// and a number past the clip's end, which names a frame the same click appends.
#include "each_frame_fix.h"
#include "latin_runs.h"
#include "note_making.h"
#include "note_rules.h"
#include "rule_memo.h"
#include "word_matching.h"

#include "notes/note_characters.h"

namespace {

const int32_t kBoxF = 5;

// An F or f standing alone right behind a frame number or a range's end.
bool IsFrameF(const NoteContext &c, int32_t i) {
    if (!Is(c, i, kByteLetter) || BoxOf(c.tokens[i]) != kBoxF || IsLatin(c, i - 1) || IsLatin(c, i + 1))
        return false;
    return IsReading(c, i - 1, kReadFrame) || IsReading(c, i - 1, kReadRangeEnd);
}

// The range's end with an F behind it that a range from the F at i runs to; kNone if none.
int32_t FramesFRangeEnd(const NoteContext &c, int32_t i) {
    int32_t mark = NonSpaceFrom(c, i + 1);
    if (!IsReading(c, mark, kReadRangeBegun)) return kNone;
    int32_t end = Linked(c.tokens[mark].link);
    return end != kNone && Linked(c.tokens[end].link) == i && IsFrameF(c, end + 1) ? end : kNone;
}

}  // namespace

// 1F-10F, 10F: F for frames, as some editors write them, read as the box f.
void NoteFramesF(const NoteContext &c, int32_t i) {
    if (!IsFrameF(c, i)) return;
    int32_t number = i - 1;
    if (IsReading(c, number, kReadRangeEnd) && IsFrameF(c, Linked(c.tokens[number].link)))
        return;  // 1F's note
    if (!NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteFramesF, i);
    note.other = SpanOf(c, number);
    note.number = c.tokens[number].value;
    note.letter = kBoxF;
    int32_t end = FramesFRangeEnd(c, i);
    if (end != kNone) {  // both ends of a range: the text says frames
        note.shown = SpanOf(c, number, end + 1);
        note.fix = Replacement(SpanOf(c, i, end + 1), "-", SpanOf(c, end));
        // Sure where the second F takes no count that the range's end would then be read with
        // (1F-10F 5 counts F).
        note.fix.sure = c.tokens[end + 1].link == kNoToken;
    } else {  // 1f may mean the box f
        note.shown = SpanOf(c, number, i);
        note.fix = Replacement(note.text, "");
    }
    Keep(c, note);
}

// 1:00-1:02: minutes and seconds, whose frames the frame rate, which no text gives, would tell.
void NoteTimeCode(const NoteContext &c, int32_t i) {
    if (c.memo->timeCodeNoted || TokenBehindAnyOf(c, i, kColons) != i + 1) return;
    int32_t minutes = i - 1;
    int32_t seconds = i + 1;
    if (!Is(c, minutes, kByteDigit) || !Is(c, seconds, kByteDigit) || IsWordCharacter(c, minutes - 1)) return;
    if (CharactersOf(c, seconds) != 2) return;
    c.memo->timeCodeNoted = true;
    if (!NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteTimeCode, i);
    note.other = SpanOf(c, minutes, seconds);
    note.number = c.tokens[minutes].value;
    note.count = c.tokens[seconds].value;
    Keep(c, note);
}

// 2:250, 1:300: a colon between two numbers that can be no minutes and seconds, skipped; a
// range may be meant, as a spreadsheet or a print dialog writes one, or two frames.
void NoteColonNoTimeCode(const NoteContext &c, int32_t i) {
    if (TokenBehindAnyOf(c, i, kColons) != i + 1) return;
    int32_t from = i - 1;
    int32_t to = i + 1;
    if (!IsReading(c, from, kReadFrame) || !IsReading(c, to, kReadFrame) || IsWordCharacter(c, from - 1))
        return;
    if (CharactersOf(c, to) == 2) return;  // minutes and seconds: the time code's note
    if (!RangeChangesList(c.tokens[to].value, c.tokens[from].value) || !NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteColonNoTimeCode, i);
    note.item = SpanOf(c, from);
    note.other = SpanOf(c, to);
    note.shown = SpanOf(c, from, to);
    note.fix = Replacement(note.text, "-");
    Keep(c, note);
}

// 10-14を3コマずつ, 5を2枚ずつ, 1-24を3コマ打ち: each frame N times, an animation "on Ns", which
// reads N as a frame number. Sure where the words stand right behind what they repeat, with or
// without を: each frame with its count, for a range of 100 frames at most.
void NoteFramesEach(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || c.tokens[i].value < 1) return;
    int32_t unit = TokenBehindAnyOf(c, i + 1, kEachFrameUnits);
    if (unit == kNone) return;
    int32_t words = TokenBehindWord(c, unit, kEachWord);
    if (words == kNone && TokenBehindWord(c, i + 1, kOnNsUnit) == unit)
        words = TokenBehindWord(c, unit, kOnNsWord);
    if (words == kNone || !NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteFramesEach, i);
    note.other = SpanOf(c, i + 1, words - 1);
    note.number = c.tokens[i].value;
    note.shown = SpanOf(c, i, words - 1);
    ProposeEachFrameCounted(c, MeaningBefore(c, i), i, words - 1, note.number, &note);
    Keep(c, note);
}

// 100-103 on a clip of 100 frames: 101 names the copy that 100 made a moment before, so all
// four show picture 100. Once a text, at the number that appended the first such item.
void NoteNumberPastClip(const NoteContext &c, int32_t i) {
    if (c.clip < 0 || c.largest <= c.clip || !Is(c, i, kByteEnd)) return;  // most lists: the clip's frames
    // The add button keeps an item that names a frame existing when its copy is made: the
    // clip's, or a copy made before it in the same click.
    int32_t kept = 0;
    int32_t past = kNone;
    for (int32_t at = 0; at < c.listed; ++at) {
        int64_t number = c.list[at];
        if (number >= 1 && number <= c.clip) {
            ++kept;
        } else if (number >= 1 && number - 1 < int64_t(c.clip) + kept) {
            past = at;
            break;
        }
    }
    if (past == kNone) return;
    int32_t token = kNone;  // the last number or letter read before the item went in
    for (int32_t t = 0; t < c.count && c.tokens[t].listed <= past; ++t)
        if (Is(c, t, kByteDigit) || Is(c, t, kByteLetter)) token = t;
    if (token == kNone || !NoteWanted(c, token)) return;
    // The copy it names was made from a kept item before it, which is one of the clip's frames
    // and shows its own picture.
    int32_t source = c.list[past] - 1 - c.clip;  // among the kept items
    int32_t picture = 0;
    for (int32_t at = 0, seen = 0; at < past && picture == 0; ++at) {
        if (c.list[at] < 1 || c.list[at] > c.clip) continue;
        if (seen++ == source) picture = c.list[at];
    }
    ReadingNote note = MakeNote(c, kNoteNumberPastClip, token);
    note.number = c.list[past];
    note.count = picture;
    Keep(c, note);
}
