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

#include "cp932.h"
#include "expand_run.h"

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

// The host calls of the command that printed resultLine, after its IsEditing: the lines back
// to the IsEditing that began it (a command itself never asks IsEditing).
Lines CommandCalls(const Lines &lines, const std::string &resultLine) {
    auto result = std::find(lines.begin(), lines.end(), resultLine);
    auto start = result;
    while (start != lines.begin() && *(start - 1) != "call IsEditing() -> 1") --start;
    return Lines(start, result);
}

// The texts of the controls as the nth --texts printed them (0 for the first), in creation
// order, as the bytes the controls hold.
Lines TextsAt(const Lines &lines, int nth) {
    Lines texts;
    int block = -1;
    for (const std::string &line : lines) {
        if (line.rfind("text ", 0) != 0) continue;
        if (line.rfind("text 0 ", 0) == 0) ++block;
        if (block != nth) continue;
        std::string hex = line.substr(line.find(" text=") + 6);
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        texts.push_back(bytes);
    }
    return texts;
}

constexpr size_t kBoxA = 4;  // creation positions: the number boxes of a and b,
constexpr size_t kBoxB = 6;
constexpr size_t kPreview = 20;  // and the preview line

// The preview line in UTF-8, its layout undone: the summary on one line, then the numbers on
// one line, however the panel's width broke them.
std::string Shown(const std::string &cp932) {
    std::string text = Utf8(cp932);
    std::string summary;
    std::string numbers;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        std::string bare = line;
        if (bare.size() >= 4 && bare.compare(bare.size() - 4, 4, " …") == 0) bare.resize(bare.size() - 4);
        if (!bare.empty() && bare.find_first_not_of("-0123456789 ") == std::string::npos) {
            numbers += (numbers.empty() ? "" : " ") + line;
        } else {
            summary += line;
        }
        start = end + 2;
    }
    return numbers.empty() ? summary : summary + "\n" + numbers;
}

std::string PreviewAt(const Lines &lines, int nth) {
    Lines texts = TextsAt(lines, nth);
    return texts.size() > kPreview ? Shown(texts[kPreview]) : "<no preview line>";
}

TEST(ProductInHost, DescriptorHoldsItsWordsAndTexts) {
    HostRun run = RunProgram(VENNICK_DESCRIPTOR_CHECK, {});  // loads vennick.dll beside it
    EXPECT_EQ(run.exitCode, 0);
    for (const std::string &line : run.lines) EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
    EXPECT_GE(run.lines.size(), 8u);
}

TEST(ProductInHost, VersionResourceReadsBack) {
    HostRun run = RunProgram(VENNICK_VERSION_CHECK, {});  // reads vennick.dll beside it
    EXPECT_EQ(run.exitCode, 0);
    for (const std::string &line : run.lines) EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
    EXPECT_GE(run.lines.size(), 9u);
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
    // Typing into the boxes sends notifications first, each answered by IsEditing and, for a
    // change, GetFrameCount for the preview line.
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
    // A label's or number box's id 0 with no handle, ids of no control.
    for (const char *id : {"0", "1005", "999"}) {
        HostRun run = Host({"--frames", "10", "--command", id, "0"});
        EXPECT_TRUE(HasLine(run.lines, std::string("result ") + id + " 0")) << id;
        EXPECT_EQ(Calls(run.lines), Lines{"call IsEditing() -> 1"}) << id;
        EXPECT_TRUE(HasLine(run.lines, "frames 10"));
    }
    // The pattern box's change (EN_CHANGE) and focus (EN_SETFOCUS) ask the clip's length for
    // the preview, and nothing else; other notifications ask nothing.
    for (const char *code : {"768", "256", "1024", "512"}) {
        HostRun run = Host({"--frames", "10", "--command", "1000", code});
        EXPECT_TRUE(HasLine(run.lines, "result 1000 0")) << code;
        Lines calls = {"call IsEditing() -> 1"};
        if (std::string(code) == "768" || std::string(code) == "256")
            calls.push_back("call GetFrameCount() -> 10");
        EXPECT_EQ(Calls(run.lines), calls) << code;
        EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 10))) << code;
    }
}

