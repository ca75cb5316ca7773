// The parser's state during one expansion, shared by the scan and by what it records. Internal
// to the parser.
#pragma once

#include <stdint.h>

#include "pattern.h"
#include "reading_record.h"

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

    // What a comparing scan holds its items against instead of writing them: the list that a
    // reading of another text appended, and whether an item has differed from it.
    const int32_t *compared;
    int32_t comparedCount;
    bool departed;

    // What is recorded, kept only while a record is asked for: the tokens that the next
    // decisions link to.
    ReadToken *tokens;        // the record's
    uint64_t *standsOut;      // the record's
    int32_t recorded;         // the tokens written so far: the next goes at tokens[recorded]
    uint16_t loneLead;        // the first lone lead byte's token
    int32_t largest;          // the largest number or letter's value read
    int32_t numberOffset;     // where the digits being read start
    uint16_t itemToken;       // the item lastValue came from; kNoToken: the initial 0
    uint16_t announcerToken;  // the count mark or letter that announced the pending count
    uint16_t rangeMarkToken;  // the mark that began the pending range
    uint16_t closeToken;      // the ')' of the group that a count would repeat
    uint16_t openTokens[kMaxGroupDepth];
};
