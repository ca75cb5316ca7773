// What a run of Latin letters is, as the rules read it (latin_runs.h) and remember it
// (rule_memo.h). Internal to the notes.
#pragma once

#include <stdint.h>

struct LatinRun {
    int32_t first;  // its tokens
    int32_t last;
    int32_t letters;
    bool meaningful;      // holds a letter a to h or a count mark x
    bool hasBox;          // holds a letter a to h
    bool announces;       // holds an x that announced a count where none was
    bool allLowerBoxes;   // every letter a lower-case a to h
    bool letterThenMark;  // a letter a to h, then x: a letter and its count mark (ax3)
    bool gluedBefore;     // a word character stands right before it
    bool gluedAfter;      // one that is no Latin letter stands right behind it
    bool digitBefore;     // a digit does, which taking the run away would join to a digit after
};
