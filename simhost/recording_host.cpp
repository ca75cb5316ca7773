/*
 * Keeps a clip of numbered frames that a plug-in reads and edits through a function table, and
 * logs what it asks for. The table's functions act on the one RecordingHost that active points at,
 * so StartRecordingHost has to come first. Those that change the clip from arguments log a "call"
 * line, then check the range, so a call refused for its range leaves two lines and an unchanged
 * clip. DeleteHostSelection, AppendFileFrames and UndoFromRecord bypass the table and the log, but
 * share the undo record with SetUndo.
 */
#include "recording_host.h"

#include <stdio.h>

#include <algorithm>
#include <utility>

namespace {

// Not owned: the caller keeps the host alive for as long as the table is in use.
RecordingHost *active = nullptr;
// A made-up address that is only compared, never read through.
EditRecord *const kEdit = reinterpret_cast<EditRecord *>(0x5EED);

// Callers make sure that active is set. A format may use fewer than three numbers, as snprintf
// ignores surplus arguments.
void Record(const char *format, int a = 0, int b = 0, int c = 0) {
    char line[160];
    snprintf(line, sizeof line, format, a, b, c);
    active->log.push_back(line);
}

bool InClip(int index) { return index >= 0 && index < int(active->clip.pictures.size()); }

// Every function first checks that a host is running and that it was given the open edit.
bool Accepts(EditHandle edit, const char *name) {
    // Without a host there is no log, so this refusal leaves no line.
    if (active == nullptr) return false;
    if (edit == kEdit) return true;
    char line[80];
    snprintf(line, sizeof line, "refused %s: not the open edit", name);
    active->log.push_back(line);
    return false;
}

int HOST_CALL IsEditing(EditHandle edit) {
    if (!Accepts(edit, "IsEditing")) return 0;
    Record("call IsEditing() -> %d", active->isEditing);
    return active->isEditing;
}

int HOST_CALL GetFrameCount(EditHandle edit) {
    if (!Accepts(edit, "GetFrameCount")) return 0;
    int count = int(active->clip.pictures.size());
    Record("call GetFrameCount() -> %d", count);
    return count;
}

int HOST_CALL SetCurrentFrame(EditHandle edit, int index) {
    if (!Accepts(edit, "SetCurrentFrame")) return 0;
    Record("call SetCurrentFrame(%d)", index);
    if (!InClip(index)) {
        Record("refused SetCurrentFrame(%d): outside the clip", index);
        return 0;
    }
    active->clip.current = index;
    return 1;
}

int HOST_CALL SetFrameCount(EditHandle edit, int count) {
    if (!Accepts(edit, "SetFrameCount")) return 0;
    Record("call SetFrameCount(%d)", count);
    if (count < 0 || count > kMaxClipFrames) {
        Record("refused SetFrameCount(%d): no such length", count);
        return 0;
    }
    // Frames that remain keep their pictures. The current frame and the selection are not
    // adjusted, so the caller sets them after a change of length.
    active->clip.pictures.resize(size_t(count), 0);
    return 1;
}

int HOST_CALL CopyFrame(EditHandle edit, int destination, int source) {
    if (!Accepts(edit, "CopyFrame")) return 0;
    Record("call CopyFrame(%d, %d)", destination, source);
    if (!InClip(destination) || !InClip(source)) {
        Record("refused CopyFrame(%d, %d): outside the clip", destination, source);
        return 0;
    }
    // The copy takes effect at once: a later call that reads this destination gets the new
    // picture, so the order of calls matters.
    active->clip.pictures[size_t(destination)] = active->clip.pictures[size_t(source)];
    return 1;
}

int HOST_CALL GetSelection(EditHandle edit, int *start, int *end) {
    if (!Accepts(edit, "GetSelection")) return 0;
    if (start == nullptr || end == nullptr) {
        Record("refused GetSelection: no place to write");
        return 0;
    }
    *start = active->clip.selectionStart;
    *end = active->clip.selectionEnd;
    // Logged after the reading, since the line carries the result. The selection is reported as it
    // stands, without a range check.
    Record("call GetSelection() -> %d %d", *start, *end);
    return 1;
}

int HOST_CALL SetSelection(EditHandle edit, int start, int end) {
    if (!Accepts(edit, "SetSelection")) return 0;
    Record("call SetSelection(%d, %d)", start, end);
    if (!InClip(start) || !InClip(end) || start > end) {
        Record("refused SetSelection(%d, %d): outside the clip", start, end);
        return 0;
    }
    active->clip.selectionStart = start;
    active->clip.selectionEnd = end;
    return 1;
}

void KeepUndoRecord(RecordingHost *host) {
    host->undo.kept = true;
    host->undo.pictures = host->clip.pictures;
}

int HOST_CALL SetUndo(EditHandle edit) {
    if (!Accepts(edit, "SetUndo")) return 0;
    Record("call SetUndo()");
    KeepUndoRecord(active);
    return 1;
}

// A reserved function gets no argument that could tell its slot, so each slot has an instance of
// its own with the number compiled in.
template <int Slot>
int HOST_CALL Unexpected(void) {
    if (active != nullptr) Record("unexpected call of slot %d", Slot);
    return 0;
}

// Each reserved slot from First on says which it is when called.
template <int First, size_t... Offsets>
constexpr void FillUnexpected(ReservedFunction *slots, std::index_sequence<Offsets...>) {
    ((slots[Offsets] = Unexpected<First + int(Offsets)>), ...);
}

// Count comes from the array's declaration; only First is given by hand. First 5 on an array of
// two fills slots 5 and 6.
template <int First, size_t Count>
constexpr void FillUnexpected(ReservedFunction (&slots)[Count]) {
    FillUnexpected<First>(slots, std::make_index_sequence<Count>());
}

// The numbers given here must agree with the layout of HostFunctions: IsEditing stands between 3
// and 5, so it is slot 4, and SetUndo follows 66 as slot 67.
constexpr HostFunctions MakeTable() {
    HostFunctions table = {};
    FillUnexpected<0>(table.reserved0to3);
    table.IsEditing = IsEditing;
    FillUnexpected<5>(table.reserved5to6);
    table.GetFrameCount = GetFrameCount;
    table.reserved8 = Unexpected<8>;
    table.SetCurrentFrame = SetCurrentFrame;
    table.SetFrameCount = SetFrameCount;
    table.CopyFrame = CopyFrame;
    FillUnexpected<12>(table.reserved12to27);
    table.GetSelection = GetSelection;
    table.SetSelection = SetSelection;
    FillUnexpected<30>(table.reserved30to66);
    table.SetUndo = SetUndo;
    return table;
}

HostFunctions table = MakeTable();

}  // namespace

