// The notes of a text: the parser's record, read once, each kind's rule asked only at the
// tokens where its row says the kind may start.
#include "reading_notes.h"

#include <utility>

#include "fix_changes_list.h"
#include "note_kinds.h"
#include "rule_memo.h"

namespace {

// The index of the lowest set bit of a word that has one, by a de Bruijn sequence: the
// lowest bit alone, times the sequence, leaves a different 6-bit number on top for each place.
int32_t LowestBit(uint64_t bits) {
    static constexpr unsigned char kPlaces[64] = {
        0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
        43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
        44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
    return kPlaces[((bits & (0 - bits)) * 0x03F79D71B4CB0A89u) >> 58];
}

constexpr int kReadings = kReadEnd + 1;

// The rows whose rules may start at each reading of a token, in the table's order, and what
// must stand around such a token for any of them: a token with none of it costs a compare.
struct RulesByReading {
    unsigned char rows[kReadings][kNoteKinds];
    unsigned char count[kReadings];
    uint32_t near[kReadings];
};

constexpr RulesByReading MakeRulesByReading() {
    RulesByReading rules = {};
    for (int reading = 0; reading < kReadings; ++reading) {
        for (int row = 0; row < kNoteKinds; ++row) {
            const NoteKindRow &r = kNoteKindTable[row];
            if ((r.readings & ReadingBit(TokenReading(reading))) == 0) continue;
            rules.rows[reading][rules.count[reading]++] = static_cast<unsigned char>(row);
            rules.near[reading] |= r.near == 0 ? uint32_t(kNearAlways) : r.near;
        }
    }
    return rules;
}

constexpr RulesByReading kRules = MakeRulesByReading();

// What the parser read, for the rules to read afterwards: static, as it is too large for the
// window thread's stack, and written anew by each parse that asks for notes.
ReadingRecord record;

// The tokens whose rules have run, a bit each: a token is reached from each token that stands
// out around it, and read once.
uint64_t visited[kRecordWords];

// The rules of the rows for one reading, each called where its row asks for something of what
// stands around token i: the rows are known when this is compiled, so each call is direct.
template <int kReading, int kRow = 0>
void RunRows(const NoteContext &c, int32_t i, uint32_t near) {
    if constexpr (kRow < kRules.count[kReading]) {
        constexpr const NoteKindRow &row = kNoteKindTable[kRules.rows[kReading][kRow]];
        if (row.near == 0 || (row.near & near) != 0) row.rule(c, i);
        RunRows<kReading, kRow + 1>(c, i, near);
    }
}

// Runs the rules whose rows ask for token i's reading, which is kReading, and what stands around it.
template <int kReading>
void RunRulesOf(const NoteContext &c, int32_t i) {
    uint32_t near = NearOf<TokenReading(kReading)>(c, i);
    if ((near & kRules.near[kReading]) != 0) RunRows<kReading>(c, i, near);
}

using RuleRunner = void (*)(const NoteContext &c, int32_t i);

template <int... kReading>
constexpr void MakeRunners(RuleRunner (&runners)[kReadings], std::integer_sequence<int, kReading...>) {
    ((runners[kReading] = kRules.count[kReading] > 0 ? RunRulesOf<kReading> : nullptr), ...);
}

struct RuleRunners {
    RuleRunner of[kReadings];
};

constexpr RuleRunners MakeRuleRunners() {
    RuleRunners runners = {};
    MakeRunners(runners.of, std::make_integer_sequence<int, kReadings>());
    return runners;
}

// The rules for each reading; null where none starts at it.
constexpr RuleRunners kRunners = MakeRuleRunners();

// Runs the rules that may start at token i, once: a token may be reached from each token that
// stands out around it.
inline void Visit(const NoteContext &c, int32_t i) {
    if (i < 0 || i >= c.count) return;
    RuleRunner run = kRunners.of[c.tokens[i].reading];
    if (run == nullptr) return;
    uint64_t bit = uint64_t(1) << (i & 63);
    if ((visited[i >> 6] & bit) != 0) return;
    visited[i >> 6] |= bit;
    run(c, i);
}

// Every note stands at or next to a token that stands out of the plain run, or at the count or
// range that such a token decided: the tokens around a skipped character (a word's, a label's,
// a kana's, a dash's, a ?'s, and the range whose mark stands right behind it), a letter or a
// count mark and the count it announced, a ')' and what stands behind it, the end, and a number
// apart from its mark.
void ReadNotes(const NoteContext &c) {
    for (uint64_t &word : visited) word = 0;
    for (int32_t w = 0; w < kRecordWords; ++w) {
        for (uint64_t bits = record.standsOut[w]; bits != 0; bits &= bits - 1) {
            int32_t a = w * 64 + LowestBit(bits);
            const ReadToken &t = c.tokens[a];
            ByteClass kind = t.kind;
            if (kind == kByteLetter || kind == kByteCountMark) {
                // Of what stands before it, only a number that a Latin word is glued behind
                // (24fps) starts a rule without standing out on its own.
                if (Is(c, a - 1, kByteDigit)) Visit(c, a - 1);
                Visit(c, a);
                Visit(c, Linked(t.link));
            } else if (kind == kByteOther) {
                Visit(c, a - 1);
                Visit(c, a);
                Visit(c, a + 1);
                if (Is(c, a + 1, kByteSeparator)) Visit(c, a + 2);
                if (IsReading(c, a + 1, kReadRangeBegun)) Visit(c, Linked(c.tokens[a + 1].link));
            } else if (kind == kByteClose) {
                Visit(c, a);
                Visit(c, a + 1);
            } else if (kind == kByteSeparator) {  // right behind another (1..24)
                Visit(c, a - 1);
                Visit(c, a);
            } else {  // the end, a number apart from its mark
                Visit(c, a);
            }
        }
    }
}

}  // namespace

void ParsePatternNoting(const char *text, const VariableValues *values, int32_t list[kMaxFrames],
                        int32_t *count, ReadingNotes *notes, int32_t clip) {
    if (notes == nullptr) {
        ParsePattern(text, values, list, count);
        return;
    }
    notes->kept = 0;
    notes->total = 0;
    ParsePatternRecording(text, values, list, count, &record);
    if (!record.complete) return;
    int32_t loneLeadEnd = record.loneLead == kNoToken ? -1 : record.tokens[record.loneLead].offset + 1;
    RuleMemo memo = FreshRuleMemo();
    NoteContext c = {text,  record.tokens, record.count, values, loneLeadEnd,   notes,
                     &memo, list,          *count,       clip,   record.largest};
    ReadNotes(c);
    KeepFixesThatChangeTheList(text, values, list, *count, notes);
}
