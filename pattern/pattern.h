// The pattern language: one line of text that expands into a list of frame numbers.
#pragma once

#include <stdint.h>

#include "reading_record.h"

constexpr int kMaxFrames = 10000;       // items a FrameList holds
constexpr int kMaxDigits = 7;           // digits kept of one number
constexpr int kMaxGroupDepth = 50;      // groups that may be open at once
constexpr int kVariableCount = 8;       // letters a to h
constexpr int kMaxPatternBytes = 9999;  // the most text the pattern box delivers

// The numbers bound to the letters a to h, index 0 for a. Never 0 when they come from the panel.
struct VariableValues {
    int32_t value[kVariableCount];
};

// Frame numbers (the first frame is 1) in the order their copies are to be appended.
struct FrameList {
    int32_t count;
    int32_t numbers[kMaxFrames];
};

// Expands the NUL-terminated code page 932 text with the letters' values into
// list[0 .. *count - 1]. The text is read one character at a time: a full-width character
// counts as its half-width form, and a dash (ー ‐ ― ｰ) as '-' right behind a digit or a letter.
// Every text yields a list: characters without meaning are skipped whole. The list holds the first
// kMaxFrames items of the expansion; once it is full nothing iterates further, so the
// work is proportional to the length of the text plus kMaxFrames. A '(' while
// kMaxGroupDepth groups are open is ignored together with the ')' that matches it, and a
// ')' with no open group is ignored. *count is written once, at the end.
void ParsePattern(const char *text, const VariableValues *values, int32_t list[kMaxFrames], int32_t *count);

static_assert(kRecordBytes == kMaxPatternBytes, "a record holds what the pattern box delivers");

// The same list, and what the parser read into record: each token of the text with what was
// decided on it (pattern/reading_record.h). A text longer than kRecordBytes leaves the record
// empty and incomplete.
void ParsePatternRecording(const char *text, const VariableValues *values, int32_t list[kMaxFrames],
                           int32_t *count, ReadingRecord *record);
