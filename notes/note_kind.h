// The kinds of reading notes, as the one list of them names them (notes/note_kind_list.h).
#pragma once

#include "note_kind_list.h"

#define VENNICK_KIND_ENUMERATOR(kind, ...) kind,
enum ReadingNoteKind { VENNICK_NOTE_KINDS(VENNICK_KIND_ENUMERATOR) };
#undef VENNICK_KIND_ENUMERATOR

#define VENNICK_ONE_KIND(...) +1
constexpr int kNoteKinds = 0 VENNICK_NOTE_KINDS(VENNICK_ONE_KIND);
#undef VENNICK_ONE_KIND
