#include "pattern.h"

#include "byte_table.h"
#include "cp932_chars.h"
#include "parser_state.h"
#include "parser_telling.h"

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

template <bool kNoting>
inline void CompleteNumber(ParserState *p) {
    int32_t n = p->digitValue;
    p->digitValue = 0;
    p->digitCount = 0;
    if (p->rangePending) {
        if constexpr (kNoting) TellRangeEnd(p, n);
        AppendRange(p, n);
    } else if (p->countPending) {
        if constexpr (kNoting) TellCount(p, n);
        AppendRepeats(p, n);
    } else {
        if constexpr (kNoting) TellFrame(p, n);
        Append(p, n);
        p->lastValue = n;
        p->groupClosed = false;
    }
}

inline void OpenGroup(ParserState *p) {
    if (p->groupDepth == kMaxGroupDepth) {
        ++p->ignoredDepth;
        return;
    }
    p->groupStack[p->groupDepth++] = p->count;
    p->groupClosed = false;
    p->rangePending = false;
}

inline void CloseGroup(ParserState *p) {
    if (p->ignoredDepth > 0) {
        --p->ignoredDepth;
        return;
    }
    if (p->groupDepth == 0) return;  // nothing open: a byte without meaning
    p->groupStart = p->groupStack[--p->groupDepth];
    p->groupEnd = p->count - 1;
    p->groupClosed = true;
    p->rangePending = false;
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
// language's table. Returns false at the end.
inline bool InterpretByte(ParserState *p, unsigned char b, ByteClass byteClass) {
    switch (byteClass) {
    case kByteEnd:
        return false;
    case kByteDigit:  // read by the scan
    case kByteSpace:
    case kByteOther:  // other letters and punctuation, control bytes, characters without meaning
        break;
    case kByteOpen:
        OpenGroup(p);
        break;
    case kByteClose:
        CloseGroup(p);
        break;
    case kByteCountMark:
        p->countPending = true;
        p->rangePending = false;
        break;
    case kByteSeparator:
        p->groupClosed = false;
        p->rangePending = false;
        break;
    case kByteRangeMark:
        p->rangePending = true;
        p->groupClosed = false;
        break;
    case kByteLetter:
        UseVariable(p, LetterBox(b));
        break;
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

// The scan, with or without notes: a parse that wants none does not pay for them.
template <bool kNoting>
int32_t Scan(const char *text, const VariableValues *values, int32_t *list, ReadingNotes *notes) {
    ParserState state = {};  // a local of the scan, so that its fields can live in registers
    ParserState *p = &state;
    p->list = list;
    p->values = values;
    NoteTracker tracker;  // unused by a parse that wants no notes
    if constexpr (kNoting) {
        p->tracker = &tracker;
        p->places.lastNonSpace = kByteEnd;  // the start of the text
        p->places.meaningClass = kByteEnd;
        p->places.meaningBeforeFrameClass = kByteEnd;
        StartNotes(&tracker, text, values->value, &p->places, notes);
    }
    unsigned char previous = kWithoutMeaning;  // the table byte of the character before
    int32_t character = 0;                     // counted from 1, as the panel counts them
    int bytes = 0;
    for (const char *at = text;; at += bytes) {
        unsigned char b = static_cast<unsigned char>(*at);
        bytes = 1;
        if (b >= 0x80) {  // ASCII, most of a pattern, is its own table byte
            bytes = CharBytes(at);
            b = TableByte(at, bytes, previous);
        }
        previous = b;
        if constexpr (kNoting) ++character;
        if (IsDigitByte(b)) {
            for (;;) {  // the ASCII digits behind this one are read here, each a byte
                if constexpr (kNoting) TellDigit(p, TextPlace{character, int32_t(at - text), bytes});
                if (p->digitCount < kMaxDigits) {  // digits beyond the seventh are dropped
                    p->digitValue = p->digitValue * 10 + (b - '0');
                    ++p->digitCount;
                }
                unsigned char next = static_cast<unsigned char>(at[bytes]);
                if (!IsDigitByte(next)) break;
                at += bytes;
                bytes = 1;
                b = next;
                if constexpr (kNoting) ++character;
            }
            continue;
        }
        if (p->digitCount > 0) CompleteNumber<kNoting>(p);
        ByteClass byteClass = ClassOf(b);
        if constexpr (kNoting) {
            TextPlace place = {character, int32_t(at - text), bytes};
            TelledByte before = BeforeByte(p);
            bool more = InterpretByte(p, b, byteClass);
            TellByte(p, b, byteClass, place, before);
            if (!more) break;
        } else if (!InterpretByte(p, b, byteClass)) {
            break;
        }
    }
    return p->count;
}

}  // namespace

void ParsePatternNoting(const char *text, const VariableValues *values, int32_t list[kMaxFrames],
                        int32_t *count, ReadingNotes *notes) {
    if (notes == nullptr) {
        *count = Scan<false>(text, values, list, nullptr);
        return;
    }
    *count = Scan<true>(text, values, list, notes);
}

void ParsePattern(const char *text, const VariableValues *values, int32_t list[kMaxFrames], int32_t *count) {
    *count = Scan<false>(text, values, list, nullptr);
}
