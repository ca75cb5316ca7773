// A reading held against the list that another reading appended, character by character, which
// stops at the first item that differs: whether other text in place of some characters changes
// the list costs the characters up to the first difference, and those before the change are
// read once for every change of the text.
#pragma once

#include "parser_state.h"
#include "pattern.h"

// Where a comparing reading stands: the parser's state between two characters, and the table
// byte of the character before.
struct ComparingScan {
    ParserState state;
    unsigned char previous;
    bool ended;  // the NUL has been read
};

// A reading from the start of a text, held against list[0 .. count - 1], which must stay as it
// is while the reading lasts.
void StartComparing(ComparingScan *scan, const VariableValues *values, const int32_t *list, int32_t count);

// Reads the characters from from on, up to stop or through the NUL where stop is null or comes
// first; reads nothing once an item has differed or the NUL was read. A copy of the scan reads on
// from the same place: from other characters, say, while the original reads those it replaces.
void ReadComparing(ComparingScan *scan, const char *from, const char *stop);

// Whether the items read differ from the list's: one of them, or, once the NUL is read, their
// number.
inline bool ListDeparted(const ComparingScan &scan) { return scan.state.departed; }
