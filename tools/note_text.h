// vennick-expand's words for a reading note, in English, naming the characters as typed.
#pragma once

#include <stdio.h>

#include "cp932_names.h"
#include "notes/reading_notes.h"

// Writes "vennick-expand: note at character N: TEXT" and a line break to err for note, a note
// of the code page 932 pattern, naming the characters as names turns them back.
void WriteNoteLine(FILE *err, const char *pattern, const ReadingNote &note, Cp932Names *names);
