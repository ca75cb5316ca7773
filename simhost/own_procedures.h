// Watches what reaches the controls' own window procedures. The host puts its watch in place
// as each control is created, before the plug-in can put a procedure of its own in front: the
// watch then sees only what the plug-in hands on.
#pragma once

#include <windows.h>

// Puts the watch before control's window procedure.
void WatchOwnProcedure(HWND control);

// The tab characters (WM_CHAR with a tab) that reached a control's own procedure since the
// last call.
int TakeTabCharactersAtOwnProcedures();
