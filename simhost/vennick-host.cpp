// A simulated host editor: loads a filter plug-in, opens its settings window over a clip of
// numbered frames, runs the actions of the command line and prints every host call. It sends
// the window-message callback the editor's own messages where the editor does: after a file
// opens and before it closes, when the file is appended to, when editing starts or stops, when
// the settings window is shown or hidden, and after a callback returned 1, after an edit of the
// host's own and after its undo.
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "host_options.h"
#include "message_loop.h"
#include "own_procedures.h"
#include "panel_dump.h"
#include "plugin_folders.h"
#include "recording_host.h"
#include "screenshot.h"

namespace {

constexpr int kDefaultFrames = 100;
// The space bar's key messages: one press, scan code 0x39; the release also says the key was
// down and is going up.
constexpr LPARAM kSpacePressed = 0x00390001;
constexpr LPARAM kSpaceReleased = LPARAM(0xC0390001u);

RecordingHost host;
size_t printedLines = 0;
FilterDescriptor *descriptor = nullptr;
FilterRecord record = {};
HWND editor = nullptr;  // the editor's own window, which owns the settings window
HWND settings = nullptr;
bool panelReady = false;
bool fileOpen = true;        // the host starts with a file of kDefaultFrames frames open
bool watchControls = false;  // --watch-controls
int awaitedCommand = -1;     // the control id whose WM_COMMAND result is to be printed

void PrintNewLines() {
    for (; printedLines < host.log.size(); ++printedLines) printf("%s\n", host.log[printedLines].c_str());
    fflush(stdout);
}

void Say(const std::string &line) {
    host.log.push_back(line);
    PrintNewLines();
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS *exception) {
    PrintNewLines();
    printf("crashed: exception 0x%08lX at %p\n", exception->ExceptionRecord->ExceptionCode,
           exception->ExceptionRecord->ExceptionAddress);
    fflush(stdout);
    ExitProcess(3);
}

const char *MessageName(FilterMessage message) {
    switch (message) {
    case WM_FILTER_UPDATE:
        return "WM_FILTER_UPDATE";
    case WM_FILTER_FILE_OPEN:
        return "WM_FILTER_FILE_OPEN";
    case WM_FILTER_FILE_CLOSE:
        return "WM_FILTER_FILE_CLOSE";
    case WM_FILTER_INIT:
        return "WM_FILTER_INIT";
    case WM_FILTER_EXIT:
        return "WM_FILTER_EXIT";
    case WM_FILTER_CHANGE_WINDOW:
        return "WM_FILTER_CHANGE_WINDOW";
    case WM_FILTER_CHANGE_EDIT:
        return "WM_FILTER_CHANGE_EDIT";
    case WM_FILTER_FILE_UPDATE:
        return "WM_FILTER_FILE_UPDATE";
    }
    return "WM_FILTER_?";
}

// One of the editor's messages, given to the window-message callback as the editor gives it,
// and the callback's result: "message NAME -> RESULT".
void SendHostMessage(FilterMessage message) {
    int result = descriptor->windowProc(settings, message, 0, 0, RecordingEditHandle(), &record);
    Say(std::string("message ") + MessageName(message) + " -> " + std::to_string(result));
}

// Every message of the settings window goes to the plug-in once its panel exists. A result of 1
// says that the edit changed: the editor redraws it and tells the filter.
LRESULT CALLBACK SettingsWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (panelReady) {
        int result = descriptor->windowProc(window, message, wparam, lparam, RecordingEditHandle(), &record);
        if (message == WM_COMMAND && int(LOWORD(wparam)) == awaitedCommand) {
            awaitedCommand = -1;
            Say("result " + std::to_string(LOWORD(wparam)) + " " + std::to_string(result));
        }
        if (result == 1) SendHostMessage(WM_FILTER_UPDATE);
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

// A new clip of frameCount frames, all selected, with no undo record, IsEditing answering
// editing; the lines of the clip before are printed first.
void StartClip(int frameCount, int editing) {
    PrintNewLines();
    StartRecordingHost(&host, frameCount);
    host.isEditing = editing;
    printedLines = 0;
}

// The editor's ファイル → 閉じる: the callback hears of it before the file closes, then that
// editing stopped.
void CloseFile() {
    if (!fileOpen) {
        Say("close: no file open");
        return;
    }
    SendHostMessage(WM_FILTER_FILE_CLOSE);
    StartClip(0, 0);
    fileOpen = false;
    Say("closed");
    SendHostMessage(WM_FILTER_CHANGE_EDIT);
}

// The editor's ファイル → 開く: the file open closes first; the callback hears of the new file
// after it opened, then that editing started.
void OpenFile(int frameCount) {
    if (fileOpen) CloseFile();
    StartClip(frameCount, 1);
    fileOpen = true;
    Say("opened " + std::to_string(frameCount) + " frames");
    SendHostMessage(WM_FILTER_FILE_OPEN);
    SendHostMessage(WM_FILTER_CHANGE_EDIT);
}

// The editor's ファイル → 追加読み込み: another file's frames at the end of the clip.
void AppendFile(int frameCount) {
    if (!fileOpen || int64_t(host.clip.pictures.size()) + frameCount > kMaxClipFrames) {
        Say("append: refused");
        return;
    }
    AppendFileFrames(&host, frameCount);
    Say("appended " + std::to_string(frameCount) + " frames");
    SendHostMessage(WM_FILTER_FILE_UPDATE);
}

// The editor's own 選択範囲のフレーム削除 and 編集 → 元に戻す, each followed by WM_FILTER_UPDATE.
void DeleteOwnSelection() {
    int start = host.clip.selectionStart;
    int end = host.clip.selectionEnd;
    if (!DeleteHostSelection(&host)) {
        Say("host delete: refused");
        return;
    }
    Say("host delete " + std::to_string(start) + " " + std::to_string(end));
    SendHostMessage(WM_FILTER_UPDATE);
}

void Undo() {
    if (!UndoFromRecord(&host)) {
        Say("undo: nothing to undo");
        return;
    }
    Say("undo");
    SendHostMessage(WM_FILTER_UPDATE);
}

// A click on a window's title bar activates it; a top-level window that is activated gets the
// focus itself (DefWindowProc), unless its procedure moves it on.
void Activate(HWND window) {
    SetActiveWindow(window);
    PumpMessages();
}

// The editor's 表示 menu shows or hides the filter's window, and tells the callback. Shown from
// the menu, the window is activated; hidden, it leaves the activation to the editor's window.
void ShowSettings(int how) {
    ShowWindow(settings, how);
    UpdateWindow(settings);
    PumpMessages();
    SendHostMessage(WM_FILTER_CHANGE_WINDOW);
    PumpMessages();
}

// Loads the plug-ins as the editor does, every one it finds (or the one --plugin names), and
// prints each filter's path; the first filter is the one whose panel the host opens. A file that
// does not load or has no filter table is named on standard error and passed by.
bool LoadFilter(const HostOptions &options) {
    std::string folder = options.plugin.empty() ? HostFolder() : std::string();
    std::vector<std::string> paths =
        options.plugin.empty() ? FindPlugins(folder) : std::vector<std::string>{options.plugin};
    for (const std::string &path : paths) {
        HMODULE module = LoadLibraryA((folder + path).c_str());
        if (module == nullptr) {
            fprintf(stderr, "vennick-host: cannot load %s (error %lu)\n", path.c_str(), GetLastError());
            continue;
        }
        auto getFilterTable = reinterpret_cast<GetFilterTableFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(module, "GetFilterTable")));
        FilterDescriptor *table = getFilterTable != nullptr ? getFilterTable() : nullptr;
        if (table == nullptr) {
            fprintf(stderr, "vennick-host: %s has no filter table\n", path.c_str());
            continue;
        }
        Say("plugin " + path);
        if (descriptor == nullptr) {
            descriptor = table;
            record.instance = module;
        }
    }
    if (descriptor != nullptr) return true;
    if (options.plugin.empty())
        fprintf(
            stderr,
            "vennick-host: no filter plug-in (*.auf) in %s, in its plugins folder or in a folder one level "
            "inside that\n",
            folder.c_str());
    return false;
}

