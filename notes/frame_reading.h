// What stands right around a frame number, which the rules on frame numbers read: what makes a
// note before it, and what behind it. Internal to the notes.
#pragma once

#include <stdint.h>

#include "record_view.h"

// What stands right before a frame number, tried in this order.
enum FrameBefore {
    kBeforeNothing,
    kBeforeKana,          // あ え ア エ ｱ ｴ, not behind a word: a or e typed in a kana mode
    kBeforeKanaSame,      // such a kana where the letter would append the same (a1 with a = 1)
    kBeforeBracket,       // the ')' of a group of items
    kBeforeBracketSame,   // the ')' of (2) before 2, where a count would append the same
    kBeforeWord,          // a word character (カット1, v2, #1)
    kBeforeAbbreviation,  // a Latin letter and a period (No.1)
};

FrameBefore ReadBeforeFrame(const NoteContext &c, int32_t frame);

// What stands right behind it.
enum FrameBehind {
    kBehindNothing,
    kBehindCountWord,  // 回 or 倍 (2回, 3倍)
    kBehindOrdinal,    // 回 and 目: an ordinal, a label (2回目)
    kBehindLatinWord,  // Latin letters, one of them without a meaning (24fps)
    kBehindWord,       // another word character (1話)
};

FrameBehind ReadBehindFrame(const NoteContext &c, int32_t frame);

// Whether a count word stands behind: its note, or the ordinal's, is the number's.
inline bool CountWordBehind(FrameBehind behind) {
    return behind == kBehindCountWord || behind == kBehindOrdinal;
}

// The box whose letter the kana right before the frame looks like.
inline int32_t KanaBox(const NoteContext &c, int32_t frame) {
    return KanaLetterBox(BytesOf(c, frame - 1), EndOfToken(c, frame - 1) - c.tokens[frame - 1].offset);
}

// A frame number's note is kept unless a range goes on from the number: then it is a range's
// start, as meant (まえ5-10).
inline bool FrameNoteStands(const NoteContext &c, int32_t frame) {
    return !HasFlag(c, frame, kTokenStartsRange);
}
