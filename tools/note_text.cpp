/*
 * Prints a reading note as one English line: the note's parts are resolved against the code page
 * 932 pattern, seven of them are turned into UTF-8 in place, and only then is the phrase chosen
 * and filled. That order matters, since the phrase takes its characters from the same parts.
 */
#include "note_text.h"

#include <string.h>

#include <string>

#include "note_words_en.h"
#include "notes/note_parts.h"

namespace {

// The part named in UTF-8, as the user typed it, in place of its code page 932 bytes.
void Name(NotePart *part, Cp932Names *names) {
    std::string name = NameOf(names, part->bytes, size_t(part->length));
    // The name can outgrow the bytes it replaces: ten two-byte kana go from 20 bytes to 30 in
    // UTF-8. It is therefore cut to the buffer, less one byte for the NUL.
    size_t length = name.size() < sizeof part->bytes - 1 ? name.size() : sizeof part->bytes - 1;
    memcpy(part->bytes, name.data(), length);
    part->bytes[length] = '\0';
    part->length = int32_t(length);
}

}  // namespace

void WriteNoteLine(FILE *err, const char *pattern, const ReadingNote &note, Cp932Names *names) {
    NoteParts parts;
    ResolveNoteParts(pattern, note, &parts);
    // Pointers, so that Name rewrites the parts inside parts itself and not copies of them.
    for (NotePart *part : {&parts.text, &parts.other, &parts.item, &parts.around, &parts.itemAround,
                           &parts.fixed, &parts.deleted})
        Name(part, names);
    char line[1024];
    FillPhrase(PhraseOf(kEnglishPhrases, parts), parts, kEnglish, line, sizeof line);
    (void)fprintf(err, "vennick-expand: note at character %d: %s\n", int(note.character), line);
}
