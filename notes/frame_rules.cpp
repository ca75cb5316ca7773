// The notes on frame numbers: one glued to a word, one behind a kana typed for a letter, a dash
// or a ? typed for a range mark, or a group's ')'.
#include "frame_reading.h"
#include "note_making.h"
#include "note_rules.h"
#include "kanji_numerals.h"
#include "rule_memo.h"
#include "word_matching.h"

#include "notes/note_characters.h"

namespace {

ReadingNote FrameNote(const NoteContext &c, ReadingNoteKind kind, int32_t frame, TextSpan other) {
    ReadingNote note = MakeNote(c, kind, frame);
    note.other = other;
    note.number = c.tokens[frame].value;
    note.shown = other.offset < note.text.offset ? Joined(other, note.text) : Joined(note.text, other);
    return note;
}

// The word around a label's number, or no bytes where the number is no label's: one glued to a
// particle or a frame unit is a frame number as written (5から15, 10フレーム目).
TextSpan LabelWordAround(const NoteContext &c, int32_t i) {
    FrameBehind behind = ReadBehindFrame(c, i);
    if (behind == kBehindOrdinal) return SpanOf(c, i + 1, i + 2);  // 2回目: the second time
    if (behind == kBehindCountWord || behind == kBehindLatinWord) return TextSpan{0, 0};
    if (FrameWordBefore(c, i - 1) || FrameWordBehind(c, i + 1)) return TextSpan{0, 0};
    FrameBefore before = ReadBeforeFrame(c, i);
    if (before == kBeforeKana || before == kBeforeBracket) return TextSpan{0, 0};  // their own notes
    if (before == kBeforeWord) return SpanOf(c, WordStart(c, i - 1), i - 1);
    if (before == kBeforeAbbreviation) return SpanOf(c, WordStart(c, i - 2), i - 1);
    if (behind == kBehindWord) return SpanOf(c, i + 1, WordEnd(c, i + 1));
    return TextSpan{0, 0};
}

}  // namespace

// カット1, v2, #1, No.1, 1話, 2回目: a frame number glued to a word, read as a frame number.
void NoteNumberInWord(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || !FrameNoteStands(c, i)) return;
    TextSpan word = LabelWordAround(c, i);
    if (word.bytes == 0 || !NoteWanted(c, i)) return;
    ReadingNote note = FrameNote(c, kNoteNumberInWord, i, word);
    // A guess: a label's number. A count behind it would go to what stands before it instead.
    if (!HasFlag(c, i, kTokenCounted)) note.fix = Replacement(note.text, "");
    Keep(c, note);
}

// 24fps, 30p: a frame number glued before a Latin word, which reads its letters a to h too.
void NoteNumberBeforeLatinWord(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || ReadBehindFrame(c, i) != kBehindLatinWord) return;
    if (!FrameNoteStands(c, i) || !NoteWanted(c, i)) return;
    int32_t last = i + 1;
    while (IsLatin(c, last + 1)) ++last;
    ReadingNote note = FrameNote(c, kNoteNumberBeforeLatinWord, i, SpanOf(c, i + 1, last));
    bool counts = false;  // an x in the word counts what is left of it
    for (int32_t letter = i + 1; letter <= last; ++letter) counts = counts || Is(c, letter, kByteCountMark);
    if (!counts) note.fix = Replacement(note.shown, "");  // a guess: a label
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
    note.fix.sure = true;  // the kana is the letter typed in a kana mode, as nothing glued before says
    Keep(c, note);
}

// (1,2)3: a number right behind a group's ')', read as a frame number, not as its count.
void NoteNumberBehindBracket(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || CountWordBehind(ReadBehindFrame(c, i))) return;
    if (ReadBeforeFrame(c, i) != kBeforeBracket || !FrameNoteStands(c, i) || !NoteWanted(c, i)) return;
    ReadingNote note = FrameNote(c, kNoteNumberBehindBracket, i, SpanOf(c, i - 1));
    if (note.number >= 2) {  // a count below 2 repeats nothing, so no x makes the group repeat
        note.fix = Replacement(TextSpan{note.text.offset, 0}, "x");
        note.fix.sure = true;  // a number right behind a group's ')' is written where its count goes
    }
    Keep(c, note);
}

