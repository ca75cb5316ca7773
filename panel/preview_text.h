// The preview line: what pressing the add button would do now, in code page 932. Portable,
// so that it is tested, fuzzed and measured off Windows.
#pragma once

#include <stdint.h>

#include "pattern/pattern.h"

constexpr int kClipNotOpen = -1;         // IsEditing is not 1: the add button does nothing
constexpr int kClipUnknown = INT32_MIN;  // nothing asked yet: the panel has just been built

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

// The text's room: lines of at most lineWidth, in units of the caller's choice (pixels on
// the panel), and how wide the characters of the preview are: a two-byte character at most
// wideWidth, the space spaceWidth, any other one-byte character (digits, '-', ',', 'a', 'b') at
// most narrowWidth. Out-of-range values are brought into 1 .. kMaxPreviewLines lines and
// what the buffer holds.
struct PreviewLayout {
    int lineWidth;
    int lines;
    int narrowWidth;
    int spaceWidth;
    int wideWidth;
};

// Plans the add command for pattern and values on a clip of clip frames (kClipUnknown, or any
// negative count as no clip open: then the expansion alone is listed) and writes the preview
// into text with a NUL: the notice, then the summary (what would be appended, the clip
// assumed, the items skipped and the first of them, or that the button would do nothing),
// then, from a line of their own, the frame numbers separated by single spaces, as many as
// the layout holds, and " …" when some are left out. Lines end in CR LF; none is wider than
// layout.lineWidth; no number and no character is split. Returns the bytes before the NUL.
int BuildPreview(const char *pattern, const VariableValues *values, int clip, PreviewNotice notice,
                 PreviewLayout layout, char text[kPreviewTextBytes]);
