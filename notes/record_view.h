// How the rules read the parser's record: a token, its neighbours and the tokens it links to.
// Internal to the notes.
#pragma once

#include <stdint.h>

#include "pattern/cp932_chars.h"
#include "pattern/pattern.h"
#include "reading_note.h"

struct RuleMemo;

// What every rule reads: the text, what the parser read of it, the boxes' values.
struct NoteContext {
    const char *text;
    const ReadToken *tokens;
    int32_t count;  // tokens[0 .. count - 1], the last the end
    const VariableValues *values;
    int32_t loneLeadEnd;  // where the first lead byte without its second byte ends; -1: none
    ReadingNotes *notes;
    RuleMemo *memo;       // what the rules remember between their calls
    const int32_t *list;  // what the parser appended: list[0 .. listed - 1]
    int32_t listed;
    int32_t clip;     // the length of the clip appended to, or kClipNotKnown
    int32_t largest;  // no item of the list is larger (ReadingRecord::largest)
};

const int32_t kNone = -1;  // no token: before the text's start, or a link to nothing

inline int32_t Linked(uint16_t link) { return link == kNoToken ? kNone : int32_t(link); }

inline const ReadToken &TokenOf(const NoteContext &c, int32_t i) { return c.tokens[i]; }

inline int32_t EndOfToken(const NoteContext &c, int32_t i) {
    return i + 1 < c.count ? c.tokens[i + 1].offset : c.tokens[i].offset;
}

// The characters of token i, as the panel counts them: one, but for a number's digits, each one.
inline int32_t CharactersOf(const NoteContext &c, int32_t i) {
    if (c.tokens[i].kind != kByteDigit) return 1;
    int32_t characters = 0;
    for (int32_t at = c.tokens[i].offset, end = EndOfToken(c, i); at < end; at += CharBytes(c.text + at))
        ++characters;
    return characters;
}

inline TextSpan SpanOf(const NoteContext &c, int32_t i) {
    return TextSpan{c.tokens[i].offset, EndOfToken(c, i) - c.tokens[i].offset};
}

// From the start of token first to the end of token last.
inline TextSpan SpanOf(const NoteContext &c, int32_t first, int32_t last) {
    return TextSpan{c.tokens[first].offset, EndOfToken(c, last) - c.tokens[first].offset};
}

// From the start of first to the end of last.
inline TextSpan Joined(TextSpan first, TextSpan last) {
    return TextSpan{first.offset, EndOf(last) - first.offset};
}

inline const char *BytesOf(const NoteContext &c, int32_t i) { return c.text + c.tokens[i].offset; }

inline bool Is(const NoteContext &c, int32_t i, ByteClass kind) {
    return i >= 0 && i < c.count && c.tokens[i].kind == kind;
}

inline bool IsReading(const NoteContext &c, int32_t i, TokenReading reading) {
    return i >= 0 && i < c.count && c.tokens[i].reading == reading;
}

inline bool HasFlag(const NoteContext &c, int32_t i, unsigned char flag) {
    return i >= 0 && (c.tokens[i].flags & flag) != 0;
}

inline bool IsSkipped(const NoteContext &c, int32_t i, SkippedKind kind) {
    return Is(c, i, kByteOther) && c.tokens[i].detail == kind;
}

// A skipped character that words are made of: a Latin letter, kana, kanji.
inline bool IsWordCharacter(const NoteContext &c, int32_t i) {
    if (!Is(c, i, kByteOther)) return false;
    unsigned char kind = c.tokens[i].detail;
    return kind == kSkippedLatin || kind == kSkippedKana || kind == kSkippedKanji ||
           kind == kSkippedCountWord;
}

// A Latin letter of either width: a letter a to h, a count mark x, or a skipped one.
inline bool IsLatin(const ReadToken &t) {
    return t.kind == kByteLetter || (t.kind == kByteCountMark && t.detail == kMarkLatin) ||
           (t.kind == kByteOther && t.detail == kSkippedLatin);
}

inline bool IsLatin(const NoteContext &c, int32_t i) { return i >= 0 && i < c.count && IsLatin(c.tokens[i]); }

// Whether a number at token i is glued to what stands right before it, which it would be read
// with: a word's character, a group's ')', or a Latin letter and a period (No.1).
inline bool GluedBefore(const NoteContext &c, int32_t i) {
    return Is(c, i - 1, kByteOther) || Is(c, i - 1, kByteClose) ||
           (Is(c, i - 1, kByteSeparator) && Is(c, i - 2, kByteOther));
}

// Whether a word's character or a Latin letter is glued right behind token i.
inline bool GluedBehind(const NoteContext &c, int32_t i) {
    return Is(c, i + 1, kByteOther) || IsLatin(c, i + 1);
}

// The box of a letter a to h.
inline int32_t BoxOf(const ReadToken &letter) { return letter.detail & kLetterBoxBits; }

// Whether a token has a meaning that the tokens behind it read as what stands before them:
// not a space, a skipped character, or a ')' that closed nothing.
inline bool HasMeaning(const ReadToken &t) {
    return t.kind != kByteSpace && t.kind != kByteOther &&
           !(t.kind == kByteClose && (t.reading == kReadClosedNothing || t.reading == kReadCloseIgnored));
}

// The last token before i with a meaning, kNone at the text's start. It scans back over the
// tokens without one, which stand between two with a meaning, so the rules that ask for it at a
// token of their own scan each stretch once.
inline int32_t MeaningBefore(const NoteContext &c, int32_t i) {
    for (--i; i >= 0; --i)
        if (HasMeaning(c.tokens[i])) return i;
    return kNone;
}

// The last token before i that is no space, kNone at the text's start.
inline int32_t NonSpaceBefore(const NoteContext &c, int32_t i) {
    for (--i; i >= 0 && c.tokens[i].kind == kByteSpace; --i) {
    }
    return i;
}

// Token i, or the first behind it that is no space.
inline int32_t NonSpaceFrom(const NoteContext &c, int32_t i) {
    while (Is(c, i, kByteSpace)) ++i;
    return i;
}

// Whether a character was skipped after token from and before token to that is no dash, or a
// ')' closed nothing there: the two do not stand together as typed. A '>' right behind a range
// mark makes an arrow with it, a range mark too (3->9).
inline bool SkippedBetween(const NoteContext &c, int32_t from, int32_t to) {
    int32_t i = from + 1;
    if (Is(c, from, kByteRangeMark) && i < to && c.text[c.tokens[i].offset] == '>') ++i;
    for (; i < to; ++i) {
        const ReadToken &t = c.tokens[i];
        if (t.kind == kByteOther && t.detail != kSkippedDash) return true;
        if (t.kind == kByteClose && (t.reading == kReadClosedNothing || t.reading == kReadCloseIgnored))
            return true;
    }
    return false;
}

// The first and the last token of the run of word characters that token i belongs to.
inline int32_t WordStart(const NoteContext &c, int32_t i) {
    while (IsWordCharacter(c, i - 1)) --i;
    return i;
}

inline int32_t WordEnd(const NoteContext &c, int32_t i) {
    while (IsWordCharacter(c, i + 1)) ++i;
    return i;
}

// The value that a range from item starts at, or that a count of it repeats: 0 for none.
inline int32_t ItemValue(const NoteContext &c, int32_t item) {
    return item == kNone ? 0 : c.tokens[item].value;
}

// Whether reading end as a range from start appends other than end alone, as a frame would.
inline bool RangeChangesList(int32_t end, int32_t start) {
    int64_t run = int64_t(end) - start;
    return run != 1 && run != -1;
}