// 5、ー3: a dash where an item starts, which is no range mark there, before a frame number
// that starts no range (ー5-10 is a bullet) and that a range would change.
void NoteDashNotRangeMark(const NoteContext &c, int32_t i) {
    if (!IsReading(c, i, kReadFrame) || !IsSkipped(c, i - 1, kSkippedDash) || !FrameNoteStands(c, i)) return;
    int32_t before = NonSpaceBefore(c, i - 1);
    ByteClass kind = before == kNone ? kByteEnd : c.tokens[before].kind;
    if (kind != kByteEnd && kind != kByteSeparator && kind != kByteOpen && kind != kByteClose) return;
    if (!RangeChangesList(c.tokens[i].value, ItemValue(c, Linked(c.tokens[i].link)))) return;
    if (!NoteWanted(c, i - 1)) return;
    ReadingNote note = MakeNote(c, kNoteDashNotRangeMark, i - 1);
    note.shown = SpanOf(c, i - 1, i);
    note.fix = Replacement(note.text, "-");  // a guess: it changes the list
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
    // The numbers become a range: sure from a frame number with nothing glued before it.
    note.fix.sure = IsReading(c, i - 2, kReadFrame) && !Is(c, i - 3, kByteOther) &&
                    !Is(c, i - 3, kByteClose) && !IsLatin(c, i - 3);
    Keep(c, note);
}

namespace {

// The last token of the kanji numeral that starts at token i where it stands as a frame number:
// all numeral characters there, apart from digits, Latin letters, words (三つ, 十分, 第三話) and 回 or 倍
// behind (a count), but for a particle or a frame unit round it (三から五, 三枚, 第三フレーム); kNone.
int32_t FrameNumeralAt(const NoteContext &c, int32_t i) {
    if (!IsKanjiNumeralToken(c, i) || IsKanjiNumeralToken(c, i - 1)) return kNone;
    int32_t value = 0;
    int32_t bytes = KanjiNumeralAt(BytesOf(c, i), c.tokens[c.count - 1].offset - c.tokens[i].offset, &value);
    if (bytes == 0) return kNone;
    int32_t last = i;
    while (EndOfToken(c, last) < c.tokens[i].offset + bytes) ++last;
    bool ordinal = i > 0 && FirstTokenOfWord(c, i - 1, kOrdinalPrefix) == i - 1;
    bool apartBefore = !Is(c, i - 1, kByteDigit) && !IsLatin(c, i - 1) &&
                       (!IsWordCharacter(c, i - 1) || FrameWordBefore(c, i - 1) || ordinal);
    bool apartBehind = !Is(c, last + 1, kByteDigit) && !IsLatin(c, last + 1) &&
                       !IsSkipped(c, last + 1, kSkippedCountWord) &&
                       (!IsWordCharacter(c, last + 1) || FrameWordBehind(c, last + 1));
    return apartBefore && apartBehind ? last : kNone;
}

}  // namespace

// 百二十から百五十, 三、五、七: kanji numerals where frame numbers were meant, skipped. Once a text,
// at the first, with the digits for all of them: sure where the text holds nothing but them, words
// for "through", range marks, separators and spaces.
void NoteKanjiNumerals(const NoteContext &c, int32_t i) {
    if (c.memo->kanjiNumeralNoted) return;
    int32_t last = FrameNumeralAt(c, i);
    if (last == kNone) return;
    c.memo->kanjiNumeralNoted = true;
    if (!NoteWanted(c, i)) return;
    int32_t lastNumeral = last;  // the last numeral standing as a frame number
    bool plain = true;           // and nothing but those other words, marks and spaces
    for (int32_t t = 0; t < c.count - 1;) {
        int32_t numeral = FrameNumeralAt(c, t);
        if (numeral != kNone) {
            if (numeral > lastNumeral) lastNumeral = numeral;
            t = numeral + 1;
            continue;
        }
        ByteClass kind = c.tokens[t].kind;
        int32_t word = TokenBehindAnyOf(c, t, kThroughWords);
        if (word == kNone) word = TokenBehindWord(c, t, kUntilWord);
        if (word != kNone) {
            t = word;
            continue;
        }
        plain = plain && (kind == kByteSpace || kind == kByteSeparator || kind == kByteRangeMark);
        ++t;
    }
    int32_t until = TokenBehindWord(c, lastNumeral + 1, kUntilWord);  // 三から五まで: まで goes too
    ReadingNote note = MakeNote(c, kNoteKanjiNumerals, i);
    note.text = SpanOf(c, i, last);
    note.shown = SpanOf(c, i, until == kNone ? lastNumeral : until - 1);
    note.fix = NumeralsInDigits(note.shown, note.shown);
    note.fix.sure = plain;
    Keep(c, note);
}