void StartRecordingHost(RecordingHost *host, int frameCount) {
    host->clip.pictures.clear();
    for (int i = 0; i < frameCount; ++i) host->clip.pictures.push_back(i + 1);
    host->clip.current = 0;
    host->clip.selectionStart = 0;
    // With no frames this gives 0 to -1, a selection that SetSelection and DeleteHostSelection
    // both refuse.
    host->clip.selectionEnd = frameCount - 1;
    host->isEditing = 1;
    host->undo.kept = false;
    host->undo.pictures.clear();
    host->log.clear();
    active = host;
}

bool DeleteHostSelection(RecordingHost *host) {
    ClipModel &clip = host->clip;
    int n = int(clip.pictures.size());
    int s = clip.selectionStart;
    int e = clip.selectionEnd;
    if (s < 0 || s > e || e >= n || (s == 0 && e == n - 1)) return false;
    KeepUndoRecord(host);
    clip.pictures.erase(clip.pictures.begin() + s, clip.pictures.begin() + e + 1);
    // Of 10 frames, deleting 3 to 5 leaves 7 and makes 3 current, the frame that was 6. Deleting 7
    // to 9 gives min(7, 6), the new last frame.
    clip.current = std::min(s, int(clip.pictures.size()) - 1);
    clip.selectionStart = clip.current;
    clip.selectionEnd = clip.current;
    return true;
}

void AppendFileFrames(RecordingHost *host, int frameCount) {
    KeepUndoRecord(host);
    std::vector<int> &pictures = host->clip.pictures;
    // Counting on from the highest picture, not from the length, keeps new pictures distinct from
    // those shown: 1 2 6 7 gains 8 9, where the length would give 5 6 and repeat the 6.
    int highest = pictures.empty() ? 0 : *std::max_element(pictures.begin(), pictures.end());
    for (int i = 1; i <= frameCount; ++i) pictures.push_back(highest + i);
}

bool UndoFromRecord(RecordingHost *host) {
    if (!host->undo.kept) return false;
    const std::vector<int> &record = host->undo.pictures;
    std::vector<int> &pictures = host->clip.pictures;
    // The copy below needs room for the whole record. With a record of 10, a clip of 7 grows to
    // 10, while a clip of 15 keeps its frames 10 to 14 untouched.
    if (pictures.size() < record.size()) pictures.resize(record.size());
    std::copy(record.begin(), record.end(), pictures.begin());
    host->undo.kept = false;
    host->undo.pictures.clear();
    return true;
}

HostFunctions *RecordingHostFunctions() { return &table; }

EditHandle RecordingEditHandle() { return kEdit; }

std::string ClipPictures(const ClipModel &clip) {
    std::string text;
    for (size_t i = 0; i < clip.pictures.size(); ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(clip.pictures[i]);
    }
    return text;
}

bool LogHasRefusals(const std::vector<std::string> &log) {
    for (const std::string &line : log) {
        if (line.compare(0, 5, "call ") != 0) return true;
    }
    return false;
}
