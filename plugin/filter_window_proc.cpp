#include "filter_window_proc.h"

#include <windows.h>

#include "commands/commands.h"
#include "commands/selection_letters.h"
#include "panel/preview_line.h"
#include "panel/selection_button.h"
#include "panel/settings_controls.h"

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

}  // namespace

int HOST_CALL FilterWindowProc(WindowHandle, unsigned message, uintptr_t wparam, intptr_t lparam,
                               EditHandle edit, FilterRecord *record) {
    if (message != WM_COMMAND) return 0;
    const HostFunctions *host = record->host;
    bool editing = host->IsEditing(edit) == 1;

    int id = LOWORD(wparam);  // a button runs whatever the notification code in the high word
    if (id == IDC_ADD_PATTERN) return editing ? AddPattern(host, edit) : 0;
    if (id == IDC_DELETE_SELECTION) return editing ? DeleteSelection(host, edit) : 0;
    if (id == IDC_BIND_SELECTION && IsSelectionButton(lparam)) {
        if (editing) BindSelection(host, edit);
        return 0;
    }
    // The preview follows the boxes; no frame changes.
    if (AsksForPreview(id, HIWORD(wparam), lparam))
        RefreshPreview(editing ? host->GetFrameCount(edit) : kClipNotOpen);
    return 0;
}
