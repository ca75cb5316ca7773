#include "fixed_text.h"

#include <algorithm>
#include <vector>

#include "notes/note_parts.h"

std::string FixedText(const char *text, const ReadingNote *notes, int32_t count, FixesApplied which) {
    std::vector<const NoteReplacement *> fixes;
    for (int32_t i = 0; i < count; ++i)
        if (notes[i].fix.proposed && (notes[i].fix.sure || which == kEveryFix))
            fixes.push_back(&notes[i].fix);
    // The notes stand in the order of the text, their replacements nearly so: a count's note
    // stands at its mark and replaces the range before it.
    std::stable_sort(fixes.begin(), fixes.end(), [](const NoteReplacement *a, const NoteReplacement *b) {
        return a->replaced.offset < b->replaced.offset;
    });
    std::string fixed;
    int32_t done = 0;  // text[0 .. done - 1] is written
    for (const NoteReplacement *fix : fixes) {
        if (fix->replaced.offset < done) continue;
        fixed.append(text + done, size_t(fix->replaced.offset - done));
        std::vector<char> replacement(size_t(fix->kept.bytes) + 32);
        int bytes = WriteReplacementText(text, *fix, replacement.data(), int(replacement.size()));
        fixed.append(replacement.data(), size_t(bytes));
        done = fix->replaced.offset + fix->replaced.bytes;
    }
    return fixed + (text + done);
}
