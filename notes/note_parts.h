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

// The variants of the kinds whose phrases say more than one thing.
enum NoteVariant {
    kOnlyPhrase = 0,
    kWordOneBox = 0,  // word letters: one box, boxes, either with the count mark x, or x alone
    kWordBoxList,
    kWordOneBoxAndMark,
    kWordBoxListAndMark,
    kWordMarkOnly,
    kCountWordsRange = 0,  // count in words, behind digits or kanji: brackets round the range, x
    kCountWordsGroup,      // behind the group, x behind the number, or none of them
    kCountWordsNumber,
    kCountWordsNoFix,
    kKanjiCountRange,
    kKanjiCountGroup,
    kKanjiCountNumber,
    kKanjiCountNoFix,
    kRangeCountNamed = 0,  // count of a range's end: the range named and bracketed, or not
    kRangeCountUnnamed,
    kCountOfLetter = 0,  // count without a mark: of the letter's value, or of a range's last number
    kCountOfRangeEnd,
    kThroughToNumber = 0,  // through: to a number, which makes a range, or to a letter, which does not
    kThroughToLetter,
};

// How many variants each kind's phrases have.
inline constexpr int kNoteVariants[kNoteKinds] = {5, 1, 1, 1, 8, 1, 1, 2, 1, 1, 1, 1, 1,
                                                  2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
static_assert(kNoteVariants[kNoteWordLetters] == kWordMarkOnly + 1 &&
                  kNoteVariants[kNoteCountInWords] == kKanjiCountNoFix + 1 &&
                  kNoteVariants[kNoteThroughInWords] == kThroughToLetter + 1 &&
                  kNoteVariants[kNoteCountOfRangeEnd] == kRangeCountUnnamed + 1 &&
                  kNoteVariants[kNoteCountWithoutMark] == kCountOfRangeEnd + 1,
              "each kind's variants counted");

struct NoteParts {
    ReadingNoteKind kind;
    int variant;
    NotePart text;        // the characters concerned
    NotePart other;       // what the note names beside them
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

// Whether the replacement takes characters away and puts nothing in their place.
inline bool IsDeletion(const NoteReplacement &fix) {
    return fix.head[0] == '\0' && fix.kept.bytes == 0 && fix.tail[0] == '\0' && fix.count <= 0;
}

// The replacement's new text, at most capacity - 1 bytes and a NUL. Returns the bytes.
int WriteReplacementText(const char *text, const NoteReplacement &fix, char *out, int capacity);

// The note's shown characters as the replacement writes them, at most capacity - 1 bytes and
// a NUL. Returns the bytes.
int WriteShownFixed(const char *text, const ReadingNote &note, char *out, int capacity);
