// A count in words behind what it repeats: 1-10を2回, 5を3回, (1,2)を3回, 10-12を三回. The
// number before 回 or 倍 is read as a frame number, and kanji numerals are skipped.
#include "each_frame_fix.h"
#include "frame_reading.h"
#include "note_making.h"
#include "note_rules.h"
#include "range_reading.h"
#include "rule_memo.h"
#include "word_matching.h"

#include "notes/note_characters.h"

namespace {

// What the count repeats: the range, the group or the number right before the count, with
// nothing but spaces, skipped characters and one '(' between.
struct Repeated {
    int32_t item;  // the range's end, the group's ')' or the number; kNone
    bool opened;   // a '(' stands between, which a ')' behind the count word closes
    bool only;     // and nothing with a meaning stands before it from the text's start
};

Repeated RepeatedBefore(const NoteContext &c, int32_t first) {
    Repeated r = {LastMeaningBefore(c, first), false, false};
    if (Is(c, r.item, kByteOpen)) {
        r.opened = true;
        r.item = MeaningBefore(c, r.item);
    }
    int32_t start = r.item;
    if (IsReading(c, r.item, kReadRangeEnd)) start = RangeStartToken(c, r.item);
    if (IsReading(c, r.item, kReadClosedGroup)) start = Linked(c.tokens[r.item].link);
    r.only = start != kNone && NoMeaningBefore(c, start);
    return r;
}

// 1-3を2回ずつ: each frame that many times, which the fix writes each with its count; sure right
// behind what it repeats, with or without を, as the notes on 3コマずつ are. Nothing may be glued
// behind ずつ, which would stand behind the last count's digits.
void EachFrameFix(const NoteContext &c, int32_t first, int32_t each, int32_t n, const Repeated &r,
                  ReadingNote *note) {
    int32_t behind = each + 1;
    bool gluedBehind = Is(c, behind, kByteOther) || Is(c, behind, kByteDigit) || IsLatin(c, behind);
    if (r.opened || gluedBehind) return;
    ProposeEachFrameCounted(c, r.item, first, each, n, note);
}

// How the count in words is written with x, in *note's fix, and whether the text says so.
void CountWordFix(const NoteContext &c, int32_t first, int32_t word, int32_t n, ReadingNote *note) {
    if (n < 1) return;
    Repeated r = RepeatedBefore(c, first);
    int32_t each = TokenBehindWord(c, word + 1, kEachWord);  // ずつ: every frame that many times
    if (each != kNone) {
        EachFrameFix(c, first, each - 1, n, r, note);
        return;
    }
    int32_t end = EndOfToken(c, word);
    if (r.opened) {  // the ')' closing the group opened before the number goes with it
        if (!IsReading(c, word + 1, kReadClosedGroup) && !IsReading(c, word + 1, kReadClosedEmpty))
            return;  // one further on would then close nothing, or another group
        end = EndOfToken(c, word + 1);
    }
    int32_t number = IsReading(c, first, kReadFrame) ? first : r.item;  // read when brackets were
    bool full = HasFlag(c, number, kTokenGroupsFull);                   // so many that no more open
    // A range that appended nothing (~0 from the initial 0) repeats nothing, and one that
    // appended a single 2 appends twice what 2 2 does (2-2を2回).
    bool range = false;
    if (IsReading(c, r.item, kReadRangeEnd) && RangeNameable(c, r.item)) {
        int32_t from = c.tokens[RangeStartToken(c, r.item)].listed;
        int32_t appended = c.tokens[r.item + 1].listed - from;
        range = appended > 0 && !(appended == 1 && n == 2 && from < c.listed && c.list[from] == 2);
    }
    if (range && !full) {
        TextSpan span = RangeSpan(c, r.item);
        note->shown = TextSpan{span.offset, end - span.offset};
        note->fix = Replacement(note->shown, "(", span, ")x", n);
    } else if (IsReading(c, r.item, kReadClosedGroup) &&
               !(n == 2 && HasFlag(c, r.item, kTokenSingleItem) && c.tokens[r.item].value == 2)) {
        TextSpan region = {EndOfToken(c, r.item), end - EndOfToken(c, r.item)};
        note->shown = Joined(SpanOf(c, r.item), region);
        note->fix = Replacement(region, "x", TextSpan{0, 0}, "", n);
    } else if (IsReading(c, r.item, kReadFrame) && !r.opened && !(n == 2 && c.tokens[r.item].value == 2)) {
        note->shown = TextSpan{c.tokens[r.item].offset, end - c.tokens[r.item].offset};
        note->fix = Replacement(note->shown, "", SpanOf(c, r.item), "x", n);
    } else {
        return;
    }
    // 倍 behind a range may mean every frame that many times.
    bool fold = TokenBehindWord(c, word, kFoldWord) != kNone && range;
    // What the fix writes first must stand apart from a word before it, as the particle behind
    // it, which the fix takes away, no longer says the number is a frame number.
    int32_t start = range ? RangeStartToken(c, r.item) : r.item;
    bool glued =
        note->fix.head[0] != 'x' && start > 0 && (Is(c, start - 1, kByteOther) || IsLatin(c, start - 1));
    // A dash right behind would then stand behind the count's digits, and read as a range mark.
    int32_t behind = word + 1;
    while (behind < c.count && c.tokens[behind].offset < end) ++behind;
    // What is glued behind the count word would stand behind the count's digits: a dash would be
    // a range mark, digits would join them, a ? or a letter would have notes of their own.
    bool gluedBehind = Is(c, behind, kByteOther) || Is(c, behind, kByteDigit) || IsLatin(c, behind);
    if (gluedBehind) {  // then the fix would change what stands behind too: 0T1回‐2 appends 0 1 2 either way
        note->fix = NoteReplacement{};
        note->shown = Joined(note->text, note->other);
        return;
    }
    // A count still announced before kanji numerals would take the x's count (b．)あ三回 9.
    int32_t announcer = AnnouncerBefore(c, first);
    bool pending = announcer != kNone &&
                   (c.tokens[announcer].link == kNoToken || Linked(c.tokens[announcer].link) > first);
    // Between what it repeats and the number, only spaces, kana and kanji (を) and the '(' of the
    // count, which the fix takes away: the particle says that the number counts what it follows.
    bool particles = true;
    for (int32_t t = r.item + 1; t < first && particles; ++t)
        particles = Is(c, t, kByteSpace) || Is(c, t, kByteOpen) || IsSkipped(c, t, kSkippedKana) ||
                    IsSkipped(c, t, kSkippedKanji);
    note->fix.sure = r.only && !fold && !glued && !pending && particles;
}

}  // namespace

