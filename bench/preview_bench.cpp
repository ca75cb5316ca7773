// One refresh of the preview line, as the panel does it on every keystroke: the add plan and
// the text, on 9999-byte patterns, laid out as on the panel (pixels of a 586-pixel line).
#include <benchmark/benchmark.h>

#include <string>

#include "panel/preview_text.h"
#include "pattern/pattern.h"

namespace {

std::string Filled(const std::string &piece) {
    std::string text;
    while (text.size() < size_t(kMaxPatternBytes)) text += piece;
    text.resize(kMaxPatternBytes);
    return text;
}

void RefreshBench(benchmark::State &state, const std::string &text, int clip) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 5 * (i + 1);
    const PreviewLayout panel = {586, 3, 7, 3, 13};
    static char preview[kPreviewTextBytes];
    for (auto _ : state) {
        int length = BuildPreview(text.c_str(), &values, clip, PreviewNotice{kNoNotice, 0}, panel, preview);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(RefreshBench, typical, Filled("1,3,5-10,20-25,(2-4)x3,a2,"), 100000);
BENCHMARK_CAPTURE(RefreshBench, all_skipped, Filled("0,-5,"), 100000);
BENCHMARK_CAPTURE(RefreshBench, half_skipped, Filled("1-20,99990-100010,"), 100000);
// Two reading notes every six bytes, a word's letters and a count without a mark: the first
// is shown, every one is counted.
BENCHMARK_CAPTURE(RefreshBench, notes_everywhere, Filled("ED 1, "), 100000);
BENCHMARK_CAPTURE(RefreshBench, no_clip, Filled("1,3,5-10,20-25,(2-4)x3,a2,"), kClipNotOpen);
