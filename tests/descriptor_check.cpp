// Loads the product DLL as the host does and checks the descriptor it hands out, word by word.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "host/host.h"
#include "exit_on_crash.h"

namespace {

int failures = 0;

// Counts a mismatch instead of stopping, so one run reports several; main tests the pointer itself
// where going on would be pointless.
void Check(bool ok, const char *what) {
    printf("%s %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

}  // namespace

int main(int argc, char **argv) {
    // Set before LoadLibraryA, so that it already covers a crash in the DLL's own startup code.
    SetUnhandledExceptionFilter(ExitOnCrash);
    const char *path = argc > 1 ? argv[1] : "vennick.auf";
    HMODULE module = LoadLibraryA(path);
    Check(module != nullptr, "the DLL loads");
    if (module == nullptr) return 1;
    // The step through void (*)() keeps GCC's -Wcast-function-type quiet, which accepts that type
    // as a match for any function type.
    auto getFilterTable = reinterpret_cast<GetFilterTableFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "GetFilterTable")));
    Check(getFilterTable != nullptr, "GetFilterTable is exported by that name");
    if (getFilterTable == nullptr) return 1;

    FilterDescriptor *first = getFilterTable();
    FilterDescriptor *second = getFilterTable();
    Check(first != nullptr && first == second, "every call returns the same record");
    const HostWord *words = reinterpret_cast<const HostWord *>(first);
    Check(words[0] == 0x0004F004, "word 0 is 0x0004F004");
    Check(words[1] == 600 && words[2] == 290, "words 1 and 2 are 600 and 290");
    Check(first->name != nullptr && strcmp(first->name, "Vennick ") == 0, "word 3 names \"Vennick \"");
    // The literal is split after \x83 because a hex escape takes every hex digit that follows:
    // joined, \x83c would be one escape.
    Check(first->information != nullptr && strcmp(first->information,
                                                  "Vennick\x83"
                                                  "c\x81[\x83\x8b version 0.04 by Tovrel") == 0,
          "word 21 is the information text in code page 932");
    Check(first->initPanel != nullptr && first->windowProc != nullptr, "words 13 and 16 are the callbacks");
    bool othersZero = true;
    // Words 0 to 3 and the three named indices have checks above; a descriptor that fills another
    // word, say 5, fails here until its index is excluded too.
    for (int i = 0; i < kFilterRecordWords; ++i) {
        if (i > 3 && i != 13 && i != 16 && i != 21 && words[i] != 0) othersZero = false;
    }
    Check(othersZero, "every other word is 0");
    // The null arguments also require windowProc to return before it uses any of them.
    Check(first->windowProc(nullptr, WM_PAINT, 0, 0, nullptr, nullptr) == 0,
          "a message other than WM_COMMAND is left to the host");
    Check(first->windowProc(nullptr, WM_FILTER_FILE_CLOSE, 0, 0, nullptr, nullptr) == 0,
          "a file about to close returns 0 and asks the host nothing (no record to read)");
    return failures == 0 ? 0 : 1;
}
