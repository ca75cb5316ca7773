/*
 * Compares words with the text's bytes, then accepts a match only where it begins and ends on
 * token boundaries. One search runs forward from a token and one backward, and the frame word
 * tests use both with the particle and unit lists. Kanji numerals are gathered token by token,
 * then read as one stretch of bytes.
 */
#include "word_matching.h"

#include <string.h>

#include "kanji_numerals.h"
#include "notes/note_characters.h"

namespace {

// Checks no bounds: the caller makes sure that length bytes can be read at text.
bool BytesAre(const char *text, const char *word, int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        if (text[i] != word[i]) return false;
    return true;
}

}  // namespace

int32_t TokenBehindWord(const NoteContext &c, int32_t first, const char *word) {
    if (first < 0 || first >= c.count) return kNone;
    int32_t offset = c.tokens[first].offset;
    int32_t length = int32_t(strlen(word));
    // The last token's start limits the match, which leaves a token behind it to return.
    if (offset + length > c.tokens[c.count - 1].offset || !BytesAre(c.text + offset, word, length))
        return kNone;
    int32_t behind = first;
    while (behind < c.count && c.tokens[behind].offset < offset + length) ++behind;
    // A word of 4 bytes at offset 10 needs a token starting at 14; if the next one starts at 15,
    // the word ends inside a token and does not count.
    return behind < c.count && c.tokens[behind].offset == offset + length ? behind : kNone;
}

int32_t FirstTokenOfWord(const NoteContext &c, int32_t last, const char *word) {
    if (last < 0 || last >= c.count - 1) return kNone;
    int32_t end = EndOfToken(c, last);
    int32_t length = int32_t(strlen(word));
    if (end - length < 0 || !BytesAre(c.text + end - length, word, length)) return kNone;
    int32_t first = last;
    while (first > 0 && c.tokens[first].offset > end - length) --first;
    // The walk back stops at or before the word's first byte; stopping before it means the word
    // starts inside a token.
    return c.tokens[first].offset == end - length ? first : kNone;
}

bool FrameWordBefore(const NoteContext &c, int32_t before) {
    return IsWordCharacter(c, before) && FirstTokenOfAnyOf(c, before, kParticles) != kNone;
}

bool FrameWordBehind(const NoteContext &c, int32_t behind) {
    return IsWordCharacter(c, behind) && (TokenBehindAnyOf(c, behind, kParticles) != kNone ||
                                          TokenBehindAnyOf(c, behind, kFrameUnits) != kNone);
}

bool IsKanjiNumeralToken(const NoteContext &c, int32_t i) {
    return Is(c, i, kByteOther) &&
           IsKanjiNumeralCharacter(BytesOf(c, i), EndOfToken(c, i) - c.tokens[i].offset);
}

int32_t KanjiNumeralBefore(const NoteContext &c, int32_t last, int32_t *first) {
    int32_t start = last + 1;
    while (start > 0 && IsKanjiNumeralToken(c, start - 1)) --start;
    // No numeral at last, or a last of -1, leaves start behind last.
    if (start > last) return 0;
    int32_t value = 0;
    int32_t bytes = EndOfToken(c, last) - c.tokens[start].offset;
    // The numeral has to use up the whole run; a part of it gives 0 and leaves *first unwritten.
    if (KanjiNumeralAt(BytesOf(c, start), bytes, &value) != bytes) return 0;
    *first = start;
    return value;
}
