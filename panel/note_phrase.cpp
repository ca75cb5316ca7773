/*
 * Builds a note's phrase in order: the mark, the pattern's words filled with the note's parts, and
 * the number of further notes if there are some.
 */
#include "note_phrase.h"

#include "notes/bounded_text.h"
#include "notes/note_parts.h"
#include "panel/note_words_ja.h"

int WriteNotePhrase(const char *pattern, const ReadingNote &note, int32_t others,
                    char phrase[kNotePhraseBytes]) {
    // Each call overwrites these parts, so calls must not overlap.
    static NoteParts parts;  // large for the window thread's stack
    ResolveNoteParts(pattern, note, &parts);
    BoundedText w = {phrase, kNotePhraseBytes, 0};
    PutText(&w, kJapaneseNoteMark);
    char words[kNotePhraseBytes];
    Put(&w, words, FillPhrase(PhraseOf(kJapanesePhrases, parts), parts, kJapanese, words, sizeof words));
    if (others > 0) {
        PutText(&w, kJapaneseMoreBefore);
        PutDecimal(&w, others);
        PutText(&w, kJapaneseMoreAfter);
    }
    return w.length;
}
