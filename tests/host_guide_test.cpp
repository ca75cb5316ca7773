// The Japanese guide's walk-through, its recipes with the selection button and its answer to
// "the add button does nothing", done in the simulated host under Wine as the guide tells a
// user to do them, with what the guide says comes of each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_output.h"

namespace {

// The numbers from one to the other, upwards or downwards, both included.
std::vector<int> Span(int from, int to) {
    std::vector<int> numbers;
    for (int n = from;; n += from < to ? 1 : -1) {
        numbers.push_back(n);
        if (n == to) return numbers;
    }
}

std::string Joined(const std::vector<int> &numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// 使い方: 1-30,29-2 on a clip of 100 frames, the preview read, the add button pressed and,
// to take it back, the delete button right after. 注意事項: after two additions the delete
// button takes back the second only, and pressed again does nothing.
TEST(ProductInHost, GuideWalkThroughAddsAndTheDeleteRightAfterTakesItBack) {
    HostRun run = Host({"--frames", "100", "--pattern", "1-30,29-2", "--texts", "--add", "--delete"});
    ASSERT_EQ(run.exitCode, 0);
    std::vector<int> frames = Span(1, 30);
    for (int n : Span(29, 2)) frames.push_back(n);
    EXPECT_EQ(PreviewAt(run.lines, 0), "58フレームを追加。クリップ100フレーム。\n" + Joined(frames));
    // 158 frames, the 58 appended selected and the first of them (the 101st) current.
    Lines add = {"call GetFrameCount() -> 100", "call SetUndo()", "call SetFrameCount(158)",
                 "call SetCurrentFrame(100)", "call SetSelection(100, 157)"};
    for (size_t i = 0; i < frames.size(); ++i)
        add.push_back("call CopyFrame(" + std::to_string(100 + i) + ", " + std::to_string(frames[i] - 1) +
                      ")");
    EXPECT_EQ(CommandCalls(run.lines, "result 1001 1"), add);
    // The frames as before; the selection (the whole clip) and the current frame are not.
    Lines deleted = {"result 1002 1"};
    for (const std::string &line : Refresh("WM_FILTER_UPDATE", 100)) deleted.push_back(line);
    deleted.insert(deleted.end(), {"frames 100", "clip " + Numbers(1, 100), "current 99", "selection 0 99"});
    EXPECT_EQ(From(run.lines, "result 1002 1"), deleted);
    EXPECT_TRUE(NoRefusals(run.lines));

    HostRun twice = Host(
        {"--frames", "10", "--pattern", "1", "--add", "--pattern", "2,3", "--add", "--delete", "--delete"});
    Lines results;
    for (const std::string &line : twice.lines) {
        if (line.rfind("result ", 0) == 0) results.push_back(line);
    }
    EXPECT_EQ(results, (Lines{"result 1001 1", "result 1001 1", "result 1002 1", "result 1002 0"}));
    EXPECT_EQ(From(twice.lines, "frames 11"),
              (Lines{"frames 11", "clip " + Numbers(1, 10) + " 1", "current 10", "selection 0 10"}));
    EXPECT_TRUE(NoRefusals(twice.lines));
}

// 使用例 2: the last frame selected, the selection button gives b30. 使用例 7: the new order
// appended, the original frames selected (the button shows a = 1 and b = 100) and deleted.
TEST(ProductInHost, GuideRecipesWithTheSelectionButtonDoWhatTheySay) {
    HostRun still = Host({"--frames", "100", "--select", "99", "99", "--click", "1003", "--pattern", "b30",
                          "--texts", "--add"});
    Lines texts = TextsAt(still.lines, 0);
    ASSERT_GT(texts.size(), kPreview);
    EXPECT_EQ(texts[kBoxB], "100");
    EXPECT_EQ(Shown(texts[kPreview]).rfind("30フレームを追加。クリップ100フレーム。", 0), 0u);
    EXPECT_TRUE(HasLine(still.lines, "clip " + Numbers(1, 100) + " " + Joined(std::vector<int>(30, 100))));
    EXPECT_TRUE(NoRefusals(still.lines));

    HostRun reorder = Host({"--frames", "100", "--pattern", "51-100,1-50", "--add", "--select", "0", "99",
                            "--click", "1003", "--texts", "--delete"});
    texts = TextsAt(reorder.lines, 0);
    ASSERT_GT(texts.size(), kPreview);
    EXPECT_EQ(texts[kBoxA], "1");
    EXPECT_EQ(texts[kBoxB], "100");
    Lines deleted = {"result 1002 1"};
    for (const std::string &line : Refresh("WM_FILTER_UPDATE", 100)) deleted.push_back(line);
    deleted.insert(deleted.end(), {"frames 100", "clip " + Numbers(51, 100) + " " + Numbers(1, 50),
                                   "current 0", "selection 0 99"});
    EXPECT_EQ(From(reorder.lines, "result 1002 1"), deleted);
    EXPECT_TRUE(NoRefusals(reorder.lines));
}

// よくある質問, "the add button does nothing": the preview's first sentence says whether it
// will, and the click does what it says, on the clip as it is when pressed.
TEST(ProductInHost, AddButtonDoesWhatThePreviewsFirstSentenceSays) {
    struct Case {
        std::vector<std::string> typed;
        std::string first;  // the preview's first sentence
        std::string result;
        std::string clip;
    };
    const std::string untouched = "clip " + Numbers(1, 10);
    const Case cases[] = {
        // The panel shown with the file open has asked the clip's length.
        {{}, "8フレームを追加。", "result 1001 1", untouched + " 1 3 5 6 7 8 9 10"},
        {{"--pattern", "0,11"}, "追加なし（ボタンは何もしません）。", "result 1001 0", untouched},
        {{"--pattern", ""}, "追加なし（ボタンは何もしません）。", "result 1001 0", untouched},
        {{"--pattern", "メモ"}, "追加なし（ボタンは何もしません）。", "result 1001 0", untouched},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = {"--open", "10"};
        args.insert(args.end(), c.typed.begin(), c.typed.end());
        args.insert(args.end(), {"--texts", "--add"});
        HostRun run = Host(args);
        std::string label = c.typed.empty() ? "the panel as opened" : "pattern '" + c.typed.back() + "'";
        EXPECT_EQ(PreviewAt(run.lines, 0).rfind(c.first, 0), 0u) << label << ": " << PreviewAt(run.lines, 0);
        // The click asks the clip's length; one that appends nothing asks nothing more.
        ASSERT_TRUE(HasLine(run.lines, c.result)) << label;
        Lines calls = CommandCalls(run.lines, c.result);
        ASSERT_FALSE(calls.empty()) << label;
        EXPECT_EQ(calls[0], "call GetFrameCount() -> 10") << label;
        if (c.result == "result 1001 0") EXPECT_EQ(calls.size(), 1u) << label;
        EXPECT_TRUE(HasLine(run.lines, c.clip)) << label;
        EXPECT_TRUE(NoRefusals(run.lines)) << label;
    }
}

}  // namespace
