/*
 * Turns the command line into HostOptions in one pass from left to right. ParseHostOptions reads
 * an option, looks it up in the table of plain actions and then in a chain of branches, which pull
 * the option's values through TakeText and TakeInt. These share an ArgumentReader, so a value once
 * taken isn't read again as an option. An option that describes the host sets a field; the others
 * append a HostAction, so the list keeps the order typed. The first bad argument ends the pass
 * with one line in problem.
 */
#include "host_options.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "recording_host.h"

const char kHostUsage[] =
    "usage: vennick-host.exe [--plugin FILE] [--dialog-loop] [--watch-controls]\n"
    "                        [--frames N] [--select S E] [--current I] [--not-editing | --editing V]\n"
    "                        [--open N] [--close] [--append-file N] [--host-delete] [--undo]\n"
    "                        [--hide] [--show] [--activate] [--activate-editor]\n"
    "                        [--pattern TEXT] [--set L=TEXT]...\n"
    "                        [--add] [--delete] [--click ID] [--command ID [CODE]]\n"
    "                        [--host-command ID [CODE]] [--focus N] [--click-in N]\n"
    "                        [--type TEXT] [--tab] [--shift-tab] [--enter] [--print-focus]\n"
    "                        [--dump-panel] [--texts] [--screenshot FILE.bmp]\n"
    "Loads every plug-in (*.auf) in its own folder, in plugins\\ and in the folders one level inside\n"
    "plugins\\, or the FILE that --plugin names, opens the first filter's panel, runs the actions in\n"
    "the order given, then prints the clip.\n";

namespace {

bool ParseInt(const char *text, int *value) {
    char *end = nullptr;
    errno = 0;
    long parsed = strtol(text, &end, 10);
    // end == text catches text with no digits, *end catches a tail as in "12x", and errno catches
    // what long can't hold. The bounds matter where long is wider than 32 bits; the lower one is
    // written as a subtraction because 2147483648 alone doesn't fit a 32-bit long.
    if (errno != 0 || end == text || *end != '\0' || parsed < -2147483647L - 1 || parsed > 2147483647L)
        return false;
    *value = int(parsed);
    return true;
}

struct ArgumentReader {
    int argc;
    const char *const *argv;
    int next;
    std::string *problem;
};

// Takes the next argument as it is, even one that begins with dashes: in "--pattern --close" the
// pattern is "--close".
bool TakeText(ArgumentReader *r, const char *option, std::string *text) {
    if (r->next >= r->argc) {
        *r->problem = std::string(option) + " needs a value";
        return false;
    }
    *text = r->argv[r->next++];
    return true;
}

// Text that isn't a number is still consumed, and value keeps what it had.
bool TakeInt(ArgumentReader *r, const char *option, int *value) {
    std::string text;
    if (!TakeText(r, option, &text)) return false;
    if (ParseInt(text.c_str(), value)) return true;
    *r->problem = std::string(option) + " wants a whole number, not '" + text + "'";
    return false;
}

// The actions that take no value.
struct PlainAction {
    const char *option;
    ActionKind kind;
};

const PlainAction kPlainActions[] = {
    {"--not-editing", ActionKind::Editing},
    {"--close", ActionKind::Close},
    {"--host-delete", ActionKind::HostDelete},
    {"--undo", ActionKind::Undo},
    {"--hide", ActionKind::Hide},
    {"--show", ActionKind::Show},
    {"--activate", ActionKind::Activate},
    {"--activate-editor", ActionKind::ActivateEditor},
    {"--add", ActionKind::Add},
    {"--delete", ActionKind::Delete},
    {"--tab", ActionKind::Tab},
    {"--shift-tab", ActionKind::ShiftTab},
    {"--enter", ActionKind::Enter},
    {"--print-focus", ActionKind::PrintFocus},
    {"--dump-panel", ActionKind::DumpPanel},
    {"--texts", ActionKind::Texts},
};

// The result points into the static table, so it stays valid; null sends the caller on to the
// options that take values or set host fields.
const PlainAction *PlainActionNamed(const std::string &option) {
    for (const PlainAction &plain : kPlainActions) {
        if (option == plain.option) return &plain;
    }
    return nullptr;
}

}  // namespace

