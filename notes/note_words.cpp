/*
 * Fills a language's phrase with a note's parts, writing into a bounded buffer. Fill copies the
 * phrase and hands each place in braces to PutPlace, which writes a part or, for an advice, calls
 * Fill again on the language's write or remove form. The text behind "fix:" travels along in
 * Filling and comes out where that form says {condition}.
 */
#include "note_words.h"

#include <string.h>

#include "bounded_text.h"
#include "pattern/cp932_chars.h"

namespace {

void PutPart(BoundedText *out, const NotePart &part, const NoteLanguage &language) {
    Put(out, part.bytes, part.length);
    if (part.cut) PutText(out, language.ellipsis);
}

void PutBox(BoundedText *out, int32_t box) {
    char letter = char('a' + box);
    Put(out, &letter, 1);
}

void PutBoxes(BoundedText *out, const NoteParts &parts, const NoteLanguage &language) {
    for (int32_t i = 0; i < parts.boxCount; ++i) {
        // Boxes 0, 2 and 7 give a, boxBetween, c, boxLast, h; two boxes are parted by boxLast
        // alone.
        if (i > 0) PutText(out, i + 1 == parts.boxCount ? language.boxLast : language.boxBetween);
        PutBox(out, parts.boxes[i]);
    }
}

struct Filling {
    const NoteParts *parts;
    const NoteLanguage *language;
    // Points into the phrase, where no NUL ends it, hence the byte count.
    const char *condition;  // the {condition} of an advice
    int conditionBytes;
};

void Fill(BoundedText *out, const char *phrase, int bytes, const Filling &f, int depth);

// Whether name[0 .. length - 1] is word, or with prefix, starts with it.
bool Names(const char *name, int length, const char *word, bool prefix = false) {
    int i = 0;
    for (; i < length && word[i] != '\0'; ++i)
        if (name[i] != word[i]) return false;
    // Without prefix the whole name has to match, so "itemAround" is not taken for "item".
    return word[i] == '\0' && (prefix || i == length);
}

// The place named name[0 .. length - 1]: a part, a number, or an advice with its condition.
void PutPlace(BoundedText *out, const char *name, int length, const Filling &f, int depth) {
    const NoteParts &p = *f.parts;
    auto is = [&](const char *word) { return Names(name, length, word); };
    if (is("text")) PutPart(out, p.text, *f.language);
    if (is("other")) PutPart(out, p.other, *f.language);
    if (is("item")) PutPart(out, p.item, *f.language);
    if (is("around")) PutPart(out, p.around, *f.language);
    if (is("itemAround")) PutPart(out, p.itemAround, *f.language);
    if (is("fixed")) PutPart(out, p.fixed, *f.language);
    if (is("deleted")) PutPart(out, p.deleted, *f.language);
    if (is("number")) PutDecimal(out, p.number);
    if (is("count")) PutDecimal(out, p.count);
    if (is("box") && p.box >= 0) PutBox(out, p.box);
    if (is("boxes")) PutBoxes(out, p, *f.language);
    if (is("condition") && depth > 0) Fill(out, f.condition, f.conditionBytes, f, depth - 1);
    // From depth 2, the advice's form is filled at 1 and its condition at 0, where plain places
    // such as {number} still work but {condition} and {fix:} write nothing. This ends a condition
    // that names itself.
    if (Names(name, length, "fix:", true) && p.advice != kAdviceNone && depth > 0) {
        Filling advice = f;
        advice.condition = name + 4;
        advice.conditionBytes = length - 4;
        const char *form = p.advice == kAdviceWrite ? f.language->write : f.language->remove;
        Fill(out, form, int(strlen(form)), advice, depth - 1);
    }
}

// Copies phrase a character at a time, each {NAME} filled in; depth bounds the places filled
// within places (an advice's condition).
void Fill(BoundedText *out, const char *phrase, int bytes, const Filling &f, int depth) {
    for (int i = 0; i < bytes;) {
        int length = CharBytes(phrase + i, bytes - i);
        if (length == 1 && phrase[i] == '{') {
            int end = i + 1;
            int nested = 0;
            // Nested braces are counted, so {fix:... {box}} ends at its outer brace. Whole
            // characters are stepped over because the second byte of a two-byte one can equal a
            // brace, as in マ (83 7D).
            for (; end < bytes && (phrase[end] != '}' || nested > 0);
                 end += CharBytes(phrase + end, bytes - end)) {
                if (phrase[end] == '{') ++nested;
                if (phrase[end] == '}') --nested;
            }
            PutPlace(out, phrase + i + 1, end - i - 1, f, depth);
            i = end + 1;
            continue;
        }
        Put(out, phrase + i, length);
        i += length;
    }
}

}  // namespace

int FillPhrase(const char *phrase, const NoteParts &parts, const NoteLanguage &language, char *out,
               int capacity) {
    BoundedText o = {out, capacity, 0};
    Terminate(&o);
    Filling f = {&parts, &language, "", 0};
    Fill(&o, phrase, int(strlen(phrase)), f, 2);
    return o.length;
}
