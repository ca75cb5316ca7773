// The product DLL in the simulated host under Wine: the panel as Windows created it, and the
// preview line following the boxes, the commands and the clip.
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_output.h"

namespace {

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
    // needs, then the preview line over the window's height below the boxes.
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
    int previewHeight = std::max(clientHeight - Row(4) - 4, rowHeight);
    EXPECT_GT(previewHeight, 3 * rowHeight + 8);  // more than the three rows it once had
    expected.push_back(
        Control("static", 1004, 4, Row(4), clientWidth - 8, previewHeight, "0x50000080", "0x00000000", ""));
    EXPECT_EQ(Lines(metrics + 1,
                    metrics + 1 + std::min<long>(long(expected.size()), run.lines.end() - metrics - 1)),
              expected);
}

TEST(ProductInHost, PreviewFollowsTheBoxesAndTheCommands) {
    HostRun run = Host({"--open", "10", "--texts", "--pattern", "1-3,0,a", "--texts", "--set", "a=20",
                        "--texts", "--add", "--texts", "--select", "0", "4", "--delete", "--texts"});
    ASSERT_EQ(run.exitCode, 0);
    // The file just opened, with the first text; then typing and a number box, with the length
    // asked of the host; then the add and delete commands, with the length they left.
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ10フレーム。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 1),
              "4フレームを追加。クリップ10フレーム。スキップ1個（最初は0）。\n1 2 3 1");
    EXPECT_EQ(PreviewAt(run.lines, 2),
              "3フレームを追加。クリップ10フレーム。スキップ2個（最初は0）。\n1 2 3");
    EXPECT_EQ(PreviewAt(run.lines, 3),
              "3フレームを追加。クリップ13フレーム。スキップ2個（最初は0）。\n1 2 3");
    EXPECT_EQ(PreviewAt(run.lines, 4), "3フレームを追加。クリップ8フレーム。スキップ2個（最初は0）。\n1 2 3");
    // The commands ask the host nothing more for the preview.
    Lines add = {"call IsEditing() -> 1",  "call GetFrameCount() -> 10", "call SetUndo()",
                 "call SetFrameCount(13)", "call SetCurrentFrame(10)",   "call SetSelection(10, 12)",
                 "call CopyFrame(10, 0)",  "call CopyFrame(11, 1)",      "call CopyFrame(12, 2)",
                 "result 1001 1"};
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), add.begin(), add.end()), run.lines.end());
    Lines remove = {"call IsEditing() -> 1", "call GetSelection() -> 0 4", "call GetFrameCount() -> 13",
                    "call SetUndo()",        "call CopyFrame(0, 5)",       "call CopyFrame(1, 6)",
                    "call CopyFrame(2, 7)",  "call CopyFrame(3, 8)",       "call CopyFrame(4, 9)",
                    "call CopyFrame(5, 10)", "call CopyFrame(6, 11)",      "call CopyFrame(7, 12)",
                    "call SetFrameCount(8)", "call SetCurrentFrame(0)",    "call SetSelection(0, 7)",
                    "result 1002 1"};
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), remove.begin(), remove.end()), run.lines.end());
    EXPECT_TRUE(NoRefusals(run.lines));
}

// The rows of the preview line's text that hold frame numbers.
int NumberRows(const std::string &cp932) {
    int rows = 0;
    for (size_t start = 0; start < cp932.size();) {
        size_t end = std::min(cp932.find("\r\n", start), cp932.size());
        rows += end > start && cp932[start] >= '0' && cp932[start] <= '9';
        start = end + 2;
    }
    return rows;
}

