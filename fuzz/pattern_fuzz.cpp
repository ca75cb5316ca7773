// Feeds arbitrary bytes to ParsePattern: the first 32 bytes set the letters, the rest is the
// pattern, cut at the first NUL and at kMaxPatternBytes like the pattern box's text. The notes
// leave the list as it is, stand in the order of the text, a full storage keeps the first of
// them, and each says what is so: its claim, its place and its replacement, as the tests check
// them (on the first notes of a long text, which each take a parse of their own).
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "pattern/pattern.h"
#include "tests/note_claims.h"

namespace {

void Check(bool ok) {
    if (!ok) abort();
}

const int32_t kClaimedNotes = 8;  // notes whose claims are checked in a text of any length

}  // namespace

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
    Check(list.count >= 0 && list.count <= kMaxFrames);

    static FrameList noted;
    static ReadingNote all[kMaxReadingNotes];
    ReadingNotes notes = {all, kMaxReadingNotes, -1, -1};
    ParsePatternNoting(text, &values, noted.numbers, &noted.count, &notes);
    Check(noted.count == list.count &&
          memcmp(noted.numbers, list.numbers, sizeof(int32_t) * size_t(list.count)) == 0);
    Check(notes.kept == notes.total);
    for (int32_t i = 1; i < notes.kept; ++i) Check(all[i].character >= all[i - 1].character);

    ReadingNote first[3];
    ReadingNotes few = {first, 3, -1, -1};
    ParsePatternNoting(text, &values, noted.numbers, &noted.count, &few);
    Check(few.total == notes.total && few.kept == (notes.total < 3 ? notes.total : 3));
    for (int32_t i = 0; i < few.kept; ++i)
        Check(first[i].character == all[i].character && first[i].kind == all[i].kind);

    std::string pattern(text);  // the text as the parser reads it, to its first NUL
    for (int32_t i = 0; i < notes.kept && i < kClaimedNotes; ++i) {
        Check(claims::PlaceFault(pattern, all[i]).empty());
        Check(claims::ClaimFault(pattern, values, all[i]).empty());
    }
    ReadingNotes apart = {all, kMaxReadingNotes, -1, -1};
    ParsePatternNoting(text, &claims::kApartValues, noted.numbers, &noted.count, &apart);
    for (int32_t i = 0; i < apart.kept && i < kClaimedNotes; ++i)
        Check(claims::ReplacementFault(pattern, claims::kApartValues, all[i]).empty());
    return 0;
}
