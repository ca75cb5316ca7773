// The settings panel: a pattern box, two buttons and eight number boxes a to h, then the
// selection button and the preview line.
#pragma once

#include <stdint.h>

#include "host/host.h"
#include "pattern/pattern.h"

enum ControlId {
    IDC_PATTERN = 1000,
    IDC_ADD_PATTERN = 1001,
    IDC_DELETE_SELECTION = 1002,
    IDC_BIND_SELECTION = 1003,
    IDC_PREVIEW = 1004,
};

constexpr int kPatternTextBytes = kMaxPatternBytes + 1;  // the pattern box's text and its NUL

// Creates the panel's controls in the settings window that record names and shows the first
// preview. Returns 1.
int HOST_CALL InitPanel(FilterRecord *record);

// Copies the pattern box's text, at most kPatternTextBytes - 1 bytes, and a NUL.
void ReadPatternText(char buffer[kPatternTextBytes]);

// Reads the eight number boxes; each counts as its number, 1 when that would be 0.
void ReadVariableValues(VariableValues *values);

// Whether control, a handle as WM_COMMAND carries it, is one of the eight number boxes.
bool IsVariableEdit(intptr_t control);

// Sets the text of the number box of letter index (0 for a).
void SetVariableText(int index, const char *text);
