/*
 * Starts a program through the Wine script in a process group of its own, collects its output and
 * errors, and kills the group when the time is up. RunProgram calls RunOnce, which spawns the
 * process, drains its pipe and fills a HostRun, then judges from the text whether Wine itself
 * crashed and one more run is due. A HostRun remembers how many checks had failed when its run
 * ended, and its destructor compares that with the count at that moment to decide whether to print
 * the account.
 */
#include "wine_run.h"

#include <gtest/gtest.h>

#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

// Handed to posix_spawn, so that the run inherits this process's environment.
extern char **environ;

namespace {

constexpr size_t kTailLines = 40;

// Quotes a word for a POSIX shell, so that the printed command can be pasted. A single quote
// closes the string, stands escaped, and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string &arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The lines of text, each without its CR LF or LF; a last line without one counts too.
Lines SplitLines(const std::string &text) {
    Lines lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Nothing is left over after a final LF, so "a\n" gives one line, as "a" does.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string ReadFile(int fd) {
    std::string text;
    char buffer[4096];
    // The child wrote through the same open file, whose offset it shares, so reading must first go
    // back to the start.
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    return text;
}

using Clock = std::chrono::steady_clock;

// Reads the pipe to its end and waits for the process to end; at the deadline, kills the run's
// process group, as a hung Wine may never end or close the pipe. Returns the wait status, and
// whether it had to kill.
int ReadUntilEnd(int pipe, pid_t pid, std::string *text, bool *killed) {
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(kRunSeconds);
    // Milliseconds until the deadline, zero or negative once it has passed. The clock is steady,
    // so a change of the system time does not move it.
    auto Left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    };
    // Sends the signal at most once. The negative pid addresses the whole group, which exists
    // because RunOnce spawns the child as the leader of its own.
    auto Kill = [&] {
        if (!*killed) kill(-pid, SIGKILL);  // the group that the run leads
        *killed = true;
    };
    char buffer[4096];
    for (;;) {
        if (Left() <= 0) Kill();
        pollfd ready = {pipe, POLLIN, 0};
        // Before the kill, waits up to the deadline; after it, a second at a time, to collect
        // output still in the pipe.
        int polled = poll(&ready, 1, *killed ? 1000 : int(Left()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0 && *killed) break;  // a process outside the group still holds it
        // The deadline passed without output, so the loop goes round to kill.
        if (polled == 0) continue;
        ssize_t n = read(pipe, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text->append(buffer, size_t(n));
    }
    int status = 0;
    for (;;) {
        // The pipe may close before the process ends, so the deadline still holds here: it is
        // polled every 10 ms, and waited for without a limit only once killed.
        pid_t ended = waitpid(pid, &status, *killed ? 0 : WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) return status;
        if (Left() <= 0) Kill();
        if (ended == 0) usleep(10000);
    }
}

// Counts the failed parts recorded so far in the running test, or 0 outside a test. The count only
// has meaning as a difference between two moments.
int FailedChecks() {
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return 0;
    const testing::TestResult *result = test->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed();
    return failed;
}

// The program once, its standard input empty, its standard error in a file of its own: Wine's
// background processes that it starts keep that error stream open after it ends.
HostRun RunOnce(const char *program, const std::vector<std::string> &args) {
    HostRun run;
    std::vector<std::string> words = {VENNICK_WINE_RUN, program};
    words.insert(words.end(), args.begin(), args.end());
    for (const std::string &word : words) run.command += (run.command.empty() ? "" : " ") + Quoted(word);
    // These pointers lead into the strings of words, which must not change until the spawn is
    // done. The list ends with a null, as posix_spawn requires.
    std::vector<char *> argv;
    for (std::string &word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);

    FILE *errors = tmpfile();
    int out[2];
    // Close-on-exec keeps the original descriptors out of the child. The copies that dup2 makes as
    // 1 and 2 do not carry the flag and stay open there.
    if (errors == nullptr || fcntl(fileno(errors), F_SETFD, FD_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        run.errors = {std::string("cannot make the run's streams: ") + strerror(errno)};
        if (errors != nullptr) fclose(errors);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // its own group, to kill whole
    Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While this process held the write end, the pipe would never reach its end, and each run
    // would last until the deadline.
    close(out[1]);
    if (spawned == 0) {
        std::string output;
        int status = ReadUntilEnd(out[0], pid, &output, &run.stopped);
        // A process ended by a signal has no exit status, so exitCode is -1 and signal holds the
        // number; after a normal exit signal is 0.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        run.lines = SplitLines(output);
        // A file is read up to its present end, where a pipe would make this wait for the
        // background processes that still hold it.
        run.errors = SplitLines(ReadFile(fileno(errors)));
    } else {
        run.errors = {std::string("cannot start the run: ") + strerror(spawned)};
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(out[0]);
    fclose(errors);
    // Taken last, so that only checks failing after the run count against it.
    run.failuresBefore = FailedChecks();
    return run;
}

// Takes both kinds of slash, for Windows and Unix paths. With neither, npos + 1 is 0 and the whole
// path is returned.
std::string BaseName(const std::string &path) { return path.substr(path.find_last_of("\\/") + 1); }

// Ignores case, as Windows file names do. The cast is needed because tolower is undefined for
// negative char values.
bool SameName(std::string a, std::string b) {
    for (std::string *name : {&a, &b})
        for (char &c : *name) c = char(tolower(static_cast<unsigned char>(c)));
    return a == b;
}

// The line that our programs print when an exception reaches their handler.
bool OwnCrashLine(const std::string &line) { return line.rfind("crashed: ", 0) == 0; }

// The line that Wine prints on standard error before it starts its debugger on a crash.
bool WineCrashLine(const std::string &line) {
    const std::string end = ", starting debugger...";
    return line.rfind("wine: Unhandled ", 0) == 0 && line.size() > end.size() &&
           line.compare(line.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

HostRun::HostRun() : exitCode(-1), signal(0), stopped(false), seconds(0), failuresBefore(0), watching(true) {}

HostRun::HostRun(HostRun &&other) noexcept
    : command(std::move(other.command)),
      exitCode(other.exitCode),
      signal(other.signal),
      stopped(other.stopped),
      seconds(other.seconds),
      lines(std::move(other.lines)),
      errors(std::move(other.errors)),
      failuresBefore(other.failuresBefore),
      watching(other.watching) {
    // Only one of the two objects may report the run, or a failure would print the account twice.
    other.watching = false;
}

HostRun::~HostRun() {
    if (watching && FailedChecks() > failuresBefore) {
        printf("The failures above concern this run:\n%s", Account().c_str());
        fflush(stdout);
    }
}

std::string CrashedProcess(const Lines &output) {
    for (const std::string &line : output) {
        size_t mark = line.find(" (D) ");
        // A match has eight lowercase hexadecimal digits before the mark: in "000000e0 (D)
        // C:\a.exe" the mark is at 8, and the path starts 5 characters on, at 13.
        if (mark == 8 && line.find_first_not_of("0123456789abcdef") == 8) return line.substr(mark + 5);
    }
    return "";
}

bool WineCrashedElsewhere(const HostRun &run, const char *program) {
    bool wineCrashLine = std::any_of(run.errors.begin(), run.errors.end(), WineCrashLine);
    bool ownCrashLine = std::any_of(run.lines.begin(), run.lines.end(), OwnCrashLine);
    std::string crashed = CrashedProcess(run.lines);
    // Without a winedbg report crashed is empty, which differs from the program's name, so Wine's
    // line alone counts as a crash elsewhere.
    return wineCrashLine && !ownCrashLine && !SameName(BaseName(crashed), BaseName(program));
}

std::string HostRun::Ending() const {
    std::string ending;
    // Asked before the signal, since a run killed at the deadline usually shows that kill as its
    // signal.
    if (stopped) {
        ending = "had not ended after " + std::to_string(kRunSeconds) + " s, and was killed";
    } else if (signal != 0) {
        ending = "ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    } else {
        ending = "exit status " + std::to_string(exitCode);
    }
    for (const std::string &line : lines) {
        if (OwnCrashLine(line)) ending += "; the program reported \"" + line + "\"";
    }
    for (const std::string &line : errors) {
        if (WineCrashLine(line)) ending += "; Wine reported \"" + line + "\"";
    }
    std::string crashed = CrashedProcess(lines);
    if (!crashed.empty()) ending += "; the crashed process: " + crashed;
    return ending;
}

std::string HostRun::Account() const {
    char took[32];
    snprintf(took, sizeof took, "%.1f", seconds);
    std::string text = "  command: " + command + "\n";
    text += "  ended: " + Ending() + ", after " + took + " s\n";
    size_t first = lines.size() > kTailLines ? lines.size() - kTailLines : 0;
    text += "  standard output, its last " + std::to_string(lines.size() - first) + " of " +
            std::to_string(lines.size()) + " lines:\n";
    for (size_t i = first; i < lines.size(); ++i) text += "    | " + lines[i] + "\n";
    text += "  standard error, " + std::to_string(errors.size()) + " lines:\n";
    for (const std::string &line : errors) text += "    | " + line + "\n";
    return text;
}

HostRun RunProgram(const char *program, const std::vector<std::string> &args) {
    HostRun run = RunOnce(program, args);
    if (!WineCrashedElsewhere(run, program)) return run;
    std::string crashed = CrashedProcess(run.lines);
    printf("Wine crashed in %s during this run of %s, which runs again, once:\n%s",
           crashed.empty() ? "one of its own processes" : crashed.c_str(), BaseName(program).c_str(),
           run.Account().c_str());
    fflush(stdout);
    // Its account is printed already, so the destructor must stay silent. The second run is
    // returned whatever its outcome, which bounds the retries at one.
    run.watching = false;
    return RunOnce(program, args);
}
