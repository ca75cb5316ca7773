// The product DLL in the simulated host under Wine: text typed into the pattern box and the
// number boxes, as Windows hands it to the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expand_run.h"
#include "host_output.h"

namespace {

TEST(ProductInHost, PatternBoxTextIsCutAt9999Bytes) {
    std::string pattern = std::string(9998, ' ') + "23" + std::string(10000, ',');  // 20000 bytes
    HostRun run = Host({"--frames", "100", "--pattern", pattern, "--add"});
    EXPECT_EQ(CommandCalls(run.lines, "result 1001 1"),
              (Lines{"call GetFrameCount() -> 100", "call SetUndo()", "call SetFrameCount(101)",
                     "call SetCurrentFrame(100)", "call SetSelection(100, 100)", "call CopyFrame(100, 1)"}));
}

TEST(ProductInHost, NumberBoxesCountAsTheirLeadingNumber) {
    // a = 12, b = -4 (names no frame), c = 7, d = 12345, e empty = 1.
    HostRun run = Host({"--frames", "12345", "--set", "a=12ab", "--set", "b=-4", "--set", "c= 7", "--set",
                        "d=123456", "--set", "e=", "--pattern", "a,c,d,e,b", "--add"});
    EXPECT_EQ(
        CommandCalls(run.lines, "result 1001 1"),
        (Lines{"call GetFrameCount() -> 12345", "call SetUndo()", "call SetFrameCount(12349)",
               "call SetCurrentFrame(12345)", "call SetSelection(12345, 12348)", "call CopyFrame(12345, 11)",
               "call CopyFrame(12346, 6)", "call CopyFrame(12347, 12344)", "call CopyFrame(12348, 0)"}));
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, NumberBoxReadsItsFirstFiveCharactersOfUpToTenBytes) {
    // "１２３４５６": twelve bytes, of which the box reads the first five characters.
    HostRun run = Host({"--frames", "12345", "--set", "a=１２３４５６", "--pattern", "a", "--add"});
    EXPECT_EQ(CommandCalls(run.lines, "result 1001 1"),
              (Lines{"call GetFrameCount() -> 12345", "call SetUndo()", "call SetFrameCount(12346)",
                     "call SetCurrentFrame(12345)", "call SetSelection(12345, 12345)",
                     "call CopyFrame(12345, 12344)"}));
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

}  // namespace
