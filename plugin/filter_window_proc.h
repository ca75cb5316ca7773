#pragma once

#include "host/host.h"

// While an edit is open, runs the command of a button's WM_COMMAND and returns its result; a
// change or the focus in the pattern box or a number box refreshes the preview line, and so do
// the host's messages that a file was opened, appended to or updated, that editing started or
// stopped and that the window was shown or hidden; a file about to close leaves the line saying
// that no edit is open. When the settings window itself gets the focus, as it does when it is
// activated, the focus goes on to the control that had it last, the pattern box at first.
// Returns 0 for everything but a command that ran.
int HOST_CALL FilterWindowProc(WindowHandle window, unsigned message, uintptr_t wparam, intptr_t lparam,
                               EditHandle edit, FilterRecord *record);
