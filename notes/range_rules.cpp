// The notes on ranges: one whose end stands behind a word, one whose mark stands right behind
// a word, one without an end.
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"
#include "through_reading.h"
#include "word_matching.h"

#include "notes/note_characters.h"

namespace {

// Whether a word character stands right before the range's mark, and nothing was skipped
// after it: the range goes on from the number before the word.
bool MarkBehindWord(const NoteContext &c, int32_t end, int32_t mark) {
    if (!IsWordCharacter(c, mark - 1)) return false;
    for (int32_t i = mark + 1; i < end; ++i)
        if (c.tokens[i].kind == kByteOther) return false;
    return true;
}

int32_t MarksBetween(const NoteContext &c, int32_t mark, int32_t end) {
    int32_t marks = 1;
    for (int32_t i = mark + 1; i < end; ++i) marks += c.tokens[i].reading == kReadRangeGoesOn ? 1 : 0;
    return marks;
}

// A range whose end would be a frame number as the text was meant, unless a count waits for it
// (b-メ 5) or the range appends what the end alone would.
bool RangeMayNote(const NoteContext &c, int32_t end) {
    const ReadToken &t = c.tokens[end];
    return t.reading == kReadRangeEnd && (t.flags & kTokenCountWaits) == 0 &&
           RangeChangesList(t.value, ItemValue(c, Linked(t.link)));
}

ReadingNote RangeNote(const NoteContext &c, ReadingNoteKind kind, int32_t end, int32_t mark) {
    ReadingNote note = MakeNote(c, kind, mark);
    note.other = SpanOf(c, end);
    note.number = c.tokens[end].value;
    note.count = ItemValue(c, Linked(c.tokens[end].link));
    return note;
}

// Whether reading the number at token to as the end of a range from the letter at token from
// changes the list: a letter's value v, which to counts as typed, then v again to to's number n
// as a range. The same only where both append v alone (aから1 with a = 1).
bool LetterRangeChangesList(const NoteContext &c, int32_t from, int32_t to) {
    int32_t v = c.tokens[from].value;
    int32_t n = c.tokens[to].value;
    return !(n <= 1 && v == n);
}

// Whether a frame number behind token to, before the next letter or count mark, would be read as
// the count of a letter whose range runs to to: a letter's count waits behind its range (a-30 5),
// and behind the ranges that go on from it.
bool NumberTakesLettersCount(const NoteContext &c, int32_t to) {
    for (int32_t i = to + 1; i < c.count; ++i) {
        const ReadToken &t = c.tokens[i];
        if (t.kind == kByteLetter || t.kind == kByteCountMark) return false;
        if (t.reading == kReadFrame) return true;
    }
    return false;
}

// A number as the notes on "through" read it: its digits, or a letter, with the frame words round
// it (第10フレーム, 30コマ目), from its first token to its last; kNone where none stands there.
struct FramedNumber {
    int32_t number;
    int32_t first;
    int32_t last;
    bool framed;  // frame words stand round it
};

// The number that ends at token last, behind which frame units may stand (30コマ目), and 第 before it.
FramedNumber FramedBefore(const NoteContext &c, int32_t last) {
    int32_t number = last;
    for (int32_t unit;
         IsWordCharacter(c, number) && (unit = FirstTokenOfAnyOf(c, number, kFrameUnits)) != kNone;)
        number = unit - 1;
    if (!IsReading(c, number, kReadFrame) && !(number == last && Is(c, number, kByteLetter)))
        return FramedNumber{kNone, kNone, kNone, false};
    bool ordinal = number > 0 && FirstTokenOfWord(c, number - 1, kOrdinalPrefix) == number - 1;
    int32_t first = ordinal ? number - 1 : number;
    return FramedNumber{number, first, last, number != last || first != number};
}

// The number that starts at token first, behind 第 where it stands there, and the frame units
// behind it.
FramedNumber FramedBehind(const NoteContext &c, int32_t first) {
    int32_t number = TokenBehindWord(c, first, kOrdinalPrefix) == first + 1 ? first + 1 : first;
    if (!Is(c, number, kByteDigit)) return FramedNumber{kNone, first, first, false};
    int32_t last = number;
    for (int32_t behind; (behind = TokenBehindAnyOf(c, last + 1, kFrameUnits)) != kNone;) last = behind - 1;
    return FramedNumber{number, first, last, number != first || last != number};
}

// Whether frame units alone stand between the number at token from and token mark (30コマ目～45):
// a range from the number is meant.
bool FrameUnitsBetween(const NoteContext &c, int32_t from, int32_t mark) {
    FramedNumber number = FramedBefore(c, mark - 1);
    return from != kNone && number.number == from && number.last != from;
}

}  // namespace

