// A fix is proposed only where, put in alone, it changes the list with the boxes as they are: one
// that appends what the text appends is pointless, however its characters differ. Internal to
// the notes.
#pragma once

#include <stdint.h>

#include "pattern/pattern.h"
#include "reading_note.h"

// Takes back the fix of each kept note that appends what text appends, list[0 .. count - 1].
// The text is read once up to the last fix, and each fix from its place up to the first item that
// differs.
void KeepFixesThatChangeTheList(const char *text, const VariableValues *values, const int32_t *list,
                                int32_t count, ReadingNotes *notes);
