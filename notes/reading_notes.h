// Readings of a pattern that its writer likely did not mean, each at the character where it
// stands, so that the panel and vennick-expand can say why before anything is appended. Each
// kind is one rule over what the parser read (pattern/reading_record.h); a note never changes a
// frame.
#pragma once

#include <stdint.h>

#include "pattern/pattern.h"
#include "reading_note.h"

// Expands the text as ParsePattern does, and writes its notes into notes: the first
// notes->capacity of them in the order of the text, and how many there are. A null notes asks
// for none; a text longer than kMaxPatternBytes, more than the pattern box delivers, gets none.
// clip is the length of the clip that the add button would append to, where it is known.
void ParsePatternNoting(const char *text, const VariableValues *values, int32_t list[kMaxFrames],
                        int32_t *count, ReadingNotes *notes, int32_t clip = kClipNotKnown);