// Clicks as the space bar does on a button: the button's own window procedure presses itself
// on the key's press and sends its BN_CLICKED on the release. Unlike BM_CLICK, which goes
// through a mouse press, this sets no focus and activates no window on the way, so nothing
// between the press and the release reads messages: a focus change from X, which releases a
// pressed button without a click, cannot come in between.
void PressButton(int id) {
    HWND button = CaughtControl("button", id);
    if (button == nullptr) {
        Say("no button " + std::to_string(id));
        return;
    }
    awaitedCommand = id;
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, kSpacePressed);
    SendMessageA(button, WM_KEYUP, VK_SPACE, kSpaceReleased);
    PumpMessages();
    if (awaitedCommand == id) Say("result " + std::to_string(id) + " none: the button sent no WM_COMMAND");
    awaitedCommand = -1;
}

void TypeInto(HWND control, const std::string &text, const char *what) {
    if (control == nullptr) {
        Say(std::string("no ") + what);
        return;
    }
    SetWindowTextA(control, text.c_str());
    PumpMessages();
}

void RunAction(const HostAction &action) {
    switch (action.kind) {
    case ActionKind::Frames:
        StartClip(action.first, host.isEditing);  // no message: the plug-in is not told
        break;
    case ActionKind::Select:
        host.clip.selectionStart = action.first;
        host.clip.selectionEnd = action.second;
        break;
    case ActionKind::Current:
        host.clip.current = action.first;
        break;
    case ActionKind::Editing:
        host.isEditing = action.first;
        break;
    case ActionKind::Open:
        OpenFile(action.first);
        break;
    case ActionKind::Close:
        CloseFile();
        break;
    case ActionKind::AppendFile:
        AppendFile(action.first);
        break;
    case ActionKind::HostDelete:
        DeleteOwnSelection();
        break;
    case ActionKind::Undo:
        Undo();
        break;
    case ActionKind::Hide:
    case ActionKind::Show:
        ShowSettings(action.kind == ActionKind::Show ? SW_SHOWNORMAL : SW_HIDE);
        break;
    case ActionKind::Activate:
    case ActionKind::ActivateEditor:
        Activate(action.kind == ActionKind::Activate ? settings : editor);
        break;
    case ActionKind::Enter:
        PressEnter();
        Say("key enter");
        break;
    case ActionKind::PrintFocus:
        Say(DescribeFocus());
        break;
    case ActionKind::Pattern:
        TypeInto(CaughtControl("edit", 1000), action.text, "pattern box");
        break;
    case ActionKind::Set:
        TypeInto(CaughtControl("edit", 0, action.first), action.text, "number box");
        break;
    case ActionKind::Add:
        PressButton(1001);
        break;
    case ActionKind::Delete:
        PressButton(1002);
        break;
    case ActionKind::Command:
    case ActionKind::HostCommand: {  // the host's own commands carry no control of the plug-in
        HWND control = action.kind == ActionKind::Command ? GetDlgItem(settings, action.first) : nullptr;
        awaitedCommand = action.first;
        SendMessageA(settings, WM_COMMAND, MAKEWPARAM(action.first, action.second),
                     reinterpret_cast<LPARAM>(control));
        awaitedCommand = -1;
        PumpMessages();
        break;
    }
    case ActionKind::Click:
        PressButton(action.first);
        break;
    case ActionKind::Focus:
    case ActionKind::ClickIn: {
        HWND control = CaughtControlAt(action.first);
        if (control == nullptr) {
            Say("no control " + std::to_string(action.first));
        } else if (action.kind == ActionKind::Focus) {
            SetFocus(control);
            PumpMessages();
        } else {
            ClickInto(control);
        }
        break;
    }
    case ActionKind::Type:
        TypeCharacters(action.text);
        break;
    case ActionKind::Tab:
    case ActionKind::ShiftTab: {
        TakeTabCharactersAtOwnProcedures();
        std::string line = action.kind == ActionKind::Tab ? "key tab" : "key shift-tab";
        line += " chars=" + std::to_string(PressTab(action.kind == ActionKind::ShiftTab));
        if (watchControls) line += " reached=" + std::to_string(TakeTabCharactersAtOwnProcedures());
        Say(line);
        Say(DescribeFocus());
        break;
    }
    case ActionKind::DumpPanel:
        for (const std::string &line : DescribePanel(settings)) Say(line);
        break;
    case ActionKind::Texts:
        for (const std::string &line : DescribeTexts()) Say(line);
        break;
    case ActionKind::Screenshot:
        UpdateWindow(settings);
        PumpMessages();
        Sleep(200);
        PumpMessages();
        if (!SaveWindowPicture(settings, action.text.c_str())) Say("cannot write " + action.text);
        break;
    }
}

}  // namespace

