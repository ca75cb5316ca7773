#include "cp932_text.h"

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int CutAtCharBoundary(const char *text, int length, int limit) {
    if (limit >= length) return length;
    int boundary = 0;
    while (boundary < limit) {
        int bytes = IsLeadByte(static_cast<unsigned char>(text[boundary])) && boundary + 1 < length ? 2 : 1;
        if (boundary + bytes > limit) break;
        boundary += bytes;
    }
    return boundary;
}
