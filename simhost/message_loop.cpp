#include "message_loop.h"

namespace {

HWND dialogWindow = nullptr;  // the window IsDialogMessage is given, in a dialog-style loop
int tabCharacters = 0;

// Key messages as the keyboard posts them: repeat count 1 and the key's scan code; a release
// also says that the key was down and is going up.
constexpr LPARAM kTabPressed = 0x000F0001;
constexpr LPARAM kTabReleased = LPARAM(0xC00F0001u);
constexpr LPARAM kShiftPressed = 0x002A0001;
constexpr LPARAM kShiftReleased = LPARAM(0xC02A0001u);
constexpr LPARAM kEnterPressed = 0x001C0001;
constexpr LPARAM kEnterReleased = LPARAM(0xC01C0001u);

// Posted messages leave the thread's key state alone, which the keyboard sets as its messages
// are read: GetKeyState(VK_SHIFT) answers from it.
void HoldShift(bool held) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE state = held ? 0x80 : 0;
    keys[VK_SHIFT] = state;
    keys[VK_LSHIFT] = state;
    SetKeyboardState(keys);
}

void PostKey(UINT message, WPARAM key, LPARAM flags) {
    HWND focus = GetFocus();
    PostMessageA(focus != nullptr ? focus : GetActiveWindow(), message, key, flags);
    PumpMessages();
}

}  // namespace

void UseDialogLoop(HWND dialog) { dialogWindow = dialog; }

void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_CHAR && message.wParam == '\t') ++tabCharacters;
        if (dialogWindow != nullptr && IsDialogMessageA(dialogWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int PressTab(bool shift) {
    tabCharacters = 0;
    if (shift) {
        HoldShift(true);
        PostKey(WM_KEYDOWN, VK_SHIFT, kShiftPressed);
    }
    PostKey(WM_KEYDOWN, VK_TAB, kTabPressed);
    PostKey(WM_KEYUP, VK_TAB, kTabReleased);
    if (shift) {
        PostKey(WM_KEYUP, VK_SHIFT, kShiftReleased);
        HoldShift(false);
    }
    return tabCharacters;
}

void PressEnter() {
    PostKey(WM_KEYDOWN, VK_RETURN, kEnterPressed);
    PostKey(WM_KEYUP, VK_RETURN, kEnterReleased);
}

void TypeCharacters(const std::string &text) {
    for (unsigned char byte : text) PostKey(WM_CHAR, byte, 1);
}

void ClickInto(HWND control) {
    RECT client = {};
    GetClientRect(control, &client);
    LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PumpMessages();
    PostMessageA(control, WM_LBUTTONUP, 0, middle);
    PumpMessages();
}
