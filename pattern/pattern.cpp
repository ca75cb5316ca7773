#include "pattern.h"

#include "byte_table.h"
#include "cp932_chars.h"
#include "parser_recording.h"
#include "parser_state.h"

namespace {

inline bool ListFull(const ParserState *p) { return p->count >= kMaxFrames; }

inline void Append(ParserState *p, int32_t number) {
    if (!ListFull(p)) p->list[p->count++] = number;
}

// Appends the closed group times more times, as far as the list has room. The copies are made
// by doubling: the first from the group, then each time all the copies so far, which lie right
// behind. A long run costs a few block copies rather than a loop through the group for each.
inline void AppendGroupCopies(ParserState *p, int32_t times) {
    if (times <= 0) return;
    const int64_t length = p->groupEnd - p->groupStart + 1;
    const int64_t room = kMaxFrames - p->count;
    const int32_t total = int32_t(length * times < room ? length * times : room);
    int32_t *copies = p->list + p->count;
    int32_t done = int32_t(length < total ? length : total);
    for (int32_t i = 0; i < done; ++i) copies[i] = p->list[p->groupStart + i];
    while (done < total) {
        const int32_t block = done < total - done ? done : total - done;
        for (int32_t i = 0; i < block; ++i) copies[done + i] = copies[i];
        done += block;
    }
    p->count += total;
}

// A range's start is already in the list (or is the initial 0), so it is not appended again.
inline void AppendRange(ParserState *p, int32_t end) {
    if (p->lastValue > end) {
        for (int64_t v = int64_t(p->lastValue) - 1; v >= end && !ListFull(p); --v) Append(p, int32_t(v));
    } else {
        for (int64_t v = int64_t(p->lastValue) + 1; v <= end && !ListFull(p); ++v) Append(p, int32_t(v));
    }
    p->lastValue = end;
    p->rangePending = false;
}

// A count of n appends its item or group n - 1 more times: the first copy is already there.
inline void AppendRepeats(ParserState *p, int32_t n) {
    if (p->groupClosed) {
        if (p->groupStart <= p->groupEnd) AppendGroupCopies(p, n - 1);  // an empty group repeats nothing
    } else {
        for (int32_t r = 1; r < n && !ListFull(p); ++r) Append(p, p->lastValue);
    }
    p->countPending = false;
}

template <bool kRecording>
inline void CompleteNumber(ParserState *p) {
    int32_t n = p->digitValue;
    p->digitValue = 0;
    p->digitCount = 0;
    if constexpr (kRecording) RecordNumber(p, n);
    if (p->rangePending) {
        AppendRange(p, n);
    } else if (p->countPending) {
        AppendRepeats(p, n);
    } else {
        Append(p, n);
        p->lastValue = n;
        p->groupClosed = false;
    }
}

// Returns whether a group opened: beyond kMaxGroupDepth the '(' is ignored.
inline bool OpenGroup(ParserState *p) {
    if (p->groupDepth == kMaxGroupDepth) {
        ++p->ignoredDepth;
        return false;
    }
    p->groupStack[p->groupDepth++] = p->count;
    p->groupClosed = false;
    p->rangePending = false;
    return true;
}

inline TokenReading CloseGroup(ParserState *p) {
    if (p->ignoredDepth > 0) {
        --p->ignoredDepth;
        return kReadCloseIgnored;
    }
    if (p->groupDepth == 0) return kReadClosedNothing;  // nothing open: a byte without meaning
    p->groupStart = p->groupStack[--p->groupDepth];
    p->groupEnd = p->count - 1;
    p->groupClosed = true;
    p->rangePending = false;
    return p->groupStart <= p->groupEnd ? kReadClosedGroup : kReadClosedEmpty;
}

inline void UseVariable(ParserState *p, int box) {
    int32_t v = p->values->value[box];
    Append(p, v);
    p->lastValue = v;
    p->countPending = true;  // a number written right behind a letter is its count
    p->groupClosed = false;
    p->rangePending = false;
}

// One byte other than a digit, after any number before it has been completed, by the
// language's table; recorded at its place when a record is asked for. Returns false at the end.
template <bool kRecording>
inline bool InterpretByte(ParserState *p, unsigned char b, ByteClass byteClass, const TokenPlace &place) {
    switch (byteClass) {
    case kByteEnd:
        if constexpr (kRecording) RecordEnd(p, place);
        return false;
    case kByteDigit:  // NOLINT(bugprone-branch-clone): without a record, as the next: read by the scan
    case kByteSpace:
        if constexpr (kRecording) RecordPlain(p, place, kByteSpace, kReadSpace);
        break;
    case kByteOther:  // other letters and punctuation, control bytes, characters without meaning
        if constexpr (kRecording) RecordSkipped(p, place, b);
        break;
    case kByteOpen: {
        bool opened = OpenGroup(p);
        if constexpr (kRecording) RecordOpen(p, place, opened);
        break;
    }
    case kByteClose: {
        TokenReading reading = CloseGroup(p);
        if constexpr (kRecording) RecordClose(p, place, reading);
        break;
    }
    case kByteCountMark: {
        bool again = p->countPending;
        p->countPending = true;
        p->rangePending = false;
        if constexpr (kRecording) RecordCountMark(p, place, b, again);
        break;
    }
    case kByteSeparator:
        p->groupClosed = false;
        p->rangePending = false;
        if constexpr (kRecording) RecordPlain(p, place, kByteSeparator, kReadSeparator);
        break;
    case kByteRangeMark: {
        bool goesOn = p->rangePending;
        p->rangePending = true;
        p->groupClosed = false;
        if constexpr (kRecording) RecordRangeMark(p, place, goesOn);
        break;
    }
    case kByteLetter: {
        bool cancels = p->rangePending;
        int32_t listed = p->count;  // where the letter's value goes
        UseVariable(p, LetterBox(b));
        if constexpr (kRecording) RecordLetter(p, place, b, cancels, listed);
        break;
    }
    }
    return true;
}

const unsigned char kWithoutMeaning = 0x80;  // a byte the table gives no meaning

// The byte of the table that a character stands for: a one-byte character is its own byte, a
// full-width character counts as its half-width form, a dash (ー ‐ ― ｰ) is a range mark right
// behind a digit or a letter (1ー10 and ｂー１０ typed in hiragana mode) and part of a word
// elsewhere; every other character is skipped whole.
unsigned char TableByte(const char *text, int bytes, unsigned char previous) {
    unsigned char first = static_cast<unsigned char>(*text);
    if (bytes == 1 && first != kHalfWidthDash) return first;  // ASCII does not come here: see Scan
    ByteClass before = ClassOf(previous);
    DashReading dash = before == kByteDigit || before == kByteLetter ? kDashAsMinus : kDashInWord;
    char meaning = CharacterMeaning(text, bytes, dash);
    return meaning != '\0' ? static_cast<unsigned char>(meaning) : kWithoutMeaning;
}

// The scan, with or without a record: a parse that wants none does not pay for it.
template <bool kRecording>
int32_t Scan(const char *text, const VariableValues *values, int32_t *list, ReadingRecord *record) {
    ParserState state = {};  // a local of the scan, so that its fields can live in registers
    ParserState *p = &state;
    p->list = list;
    p->values = values;
    if constexpr (kRecording) {
        p->tokens = record->tokens;
        p->standsOut = record->standsOut;
        for (uint64_t &word : record->standsOut) word = 0;
        p->loneLead = kNoToken;
        p->itemToken = kNoToken;
        p->announcerToken = kNoToken;
        p->rangeMarkToken = kNoToken;
        p->closeToken = kNoToken;
    }
    unsigned char previous = kWithoutMeaning;  // the table byte of the character before
    int bytes = 0;
    for (const char *at = text;; at += bytes) {
        unsigned char b = static_cast<unsigned char>(*at);
        bytes = 1;
        if (b >= 0x80) {  // ASCII, most of a pattern, is its own table byte
            bytes = CharBytes(at);
            b = TableByte(at, bytes, previous);
        }
        previous = b;
        if (IsDigitByte(b)) {
            if constexpr (kRecording) {
                if (p->digitCount == 0) p->numberOffset = int32_t(at - text);
            }
            for (;;) {  // the ASCII digits behind this one are read here, each a byte
                if (p->digitCount < kMaxDigits) {  // digits beyond the seventh are dropped
                    p->digitValue = p->digitValue * 10 + (b - '0');
                    ++p->digitCount;
                }
                unsigned char next = static_cast<unsigned char>(at[bytes]);
                if (!IsDigitByte(next)) break;
                at += bytes;
                bytes = 1;
                b = next;
            }
            continue;
        }
        if (p->digitCount > 0) CompleteNumber<kRecording>(p);
        TokenPlace place = {at, int32_t(at - text), bytes};
        if (!InterpretByte<kRecording>(p, b, ClassOf(b), place)) break;
    }
    if constexpr (kRecording) {
        int32_t recorded = p->recorded;
        record->complete = recorded > 0 && p->tokens[recorded - 1].kind == kByteEnd;
        record->count = record->complete ? recorded : 0;
        record->loneLead = p->loneLead;
        record->largest = p->largest;
    }
    return p->count;
}

}  // namespace

void ParsePatternRecording(const char *text, const VariableValues *values, int32_t list[kMaxFrames],
                           int32_t *count, ReadingRecord *record) {
    *count = Scan<true>(text, values, list, record);
}

void ParsePattern(const char *text, const VariableValues *values, int32_t list[kMaxFrames], int32_t *count) {
    *count = Scan<false>(text, values, list, nullptr);
}
