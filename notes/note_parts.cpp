#include "note_parts.h"

#include "pattern/byte_table.h"
#include "pattern/cp932_chars.h"

namespace {

// Appends bytes to out while there is room for them and the NUL.
struct Out {
    char *text;
    int length;
    int capacity;
};

void Put(Out *out, const char *bytes, int count) {
    for (int i = 0; i < count && out->length + 1 < out->capacity; ++i) out->text[out->length++] = bytes[i];
}

void PutText(Out *out, const char *text) {
    while (*text != '\0') Put(out, text++, 1);
}

void PutDecimal(Out *out, int32_t number) {
    char digits[12];
    int length = 0;
    uint32_t rest = number < 0 ? 0u - uint32_t(number) : uint32_t(number);
    do {
        digits[length++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (number < 0) Put(out, "-", 1);
    while (length > 0) Put(out, &digits[--length], 1);
}

void PutReplacement(Out *out, const char *text, const NoteReplacement &fix) {
    PutText(out, fix.head);
    Put(out, text + fix.kept.offset, fix.kept.bytes);
    PutText(out, fix.tail);
    if (fix.count > 0) PutDecimal(out, fix.count);
}

int Ended(Out *out) {
    if (out->capacity > 0) out->text[out->length] = '\0';
    return out->length;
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
    Out o = {out, 0, capacity};
    for (int32_t i = 0, bytes = 0; i < span.bytes; i += bytes) {
        const char *at = text + span.offset + i;
        bytes = CharBytes(at, span.bytes - i);
        unsigned char b = static_cast<unsigned char>(*at);
        if (bytes == 1 && IsControlByte(b))
            Put(&o, " ", 1);  // a control byte shown as is would break the line it stands in
        else if (!(bytes == 1 && IsLeadByte(b)))
            Put(&o, at, bytes);
    }
    return Ended(&o);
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
    Out o = {out, 0, capacity};
    PutReplacement(&o, text, fix);
    return Ended(&o);
}

int WriteShownFixed(const char *text, const ReadingNote &note, char *out, int capacity) {
    Out o = {out, 0, capacity};
    const NoteReplacement &fix = note.fix;
    int32_t end = note.shown.offset + note.shown.bytes;
    Put(&o, text + note.shown.offset, fix.replaced.offset - note.shown.offset);
    PutReplacement(&o, text, fix);
    int32_t after = fix.replaced.offset + fix.replaced.bytes;
    Put(&o, text + after, end - after);
    return Ended(&o);
}

namespace {

// The first characters of span, at most limit, as a note names them.
void SetPart(const char *text, TextSpan span, int limit, NotePart *part) {
    TextSpan shown = ShownPart(text, span, limit, &part->cut);
    part->length = NamedCharacters(text, shown, part->bytes, kNotePartBytes);
}

bool StartsWithDigit(const char *text, TextSpan span) {
    if (span.bytes == 0) return false;
    const char *at = text + span.offset;
    return IsDigitByte(
        static_cast<unsigned char>(CharacterMeaning(at, CharBytes(at, span.bytes), kDashInWord)));
}

int VariantOf(const char *text, const ReadingNote &note, NoteParts *parts) {
    switch (note.kind) {
    case kNoteWordLetters: {
        bool countMark = false;
        parts->boxCount = WordBoxes(text, note.text, parts->boxes, &countMark);
        if (parts->boxCount == 0) return kWordMarkOnly;
        if (countMark) return parts->boxCount == 1 ? kWordOneBoxAndMark : kWordBoxListAndMark;
        return parts->boxCount == 1 ? kWordOneBox : kWordBoxList;
    }
    case kNoteCountInWords: {
        int variant = kCountWordsNoFix;
        if (note.fix.proposed) {
            variant = note.fix.head[0] == '('   ? kCountWordsRange
                      : note.fix.head[0] == 'x' ? kCountWordsGroup
                                                : kCountWordsNumber;
        }
        return StartsWithDigit(text, note.text) ? variant : variant + kKanjiCountRange;
    }
    case kNoteThroughInWords:
        return StartsWithDigit(text, note.other) ? kThroughToNumber : kThroughToLetter;
    case kNoteCountOfRangeEnd:
        return note.other.bytes > 0 && note.fix.proposed ? kRangeCountNamed : kRangeCountUnnamed;
    case kNoteCountWithoutMark:
        return note.item.bytes > 0 ? kCountOfRangeEnd : kCountOfLetter;
    default:
        return kOnlyPhrase;
    }
}

}  // namespace

void ResolveNoteParts(const char *text, const ReadingNote &note, NoteParts *parts) {
    *parts = NoteParts{};
    parts->kind = note.kind;
    parts->variant = VariantOf(text, note, parts);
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
