// The rule by which a number box's text becomes a letter's value.
#pragma once

#include <stdint.h>

constexpr int kNumberBoxCharacters = 5;                    // characters of a number box that are read
constexpr int kNumberBoxBytes = 2 * kNumberBoxCharacters;  // the most bytes they take
constexpr int32_t kLargestBoxNumber = 99999;               // the largest number whose digits all fit them

// At most the first kNumberBoxCharacters characters of the code page 932 text, a full-width
// digit, '＋', '－', a dash (ー ‐ ― ｰ) or the ideographic space counting as its half-width form, converted
// as atoi converts them; a result of 0 (an empty box, 0, or no leading digits) counts as 1,
// so a letter is never 0.
int32_t NumberBoxValue(const char *text);
