// "Through" written as a word or a sign between two numbers (5から15, 1..24, 10…20, 5→15,
// 2 ー 12): where one stands. Internal to the notes.
#pragma once

#include <stdint.h>

#include "record_view.h"

// The last token of the "through" that starts at token i; kNone where none starts there. A dash
// counts only with a space on either side (2 ー 12); right behind a digit or a letter it is a
// range mark, and elsewhere a word's or a decoration's.
int32_t ThroughEnd(const NoteContext &c, int32_t i);

// Whether a "through" ends at token i (1..5..9: the second's number is the first's end too).
bool ThroughEndsAt(const NoteContext &c, int32_t i);

// The "through" between tokens from and to, spaces aside: its first token, or kNone.
int32_t ThroughBetween(const NoteContext &c, int32_t from, int32_t to);
