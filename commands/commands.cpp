#include "commands.h"

#include "add_plan.h"

int AddPatternFramesReporting(const HostFunctions *host, EditHandle edit, const char *text,
                              const VariableValues *values, int *frameCount) {
    AddPlan plan;
    int n = host->GetFrameCount(edit);
    PlanAddPattern(text, values, n, &plan);
    int k = plan.items.count;
    if (k == 0) return 0;

    host->SetUndo(edit);  // the host's undo then brings back no older edit into the grown clip
    host->SetFrameCount(edit, n + k);
    host->SetCurrentFrame(edit, n);
    host->SetSelection(edit, n, n + k - 1);
    for (int j = 0; j < k; ++j) host->CopyFrame(edit, n + j, plan.items.numbers[j] - 1);
    *frameCount = n + k;
    return 1;
}

int DeleteSelectedFramesReporting(const HostFunctions *host, EditHandle edit, int *frameCount) {
    int s = -1;
    int e = -1;
    host->GetSelection(edit, &s, &e);
    int n = host->GetFrameCount(edit);
    if (s < 0 || s > e || e >= n) return 0;  // no selection inside the clip
    if (s == 0 && e == n - 1) return 0;      // never empty the clip

    host->SetUndo(edit);  // before the first change: the host's undo brings the frames back
    int d = s;
    for (int i = e + 1; i < n; ++i) host->CopyFrame(edit, d++, i);  // downwards: read before overwritten
    host->SetFrameCount(edit, d);
    host->SetCurrentFrame(edit, s > 0 ? s - 1 : 0);
    host->SetSelection(edit, 0, d - 1);
    *frameCount = d;
    return 1;
}

int AddPatternFrames(const HostFunctions *host, EditHandle edit, const char *text,
                     const VariableValues *values) {
    int frameCount = 0;
    return AddPatternFramesReporting(host, edit, text, values, &frameCount);
}

int DeleteSelectedFrames(const HostFunctions *host, EditHandle edit) {
    int frameCount = 0;
    return DeleteSelectedFramesReporting(host, edit, &frameCount);
}
