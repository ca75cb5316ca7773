#include "note_making.h"

#include "rule_memo.h"

ReadingNote MakeNote(const NoteContext &c, ReadingNoteKind kind, int32_t at) {
    ReadingNote note = {};
    note.kind = kind;
    note.character = CharacterOf(c, at);
    note.text = SpanOf(c, at);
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

NoteReplacement NumeralsInDigits(TextSpan replaced, TextSpan kept) {
    NoteReplacement fix = Replacement(replaced, "", kept);
    fix.form = kNumeralsInDigits;
    return fix;
}

NoteReplacement EachFrameCounted(TextSpan replaced, int32_t first, int32_t last, int32_t count) {
    NoteReplacement fix = Replacement(replaced, "", TextSpan{0, 0}, "", count);
    fix.form = kEachFrameCounted;
    fix.first = first;
    fix.last = last;
    return fix;
}

// The rules run in the order of the text, but a note may stand before the token its rule
// starts at (a count's note at its mark). When the storage is full, a note that stands earlier
// than the last kept one takes its place.
void Keep(const NoteContext &c, const ReadingNote &note) {
    ReadingNotes *notes = c.notes;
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
    if (c.loneLeadEnd < 0) return;
    if (note.fix.replaced.offset >= c.loneLeadEnd) notes->notes[i].fix.proposed = false;
}
