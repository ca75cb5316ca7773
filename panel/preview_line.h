// The selection button, which binds the editor's selection to the letters a and b, and the
// preview line, which says what the add button would do now.
#pragma once

#include <stdint.h>

#include "commands/selection_letters.h"
#include "panel/preview_text.h"
#include "panel_layout.h"

// Measures the GUI font and creates the selection button on row 1 beside the delete button,
// then the preview line over the three rows below the number boxes.
void CreatePreviewControls(const Layout &layout);

// Whether a WM_COMMAND from a control asks the preview to follow: the pattern box (by its id)
// or a number box (id 0, told by its handle) changed or got the focus. Never while the
// selection button is writing the boxes of a and b.
bool AsksForPreview(int id, int code, intptr_t control);

// Shows what the add button would do on a clip of frameCount frames, or with kClipNotOpen
// or kClipUnknown the pattern's expansion alone.
void RefreshPreview(int frameCount);

// Writes the selection's first and last frame numbers into the boxes of a and b when they
// fit, or says in the preview line why it does not; then the preview follows, once.
void ShowSelectionInLetters(const SelectionNumbers *selection);
