// What the parser writes down when a record is asked for: each token as it is read, what the
// parser decided on it, and the tokens it links to. Internal to the parser; none of it runs in
// a parse that wants no record.
#pragma once

#include "byte_table.h"
#include "cp932_chars.h"
#include "parser_state.h"

// A record holds the tokens that start within its bytes; the text's length tells afterwards
// whether that was all of them.
inline bool Recordable(int32_t offset) { return offset <= kRecordBytes; }

// The next token, written whole: its detail and flags known already go in with the rest.
inline ReadToken *NewToken(ParserState *p, ByteClass kind, TokenReading reading, int32_t offset,
                           unsigned char detail = 0, unsigned char flags = 0) {
    ReadToken *t = &p->tokens[p->recorded++];
    *t = ReadToken{0, uint16_t(offset), uint16_t(p->count), kNoToken, kNoToken, kind, reading, detail, flags};
    return t;
}

inline void MarkStandingOut(ParserState *p, uint16_t token) {
    p->standsOut[token >> 6] |= uint64_t(1) << (token & 63);
}

inline void Flag(ParserState *p, uint16_t token, unsigned char flag) {
    if (token != kNoToken) p->tokens[token].flags |= flag;
}

inline bool GroupsFull(const ParserState *p) {
    return p->groupDepth == kMaxGroupDepth || p->ignoredDepth > 0;
}

// The number just completed, n, before it is appended; which of the three it is follows the
// parser's own order.
inline void RecordNumber(ParserState *p, int32_t n) {
    if (!Recordable(p->numberOffset)) return;
    uint16_t token = uint16_t(p->recorded);
    bool inGroup = p->groupDepth > 0 || p->ignoredDepth > 0;
    ReadToken &t = *NewToken(p, kByteDigit, kReadFrame, p->numberOffset, inGroup ? kNumberInGroup : 0,
                             GroupsFull(p) ? kTokenGroupsFull : 0);
    t.value = n;
    if (n > p->largest) p->largest = n;
    if (p->rangePending) {
        t.reading = kReadRangeEnd;
        t.link = p->itemToken;
        t.with = p->rangeMarkToken;
        if (p->rangeMarkToken != kNoToken) p->tokens[p->rangeMarkToken].link = token;
        if (p->countPending) t.flags |= kTokenCountWaits;
        Flag(p, p->itemToken, kTokenStartsRange);
        p->itemToken = token;
    } else if (!p->countPending) {
        t.link = p->itemToken;
        p->itemToken = token;
    } else {
        t.with = p->announcerToken;
        if (p->announcerToken != kNoToken) p->tokens[p->announcerToken].link = token;
        if (p->groupClosed) {
            t.reading = kReadGroupCount;
            t.link = p->closeToken;
        } else {
            t.reading = kReadValueCount;
            t.link = p->itemToken;
            if (p->itemToken != kNoToken) {
                ReadToken *item = &p->tokens[p->itemToken];
                if ((item->flags & kTokenCounted) != 0) t.flags |= kTokenCountedAgain;
                item->flags |= kTokenCounted;
            }
        }
    }
    if (t.reading == kReadRangeEnd && t.with != kNoToken && t.with + 1 != token) MarkStandingOut(p, token);
}

// What the skipped character at token is among words: a long vowel right behind kana is the kana's.
inline SkippedKind SkippedKindOf(const ParserState *p, uint16_t token, const char *at, int bytes) {
    switch (KindOfCharacter(at, bytes)) {
    case kCharLatinLetter:
        return kSkippedLatin;
    case kCharKana:
        return kSkippedKana;
    case kCharWordSign:
        return IsCountWord(at, bytes) ? kSkippedCountWord : kSkippedKanji;
    case kCharQuestionMark:
        return kSkippedQuestion;
    case kCharLongVowel: {
        const ReadToken *before = token > 0 ? &p->tokens[token - 1] : nullptr;
        bool behindKana = before != nullptr && before->kind == kByteOther && before->detail == kSkippedKana;
        return behindKana ? kSkippedKana : kSkippedDash;
    }
    default:
        return IsDash(at, bytes) ? kSkippedDash : kSkippedOther;
    }
}

// Where a character stands: its bytes in the text and its offset.
struct TokenPlace {
    const char *at;
    int32_t offset;
    int bytes;
};

