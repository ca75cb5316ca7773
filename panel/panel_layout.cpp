/*
 * Measures the settings window and gives the panel's other code its means to place, create,
 * recognise and measure controls. MeasureLayout comes first, since RowTop and CreateControl work
 * from the Layout it fills. Text is measured apart from that, in the GUI font, between
 * StartGuiFontMeasure and EndGuiFontMeasure.
 */
#include "panel_layout.h"

Layout MeasureLayout(HWND parent, HINSTANCE instance) {
    Layout layout = {parent, instance, 0, 0, 0, 0};
    TEXTMETRICA metrics = {};
    HDC context = GetDC(parent);
    GetTextMetricsA(context, &metrics);
    ReleaseDC(parent, context);
    layout.rowHeight = metrics.tmHeight + metrics.tmExternalLeading + 1;
    layout.labelWidth = metrics.tmAveCharWidth + 1;
    RECT client = {};
    GetClientRect(parent, &client);
    layout.contentWidth = (client.right - client.left) - 8;
    layout.clientHeight = client.bottom - client.top;
    return layout;
}

int RowTop(const Layout &layout, int row) { return 4 + row * (layout.rowHeight + 4); }

HWND CreateControl(const Layout &layout, DWORD exStyle, const char *className, const char *text, DWORD style,
                   int x, int row, int width, int height, int id) {
    return CreateWindowExA(exStyle, className, text, style, x, RowTop(layout, row), width, height,
                           layout.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), layout.instance,
                           nullptr);
}

void SetGuiFont(HWND control) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 1);
}

bool IsControl(intptr_t control, HWND window) {
    // A control not yet created has a null handle, which would equal a command's 0 without the
    // first test.
    return control != 0 && reinterpret_cast<HWND>(control) == window;
}

GuiFontMeasure StartGuiFontMeasure(HWND window) {
    HDC context = GetDC(window);
    // SelectObject hands back the font it replaces, kept so that EndGuiFontMeasure can restore it.
    HGDIOBJ oldFont = SelectObject(context, GetStockObject(DEFAULT_GUI_FONT));
    return GuiFontMeasure{window, context, oldFont};
}

int TextWidth(const GuiFontMeasure &measure, const char *text, int bytes) {
    // Stays zero if the call fails, so the width is then 0. The count in bytes must leave out the
    // NUL.
    SIZE size = {};
    GetTextExtentPoint32A(measure.context, text, bytes, &size);
    return size.cx;
}

int LineHeight(const GuiFontMeasure &measure) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(measure.context, &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

void EndGuiFontMeasure(const GuiFontMeasure &measure) {
    // The old font goes back while the context is still held; after ReleaseDC it must not be used.
    SelectObject(measure.context, measure.oldFont);
    ReleaseDC(measure.window, measure.context);
}
