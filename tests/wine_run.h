// Runs one Windows program of ours under Wine, through scripts/wine-run.sh, and keeps what it
// printed and how it ended. A run that a failed check follows says so once, with all of that.
#pragma once

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The longest a run may take before it is stopped: far more than a run needs under qemu on a
// busy machine, and short enough that a hung run is reported within the test's own timeout.
constexpr int kRunSeconds = 120;

// One run of a program. While it is in scope it watches the current test: when the test's
// failures grew meanwhile, it prints, as it goes out of scope, its command, how it ended, the
// last 40 lines of its standard output and all of its standard error.
struct HostRun {
    std::string command;
    int exitCode;  // the exit status, or -1 when the process did not exit by itself
    int signal;    // the signal that ended it, or 0
    bool stopped;  // it had not ended after kRunSeconds, and was killed
    double seconds;
    Lines lines;   // standard output
    Lines errors;  // standard error, which Wine's own processes may share

    HostRun();
    HostRun(HostRun &&other) noexcept;
    HostRun(const HostRun &) = delete;
    HostRun &operator=(const HostRun &) = delete;
    HostRun &operator=(HostRun &&) = delete;
    ~HostRun();

    // How the process ended, in one line: its status, and the crash that it or Wine reported.
    std::string Ending() const;
    // The whole account, indented: the command, the ending, the output's last 40 lines, the errors.
    std::string Account() const;

    int failuresBefore;  // the current test's failed checks when the run ended
    bool watching;       // false once moved from
};

// Runs program with args and waits, at most kRunSeconds, for it to end. When Wine crashed in
// one of its own processes meanwhile (WineCrashedElsewhere), says so on standard output and
// runs the program again, once. A crash of the program itself, and any other failure, is never
// run again.
HostRun RunProgram(const char *program, const std::vector<std::string> &args);

inline HostRun Host(const std::vector<std::string> &args) { return RunProgram(VENNICK_HOST_EXE, args); }

// The process that winedbg's report names as the one that crashed ("(D)" in its list of
// processes), as a Windows path, or "" when the output holds no such report. The report goes
// to the standard output of the process that crashed.
std::string CrashedProcess(const Lines &output);

// Whether run saw Wine crash in a process other than program: Wine's crash line on standard
// error ("wine: Unhandled ..., starting debugger..."), and neither a crash line of the program's
// own, which every program of ours prints from its handler of unhandled exceptions (and so never
// reaches Wine's debugger), nor winedbg's report naming the program as the one that crashed.
bool WineCrashedElsewhere(const HostRun &run, const char *program);
