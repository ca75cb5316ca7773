/*
 * Tells two-byte characters by their first byte; the second is never checked.
 */
#include "cp932_text.h"

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int CharBytes(const char *text, int length) {
    return length >= 2 && IsLeadByte(static_cast<unsigned char>(text[0])) ? 2 : 1;
}
