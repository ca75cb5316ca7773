#include "filter_window_proc.h"

#include <windows.h>

#include "commands/commands.h"
#include "panel/panel.h"

int HOST_CALL FilterWindowProc(WindowHandle, unsigned message, uintptr_t wparam, intptr_t, EditHandle edit,
                               FilterRecord *record) {
    if (message != WM_COMMAND) return 0;
    const HostFunctions *host = record->host;
    if (host->IsEditing(edit) != 1) return 0;

    switch (LOWORD(wparam)) {  // the notification code in the high word does not matter
    case IDC_ADD_PATTERN: {
        char text[kPatternTextBytes];
        VariableValues values;
        ReadPatternText(text);
        ReadVariableValues(&values);
        return AddPatternFrames(host, edit, text, &values);
    }
    case IDC_DELETE_SELECTION:
        return DeleteSelectedFrames(host, edit);
    default:
        return 0;
    }
}
