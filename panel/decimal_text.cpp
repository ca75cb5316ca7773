#include "decimal_text.h"

int WriteDecimal(int32_t value, char text[kDecimalBytes]) {
    // The magnitude as unsigned, so that INT32_MIN has one too.
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    char reversed[10];
    int digits = 0;
    do {
        reversed[digits++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    int length = 0;
    if (value < 0) text[length++] = '-';
    while (digits > 0) text[length++] = reversed[--digits];
    text[length] = '\0';
    return length;
}
