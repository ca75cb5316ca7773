#pragma once

#include <windows.h>

// Writes what the screen shows of the window, children included, as a 24-bit BMP file.
bool SaveWindowPicture(HWND window, const char *path);
