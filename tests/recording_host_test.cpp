#include "simhost/recording_host.h"

#include <gtest/gtest.h>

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
    table->GetFrameCount(reinterpret_cast<EditHandle>(1));
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3");
    EXPECT_EQ(host.clip.current, 0);
    EXPECT_EQ(host.clip.selectionEnd, 2);
    int refusals = 0;
    for (const std::string &line : host.log) refusals += line.rfind("call ", 0) != 0;
    EXPECT_EQ(refusals, 9);

    host.log.clear();
    table->SetFrameCount(edit, 5);  // new frames show nothing until a copy writes them
    table->CopyFrame(edit, 3, 0);
    EXPECT_EQ(ClipPictures(host.clip), "1 2 3 1 0");
    EXPECT_FALSE(LogHasRefusals(host.log));
}

}  // namespace
