// Tab and Shift+Tab between the panel's controls, in the order a reader sees them, and the focus
// given back to them when the settings window itself gets it. No control has WS_TABSTOP: each
// asks for the Tab key itself (WM_GETDLGCODE), so that a host whose loop gives IsDialogMessage
// the key first hands it on too, and the panel moves the focus once.
#pragma once

#include <windows.h>

#include "pattern/pattern.h"

// The places of the Tab order: the pattern box, the three buttons, then the boxes a to h.
enum TabStop {
    kStopPattern,
    kStopAdd,
    kStopDelete,
    kStopSelection,
    kStopFirstNumberBox,  // a; b to h follow
    kTabStops = kStopFirstNumberBox + kVariableCount,
};

// Makes control the stop-th place of the Tab order. The panel's window procedure then comes
// before the control's own: it takes the Tab key and hands every other message on.
void TakeTabStop(HWND control, int stop);

// Gives the focus to the control of the order that had it last, as it was; before any has had
// it, to the pattern box with its text selected, as a dialog's first box, so that typing
// replaces the example.
void FocusLastStop();
