// The product DLL in the simulated host under Wine: where the focus goes, and what the panel
// does when it comes. A click into a box, and Tab and Shift+Tab between the panel's controls
// in the host's plain message loop and in a dialog-style one that gives IsDialogMessage every
// message first. Each key press travels through the loop as the keyboard's would, and the host
// prints where the focus is after it. These cases run alone (FocusInHost, see the build): a
// window that another program opens on the display meanwhile takes the activation from the
// host's window, and the focus with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_output.h"

namespace {

// The two loops: the host's default, and the dialog-style one.
const std::vector<std::vector<std::string>> kLoops = {{}, {"--dialog-loop"}};

std::string LoopName(const std::vector<std::string> &loop) { return loop.empty() ? "plain loop" : loop[0]; }

HostRun HostInLoop(const std::vector<std::string> &loop, const std::vector<std::string> &args) {
    std::vector<std::string> all = loop;
    all.insert(all.end(), args.begin(), args.end());
    return Host(all);
}

// The "key ..." and "focus ..." lines that the presses printed, in order.
Lines KeyLines(const Lines &lines) {
    Lines keys;
    for (const std::string &line : lines) {
        if (line.rfind("key ", 0) == 0 || line.rfind("focus ", 0) == 0) keys.push_back(line);
    }
    return keys;
}

// A place of the Tab order: the control by its place in creation order, as --texts numbers
// them, and the text of an edit box, which Tab selects whole.
struct Stop {
    int created;
    std::string control;  // class and id, as the host prints them
    std::string boxText;
};

std::string FocusLine(const Stop &stop) {
    std::string line = "focus " + std::to_string(stop.created) + " " + stop.control;
    if (stop.control.rfind("edit ", 0) == 0) line += " selection 0 " + std::to_string(stop.boxText.size());
    return line;
}

TEST(FocusInHost, TabAndShiftTabVisitTheControlsInReadingOrderInBothLoops) {
    // Every box holds text, so that a box reached by Tab can show the whole of it selected.
    const char *boxTexts[] = {"12", "345", "6", "7890", "1", "23", "456", "78901"};
    std::vector<Stop> order = {{0, "edit id=1000", "1-3,a"},
                               {1, "button id=1001", ""},
                               {2, "button id=1002", ""},
                               {19, "button id=1003", ""}};
    for (int i = 0; i < 8; ++i) order.push_back({4 + 2 * i, "edit id=0", boxTexts[i]});

    // The host watches what reaches each control's own window procedure, beneath the panel's.
    std::vector<std::string> args = {"--watch-controls", "--frames", "100", "--pattern", "1-3,a"};
    for (int i = 0; i < 8; ++i)
        args.insert(args.end(), {"--set", std::string(1, char('a' + i)) + "=" + boxTexts[i]});
    // The panel's window activated gives the pattern box the focus, and Tab goes on from it.
    args.insert(args.end(), {"--activate", "--tab", "--focus", "0", "--texts"});
    Lines expected = {"key tab chars=1 reached=0", "focus 1 button id=1001"};
    // Round the order forwards and back, past each end once.
    auto Press = [&](const char *key, const Stop &stop) {
        args.push_back(std::string("--") + key);
        // The key's character came through the loop, and no control's own procedure got it: an
        // edit box would type it, or beep.
        expected.push_back(std::string("key ") + key + " chars=1 reached=0");
        expected.push_back(FocusLine(stop));
    };
    for (size_t i = 1; i <= order.size(); ++i) Press("tab", order[i % order.size()]);
    for (size_t i = order.size(); i-- > 0;) Press("shift-tab", order[i]);
    args.push_back("--texts");

    for (const std::vector<std::string> &loop : kLoops) {
        HostRun run = HostInLoop(loop, args);
        ASSERT_EQ(run.exitCode, 0) << LoopName(loop);
        // Each press moved the focus one place, never two or none.
        EXPECT_EQ(KeyLines(run.lines), expected) << LoopName(loop);
        // The tab characters typed nothing: every control holds what it held before the presses.
        Lines before = TextsAt(run.lines, 0);
        ASSERT_GT(before.size(), kPreview) << LoopName(loop);
        for (const Stop &stop : order) {
            if (!stop.boxText.empty())
                EXPECT_EQ(before[size_t(stop.created)], stop.boxText) << LoopName(loop);
        }
        EXPECT_EQ(TextsAt(run.lines, 1), before) << LoopName(loop);
        EXPECT_TRUE(NoRefusals(run.lines)) << LoopName(loop);
    }
}

// Typed through the loop, keys replace the text that Tab selected, and the preview follows.
TEST(FocusInHost, TypingReplacesTheTextThatTabSelected) {
    for (const std::vector<std::string> &loop : kLoops) {
        HostRun run = HostInLoop(
            loop, {"--frames", "100", "--set", "a=12", "--pattern", "5-1", "--focus", "18", "--tab", "--type",
                   "1-3,a", "--texts", "--tab", "--tab", "--tab", "--tab", "--type", "7", "--texts"});
        ASSERT_EQ(run.exitCode, 0) << LoopName(loop);
        Lines keys = KeyLines(run.lines);
        ASSERT_EQ(keys.size(), 10u) << LoopName(loop);
        EXPECT_EQ(keys[1], "focus 0 edit id=1000 selection 0 3") << LoopName(loop);
        EXPECT_EQ(keys[9], "focus 4 edit id=0 selection 0 2") << LoopName(loop);
        Lines texts = TextsAt(run.lines, 0);
        ASSERT_GT(texts.size(), kPreview) << LoopName(loop);
        EXPECT_EQ(texts[0], "1-3,a") << LoopName(loop);
        EXPECT_EQ(Shown(texts[kPreview]), "4フレームを追加。クリップ100フレーム。\n1 2 3 12")
            << LoopName(loop);
        texts = TextsAt(run.lines, 1);
        ASSERT_GT(texts.size(), kPreview) << LoopName(loop);
        EXPECT_EQ(texts[kBoxA], "7") << LoopName(loop);
        EXPECT_EQ(Shown(texts[kPreview]), "4フレームを追加。クリップ100フレーム。\n1 2 3 7")
            << LoopName(loop);
        EXPECT_TRUE(NoRefusals(run.lines)) << LoopName(loop);
    }
}

// Reached by Tab or Shift+Tab, a box looks at the clip's length again for the preview, as it
// does when a click gives it the focus; a button asks nothing.
TEST(FocusInHost, PreviewSeesAClipChangedMeanwhileWhenTabEntersABox) {
    for (const std::vector<std::string> &loop : kLoops) {
        // Each time, the editor changes the clip's length behind the panel's back first.
        HostRun run = HostInLoop(
            loop, {"--frames", "100",     "--pattern", "5-1", "--focus", "18",      "--frames",    "3",
                   "--tab",    "--texts", "--frames",  "4",   "--tab",   "--texts", "--shift-tab", "--texts",
                   "--focus",  "19",      "--frames",  "5",   "--tab",   "--texts"});
        ASSERT_EQ(run.exitCode, 0) << LoopName(loop);
        // From the box of h round the end into the pattern box, on to the add button and back;
        // from the selection button into the box of a.
        EXPECT_EQ(KeyLines(run.lines), (Lines{"key tab chars=1", "focus 0 edit id=1000 selection 0 3",
                                              "key tab chars=1", "focus 1 button id=1001",
                                              "key shift-tab chars=1", "focus 0 edit id=1000 selection 0 3",
                                              "key tab chars=1", "focus 4 edit id=0 selection 0 0"}))
            << LoopName(loop);
        EXPECT_EQ(PreviewAt(run.lines, 0),
                  "3フレームを追加。クリップ3フレーム。スキップ2個（最初は5）。\n3 2 1")
            << LoopName(loop);
        EXPECT_EQ(PreviewAt(run.lines, 1), PreviewAt(run.lines, 0)) << LoopName(loop);
        EXPECT_EQ(PreviewAt(run.lines, 2),
                  "4フレームを追加。クリップ4フレーム。スキップ1個（最初は5）。\n4 3 2 1")
            << LoopName(loop);
        EXPECT_EQ(PreviewAt(run.lines, 3), "5フレームを追加。クリップ5フレーム。\n5 4 3 2 1")
            << LoopName(loop);
        EXPECT_TRUE(NoRefusals(run.lines)) << LoopName(loop);
    }
}

// Tab and Shift+Tab go on from the box that a click put the cursor in, in both loops.
TEST(FocusInHost, TabGoesOnFromTheBoxThatAClickPutTheCursorIn) {
    const Lines expected = {"key tab chars=1 reached=0", "focus 6 edit id=0 selection 0 0",
                            "key shift-tab chars=1 reached=0", "focus 18 edit id=0 selection 0 0"};
    for (const std::vector<std::string> &loop : kLoops) {
        HostRun run = HostInLoop(loop, {"--watch-controls", "--frames", "100", "--pattern", "1-3",
                                        "--click-in", "4", "--tab", "--click-in", "0", "--shift-tab"});
        ASSERT_EQ(run.exitCode, 0) << LoopName(loop);
        EXPECT_EQ(KeyLines(run.lines), expected) << LoopName(loop);
        EXPECT_TRUE(NoRefusals(run.lines)) << LoopName(loop);
    }
}

// The panel's window activated, as the editor's menu shows it or a click on its title bar makes
// it active, gives the focus to the control that had it last, the pattern box at first with its
// text selected: typing and Tab work at once. Enter presses no button, wherever the focus is.
TEST(FocusInHost, ActivatedPanelGivesTheFocusToTheControlThatHadItLast) {
    const Lines expected = {"focus elsewhere",                      // the editor's own window is active
                            "focus 0 edit id=1000 selection 0 10",  // 例 is one character
                            "focus 0 edit id=1000 selection 3 3",
                            "focus elsewhere",
                            "focus 6 edit id=0 selection 0 0",
                            "focus 6 edit id=0 selection 0 0",
                            "focus 1 button id=1001",
                            "key enter",
                            "focus 1 button id=1001",
                            "key tab chars=1",
                            "focus 2 button id=1002",
                            "key enter",
                            "focus 0 edit id=1000 selection 3 3",
                            "key enter"};
    const std::vector<std::string> kArgs = {"--print-focus",
                                            "--activate",
                                            "--print-focus",
                                            "--type",
                                            "1-3",
                                            "--print-focus",
                                            "--focus",
                                            "6",
                                            "--activate-editor",
                                            "--print-focus",
                                            "--activate",
                                            "--print-focus",
                                            "--hide",
                                            "--show",
                                            "--print-focus",
                                            "--focus",
                                            "1",
                                            "--activate-editor",
                                            "--activate",
                                            "--print-focus",
                                            "--enter",
                                            "--print-focus",
                                            "--tab",
                                            "--enter",
                                            "--focus",
                                            "0",
                                            "--hide",
                                            "--show",
                                            "--print-focus",
                                            "--enter",
                                            "--texts"};
    for (const std::vector<std::string> &loop : kLoops) {
        HostRun run = HostInLoop(loop, kArgs);
        ASSERT_EQ(run.exitCode, 0) << LoopName(loop);
        EXPECT_EQ(KeyLines(run.lines), expected) << LoopName(loop);
        Lines texts = TextsAt(run.lines, 0);
        ASSERT_GT(texts.size(), kPreview) << LoopName(loop);
        EXPECT_EQ(texts[0], "1-3") << LoopName(loop);
        for (const std::string &line : run.lines)
            EXPECT_NE(line.rfind("result ", 0), 0u) << LoopName(loop) << ": " << line;
        EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 100))) << LoopName(loop);
        EXPECT_TRUE(NoRefusals(run.lines)) << LoopName(loop);
    }
}

