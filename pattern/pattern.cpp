#include "pattern.h"

#include "byte_table.h"
#include "cp932_chars.h"
#include "parser_recording.h"
#include "parser_state.h"
#include "list_comparing.h"

namespace {

// What a scan does with the items: appends them, appends them and records what it read, or holds
// them against the list of another reading and stops at the first that differs.
enum ScanMode { kPlainScan, kRecordingScan, kComparingScan };

template <ScanMode kMode>
inline bool ListFull(const ParserState *p) {
    if constexpr (kMode == kComparingScan) return p->count >= kMaxFrames || p->departed;
    return p->count >= kMaxFrames;
}

template <ScanMode kMode>
inline void Append(ParserState *p, int32_t number) {
    if (ListFull<kMode>(p)) return;
    if constexpr (kMode == kComparingScan) {
        if (p->count >= p->comparedCount || p->compared[p->count] != number) {
            p->departed = true;
            return;
        }
        ++p->count;
    } else {
        p->list[p->count++] = number;
    }
}

// Appends the closed group times more times, as far as the list has room. The copies are made
// by doubling: the first from the group, then each time all the copies so far, which lie right
// behind. A long run costs a few block copies rather than a loop through the group for each.
template <ScanMode kMode>
inline void AppendGroupCopies(ParserState *p, int32_t times) {
    if (times <= 0) return;
    const int64_t length = p->groupEnd - p->groupStart + 1;
    const int64_t room = kMaxFrames - p->count;
    const int32_t total = int32_t(length * times < room ? length * times : room);
    if constexpr (kMode == kComparingScan) {
        // Every item so far is the compared list's, the group's among them: the copies must be too.
        for (int32_t i = 0, from = p->groupStart; i < total && !p->departed; ++i) {
            Append<kMode>(p, p->compared[from]);
            from = from == p->groupEnd ? p->groupStart : from + 1;
        }
        return;
    }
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
template <ScanMode kMode>
inline void AppendRange(ParserState *p, int32_t end) {
    if (p->lastValue > end) {
        for (int64_t v = int64_t(p->lastValue) - 1; v >= end && !ListFull<kMode>(p); --v)
            Append<kMode>(p, int32_t(v));
    } else {
        for (int64_t v = int64_t(p->lastValue) + 1; v <= end && !ListFull<kMode>(p); ++v)
            Append<kMode>(p, int32_t(v));
    }
    p->lastValue = end;
    p->rangePending = false;
}

// A count of n appends its item or group n - 1 more times: the first copy is already there.
template <ScanMode kMode>
inline void AppendRepeats(ParserState *p, int32_t n) {
    if (p->groupClosed) {
        if (p->groupStart <= p->groupEnd)
            AppendGroupCopies<kMode>(p, n - 1);  // an empty group repeats nothing
    } else {
        for (int32_t r = 1; r < n && !ListFull<kMode>(p); ++r) Append<kMode>(p, p->lastValue);
    }
    p->countPending = false;
}

template <ScanMode kMode>
inline void CompleteNumber(ParserState *p) {
    int32_t n = p->digitValue;
    p->digitValue = 0;
    p->digitCount = 0;
    if constexpr (kMode == kRecordingScan) RecordNumber(p, n);
    if (p->rangePending) {
        AppendRange<kMode>(p, n);
    } else if (p->countPending) {
        AppendRepeats<kMode>(p, n);
    } else {
        Append<kMode>(p, n);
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

template <ScanMode kMode>
inline void UseVariable(ParserState *p, int box) {
    int32_t v = p->values->value[box];
    Append<kMode>(p, v);
    p->lastValue = v;
    p->countPending = true;  // a number written right behind a letter is its count
    p->groupClosed = false;
    p->rangePending = false;
}

// One byte other than a digit, after any number before it has been completed, by the
// language's table; recorded at its place when a record is asked for. Returns false at the end.
template <ScanMode kMode>
inline bool InterpretByte(ParserState *p, unsigned char b, ByteClass byteClass, const TokenPlace &place) {
    constexpr bool kRecording = kMode == kRecordingScan;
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
        UseVariable<kMode>(p, LetterBox(b));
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

// Reads the characters from at, as far as stop or through the NUL (stop null), into the parser's
// state; previous holds the table byte of the character before at, and of the last read. Returns
// whether it stopped before the NUL. A comparing scan also stops at the first item that differs.
template <ScanMode kMode>
bool ReadCharacters(ParserState *p, const char *text, const char *at, const char *stop,
                    unsigned char *previousByte) {
    unsigned char previous = *previousByte;
    int bytes = 0;
    for (;; at += bytes) {
        if constexpr (kMode == kComparingScan) {
            if (at == stop || p->departed) {
                *previousByte = previous;
                return true;
            }
        }
        unsigned char b = static_cast<unsigned char>(*at);
        bytes = 1;
        if (b >= 0x80) {  // ASCII, most of a pattern, is its own table byte
            bytes = CharBytes(at);
            b = TableByte(at, bytes, previous);
        }
        previous = b;
        if (IsDigitByte(b)) {
            if constexpr (kMode == kRecordingScan) {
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
        if (p->digitCount > 0) CompleteNumber<kMode>(p);
        TokenPlace place = {at, int32_t(at - text), bytes};
        if (!InterpretByte<kMode>(p, b, ClassOf(b), place)) break;
    }
    *previousByte = previous;
    return false;
}

// The scan, with or without a record: a parse that wants none does not pay for it.
template <ScanMode kMode>
int32_t Scan(const char *text, const VariableValues *values, int32_t *list, ReadingRecord *record) {
    ParserState state = {};  // a local of the scan, so that its fields can live in registers
    ParserState *p = &state;
    p->list = list;
    p->values = values;
    if constexpr (kMode == kRecordingScan) {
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
    ReadCharacters<kMode>(p, text, text, nullptr, &previous);
    if constexpr (kMode == kRecordingScan) {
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
    *count = Scan<kRecordingScan>(text, values, list, record);
}

void ParsePattern(const char *text, const VariableValues *values, int32_t list[kMaxFrames], int32_t *count) {
    *count = Scan<kPlainScan>(text, values, list, nullptr);
}

void StartComparing(ComparingScan *scan, const VariableValues *values, const int32_t *list, int32_t count) {
    scan->state = ParserState{};
    scan->state.values = values;
    scan->state.compared = list;
    scan->state.comparedCount = count;
    scan->previous = kWithoutMeaning;
    scan->ended = false;
}

void ReadComparing(ComparingScan *scan, const char *from, const char *stop) {
    if (scan->ended) return;
    ParserState *p = &scan->state;
    if (ReadCharacters<kComparingScan>(p, from, from, stop, &scan->previous)) return;
    scan->ended = true;  // past the NUL, every item is in: the lists differ in length or in none
    if (p->count != p->comparedCount) p->departed = true;
}