TEST(ProductInHost, ButtonCommandRunsWhateverItsNotificationCode) {
    HostRun add = Host({"--frames", "10", "--command", "1001", "5"});  // the default text 例 1,3,5-10
    EXPECT_TRUE(HasLine(add.lines, "result 1001 1"));
    EXPECT_TRUE(HasLine(add.lines, "clip " + Numbers(1, 10) + " 1 3 5 6 7 8 9 10"));

    HostRun remove = Host({"--frames", "10", "--select", "3", "5", "--command", "1002", "65535"});
    EXPECT_TRUE(HasLine(remove.lines, "result 1002 1"));
    EXPECT_TRUE(HasLine(remove.lines, "clip 1 2 3 7 8 9 10"));

    // The two buttons go by their id alone, even with no control handle in the command.
    HostRun byId = Host({"--frames", "10", "--select", "3", "5", "--host-command", "1002", "0"});
    EXPECT_TRUE(HasLine(byId.lines, "result 1002 1"));
    EXPECT_TRUE(HasLine(byId.lines, "clip 1 2 3 7 8 9 10"));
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
    auto Control = [&](const char *className, int id, int x, int y, int w, int h, const char *style,
                       const char *exStyle, const std::string &text) {
        char line[256];
        snprintf(line, sizeof line,
                 "control %s id=%d x=%d y=%d w=%d h=%d style=%s exstyle=%s font=gui text=%s", className, id,
                 x, y, w, h, style, exStyle, text.c_str());
        return std::string(line);
    };
    Lines expected = {
        Control("edit", 1000, 4, Row(0), clientWidth - 8, rowHeight, "0x50800080", "0x00000200",
                "97e120312c332c352d3130"),
        Control("button", 1001, 4, Row(1), 80, rowHeight, "0x50000000", "0x00000000",
                "8370835e815b839392c789c1"),
        Control("button", 1002, rowHeight + 84, Row(1), 150, rowHeight, "0x50000000", "0x00000000",
                "914991f094cd88cd82cc8374838c815b83808ded8f9c"),
    };
    for (int i = 0; i < 8; ++i) {
        int x = 60 * (i % 4) + 4;
        char letter[3];
        snprintf(letter, sizeof letter, "%02x", 'a' + i);
        expected.push_back(Control("static", 0, x, Row(2 + i / 4), labelWidth, rowHeight, "0x50000000",
                                   "0x00000000", letter));
        expected.push_back(Control("edit", 0, x + labelWidth, Row(2 + i / 4), 54 - labelWidth, rowHeight,
                                   "0x50800080", "0x00000200", ""));
    }
    // After the nineteen: the selection button beside the delete button, as wide as its label
    // needs, then the preview line over three rows.
    auto button = std::find_if(run.lines.begin(), run.lines.end(), [](const std::string &line) {
        return line.rfind("control button id=1003 ", 0) == 0;
    });
    ASSERT_NE(button, run.lines.end());
    int buttonWidth = 0;
    ASSERT_EQ(sscanf(button->c_str() + button->find(" w="), " w=%d", &buttonWidth), 1);
    EXPECT_GT(buttonWidth, 40);
    EXPECT_LE(rowHeight + 238 + buttonWidth, clientWidth - 4);
    expected.push_back(Control("button", 1003, rowHeight + 238, Row(1), buttonWidth, rowHeight, "0x50000000",
                               "0x00000000", "914991f081a8612c62"));
    expected.push_back(Control("static", 1004, 4, Row(4), clientWidth - 8, 3 * rowHeight + 8, "0x50000080",
                               "0x00000000", ""));
    EXPECT_EQ(Lines(metrics + 1,
                    metrics + 1 + std::min<long>(long(expected.size()), run.lines.end() - metrics - 1)),
              expected);
}

TEST(ProductInHost, PatternBoxTextIsCutAt9999Bytes) {
    std::string pattern = std::string(9998, ' ') + "23" + std::string(10000, ',');  // 20000 bytes
    HostRun run = Host({"--frames", "100", "--pattern", pattern, "--add"});
    EXPECT_EQ(CommandCalls(run.lines, "result 1001 1"),
              (Lines{"call GetFrameCount() -> 100", "call SetFrameCount(101)", "call SetCurrentFrame(100)",
                     "call SetSelection(100, 100)", "call CopyFrame(100, 1)"}));
}

