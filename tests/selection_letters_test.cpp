/*
 * Checks how ReadSelectionNumbers turns the host's selection and clip length into frame numbers
 * and a verdict on whether they fit. Each case sets up a recording host, reads through its
 * function table, and compares the result; the first test also compares the log of calls, the
 * second swaps in GetSelection functions that leave values unwritten.
 */
#include "commands/selection_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/recording_host.h"

namespace {

TEST(SelectionLetters, ReadsTheSelectionAsFrameNumbersThenTheClipLength) {
    struct Case {
        const char *what;
        int frames;
        // Counted from 0 and inclusive, as the host gives them, while first and last count from 1:
        // 9 to 18 becomes 10 to 19.
        int start, end;
        SelectionFit fit;
        // Still filled in when the end is too long (99999 gives 100000), but both 0 when the
        // selection lies outside the clip.
        int32_t first, last;
    };
    const Case cases[] = {
        {"inside", 100, 9, 18, kSelectionFits, 10, 19},
        {"one frame", 100, 0, 0, kSelectionFits, 1, 1},
        {"the whole clip", 100, 0, 99, kSelectionFits, 1, 100},
        {"the largest number a box reads", 99999, 99990, 99998, kSelectionFits, 99991, 99999},
        {"an end of six digits", 100000, 5, 99999, kSelectionTooLong, 6, 100000},
        {"reversed", 100, 18, 9, kSelectionOutsideClip, 0, 0},
        {"past the end", 100, 90, 100, kSelectionOutsideClip, 0, 0},
        {"before the start", 100, -1, 5, kSelectionOutsideClip, 0, 0},
        {"an empty clip", 0, 0, -1, kSelectionOutsideClip, 0, 0},
    };
    for (const Case &c : cases) {
        RecordingHost host;
        StartRecordingHost(&host, c.frames);
        // Written straight into the clip, after the start has set its own selection, because the
        // host's SetSelection refuses reversed or outside ranges.
        host.clip.selectionStart = c.start;
        host.clip.selectionEnd = c.end;
        SelectionNumbers selection;
        ReadSelectionNumbers(RecordingHostFunctions(), RecordingEditHandle(), &selection);
        EXPECT_EQ(selection.fit, c.fit) << c.what;
        EXPECT_EQ(selection.first, c.first) << c.what;
        EXPECT_EQ(selection.last, c.last) << c.what;
        EXPECT_EQ(selection.frameCount, c.frames) << c.what;
        // The whole log is compared, so an extra call or the reverse order fails too.
        EXPECT_EQ(host.log, (std::vector<std::string>{"call GetSelection() -> " + std::to_string(c.start) +
                                                          " " + std::to_string(c.end),
                                                      "call GetFrameCount() -> " + std::to_string(c.frames)}))
            << c.what;
    }
}

int HOST_CALL SilentGetSelection(EditHandle, int *, int *) { return 0; }
int HOST_CALL StartOnlyGetSelection(EditHandle, int *start, int *) {
    *start = 0;
    return 0;
}
// 3 lies inside the clip of 10 frames, so only the unwritten start can rule this selection out.
int HOST_CALL EndOnlyGetSelection(EditHandle, int *, int *end) {
    *end = 3;
    return 0;
}

// An end the host leaves unwritten must not pass for frame 1.
TEST(SelectionLetters, AHostThatWritesNoSelectionLeavesItOutsideTheClip) {
    for (auto getSelection : {SilentGetSelection, StartOnlyGetSelection, EndOnlyGetSelection}) {
        RecordingHost host;
        StartRecordingHost(&host, 10);
        // A copy, so that replacing GetSelection leaves the host's own table unchanged for other
        // tests.
        HostFunctions silent = *RecordingHostFunctions();
        silent.GetSelection = getSelection;
        SelectionNumbers selection;
        ReadSelectionNumbers(&silent, RecordingEditHandle(), &selection);
        EXPECT_EQ(selection.fit, kSelectionOutsideClip);
    }
}

}  // namespace
