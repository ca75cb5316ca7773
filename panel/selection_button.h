// The selection button, which writes the editor's selection into the number boxes of a and b.
#pragma once

#include <stdint.h>

#include "commands/selection_letters.h"
#include "panel_layout.h"

enum SelectionControlId { IDC_BIND_SELECTION = 1003 };

// Creates the button on row 1 beside the delete button, as wide as its label needs, and gives
// it its place in the Tab order, after the delete button.
void CreateSelectionButton(const Layout &layout);

// Whether control, a handle as WM_COMMAND carries it, is the selection button. Its id is ours
// and may meet a control of the host's own; a real click carries the handle.
bool IsSelectionButton(intptr_t control);

// Writes the selection's first and last frame numbers into the boxes of a and b when they
// fit, or says in the preview line why it does not; then the preview follows, once.
void ShowSelectionInLetters(const SelectionNumbers *selection);
