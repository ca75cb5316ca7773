#include "note_phrase.h"

#include <string.h>

#include "decimal_text.h"
#include "note_words.h"
#include "notes/note_parts.h"

namespace {

using namespace note_words;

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

void PutNumber(Words *w, int32_t number) {
    char digits[kDecimalBytes];
    Put(w, digits, WriteDecimal(number, digits));
}

// The characters of span as typed, cut as every note cuts them.
void PutTyped(Words *w, const char *pattern, TextSpan span, int limit = kNoteTypedCharacters) {
    bool cut = false;
    TextSpan shown = ShownPart(pattern, span, limit, &cut);
    char named[kNotePhraseBytes / 4];
    Put(w, named, NamedCharacters(pattern, shown, named, sizeof named));
    if (cut) Put(w, kEllipsis);
}

void PutBox(Words *w, int32_t box) {
    char letter = char('a' + box);
    Put(w, &letter, 1);
}

// 「（見出しなら ED を消します）」 or 「（範囲なら -3 と書きます）」, from the note's replacement.
void PutAdvice(Words *w, const char *pattern, const ReadingNote &note, const char *condition,
               int32_t box = -1) {
    if (!note.fix.proposed) return;
    Put(w, kIfBefore);
    Put(w, condition);
    if (box >= 0) {
        PutBox(w, box);
        Put(w, " ");
    }
    Put(w, kIf);
    if (IsDeletion(note.fix)) {
        PutTyped(w, pattern, note.fix.replaced);
        Put(w, kDelete);
        return;
    }
    char fixed[kNotePhraseBytes / 4];
    int bytes = WriteShownFixed(pattern, note, fixed, sizeof fixed);
    PutTyped(w, fixed, TextSpan{0, bytes}, kNoteWrittenCharacters);
    Put(w, kWrite);
}

// 「ED の英字を、数値欄 e、d の値として読みます」, the boxes each once, as first typed.
void PutWord(Words *w, const char *pattern, const ReadingNote &note) {
    int32_t boxes[kWordBoxes];
    bool countMark = false;
    int count = WordBoxes(pattern, note.text, boxes, &countMark);
    PutTyped(w, pattern, note.text);
    Put(w, kLettersOfWord);
    if (count > 0) {
        Put(w, kBoxes);
        for (int i = 0; i < count; ++i) {
            if (i > 0) Put(w, kComma);
            PutBox(w, boxes[i]);
        }
        Put(w, kValues);
        if (countMark) Put(w, kAnd);
    }
    if (countMark) Put(w, kCountMarkX);
    Put(w, kReadAs);
    PutAdvice(w, pattern, note, kLabel);
}

// 「カット1 の 1 を、フレーム番号として読みます」, 「Aメロ の A を、数値欄 a の値として読みます」.
void PutPartReadAs(Words *w, const char *pattern, const ReadingNote &note) {
    PutTyped(w, pattern, Around(note.text, note.other));
    Put(w, kOf);
    PutTyped(w, pattern, note.text);
    Put(w, kObject);
    if (note.kind == kNoteLetterInWord) {
        Put(w, kBoxes);
        PutBox(w, note.letter);
        Put(w, kValues);
    } else {
        Put(w, kFrameNumber);
    }
    Put(w, kReadAs);
}

// The notes on ranges: a dash that is none, one across a word or behind one, one a letter
// cancels, one without an end.
void PutRangeNote(Words *w, const char *pattern, const ReadingNote &note) {
    switch (note.kind) {
    case kNoteDashNotRangeMark:
        PutTyped(w, pattern, note.text);
        Put(w, kDashOnlyBehind);
        PutAdvice(w, pattern, note, kRange);
        break;
    case kNoteRangeAcrossWord:
        PutTyped(w, pattern, note.text);
        Put(w, kReadAsRangeMark);
        Put(w, kAcrossTo);
        PutNumber(w, note.number);
        Put(w, kEndsThere);
        PutAdvice(w, pattern, note, kSeparate);
        break;
    case kNoteRangeMarkBehindWord:
        PutTyped(w, pattern, Around(note.item, note.other));
        Put(w, kOf);
        PutTyped(w, pattern, note.text);
        Put(w, kReadAsRangeMark);
        PutNumber(w, note.count);
        Put(w, kGoesOnFrom);
        PutAdvice(w, pattern, note, kSeparate);
        break;
    case kNoteRangeEndsAtLetter:
        Put(w, kRangeEndsAtNumber);
        PutTyped(w, pattern, note.text);
        PutTyped(w, pattern, note.other);
        Put(w, kIsNoRange);
        PutTyped(w, pattern, note.other);
        Put(w, kIsBoxValue);
        PutBox(w, note.letter);
        Put(w, kValueOf);
        break;
    default:  // kNoteRangeWithoutEnd
        PutTyped(w, pattern, note.text);
        Put(w, kNoEndBehind);
        PutTyped(w, pattern, note.text);
        Put(w, kDoesNothing);
        break;
    }
}

// The notes on counts: of a range's end, of a letter apart from it, of nothing.
void PutCountNote(Words *w, const char *pattern, const ReadingNote &note) {
    if (note.kind == kNoteCountWithoutMark) {
        PutTyped(w, pattern, note.text);
        Put(w, kObjectPlain);
        PutTyped(w, pattern, note.other);
        Put(w, kAsCountOf);
        if (note.item.bytes > 0) {
            Put(w, kRepeatsRangeLast);
            PutNumber(w, note.number);
            Put(w, kRepeats);
        } else {
            Put(w, kEnd);
        }
        PutAdvice(w, pattern, note, kFrameNumber);
        return;
    }
    PutTyped(w, pattern, note.text);
    PutNumber(w, note.count);
    if (note.kind == kNoteCountOfNothing) {
        Put(w, kNothingBefore);
    } else if (note.other.bytes > 0 &&
               note.fix.proposed) {  // 「x2 は範囲 1-5 の最後の 5 だけを繰り返します」
        Put(w, kOfRange);
        PutTyped(w, pattern, note.other);
        Put(w, kLastOf);
        PutNumber(w, note.number);
        Put(w, kRepeatsOnly);
        PutAdvice(w, pattern, note, kRepeatRange);
    } else {
        Put(w, kOfRangeLast);
        PutNumber(w, note.number);
        Put(w, kRepeatsOnly);
        Put(w, kBracketsRepeatRange);
    }
}

void PutNote(Words *w, const char *pattern, const ReadingNote &note) {
    switch (note.kind) {
    case kNoteWordLetters:
        PutWord(w, pattern, note);
        break;
    case kNoteLetterInWord:
        PutPartReadAs(w, pattern, note);
        PutAdvice(w, pattern, note, kLabel);
        break;
    case kNoteNumberInWord:
        PutPartReadAs(w, pattern, note);
        PutAdvice(w, pattern, note, kLabelNumber);
        break;
    case kNoteCountInWords:
        PutPartReadAs(w, pattern, note);
        PutAdvice(w, pattern, note, note.fix.head[0] == 'x' ? kRepeatGroup : kRepeatRange);
        if (!note.fix.proposed) Put(w, kCountAfterX);
        break;
    case kNoteNumberBehindBracket:
        PutPartReadAs(w, pattern, note);
        PutAdvice(w, pattern, note, kRepeatGroup);
        break;
    case kNoteKanaForLetter:
        PutTyped(w, pattern, note.text);
        Put(w, kIsNotLetter);
        PutBox(w, note.letter);
        Put(w, kButSkipped);
        PutAdvice(w, pattern, note, kLetterA, note.letter);
        break;
    case kNoteQuestionMark:
        PutTyped(w, pattern, note.text);
        Put(w, kSkipped);
        PutAdvice(w, pattern, note, kPastedDash);
        break;
    case kNoteCloseWithoutGroup:
        PutTyped(w, pattern, note.text);
        Put(w, kNoOpening);
        break;
    case kNoteCountOfRangeEnd:
    case kNoteCountWithoutMark:
    case kNoteCountOfNothing:
        PutCountNote(w, pattern, note);
        break;
    default:
        PutRangeNote(w, pattern, note);
        break;
    }
}

}  // namespace

int WriteNotePhrase(const char *pattern, const ReadingNote &note, int32_t others,
                    char phrase[kNotePhraseBytes]) {
    Words w = {phrase, 0};
    Put(&w, kMark);
    PutNote(&w, pattern, note);
    if (others > 0) {
        Put(&w, kMoreBefore);
        PutNumber(&w, others);
        Put(&w, kMoreAfter);
    }
    phrase[w.length] = '\0';
    return w.length;
}
