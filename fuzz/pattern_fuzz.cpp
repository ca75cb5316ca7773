// Feeds arbitrary bytes to ParsePattern: the first 32 bytes set the letters, the rest is the
// pattern, cut at the first NUL and at kMaxPatternBytes like the pattern box's text. The notes
// leave the list as it is, stand in the order of the text, a full storage keeps the first of
// them, and each says what is so: its claim, its place and its replacement, as the tests check
// them (on the first notes of a long text, which each take a parse of their own), and the text
// with its sure fixes put in has no sure fix left and no note that it did not have before.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "notes/reading_notes.h"
#include "tests/note_claims.h"

namespace {

// Ends the run at a broken property and says which; libFuzzer then writes the input out.
void Check(bool ok, const char *what) {
    if (ok) return;
    fprintf(stderr, "pattern fuzz: %s\n", what);
    abort();
}

void CheckNoFault(const std::string &fault) { Check(fault.empty(), fault.c_str()); }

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
    Check(list.count >= 0 && list.count <= kMaxFrames, "the list's count is outside 0 to kMaxFrames");

    static FrameList noted;
    static ReadingNote all[kMaxReadingNotes];
    ReadingNotes notes = {all, kMaxReadingNotes, -1, -1};
    ParsePatternNoting(text, &values, noted.numbers, &noted.count, &notes);
    Check(noted.count == list.count &&
              memcmp(noted.numbers, list.numbers, sizeof(int32_t) * size_t(list.count)) == 0,
          "the list with notes differs from the list without");
    Check(notes.kept == notes.total, "a storage large enough kept fewer notes than it counted");
    for (int32_t i = 1; i < notes.kept; ++i)
        Check(all[i].character >= all[i - 1].character, "the notes are out of the text's order");

    ReadingNote first[3];
    ReadingNotes few = {first, 3, -1, -1};
    ParsePatternNoting(text, &values, noted.numbers, &noted.count, &few);
    Check(few.total == notes.total && few.kept == (notes.total < 3 ? notes.total : 3),
          "a small storage counted or kept other notes than a large one");
    for (int32_t i = 0; i < few.kept; ++i)
        Check(first[i].character == all[i].character && first[i].kind == all[i].kind,
              "a small storage kept other notes than the first ones");

    std::string pattern(text);  // the text as the parser reads it, to its first NUL
    for (int32_t i = 0; i < notes.kept && i < kClaimedNotes; ++i) {
        CheckNoFault(claims::PlaceFault(pattern, all[i]));
        CheckNoFault(claims::ClaimFault(pattern, values, all[i]));
    }
    ReadingNotes apart = {all, kMaxReadingNotes, -1, -1};
    ParsePatternNoting(text, &claims::kApartValues, noted.numbers, &noted.count, &apart);
    for (int32_t i = 0; i < apart.kept && i < kClaimedNotes; ++i)
        CheckNoFault(claims::ReplacementFault(pattern, claims::kApartValues, all[i]));
    // One pass of the sure fixes, as --fixed makes it, leaves no sure fix and no new note.
    CheckNoFault(claims::SureFixFault(pattern, values));
    return 0;
}
