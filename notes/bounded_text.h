// Text written into a buffer of a fixed size, the one way the notes, the panel and vennick-expand
// write it: what does not fit is dropped, and a NUL always ends what was written.
#pragma once

#include <stdint.h>

// bytes[0 .. length - 1], at most capacity - 1 bytes, then a NUL.
struct BoundedText {
    char *bytes;
    int32_t capacity;  // the buffer's bytes, the NUL's among them
    int32_t length;
};

constexpr int kDecimalBytes = 12;  // "-2147483648" and its NUL

inline bool Full(const BoundedText &text) { return text.length + 1 >= text.capacity; }

// Ends what was written with its NUL, as every write does: for text that starts empty.
inline void Terminate(BoundedText *text) {
    if (text->capacity > 0) text->bytes[text->length] = '\0';
}

// Appends as many of the count bytes as fit: most are a few, which a loop copies sooner than a call.
inline void Put(BoundedText *text, const char *bytes, int32_t count) {
    int32_t room = text->capacity - 1 - text->length;
    if (count > room) count = room;
    if (count <= 0) return;
    char *to = text->bytes + text->length;
    for (int32_t i = 0; i < count; ++i) to[i] = bytes[i];
    text->length += count;
    text->bytes[text->length] = '\0';
}

// Appends a NUL-terminated text, as much of it as fits.
inline void PutText(BoundedText *text, const char *nulTerminated) {
    int32_t length = text->length;
    for (; *nulTerminated != '\0' && length + 1 < text->capacity; ++nulTerminated)
        text->bytes[length++] = *nulTerminated;
    if (length == text->length) return;
    text->length = length;
    text->bytes[length] = '\0';
}

// Appends value in ASCII digits, a '-' first when it is negative: the product carries no
// formatted-output function.
inline void PutDecimal(BoundedText *text, int32_t value) {
    // The magnitude as unsigned, so that INT32_MIN has one too.
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    char digits[kDecimalBytes];
    int32_t first = kDecimalBytes;
    do {
        digits[--first] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[--first] = '-';
    Put(text, digits + first, kDecimalBytes - first);
}

// value in a buffer of its own, as PutDecimal writes it. Returns the bytes before the NUL.
inline int WriteDecimal(int32_t value, char decimal[kDecimalBytes]) {
    BoundedText text = {decimal, kDecimalBytes, 0};
    PutDecimal(&text, value);
    return text.length;
}
