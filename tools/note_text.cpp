#include "note_text.h"

#include <iconv.h>
#include <string.h>

#include "pattern/cp932_chars.h"
#include "pattern/pattern.h"

namespace {

const int kTypedCharacters = 16;  // characters of a word or number named as typed
const int kTypedBytes = 4 * kTypedCharacters + 4;

// The characters of span as typed, the first kTypedCharacters of them and "..." for the rest,
// in UTF-8 unless cp932; bytes that do not convert stand as they are.
void Typed(const char *pattern, TextSpan span, bool cp932, char typed[kTypedBytes]) {
    char cut[2 * kTypedCharacters + 1];
    int length = 0;
    for (int shown = 0, bytes = 0; length < span.bytes && shown < kTypedCharacters; length += bytes, ++shown)
        bytes = CharBytes(pattern + span.offset + length, span.bytes - length);
    memcpy(cut, pattern + span.offset, size_t(length));
    cut[length] = '\0';
    const char *more = length < span.bytes ? "..." : "";
    iconv_t converter = cp932 ? iconv_t(-1) : iconv_open("UTF-8", "CP932");
    if (converter != iconv_t(-1)) {
        char *in = cut;
        size_t inLeft = size_t(length);
        char *out = typed;
        size_t outLeft = kTypedBytes - 4;
        size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        iconv_close(converter);
        if (done != size_t(-1)) {
            memcpy(out, more, strlen(more) + 1);
            return;
        }
    }
    memcpy(typed, cut, size_t(length));
    memcpy(typed + length, more, strlen(more) + 1);
}

char Box(int32_t letter) { return char('a' + letter); }

// The word's letters a to h as typed, each box once: "E and D" and "boxes e and d".
void WriteWordLetters(FILE *err, const char *pattern, TextSpan word, bool cp932) {
    char typed[kTypedBytes];
    Typed(pattern, word, cp932, typed);
    TextSpan letters[kVariableCount];
    int32_t boxes[kVariableCount];
    int count = WordBoxLetters(pattern, word, letters, boxes);
    (void)fprintf(err, "in \"%s\", ", typed);
    for (int i = 0; i < count; ++i) {
        Typed(pattern, letters[i], cp932, typed);
        (void)fprintf(err, "%s%s", i == 0 ? "" : i == count - 1 ? " and " : ", ", typed);
    }
    (void)fprintf(err,
                  count == 1 ? " is read as the value of the box " : " are read as the values of the boxes ");
    for (int i = 0; i < count; ++i)
        (void)fprintf(err, "%s%c", i == 0 ? "" : i == count - 1 ? " and " : ", ", Box(boxes[i]));
}

}  // namespace

void WriteNoteLine(FILE *err, const char *pattern, const ReadingNote &note, bool cp932) {
    char text[kTypedBytes];
    char other[kTypedBytes];
    Typed(pattern, note.text, cp932, text);
    Typed(pattern, note.other, cp932, other);
    (void)fprintf(err, "vennick-expand: note at character %d: ", int(note.character));
    switch (note.kind) {
    case kNoteWordLetters:
        WriteWordLetters(err, pattern, note.text, cp932);
        break;
    case kNoteKanaForLetter:
        (void)fprintf(err, "\"%s\" is not the letter %c; type %c in half-width alphanumeric mode", text,
                      Box(note.letter), Box(note.letter));
        break;
    case kNoteDashNotRangeMark:
        (void)fprintf(
            err,
            "\"%s\" is a range mark only right behind a digit or a letter a to h; here it means nothing: "
            "type -",
            text);
        break;
    case kNoteDashBeforeWord:
        (void)fprintf(err, "\"%s\" right behind \"%s\" is read as a range mark", text, other);
        break;
    case kNoteRangeEndsAtLetter:
        (void)fprintf(err,
                      "a range ends at a number: \"%s%s\" is no range, and %s is the value of the box %c",
                      text, other, other, Box(note.letter));
        break;
    case kNoteCountOfRangeEnd:
        if (note.other.bytes == 0) {
            (void)fprintf(
                err, "\"%s%d\" repeats only %d, the last number of the range; (1-5)x2 repeats a whole range",
                text, int(note.count), int(note.number));
        } else {
            (void)fprintf(
                err, "\"%s%d\" repeats only %d, the last number of %s; \"(%s)%s%d\" repeats the whole range",
                text, int(note.count), int(note.number), other, other, text, int(note.count));
        }
        break;
    case kNoteCountWithoutMark:
        (void)fprintf(
            err,
            "\"%s\" is read as the count of %s; to make it a frame number, give %s its count first: %s1,%s",
            text, other, other, other, text);
        break;
    case kNoteNumberBehindBracket:
        (void)fprintf(err, "\"%s\" right behind \"%s\" is a frame number; \"%sx%s\" repeats the group", text,
                      other, other, text);
        break;
    case kNoteQuestionMark:
    default:
        (void)fprintf(
            err,
            "\"%s\" means nothing; a pasted wave dash (U+301C) or minus sign (U+2212) can arrive as ?: type "
            "the full-width tilde (U+FF5E) or -",
            text);
        break;
    }
    (void)fprintf(err, "\n");
}
