// The pieces that a reading note's words are made of, the same for the panel and vennick-expand.
#pragma once

#include <stdint.h>

#include "reading_notes.h"

constexpr int kNoteTypedCharacters = 8;     // characters of a span shown as typed; 「…」 for the rest
constexpr int kNoteWrittenCharacters = 24;  // characters of the advice's text, which names more
constexpr int kWordBoxes = 8;               // the letters a to h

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

// Whether the replacement takes characters away and puts nothing in their place.
inline bool IsDeletion(const NoteReplacement &fix) {
    return fix.head[0] == '\0' && fix.kept.bytes == 0 && fix.tail[0] == '\0' && fix.count <= 0;
}

// The replacement's new text, at most capacity - 1 bytes and a NUL. Returns the bytes.
int WriteReplacementText(const char *text, const NoteReplacement &fix, char *out, int capacity);

// The note's shown characters as the replacement writes them, at most capacity - 1 bytes and
// a NUL. Returns the bytes.
int WriteShownFixed(const char *text, const ReadingNote &note, char *out, int capacity);
