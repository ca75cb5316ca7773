/*
 * Turns a note on code page 932 text into the short strings and numbers that phrases are filled
 * with. ResolveNoteParts clears the parts, has the kind's own function choose the variant, then
 * cuts the note's spans to a few characters. Where a fix is proposed, the fixed text is first
 * written to a local buffer, then cut the same way. Spans are walked by CharBytes, so that a limit
 * falls between characters and not inside a two-byte one.
 */
#include "note_parts.h"

#include "bounded_text.h"
#include "kanji_numerals.h"
#include "note_rules.h"
#include "pattern/byte_table.h"
#include "pattern/cp932_chars.h"

#include "notes/note_characters.h"

namespace {

// The bytes of the word of words that text[0 .. bytes - 1] starts with, or 0.
template <int kWords>
int32_t WordAt(const char *text, int32_t bytes, const char *const (&words)[kWords]) {
    // The first match wins, so where one word begins another, the longer has to stand first in the
    // list.
    for (const char *word : words) {
        int32_t length = 0;
        while (word[length] != '\0' && length < bytes && text[length] == word[length]) ++length;
        if (word[length] == '\0') return length;
    }
    return 0;
}

// The characters of span, each kanji numeral in digits; a word for "through" between two of them
// (spaces round it aside) as a range mark, and まで right behind one left out.
void PutNumeralsInDigits(BoundedText *out, const char *text, TextSpan span) {
    const char *const kUntil[] = {kUntilWord};
    const char *at = text + span.offset;
    const char *end = at + span.bytes;
    while (at < end) {
        int32_t value = 0;
        int32_t numeral = KanjiNumeralAt(at, int32_t(end - at), &value);
        if (numeral == 0) {
            int32_t bytes = CharBytes(at, int32_t(end - at));
            Put(out, at, bytes);
            at += bytes;
            continue;
        }
        PutDecimal(out, value);
        at += numeral;
        // Dropped before the look for a through word, so it goes whether or not one follows.
        at += WordAt(at, int32_t(end - at), kUntil);
        const char *word = at;
        while (word < end && *word == ' ') ++word;
        int32_t through = WordAt(word, int32_t(end - word), kThroughWords);
        const char *next = word + through;
        while (next < end && *next == ' ') ++next;
        // The word is a range mark only with a numeral on both sides: 三, a through word and 五 give
        // 3-5, the 五 being written by the next turn of the loop. Otherwise at still stands behind
        // the first numeral, and the spaces and the word are copied as typed.
        if (through > 0 && KanjiNumeralAt(next, int32_t(end - next), &value) > 0) {
            Put(out, "-", 1);
            at = next;
        }
    }
}

// Each frame from first to last with xcount, parted by commas.
void PutEachFrameCounted(BoundedText *out, const NoteReplacement &fix) {
    // A range typed backwards counts down: first 5, last 3 and count 2 give 5x2,4x2,3x2.
    int32_t step = fix.first <= fix.last ? 1 : -1;
    for (int64_t frame = fix.first;; frame += step) {
        if (frame != fix.first) Put(out, ",", 1);
        PutDecimal(out, int32_t(frame));
        Put(out, "x", 1);
        PutDecimal(out, fix.count);
        // Tested after the frame is written, so a range of one frame still gives it; a full out
        // ends a long range early.
        if (frame == fix.last || Full(*out)) return;
    }
}

void PutReplacement(BoundedText *out, const char *text, const NoteReplacement &fix) {
    switch (fix.form) {
    case kWrittenAsIs:
        PutText(out, fix.head);
        Put(out, text + fix.kept.offset, fix.kept.bytes);
        PutText(out, fix.tail);
        if (fix.count > 0) PutDecimal(out, fix.count);
        return;
    case kNumeralsInDigits:
        PutText(out, fix.head);
        PutNumeralsInDigits(out, text, fix.kept);
        PutText(out, fix.tail);
        return;
    case kEachFrameCounted:
        PutEachFrameCounted(out, fix);
        return;
    }
}

}  // namespace

TextSpan ShownPart(const char *text, TextSpan span, int limit, bool *cut) {
    int32_t length = 0;
    // The limit counts characters, not bytes: of ten characters with limit 8, the first eight are
    // kept and cut is set; with exactly eight it is not.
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
        // A letter seen before is passed over, so count stays within kWordBoxes: "axba" gives
        // boxes 0 and 1, returns 2 and sets countMark. Entries from count on are left as they
        // were.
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
    // The replaced span has to lie within the shown one, as both lengths come from subtraction.
    // Shown 10 to 16 with 12 to 14 replaced copies two bytes, writes the new text, then copies two
    // more.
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

namespace {

// Each kind's function for its variant, from the one list of kinds: the kinds table, whose texts
// only the tests read, stays out of the module.
#define VENNICK_VARIANT_OF(kind, rule, variantOf, ...) variantOf,
// Indexed by note.kind, so the list has to keep the order of the enum's values.
constexpr NoteVariantOf kVariantOf[] = {VENNICK_NOTE_KINDS(VENNICK_VARIANT_OF)};
#undef VENNICK_VARIANT_OF

}  // namespace

void ResolveNoteParts(const char *text, const ReadingNote &note, NoteParts *parts) {
    *parts = NoteParts{};
    parts->kind = note.kind;
    // Runs after the clearing and before the parts below are set: boxes and boxCount keep what
    // this function writes, while text, other, item, number, count and box are overwritten.
    parts->variant = kVariantOf[note.kind](text, note, parts);
    SetPart(text, note.text, kNoteTypedCharacters, &parts->text);
    SetPart(text, note.other, kNoteTypedCharacters, &parts->other);
    SetPart(text, note.item, kNoteTypedCharacters, &parts->item);
    SetPart(text, Around(note.text, note.other), kNoteTypedCharacters, &parts->around);
    SetPart(text, Around(note.item, note.other), kNoteTypedCharacters, &parts->itemAround);
    parts->number = note.number;
    parts->count = note.count;
    parts->box = note.letter;
    // Without a proposal, advice stays kAdviceNone from the clearing, and fixed and deleted stay
    // empty.
    if (!note.fix.proposed) return;
    parts->advice = IsDeletion(note.fix) ? kAdviceRemove : kAdviceWrite;
    SetPart(text, note.fix.replaced, kNoteTypedCharacters, &parts->deleted);
    // The 24 characters kept take at most 48 bytes, so the buffer has room for more than SetPart
    // shows.
    char fixed[kNotePartBytes * 2];
    int bytes = WriteShownFixed(text, note, fixed, sizeof fixed);
    SetPart(fixed, TextSpan{0, bytes}, kNoteWrittenCharacters, &parts->fixed);
}
