// vennick-expand's words for a reading note, in English, naming the characters as typed.
#pragma once

#include <stdio.h>

#include "pattern/reading_notes.h"

// Writes "vennick-expand: note at character N: TEXT" and a line break to err for note, a note
// of the code page 932 pattern. The characters it names are written as UTF-8, or, with cp932,
// as the bytes they are in the pattern.
void WriteNoteLine(FILE *err, const char *pattern, const ReadingNote &note, bool cp932);
