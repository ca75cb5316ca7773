// How the panel places its controls: rows measured from the settings window's own font, each
// control a child of that window in the GUI font.
#pragma once

#include <windows.h>

struct Layout {
    HWND parent;
    HINSTANCE instance;
    int rowHeight;
    int labelWidth;
    int contentWidth;
    int clientHeight;  // the settings window's client area, for the controls below the rows
};

// The window's own font, before any is selected, sets the row height and the label width.
Layout MeasureLayout(HWND parent, HINSTANCE instance);

int RowTop(const Layout &layout, int row);

// A child control at x and the top of row, height high.
HWND CreateControl(const Layout &layout, DWORD exStyle, const char *className, const char *text, DWORD style,
                   int x, int row, int width, int height, int id);

void SetGuiFont(HWND control);

// Whether control, the handle a WM_COMMAND carries in lparam, is window. It is only compared,
// never used; a command without a handle (0) is no control of ours.
bool IsControl(intptr_t control, HWND window);

// A device context of the settings window with the GUI font selected, for measuring texts as
// the controls show them; EndGuiFontMeasure puts the old font back and releases it.
struct GuiFontMeasure {
    HWND window;
    HDC context;
    HGDIOBJ oldFont;
};

GuiFontMeasure StartGuiFontMeasure(HWND window);

int TextWidth(const GuiFontMeasure &measure, const char *text, int bytes);

int LineHeight(const GuiFontMeasure &measure);

void EndGuiFontMeasure(const GuiFontMeasure &measure);
