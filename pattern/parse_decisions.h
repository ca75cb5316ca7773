// What the parser tells its reading notes as it decides, and where in the text the things it
// decides on stand: the notes keep no reading of their own.
#pragma once

#include <stdint.h>

#include "byte_table.h"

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

// Where the parser's items and decisions stand in the text, kept by the parser while it tells
// its notes, and read by the notes where a rule needs them. kByteEnd stands for the start of the
// text where a class is asked.
struct ReadPlaces {
    TextPlace digits;               // the number being read, or the last one read
    TextPlace rangeMark;            // the mark that began the pending range
    int32_t rangeMarks;             // the range marks read since then
    bool markTight;                 // that mark stands right behind the item it starts from, or first
    TextPlace countMark;            // the count mark or letter that last announced a count
    bool countByLetter;             // a letter
    ItemRead lastItem;              // what lastValue came from
    bool rangeNameable;             // lastItem is a range written as one: brackets can go round it
    TextPlace namedRange;           // the last range read that was, as typed; bytes 0 if it was not
    bool rangeHoldsMore;            // lastItem is a range of more than its end, counting its start
    bool frameCountSame;            // lastItem is a frame number n behind a group of n alone, n being 2:
                                    // read as that group's count, it would append the same
    ByteClass lastNonSpace;         // the class of the last character or number that is no space
    int32_t meaningEnd;             // where the last number or character with a meaning ends
    ByteClass meaningClass;         // and its class
    int32_t meaningBeforeFrameEnd;  // the same before the last frame number
    ByteClass meaningBeforeFrameClass;
    int32_t meaningBeforeOpenEnd;  // the same before the last '('
    ByteClass meaningBeforeOpenClass;
    int32_t meaningBeforeMarkEnd;  // where the last one before the last count mark ends
    bool groupsFull;               // no '(' opens a group now: brackets would be ignored
};
