// A pattern with the replacements that its reading notes propose applied, as vennick-expand
// --fixed prints it.
#pragma once

#include <stdint.h>

#include <string>

#include "notes/reading_notes.h"

// Which replacements go in: those the text itself says are meant, or every one proposed, the
// guesses too (to see what a note's advice would do).
enum FixesApplied { kSureFixes, kEveryFix };

// text (code page 932) with the replacements that notes[0 .. count - 1] propose put in, in the
// order of the text; one that overlaps a replacement before it is left out.
std::string FixedText(const char *text, const ReadingNote *notes, int32_t count,
                      FixesApplied which = kSureFixes);
