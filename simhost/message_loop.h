// The simulated host's message loop and the keys that travel through it. By default the loop
// is a plain one, which translates and dispatches every message; as a dialog-style one it
// gives IsDialogMessage the settings window's messages first, as some hosts may.
#pragma once

#include <windows.h>

#include <string>

// From now on the loop calls IsDialogMessage for the window first.
void UseDialogLoop(HWND dialog);

// Runs the loop until no message is waiting.
void PumpMessages();

// Presses Tab (with Shift held, Shift+Tab) on the control that has the focus and releases it,
// as the keyboard does: each key message is queued for the window with the focus at that
// moment and reaches it through the loop, where TranslateMessage makes the key's character.
// Returns how many of those characters (WM_CHAR with a tab) the loop delivered.
int PressTab(bool shift);

// Presses Enter on the control that has the focus and releases it, as PressTab presses Tab.
void PressEnter();

// Types text into the control that has the focus, as a keyboard without an input method does
// once TranslateMessage has made characters of its keys: one WM_CHAR a byte, queued for that
// control and read by the loop. For ASCII text: a character of two bytes is the input method's.
void TypeCharacters(const std::string &text);

// Clicks into control with the left mouse button, in its middle: the press and the release are
// queued for it and reach it through the loop, as a click's messages do. An edit box takes the
// focus and puts its caret there.
void ClickInto(HWND control);
