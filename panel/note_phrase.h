// The preview line's words for a reading note: what the user typed and how it reads.
#pragma once

#include <stdint.h>

#include "pattern/pattern.h"

constexpr int kNotePhraseBytes = 256;    // the longest phrase, its NUL included, with room to spare
constexpr int kNoteTypedCharacters = 8;  // characters of a word or number shown as typed

// Writes the phrase for note, a note of pattern, into phrase with a NUL: 「※」, the characters
// concerned as typed (a long word or number cut to kNoteTypedCharacters and 「…」), how they
// read and what to type instead, and 「（ほかN件）」 when others more notes follow. No full stop:
// the preview ends every phrase. Returns the bytes before the NUL.
int WriteNotePhrase(const char *pattern, const ReadingNote &note, int32_t others,
                    char phrase[kNotePhraseBytes]);
