// The parser's state during one expansion, shared by the scan and by what it tells the notes.
// Internal to the parser.
#pragma once

#include <stdint.h>

#include "note_tracker.h"
#include "pattern.h"

struct ParserState {
    int32_t *list;
    int32_t count;
    const VariableValues *values;

    int32_t digitValue;  // value of the digits held so far
    int digitCount;      // digits held, at most kMaxDigits

    int32_t lastValue;  // where a range starts, what a plain count repeats
    bool countPending;  // the next completed number is a count
    bool rangePending;  // the next completed number ends a range
    bool groupClosed;   // a count applies to the group just closed

    int32_t groupStack[kMaxGroupDepth];  // list position of each open group's first item
    int groupDepth;
    int ignoredDepth;  // '(' beyond kMaxGroupDepth still open, each waiting for its ')'
    int32_t groupStart;
    int32_t groupEnd;

    // What the notes are told, and where the text's items stand, which the tracker reads: kept
    // only while they are told.
    NoteTracker *tracker;
    ReadPlaces places;
};