int main(int argc, char **argv) {
    HostOptions options;
    std::string problem;
    if (!ParseHostOptions(argc, argv, &options, &problem)) {
        fprintf(stderr, "vennick-host: %s\n%s", problem.c_str(), kHostUsage);
        return 2;
    }
    SetUnhandledExceptionFilter(ReportCrash);
    StartRecordingHost(&host, kDefaultFrames);

    if (!LoadFilter(options)) return 1;

    // The editor's own window, and the filter's settings window, a window of its own that the
    // editor's owns, as the editor's filter windows are: each is activated on its own.
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "VennickHostEditor";
    RegisterClassA(&windowClass);
    editor = CreateWindowExA(0, windowClass.lpszClassName, "vennick-host", WS_OVERLAPPEDWINDOW, 620, 0, 400,
                             300, nullptr, nullptr, windowClass.hInstance, nullptr);
    windowClass.lpfnWndProc = SettingsWindowProc;
    windowClass.lpszClassName = "VennickHostSettings";
    RegisterClassA(&windowClass);
    settings = CreateWindowExA(0, windowClass.lpszClassName, descriptor->name,
                               WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, int(descriptor->width),
                               int(descriptor->height), editor, nullptr, windowClass.hInstance, nullptr);
    if (editor == nullptr || settings == nullptr) {
        fprintf(stderr, "vennick-host: cannot open the settings window (error %lu; is there a display?)\n",
                GetLastError());
        return 1;
    }

    watchControls = options.watchControls;
    record.host = RecordingHostFunctions();
    record.window = settings;
    StartCatchingControls(settings, options.watchControls);
    descriptor->initPanel(&record);
    StopCatchingControls();
    panelReady = true;
    if (options.dialogLoop) UseDialogLoop(settings);
    // As the editor starts with the filter's window open as it was left: its own window active,
    // the filter's shown beside it. No control of the panel has the focus until it is activated,
    // so that a window another program opens meanwhile, which takes the activation, changes
    // nothing in the panel.
    ShowWindow(editor, SW_SHOWNORMAL);
    PumpMessages();
    ShowSettings(SW_SHOWNOACTIVATE);

    for (const HostAction &action : options.actions) {
        RunAction(action);
        PrintNewLines();
    }
    printf("frames %d\n", int(host.clip.pictures.size()));
    printf("clip %s\n", ClipPictures(host.clip).c_str());
    printf("current %d\n", host.clip.current);
    printf("selection %d %d\n", host.clip.selectionStart, host.clip.selectionEnd);
    fflush(stdout);  // now, not at exit: a process that ends badly on its way out keeps its result
    panelReady = false;
    DestroyWindow(settings);
    DestroyWindow(editor);
    return 0;
}
