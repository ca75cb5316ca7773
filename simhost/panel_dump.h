// Catches the controls that a plug-in creates in the settings window, exactly as it asked
// for them, and describes them with the window's measured text metrics.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct CreatedControl {
    HWND window;
    std::string className;
    std::string text;
    int id;
    int x, y, width, height;
    DWORD style;
    DWORD exStyle;
};

// Records every child of parent created on this thread until StopCatchingControls; with
// watch, puts the watch of own_procedures.h before each one's window procedure as it is made.
void StartCatchingControls(HWND parent, bool watch);
void StopCatchingControls();

// The first caught control with that class and id, or the index-th with that class and id 0.
HWND CaughtControl(const char *className, int id, int index = 0);

// "metrics ..." and one "control ..." line per caught control, in creation order.
std::vector<std::string> DescribePanel(HWND parent);

// The index-th caught control in creation order (from 0), or null.
HWND CaughtControlAt(int index);

// Where the focus is: "focus N CLASS id=ID" for the caught control N, an edit box adding
// "selection START END" (EM_GETSEL); "focus window" for the settings window itself, "focus
// none" or "focus elsewhere".
std::string DescribeFocus();

// "text N CLASS id=ID text=HEX" per caught control, in creation order: N from 0, the class in
// lower case, the control's text as it stands now in hex bytes.
std::vector<std::string> DescribeTexts();
