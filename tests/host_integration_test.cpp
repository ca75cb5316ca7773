// The product DLL itself, loaded by the i686 simulated host under Wine and driven through its
// settings window: real clicks, real text in the boxes, the panel as Windows created it.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct HostRun {
    int exitCode;
    Lines lines;   // standard output
    Lines errors;  // standard error, which Wine's own processes may share (under qemu, they crash)
};

std::string Quoted(const std::string &arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Lines ReadLines(FILE *file) {
    Lines lines;
    std::string line;
    for (int c; (c = fgetc(file)) != EOF;) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += char(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

HostRun RunProgram(const char *program, const std::vector<std::string> &args) {
    HostRun run = {-1, {}, {}};
    char errorPath[] = "/tmp/vennick-stderr-XXXXXX";
    int errorFile = mkstemp(errorPath);
    if (errorFile < 0) return run;
    close(errorFile);
    std::string command = Quoted(VENNICK_WINE_RUN) + " " + Quoted(program);
    for (const std::string &arg : args) command += " " + Quoted(arg);
    command += " 2>" + Quoted(errorPath);
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe != nullptr) {
        run.lines = ReadLines(pipe);
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (FILE *errors = fopen(errorPath, "r")) {
        run.errors = ReadLines(errors);
        fclose(errors);
    }
    unlink(errorPath);
    return run;
}

HostRun Host(const std::vector<std::string> &args) { return RunProgram(VENNICK_HOST_EXE, args); }

std::string Numbers(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += (i == from ? "" : " ") + std::to_string(i);
    return text;
}

// The lines from the first one equal to first, up to the end.
Lines From(const Lines &lines, const std::string &first) {
    auto start = std::find(lines.begin(), lines.end(), first);
    return Lines(start, lines.end());
}

Lines Calls(const Lines &lines) {
    Lines calls;
    for (const std::string &line : lines) {
        if (line.rfind("call ", 0) == 0) calls.push_back(line);
    }
    return calls;
}

bool HasLine(const Lines &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool NoRefusals(const Lines &lines) {
    for (const std::string &line : lines) {
        if (line.rfind("refused", 0) == 0 || line.rfind("unexpected", 0) == 0 ||
            line.rfind("crashed", 0) == 0)
            return false;
    }
    return true;
}

TEST(ProductInHost, DescriptorHoldsItsWordsAndTexts) {
    HostRun run = RunProgram(VENNICK_DESCRIPTOR_CHECK, {});  // loads vennick.dll beside it
    EXPECT_EQ(run.exitCode, 0);
    for (const std::string &line : run.lines) EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
    EXPECT_GE(run.lines.size(), 8u);
}

TEST(ProductInHost, AddButtonRunsTheRoadOfOneCommand) {
    HostRun run = Host({"--frames", "100", "--set", "a=5", "--pattern", "(1-3)x2,a2", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    Lines expected = {"call IsEditing() -> 1",
                      "call GetFrameCount() -> 100",
                      "call SetFrameCount(108)",
                      "call SetCurrentFrame(100)",
                      "call SetSelection(100, 107)",
                      "call CopyFrame(100, 0)",
                      "call CopyFrame(101, 1)",
                      "call CopyFrame(102, 2)",
                      "call CopyFrame(103, 0)",
                      "call CopyFrame(104, 1)",
                      "call CopyFrame(105, 2)",
                      "call CopyFrame(106, 4)",
                      "call CopyFrame(107, 4)",
                      "result 1001 1",
                      "frames 108",
                      "clip " + Numbers(1, 100) + " 1 2 3 1 2 3 5 5",
                      "current 100",
                      "selection 100 107"};
    // Typing into the boxes sends change notifications first, each answered by IsEditing alone.
    auto road = std::search(run.lines.begin(), run.lines.end(), expected.begin() + 1, expected.end());
    ASSERT_NE(road, run.lines.end());
    ASSERT_NE(road, run.lines.begin());
    EXPECT_EQ(Lines(road - 1, run.lines.end()), expected);
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, ButtonsDoNothingUnlessIsEditingIsOne) {
    for (const char *editing : {"0", "2"}) {
        for (const char *button : {"--add", "--delete"}) {
            HostRun run = Host(
                {"--frames", "10", "--select", "2", "4", "--editing", editing, "--pattern", "1", button});
            std::string id = std::string(button) == "--add" ? "1001" : "1002";
            EXPECT_TRUE(HasLine(run.lines, "result " + id + " 0")) << editing << button;
            for (const std::string &call : Calls(run.lines))
                EXPECT_EQ(call, std::string("call IsEditing() -> ") + editing);
            EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 10)));
        }
    }
}

TEST(ProductInHost, CommandsFromOtherControlsDoNothing) {
    // The pattern box's change notification (EN_CHANGE), a label's or number box's id 0, no id.
    for (const std::vector<std::string> &command :
         std::vector<std::vector<std::string>>{{"1000", "768"}, {"0", "0"}, {"1003", "0"}, {"999", "0"}}) {
        HostRun run = Host({"--frames", "10", "--command", command[0], command[1]});
        EXPECT_TRUE(HasLine(run.lines, "result " + command[0] + " 0")) << command[0];
        EXPECT_EQ(Calls(run.lines), Lines{"call IsEditing() -> 1"}) << command[0];
        EXPECT_TRUE(HasLine(run.lines, "frames 10"));
    }
}

TEST(ProductInHost, ButtonCommandRunsWhateverItsNotificationCode) {
    HostRun add = Host({"--frames", "10", "--command", "1001", "5"});  // the default text 例 1,3,5-10
    EXPECT_TRUE(HasLine(add.lines, "result 1001 1"));
    EXPECT_TRUE(HasLine(add.lines, "clip " + Numbers(1, 10) + " 1 3 5 6 7 8 9 10"));

    HostRun remove = Host({"--frames", "10", "--select", "3", "5", "--command", "1002", "65535"});
    EXPECT_TRUE(HasLine(remove.lines, "result 1002 1"));
    EXPECT_TRUE(HasLine(remove.lines, "clip 1 2 3 7 8 9 10"));
}

TEST(ProductInHost, PanelStandsWhereTheMeasuredMetricsPutIt) {
    HostRun run = Host({"--dump-panel"});
    ASSERT_EQ(run.exitCode, 0);
    auto metrics = std::find_if(run.lines.begin(), run.lines.end(),
                                [](const std::string &line) { return line.rfind("metrics ", 0) == 0; });
    ASSERT_NE(metrics, run.lines.end());
    int height = 0, external = 0, average = 0, clientWidth = 0, clientHeight = 0;
    ASSERT_EQ(sscanf(metrics->c_str(), "metrics height=%d external=%d avgwidth=%d client=%d %d", &height,
                     &external, &average, &clientWidth, &clientHeight),
              5);
    EXPECT_GT(height, 0);
    EXPECT_GT(clientWidth, 0);

    int rowHeight = height + external + 1;
    int labelWidth = average + 1;
    auto Row = [&](int k) { return 4 + k * (rowHeight + 4); };
    auto Control = [&](const char *className, int id, int x, int y, int w, const char *style,
                       const char *exStyle, const std::string &text) {
        char line[256];
        snprintf(line, sizeof line,
                 "control %s id=%d x=%d y=%d w=%d h=%d style=%s exstyle=%s font=gui text=%s", className, id,
                 x, y, w, rowHeight, style, exStyle, text.c_str());
        return std::string(line);
    };
    Lines expected = {
        Control("edit", 1000, 4, Row(0), clientWidth - 8, "0x50800080", "0x00000200",
                "97e120312c332c352d3130"),
        Control("button", 1001, 4, Row(1), 80, "0x50000000", "0x00000000", "8370835e815b839392c789c1"),
        Control("button", 1002, rowHeight + 84, Row(1), 150, "0x50000000", "0x00000000",
                "914991f094cd88cd82cc8374838c815b83808ded8f9c"),
    };
    for (int i = 0; i < 8; ++i) {
        int x = 60 * (i % 4) + 4;
        char letter[3];
        snprintf(letter, sizeof letter, "%02x", 'a' + i);
        expected.push_back(
            Control("static", 0, x, Row(2 + i / 4), labelWidth, "0x50000000", "0x00000000", letter));
        expected.push_back(Control("edit", 0, x + labelWidth, Row(2 + i / 4), 54 - labelWidth, "0x50800080",
                                   "0x00000200", ""));
    }
    EXPECT_EQ(Lines(metrics + 1,
                    metrics + 1 + std::min<long>(long(expected.size()), run.lines.end() - metrics - 1)),
              expected);
}

TEST(ProductInHost, PatternBoxTextIsCutAt9999Bytes) {
    std::string pattern = std::string(9998, ' ') + "23" + std::string(10000, ',');  // 20000 bytes
    HostRun run = Host({"--frames", "100", "--pattern", pattern, "--add"});
    EXPECT_EQ(From(Calls(run.lines), "call GetFrameCount() -> 100"),
              (Lines{"call GetFrameCount() -> 100", "call SetFrameCount(101)", "call SetCurrentFrame(100)",
                     "call SetSelection(100, 100)", "call CopyFrame(100, 1)"}));
}

TEST(ProductInHost, NumberBoxesCountAsTheirLeadingNumber) {
    // a = 12, b = -4 (names no frame), c = 7, d = 12345, e empty = 1.
    HostRun run = Host({"--frames", "12345", "--set", "a=12ab", "--set", "b=-4", "--set", "c= 7", "--set",
                        "d=123456", "--set", "e=", "--pattern", "a,c,d,e,b", "--add"});
    EXPECT_EQ(
        From(Calls(run.lines), "call GetFrameCount() -> 12345"),
        (Lines{"call GetFrameCount() -> 12345", "call SetFrameCount(12349)", "call SetCurrentFrame(12345)",
               "call SetSelection(12345, 12348)", "call CopyFrame(12345, 11)", "call CopyFrame(12346, 6)",
               "call CopyFrame(12347, 12344)", "call CopyFrame(12348, 0)"}));
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, DeleteButtonRemovesTheSelection) {
    struct Case {
        const char *start, *end;
        const char *result;
        const char *frames;
        std::string clip;
        const char *current, *selection;
    };
    const Case cases[] = {
        {"0", "2", "1", "frames 7", "clip 4 5 6 7 8 9 10", "current 0", "selection 0 6"},
        {"3", "5", "1", "frames 7", "clip 1 2 3 7 8 9 10", "current 2", "selection 0 6"},
        {"7", "9", "1", "frames 7", "clip 1 2 3 4 5 6 7", "current 6", "selection 0 6"},
        {"0", "9", "0", "frames 10", "clip " + Numbers(1, 10), "current 0", "selection 0 9"},
    };
    for (const Case &c : cases) {
        HostRun run = Host({"--frames", "10", "--select", c.start, c.end, "--delete"});
        Lines tail = From(run.lines, std::string("result 1002 ") + c.result);
        EXPECT_EQ(tail,
                  (Lines{std::string("result 1002 ") + c.result, c.frames, c.clip, c.current, c.selection}))
            << c.start << ".." << c.end;
        EXPECT_TRUE(NoRefusals(run.lines));
    }
}

TEST(ProductInHost, HostRejectsAUsageError) {
    HostRun run = Host({"--frames", "many"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(HasLine(run.errors, "vennick-host: --frames wants a whole number, not 'many'"));
}

}  // namespace
