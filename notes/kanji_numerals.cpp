#include "kanji_numerals.h"

#include "notes/note_characters.h"

namespace {

bool Is(const char *text, int32_t bytes, const char *character) {
    return bytes >= 2 && text[0] == character[0] && text[1] == character[1];
}

// The digit 0 to 9 of the character at text, or -1.
int32_t DigitAt(const char *text, int32_t bytes) {
    for (int32_t digit = 0; digit < 10; ++digit)
        if (Is(text, bytes, kKanjiDigits[digit])) return digit;
    return -1;
}

// The unit 10, 100 or 1000 of the character at text, or 0.
int32_t UnitAt(const char *text, int32_t bytes) {
    for (int32_t i = 0, unit = 10; i < 3; ++i, unit *= 10)
        if (Is(text, bytes, kKanjiUnits[i])) return unit;
    return 0;
}

}  // namespace

bool IsKanjiNumeralCharacter(const char *text, int32_t bytes) {
    return DigitAt(text, bytes) >= 0 || UnitAt(text, bytes) > 0;
}

int32_t KanjiNumeralAt(const char *text, int32_t bytes, int32_t *value) {
    int32_t total = 0;
    int32_t digit = -1;  // one read since the last unit
    int32_t lastUnit = 10000;
    int32_t at = 0;
    for (; at + 2 <= bytes && IsKanjiNumeralCharacter(text + at, bytes - at); at += 2) {
        int32_t unit = UnitAt(text + at, bytes - at);
        if (unit == 0) {
            if (digit >= 0) return 0;  // two digits in a row
            digit = DigitAt(text + at, bytes - at);
        } else {
            if (unit >= lastUnit || digit == 0) return 0;
            total += (digit < 0 ? 1 : digit) * unit;
            lastUnit = unit;
            digit = -1;
        }
    }
    if (at == 0 || (digit == 0 && total > 0)) return 0;
    *value = total + (digit < 0 ? 0 : digit);
    return at;
}
