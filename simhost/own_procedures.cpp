/*
 * Subclasses controls with Watch, which counts tab characters and hands messages on to the
 * procedure saved for that control in a map.
 */
#include "own_procedures.h"

#include <map>

namespace {

std::map<HWND, WNDPROC> ownProcedures;
int tabCharacters = 0;

LRESULT CALLBACK Watch(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CHAR && wparam == '\t') ++tabCharacters;
    auto own = ownProcedures.find(control);
    if (own == ownProcedures.end()) return DefWindowProcA(control, message, wparam, lparam);
    WNDPROC procedure = own->second;
    // WM_NCDESTROY is a window's last message, so its entry goes; procedure was copied out first.
    if (message == WM_NCDESTROY) ownProcedures.erase(own);
    return CallWindowProcA(procedure, control, message, wparam, lparam);
}

}  // namespace

// Call once per control: a second call would save Watch as its own successor, an endless
// recursion.
void WatchOwnProcedure(HWND control) {
    ownProcedures[control] = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_WNDPROC));
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Watch));
}

int TakeTabCharactersAtOwnProcedures() {
    int count = tabCharacters;
    tabCharacters = 0;
    return count;
}
