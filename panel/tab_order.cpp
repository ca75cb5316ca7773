#include "tab_order.h"

namespace {

HWND tabStops[kTabStops];
int lastStop = -1;  // the place whose control had the focus last, -1 before any had it

// A control's own window procedure, which the panel keeps in the control's user data: the
// panel created the control, so that word is the panel's.
WNDPROC OwnProcedure(HWND control) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_USERDATA));
}

int StopOf(HWND control) {
    for (int stop = 0; stop < kTabStops; ++stop) {
        if (tabStops[stop] == control) return stop;
    }
    return -1;
}

// The next control of the order, or the one before, wrapping at both ends. An edit box
// selects its text first, as in a dialog, so that typing replaces it.
void FocusNextStop(int from, bool backwards) {
    for (int step = 1; step < kTabStops; ++step) {
        int stop = (from + (backwards ? kTabStops - step : step)) % kTabStops;
        HWND next = tabStops[stop];
        if (next == nullptr) continue;  // not created
        if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
        SetFocus(next);
        return;
    }
}

LRESULT CALLBACK TabStopProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    WNDPROC own = OwnProcedure(control);
    switch (message) {
    case WM_GETDLGCODE:  // so that IsDialogMessage hands the Tab key on rather than moving itself
        return CallWindowProcA(own, control, message, wparam, lparam) | DLGC_WANTTAB;
    case WM_KEYDOWN:
        if (wparam != VK_TAB) break;
        if (int stop = StopOf(control); stop >= 0) FocusNextStop(stop, GetKeyState(VK_SHIFT) < 0);
        return 0;
    case WM_CHAR:
        if (wparam == '\t') return 0;  // the key's character: nothing to type, nothing to beep at
        break;
    case WM_SETFOCUS:
        if (int stop = StopOf(control); stop >= 0) lastStop = stop;
        break;
    default:
        break;
    }
    return CallWindowProcA(own, control, message, wparam, lparam);
}

}  // namespace

void FocusLastStop() {
    HWND last = lastStop >= 0 ? tabStops[lastStop] : nullptr;
    if (last == nullptr) {
        last = tabStops[kStopPattern];
        if (last == nullptr) return;  // no panel
        SendMessageA(last, EM_SETSEL, 0, -1);
    }
    SetFocus(last);
}

void TakeTabStop(HWND control, int stop) {
    if (control == nullptr || stop < 0 || stop >= kTabStops) return;
    tabStops[stop] = control;
    // Kept before the panel's procedure takes its place, which may see a message at once.
    SetWindowLongPtrA(control, GWLP_USERDATA, GetWindowLongPtrA(control, GWLP_WNDPROC));
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TabStopProcedure));
}
