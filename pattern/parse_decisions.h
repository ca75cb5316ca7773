// What the parser tells its reading notes as it decides, and where in the text each thing
// stands: the notes keep no reading of their own.
#pragma once

#include <stdint.h>

// A character, or a run of them such as a number's digits: where it starts, counted from 1 as
// the panel counts characters, and its bytes.
struct TextPlace {
    int32_t character;
    int32_t offset;
    int32_t bytes;
};

inline int32_t EndOf(TextPlace place) { return place.offset + place.bytes; }

// What lastValue, the value a range starts from and a plain count repeats, came from.
enum ItemKind {
    kItemNone,    // nothing yet: the initial 0
    kItemFrame,   // a frame number
    kItemLetter,  // a letter's value
    kItemRange,   // a range's end
};

struct ItemRead {
    ItemKind kind;
    TextPlace place;  // the number, the letter, or the range from its start (or its mark) to its end
    int32_t value;
    bool counted;  // a count has repeated it already
};

// How a ')' was read.
enum CloseReading {
    kClosedGroup,       // closed a group with items in it
    kClosedEmptyGroup,  // closed a group of nothing
    kClosedNothing,     // no group was open: skipped
    kClosedIgnored,     // matched a '(' beyond the depth the parser keeps: skipped
};
