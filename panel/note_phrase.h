// The preview line's words for a reading note: what the user typed, how it reads, and what to
// type instead where the note proposes it.
#pragma once

#include <stdint.h>

#include "notes/reading_notes.h"

constexpr int kNotePhraseBytes = 512;  // the longest phrase, its NUL included, with room to spare

// Writes the phrase for note, a note of pattern, into phrase with a NUL: 「※」, the characters
// concerned as typed (a long span cut to its first characters and 「…」), how they read, the
// note's advice where it has one, and 「（ほかN件）」 when others follow. No full stop: the
// preview ends every phrase. Returns the bytes before the NUL.
int WriteNotePhrase(const char *pattern, const ReadingNote &note, int32_t others,
                    char phrase[kNotePhraseBytes]);
