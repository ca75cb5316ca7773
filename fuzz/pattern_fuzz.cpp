// Feeds arbitrary bytes to ParsePattern: the first 32 bytes set the letters, the rest is the
// pattern, cut at the first NUL and at kMaxPatternBytes like the pattern box's text. The notes
// leave the list as it is, stand in the order of the text within it, and a full storage keeps
// the first of them.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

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

    static FrameList noted;
    static ReadingNote all[kMaxReadingNotes];
    ReadingNotes notes = {all, kMaxReadingNotes, -1, -1};
    ParsePatternNoting(text, &values, noted.numbers, &noted.count, &notes);
    if (noted.count != list.count ||
        memcmp(noted.numbers, list.numbers, sizeof(int32_t) * size_t(list.count)) != 0)
        abort();
    if (notes.kept != notes.total) abort();
    for (int32_t i = 0; i < notes.kept; ++i) {
        const ReadingNote &note = all[i];
        if (note.character < 1 || note.character > int32_t(length) + 1) abort();
        if (i > 0 && note.character < all[i - 1].character) abort();
        for (TextSpan span : {note.text, note.other})
            if (span.offset < 0 || span.bytes < 0 || size_t(span.offset + span.bytes) > length) abort();
    }
    ReadingNote first[3];
    ReadingNotes few = {first, 3, -1, -1};
    ParsePatternNoting(text, &values, noted.numbers, &noted.count, &few);
    if (few.total != notes.total || few.kept != (notes.total < 3 ? notes.total : 3)) abort();
    for (int32_t i = 0; i < few.kept; ++i)
        if (first[i].character != all[i].character || first[i].kind != all[i].kind) abort();
    return 0;
}
