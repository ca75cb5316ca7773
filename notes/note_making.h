// How a rule puts a note together and keeps it. Internal to the notes.
#pragma once

#include <stdint.h>

#include "reading_note.h"
#include "record_view.h"

// Whether the note standing at token at would be kept: the storage has room, or it stands
// before the last note kept (which stands at the first character of its text). Where it would
// not, it is counted here, and the rule writes nothing.
inline bool NoteWanted(const NoteContext &c, int32_t at) {
    ReadingNotes *notes = c.notes;
    if (notes->kept < notes->capacity) return true;
    if (notes->kept > 0 && notes->notes[notes->kept - 1].text.offset > c.tokens[at].offset) return true;
    ++notes->total;
    return false;
}

// A note of kind standing at token at, about its characters, naming no box yet.
ReadingNote MakeNote(const NoteContext &c, ReadingNoteKind kind, int32_t at);

// Other text for replaced: head, then kept as typed, then tail, then count when above 0.
NoteReplacement Replacement(TextSpan replaced, const char *head, TextSpan kept = TextSpan{0, 0},
                            const char *tail = "", int32_t count = 0);

// Other text for replaced: the characters of kept with each kanji numeral in digits.
NoteReplacement NumeralsInDigits(TextSpan replaced, TextSpan kept);

// Other text for replaced: each frame from first to last with xcount.
NoteReplacement EachFrameCounted(TextSpan replaced, int32_t first, int32_t last, int32_t count);

// Keeps note among the first notes->capacity in the order of the text, and counts it. Behind a
// lone lead byte, which a byte that text put in could join into a character, no text is proposed.
void Keep(const NoteContext &c, const ReadingNote &note);
