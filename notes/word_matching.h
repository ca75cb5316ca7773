// Words of the text that the rules look for (notes/note_characters.h): whether the tokens at a
// place spell one, and kanji numerals. Internal to the notes.
#pragma once

#include <stdint.h>

#include "record_view.h"

// The token right behind word where the tokens from first on spell it; kNone where they do not.
int32_t TokenBehindWord(const NoteContext &c, int32_t first, const char *word);

// The first token of word where the tokens up to last spell it; kNone where they do not.
int32_t FirstTokenOfWord(const NoteContext &c, int32_t last, const char *word);

// The same, for any of words: the token behind the first that the tokens spell.
template <int kWords>
int32_t TokenBehindAnyOf(const NoteContext &c, int32_t first, const char *const (&words)[kWords]) {
    for (const char *word : words) {
        int32_t behind = TokenBehindWord(c, first, word);
        if (behind != kNone) return behind;
    }
    return kNone;
}

template <int kWords>
int32_t FirstTokenOfAnyOf(const NoteContext &c, int32_t last, const char *const (&words)[kWords]) {
    for (const char *word : words) {
        int32_t first = FirstTokenOfWord(c, last, word);
        if (first != kNone) return first;
    }
    return kNone;
}

// Whether a number glued to the word before it (ending at token before) or behind it (starting
// at token behind) is a frame number as written: a particle, or a frame unit behind it.
bool FrameWordBefore(const NoteContext &c, int32_t before);
bool FrameWordBehind(const NoteContext &c, int32_t behind);

// Whether token i is a character that kanji numerals are written with (〇, 一 to 九, 十, 百, 千).
bool IsKanjiNumeralToken(const NoteContext &c, int32_t i);

// A kanji numeral (三, 十二, 二十三) of the tokens up to last, which stand before a count word:
// its first token into *first, and its value; 0 where they spell none.
int32_t KanjiNumeralBefore(const NoteContext &c, int32_t last, int32_t *first);
