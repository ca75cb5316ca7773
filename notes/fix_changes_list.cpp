#include "fix_changes_list.h"

#include "note_parts.h"
#include "pattern/list_comparing.h"

namespace {

// The text that a fix puts in: its head, kept characters, tail and count.
char written[kReplacementBytes];

// Whether the text with fix in place of its characters appends other than the text, read on
// from before, a reading of the text up to the fix's characters.
bool ChangesTheList(const char *text, const NoteReplacement &fix, const ComparingScan &before) {
    int bytes = WriteReplacementText(text, fix, written, sizeof written);
    ComparingScan fixed = before;
    ReadComparing(&fixed, written, written + bytes);
    ReadComparing(&fixed, text + EndOf(fix.replaced), nullptr);
    return ListDeparted(fixed);
}

}  // namespace

void KeepFixesThatChangeTheList(const char *text, const VariableValues *values, const int32_t *list,
                                int32_t count, ReadingNotes *notes) {
    ComparingScan reading;  // the text as it stands, up to the fix asked about
    StartComparing(&reading, values, list, count);
    int32_t read = 0;
    for (int32_t i = 0; i < notes->kept; ++i) {
        NoteReplacement &fix = notes->notes[i].fix;
        if (!fix.proposed) continue;
        // Fixes come nearly in the order of the text: one that starts before the last is read to
        // from the start again.
        if (fix.replaced.offset < read) {
            StartComparing(&reading, values, list, count);
            read = 0;
        }
        ReadComparing(&reading, text + read, text + fix.replaced.offset);
        read = fix.replaced.offset;
        if (!ChangesTheList(text, fix, reading)) fix = NoteReplacement{};
    }
}
