// The sure fixes that --fixed writes, each proved by reading the text again: a change is kept only
// where the new text has no note at it, no note of a kind or at a place that the text as typed
// did not have, and where it changes the list (the notes propose no fix that does not).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "notes/reading_notes.h"

// Reads a text is allowed: one for the text as typed and this many for each of its sure fixes.
constexpr int32_t kReadsPerSureFix = 4;

// A change that was kept: the text it was made in and the replacement.
struct KeptChange {
    std::string before;
    NoteReplacement fix;
};

struct ProvenFixes {
    std::string text;             // the last text proved
    std::vector<int32_t> origin;  // for each byte of it, the offset of the typed byte, or -1: written
    std::vector<KeptChange> kept;
    int32_t reads;   // reads of a text with its notes, the one as typed among them
    int32_t budget;  // the reads allowed
    bool spent;      // the budget ran out with sure fixes untried: text may not be a fixed point
};

// The sure fixes of text (code page 932), read with values and, where it is known, the clip's
// length, proved together and, where that fails, by halves and one by one, round after round
// until a round keeps nothing or the budget is spent. Where it is not spent, ProveFixes of the
// result's text gives that text back.
ProvenFixes ProveFixes(const char *text, const VariableValues *values, int32_t clip = kClipNotKnown);
