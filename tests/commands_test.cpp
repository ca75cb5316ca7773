/*
 * Runs the add and delete commands against the recording host and compares its log, clip, current
 * frame and selection with what is expected. The fixture's Add and Delete start a fresh host for
 * each command, so a log holds that command's calls alone. Fixed cases pin the exact order of
 * calls and the declined inputs. Random ones check the commands against the plan, the pattern
 * parser and a plain vector model. Undo is played through UndoFromRecord, which shows whether a
 * command set its undo record at the right moment.
 */
#include "commands/commands.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "commands/add_plan.h"
#include "simhost/recording_host.h"

namespace {

using Lines = std::vector<std::string>;

// Sets every variable to 1 except the first, which patterns call a, so that a test names only the
// value it depends on.
VariableValues Values(int a = 1) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;
    values.value[0] = a;
    return values;
}

// Both ends are included; a from above to gives an empty list.
std::vector<int> Numbered(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(i);
    return numbers;
}

// Takes head by value, so the caller's list stays as it was.
std::vector<int> Joined(std::vector<int> head, const std::vector<int> &tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A test starts the host before it uses the table: the table's functions reach the host through a
// global pointer, which StartRecordingHost sets to this fixture's member.
class Commands : public ::testing::Test {
protected:
    RecordingHost host;

    // Restarting also drops the undo record, so a test that needs an earlier edit to stand calls
    // AddPatternFrames directly. The default values are a temporary that lives until the call of
    // Add is over, long enough for the pointer passed on here.
    int Add(int frames, const char *pattern, const VariableValues &values = Values()) {
        StartRecordingHost(&host, frames);
        return AddPatternFrames(RecordingHostFunctions(), RecordingEditHandle(), pattern, &values);
    }
    // Writes the selection straight into the clip. SetSelection would refuse the reversed and
    // outside ranges that some cases need, and would add lines to the log.
    int Delete(int frames, int start, int end) {
        StartRecordingHost(&host, frames);
        host.clip.selectionStart = start;
        host.clip.selectionEnd = end;
        return DeleteSelectedFrames(RecordingHostFunctions(), RecordingEditHandle());
    }
};

// With a at 5, (1-3)x2 gives 1 2 3 1 2 3 and a2 gives 5 5: eight items, so the length is 108 and
// the selection 100 to 107. Items count from 1 and CopyFrame from 0, so item 5 is source 4.
// SetFrameCount has to precede the selection and the copies, because the host refuses indices
// outside the clip.
TEST_F(Commands, AddRunsTheRoadOfOneCommandCallForCall) {
    EXPECT_EQ(Add(100, "(1-3)x2,a2", Values(5)), 1);
    // The undo record is set right before the clip's first change.
    EXPECT_EQ(host.log, (Lines{"call GetFrameCount() -> 100", "call SetUndo()", "call SetFrameCount(108)",
                               "call SetCurrentFrame(100)", "call SetSelection(100, 107)",
                               "call CopyFrame(100, 0)", "call CopyFrame(101, 1)", "call CopyFrame(102, 2)",
                               "call CopyFrame(103, 0)", "call CopyFrame(104, 1)", "call CopyFrame(105, 2)",
                               "call CopyFrame(106, 4)", "call CopyFrame(107, 4)"}));
    EXPECT_EQ(host.clip.pictures, Joined(Numbered(1, 100), {1, 2, 3, 1, 2, 3, 5, 5}));
    EXPECT_EQ(host.clip.current, 100);
    EXPECT_EQ(host.clip.selectionStart, 100);
    EXPECT_EQ(host.clip.selectionEnd, 107);
}

TEST_F(Commands, AddAppendsRepeatedCopiesOfOneFrame) {
    EXPECT_EQ(Add(100, "1,1,1"), 1);
    EXPECT_EQ(host.clip.pictures, Joined(Numbered(1, 100), {1, 1, 1}));
    EXPECT_EQ(host.clip.current, 100);
    EXPECT_EQ(host.clip.selectionEnd, 102);
    EXPECT_FALSE(LogHasRefusals(host.log));
}

TEST_F(Commands, AddSkipsItemsThatNameNoFrameYet) {
    // 0, -2 and 150 name no frame; 101 names the first appended frame, a copy of frame 1.
    EXPECT_EQ(Add(100, "0,1,101,150,5,a", Values(-2)), 1);
    // The length 103 is asked for before the first copy, so the skipped items must already have
    // been left out of the count. Item 101 becomes source 100, which the copy just before it has
    // written.
    EXPECT_EQ(host.log,
              (Lines{"call GetFrameCount() -> 100", "call SetUndo()", "call SetFrameCount(103)",
                     "call SetCurrentFrame(100)", "call SetSelection(100, 102)", "call CopyFrame(100, 0)",
                     "call CopyFrame(101, 100)", "call CopyFrame(102, 4)"}));
    EXPECT_EQ(host.clip.pictures, Joined(Numbered(1, 100), {1, 1, 5}));
}

TEST_F(Commands, AddCopiesAppendedFramesAlreadyWritten) {
    // Items 101 to 200 name the frames that items 1 to 100 append, so the pictures come three
    // times over. This works only if the copies run in ascending order; a source read too early
    // would show picture 0.
    EXPECT_EQ(Add(100, "1-200"), 1);
    EXPECT_EQ(host.clip.pictures, Joined(Joined(Numbered(1, 100), Numbered(1, 100)), Numbered(1, 100)));
    EXPECT_FALSE(LogHasRefusals(host.log));
}

// A declined command sets no undo record either: the host's undo stays the edit before.
TEST_F(Commands, AddDeclinesWhenNothingIsLeftToAppend) {
    // Each pattern yields no item that can be copied. 101 would name the first appended frame, but
    // nothing comes before it to write that frame. The log shows that the command asks for the
    // length and then stops.
    for (const char *pattern : {"", "x3", "0", "101", "\x97\xe1", "a"}) {
        EXPECT_EQ(Add(100, pattern, Values(-1)), 0) << pattern;
        EXPECT_EQ(host.log, Lines{"call GetFrameCount() -> 100"}) << pattern;
        EXPECT_EQ(host.clip.pictures, Numbered(1, 100));
    }
    EXPECT_EQ(Add(0, "1,2,3"), 0);  // an empty clip has nothing to copy
}

TEST_F(Commands, AddFillsTheWholeListCapacity) {
    // The pattern asks for more copies than the list holds. The command still succeeds with the
    // first kMaxFrames of them, which makes kMaxFrames + 1 frames with the original.
    EXPECT_EQ(Add(1, "1x99999"), 1);
    EXPECT_EQ(host.clip.pictures, std::vector<int>(kMaxFrames + 1, 1));
    EXPECT_EQ(host.clip.selectionEnd, kMaxFrames);

    // The last picture is 100, not 7: the repeated range has filled the list, and the item after
    // it finds no room.
    EXPECT_EQ(Add(100, "(1-100)x100,7"), 1);
    EXPECT_EQ(host.clip.pictures.size(), size_t(100 + kMaxFrames));
    EXPECT_EQ(host.clip.pictures.back(), 100);
    EXPECT_FALSE(LogHasRefusals(host.log));
}

// One selection in a clip of 10 frames and what the delete should leave. Where result is 0,
// current and selectionEnd are not compared, and current holds -1 as a filler.
struct DeleteCase {
    const char *what;
    int start, end;
    int result;
    std::vector<int> pictures;
    int current;
    int selectionEnd;
};

// After a delete the frame before the gap is current, or frame 0 where the selection began at 0,
// and the whole clip is selected. For 3 to 5 of 10, seven frames remain, 2 is current and the
// selection is 0 to 6. Deleting the whole clip is declined, like the ranges that are reversed or
// reach outside.
TEST_F(Commands, DeleteMovesTheLaterFramesDownOverTheSelection) {
    const DeleteCase cases[] = {
        {"middle", 3, 5, 1, {1, 2, 3, 7, 8, 9, 10}, 2, 6},
        {"start", 0, 2, 1, {4, 5, 6, 7, 8, 9, 10}, 0, 6},
        {"end", 7, 9, 1, {1, 2, 3, 4, 5, 6, 7}, 6, 6},
        {"one frame", 4, 4, 1, {1, 2, 3, 4, 6, 7, 8, 9, 10}, 3, 8},
        {"first frame", 0, 0, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 8},
        {"last frame", 9, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 8},
        {"whole clip", 0, 9, 0, Numbered(1, 10), -1, 9},
        {"reversed", 5, 3, 0, Numbered(1, 10), -1, 3},
        {"past the end", 8, 12, 0, Numbered(1, 10), -1, 12},
        {"before the start", -1, 3, 0, Numbered(1, 10), -1, 3},
    };
    for (const DeleteCase &c : cases) {
        EXPECT_EQ(Delete(10, c.start, c.end), c.result) << c.what;
        EXPECT_EQ(host.clip.pictures, c.pictures) << c.what;
        EXPECT_FALSE(LogHasRefusals(host.log)) << c.what;
        if (c.result == 1) {
            EXPECT_EQ(host.clip.current, c.current) << c.what;
            EXPECT_EQ(host.clip.selectionStart, 0) << c.what;
            EXPECT_EQ(host.clip.selectionEnd, c.selectionEnd) << c.what;
        } else {
            // A size alone is enough here: an attempted change would add at least one more line.
            EXPECT_EQ(host.log.size(), 2u) << c.what;  // GetSelection and GetFrameCount only, no SetUndo
        }
    }
}

// The undo record is set after the checks, right before the first CopyFrame, or before
// SetFrameCount where nothing stands behind the selection.
TEST_F(Commands, DeleteCallsTheHostInOrder) {
    // Frames 3 to 5 move down by two, the length of the selection, and only then is the clip cut
    // to 4. Cutting first would lose the frames still to be moved. Ascending order matters too:
    // frame 3 is read by the first copy and overwritten by the third.
    EXPECT_EQ(Delete(6, 1, 2), 1);
    EXPECT_EQ(host.log,
              (Lines{"call GetSelection() -> 1 2", "call GetFrameCount() -> 6", "call SetUndo()",
                     "call CopyFrame(1, 3)", "call CopyFrame(2, 4)", "call CopyFrame(3, 5)",
                     "call SetFrameCount(4)", "call SetCurrentFrame(0)", "call SetSelection(0, 3)"}));
    // The selection ends the clip, so there is nothing to move and the cut alone removes it.
    EXPECT_EQ(Delete(6, 4, 5), 1);
    EXPECT_EQ(host.log,
              (Lines{"call GetSelection() -> 4 5", "call GetFrameCount() -> 6", "call SetUndo()",
                     "call SetFrameCount(4)", "call SetCurrentFrame(3)", "call SetSelection(0, 3)"}));
}

// The host's undo after each command, as the editor's one record makes it: a delete comes back
// exactly; an add stays, as the undo never shortens the clip, and nothing older comes back, also
// after a delete of the host's own.
TEST_F(Commands, HostUndoTakesBackADeleteAndLeavesAnAddAsItWas) {
    // The record must hold the ten frames from before the first copy. Set any later, it would
    // bring back a clip with frames already moved.
    EXPECT_EQ(Delete(10, 3, 5), 1);
    ASSERT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(host.clip.pictures, Numbered(1, 10));

    // The record holds 10 frames and the clip now has 15. The undo rewrites the first ten with the
    // pictures they already show and leaves the five appended ones.
    EXPECT_EQ(Add(10, "5-1"), 1);
    ASSERT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(host.clip.pictures, Joined(Numbered(1, 10), {5, 4, 3, 2, 1}));

    // The host's own delete of 4 to 6, then an add: the undo leaves the add's clip.
    StartRecordingHost(&host, 10);
    host.clip.selectionStart = 3;
    host.clip.selectionEnd = 5;
    ASSERT_TRUE(DeleteHostSelection(&host));
    VariableValues values = Values();
    // Called directly, since Add would restart the host and lose the delete. The command's SetUndo
    // replaces the record of 10 frames with one of the 7 that the delete left. Without it the undo
    // would write 1 to 10 over the nine frames here.
    EXPECT_EQ(AddPatternFrames(RecordingHostFunctions(), RecordingEditHandle(), "1,2", &values), 1);
    std::vector<int> added = {1, 2, 3, 7, 8, 9, 10, 1, 2};
    EXPECT_EQ(host.clip.pictures, added);
    ASSERT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(host.clip.pictures, added);
    EXPECT_FALSE(UndoFromRecord(&host));  // one record, used up
    EXPECT_FALSE(LogHasRefusals(host.log));
}

// The three substitutes return 0 and differ in what they write: nothing, the start alone, or the
// end alone. They log nothing.
int HOST_CALL SilentGetSelection(EditHandle, int *, int *) { return 0; }
// The 0 is a valid frame index, so the start by itself gives no sign that the selection is
// missing.
int HOST_CALL StartOnlyGetSelection(EditHandle, int *start, int *) {
    *start = 0;
    return 0;
}
int HOST_CALL EndOnlyGetSelection(EditHandle, int *, int *end) {
    *end = 3;
    return 0;
}

TEST_F(Commands, DeleteDeclinesWhenTheHostReportsNoSelection) {
    for (auto getSelection : {SilentGetSelection, StartOnlyGetSelection, EndOnlyGetSelection}) {
        StartRecordingHost(&host, 10);
        // Works on a copy, because the table is shared and a changed entry would stay in it for
        // later tests.
        HostFunctions silent = *RecordingHostFunctions();
        silent.GetSelection = getSelection;
        EXPECT_EQ(DeleteSelectedFrames(&silent, RecordingEditHandle()), 0);
        // The length is still asked for before the command declines; the missing GetSelection line
        // is due to the substitute.
        EXPECT_EQ(host.log, Lines{"call GetFrameCount() -> 10"});
    }
}

// The preview plans with PlanAddPattern; the command must append exactly those items, in
// that order, and decline exactly when there are none.
TEST_F(Commands, AddAppendsWhatThePlanLists) {
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937 random(4);
    const std::string alphabet = "0123456789()-x,ab ";
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // One plan serves all rounds, so PlanAddPattern has to replace whatever the round before left
    // in it.
    static AddPlan plan;
    for (int round = 0; round < 2000; ++round) {
        std::string pattern;
        for (int i = Pick(0, 24); i > 0; --i) pattern += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
        // About a quarter of the rounds get a clip of 0 to 3 frames, where many items name no
        // frame; the rest get up to 120.
        int frames = Pick(0, 3) == 0 ? Pick(0, 3) : Pick(0, 120);
        VariableValues values = Values(Pick(-3, 130));
        values.value[1] = Pick(1, 9999);
        PlanAddPattern(pattern.c_str(), &values, frames, &plan);

        int result = Add(frames, pattern.c_str(), values);
        ASSERT_EQ(result, plan.items.count > 0 ? 1 : 0) << pattern << " on " << frames;
        Lines copies;
        for (const std::string &line : host.log) {
            if (line.rfind("call CopyFrame(", 0) == 0) copies.push_back(line);
        }
        Lines planned;
        for (int j = 0; j < plan.items.count; ++j) {
            // Item j lands at frames + j, and its number counts from 1: with 100 frames, a first
            // item of 5 is CopyFrame(100, 4).
            planned.push_back("call CopyFrame(" + std::to_string(frames + j) + ", " +
                              std::to_string(plan.items.numbers[j] - 1) + ")");
        }
        ASSERT_EQ(copies, planned) << pattern << " on " << frames;
        ASSERT_EQ(int(host.clip.pictures.size()), frames + plan.items.count);
        // Each expanded item is either planned or counted as skipped; none may drop out unnoticed.
        ASSERT_EQ(plan.items.count + plan.skipped, plan.expanded);
        ASSERT_FALSE(LogHasRefusals(host.log)) << pattern;
    }
}

TEST_F(Commands, ReportingFormsTellTheNewLengthAndMatchTheirPlainForms) {
    VariableValues values = Values(5);
    int frameCount = -1;
    StartRecordingHost(&host, 100);
    EXPECT_EQ(AddPatternFramesReporting(RecordingHostFunctions(), RecordingEditHandle(), "(1-3)x2,a2",
                                        &values, &frameCount),
              1);
    EXPECT_EQ(frameCount, 108);
    Lines reportingLog = host.log;
    EXPECT_EQ(Add(100, "(1-3)x2,a2", values), 1);
    // StartRecordingHost clears the log, so both logs begin with the command's first call and can
    // be compared whole.
    EXPECT_EQ(host.log, reportingLog);

    StartRecordingHost(&host, 10);
    host.clip.selectionStart = 3;
    host.clip.selectionEnd = 5;
    EXPECT_EQ(DeleteSelectedFramesReporting(RecordingHostFunctions(), RecordingEditHandle(), &frameCount), 1);
    EXPECT_EQ(frameCount, 7);
    reportingLog = host.log;
    EXPECT_EQ(Delete(10, 3, 5), 1);
    EXPECT_EQ(host.log, reportingLog);

    frameCount = -1;
    // A new clip is wholly selected, and the command declines to delete all of it. The -1 set
    // above shows that frameCount is then left unwritten.
    StartRecordingHost(&host, 10);
    EXPECT_EQ(DeleteSelectedFramesReporting(RecordingHostFunctions(), RecordingEditHandle(), &frameCount), 0);
    EXPECT_EQ(frameCount, -1);  // declined: nothing to tell
}

// Whatever the patterns, values, selections and clip lengths, no index outside the clip
// reaches the host, every frame shows a picture of the first clip, each appended frame shows
// what the item it came from named, and a delete removes exactly the selection.
TEST_F(Commands, RandomEditsKeepTheClipWhole) {
    std::mt19937 random(20261214);
    // The digits 0 to 5 appear twice, which favours small numbers that lie inside these short
    // clips.
    const std::string alphabet = "0123456789012345()-x,a ";
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 3000; ++round) {
        int frames = Pick(0, 40);
        StartRecordingHost(&host, frames);
        const HostFunctions *table = RecordingHostFunctions();
        EditHandle edit = RecordingEditHandle();
        for (int step = 0; step < 4; ++step) {
            std::vector<int> before = host.clip.pictures;
            // The clip carries over from step to step but the log does not, so a refusal is
            // reported in the step that caused it.
            host.log.clear();
            if (Pick(0, 1) == 0) {
                std::string pattern;
                for (int i = Pick(0, 20); i > 0; --i)
                    pattern += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
                VariableValues values = Values(Pick(-5, 60));
                FrameList list;
                ParsePattern(pattern.c_str(), &values, list.numbers, &list.count);
                int result = AddPatternFrames(table, edit, pattern.c_str(), &values);
                std::vector<int> expected = before;
                for (int i = 0; i < list.count; ++i) {
                    int index = list.numbers[i] - 1;
                    // The bound is the growing list, not the clip before the add, so an item may
                    // name a frame that an earlier item appended. From 1 2, the items 1,3 give 1 2
                    // 1 1.
                    if (index >= 0 && index < int(expected.size()))
                        expected.push_back(expected[size_t(index)]);
                }
                ASSERT_EQ(host.clip.pictures, expected) << pattern;
                ASSERT_EQ(result, expected.size() > before.size() ? 1 : 0) << pattern;
                // The host's undo leaves what the add appended, and brings back nothing older.
                if (result == 1 && Pick(0, 2) == 0) {
                    ASSERT_TRUE(UndoFromRecord(&host));
                    ASSERT_EQ(host.clip.pictures, expected) << pattern;
                }
            } else {
                // The range reaches two frames past either end of the clip, so reversed, outside
                // and whole selections all come up beside valid ones.
                int start = Pick(-2, int(before.size()) + 1);
                int end = Pick(-2, int(before.size()) + 1);
                host.clip.selectionStart = start;
                host.clip.selectionEnd = end;
                int result = DeleteSelectedFrames(table, edit);
                std::vector<int> expected = before;
                // On an empty clip no selection passes, since end would have to be both at least 0
                // and below 0.
                bool inside = start >= 0 && start <= end && end < int(before.size());
                bool whole = start == 0 && end == int(before.size()) - 1;
                if (inside && !whole) expected.erase(expected.begin() + start, expected.begin() + end + 1);
                ASSERT_EQ(result, inside && !whole ? 1 : 0);
                ASSERT_EQ(host.clip.pictures, expected);
                // The host's undo brings the deleted frames back, where they were.
                if (result == 1 && Pick(0, 2) == 0) {
                    ASSERT_TRUE(UndoFromRecord(&host));
                    ASSERT_EQ(host.clip.pictures, before);
                }
            }
            ASSERT_FALSE(LogHasRefusals(host.log)) << host.log.back();
            // Picture 0 marks a frame that was added but not written, so the lower bound catches a
            // missed copy.
            for (int picture : host.clip.pictures) ASSERT_TRUE(picture >= 1 && picture <= frames);
        }
    }
}

}  // namespace
