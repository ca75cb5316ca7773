#include "add_plan.h"

#include <limits.h>

void PlanExpansionOnly(const char *text, const VariableValues *values, AddPlan *plan, ReadingNotes *notes) {
    ParsePatternNoting(text, values, plan->items.numbers, &plan->items.count, notes);
    plan->expanded = plan->items.count;
    plan->skipped = 0;
    plan->firstSkipped = 0;
}

// Keeps, in place and in order, the items that name a frame existing when their copy runs.
// The sums run in 64 bits, and the clip never grows to INT_MAX frames, so no host count
// can make them overflow.
void PlanAddPattern(const char *text, const VariableValues *values, int frameCount, AddPlan *plan,
                    ReadingNotes *notes) {
    PlanExpansionOnly(text, values, plan, notes);
    int32_t kept = 0;
    for (int32_t i = 0; i < plan->expanded; ++i) {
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
