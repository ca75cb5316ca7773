/*
 * Records child windows while they are being created, through a CBT hook on the calling thread,
 * and later prints what was recorded or what the windows hold now. StartCatchingControls sets the
 * parent, empties the list and installs the hook; CatchCreation then appends the parent's direct
 * children. The list outlives StopCatchingControls, so lookups and descriptions still work from it
 * afterwards, and a control's place in it is the number that the text and focus lines print. The
 * state is file-wide and serves one parent at a time.
 */
#include "panel_dump.h"

#include <stdio.h>

#include "own_procedures.h"

namespace {

HHOOK hook;
HWND watchedParent;
bool watchProcedures;
std::vector<CreatedControl> controls;

std::string ClassName(LPCSTR name) {
    // A class may be named by an atom, a 16-bit number in place of a pointer, which must not be
    // read as a string.
    if (HIWORD(reinterpret_cast<ULONG_PTR>(name)) == 0) {  // an atom
        char text[64] = {};
        GetAtomNameA(LOWORD(reinterpret_cast<ULONG_PTR>(name)), text, sizeof text);
        return text;
    }
    return name;
}

// Sees each window's creation arguments before Windows adjusts any of them.
LRESULT CALLBACK CatchCreation(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA *create = reinterpret_cast<CBT_CREATEWNDA *>(lparam)->lpcs;
        if (create->hwndParent == watchedParent && (create->style & WS_CHILD)) {
            // The name may be null, and for a child window hMenu carries the control id.
            CreatedControl control = {reinterpret_cast<HWND>(wparam),
                                      ClassName(create->lpszClass),
                                      create->lpszName ? create->lpszName : "",
                                      int(reinterpret_cast<INT_PTR>(create->hMenu)),
                                      create->x,
                                      create->y,
                                      create->cx,
                                      create->cy,
                                      DWORD(create->style),
                                      create->dwExStyle};
            controls.push_back(control);
            // The creator doesn't have the handle yet, so the procedure in place is still the
            // class's own.
            if (watchProcedures) WatchOwnProcedure(control.window);
        }
    }
    return CallNextHookEx(hook, code, wparam, lparam);
}

std::string LowerClassName(const CreatedControl &control) {
    std::string name = control.className;
    CharLowerBuffA(&name[0], DWORD(name.size()));
    return name;
}

// "Az" becomes "417a". The bytes are read as unsigned char because a negative char would print as
// eight digits and overrun the pair.
std::string Hex(const std::string &bytes) {
    std::string text;
    char pair[3];
    for (unsigned char b : bytes) {
        snprintf(pair, sizeof pair, "%02x", b);
        text += pair;
    }
    return text;
}

}  // namespace

// Stop an earlier catch first: the new hook handle overwrites the old one, whose hook could then
// no longer be removed.
void StartCatchingControls(HWND parent, bool watch) {
    watchedParent = parent;
    watchProcedures = watch;
    controls.clear();
    hook = SetWindowsHookExA(WH_CBT, CatchCreation, nullptr, GetCurrentThreadId());
}

void StopCatchingControls() {
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
}

HWND CaughtControl(const char *className, int id, int index) {
    for (const CreatedControl &control : controls) {
        // index drops only when class and id both match, since && stops earlier: with index 1 the
        // first match tests 1 and leaves 0, and the second match is returned.
        if (lstrcmpiA(control.className.c_str(), className) == 0 && control.id == id && index-- == 0) {
            return control.window;
        }
    }
    return nullptr;
}

std::vector<std::string> DescribePanel(HWND parent) {
    std::vector<std::string> lines;
    char line[512];
    TEXTMETRICA metrics = {};
    HDC context = GetDC(parent);
    GetTextMetricsA(context, &metrics);
    ReleaseDC(parent, context);
    RECT client = {};
    GetClientRect(parent, &client);
    snprintf(line, sizeof line, "metrics height=%ld external=%ld avgwidth=%ld client=%ld %ld",
             metrics.tmHeight, metrics.tmExternalLeading, metrics.tmAveCharWidth, client.right - client.left,
             client.bottom - client.top);
    lines.push_back(line);

    HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);
    for (const CreatedControl &c : controls) {
        // Fonts are compared by handle, so a font made to look like the stock one still counts as
        // "other".
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(c.window, WM_GETFONT, 0, 0));
        snprintf(line, sizeof line,
                 "control %s id=%d x=%d y=%d w=%d h=%d style=0x%08lX exstyle=0x%08lX font=%s text=%s",
                 c.className.c_str(), c.id, c.x, c.y, c.width, c.height, c.style, c.exStyle,
                 font == guiFont ? "gui" : "other", Hex(c.text).c_str());
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> DescribeTexts() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < controls.size(); ++i) {
        const CreatedControl &c = controls[i];
        // One byte more for the terminator. The reported length may be too high, so the resize
        // below cuts the string to the count really copied.
        std::string text(size_t(GetWindowTextLengthA(c.window)) + 1, '\0');
        text.resize(size_t(GetWindowTextA(c.window, &text[0], int(text.size()))));
        lines.push_back("text " + std::to_string(i) + " " + LowerClassName(c) +
                        " id=" + std::to_string(c.id) + " text=" + Hex(text));
    }
    return lines;
}

HWND CaughtControlAt(int index) {
    return index >= 0 && size_t(index) < controls.size() ? controls[size_t(index)].window : nullptr;
}

std::string DescribeFocus() {
    HWND focus = GetFocus();
    if (focus == nullptr) return "focus none";
    if (focus == watchedParent) return "focus window";
    for (size_t i = 0; i < controls.size(); ++i) {
        const CreatedControl &c = controls[i];
        if (c.window != focus) continue;
        std::string line =
            "focus " + std::to_string(i) + " " + LowerClassName(c) + " id=" + std::to_string(c.id);
        if (LowerClassName(c) == "edit") {
            DWORD start = 0, end = 0;
            // Without a selection both ends are the caret, as in "selection 3 3".
            SendMessageA(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            line += " selection " + std::to_string(start) + " " + std::to_string(end);
        }
        return line;
    }
    return "focus elsewhere";
}
