// The one judgement of the run helper that could hide a fault of ours: which crashes that Wine
// reports are its own, so that the program runs again.
#include <gtest/gtest.h>

#include <string>

#include "wine_run.h"

namespace {

// Both ends matter to the judgement: it looks for "wine: Unhandled " at the start and ", starting
// debugger..." at the end, which the joined literals supply.
const char kWineLine[] =
    "wine: Unhandled page fault on write access to 00000000 at address 7BC4A1F0 (thread 0104), starting "
    "debugger...";

// The cases vary three signs: Wine's line on standard error, the program's own crash line, and the
// process winedbg names. Only Wine's line without either sign against the program may give true.
TEST(WineRun, RunsAgainOnlyForACrashOfWinesOwn) {
    struct Case {
        const char *what;
        Lines lines;
        Lines errors;
        bool elsewhere;
    };
    const Case cases[] = {
        {"Wine's line, its report in another process's output", {"call IsEditing() -> 1"}, {kWineLine}, true},
        {"Wine's line, winedbg naming a process of Wine's",
         {"000000e0 (D) C:\\windows\\system32\\explorer.exe", "\t000000e4    0 <== "},
         {kWineLine},
         true},
        {"winedbg naming the program, its handler passed by",
         {"00000134 (D) Z:\\build\\win32\\VENNICK-HOST.EXE", "\t00000138    0 <== "},
         {kWineLine},
         false},
        {"the program's own crash line", {"crashed: exception 0xC0000005 at 6A2C1F00"}, {kWineLine}, false},
        {"the program's own crash line alone", {"crashed: exception 0xC0000005 at 6A2C1F00"}, {}, false},
        {"no crash, a failure",
         {},
         {"vennick-host: cannot open the settings window (is there a display?)"},
         false},
        {"a line like Wine's that does not start its debugger",
         {},
         {"wine: Unhandled exception code c0000005 flags 0 addr 0x7bc4a1f0"},
         false},
    };
    for (const Case &c : cases) {
        // Filled by hand, with nothing started. It still watches the test, so after a failed
        // expectation its account is printed at the end of the pass.
        HostRun run;
        run.exitCode = 0;
        run.lines = c.lines;
        run.errors = c.errors;
        // The path has forward slashes and lower case, while the report above has backslashes and
        // capitals, so the comparison must reduce both to vennick-host.exe.
        EXPECT_EQ(WineCrashedElsewhere(run, "build/win32/vennick-host.exe"), c.elsewhere) << c.what;
    }
}

}  // namespace