TEST(ProductInHost, NumberBoxesCountAsTheirLeadingNumber) {
    // a = 12, b = -4 (names no frame), c = 7, d = 12345, e empty = 1.
    HostRun run = Host({"--frames", "12345", "--set", "a=12ab", "--set", "b=-4", "--set", "c= 7", "--set",
                        "d=123456", "--set", "e=", "--pattern", "a,c,d,e,b", "--add"});
    EXPECT_EQ(
        CommandCalls(run.lines, "result 1001 1"),
        (Lines{"call GetFrameCount() -> 12345", "call SetFrameCount(12349)", "call SetCurrentFrame(12345)",
               "call SetSelection(12345, 12348)", "call CopyFrame(12345, 11)", "call CopyFrame(12346, 6)",
               "call CopyFrame(12347, 12344)", "call CopyFrame(12348, 0)"}));
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, NumberBoxReadsItsFirstFiveCharactersOfUpToTenBytes) {
    // "１２３４５６": twelve bytes, of which the box reads the first five characters.
    HostRun run = Host({"--frames", "12345", "--set", "a=１２３４５６", "--pattern", "a", "--add"});
    EXPECT_EQ(
        CommandCalls(run.lines, "result 1001 1"),
        (Lines{"call GetFrameCount() -> 12345", "call SetFrameCount(12346)", "call SetCurrentFrame(12345)",
               "call SetSelection(12345, 12345)", "call CopyFrame(12345, 12344)"}));
    EXPECT_TRUE(NoRefusals(run.lines));
}

// Text as a terminal or a pasted note holds it reaches the panel through Windows' conversion to
// code page 932; vennick-expand lists what the add button appends, or refuses the text.
TEST(ProductInHost, AddButtonAppendsWhatVennickExpandLists) {
    struct Case {
        std::vector<std::string> sets;
        std::string pattern;
    };
    const Case cases[] = {
        {{}, "１－１０"},
        {{}, "1～5,8－6"},
        {{"b=19"}, "ｂー１０"},
        {{"a=3"}, "（ａー５）ｘ２"},
        {{}, "1‐3,4―6,7 ―メモ― 9"},
        {{"a=７"}, "例 1,3,5-10、ａ２"},
        {{}, "ｱ1ﾟ2"},
        {{"a=2"}, "ED 3-5 a"},
    };
    for (const Case &c : cases) {
        std::vector<const char *> toolArgs = {"--frames", "100"};
        std::vector<std::string> hostArgs = {"--frames", "100"};
        for (const std::string &set : c.sets) {
            toolArgs.insert(toolArgs.end(), {"--set", set.c_str()});
            hostArgs.insert(hostArgs.end(), {"--set", set});
        }
        toolArgs.insert(toolArgs.end(), {"--", c.pattern.c_str()});
        hostArgs.insert(hostArgs.end(), {"--pattern", c.pattern, "--add"});
        ToolRun tool = Expand(toolArgs);
        ASSERT_EQ(tool.exitCode, 0) << c.pattern << tool.err;
        ASSERT_NE(tool.out, "\n") << c.pattern;  // each appends something

        HostRun run = Host(hostArgs);
        std::string appended = "clip " + Numbers(1, 100) + " " + tool.out.substr(0, tool.out.size() - 1);
        EXPECT_TRUE(HasLine(run.lines, appended)) << c.pattern << ": vennick-expand lists " << tool.out;
        EXPECT_TRUE(NoRefusals(run.lines));
    }
}

// Pasted characters that Windows turns into '?' or into other characters.
TEST(ProductInHost, TextThatVennickExpandRefusesReachesThePanelAsOtherCharacters) {
    struct Case {
        std::string pattern;
        std::string appended;  // what the add button appends to a clip of 100 frames
    };
    const Case cases[] = {
        {"1〜5", "1 5"},   // 〜 is '?', which means nothing; vennick-expand says to type ～
        {"1−5", "1 5"},    // − likewise; type －
        {"1é2", "1 1 1"},  // é is the letter e, whose count is 2
        {"1²", "12"},      // ² is the digit 2
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Expand({"--frames", "100", c.pattern.c_str()}).exitCode, 2) << c.pattern;
        HostRun run = Host({"--frames", "100", "--pattern", c.pattern, "--add"});
        EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 100) + " " + c.appended)) << c.pattern;
    }
}

// Typed as a Japanese input method writes it: full-width digits, brackets, marks and letters.
TEST(ProductInHost, AddButtonReadsFullWidthInputAsItsHalfWidthForms) {
    HostRun run =
        Host({"--frames", "100", "--set", "a=５", "--pattern", "（１－３）×２、ａ２", "--texts", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ100フレーム。\n1 2 3 1 2 3 5 5");
    EXPECT_TRUE(HasLine(run.lines, "result 1001 1"));
    EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 100) + " 1 2 3 1 2 3 5 5"));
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

