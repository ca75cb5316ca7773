// A host editor in miniature: a clip of frames behind a real HostFunctions table that checks
// and records every call. Frame i of a new clip shows picture i + 1; a copy copies the
// picture; frames added at the end show picture 0 (nothing) until a copy writes them. Like the
// editor it stands for, it keeps one undo record.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

constexpr int kMaxClipFrames = 1000000;  // a longer clip is refused

struct ClipModel {
    std::vector<int> pictures;
    int current;
    int selectionStart;
    int selectionEnd;
};

// The clip's frames, and so its length, as they stood when SetUndo was called or the host
// made an edit of its own.
struct UndoRecord {
    bool kept;
    std::vector<int> pictures;
};

struct RecordingHost {
    ClipModel clip;
    UndoRecord undo;
    int isEditing;                 // what IsEditing answers
    std::vector<std::string> log;  // "call ...", "refused ..." and "unexpected ..." lines
};

// Makes host the one that the table's functions act on, with a clip of frameCount frames,
// all selected, the first current, an edit open and no undo record.
void StartRecordingHost(RecordingHost *host, int frameCount);

// The host's own edits, which the user makes in the editor: they log no call.
// Deletes the selected frames, when they lie inside the clip and leave a frame, after keeping
// the clip as the undo record; the frame behind the run (the last one, where the run ended the
// clip) is then current and alone selected. Returns whether it deleted.
bool DeleteHostSelection(RecordingHost *host);
// Appends the frames of another file, showing the pictures after the highest the clip shows,
// after keeping the clip as the undo record.
void AppendFileFrames(RecordingHost *host, int frameCount);
// Undo: writes frames 0 to m - 1 from the record (m its length) and lengthens the clip to m
// where it is shorter, never shortening it; the record is then used up. The current frame and
// the selection stay. Returns false, with the clip as it was, when there is no record.
bool UndoFromRecord(RecordingHost *host);

// The function table and the handle of the open edit that the plug-in is to be given.
HostFunctions *RecordingHostFunctions();
EditHandle RecordingEditHandle();

// "1 2 3 ...": the picture each frame shows, in order.
std::string ClipPictures(const ClipModel &clip);

// True when any line of the log is not an accepted call.
bool LogHasRefusals(const std::vector<std::string> &log);
