// The one table of the kinds of reading notes, made from their one list (note_kind_list.h): for
// each, where its rule may start, the rule, what it says in a line, and an example with the
// boxes' values. The tests hold the readmes' lists of notes and the words of each language to it.
#pragma once

#include <stdint.h>

#include "note_kind.h"
#include "note_near.h"
#include "note_rules.h"

struct NoteKindRow {
    ReadingNoteKind kind;
    const char *name;   // as the tests and the notes' examples name it
    uint32_t readings;  // the tokens its rule may start at, by their readings (1 << TokenReading)
    uint32_t near;      // and what stands around them (NoteNear, any of them); 0: anything
    NoteRule rule;
    const char *when;         // where the note stands
    const char *fix;          // what it proposes, and whether the text says so (sure) or not (a guess)
    const char *example;      // a pattern, UTF-8, that gives the note first
    const char *boxes;        // the boxes the example is read with: "a=7 b=19"
    int32_t frames;           // the clip's length it is read on; -1: none known
    int32_t at;               // the character, counted from 1, where the example's note stands
    const char *characters;   // characters, UTF-8, that start or end the kind, for generated texts
    int variants;             // its phrases, one for each variant of what it says
    NoteVariantOf variantOf;  // the variant of a note
};

constexpr uint32_t ReadingBit(TokenReading reading) { return 1u << reading; }

// The readings of a Latin letter: a letter a to h, a count mark x, one skipped.
constexpr uint32_t kLatinReadings = ReadingBit(kReadValue) | ReadingBit(kReadAnnounced) |
                                    ReadingBit(kReadAnnouncedAgain) | ReadingBit(kReadSkipped);

#define VENNICK_KIND_ROW(kind, rule, variantOf, variants, name, readings, near, when, fix, example, boxes, \
                         frames, at, characters)                                                           \
    {kind,    name,  readings, near, rule,       when,     fix,                                            \
     example, boxes, frames,   at,   characters, variants, variantOf},
inline constexpr NoteKindRow kNoteKindTable[] = {VENNICK_NOTE_KINDS(VENNICK_KIND_ROW)};
#undef VENNICK_KIND_ROW

inline const NoteKindRow &NoteKindOf(ReadingNoteKind kind) { return kNoteKindTable[kind]; }
