#include "note_parts.h"

#include "bounded_text.h"
#include "note_kinds.h"
#include "pattern/byte_table.h"
#include "pattern/cp932_chars.h"

namespace {

void PutReplacement(BoundedText *out, const char *text, const NoteReplacement &fix) {
    PutText(out, fix.head);
    Put(out, text + fix.kept.offset, fix.kept.bytes);
    PutText(out, fix.tail);
    if (fix.count > 0) PutDecimal(out, fix.count);
}

}  // namespace

TextSpan ShownPart(const char *text, TextSpan span, int limit, bool *cut) {
    int32_t length = 0;
    for (int shown = 0; length < span.bytes && shown < limit; ++shown)
        length += CharBytes(text + span.offset + length, span.bytes - length);
    *cut = length < span.bytes;
    return TextSpan{span.offset, length};
}

int NamedCharacters(const char *text, TextSpan span, char *out, int capacity) {
    BoundedText o = {out, capacity, 0};
    Terminate(&o);
    for (int32_t i = 0, bytes = 0; i < span.bytes; i += bytes) {
        const char *at = text + span.offset + i;
        bytes = CharBytes(at, span.bytes - i);
        unsigned char b = static_cast<unsigned char>(*at);
        if (bytes == 1 && IsControlByte(b))
            Put(&o, " ", 1);  // a control byte shown as is would break the line it stands in
        else if (!(bytes == 1 && IsLeadByte(b)))
            Put(&o, at, bytes);
    }
    return o.length;
}

int WordBoxes(const char *text, TextSpan word, int32_t boxes[kWordBoxes], bool *countMark) {
    int count = 0;
    bool seen[kWordBoxes] = {};
    *countMark = false;
    for (int32_t i = 0, bytes = 0; i < word.bytes; i += bytes) {
        const char *at = text + word.offset + i;
        bytes = CharBytes(at, word.bytes - i);
        unsigned char b = static_cast<unsigned char>(CharacterMeaning(at, bytes, kDashInWord));
        if (ClassOf(b) == kByteCountMark) *countMark = true;
        if (ClassOf(b) != kByteLetter || seen[LetterBox(b)]) continue;
        seen[LetterBox(b)] = true;
        boxes[count++] = LetterBox(b);
    }
    return count;
}

int WriteReplacementText(const char *text, const NoteReplacement &fix, char *out, int capacity) {
    BoundedText o = {out, capacity, 0};
    Terminate(&o);
    PutReplacement(&o, text, fix);
    return o.length;
}

int WriteShownFixed(const char *text, const ReadingNote &note, char *out, int capacity) {
    BoundedText o = {out, capacity, 0};
    Terminate(&o);
    const NoteReplacement &fix = note.fix;
    int32_t end = note.shown.offset + note.shown.bytes;
    Put(&o, text + note.shown.offset, fix.replaced.offset - note.shown.offset);
    PutReplacement(&o, text, fix);
    int32_t after = fix.replaced.offset + fix.replaced.bytes;
    Put(&o, text + after, end - after);
    return o.length;
}

namespace {

// The first characters of span, at most limit, as a note names them.
void SetPart(const char *text, TextSpan span, int limit, NotePart *part) {
    TextSpan shown = ShownPart(text, span, limit, &part->cut);
    part->length = NamedCharacters(text, shown, part->bytes, kNotePartBytes);
}

}  // namespace

bool StartsWithDigit(const char *text, TextSpan span) {
    if (span.bytes == 0) return false;
    const char *at = text + span.offset;
    return IsDigitByte(
        static_cast<unsigned char>(CharacterMeaning(at, CharBytes(at, span.bytes), kDashInWord)));
}

int OnlyPhrase(const char * /*text*/, const ReadingNote & /*note*/, NoteParts * /*parts*/) {
    return kOnlyPhrase;
}

void ResolveNoteParts(const char *text, const ReadingNote &note, NoteParts *parts) {
    *parts = NoteParts{};
    parts->kind = note.kind;
    parts->variant = NoteKindOf(note.kind).variantOf(text, note, parts);
    SetPart(text, note.text, kNoteTypedCharacters, &parts->text);
    SetPart(text, note.other, kNoteTypedCharacters, &parts->other);
    SetPart(text, Around(note.text, note.other), kNoteTypedCharacters, &parts->around);
    SetPart(text, Around(note.item, note.other), kNoteTypedCharacters, &parts->itemAround);
    parts->number = note.number;
    parts->count = note.count;
    parts->box = note.letter;
    if (!note.fix.proposed) return;
    parts->advice = IsDeletion(note.fix) ? kAdviceRemove : kAdviceWrite;
    SetPart(text, note.fix.replaced, kNoteTypedCharacters, &parts->deleted);
    char fixed[kNotePartBytes * 2];
    int bytes = WriteShownFixed(text, note, fixed, sizeof fixed);
    SetPart(fixed, TextSpan{0, bytes}, kNoteWrittenCharacters, &parts->fixed);
}
