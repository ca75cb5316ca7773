#include "pattern.h"

#include "cp932_chars.h"
#include "note_tracker.h"

namespace {

// Everything one expansion needs; lives on the stack of ParsePattern.
struct ParserState {
    int32_t *list;
    int32_t count;
    const VariableValues *values;

    int32_t digitValue;  // value of the digits held so far
    int digitCount;      // digits held, at most kMaxDigits

    int32_t lastValue;  // where a range starts, what a plain count repeats
    bool countPending;  // the next completed number is a count
    bool rangePending;  // the next completed number ends a range
    bool groupClosed;   // a count applies to the group just closed

    int32_t groupStack[kMaxGroupDepth];  // list position of each open group's first item
    int groupDepth;
    int ignoredDepth;  // '(' beyond kMaxGroupDepth still open, each waiting for its ')'
    int32_t groupStart;
    int32_t groupEnd;

    NoteTracker *tracker;  // null when no notes are wanted
};

bool ListFull(const ParserState *p) { return p->count >= kMaxFrames; }

void Append(ParserState *p, int32_t number) {
    if (!ListFull(p)) p->list[p->count++] = number;
}

// A range's start is already in the list (or is the initial 0), so it is not appended again.
void AppendRange(ParserState *p, int32_t end) {
    if (p->lastValue > end) {
        for (int64_t v = int64_t(p->lastValue) - 1; v >= end && !ListFull(p); --v) Append(p, int32_t(v));
    } else {
        for (int64_t v = int64_t(p->lastValue) + 1; v <= end && !ListFull(p); ++v) Append(p, int32_t(v));
    }
    p->lastValue = end;
    p->rangePending = false;
}

// A count of n appends its item or group n - 1 more times: the first copy is already there.
void AppendRepeats(ParserState *p, int32_t n) {
    if (p->groupClosed) {
        if (p->groupStart <= p->groupEnd) {  // an empty group repeats nothing, however often
            for (int32_t r = 1; r < n && !ListFull(p); ++r) {
                for (int32_t i = p->groupStart; i <= p->groupEnd && !ListFull(p); ++i) Append(p, p->list[i]);
            }
        }
    } else {
        for (int32_t r = 1; r < n && !ListFull(p); ++r) Append(p, p->lastValue);
    }
    p->countPending = false;
}

template <bool kNoting>
void CompleteNumber(ParserState *p) {
    int32_t n = p->digitValue;
    p->digitValue = 0;
    p->digitCount = 0;
    if (p->rangePending) {
        if (kNoting) NoteNumber(p->tracker, kNumberEndsRange, n, p->lastValue, p->groupClosed);
        AppendRange(p, n);
    } else if (p->countPending) {
        if (kNoting) NoteNumber(p->tracker, kNumberIsCount, n, p->lastValue, p->groupClosed);
        AppendRepeats(p, n);
    } else {
        if (kNoting) NoteNumber(p->tracker, kNumberIsFrame, n, p->lastValue, p->groupClosed);
        Append(p, n);
        p->lastValue = n;
        p->groupClosed = false;
    }
}

void OpenGroup(ParserState *p) {
    if (p->groupDepth == kMaxGroupDepth) {
        ++p->ignoredDepth;
        return;
    }
    p->groupStack[p->groupDepth++] = p->count;
    p->groupClosed = false;
    p->rangePending = false;
}

void CloseGroup(ParserState *p) {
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

void UseVariable(ParserState *p, int letterIndex) {
    int32_t v = p->values->value[letterIndex];
    Append(p, v);
    p->lastValue = v;
    p->countPending = true;  // a number written right behind a letter is its count
    p->groupClosed = false;
    p->rangePending = false;
}

const unsigned char kWithoutMeaning = 0x80;  // a byte the table gives no meaning

// The byte of the table that a character stands for: a one-byte character is its own byte, a
// full-width character counts as its half-width form, a dash (ー ‐ ― ｰ) is a range mark right
// behind a digit or a letter (1ー10 and ｂー１０ typed in hiragana mode) and part of a word
// elsewhere; every other character is skipped whole.
unsigned char TableByte(const char *text, int bytes, unsigned char previous) {
    unsigned char first = static_cast<unsigned char>(*text);
    if (bytes == 1 && first != kHalfWidthDash) return first;  // ASCII does not come here: see Scan
    DashReading dash = IsTableDigit(previous) || IsTableLetter(previous) ? kDashAsMinus : kDashInWord;
    char meaning = CharacterMeaning(text, bytes, dash);
    return meaning != '\0' ? static_cast<unsigned char>(meaning) : kWithoutMeaning;
}

// One non-digit byte, after any number before it has been completed. Returns false at the end.
bool InterpretByte(ParserState *p, unsigned char b) {
    switch (b) {
    case '\0':
        return false;
    case ' ':
        break;
    case '(':
        OpenGroup(p);
        break;
    case ')':
        CloseGroup(p);
        break;
    case '*':
    case 'x':
    case 'X':
        p->countPending = true;
        p->rangePending = false;
        break;
    case ',':
    case '.':
        p->groupClosed = false;
        p->rangePending = false;
        break;
    case '-':
    case '_':
    case '~':
        p->rangePending = true;
        p->groupClosed = false;
        break;
    // clang-format off
    case 'a': case 'b': case 'c': case 'd': case 'e': case 'f': case 'g': case 'h':
        UseVariable(p, b - 'a');
        break;
    case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G': case 'H':
        UseVariable(p, b - 'A');
        break;
    // clang-format on
    default:  // other letters and punctuation, control bytes, other characters and bytes 0x80 to 0xFF
        break;
    }
    return true;
}

// The scan, with or without notes: a parse that wants none does not pay for them.
template <bool kNoting>
int32_t Scan(const char *text, const VariableValues *values, int32_t *list, NoteTracker *tracker) {
    ParserState state = {};  // a local of the scan, so that its fields can live in registers
    ParserState *p = &state;
    p->list = list;
    p->values = values;
    p->tracker = tracker;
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
        if (kNoting) ++character;
        if (IsTableDigit(b)) {
            if (p->digitCount < kMaxDigits) {  // digits beyond the seventh are dropped
                p->digitValue = p->digitValue * 10 + (b - '0');
                ++p->digitCount;
            }
            if (kNoting) NoteCharacter(p->tracker, character, int32_t(at - text), bytes, char(b));
            continue;
        }
        if (p->digitCount > 0) CompleteNumber<kNoting>(p);
        if (kNoting)
            NoteCharacter(p->tracker, character, int32_t(at - text), bytes, b < 0x80 ? char(b) : '\0');
        if (!InterpretByte(p, b)) break;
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
    NoteTracker tracker;
    StartNotes(&tracker, text, notes);
    *count = Scan<true>(text, values, list, &tracker);
}

void ParsePattern(const char *text, const VariableValues *values, int32_t list[kMaxFrames], int32_t *count) {
    *count = Scan<false>(text, values, list, nullptr);
}