TEST(ProductInHost, PreviewFollowsTheBoxesAndTheCommands) {
    HostRun run = Host({"--frames", "10", "--texts", "--pattern", "1-3,0,a", "--texts", "--set", "a=20",
                        "--texts", "--add", "--texts", "--select", "0", "4", "--delete", "--texts"});
    ASSERT_EQ(run.exitCode, 0);
    // Built with the first text and no clip known; then typing and a number box, with the length
    // asked of the host; then the add and delete commands, with the length they left.
    EXPECT_EQ(PreviewAt(run.lines, 0), "クリップ未確認。番号8個。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 1),
              "4フレームを追加。クリップ10フレーム。スキップ1個（最初は0）。\n1 2 3 1");
    EXPECT_EQ(PreviewAt(run.lines, 2),
              "3フレームを追加。クリップ10フレーム。スキップ2個（最初は0）。\n1 2 3");
    EXPECT_EQ(PreviewAt(run.lines, 3),
              "3フレームを追加。クリップ13フレーム。スキップ2個（最初は0）。\n1 2 3");
    EXPECT_EQ(PreviewAt(run.lines, 4), "3フレームを追加。クリップ8フレーム。スキップ2個（最初は0）。\n1 2 3");
    // The commands ask the host nothing more for the preview.
    Lines add = {"call IsEditing() -> 1",    "call GetFrameCount() -> 10", "call SetFrameCount(13)",
                 "call SetCurrentFrame(10)", "call SetSelection(10, 12)",  "call CopyFrame(10, 0)",
                 "call CopyFrame(11, 1)",    "call CopyFrame(12, 2)",      "result 1001 1"};
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), add.begin(), add.end()), run.lines.end());
    Lines remove = {"call IsEditing() -> 1",   "call GetSelection() -> 0 4", "call GetFrameCount() -> 13",
                    "call CopyFrame(0, 5)",    "call CopyFrame(1, 6)",       "call CopyFrame(2, 7)",
                    "call CopyFrame(3, 8)",    "call CopyFrame(4, 9)",       "call CopyFrame(5, 10)",
                    "call CopyFrame(6, 11)",   "call CopyFrame(7, 12)",      "call SetFrameCount(8)",
                    "call SetCurrentFrame(0)", "call SetSelection(0, 7)",    "result 1002 1"};
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), remove.begin(), remove.end()), run.lines.end());
    EXPECT_TRUE(NoRefusals(run.lines));
}

// A pattern that reads other than a user likely meant says why on the preview line, in its
// rows, before the click; the click appends what it always did.
TEST(ProductInHost, PreviewNotesAReadingBeforeTheClick) {
    HostRun run = Host({"--frames", "200", "--pattern", "1,3,5-10", "--texts", "--pattern", "ED 100-120",
                        "--texts", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ200フレーム。\n1 3 5 6 7 8 9 10");
    std::string noted = PreviewAt(run.lines, 1);
    EXPECT_EQ(noted.substr(0, noted.find('\n')),
              "220フレームを追加。クリップ200フレーム。※ED の E と D は数値欄 e、d "
              "の値として読みます（ほか1件）。");
    EXPECT_EQ(noted.substr(noted.find('\n') + 1, 12), "1 1 1 1 1 1 ");
    Lines texts = TextsAt(run.lines, 1);
    ASSERT_GT(texts.size(), kPreview);
    EXPECT_LE(std::count(texts[kPreview].begin(), texts[kPreview].end(), '\n'), 2);  // three rows
    EXPECT_TRUE(HasLine(run.lines, "frames 420"));
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, PreviewWithoutAnOpenEditListsTheExpansionAlone) {
    HostRun run = Host({"--not-editing", "--pattern", "1-3", "--texts"});
    EXPECT_EQ(PreviewAt(run.lines, 0),
              "クリップが開かれていません（ボタンは何もしません）。番号3個。\n1 2 3");
    for (const std::string &call : Calls(run.lines)) EXPECT_EQ(call, "call IsEditing() -> 0");
}

TEST(ProductInHost, PreviewSeesAClipChangedMeanwhileWhenABoxGetsTheFocus) {
    // The editor shortens the clip behind the panel's back; the pattern box gets the focus.
    HostRun run =
        Host({"--frames", "100", "--pattern", "5-1", "--frames", "3", "--command", "1000", "256", "--texts"});
    EXPECT_EQ(PreviewAt(run.lines, 0), "3フレームを追加。クリップ3フレーム。スキップ2個（最初は5）。\n3 2 1");
    Lines focus = {"call IsEditing() -> 1", "call GetFrameCount() -> 3", "result 1000 0"};
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), focus.begin(), focus.end()), run.lines.end());
}

