// A pattern with the replacements that its reading notes propose applied, as vennick-expand
// --fixed prints it.
#pragma once

#include <stdint.h>

#include <string>

#include "notes/reading_notes.h"

// text (code page 932) with every replacement that notes[0 .. count - 1] propose put in, in the
// order of the text; one that overlaps a replacement before it is left out.
std::string FixedText(const char *text, const ReadingNote *notes, int32_t count);
