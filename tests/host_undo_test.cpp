// The product DLL in the simulated host under Wine: the editor's undo after each button. The
// host keeps one undo record, as the editor does: the clip as it stood when SetUndo was called
// or when the host made an edit of its own; its undo writes it back from frame 0 and lengthens a
// shorter clip, never shortening one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_output.h"

namespace {

TEST(ProductInHost, UndoTakesBackADeleteAndLeavesAnAddAsItLeftTheClip) {
    struct Case {
        const char *what;
        std::vector<std::string> args;
        std::string clip;  // after the undo
    };
    const std::string ten = Numbers(1, 10);
    const Case cases[] = {
        {"a delete comes back exactly", {"--select", "3", "5", "--delete"}, "clip " + ten},
        {"an add stays", {"--pattern", "5-1", "--add"}, "clip " + ten + " 5 4 3 2 1"},
        // The delete right after an add takes the add back, and can itself be undone.
        {"a delete taking back an add comes back",
         {"--pattern", "1,2", "--add", "--delete"},
         "clip " + ten + " 1 2"},
        // Nothing older comes back into the clip that the add changed.
        {"an add after a delete of the host's own stays",
         {"--select", "3", "5", "--host-delete", "--pattern", "1,2", "--add"},
         "clip 1 2 3 7 8 9 10 1 2"},
        {"the host's own delete comes back", {"--select", "3", "5", "--host-delete"}, "clip " + ten},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = {"--frames", "10"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--undo");
        HostRun run = Host(args);
        ASSERT_EQ(run.exitCode, 0) << c.what;
        EXPECT_TRUE(HasLine(run.lines, c.clip)) << c.what;
        // The editor tells the filter after its undo; the preview follows the clip it left.
        Lines undo = From(run.lines, "undo");
        int frames = int(std::count(c.clip.begin(), c.clip.end(), ' '));
        Lines expected = {"undo"};
        for (const std::string &line : Refresh("WM_FILTER_UPDATE", frames)) expected.push_back(line);
        EXPECT_EQ(Lines(undo.begin(), undo.begin() + std::min<long>(4, long(undo.size()))), expected)
            << c.what;
        EXPECT_TRUE(NoRefusals(run.lines)) << c.what;
    }
}

// A command that declines sets no undo record: the editor's undo then takes back its own delete
// from before.
TEST(ProductInHost, DeclinedCommandsLeaveTheUndoRecordAlone) {
    HostRun run = Host({"--frames",  "10",       "--select",  "3",        "5",        "--host-delete",
                        "--select",  "0",        "6",         "--delete", "--select", "5",
                        "12",        "--delete", "--pattern", "0,99",     "--add",    "--not-editing",
                        "--pattern", "1",        "--add",     "--delete", "--undo"});
    ASSERT_EQ(run.exitCode, 0);
    Lines results;
    for (const std::string &line : run.lines) {
        if (line.rfind("result ", 0) == 0) results.push_back(line);
    }
    EXPECT_EQ(results,
              (Lines{"result 1002 0", "result 1002 0", "result 1001 0", "result 1001 0", "result 1002 0"}));
    EXPECT_FALSE(HasLine(run.lines, "call SetUndo()"));
    EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 10)));
    EXPECT_TRUE(NoRefusals(run.lines));
}

}  // namespace