// The panel's window shown from the editor's menu after a file opened while it was hidden, and
// after the clip changed without a word: the preview looks at the clip, once as the window's
// activation gives the pattern box the focus and once on the editor's message.
TEST(FocusInHost, PreviewFollowsTheWindowShownAgain) {
    HostRun run = Host(
        {"--hide", "--open", "30", "--show", "--texts", "--hide", "--frames", "20", "--show", "--texts"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ30フレーム。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 1), "8フレームを追加。クリップ20フレーム。\n1 3 5 6 7 8 9 10");
    const Lines focused30 = {"call IsEditing() -> 1", "call GetFrameCount() -> 30"};
    const Lines focused20 = {"call IsEditing() -> 1", "call GetFrameCount() -> 20"};
    // Hidden with a box focused, the box's notification asks IsEditing, as every WM_COMMAND does.
    EXPECT_EQ(Events(run.lines),
              Joined({Refresh("WM_FILTER_CHANGE_WINDOW", 100),
                      kFileClosing,
                      {"opened 30 frames"},
                      Refresh("WM_FILTER_FILE_OPEN", 30),
                      Refresh("WM_FILTER_CHANGE_EDIT", 30),
                      focused30,
                      Refresh("WM_FILTER_CHANGE_WINDOW", 30),
                      {"call IsEditing() -> 1"},
                      Refresh("WM_FILTER_CHANGE_WINDOW", 30),
                      focused20,
                      Refresh("WM_FILTER_CHANGE_WINDOW", 20),
                      {"frames 20", "clip " + Numbers(1, 20), "current 0", "selection 0 19"}}));
}

// A click into a box, its press and release through the host's loop, gives the box the
// focus: the preview looks at the clip, which the editor changed meanwhile without a word.
TEST(FocusInHost, PreviewSeesTheClipWhenAClickPutsTheCursorInABox) {
    HostRun run = Host({"--frames", "10", "--texts", "--click-in", "0", "--texts", "--pattern", "5-1",
                        "--frames", "3", "--click-in", "6", "--texts"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ100フレーム。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 1), "8フレームを追加。クリップ10フレーム。\n1 3 5 6 7 8 9 10");
    // The editor shortens the clip behind the panel's back; a click into the box of b.
    EXPECT_EQ(PreviewAt(run.lines, 2), "3フレームを追加。クリップ3フレーム。スキップ2個（最初は5）。\n3 2 1");
    EXPECT_TRUE(NoRefusals(run.lines));
}

}  // namespace