// 1,3―メモ― 5, 1-10 -> 20: a range whose end stands behind characters other than spaces.
void NoteRangeAcrossWord(const NoteContext &c, int32_t i) {
    if (!RangeMayNote(c, i)) return;
    int32_t mark = Linked(c.tokens[i].with);
    if (!SkippedBetween(c, mark, i) || !NoteWanted(c, mark)) return;
    ReadingNote note = RangeNote(c, kNoteRangeAcrossWord, i, mark);
    note.shown = note.other;
    note.fix = Replacement(TextSpan{note.other.offset, 0}, ",");
    Keep(c, note);
}

// サビ-50-80: a range mark right behind a word, which goes on from the number before it.
void NoteRangeMarkBehindWord(const NoteContext &c, int32_t i) {
    if (!RangeMayNote(c, i)) return;
    int32_t mark = Linked(c.tokens[i].with);
    if (SkippedBetween(c, mark, i) || !MarkBehindWord(c, i, mark) || MarksBetween(c, mark, i) != 1) return;
    if (FrameUnitsBetween(c, Linked(c.tokens[i].link), mark)) return;  // 30コマ目～45: the range meant
    if (!NoteWanted(c, mark)) return;
    ReadingNote note = RangeNote(c, kNoteRangeMarkBehindWord, i, mark);
    note.item = SpanOf(c, WordStart(c, mark - 1), mark - 1);
    note.shown = SpanOf(c, mark, i);
    note.fix = Replacement(note.text, ",");
    Keep(c, note);
}

// 100-: a range mark with nothing but spaces behind it, at the end.
void NoteRangeWithoutEnd(const NoteContext &c, int32_t i) {
    int32_t mark = Linked(c.tokens[i].with);
    if (mark == kNone || SkippedBetween(c, mark, i) || !NoteWanted(c, mark)) return;
    Keep(c, MakeNote(c, kNoteRangeWithoutEnd, mark));
}

// 1-5 - 10-20: a range mark with a space on each side right behind a range, meant to part two
// ranges, which goes on from the first range's end instead.
void NoteRangeMarkBetweenRanges(const NoteContext &c, int32_t i) {
    if (!RangeMayNote(c, i)) return;
    int32_t mark = Linked(c.tokens[i].with);
    int32_t from = Linked(c.tokens[i].link);
    int32_t behind = mark + 1;
    if (behind < i && c.text[c.tokens[behind].offset] == '>') ++behind;  // 1-10 -> 20
    if (!IsReading(c, from, kReadRangeEnd) || NonSpaceBefore(c, mark) != from ||
        !Is(c, mark - 1, kByteSpace) || !Is(c, behind, kByteSpace) || SkippedBetween(c, mark, i))
        return;
    for (int32_t between = behind; between < i; ++between)  // spaces alone: a dash there is no item's
        if (!Is(c, between, kByteSpace)) return;
    if (!NoteWanted(c, mark)) return;
    ReadingNote note = RangeNote(c, kNoteRangeMarkBetweenRanges, i, mark);
    note.item = SpanOf(c, from);
    note.shown = SpanOf(c, from, i);
    note.fix = Replacement(SpanOf(c, from + 1, i - 1), ",");  // the spaces round the mark go with it
    // The end becomes a frame number, or a range's start: sure where the first range starts at a
    // frame number with nothing glued before it, whose ranges the text parts.
    int32_t start = Linked(c.tokens[from].link);
    note.fix.sure =
        IsReading(c, start, kReadFrame) && !Is(c, start - 1, kByteOther) && !IsLatin(c, start - 1);
    Keep(c, note);
}

