// Feeds arbitrary bytes to ParsePattern: the first 32 bytes set the letters, the rest is the
// pattern, cut at the first NUL and at kMaxPatternBytes like the pattern box's text. The notes
// leave the list as it is, stand in the order of the text, a full storage keeps the first of
// them, and each says what is so: its claim, its place and its replacement, as the tests check
// them (on the first notes of a long text, which each take a parse of their own), with the boxes
// as set and, as the input chooses, empty, alike or apart, on no clip or on one; and --fixed
// stays within its budget, keeps only changes that change the list, adds no note and, within
// its budget, writes a fixed point.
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

// The first notes' claims, places and replacements with values, on a clip of clip frames where
// it is not negative, and what --fixed writes.
void CheckReadings(const std::string &pattern, const VariableValues &values, int32_t clip) {
    static FrameList list;
    static ReadingNote notes[kClaimedNotes];
    ReadingNotes read = {notes, kClaimedNotes, -1, -1};
    ParsePatternNoting(pattern.c_str(), &values, list.numbers, &list.count, &read, clip);
    for (int32_t i = 0; i < read.kept; ++i) {
        CheckNoFault(claims::PlaceFault(pattern, notes[i]));
        CheckNoFault(claims::ClaimFault(pattern, values, notes[i], clip));
        CheckNoFault(claims::ReplacementFault(pattern, values, notes[i], clip));
    }
    CheckNoFault(claims::ProvenFault(pattern, values, clip));
}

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
    CheckReadings(pattern, values, kClipNotKnown);
    // Once more with the boxes empty, all alike or all apart, or as set, with a clip or without,
    // as a bit of the input chooses: where values coincide, a claim may hold by chance.
    VariableValues other = values;
    uint32_t choice = uint32_t(values.value[6]);
    for (int i = 0; i < kVariableCount; ++i) {
        if (choice % 4 == 0) other.value[i] = 1;
        if (choice % 4 == 1) other.value[i] = 1 + int32_t(uint32_t(values.value[0]) % 12);
        if (choice % 4 == 2) other.value[i] = claims::kApartValues.value[i];
    }
    CheckReadings(pattern, other,
                  (choice & 4) != 0 ? 1 + int32_t(uint32_t(values.value[7]) % 100) : kClipNotKnown);
    return 0;
}
