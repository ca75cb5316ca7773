// The product DLL in the simulated host under Wine: the selection button, which writes the
// selection into the boxes of a and b.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_output.h"

namespace {

TEST(ProductInHost, SelectionButtonBindsTheSelectionToAAndB) {
    // Frames 10 to 19 selected (indices 9 to 18); b-10 then appends them in reverse: a range
    // starts from a letter's value but ends at a number.
    HostRun run = Host({"--frames",  "100",       "--select", "9",         "18",        "--click", "1003",
                        "--texts",   "--pattern", "b-10",     "--texts",   "--pattern", "a,b",     "--texts",
                        "--pattern", "(a-19)x3",  "--texts",  "--pattern", "b-10",      "--add"});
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

    // b-10 the selection in reverse, a,b its first and last frames, (a-19)x3 it three times.
    EXPECT_EQ(PreviewAt(run.lines, 1),
              "10フレームを追加。クリップ100フレーム。\n19 18 17 16 15 14 13 12 11 10");
    EXPECT_EQ(PreviewAt(run.lines, 2), "2フレームを追加。クリップ100フレーム。\n10 19");
    std::string thrice = Numbers(10, 19) + " " + Numbers(10, 19) + " " + Numbers(10, 19);
    EXPECT_EQ(PreviewAt(run.lines, 3), "30フレームを追加。クリップ100フレーム。\n" + thrice);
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
        EXPECT_EQ(
            Calls(AfterStart(run.lines)),
            (Lines{"call IsEditing() -> 1", std::string("call GetSelection() -> ") + c.start + " " + c.end,
                   std::string("call GetFrameCount() -> ") + c.frames}));
        EXPECT_TRUE(HasLine(run.lines, "result 1003 0"));
    }

    // The selection button's id may meet a control of the host's own: a command with that id
    // but not the button's handle leaves the boxes alone and asks nothing more.
    {
        HostRun other =
            Host({"--frames", "100", "--select", "9", "18", "--host-command", "1003", "0", "--texts"});
        EXPECT_TRUE(HasLine(other.lines, "result 1003 0"));
        EXPECT_EQ(Calls(AfterStart(other.lines)), Lines{"call IsEditing() -> 1"});
        EXPECT_EQ(TextsAt(other.lines, 0).at(kBoxA), "");
    }
    {
        HostRun idle =
            Host({"--frames", "100", "--select", "9", "18", "--not-editing", "--click", "1003", "--texts"});
        EXPECT_TRUE(HasLine(idle.lines, "result 1003 0"));
        EXPECT_EQ(Calls(AfterStart(idle.lines)), Lines{"call IsEditing() -> 0"});
        EXPECT_EQ(TextsAt(idle.lines, 0).at(kBoxA), "");
        // The preview as the panel's window showed it, when an edit was open.
        EXPECT_EQ(PreviewAt(idle.lines, 0), "8フレームを追加。クリップ100フレーム。\n1 3 5 6 7 8 9 10");
    }
}

}  // namespace
