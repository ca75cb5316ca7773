#pragma once

#include "host/host.h"

// Runs the add or delete command for a button's WM_COMMAND while an edit is open. Returns
// the command's result, or 0 for every other message.
int HOST_CALL FilterWindowProc(WindowHandle window, unsigned message, uintptr_t wparam, intptr_t lparam,
                               EditHandle edit, FilterRecord *record);