// A token that stands out of the plain run of digits and marks (ReadingRecord::standsOut).
inline ReadToken *NewStandingOut(ParserState *p, ByteClass kind, TokenReading reading,
                                 const TokenPlace &place) {
    MarkStandingOut(p, uint16_t(p->recorded));
    return NewToken(p, kind, reading, place.offset);
}

// A space or a separator; a separator right behind another stands out (1..24).
inline void RecordPlain(ParserState *p, const TokenPlace &place, ByteClass kind, TokenReading reading) {
    if (!Recordable(place.offset)) return;
    bool doubled =
        kind == kByteSeparator && p->recorded > 0 && p->tokens[p->recorded - 1].kind == kByteSeparator;
    if (doubled) MarkStandingOut(p, uint16_t(p->recorded));
    NewToken(p, kind, reading, place.offset);
}

inline void RecordEnd(ParserState *p, const TokenPlace &place) {
    if (!Recordable(place.offset)) return;
    ReadToken *t = NewStandingOut(p, kByteEnd, kReadEnd, place);
    if (p->rangePending) t->with = p->rangeMarkToken;
}

inline void RecordSkipped(ParserState *p, const TokenPlace &place, unsigned char b) {
    if (!Recordable(place.offset)) return;
    uint16_t token = uint16_t(p->recorded);
    ReadToken *t = NewStandingOut(p, kByteOther, kReadSkipped, place);
    t->detail = SkippedKindOf(p, token, place.at, place.bytes);
    if (place.bytes == 1 && IsLeadByte(b)) {
        t->flags |= kTokenLoneLead;
        if (p->loneLead == kNoToken) p->loneLead = token;
    }
}

inline void RecordOpen(ParserState *p, const TokenPlace &place, bool opened) {
    if (!Recordable(place.offset)) return;
    uint16_t token = uint16_t(p->recorded);
    NewToken(p, kByteOpen, opened ? kReadOpened : kReadOpenIgnored, place.offset);
    if (opened) p->openTokens[p->groupDepth - 1] = token;
}

inline void RecordClose(ParserState *p, const TokenPlace &place, TokenReading reading) {
    if (!Recordable(place.offset)) return;
    uint16_t token = uint16_t(p->recorded);
    ReadToken *t = NewStandingOut(p, kByteClose, reading, place);
    if (reading == kReadClosedGroup || reading == kReadClosedEmpty) {
        t->link = p->openTokens[p->groupDepth];
        p->tokens[t->link].link = token;
        p->closeToken = token;
    }
    if (reading == kReadClosedGroup && p->groupStart == p->groupEnd) {
        t->flags |= kTokenSingleItem;
        t->value = p->list[p->groupStart];
    }
}

// again: a count was announced already.
inline void RecordCountMark(ParserState *p, const TokenPlace &place, unsigned char b, bool again) {
    if (!Recordable(place.offset)) return;
    uint16_t token = uint16_t(p->recorded);
    ReadToken *t = NewStandingOut(p, kByteCountMark, again ? kReadAnnouncedAgain : kReadAnnounced, place);
    if (b != '*' && !(place.bytes == 2 && IsMultiplicationSign(place.at))) t->detail = kMarkLatin;
    p->announcerToken = token;
}

// goesOn: a range mark was pending already.
inline void RecordRangeMark(ParserState *p, const TokenPlace &place, bool goesOn) {
    if (!Recordable(place.offset)) return;
    uint16_t token = uint16_t(p->recorded);
    NewToken(p, kByteRangeMark, goesOn ? kReadRangeGoesOn : kReadRangeBegun, place.offset);
    if (!goesOn) p->rangeMarkToken = token;
}

// cancels: a range mark was pending, which the letter dropped; listed: where its value went.
inline void RecordLetter(ParserState *p, const TokenPlace &place, unsigned char b, bool cancels,
                         int32_t listed) {
    if (!Recordable(place.offset)) return;
    uint16_t token = uint16_t(p->recorded);
    ReadToken *t = NewStandingOut(p, kByteLetter, kReadValue, place);
    t->listed = uint16_t(listed);
    t->detail = static_cast<unsigned char>(LetterBox(b) | (b < 'a' ? kLetterUpperCase : 0));
    t->value = p->lastValue;
    if (t->value > p->largest) p->largest = t->value;
    if (cancels) {
        t->flags |= kTokenCancelledRange;
        t->with = p->rangeMarkToken;
    }
    p->announcerToken = token;
    p->itemToken = token;
}
