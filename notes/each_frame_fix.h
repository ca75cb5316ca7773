// The fix of the notes that say each frame N times (10-14を3コマずつ, 1-3を2回ずつ): each frame of
// the item written with its count. Internal to the notes.
#pragma once

#include <stdint.h>

#include "reading_note.h"
#include "record_view.h"

constexpr int32_t kEachFramesAtMost = 100;  // frames that the fix writes each with its count

// Proposes in *note, for the text from the item at token item to token last, each frame that the
// item appended with xn (10x3,11x3,...): sure where the count at token counting stands right
// behind the item, with or without を between. Proposes nothing where the item is no frame number
// or range named as typed, or appended none or more than kEachFramesAtMost frames.
void ProposeEachFrameCounted(const NoteContext &c, int32_t item, int32_t counting, int32_t last, int32_t n,
                             ReadingNote *note);
