// The preview line, which says what the add button would do now.
#pragma once

#include <stdint.h>

#include "panel/preview_text.h"
#include "panel_layout.h"

enum PreviewControlId { IDC_PREVIEW = 1004 };

// Creates the preview line over the settings window's height below the number boxes and
// measures how many lines of the GUI font it holds and how wide their characters are.
void CreatePreviewLine(const Layout &layout);

// Whether a WM_COMMAND from a control asks the preview to follow: the pattern box (by its id)
// or a number box (id 0, told by its handle) changed or got the focus. Never while the
// preview is held.
bool AsksForPreview(int id, int code, intptr_t control);

// Holds the preview while the number boxes are half written, or lets it follow again.
void HoldPreview(bool held);

// Shows what the add button would do on a clip of frameCount frames, or with kClipNotOpen
// or kClipUnknown the pattern's expansion alone.
void RefreshPreview(int frameCount);

// The same, with a notice before the summary.
void ShowPreview(int frameCount, PreviewNotice notice);
