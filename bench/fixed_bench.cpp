// --fixed on 9999-byte patterns, as vennick-expand proves its changes: the rows of NotesBench, and
// one where every note has a sure fix. The counters give the reads it spent and its budget.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/proven_fixes.h"

namespace {

std::string Filled(const std::string &start, const std::string &piece) {
    std::string text = start;
    while (text.size() + piece.size() <= size_t(kMaxPatternBytes)) text += piece;
    return text;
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

BENCHMARK_CAPTURE(FixedBench, notes_everywhere, Filled("", "ED 1, "));
BENCHMARK_CAPTURE(FixedBench, closes_nothing, Filled("1", ")"));
// 三回 in code page 932: a count in kanji numerals, and no number for it to repeat.
BENCHMARK_CAPTURE(FixedBench, counts_in_words, Filled("", "\x8e\x4f\x89\xf1 "));
BENCHMARK_CAPTURE(FixedBench, sure_fixes_everywhere, Filled("", "(1,2)3,"));
