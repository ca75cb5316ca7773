// How the tracker puts a note together and keeps it. Internal to the reading notes.
#pragma once

#include <stdint.h>

#include "parse_decisions.h"
#include "reading_notes.h"

inline TextSpan SpanOf(TextPlace place) { return TextSpan{place.offset, place.bytes}; }

inline int32_t EndOf(TextSpan span) { return span.offset + span.bytes; }

// From the start of first to the end of last.
inline TextSpan Joined(TextSpan first, TextSpan last) {
    return TextSpan{first.offset, EndOf(last) - first.offset};
}

inline bool Adjacent(TextPlace before, TextPlace after) { return EndOf(before) == after.offset; }

inline bool Inside(TextSpan span, TextPlace place) {
    return place.offset >= span.offset && EndOf(place) <= EndOf(span);
}

// Whether reading end as a range from start appends other than end alone, as a frame would.
inline bool RangeChangesList(int32_t end, int32_t start) {
    int64_t run = int64_t(end) - start;
    return run != 1 && run != -1;
}

// A note of kind standing at at, about at's characters, naming no box yet.
ReadingNote MakeNote(ReadingNoteKind kind, TextPlace at);

// Other text for replaced: head, then kept as typed, then tail, then count when above 0.
NoteReplacement Replacement(TextSpan replaced, const char *head, TextSpan kept = TextSpan{0, 0},
                            const char *tail = "", int32_t count = 0);

// Keeps note among the first notes->capacity in the order of the text and counts it; withoutFix
// keeps it as proposing no text.
void AddNote(ReadingNotes *notes, const ReadingNote &note, bool withoutFix);
