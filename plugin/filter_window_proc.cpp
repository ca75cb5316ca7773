#include "filter_window_proc.h"

#include <windows.h>

#include "commands/commands.h"
#include "commands/selection_letters.h"
#include "panel/preview_line.h"
#include "panel/selection_button.h"
#include "panel/settings_controls.h"
#include "panel/tab_order.h"

namespace {

// After a command that changed the clip, the preview follows with the length the command
// knows, asking the host nothing more.
int AddPattern(const HostFunctions *host, EditHandle edit) {
    char text[kPatternTextBytes];
    VariableValues values;
    ReadPatternText(text);
    ReadVariableValues(&values);
    int frameCount = 0;
    int result = AddPatternFramesReporting(host, edit, text, &values, &frameCount);
    if (result == 1) RefreshPreview(frameCount);
    return result;
}

int DeleteSelection(const HostFunctions *host, EditHandle edit) {
    int frameCount = 0;
    int result = DeleteSelectedFramesReporting(host, edit, &frameCount);
    if (result == 1) RefreshPreview(frameCount);
    return result;
}

void BindSelection(const HostFunctions *host, EditHandle edit) {
    SelectionNumbers selection;
    ReadSelectionNumbers(host, edit, &selection);
    ShowSelectionInLetters(&selection);
}

// The clip's length for the preview, asked only while an edit is open.
int OpenClipLength(const HostFunctions *host, EditHandle edit, bool editing) {
    return editing ? host->GetFrameCount(edit) : kClipNotOpen;
}

int Command(const HostFunctions *host, EditHandle edit, uintptr_t wparam, intptr_t lparam) {
    bool editing = host->IsEditing(edit) == 1;
    int id = LOWORD(wparam);  // a button runs whatever the notification code in the high word
    if (id == IDC_ADD_PATTERN) return editing ? AddPattern(host, edit) : 0;
    if (id == IDC_DELETE_SELECTION) return editing ? DeleteSelection(host, edit) : 0;
    if (id == IDC_BIND_SELECTION && IsSelectionButton(lparam)) {
        if (editing) BindSelection(host, edit);
        return 0;
    }
    // The preview follows the boxes; no frame changes.
    if (AsksForPreview(id, HIWORD(wparam), lparam)) RefreshPreview(OpenClipLength(host, edit, editing));
    return 0;
}

}  // namespace

static_assert(kHostMessageBase == WM_USER, "the host's messages count from WM_USER");

int HOST_CALL FilterWindowProc(WindowHandle, unsigned message, uintptr_t wparam, intptr_t lparam,
                               EditHandle edit, FilterRecord *record) {
    switch (message) {
    case WM_COMMAND:
        return Command(record->host, edit, wparam, lparam);
    case WM_FILTER_FILE_OPEN:
    case WM_FILTER_FILE_UPDATE:
    case WM_FILTER_UPDATE:
    case WM_FILTER_CHANGE_EDIT:
    case WM_FILTER_CHANGE_WINDOW: {  // the clip may have changed: the preview looks again
        const HostFunctions *host = record->host;
        RefreshPreview(OpenClipLength(host, edit, host->IsEditing(edit) == 1));
        return 0;
    }
    case WM_FILTER_FILE_CLOSE:  // the file is about to close: nothing to ask of it
        RefreshPreview(kClipNotOpen);
        return 0;
    case WM_SETFOCUS:  // the window itself got the focus, as its activation gives it: on to a control
        FocusLastStop();
        return 0;
    default:
        return 0;  // left to the host
    }
}
