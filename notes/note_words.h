// A note's words in one language: whole phrases with places for the note's parts, which
// FillPhrase fills. Each language keeps its phrases in one table of NotePhraseRow, one row for
// each variant of each kind, which EveryKindHasWords checks when the module is built.
#pragma once

#include <stdint.h>

#include "note_kinds.h"
#include "note_parts.h"

// A phrase of a kind: in its places, {text} {other} {item} {around} {itemAround} {number} {count} {box}
// and {boxes} stand for the note's parts; {fix:CONDITION} for the advice (NoteLanguage's write
// or remove form, with CONDITION in its {condition}), or nothing where the note proposes no text.
struct NotePhraseRow {
    ReadingNoteKind kind;
    int variant;
    const char *phrase;
};

// What a language writes around the parts, the same for every kind.
struct NoteLanguage {
    const char *ellipsis;    // behind a part cut short
    const char *boxBetween;  // between two boxes of a list
    const char *boxLast;     // before the last box of a list of more than one
    const char *write;       // advice: {condition}, {fixed}: the characters as the fix writes them
    const char *remove;      // advice: {condition}, {deleted}: the characters it takes away
};

// Whether rows hold exactly one phrase for each variant of each kind.
template <int kRows>
constexpr bool EveryKindHasWords(const NotePhraseRow (&rows)[kRows]) {
    for (int kind = 0; kind < kNoteKinds; ++kind) {
        for (int variant = 0; variant < kNoteKindTable[kind].variants; ++variant) {
            int found = 0;
            for (const NotePhraseRow &row : rows) found += row.kind == kind && row.variant == variant ? 1 : 0;
            if (found != 1) return false;
        }
    }
    for (const NotePhraseRow &row : rows)
        if (row.variant < 0 || row.variant >= kNoteKindTable[row.kind].variants) return false;
    return true;
}

// The phrase of rows for the note's kind and variant.
template <int kRows>
const char *PhraseOf(const NotePhraseRow (&rows)[kRows], const NoteParts &parts) {
    for (const NotePhraseRow &row : rows)
        if (row.kind == parts.kind && row.variant == parts.variant) return row.phrase;
    return "";
}

// Writes phrase with the parts in its places into out, at most capacity - 1 bytes and a NUL;
// the phrase is text of the language's encoding, read a character at a time (a code page 932
// trail byte may look like a brace). Returns the bytes.
int FillPhrase(const char *phrase, const NoteParts &parts, const NoteLanguage &language, char *out,
               int capacity);