// options is filled as the pass goes, so after a false return it still holds what came before the
// bad argument.
bool ParseHostOptions(int argc, const char *const *argv, HostOptions *options, std::string *problem) {
    ArgumentReader r = {argc, argv, 1, problem};
    while (r.next < argc) {
        std::string option = argv[r.next++];
        // Values that an option doesn't give stay 0 or empty: "--command 5" has code 0.
        HostAction action = {ActionKind::Add, 0, 0, ""};
        bool ok = true;
        if (const PlainAction *plain = PlainActionNamed(option)) {
            action.kind = plain->kind;  // --not-editing: IsEditing answers 0
        } else if (option == "--plugin") {
            if (!TakeText(&r, "--plugin", &options->plugin)) return false;
            // A setting, not an action: continue skips the push_back below, so its place among the
            // actions makes no difference, and a later --plugin replaces an earlier one.
            continue;
        } else if (option == "--dialog-loop") {
            options->dialogLoop = true;
            continue;
        } else if (option == "--watch-controls") {
            options->watchControls = true;
            continue;
        } else if (option == "--frames" || option == "--open" || option == "--append-file") {
            action.kind = option == "--frames" ? ActionKind::Frames
                          : option == "--open" ? ActionKind::Open
                                               : ActionKind::AppendFile;
            ok = TakeInt(&r, option.c_str(), &action.first);
            // Testing ok first keeps the range message from replacing the one TakeInt has set.
            if (ok && (action.first < 0 || action.first > kMaxClipFrames)) {
                *problem = option + " wants 0 to " + std::to_string(kMaxClipFrames) + " frames";
                ok = false;
            }
        } else if (option == "--select") {
            action.kind = ActionKind::Select;
            // && reads S before E and stops at a bad S. Their order and range aren't checked here.
            ok = TakeInt(&r, "--select", &action.first) && TakeInt(&r, "--select", &action.second);
        } else if (option == "--current") {
            action.kind = ActionKind::Current;
            ok = TakeInt(&r, "--current", &action.first);
        } else if (option == "--editing") {
            action.kind = ActionKind::Editing;
            ok = TakeInt(&r, "--editing", &action.first);
        } else if (option == "--pattern") {
            action.kind = ActionKind::Pattern;
            ok = TakeText(&r, "--pattern", &action.text);
        } else if (option == "--set") {
            action.kind = ActionKind::Set;
            std::string setting;
            ok = TakeText(&r, "--set", &setting);
            // '\0' stands for a setting that is too short or lacks '=' in second place; it misses
            // both letter ranges and ends at the message. "c=12" gives 'c', so first is 2 and text
            // is "12"; "C=" gives 2 and an empty text.
            char letter = ok && setting.size() >= 2 && setting[1] == '=' ? setting[0] : '\0';
            if (ok && letter >= 'a' && letter <= 'h') {
                action.first = letter - 'a';
            } else if (ok && letter >= 'A' && letter <= 'H') {
                action.first = letter - 'A';
            } else if (ok) {
                *problem = "--set wants a letter a to h and '=', not '" + setting + "'";
                ok = false;
            }
            if (ok) action.text = setting.substr(2);
        } else if (option == "--command" || option == "--host-command") {
            action.kind = option == "--command" ? ActionKind::Command : ActionKind::HostCommand;
            ok = TakeInt(&r, option.c_str(), &action.first);
            // CODE is optional: the next argument is taken as the code unless it starts with "--".
            // So "--command 5 --close" leaves --close for the next round, while "--command 5 -1"
            // reads -1 and fails the range check.
            if (ok && r.next < argc && strncmp(argv[r.next], "--", 2) != 0) {
                ok = TakeInt(&r, option.c_str(), &action.second);
            }
            if (ok &&
                (action.first < 0 || action.first > 0xFFFF || action.second < 0 || action.second > 0xFFFF)) {
                *problem = option + " wants an id and a code from 0 to 65535";
                ok = false;
            }
        } else if (option == "--click") {
            action.kind = ActionKind::Click;
            ok = TakeInt(&r, "--click", &action.first);
            if (ok && (action.first < 0 || action.first > 0xFFFF)) {
                *problem = "--click wants a control id from 0 to 65535";
                ok = false;
            }
        } else if (option == "--focus" || option == "--click-in") {
            action.kind = option == "--focus" ? ActionKind::Focus : ActionKind::ClickIn;
            ok = TakeInt(&r, option.c_str(), &action.first);
        } else if (option == "--type") {
            action.kind = ActionKind::Type;
            ok = TakeText(&r, "--type", &action.text);
        } else if (option == "--screenshot") {
            action.kind = ActionKind::Screenshot;
            ok = TakeText(&r, "--screenshot", &action.text);
        } else {
            *problem = "unknown option '" + option + "'";
            ok = false;
        }
        if (!ok) return false;
        options->actions.push_back(action);
    }
    return true;
}
