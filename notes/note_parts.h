// The parts that a reading note's words are made of, the same for the panel and vennick-expand:
// resolved once from the text, so that the phrase writers of both languages read these and
// never the text.
#pragma once

#include <stdint.h>

#include "note_kind.h"
#include "reading_note.h"

constexpr int kNoteTypedCharacters = 8;     // characters of a span shown as typed; 「…」 for the rest
constexpr int kNoteWrittenCharacters = 24;  // characters of the advice's text, which names more
constexpr int kWordBoxes = 8;               // the letters a to h

constexpr int kNotePartBytes = 128;  // 24 characters, in UTF-8 too, and a NUL

// The most a replacement writes: the characters it keeps, the rest of a text, or 100 frames with
// their counts, and a NUL.
constexpr int kReplacementBytes = kMaxPatternBytes + 2048;

// Characters as a note names them.
struct NotePart {
    char bytes[kNotePartBytes];
    int32_t length;
    bool cut;  // more characters follow, which the phrase shows as an ellipsis
};

enum NoteAdvice {
    kAdviceNone,    // no text proposed
    kAdviceWrite,   // fixed: the shown characters as the fix writes them
    kAdviceRemove,  // deleted: the characters that the fix takes away
};

struct NoteParts {
    ReadingNoteKind kind;
    int variant;          // of the kind's phrases (notes/note_kind_list.h)
    NotePart text;        // the characters concerned
    NotePart other;       // what the note names beside them
    NotePart item;        // the item it names besides (the range's start, say)
    NotePart around;      // from the first of the two to the end of the other (カット1)
    NotePart itemAround;  // the same of item and other (サビ-50)
    NotePart fixed;
    NotePart deleted;
    int32_t number;
    int32_t count;
    int32_t box;  // -1: none
    int32_t boxes[kWordBoxes];
    int32_t boxCount;
    NoteAdvice advice;
};

// The parts of note, a note of text (code page 932).
void ResolveNoteParts(const char *text, const ReadingNote &note, NoteParts *parts);

// The first characters of span, at most limit, and in *cut whether more follow.
TextSpan ShownPart(const char *text, TextSpan span, int limit, bool *cut);

// From the start of the first of two spans to the end of the later one (カット1, 2回, )3); a
// span without bytes adds nothing.
inline TextSpan Around(TextSpan text, TextSpan other) {
    if (other.bytes == 0) return text;
    int32_t start = text.offset < other.offset ? text.offset : other.offset;
    int32_t end = text.offset + text.bytes > other.offset + other.bytes ? text.offset + text.bytes
                                                                        : other.offset + other.bytes;
    return TextSpan{start, end - start};
}

// The characters of span that a note names, at most capacity - 1 bytes and a NUL: all but a
// lead byte without its second byte, which is no character anyone typed and would join the
// words after it into another, and a control byte, named as a space. Returns the bytes.
int NamedCharacters(const char *text, TextSpan span, char *out, int capacity);

// The boxes whose letters a to h the word holds, each once in the order first typed, and in
// *countMark whether an x stands among its letters. Returns how many boxes.
int WordBoxes(const char *text, TextSpan word, int32_t boxes[kWordBoxes], bool *countMark);

// Whether the first character of span is a digit, of either width.
bool StartsWithDigit(const char *text, TextSpan span);

// Whether the replacement takes characters away and puts nothing in their place.
inline bool IsDeletion(const NoteReplacement &fix) {
    return fix.head[0] == '\0' && fix.kept.bytes == 0 && fix.tail[0] == '\0' && fix.count <= 0;
}

// The replacement's new text, at most capacity - 1 bytes and a NUL. Returns the bytes.
int WriteReplacementText(const char *text, const NoteReplacement &fix, char *out, int capacity);

// The note's shown characters as the replacement writes them, at most capacity - 1 bytes and
// a NUL. Returns the bytes.
int WriteShownFixed(const char *text, const ReadingNote &note, char *out, int capacity);
