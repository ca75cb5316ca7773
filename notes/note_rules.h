// Each kind's rule, one function that reads the record at a token where its kind may start and
// keeps the kind's notes, and for a kind whose phrases say more than one thing the function that
// tells which: declared here from the one list of kinds (notes/note_kind_list.h). Internal to
// the notes.
#pragma once

#include <stdint.h>

#include "note_kind_list.h"
#include "note_parts.h"
#include "record_view.h"

using NoteRule = void (*)(const NoteContext &c, int32_t token);

// The variant of the kind's phrases that a note of text takes; it may resolve parts it reads.
using NoteVariantOf = int (*)(const char *text, const ReadingNote &note, NoteParts *parts);

#define VENNICK_DECLARE_RULE(kind, rule, variantOf, ...) \
    void rule(const NoteContext &c, int32_t token);      \
    int variantOf(const char *text, const ReadingNote &note, NoteParts *parts);
VENNICK_NOTE_KINDS(VENNICK_DECLARE_RULE)
#undef VENNICK_DECLARE_RULE
