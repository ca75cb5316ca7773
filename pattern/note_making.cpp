#include "note_making.h"

ReadingNote MakeNote(ReadingNoteKind kind, TextPlace at) {
    ReadingNote note = {};
    note.kind = kind;
    note.character = at.character;
    note.text = SpanOf(at);
    note.letter = -1;
    return note;
}

namespace {

// Copies a few bytes of text, the replacements' own, with the NUL that ends them.
template <int kBytes>
void CopyShort(char (&to)[kBytes], const char *from) {
    int i = 0;
    for (; i + 1 < kBytes && from[i] != '\0'; ++i) to[i] = from[i];
    to[i] = '\0';
}

}  // namespace

NoteReplacement Replacement(TextSpan replaced, const char *head, TextSpan kept, const char *tail,
                            int32_t count) {
    NoteReplacement fix = {};
    fix.proposed = true;
    fix.replaced = replaced;
    CopyShort(fix.head, head);
    fix.kept = kept;
    CopyShort(fix.tail, tail);
    fix.count = count;
    return fix;
}

// Most notes arrive in the order of the text, but some are known only once what follows them
// is read. When the storage is full, a note that stands earlier than the last kept one takes
// its place.
void AddNote(ReadingNotes *notes, const ReadingNote &note, bool withoutFix) {
    ++notes->total;
    if (notes->capacity <= 0) return;
    int32_t i = notes->kept;
    if (i == notes->capacity) {
        if (notes->notes[i - 1].character <= note.character) return;
        --i;  // the last kept note gives way
    } else {
        ++notes->kept;
    }
    for (; i > 0 && notes->notes[i - 1].character > note.character; --i)
        notes->notes[i] = notes->notes[i - 1];
    notes->notes[i] = note;
    if (withoutFix) notes->notes[i].fix.proposed = false;
}
