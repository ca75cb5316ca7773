// The commands of the settings panel, run through the host's function table.
#pragma once

#include "host/host.h"
#include "pattern/pattern.h"

// Both commands that go ahead call the host's SetUndo once, right before their first change of
// the clip, so that the host's undo takes back their edit and no older one; a command that
// declines calls none.

// Appends at the end of the clip one copy of each frame the pattern names, in order, makes
// the first appended frame current and selects the appended run. Items that name no frame
// existing at the moment of their copy (0, negative, beyond the clip and the copies made
// before them) are skipped, as PlanAddPattern decides. Returns 1, or 0 with no host call
// after GetFrameCount when no item is left to append.
int AddPatternFrames(const HostFunctions *host, EditHandle edit, const char *text,
                     const VariableValues *values);

// Removes the selected frames by moving the later frames down over them, then makes the frame
// before the removed run current (frame 0 when the run began there) and selects the whole
// shortened clip. Returns 1, or 0 with the clip unchanged when the selection is not inside
// the clip or is the whole clip.
int DeleteSelectedFrames(const HostFunctions *host, EditHandle edit);

// The same commands, call for call and result for result, that also tell the caller how many
// frames the clip holds afterwards: *frameCount is written when they return 1.
int AddPatternFramesReporting(const HostFunctions *host, EditHandle edit, const char *text,
                              const VariableValues *values, int *frameCount);
int DeleteSelectedFramesReporting(const HostFunctions *host, EditHandle edit, int *frameCount);