TEST(ProductInHost, SelectionButtonBindsTheSelectionToAAndB) {
    // Frames 10 to 19 selected (indices 9 to 18); b-10 then appends them in reverse: a range
    // starts from a letter's value but ends at a number.
    HostRun run = Host({"--frames", "100", "--select", "9", "18", "--click", "1003", "--texts", "--pattern",
                        "b-10", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    Lines texts = TextsAt(run.lines, 0);
    ASSERT_GT(texts.size(), kPreview);
    EXPECT_EQ(texts[kBoxA], "10");
    EXPECT_EQ(texts[kBoxB], "19");
    EXPECT_EQ(Shown(texts[kPreview]), "8フレームを追加。クリップ100フレーム。\n1 3 5 6 7 8 9 10");
    // The click asks for the selection and the length; writing the boxes sends their
    // notifications back at once, each answered by IsEditing alone.
    auto click = std::find(run.lines.begin(), run.lines.end(), "call GetSelection() -> 9 18");
    ASSERT_NE(click, run.lines.end());
    ASSERT_NE(click, run.lines.begin());
    EXPECT_EQ(*(click - 1), "call IsEditing() -> 1");
    EXPECT_EQ(*(click + 1), "call GetFrameCount() -> 100");
    auto result = std::find(click, run.lines.end(), "result 1003 0");
    ASSERT_NE(result, run.lines.end());
    for (auto line = click + 2; line != result; ++line) EXPECT_EQ(*line, "call IsEditing() -> 1");

    Lines copies;
    for (int i = 0; i < 10; ++i)
        copies.push_back("call CopyFrame(" + std::to_string(100 + i) + ", " + std::to_string(18 - i) + ")");
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), copies.begin(), copies.end()), run.lines.end());
    EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 100) + " 19 18 17 16 15 14 13 12 11 10"));
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, SelectionButtonLeavesTheBoxesAloneWhenItCannotWriteThem) {
    struct Case {
        const char *frames;
        const char *start, *end;
        std::string notice;
    };
    const Case cases[] = {
        {"10", "5", "12", "選択範囲がクリップ内にないため、a、bはそのままです。"},
        {"100000", "5", "99999", "選択範囲の終わり100000は5桁を超えるため、a、bはそのままです。"},
    };
    for (const Case &c : cases) {
        HostRun run = Host({"--frames", c.frames, "--select", c.start, c.end, "--click", "1003", "--texts"});
        Lines texts = TextsAt(run.lines, 0);
        ASSERT_GT(texts.size(), kPreview) << c.frames;
        EXPECT_EQ(texts[kBoxA], "") << c.frames;
        EXPECT_EQ(texts[kBoxB], "") << c.frames;
        EXPECT_EQ(Shown(texts[kPreview]).rfind(c.notice, 0), 0u) << Shown(texts[kPreview]);
        EXPECT_EQ(Calls(run.lines), (Lines{"call IsEditing() -> 1",
                                           std::string("call GetSelection() -> ") + c.start + " " + c.end,
                                           std::string("call GetFrameCount() -> ") + c.frames}));
        EXPECT_TRUE(HasLine(run.lines, "result 1003 0"));
    }

    // The selection button's id may meet a control of the host's own: a command with that id
    // but not the button's handle leaves the boxes alone and asks nothing more.
    HostRun other =
        Host({"--frames", "100", "--select", "9", "18", "--host-command", "1003", "0", "--texts"});
    EXPECT_TRUE(HasLine(other.lines, "result 1003 0"));
    EXPECT_EQ(Calls(other.lines), Lines{"call IsEditing() -> 1"});
    EXPECT_EQ(TextsAt(other.lines, 0).at(kBoxA), "");

    HostRun idle =
        Host({"--frames", "100", "--select", "9", "18", "--not-editing", "--click", "1003", "--texts"});
    EXPECT_TRUE(HasLine(idle.lines, "result 1003 0"));
    EXPECT_EQ(Calls(idle.lines), Lines{"call IsEditing() -> 0"});
    EXPECT_EQ(TextsAt(idle.lines, 0).at(kBoxA), "");
    EXPECT_EQ(PreviewAt(idle.lines, 0), "クリップ未確認。番号8個。\n1 3 5 6 7 8 9 10");
}

}  // namespace
