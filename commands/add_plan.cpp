#include "add_plan.h"

#include <limits.h>

namespace {

// The expansion, with the notes that the clip's length, where it is known, lets stand.
void Expand(const char *text, const VariableValues *values, int32_t clip, AddPlan *plan,
            ReadingNotes *notes) {
    ParsePatternNoting(text, values, plan->items.numbers, &plan->items.count, notes, clip);
    plan->expanded = plan->items.count;
    plan->skipped = 0;
    plan->firstSkipped = 0;
}

}  // namespace

void PlanExpansionOnly(const char *text, const VariableValues *values, AddPlan *plan, ReadingNotes *notes) {
    Expand(text, values, kClipNotKnown, plan, notes);
}

// Keeps, in place and in order, the items that name a frame existing when their copy runs.
// The sums run in 64 bits, and the clip never grows to INT_MAX frames, so no host count
// can make them overflow.
void PlanAddPattern(const char *text, const VariableValues *values, int frameCount, AddPlan *plan,
                    ReadingNotes *notes) {
    Expand(text, values, frameCount < 0 ? kClipNotKnown : frameCount, plan, notes);
    // Up to the first item that names no frame, every item stays where it is: most patterns
    // name the clip's frames only, and cost one compare an item here.
    int32_t kept = 0;
    if (int64_t(frameCount) + plan->expanded < INT_MAX) {
        const int32_t *numbers = plan->items.numbers;
        while (kept < plan->expanded && numbers[kept] >= 1 && numbers[kept] - 1 < int64_t(frameCount) + kept)
            ++kept;
    }
    for (int32_t i = kept; i < plan->expanded; ++i) {
        int32_t number = plan->items.numbers[i];
        int64_t index = int64_t(number) - 1;
        int64_t framesSoFar = int64_t(frameCount) + kept;
        if (index >= 0 && index < framesSoFar && framesSoFar < INT_MAX) {
            plan->items.numbers[kept++] = number;
        } else if (plan->skipped++ == 0) {
            plan->firstSkipped = number;
        }
    }
    plan->items.count = kept;
}
