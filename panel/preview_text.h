// The preview line: what pressing the add button would do now, in code page 932. Portable,
// so that it is tested, fuzzed and measured off Windows.
#pragma once

#include <stdint.h>

#include "pattern/pattern.h"

constexpr int kClipNotOpen = -1;  // IsEditing is not 1: the add button does nothing
constexpr int kClipUnknown = -2;  // nothing asked yet: the panel has just been built

constexpr int kPreviewTextBytes = 2048;  // the preview's buffer, its NUL included
constexpr int kMaxPreviewLines = 16;

// Why the selection button left the boxes of a and b as they were, said before the summary.
enum PreviewNoticeKind {
    kNoNotice,
    kNoticeSelectionOutsideClip,
    kNoticeSelectionTooLong,  // number: the frame number that has too many digits
};

struct PreviewNotice {
    PreviewNoticeKind kind;
    int32_t number;
};

// The text's room: lines of columns cells, where a one-byte character takes one cell and a
// two-byte character two, so that a line's cells are its bytes. Out-of-range values are
// brought into 1 .. kMaxPreviewLines lines and what the buffer holds.
struct PreviewLayout {
    int columns;
    int lines;
};

// Plans the add command for pattern and values on a clip of clip frames (or kClipNotOpen,
// kClipUnknown: then the expansion alone is listed) and writes the preview into text with a
// NUL: the notice, then the summary (what would be appended, the clip assumed, items skipped
// and the first of them, or that the button would do nothing), then, from a line of their
// own, the frame numbers separated by single spaces, as many as the layout holds, and " ..."
// (a two-byte ellipsis) when some are left out. Lines end in CR LF; no line is longer than
// layout.columns, no number and no character is split. Returns the bytes before the NUL.
int BuildPreview(const char *pattern, const VariableValues *values, int clip, PreviewNotice notice,
                 PreviewLayout layout, char text[kPreviewTextBytes]);
