// The simulated host's command line: a plug-in and a list of actions run in order.
#pragma once

#include <string>
#include <vector>

enum class ActionKind {
    Frames,
    Select,
    Current,
    Editing,
    Open,
    Close,
    AppendFile,
    HostDelete,
    Undo,
    Hide,
    Show,
    Activate,
    ActivateEditor,
    Enter,
    PrintFocus,
    Pattern,
    Set,
    Add,
    Delete,
    Command,
    HostCommand,
    Click,
    Focus,
    ClickIn,
    Type,
    Tab,
    ShiftTab,
    DumpPanel,
    Texts,
    Screenshot
};

struct HostAction {
    ActionKind kind;
    int first;         // frames, start, index, IsEditing value, letter index, control id
    int second;        // end, notification code
    std::string text;  // pattern, number box text, file name
};

struct HostOptions {
    std::string plugin;       // empty: every *.auf where the editor looks, the first one's panel opened
    bool dialogLoop = false;  // the message loop gives IsDialogMessage the settings window's messages first
    bool watchControls = false;  // a watch beneath each control's own window procedure
    std::vector<HostAction> actions;
};

extern const char kHostUsage[];

// Fills options from argv; on a usage error returns false with the problem in one line.
bool ParseHostOptions(int argc, const char *const *argv, HostOptions *options, std::string *problem);
