// ParsePattern on 9999-byte patterns, the most the pattern box delivers: a typical one and
// the ones that would cost the most if the full list did not stop every iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "pattern/pattern.h"

namespace {

std::string Filled(const std::string &head, const std::string &piece) {
    std::string text = head;
    while (text.size() < size_t(kMaxPatternBytes)) text += piece;
    text.resize(kMaxPatternBytes);
    return text;
}

std::string NestedGroups() {
    std::string block = std::string(50, '(') + "1,2";
    for (int i = 0; i < 50; ++i) block += ")x9999999";
    return Filled("", block + ",");
}

void ParseBench(benchmark::State &state, const std::string &text) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 5 * (i + 1);
    static FrameList list;
    for (auto _ : state) {
        ParsePattern(text.c_str(), &values, list.numbers, &list.count);
        benchmark::DoNotOptimize(list.count);
        benchmark::ClobberMemory();
    }
    state.counters["items"] = list.count;
}

}  // namespace

BENCHMARK_CAPTURE(ParseBench, typical, Filled("", "1,3,5-10,20-25,(2-4)x3,a2,"));
// The typical pattern as typed in full-width forms: "１，３，５－１０，２０－２５，（２－４）×３，ａ２，"
BENCHMARK_CAPTURE(ParseBench, typical_full_width,
                  Filled("",
                         "\x82\x50\x81\x43\x82\x52\x81\x43\x82\x54\x81\x7c\x82\x50\x82\x4f\x81\x43"
                         "\x82\x51\x82\x4f\x81\x7c\x82\x51\x82\x54\x81\x43\x81\x69\x82\x51\x81\x7c"
                         "\x82\x53\x81\x6a\x81\x7e\x82\x52\x81\x43\x82\x81\x82\x51\x81\x43"));
BENCHMARK_CAPTURE(ParseBench, count_chain, Filled("1", "x9999999"));
BENCHMARK_CAPTURE(ParseBench, nested_groups, NestedGroups());
BENCHMARK_CAPTURE(ParseBench, alternating_ranges, Filled("1", "-9999999-1"));
BENCHMARK_CAPTURE(ParseBench, empty_groups, Filled("", "()x9999999"));
BENCHMARK_CAPTURE(ParseBench, open_groups, Filled("", "("));
BENCHMARK_CAPTURE(ParseBench, digits, Filled("", "9"));
BENCHMARK_CAPTURE(ParseBench, letters, Filled("", "a9999"));

BENCHMARK_MAIN();
