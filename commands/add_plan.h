// What the add button appends, worked out without touching the clip: the one rule that both
// the add command and the panel's preview follow, so that the two can never disagree.
#pragma once

#include "notes/reading_notes.h"

// The pattern's expansion and which of its items the add command keeps. An item is kept when
// it names a frame that exists at the moment of its copy: one of the clip's frames or a copy
// made before it.
struct AddPlan {
    FrameList items;       // the kept items, in list order
    int32_t expanded;      // items of the expansion; kMaxFrames when the list stopped there
    int32_t skipped;       // items that name no frame (0, negative, or beyond the clip and copies)
    int32_t firstSkipped;  // the first of them, when skipped > 0
};

// Plans the add command on a clip of frameCount frames (none exist when it is negative), and
// writes the pattern's reading notes into notes unless it is null.
void PlanAddPattern(const char *text, const VariableValues *values, int frameCount, AddPlan *plan,
                    ReadingNotes *notes = nullptr);

// The expansion alone, for when no clip is known: every item is listed, none is skipped.
void PlanExpansionOnly(const char *text, const VariableValues *values, AddPlan *plan,
                       ReadingNotes *notes = nullptr);
