// The parse with every reading note kept, as vennick-expand reads a pattern, on 9999-byte
// patterns: rows where each note's rule could read back to the text's start (a ')' that closes
// nothing, a count in words among skipped characters) cost what plain notes cost. And --fixed on
// the same patterns and on one where every note has a sure fix, with the reads it spent and its
// budget as counters.
#include <benchmark/benchmark.h>

#include <string>

#include "notes/reading_notes.h"
#include "tools/proven_fixes.h"

namespace {

std::string Filled(const std::string &start, const std::string &piece) {
    std::string text = start;
    while (text.size() + piece.size() <= size_t(kMaxPatternBytes)) text += piece;
    return text;
}

void NotesBench(benchmark::State &state, const std::string &text) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 5 * (i + 1);
    static FrameList list;
    static ReadingNote all[kMaxReadingNotes];
    for (auto _ : state) {
        ReadingNotes notes = {all, kMaxReadingNotes, 0, 0};
        ParsePatternNoting(text.c_str(), &values, list.numbers, &list.count, &notes);
        benchmark::DoNotOptimize(notes.total);
        benchmark::ClobberMemory();
    }
}

void FixedBench(benchmark::State &state, const std::string &text) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 5 * (i + 1);
    ProvenFixes proven;
    for (auto _ : state) {
        proven = ProveFixes(text.c_str(), &values);
        benchmark::DoNotOptimize(proven.reads);
    }
    state.counters["reads"] = proven.reads;
    state.counters["budget"] = proven.budget;
}

}  // namespace

BENCHMARK_CAPTURE(NotesBench, notes_everywhere, Filled("", "ED 1, "));
BENCHMARK_CAPTURE(NotesBench, closes_nothing, Filled("1", ")"));
// 三回 in code page 932: a count in kanji numerals, and no number for it to repeat.
BENCHMARK_CAPTURE(NotesBench, counts_in_words, Filled("", "\x8e\x4f\x89\xf1 "));

BENCHMARK_CAPTURE(FixedBench, notes_everywhere, Filled("", "ED 1, "));
BENCHMARK_CAPTURE(FixedBench, closes_nothing, Filled("1", ")"));
BENCHMARK_CAPTURE(FixedBench, counts_in_words, Filled("", "\x8e\x4f\x89\xf1 "));
BENCHMARK_CAPTURE(FixedBench, sure_fixes_everywhere, Filled("", "(1,2)3,"));
