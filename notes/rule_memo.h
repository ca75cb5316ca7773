// What the rules of one text remember between their calls, which come in the order of the text:
// what a rule would otherwise read again from the text's start for each token it is asked about.
// Internal to the notes.
#pragma once

#include <stdint.h>

#include "latin_run.h"
#include "record_view.h"

// The items standing before a token from the text's start, a group counting as one, as far as
// the scan has gone: the next token to read, how many items, the first of them, and how many
// ')' that closed nothing stand behind that first one.
struct ItemsScan {
    int32_t next;
    int32_t items;
    int32_t first;  // kNone before any
    int32_t closedNothing;
};

// The last letter or count mark read before the scan's next token, which announced a count.
struct AnnouncerScan {
    int32_t next;
    int32_t last;  // kNone before any
};

// The last token with a meaning read before the scan's next token (MeaningBefore), and the
// first of the text: the rules of counts in words, which may stand many to one stretch of
// skipped characters (三回 三回), ask for them.
struct MeaningScan {
    int32_t next;
    int32_t last;   // kNone before any
    int32_t first;  // kNone before any
};

// The character of a token, counted from 1 as the panel counts them: where the last count stood.
struct CharacterScan {
    int32_t token;
    int32_t character;
};

struct RuleMemo {
    LatinRun run;            // the last run read: a word's rule reads it, the rule of its count again
    bool timeCodeNoted;      // a time code has had its note
    bool kanjiNumeralNoted;  // kanji numerals as frame numbers have had their note
    ItemsScan items;
    AnnouncerScan announcer;
    MeaningScan meaning;
    CharacterScan character;
};

// The memo of a text not read yet.
inline RuleMemo FreshRuleMemo() {
    RuleMemo memo = {};
    memo.run.first = kNone;
    memo.run.last = kNone - 1;
    memo.items.first = kNone;
    memo.announcer.last = kNone;
    memo.meaning.last = kNone;
    memo.meaning.first = kNone;
    memo.character = CharacterScan{0, 1};
    return memo;
}

// The items before token end, as ItemsScan counts them, scanning on from where it stopped.
const ItemsScan &ItemsBefore(const NoteContext &c, int32_t end);

// The last letter or count mark before token end.
int32_t AnnouncerBefore(const NoteContext &c, int32_t end);

// The character token i starts at, counted from the last one asked for: the notes made come
// nearly in the order of the text.
int32_t CharacterOf(const NoteContext &c, int32_t i);

// MeaningBefore(c, end), and whether no token with a meaning stands before token end.
int32_t LastMeaningBefore(const NoteContext &c, int32_t end);
bool NoMeaningBefore(const NoteContext &c, int32_t end);
