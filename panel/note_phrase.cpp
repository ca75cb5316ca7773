#include "note_phrase.h"

#include <string.h>

#include "decimal_text.h"
#include "pattern/cp932_chars.h"

namespace {

// The texts are code page 932 bytes; each stands in its comment.
// clang-format off
const char kNoteMark[] = "\x81\xa6";  // "※"
const char kNoteOf[] = " \x82\xcc ";  // " の "
const char kNoteAnd[] = " \x82\xc6 ";  // " と "
const char kNoteComma[] = "\x81" "A";  // "、"
const char kNoteAreBoxes[] = " \x82\xcd\x90\x94\x92l\x97\x93 ";  // " は数値欄 "
const char kNoteReadAsValues[] = " \x82\xcc\x92l\x82\xc6\x82\xb5\x82\xc4\x93\xc7\x82\xdd\x82\xdc\x82\xb7";  // " の値として読みます"
const char kNoteIsNotLetter[] = " \x82\xcd\x89p\x8e\x9a\x82\xcc ";  // " は英字の "
const char kNoteTypeInAlphanumericMode[] = " \x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81" "B\x94\xbc\x8ap\x89p\x90\x94\x83\x82\x81[\x83h\x82\xc5\x8f\x91\x82\xa2\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";  // " ではありません。半角英数モードで書いてください"
const char kNoteDashOnlyBehind[] = " \x82\xcd\x90\x94\x8e\x9a\x82\xa9 a\x81`h \x82\xcc\x92\xbc\x8c\xe3\x82\xc5\x82\xbe\x82\xaf\x94\xcd\x88\xcd\x82\xcc\x8bL\x8d\x86\x82\xc5\x82\xb7\x81" "B\x82\xb1\x82\xb1\x82\xc5\x82\xcd - \x82\xc6\x8f\x91\x82\xa2\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";  // " は数字か a～h の直後でだけ範囲の記号です。ここでは - と書いてください"
const char kNoteRightBehind[] = " \x82\xcc\x92\xbc\x8c\xe3\x82\xcc ";  // " の直後の "
const char kNoteReadAsRangeMark[] = " \x82\xcd\x94\xcd\x88\xcd\x82\xcc\x8bL\x8d\x86\x82\xc6\x82\xb5\x82\xc4\x93\xc7\x82\xdd\x82\xdc\x82\xb7";  // " は範囲の記号として読みます"
const char kNoteRangeEndsAtNumber[] = "\x94\xcd\x88\xcd\x82\xcd\x90\x94\x8e\x9a\x82\xc5\x8fI\x82\xed\x82\xe8\x82\xdc\x82\xb7\x81" "B";  // "範囲は数字で終わります。"
const char kNoteIsNoRange[] = " \x82\xcd\x94\xcd\x88\xcd\x82\xc9\x82\xc8\x82\xe7\x82\xb8\x81" "A";  // " は範囲にならず、"
const char kNoteIsValueOfBox[] = " \x82\xcd\x90\x94\x92l\x97\x93 ";  // " は数値欄 "
const char kNoteValue[] = " \x82\xcc\x92l\x82\xc5\x82\xb7";  // " の値です"
const char kNoteRepeatsOnly[] = " \x82\xcd\x94\xcd\x88\xcd\x82\xcc\x8d\xc5\x8c\xe3\x82\xcc ";  // " は範囲の最後の "
const char kNoteOfRange[] = " \x82\xcd\x94\xcd\x88\xcd ";  // " は範囲 "
const char kNoteLastOf[] = " \x82\xcc\x8d\xc5\x8c\xe3\x82\xcc ";  // " の最後の "
const char kNoteOnlyWholeRange[] = " \x82\xbe\x82\xaf\x82\xf0\x8cJ\x82\xe8\x95\xd4\x82\xb5\x82\xdc\x82\xb7\x81i\x94\xcd\x88\xcd\x82\xb2\x82\xc6\x82\xc8\x82\xe7 (";  // " だけを繰り返します（範囲ごとなら ("
const char kNoteOnlyInBrackets[] = " \x82\xbe\x82\xaf\x82\xf0\x8cJ\x82\xe8\x95\xd4\x82\xb5\x82\xdc\x82\xb7\x81i\x94\xcd\x88\xcd\x82\xb2\x82\xc6\x82\xc8\x82\xe7 (1-5)x2 \x82\xc6\x82\xa9\x82\xc1\x82\xb1\x82\xc5\x81j";  // " だけを繰り返します（範囲ごとなら (1-5)x2 とかっこで）"
const char kNoteIsCountOf[] = " \x82\xcd ";  // " は "
const char kNoteReadAsCount[] = " \x82\xcc\x89\xf1\x90\x94\x82\xc6\x82\xb5\x82\xc4\x93\xc7\x82\xdd\x82\xdc\x82\xb7\x81" "B\x83t\x83\x8c\x81[\x83\x80\x94\xd4\x8d\x86\x82\xc9\x82\xb7\x82\xe9\x82\xc8\x82\xe7 ";  // " の回数として読みます。フレーム番号にするなら "
const char kNoteCountFirst[] = " \x82\xcc\x82\xe6\x82\xa4\x82\xc9\x90\xe6\x82\xc9\x89\xf1\x90\x94\x82\xf0\x8f\x91\x82\xab\x82\xdc\x82\xb7";  // " のように先に回数を書きます"
const char kNoteIsFrameNumber[] = " \x82\xcd\x83t\x83\x8c\x81[\x83\x80\x94\xd4\x8d\x86\x82\xc5\x82\xb7\x81i\x82\xa9\x82\xc1\x82\xb1\x82\xcc\x92\x86\x82\xf0\x8cJ\x82\xe8\x95\xd4\x82\xb7\x82\xc8\x82\xe7 ";  // " はフレーム番号です（かっこの中を繰り返すなら "
const char kNoteClose[] = "\x81j";  // "）"
const char kNoteSkipped[] = " \x82\xcd\x93\xc7\x82\xdd\x94\xf2\x82\xce\x82\xb5\x82\xdc\x82\xb7\x81" "B\x93\x5c\x82\xe8\x95t\x82\xaf\x82\xc5 ? \x82\xc9\x89\xbb\x82\xaf\x82\xbd\x94g\x83_\x83" "b\x83V\x83\x85\x82\xe2\x83}\x83" "C\x83i\x83X\x82\xcd \x81` \x82\xa9 - \x82\xc9\x92\xbc\x82\xb5\x82\xdc\x82\xb7";  // " は読み飛ばします。貼り付けで ? に化けた波ダッシュやマイナスは ～ か - に直します"
const char kNoteMoreBefore[] = "\x81i\x82\xd9\x82\xa9";  // "（ほか"
const char kNoteMoreAfter[] = "\x8c\x8f\x81j";  // "件）"
const char kNoteEllipsis[] = "\x81" "c";  // "…"
// clang-format on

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

// The characters of span as typed, the first kNoteTypedCharacters of them and 「…」 for the rest.
void PutTyped(Words *w, const char *pattern, TextSpan span) {
    const char *at = pattern + span.offset;
    int left = span.bytes;
    for (int shown = 0; left > 0; ++shown) {
        int bytes = CharBytes(at, left);
        if (shown == kNoteTypedCharacters) {
            Put(w, kNoteEllipsis);
            return;
        }
        Put(w, at, bytes);
        at += bytes;
        left -= bytes;
    }
}

void PutBox(Words *w, int32_t box) {
    char letter = char('a' + box);
    Put(w, &letter, 1);
}

// 「ED の E と D は数値欄 e、d の値として読みます」: each box once, named as first typed.
void PutWordLetters(Words *w, const char *pattern, TextSpan word) {
    TextSpan letters[kVariableCount];
    int32_t boxes[kVariableCount];
    int count = WordBoxLetters(pattern, word, letters, boxes);
    PutTyped(w, pattern, word);
    Put(w, kNoteOf);
    for (int i = 0; i < count; ++i) {
        if (i > 0) Put(w, i == count - 1 ? kNoteAnd : kNoteComma);
        PutTyped(w, pattern, letters[i]);
    }
    Put(w, kNoteAreBoxes);
    for (int i = 0; i < count; ++i) {
        if (i > 0) Put(w, kNoteComma);
        PutBox(w, boxes[i]);
    }
    Put(w, kNoteReadAsValues);
}

void PutNote(Words *w, const char *pattern, const ReadingNote &note) {
    switch (note.kind) {
    case kNoteWordLetters:
        PutWordLetters(w, pattern, note.text);
        break;
    case kNoteKanaForLetter:
        PutTyped(w, pattern, note.text);
        Put(w, kNoteIsNotLetter);
        PutBox(w, note.letter);
        Put(w, kNoteTypeInAlphanumericMode);
        break;
    case kNoteDashNotRangeMark:
        PutTyped(w, pattern, note.text);
        Put(w, kNoteDashOnlyBehind);
        break;
    case kNoteDashBeforeWord:
        PutTyped(w, pattern, note.other);
        Put(w, kNoteRightBehind);
        PutTyped(w, pattern, note.text);
        Put(w, kNoteReadAsRangeMark);
        break;
    case kNoteRangeEndsAtLetter:
        Put(w, kNoteRangeEndsAtNumber);
        PutTyped(w, pattern, note.text);
        PutTyped(w, pattern, note.other);
        Put(w, kNoteIsNoRange);
        PutTyped(w, pattern, note.other);
        Put(w, kNoteIsValueOfBox);
        PutBox(w, note.letter);
        Put(w, kNoteValue);
        break;
    case kNoteCountOfRangeEnd:  // 「x2 は範囲 41-45 の最後の 45 だけを繰り返します（範囲ごとなら
                                // (41-45)x2）」
        PutTyped(w, pattern, note.text);
        PutNumber(w, note.count);
        if (note.other.bytes == 0) {  // a range from nothing typed: an example instead
            Put(w, kNoteRepeatsOnly);
            PutNumber(w, note.number);
            Put(w, kNoteOnlyInBrackets);
            break;
        }
        Put(w, kNoteOfRange);
        PutTyped(w, pattern, note.other);
        Put(w, kNoteLastOf);
        PutNumber(w, note.number);
        Put(w, kNoteOnlyWholeRange);
        PutTyped(w, pattern, note.other);
        Put(w, ")");
        PutTyped(w, pattern, note.text);
        PutNumber(w, note.count);
        Put(w, kNoteClose);
        break;
    case kNoteCountWithoutMark:
        PutTyped(w, pattern, note.text);
        Put(w, kNoteIsCountOf);
        PutTyped(w, pattern, note.other);
        Put(w, kNoteReadAsCount);
        PutTyped(w, pattern, note.other);
        Put(w, "1,");
        PutTyped(w, pattern, note.text);
        Put(w, kNoteCountFirst);
        break;
    case kNoteNumberBehindBracket:
        PutTyped(w, pattern, note.other);
        PutTyped(w, pattern, note.text);
        Put(w, kNoteOf);
        PutTyped(w, pattern, note.text);
        Put(w, kNoteIsFrameNumber);
        PutTyped(w, pattern, note.other);
        Put(w, "x");
        PutTyped(w, pattern, note.text);
        Put(w, kNoteClose);
        break;
    case kNoteQuestionMark:
    default:
        PutTyped(w, pattern, note.text);
        Put(w, kNoteSkipped);
        break;
    }
}

}  // namespace

int WriteNotePhrase(const char *pattern, const ReadingNote &note, int32_t others,
                    char phrase[kNotePhraseBytes]) {
    Words w = {phrase, 0};
    Put(&w, kNoteMark);
    PutNote(&w, pattern, note);
    if (others > 0) {
        Put(&w, kNoteMoreBefore);
        PutNumber(&w, others);
        Put(&w, kNoteMoreAfter);
    }
    phrase[w.length] = '\0';
    return w.length;
}
