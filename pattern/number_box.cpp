#include "number_box.h"

#include <stdlib.h>

#include "cp932_chars.h"

int32_t NumberBoxValue(const char *text) {
    // Each character in its half-width form; a two-byte character that has none ends the text,
    // which stops atoi where that character would.
    char head[kNumberBoxCharacters + 1] = {};
    for (int i = 0; i < kNumberBoxCharacters && *text != '\0'; ++i) {
        int bytes = CharBytes(text);
        head[i] = CharacterMeaning(text, bytes, kDashAsMinus);  // a box holds no words
        text += bytes;
    }
    // atoi is the rule itself: what it makes of the text is the value, and five digits cannot overflow.
    int32_t value = atoi(head);  // NOLINT(cert-err34-c)
    return value == 0 ? 1 : value;
}