void NoteCountInWords(const NoteContext &c, int32_t i) {
    if (!IsSkipped(c, i, kSkippedCountWord)) return;
    int32_t first = i - 1;  // the frame number, or the kanji numeral's first character
    int32_t n = 0;
    if (IsReading(c, first, kReadFrame)) {
        if (ReadBehindFrame(c, first) != kBehindCountWord || !FrameNoteStands(c, first)) return;  // 2回目
        n = c.tokens[first].value;
    } else {
        n = KanjiNumeralBefore(c, i - 1, &first);
        // 第三回, 再三回: kanji around make a word; a particle before is the sentence's (を三回).
        if (n == 0 || Is(c, first - 1, kByteDigit) || IsSkipped(c, first - 1, kSkippedKanji) ||
            IsSkipped(c, first - 1, kSkippedCountWord))
            return;
    }
    if (!NoteWanted(c, first)) return;
    ReadingNote note = MakeNote(c, kNoteCountInWords, first);
    note.text = SpanOf(c, first, i - 1);
    note.other = SpanOf(c, i);
    note.number = n;
    note.shown = Joined(note.text, note.other);
    CountWordFix(c, first, i, n, &note);
    Keep(c, note);
}

// The phrase of a count in words: behind digits or kanji numerals, and what its fix repeats.
int VariantOfCountInWords(const char *text, const ReadingNote &note, NoteParts * /*parts*/) {
    int variant = kCountWordsNoFix;
    if (note.fix.proposed) {
        variant = note.fix.form == kEachFrameCounted ? kCountWordsEach
                  : note.fix.head[0] == '('          ? kCountWordsRange
                  : note.fix.head[0] == 'x'          ? kCountWordsGroup
                                                     : kCountWordsNumber;
    }
    return StartsWithDigit(text, note.text) ? variant : variant + kKanjiCountRange;
}
