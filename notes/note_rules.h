// Each kind's rule: one function that reads the record at a token where its kind may start,
// and keeps the kind's notes. Internal to the notes; notes/note_kinds.cpp lists them.
#pragma once

#include <stdint.h>

#include "record_view.h"

using NoteRule = void (*)(const NoteContext &c, int32_t token);

void NoteWordLetters(const NoteContext &c, int32_t token);
void NoteLetterInWord(const NoteContext &c, int32_t token);
void NoteNumberInWord(const NoteContext &c, int32_t token);
void NoteCountInWords(const NoteContext &c, int32_t token);
void NoteKanaForLetter(const NoteContext &c, int32_t token);
void NoteDashNotRangeMark(const NoteContext &c, int32_t token);
void NoteRangeAcrossWord(const NoteContext &c, int32_t token);
void NoteRangeMarkBehindWord(const NoteContext &c, int32_t token);
void NoteRangeEndsAtLetter(const NoteContext &c, int32_t token);
void NoteRangeWithoutEnd(const NoteContext &c, int32_t token);
void NoteCountOfRangeEnd(const NoteContext &c, int32_t token);
void NoteCountWithoutMark(const NoteContext &c, int32_t token);
void NoteCountOfNothing(const NoteContext &c, int32_t token);
void NoteNumberBehindBracket(const NoteContext &c, int32_t token);
void NoteQuestionMark(const NoteContext &c, int32_t token);
void NoteCloseWithoutGroup(const NoteContext &c, int32_t token);
void NoteNumberBeforeLatinWord(const NoteContext &c, int32_t token);
void NoteThroughInWords(const NoteContext &c, int32_t token);
void NoteRangeMarkBetweenRanges(const NoteContext &c, int32_t token);
void NoteLetterCountOfGroup(const NoteContext &c, int32_t token);
void NoteCountBeforeGroup(const NoteContext &c, int32_t token);
void NoteSeparatorBeforeCount(const NoteContext &c, int32_t token);
void NoteFramesF(const NoteContext &c, int32_t token);
void NoteTimeCode(const NoteContext &c, int32_t token);
void NoteNumberPastClip(const NoteContext &c, int32_t token);
