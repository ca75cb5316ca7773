// The product DLL in the simulated host under Wine: its descriptor and version resource as
// Windows reads them, and the road of each command from the click to the clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_output.h"

namespace {

TEST(ProductInHost, DescriptorHoldsItsWordsAndTexts) {
    HostRun run = RunProgram(VENNICK_DESCRIPTOR_CHECK, {});  // loads vennick.auf beside it
    EXPECT_EQ(run.exitCode, 0);
    for (const std::string &line : run.lines) EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
    EXPECT_GE(run.lines.size(), 9u);
}

TEST(ProductInHost, VersionResourceReadsBack) {
    HostRun run = RunProgram(VENNICK_VERSION_CHECK, {});  // reads vennick.auf beside it
    EXPECT_EQ(run.exitCode, 0);
    for (const std::string &line : run.lines) EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
    EXPECT_GE(run.lines.size(), 10u);
}

// Also README.md's example of use: the preview line it quotes and the clip it describes.
TEST(ProductInHost, AddButtonRunsTheRoadOfOneCommand) {
    HostRun run = Host({"--frames", "100", "--set", "a=5", "--pattern", "(1-3)x2,a2", "--texts", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ100フレーム。\n1 2 3 1 2 3 5 5");
    Lines expected = {"call IsEditing() -> 1", "call GetFrameCount() -> 100", "call SetUndo()",
                      "call SetFrameCount(108)", "call SetCurrentFrame(100)", "call SetSelection(100, 107)",
                      "call CopyFrame(100, 0)", "call CopyFrame(101, 1)", "call CopyFrame(102, 2)",
                      "call CopyFrame(103, 0)", "call CopyFrame(104, 1)", "call CopyFrame(105, 2)",
                      "call CopyFrame(106, 4)", "call CopyFrame(107, 4)", "result 1001 1",
                      // The editor tells the filter that the edit changed; the preview looks again.
                      "call IsEditing() -> 1", "call GetFrameCount() -> 108", "message WM_FILTER_UPDATE -> 0",
                      "frames 108", "clip " + Numbers(1, 100) + " 1 2 3 1 2 3 5 5", "current 100",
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
            for (const std::string &call : Calls(AfterStart(run.lines)))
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
        EXPECT_EQ(Calls(AfterStart(run.lines)), Lines{"call IsEditing() -> 1"}) << id;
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
        EXPECT_EQ(Calls(AfterStart(run.lines)), calls) << code;
        EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 10))) << code;
    }
}

TEST(ProductInHost, ButtonCommandRunsWhateverItsNotificationCode) {
    struct Case {
        std::vector<std::string> args;
        std::string result;
        std::string clip;
    };
    // Neither 5 nor 65535, the largest 16-bit code, stops a button. Selection 3 to 5 covers frames
    // 4, 5 and 6, which are the ones missing from the clip afterwards.
    const Case cases[] = {
        {{"--frames", "10", "--command", "1001", "5"},  // the default text 例 1,3,5-10
         "result 1001 1",
         "clip " + Numbers(1, 10) + " 1 3 5 6 7 8 9 10"},
        {{"--frames", "10", "--select", "3", "5", "--command", "1002", "65535"},
         "result 1002 1",
         "clip 1 2 3 7 8 9 10"},
        // The two buttons go by their id alone, even with no control handle in the command.
        {{"--frames", "10", "--select", "3", "5", "--host-command", "1002", "0"},
         "result 1002 1",
         "clip 1 2 3 7 8 9 10"},
    };
    for (const Case &c : cases) {
        HostRun run = Host(c.args);
        EXPECT_TRUE(HasLine(run.lines, c.result));
        EXPECT_TRUE(HasLine(run.lines, c.clip));
    }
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
        // A selection not inside the clip is left alone too.
        {"5", "12", "0", "frames 10", "clip " + Numbers(1, 10), "current 0", "selection 5 12"},
    };
    for (const Case &c : cases) {
        HostRun run = Host({"--frames", "10", "--select", c.start, c.end, "--delete"});
        Lines expected = {std::string("result 1002 ") + c.result};
        if (std::string(c.result) == "1") {  // the edit changed: the editor says so, the preview looks
            for (const std::string &line :
                 Refresh("WM_FILTER_UPDATE", std::stoi(std::string(c.frames).substr(sizeof "frames"))))
                expected.push_back(line);
        }
        expected.insert(expected.end(), {c.frames, c.clip, c.current, c.selection});
        EXPECT_EQ(From(run.lines, expected.front()), expected) << c.start << ".." << c.end;
        EXPECT_TRUE(NoRefusals(run.lines));
    }
}

TEST(ProductInHost, HostRejectsAUsageError) {
    HostRun run = Host({"--frames", "many"});
    EXPECT_EQ(run.exitCode, 2);
    // A bad argument stops the host before it prints anything to standard output.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(HasLine(run.errors, "vennick-host: --frames wants a whole number, not 'many'"));
}

}  // namespace
