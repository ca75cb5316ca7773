// A pattern with replacements that its reading notes propose put in: one note's, to see what its
// advice would do, or those that --fixed proves.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "notes/reading_notes.h"

// text (code page 932) with the replacements put in, in the order of the text (one without
// bytes before one with them at the same place); one that overlaps a replacement before it is
// left out. origin, where asked for, gets for each byte of the result the offset in text of the
// byte it was copied from, or -1 for one that a replacement wrote.
std::string WithReplacements(const char *text, std::vector<const NoteReplacement *> fixes,
                             std::vector<int32_t> *origin = nullptr);

// The same, with the replacements that notes[0 .. count - 1] propose.
std::string FixedText(const char *text, const ReadingNote *notes, int32_t count);
