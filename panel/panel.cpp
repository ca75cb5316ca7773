/*
 * Builds the settings window's controls and reads the user's input back from them. InitPanel
 * measures the window once, creates the controls at places worked out from that Layout and keeps
 * their handles in file-level variables. ReadPatternText and ReadVariableValues go through those
 * handles, so InitPanel has to run first.
 */
#include "panel.h"

#include <windows.h>

#include "pattern/number_box.h"

namespace {

HWND patternEdit;
HWND addButton;
HWND deleteButton;
HWND variableLabels[kVariableCount];
HWND variableEdits[kVariableCount];

// Without ES_AUTOHSCROLL an edit control takes no more text than fits its visible width.
const DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;  // 0x50800080
const DWORD kPlainStyle = WS_CHILD | WS_VISIBLE;                              // 0x50000000

const char kExampleText[] = "\x97\xe1 1,3,5-10";                    // "例 1,3,5-10"
const char kAddText[] = "\x83p\x83^\x81[\x83\x93\x92\xc7\x89\xc1";  // "パターン追加"
const char kDeleteText[] =                                          // "選択範囲のフレーム削除"
    "\x91I\x91\xf0\x94\xcd\x88\xcd\x82\xcc\x83t\x83\x8c\x81[\x83\x80\x8d\xed\x8f\x9c";

struct Layout {
    HWND parent;
    HINSTANCE instance;
    int rowHeight;
    int labelWidth;
    int contentWidth;
};

// Rows are rowHeight tall with 4 pixels above each: at a rowHeight of 17, row 0 starts at 4, row 1
// at 25 and row 2 at 46.
int RowTop(const Layout &layout, int row) { return 4 + row * (layout.rowHeight + 4); }

HWND Create(const Layout &layout, DWORD exStyle, const char *className, const char *text, DWORD style, int x,
            int row, int width, int id) {
    // For a child window the menu argument carries the control's id; the step through INT_PTR
    // widens the int to pointer size first.
    return CreateWindowExA(exStyle, className, text, style, x, RowTop(layout, row), width, layout.rowHeight,
                           layout.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), layout.instance,
                           nullptr);
}

void SetGuiFont(HWND control) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 1);
}

// The window's own font, before any is selected, sets the row height and the label width.
Layout Measure(HWND parent, HINSTANCE instance) {
    Layout layout = {parent, instance, 0, 0, 0};
    TEXTMETRICA metrics = {};
    HDC context = GetDC(parent);
    GetTextMetricsA(context, &metrics);
    ReleaseDC(parent, context);
    layout.rowHeight = metrics.tmHeight + metrics.tmExternalLeading + 1;
    layout.labelWidth = metrics.tmAveCharWidth + 1;
    RECT client = {};
    GetClientRect(parent, &client);
    // Leaves 4 pixels free on either side, since the pattern box starts at x 4.
    layout.contentWidth = (client.right - client.left) - 8;
    return layout;
}

}  // namespace

int HOST_CALL InitPanel(FilterRecord *record) {
    Layout layout = Measure(static_cast<HWND>(record->window), static_cast<HINSTANCE>(record->instance));

    patternEdit = Create(layout, WS_EX_CLIENTEDGE, "edit", kExampleText, kEditStyle, 4, 0,
                         layout.contentWidth, IDC_PATTERN);
    addButton = Create(layout, 0, "button", kAddText, kPlainStyle, 4, 1, 80, IDC_ADD_PATTERN);
    // The add button ends at 4 + 80 = 84, so the gap between the two buttons is one rowHeight.
    deleteButton = Create(layout, 0, "button", kDeleteText, kPlainStyle, layout.rowHeight + 84, 1, 150,
                          IDC_DELETE_SELECTION);
    SetGuiFont(patternEdit);
    SetGuiFont(addButton);
    SetGuiFont(deleteButton);

    for (int i = 0; i < kVariableCount; ++i) {
        // Four boxes to a row, starting at row 2 below the buttons: i = 5 gives row 3, x = 64 and
        // the letter f.
        int row = 2 + i / 4;
        int x = 60 * (i % 4) + 4;
        char letter[2] = {char('a' + i), '\0'};
        variableLabels[i] = Create(layout, 0, "static", letter, kPlainStyle, x, row, layout.labelWidth, 0);
        // Label and box together take 54 of the 60 pixels between columns, which leaves a gap of
        // 6.
        variableEdits[i] = Create(layout, WS_EX_CLIENTEDGE, "edit", "", kEditStyle, x + layout.labelWidth,
                                  row, 54 - layout.labelWidth, 0);
        SetGuiFont(variableLabels[i]);
        SetGuiFont(variableEdits[i]);
    }
    return 1;
}

void ReadPatternText(char buffer[kPatternTextBytes]) {
    buffer[0] = '\0';  // GetWindowTextA leaves nothing when it fails
    GetWindowTextA(patternEdit, buffer, kPatternTextBytes);
}

void ReadVariableValues(VariableValues *values) {
    for (int i = 0; i < kVariableCount; ++i) {
        // Zeroed, so that a failed read leaves an empty string and not stray bytes for
        // NumberBoxValue.
        char text[kNumberBoxBytes + 1] = {};
        GetWindowTextA(variableEdits[i], text, sizeof text);
        values->value[i] = NumberBoxValue(text);
    }
}
