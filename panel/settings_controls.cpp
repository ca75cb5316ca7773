/*
 * Holds the handles of the pattern box, the command buttons and the number boxes, and is the way
 * other code reads or writes their text. Creation fills the handles and has to run before the
 * other functions, which use them directly. The variable arrays share one index, 0 for a, with
 * VariableValues and the Tab order, so a change of order must reach all of them.
 */
#include "settings_controls.h"

#include <windows.h>

#include "pattern/number_box.h"
#include "tab_order.h"

namespace {

HWND patternEdit;
HWND addButton;
HWND deleteButton;
HWND variableLabels[kVariableCount];
HWND variableEdits[kVariableCount];

const DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;  // 0x50800080
const DWORD kPlainStyle = WS_CHILD | WS_VISIBLE;                              // 0x50000000

const char kExampleText[] = "\x97\xe1 1,3,5-10";                    // "例 1,3,5-10"
const char kAddText[] = "\x83p\x83^\x81[\x83\x93\x92\xc7\x89\xc1";  // "パターン追加"
const char kDeleteText[] =                                          // "選択範囲のフレーム削除"
    "\x91I\x91\xf0\x94\xcd\x88\xcd\x82\xcc\x83t\x83\x8c\x81[\x83\x80\x8d\xed\x8f\x9c";

}  // namespace

void CreateSettingsControls(const Layout &layout) {
    int h = layout.rowHeight;
    patternEdit = CreateControl(layout, WS_EX_CLIENTEDGE, "edit", kExampleText, kEditStyle, 4, 0,
                                layout.contentWidth, h, IDC_PATTERN);
    addButton = CreateControl(layout, 0, "button", kAddText, kPlainStyle, 4, 1, 80, h, IDC_ADD_PATTERN);
    deleteButton =
        CreateControl(layout, 0, "button", kDeleteText, kPlainStyle, h + 84, 1, 150, h, IDC_DELETE_SELECTION);
    SetGuiFont(patternEdit);
    SetGuiFont(addButton);
    SetGuiFont(deleteButton);
    TakeTabStop(patternEdit, kStopPattern);
    TakeTabStop(addButton, kStopAdd);
    TakeTabStop(deleteButton, kStopDelete);

    for (int i = 0; i < kVariableCount; ++i) {
        // Four boxes stand in a row: f, i = 5, goes to row 3 at x = 64. Label and box take 54 of
        // the 60 units, leaving a gap of 6.
        int row = 2 + i / 4;
        int x = 60 * (i % 4) + 4;
        char letter[2] = {char('a' + i), '\0'};
        variableLabels[i] =
            CreateControl(layout, 0, "static", letter, kPlainStyle, x, row, layout.labelWidth, h, 0);
        // The id is 0 for every number box, so only the handle tells them apart, as IsVariableEdit
        // does.
        variableEdits[i] = CreateControl(layout, WS_EX_CLIENTEDGE, "edit", "", kEditStyle,
                                         x + layout.labelWidth, row, 54 - layout.labelWidth, h, 0);
        SetGuiFont(variableLabels[i]);
        SetGuiFont(variableEdits[i]);
        TakeTabStop(variableEdits[i], kStopFirstNumberBox + i);
    }
}

void ReadPatternText(char buffer[kPatternTextBytes]) {
    buffer[0] = '\0';  // GetWindowTextA leaves nothing when it fails
    GetWindowTextA(patternEdit, buffer, kPatternTextBytes);
}

void ReadVariableValues(VariableValues *values) {
    for (int i = 0; i < kVariableCount; ++i) {
        // Zeroed for each box, so a failed read gives NumberBoxValue an empty text, not the
        // previous box's.
        char text[kNumberBoxBytes + 1] = {};
        GetWindowTextA(variableEdits[i], text, sizeof text);
        values->value[i] = NumberBoxValue(text);
    }
}

bool IsVariableEdit(intptr_t control) {
    for (HWND edit : variableEdits) {
        if (IsControl(control, edit)) return true;
    }
    return false;
}

// The index must be from 0 to kVariableCount - 1. The edit box reports the change by EN_CHANGE
// before this returns.
void SetVariableText(int index, const char *text) { SetWindowTextA(variableEdits[index], text); }
