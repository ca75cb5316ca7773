#include "word_matching.h"

#include <string.h>

#include "notes/note_characters.h"

namespace {

bool BytesAre(const char *text, const char *word, int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        if (text[i] != word[i]) return false;
    return true;
}

// The digit of a kanji numeral at token i, 1 to 9, 10 for 十; 0 for none.
int32_t KanjiDigitAt(const NoteContext &c, int32_t i) {
    if (!Is(c, i, kByteOther)) return 0;
    for (int32_t digit = 0; digit < 9; ++digit)
        if (TokenBehindWord(c, i, kKanjiDigits[digit]) == i + 1) return digit + 1;
    return TokenBehindWord(c, i, kKanjiTen) == i + 1 ? 10 : 0;
}

}  // namespace

int32_t TokenBehindWord(const NoteContext &c, int32_t first, const char *word) {
    if (first < 0 || first >= c.count) return kNone;
    int32_t offset = c.tokens[first].offset;
    int32_t length = int32_t(strlen(word));
    if (offset + length > c.tokens[c.count - 1].offset || !BytesAre(c.text + offset, word, length))
        return kNone;
    int32_t behind = first;
    while (behind < c.count && c.tokens[behind].offset < offset + length) ++behind;
    return behind < c.count && c.tokens[behind].offset == offset + length ? behind : kNone;
}

int32_t FirstTokenOfWord(const NoteContext &c, int32_t last, const char *word) {
    if (last < 0 || last >= c.count - 1) return kNone;
    int32_t end = EndOfToken(c, last);
    int32_t length = int32_t(strlen(word));
    if (end - length < 0 || !BytesAre(c.text + end - length, word, length)) return kNone;
    int32_t first = last;
    while (first > 0 && c.tokens[first].offset > end - length) --first;
    return c.tokens[first].offset == end - length ? first : kNone;
}

bool FrameWordBefore(const NoteContext &c, int32_t before) {
    return IsWordCharacter(c, before) && FirstTokenOfAnyOf(c, before, kParticles) != kNone;
}

bool FrameWordBehind(const NoteContext &c, int32_t behind) {
    return IsWordCharacter(c, behind) && (TokenBehindAnyOf(c, behind, kParticles) != kNone ||
                                          TokenBehindAnyOf(c, behind, kFrameUnits) != kNone);
}

int32_t KanjiNumeralBefore(const NoteContext &c, int32_t last, int32_t *first) {
    int32_t digits[3];
    int32_t count = 0;
    int32_t i = last;
    for (; count < 3 && KanjiDigitAt(c, i) != 0; --i) digits[count++] = KanjiDigitAt(c, i);
    // Read from the last: 三, 十, 十二, 二十, 二十三; no other arrangement is a numeral.
    int32_t value = 0;
    int32_t used = 0;
    if (count >= 1 && digits[0] != 10) {
        value = digits[0];
        used = 1;
    }
    if (count > used && digits[used] == 10) {
        value += 10;
        ++used;
        if (count > used && digits[used] != 10) {
            value += 10 * (digits[used] - 1);
            ++used;
        }
    }
    if (used == 0) return 0;
    *first = last - used + 1;
    return value;
}
