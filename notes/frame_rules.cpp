// The notes on frame numbers: one glued to a word, one that counts in words, one behind a kana
// typed for a letter, a dash or a ? typed for a range mark, or a group's ')'.
#include "frame_reading.h"
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"

namespace {

ReadingNote FrameNote(const NoteContext &c, ReadingNoteKind kind, int32_t frame, TextSpan other) {
    ReadingNote note = MakeNote(c, kind, frame);
    note.other = other;
    note.number = c.tokens[frame].value;
    note.shown = other.offset < note.text.offset ? Joined(other, note.text) : Joined(note.text, other);
    return note;
}

// How 2回 behind what it counts is written with x: the range or the group before the number,
// with nothing but spaces, skipped characters and one '(' between.
NoteReplacement CountWordFix(const NoteContext &c, int32_t frame, TextSpan *shown) {
    int32_t before = MeaningBefore(c, frame);
    bool opened = Is(c, before, kByteOpen);
    if (opened) before = MeaningBefore(c, before);
    int32_t n = c.tokens[frame].value;
    bool full = HasFlag(c, frame, kTokenGroupsFull);  // no bracket would open
    int32_t countWord = frame + 1;
    int32_t end = EndOfToken(c, countWord);
    if (opened &&
        (IsReading(c, countWord + 1, kReadClosedGroup) || IsReading(c, countWord + 1, kReadClosedEmpty)))
        end =
            EndOfToken(c, countWord + 1);  // the ')' closing the group opened before the number goes with it
    if (n < 1) return NoteReplacement{};
    if (IsReading(c, before, kReadRangeEnd) && RangeNameable(c, before) && !full) {
        TextSpan range = RangeSpan(c, before);
        TextSpan region = {range.offset, end - range.offset};
        *shown = region;
        return Replacement(region, "(", range, ")x", n);
    }
    bool same = !opened && n == 2 && HasFlag(c, before, kTokenSingleItem) && c.tokens[before].value == 2;
    if (IsReading(c, before, kReadClosedGroup) && !same) {
        TextSpan region = {EndOfToken(c, before), end - EndOfToken(c, before)};
        *shown = Joined(SpanOf(c, before), region);
        return Replacement(region, "x", TextSpan{0, 0}, "", n);
    }
    return NoteReplacement{};
}

}  // namespace

// カット1, v2, #1, No.1, 1話, 2回目: a frame number glued to a word, read as a frame number.
void NoteNumberInWord(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame)) return;
    FrameBehind behind = ReadBehindFrame(c, i);
    if (behind == kBehindCountWord) return;
    if (!FrameNoteStands(c, i)) return;
    TextSpan word;  // the word around the number, which the note names
    if (behind == kBehindOrdinal) {
        word = SpanOf(c, i + 1, i + 2);
    } else {
        FrameBefore before = ReadBeforeFrame(c, i);
        if (before == kBeforeKana || before == kBeforeBracket) return;
        if (before == kBeforeWord) {
            word = SpanOf(c, WordStart(c, i - 1), i - 1);
        } else if (before == kBeforeAbbreviation) {
            word = SpanOf(c, WordStart(c, i - 2), i - 1);
        } else if (behind == kBehindWord) {
            word = SpanOf(c, i + 1);
        } else {
            return;
        }
    }
    if (!NoteWanted(c, i)) return;
    ReadingNote note = FrameNote(c, kNoteNumberInWord, i, word);
    note.fix = Replacement(note.text, "");
    Keep(c, note);
}

// 1-10を2回, (1,2)を3回: a frame number that counts in words, read as a frame number.
void NoteCountInWords(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || ReadBehindFrame(c, i) != kBehindCountWord) return;
    if (!FrameNoteStands(c, i) || !NoteWanted(c, i)) return;
    ReadingNote note = FrameNote(c, kNoteCountInWords, i, SpanOf(c, i + 1));
    note.fix = CountWordFix(c, i, &note.shown);
    Keep(c, note);
}

// あ3: a kana typed for a or e in a kana mode, skipped, and the number read as a frame number.
void NoteKanaForLetter(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || CountWordBehind(ReadBehindFrame(c, i))) return;
    if (ReadBeforeFrame(c, i) != kBeforeKana || !FrameNoteStands(c, i) || !NoteWanted(c, i - 1)) return;
    ReadingNote note = MakeNote(c, kNoteKanaForLetter, i - 1);
    note.letter = KanaBox(c, i);
    note.shown = SpanOf(c, i - 1, i);
    const char letter[2] = {char('a' + note.letter), '\0'};
    note.fix = Replacement(note.text, letter);
    Keep(c, note);
}

// (1,2)3: a number right behind a group's ')', read as a frame number, not as its count.
void NoteNumberBehindBracket(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || CountWordBehind(ReadBehindFrame(c, i))) return;
    if (ReadBeforeFrame(c, i) != kBeforeBracket || !FrameNoteStands(c, i) || !NoteWanted(c, i)) return;
    ReadingNote note = FrameNote(c, kNoteNumberBehindBracket, i, SpanOf(c, i - 1));
    // A count below 2 repeats nothing, so no x makes the group repeat.
    if (note.number >= 2) note.fix = Replacement(TextSpan{note.text.offset, 0}, "x");
    Keep(c, note);
}

// 5、ー3: a dash where an item starts, which is no range mark there, before a frame number
// that a range would change.
void NoteDashNotRangeMark(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || !IsSkipped(c, i - 1, kSkippedDash)) return;
    int32_t before = NonSpaceBefore(c, i - 1);
    ByteClass kind = before == kNone ? kByteEnd : c.tokens[before].kind;
    if (kind != kByteEnd && kind != kByteSeparator && kind != kByteOpen && kind != kByteClose) return;
    if (!RangeChangesList(c.tokens[i].value, ItemValue(c, Linked(c.tokens[i].link)))) return;
    if (!NoteWanted(c, i - 1)) return;
    ReadingNote note = MakeNote(c, kNoteDashNotRangeMark, i - 1);
    note.shown = SpanOf(c, i - 1, i);
    note.fix = Replacement(note.text, "-");
    Keep(c, note);
}

// 1?5: a ? right between two numbers, which a pasted 〜 or − turns into.
void NoteQuestionMark(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || !IsSkipped(c, i - 1, kSkippedQuestion) || !Is(c, i - 2, kByteDigit))
        return;
    if (!RangeChangesList(c.tokens[i].value, ItemValue(c, Linked(c.tokens[i].link)))) return;
    if (!NoteWanted(c, i - 1)) return;
    ReadingNote note = MakeNote(c, kNoteQuestionMark, i - 1);
    note.shown = SpanOf(c, i - 2, i);
    note.fix = Replacement(note.text, "-");
    Keep(c, note);
}
