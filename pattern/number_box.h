// The rule by which a number box's text becomes a letter's value.
#pragma once

#include <stdint.h>

constexpr int kNumberBoxBytes = 5;            // bytes of a number box that are read
constexpr int32_t kLargestBoxNumber = 99999;  // the largest number whose digits all fit them

// At most the first kNumberBoxBytes bytes of text, converted as atoi converts them; a result
// of 0 (an empty box, 0, or no leading digits) counts as 1, so a letter is never 0.
int32_t NumberBoxValue(const char *text);
