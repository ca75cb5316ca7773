#include "note_phrase.h"

#include <string.h>

#include "decimal_text.h"
#include "notes/note_parts.h"
#include "panel/note_words_ja.h"

namespace {

// The phrase being written; what would not fit is dropped, which the lengths here never reach.
struct Words {
    char *text;
    int length;
};

void Put(Words *w, const char *bytes, int count) {
    if (w->length + count >= kNotePhraseBytes) return;
    memcpy(w->text + w->length, bytes, size_t(count));
    w->length += count;
}

void Put(Words *w, const char *text) { Put(w, text, int(strlen(text))); }

}  // namespace

int WriteNotePhrase(const char *pattern, const ReadingNote &note, int32_t others,
                    char phrase[kNotePhraseBytes]) {
    static NoteParts parts;  // large for the window thread's stack
    ResolveNoteParts(pattern, note, &parts);
    Words w = {phrase, 0};
    Put(&w, kJapaneseNoteMark);
    char words[kNotePhraseBytes];
    Put(&w, words, FillPhrase(PhraseOf(kJapanesePhrases, parts), parts, kJapanese, words, sizeof words));
    if (others > 0) {
        Put(&w, kJapaneseMoreBefore);
        char digits[kDecimalBytes];
        Put(&w, digits, WriteDecimal(others, digits));
        Put(&w, kJapaneseMoreAfter);
    }
    phrase[w.length] = '\0';
    return w.length;
}
