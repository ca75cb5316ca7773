// Feeds arbitrary bytes to ParsePattern: the first 32 bytes set the letters, the rest is the
// pattern, cut at the first NUL and at kMaxPatternBytes like the pattern box's text.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    VariableValues values = {};
    size_t valueBytes = sizeof values.value;
    if (size >= valueBytes) {
        memcpy(values.value, data, valueBytes);
        data += valueBytes;
        size -= valueBytes;
    }
    static char text[kMaxPatternBytes + 1];
    size_t length = size < size_t(kMaxPatternBytes) ? size : size_t(kMaxPatternBytes);
    memcpy(text, data, length);
    text[length] = '\0';

    static FrameList list;
    list.count = -1;
    ParsePattern(text, &values, list.numbers, &list.count);
    if (list.count < 0 || list.count > kMaxFrames) abort();
    return 0;
}
