#include "commands.h"

#include <limits.h>

namespace {

// Keeps, in place and in order, the items that name a frame existing when their copy runs:
// the clip's n frames and the copies made before. Returns how many are kept.
int32_t KeepExistingFrames(FrameList *list, int frameCount) {
    int32_t kept = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        int64_t index = int64_t(list->numbers[i]) - 1;
        int64_t framesSoFar = int64_t(frameCount) + kept;
        if (index >= 0 && index < framesSoFar && framesSoFar < INT_MAX)
            list->numbers[kept++] = list->numbers[i];
    }
    return kept;
}

}  // namespace

int AddPatternFrames(const HostFunctions *host, EditHandle edit, const char *text,
                     const VariableValues *values) {
    FrameList list;
    ParsePattern(text, values, list.numbers, &list.count);
    int n = host->GetFrameCount(edit);
    int k = KeepExistingFrames(&list, n);
    if (k == 0) return 0;

    host->SetFrameCount(edit, n + k);
    host->SetCurrentFrame(edit, n);
    host->SetSelection(edit, n, n + k - 1);
    for (int j = 0; j < k; ++j) host->CopyFrame(edit, n + j, list.numbers[j] - 1);
    return 1;
}

int DeleteSelectedFrames(const HostFunctions *host, EditHandle edit) {
    int s = -1;
    int e = -1;
    host->GetSelection(edit, &s, &e);
    int n = host->GetFrameCount(edit);
    if (s < 0 || s > e || e >= n) return 0;  // no selection inside the clip
    if (s == 0 && e == n - 1) return 0;      // never empty the clip

    int d = s;
    for (int i = e + 1; i < n; ++i) host->CopyFrame(edit, d++, i);  // downwards: read before overwritten
    host->SetFrameCount(edit, d);
    host->SetCurrentFrame(edit, s > 0 ? s - 1 : 0);
    host->SetSelection(edit, 0, d - 1);
    return 1;
}
