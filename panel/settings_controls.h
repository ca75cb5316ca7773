// The panel's pattern box, its two command buttons and the eight number boxes a to h, and the
// reading of what the user typed into them.
#pragma once

#include <stdint.h>

#include "panel_layout.h"
#include "pattern/pattern.h"

enum SettingsControlId {
    IDC_PATTERN = 1000,
    IDC_ADD_PATTERN = 1001,
    IDC_DELETE_SELECTION = 1002,
};

constexpr int kPatternTextBytes = kMaxPatternBytes + 1;  // the pattern box's text and its NUL

// Creates the nineteen controls in the settings window, in their order, in the GUI font, and
// gives the pattern box, the two buttons and the number boxes their places in the Tab order.
void CreateSettingsControls(const Layout &layout);

// Copies the pattern box's text, at most kPatternTextBytes - 1 bytes, and a NUL.
void ReadPatternText(char buffer[kPatternTextBytes]);

// Reads the eight number boxes; each counts as its number, 1 when that would be 0.
void ReadVariableValues(VariableValues *values);

// Whether control, a handle as WM_COMMAND carries it, is one of the eight number boxes.
bool IsVariableEdit(intptr_t control);

// Sets the text of the number box of letter index (0 for a).
void SetVariableText(int index, const char *text);
