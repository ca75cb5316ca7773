// A host editor in miniature: a clip of frames behind a real HostFunctions table that checks
// and records every call. Frame i of a new clip shows picture i + 1; a copy copies the
// picture; frames added at the end show picture 0 (nothing) until a copy writes them.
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

struct RecordingHost {
    ClipModel clip;
    int isEditing;                 // what IsEditing answers
    std::vector<std::string> log;  // "call ...", "refused ..." and "unexpected ..." lines
};

// Makes host the one that the table's functions act on, with a clip of frameCount frames,
// all selected, the first current, and an edit open.
void StartRecordingHost(RecordingHost *host, int frameCount);

// The function table and the handle of the open edit that the plug-in is to be given.
HostFunctions *RecordingHostFunctions();
EditHandle RecordingEditHandle();

// "1 2 3 ...": the picture each frame shows, in order.
std::string ClipPictures(const ClipModel &clip);

// True when any line of the log is not an accepted call.
bool LogHasRefusals(const std::vector<std::string> &log);
