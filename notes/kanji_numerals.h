// Kanji numerals as counts and frame numbers are written in them: 三, 十二, 二十三, 百二十,
// 千五百, 〇. Internal to the notes.
#pragma once

#include <stdint.h>

// Whether the character at text (of bytes bytes, at most) is one that kanji numerals are written
// with: 〇, 一 to 九, 十, 百, 千.
bool IsKanjiNumeralCharacter(const char *text, int32_t bytes);

// The numeral that the numeral characters at the start of text[0 .. bytes - 1] write, all of
// them, into *value; returns their bytes, or 0 where there are none or they write no numeral
// (二三, 十百, 百〇): a digit alone, or units falling from 千 to 十, each with a digit before it
// or none for one, and a digit behind the last.
int32_t KanjiNumeralAt(const char *text, int32_t bytes, int32_t *value);