// A pattern that reads other than a user likely meant says why on the preview line, before
// the numbers, which keep rows of their own; the click appends what it always did.
TEST(ProductInHost, PreviewNotesAReadingBeforeTheClick) {
    HostRun run = Host({"--frames", "200", "--pattern", "1,3,5-10", "--texts", "--pattern", "ED 100-120",
                        "--texts", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ200フレーム。\n1 3 5 6 7 8 9 10");
    std::string noted = PreviewAt(run.lines, 1);
    EXPECT_EQ(noted.substr(0, noted.find('\n')),
              "220フレームを追加。クリップ200フレーム。※ED の英字を、数値欄 e、d "
              "の値として読みます（見出しなら ED を消します）。");
    EXPECT_EQ(noted.substr(noted.find('\n') + 1, 12), "1 1 1 1 1 1 ");
    Lines texts = TextsAt(run.lines, 1);
    ASSERT_GT(texts.size(), kPreview);
    EXPECT_GE(NumberRows(texts[kPreview]), 2);
    EXPECT_TRUE(HasLine(run.lines, "frames 420"));
    EXPECT_TRUE(NoRefusals(run.lines));
}

// A label's number glued to it: the note says so and how to write it, and written so, the
// pattern appends what it was meant to, with no note.
TEST(ProductInHost, PreviewNotesALabelsNumberWhoseAdviceWorksWhenFollowed) {
    HostRun run = Host({"--frames", "100", "--pattern", "カット1 10-20", "--texts", "--pattern",
                        "カット 10-20", "--texts", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0),
              "12フレームを追加。クリップ100フレーム。※カット1 の 1 "
              "を、フレーム番号として読みます（見出しの数字なら "
              "1 を消します）。\n1 10 11 12 13 14 15 16 17 18 19 20");
    EXPECT_EQ(PreviewAt(run.lines, 1),
              "11フレームを追加。クリップ100フレーム。\n10 11 12 13 14 15 16 17 18 19 20");
    EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 100) + " " + Numbers(10, 20)));
    EXPECT_TRUE(NoRefusals(run.lines));
}

// "Through" in words: the panel names the word as typed and the range it stands for, and the
// range written so has no note and appends what was meant.
TEST(ProductInHost, PreviewNotesThroughInWordsAndNothingOnceItIsARange) {
    HostRun run =
        Host({"--frames", "100", "--pattern", "5から15", "--texts", "--pattern", "5-15", "--texts", "--add"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0),
              "2フレームを追加。クリップ100フレーム。※から は読み飛ばします（範囲なら 5-15 "
              "と書きます）。\n5 15");
    EXPECT_EQ(PreviewAt(run.lines, 1), "11フレームを追加。クリップ100フレーム。\n" + Numbers(5, 15));
    EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 100) + " " + Numbers(5, 15)));
    EXPECT_TRUE(NoRefusals(run.lines));
}

TEST(ProductInHost, PreviewWithoutAnOpenEditListsTheExpansionAlone) {
    HostRun run = Host({"--not-editing", "--pattern", "1-3", "--texts"});
    EXPECT_EQ(PreviewAt(run.lines, 0),
              "クリップが開かれていません（ボタンは何もしません）。番号3個。\n1 2 3");
    for (const std::string &call : Calls(AfterStart(run.lines))) EXPECT_EQ(call, "call IsEditing() -> 0");
}

TEST(ProductInHost, PreviewSeesAClipChangedMeanwhileWhenABoxGetsTheFocus) {
    // The editor shortens the clip behind the panel's back; the pattern box gets the focus.
    HostRun run =
        Host({"--frames", "100", "--pattern", "5-1", "--frames", "3", "--command", "1000", "256", "--texts"});
    EXPECT_EQ(PreviewAt(run.lines, 0), "3フレームを追加。クリップ3フレーム。スキップ2個（最初は5）。\n3 2 1");
    Lines focus = {"call IsEditing() -> 1", "call GetFrameCount() -> 3", "result 1000 0"};
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), focus.begin(), focus.end()), run.lines.end());
}

// The editor's messages about the open file: after each the preview asks whether an edit is
// open and the clip's length, and nothing else, and the callback returns 0; before a file
// closes it asks nothing and says that no edit is open.
TEST(ProductInHost, PreviewFollowsTheOpenFile) {
    HostRun run = Host({"--open", "50", "--texts", "--select", "9", "18", "--host-delete", "--texts",
                        "--append-file", "5", "--texts", "--close", "--texts"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(PreviewAt(run.lines, 0), "8フレームを追加。クリップ50フレーム。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 1), "8フレームを追加。クリップ40フレーム。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 2), "8フレームを追加。クリップ45フレーム。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(PreviewAt(run.lines, 3),
              "クリップが開かれていません（ボタンは何もしません）。番号8個。\n1 3 5 6 7 8 9 10");
    EXPECT_EQ(Events(run.lines), Joined({kFileClosing,
                                         {"opened 50 frames"},
                                         Refresh("WM_FILTER_FILE_OPEN", 50),
                                         Refresh("WM_FILTER_CHANGE_EDIT", 50),
                                         {"host delete 9 18"},
                                         Refresh("WM_FILTER_UPDATE", 40),
                                         {"appended 5 frames"},
                                         Refresh("WM_FILTER_FILE_UPDATE", 45),
                                         kFileClosing,
                                         {"frames 0", "clip ", "current 0", "selection 0 -1"}}));
}

}  // namespace
