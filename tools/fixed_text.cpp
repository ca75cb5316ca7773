/*
 * Builds the changed pattern in one pass from left to right: the replacements are sorted by place,
 * the text between them is copied, and each one's own text goes in where its replaced bytes stood.
 * FixedText gathers the proposed replacements as pointers into the caller's notes and hands them
 * on. The buffer for a replacement's text is static and shared by all calls, so two threads must
 * not run this at once.
 */
#include "fixed_text.h"

#include <string.h>

#include <algorithm>

#include "notes/note_parts.h"

std::string WithReplacements(const char *text, std::vector<const NoteReplacement *> fixes,
                             std::vector<int32_t> *origin) {
    std::stable_sort(fixes.begin(), fixes.end(), [](const NoteReplacement *a, const NoteReplacement *b) {
        return a->replaced.offset != b->replaced.offset ? a->replaced.offset < b->replaced.offset
                                                        : a->replaced.bytes < b->replaced.bytes;
    });
    std::string fixed;
    if (origin != nullptr) {
        origin->clear();
        origin->reserve(strlen(text) + 32 * fixes.size());
    }
    auto copy = [&](int32_t from, int32_t bytes) {
        fixed.append(text + from, size_t(bytes));
        if (origin != nullptr)
            for (int32_t i = 0; i < bytes; ++i) origin->push_back(from + i);
    };
    int32_t done = 0;  // text[0 .. done - 1] is written
    for (const NoteReplacement *fix : fixes) {
        // After a replacement of bytes 2 to 4, done is 5: one at 4 is dropped, one at 5 still goes
        // in.
        if (fix->replaced.offset < done) continue;
        copy(done, fix->replaced.offset - done);
        // The head and tail are new, the kept characters the text's own where it writes them as typed.
        static std::vector<char> written(kReplacementBytes);
        int bytes = WriteReplacementText(text, *fix, written.data(), int(written.size()));
        int32_t head = int32_t(strlen(fix->head));
        for (int32_t i = 0; i < bytes; ++i) {
            fixed += written[size_t(i)];
            // With a head of 1 byte and kept text from offset 10, byte 0 gets -1 and byte 1 gets
            // 10.
            bool kept = fix->form == kWrittenAsIs && i >= head && i < head + fix->kept.bytes;
            if (origin != nullptr) origin->push_back(kept ? fix->kept.offset + i - head : -1);
        }
        done = EndOf(fix->replaced);
    }
    copy(done, int32_t(strlen(text + done)));
    return fixed;
}

std::string FixedText(const char *text, const ReadingNote *notes, int32_t count) {
    std::vector<const NoteReplacement *> fixes;
    for (int32_t i = 0; i < count; ++i)
        if (notes[i].fix.proposed) fixes.push_back(&notes[i].fix);
    return WithReplacements(text, fixes);
}
