#include "simhost/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests of the commands lean on the recording host to catch any index outside the clip.
TEST(RecordingHost, RefusesIndicesOutsideTheClipAndLeavesItAsItWas) {
    RecordingHost host;
    StartRecordingHost(&host, 3);
    const HostFunctions *table = RecordingHostFunctions();
    EditHandle edit = RecordingEditHandle();
    table->CopyFrame(edit, 0, 3);
    table->CopyFrame(edit, -1, 0);
    table->SetCurrentFrame(edit, 3);
    table->SetSelection(edit, 2, 1);
    table->SetSelection(edit, 0, 3);
    table->SetFrameCount(edit, -1);
    table->GetSelection(edit, nullptr, nullptr);
    table->reserved8();
    table->reserved30to66[0]();
    table->reserved30to66[36]();
    table->GetFrameCount(reinterpret_cast<EditHandle>(1));
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3");
    EXPECT_EQ(host.clip.current, 0);
    EXPECT_EQ(host.clip.selectionEnd, 2);
    int refusals = 0;
    for (const std::string &line : host.log) refusals += line.rfind("call ", 0) != 0;
    EXPECT_EQ(refusals, 11);
    for (const char *slot :
         {"unexpected call of slot 8", "unexpected call of slot 30", "unexpected call of slot 66"})
        EXPECT_NE(std::find(host.log.begin(), host.log.end(), slot), host.log.end()) << slot;

    host.log.clear();
    table->SetFrameCount(edit, 5);  // new frames show nothing until a copy writes them
    table->CopyFrame(edit, 3, 0);
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 1 0");
    EXPECT_FALSE(LogHasRefusals(host.log));
}

// The editor's one undo record: set by SetUndo and by the host's own edits; the undo writes it
// back from frame 0 and lengthens a shorter clip, but never shortens one.
TEST(RecordingHost, UndoWritesTheRecordBackWithoutShorteningTheClip) {
    RecordingHost host;
    StartRecordingHost(&host, 5);
    EXPECT_FALSE(UndoFromRecord(&host));  // no record yet
    const HostFunctions *table = RecordingHostFunctions();
    EditHandle edit = RecordingEditHandle();
    table->SetUndo(edit);
    table->CopyFrame(edit, 0, 4);
    table->SetFrameCount(edit, 3);
    EXPECT_EQ(ClipPictures(host.clip), "5 2 3");
    EXPECT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 4 5");
    EXPECT_FALSE(UndoFromRecord(&host));  // used up
    EXPECT_EQ(host.log.front(), "call SetUndo()");
    EXPECT_FALSE(LogHasRefusals(host.log));

    table->SetUndo(edit);
    table->SetFrameCount(edit, 7);
    table->CopyFrame(edit, 6, 0);
    table->CopyFrame(edit, 1, 0);
    EXPECT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 4 5 0 1");

    // The host's own delete sets the record first; a selection it cannot delete sets none.
    host.clip.selectionStart = 1;
    host.clip.selectionEnd = 5;
    EXPECT_TRUE(DeleteHostSelection(&host));
    EXPECT_EQ(ClipPictures(host.clip), "1 1");
    EXPECT_EQ(host.clip.current, 1);
    EXPECT_EQ(host.clip.selectionStart, 1);
    EXPECT_EQ(host.clip.selectionEnd, 1);
    host.clip.selectionStart = 0;
    EXPECT_FALSE(DeleteHostSelection(&host));  // the whole clip
    EXPECT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 4 5 0 1");

    AppendFileFrames(&host, 2);
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 4 5 0 1 6 7");
    EXPECT_TRUE(UndoFromRecord(&host));
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 4 5 0 1 6 7");
}

}  // namespace
