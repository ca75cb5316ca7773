#include "each_frame_fix.h"

#include "note_making.h"
#include "range_reading.h"
#include "word_matching.h"

#include "notes/note_characters.h"

namespace {

// The frames that the range ending at token item appended, or the frame number item: from token
// start on as typed, the first and the last frame; start is kNone where it appended none or more
// than atMost, or where the range cannot be named as typed.
struct ItemFrames {
    int32_t start;
    int32_t first;
    int32_t last;
};

ItemFrames FramesOfItem(const NoteContext &c, int32_t item, int32_t atMost) {
    ItemFrames none = {kNone, 0, 0};
    int32_t start = IsReading(c, item, kReadRangeEnd) && RangeNameable(c, item) ? RangeStartToken(c, item)
                    : IsReading(c, item, kReadFrame)                            ? item
                                                                                : kNone;
    if (start == kNone) return none;
    int32_t from = c.tokens[start].listed;
    int32_t frames = c.tokens[item + 1].listed - from;
    if (frames < 1 || frames > atMost || from + frames > c.listed) return none;
    return ItemFrames{start, c.list[from], c.list[from + frames - 1]};
}

}  // namespace

void ProposeEachFrameCounted(const NoteContext &c, int32_t item, int32_t counting, int32_t last, int32_t n,
                             ReadingNote *note) {
    ItemFrames frames = FramesOfItem(c, item, kEachFramesAtMost);
    if (frames.start == kNone) return;
    note->shown = SpanOf(c, frames.start, last);
    note->fix = EachFrameCounted(note->shown, frames.first, frames.last, n);
    note->fix.sure = item + 1 == counting || TokenBehindWord(c, item + 1, kObjectParticle) == counting;
}