// 5から15, 1..24, 10…20, 5→15, 2 ー 12, a ー 30, 30コマ目から45コマ目まで: "through" as a word
// or a sign, between two numbers or a letter and a number, which the language does not read;
// before a letter it makes no range (a range ends at a number). The text says "through": the
// range is sure where both numbers stand alike, bare or with frame words, which go with the word
// and まで behind the end (5から15まで, 第10フレームから第20フレームまで); a guess where one has them.
void NoteThroughInWords(const NoteContext &c, int32_t i) {
    int32_t end = ThroughEnd(c, i);
    // A ? right between two digits has a note of its own (1?5).
    bool between = Is(c, i - 1, kByteDigit) && Is(c, i + 1, kByteDigit);
    bool sign =
        end == kNone && (IsSkipped(c, i, kSkippedDash) || (IsSkipped(c, i, kSkippedQuestion) && !between));
    if (end == kNone && !sign) return;
    if (sign) end = i;  // a dash or a ? between numbers with frame words round them (30コマ目ー45コマ目)
    FramedNumber from = FramedBefore(c, NonSpaceBefore(c, i));
    FramedNumber to = FramedBehind(c, NonSpaceFrom(c, end + 1));
    bool fromLetter = Is(c, from.number, kByteLetter);
    bool toNumber = Is(c, to.number, kByteDigit);
    if (from.number == kNone || (to.number == kNone && !Is(c, to.first, kByteLetter))) return;
    if (sign && !from.framed && !to.framed) return;
    if (!toNumber) to = FramedNumber{to.first, to.first, to.first, false};
    // Where the range appends what the text does, nothing was missed: 1→2 is 1 2.
    if (toNumber && !(fromLetter ? LetterRangeChangesList(c, from.number, to.number)
                                 : RangeChangesList(c.tokens[to.number].value, c.tokens[from.number].value)))
        return;
    if (!NoteWanted(c, i)) return;
    ReadingNote note = MakeNote(c, kNoteThroughInWords, i);
    note.text = SpanOf(c, i, end);
    note.item = SpanOf(c, from.number);
    note.other = SpanOf(c, to.number);
    note.shown = SpanOf(c, from.first, to.last);
    if (!toNumber) {
        Keep(c, note);
        return;
    }
    int32_t until = TokenBehindWord(c, to.last + 1, kUntilWord);
    int32_t last = until == kNone ? to.last : until - 1;
    note.shown = SpanOf(c, from.first, last);
    if (from.first == from.number) {  // from behind the number's digits, spaces and frame words and all
        // A letter is given its own count where a number behind would take it instead (a ー 30 5).
        const char *mark = fromLetter && NumberTakesLettersCount(c, last) ? "1-" : "-";
        note.fix = Replacement(SpanOf(c, from.number + 1, last), mark, SpanOf(c, to.number));
    } else if (c.tokens[to.number].value > 0) {  // 第 before the first number goes too
        note.fix = Replacement(note.shown, "", SpanOf(c, from.number), "-", c.tokens[to.number].value);
    }
    note.fix.sure = from.framed == to.framed;
    Keep(c, note);
}

// The phrase of a "through": to a number, which makes a range, or to a letter, which does not.
int VariantOfThroughInWords(const char *text, const ReadingNote &note, NoteParts * /*parts*/) {
    return StartsWithDigit(text, note.other) ? kThroughToNumber : kThroughToLetter;
}
