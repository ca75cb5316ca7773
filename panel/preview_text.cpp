#include "preview_text.h"

#include <string.h>

#include "commands/add_plan.h"
#include "pattern/cp932_chars.h"
#include "notes/bounded_text.h"
#include "note_phrase.h"
#include "pattern/number_box.h"

namespace {

// The texts are code page 932 bytes; each stands in its comment.
// clang-format off
const char kAppended[] = "\x83t\x83\x8c\x81[\x83\x80\x82\xf0\x92\xc7\x89\xc1";  // "フレームを追加"
const char kNothingAppended[] = "\x92\xc7\x89\xc1\x82\xc8\x82\xb5\x81i\x83{\x83^\x83\x93\x82\xcd\x89\xbd\x82\xe0\x82\xb5\x82\xdc\x82\xb9\x82\xf1\x81j";  // "追加なし（ボタンは何もしません）"
const char kListStops[] = "\x94\xd4\x8d\x86\x82\xcd";  // "番号は"
const char kItemsAndNoMore[] = "\x8c\xc2\x82\xc5\x91\xc5\x82\xbf\x90\xd8\x82\xe8";  // "個で打ち切り"
const char kClip[] = "\x83N\x83\x8a\x83" "b\x83v";  // "クリップ"
const char kFrames[] = "\x83t\x83\x8c\x81[\x83\x80";  // "フレーム"
const char kSkipped[] = "\x83X\x83L\x83" "b\x83v";  // "スキップ"
const char kItemsFirstIs[] = "\x8c\xc2\x81i\x8d\xc5\x8f\x89\x82\xcd";  // "個（最初は"
const char kClose[] = "\x81j";  // "）"
const char kFullStop[] = "\x81" "B";  // "。"
const char kNoClipOpen[] = "\x83N\x83\x8a\x83" "b\x83v\x82\xaa\x8aJ\x82\xa9\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1\x81i\x83{\x83^\x83\x93\x82\xcd\x89\xbd\x82\xe0\x82\xb5\x82\xdc\x82\xb9\x82\xf1\x81j";  // "クリップが開かれていません（ボタンは何もしません）"
const char kClipNotChecked[] = "\x83N\x83\x8a\x83" "b\x83v\x96\xa2\x8am\x94" "F";  // "クリップ未確認"
const char kNumbers[] = "\x94\xd4\x8d\x86";  // "番号"
const char kItems[] = "\x8c\xc2";  // "個"
const char kSelectionOutside[] = "\x91I\x91\xf0\x94\xcd\x88\xcd\x82\xaa\x83N\x83\x8a\x83" "b\x83v\x93\xe0\x82\xc9\x82\xc8\x82\xa2\x82\xbd\x82\xdf\x81" "Aa\x81" "Ab\x82\xcd\x82\xbb\x82\xcc\x82\xdc\x82\xdc\x82\xc5\x82\xb7";  // "選択範囲がクリップ内にないため、a、bはそのままです"
const char kSelectionEnd[] = "\x91I\x91\xf0\x94\xcd\x88\xcd\x82\xcc\x8fI\x82\xed\x82\xe8";  // "選択範囲の終わり"
const char kHasMoreDigitsThan[] = "\x82\xcd";  // "は"
const char kDigitsLeftAlone[] = "\x8c\x85\x82\xf0\x92\xb4\x82\xa6\x82\xe9\x82\xbd\x82\xdf\x81" "Aa\x81" "Ab\x82\xcd\x82\xbb\x82\xcc\x82\xdc\x82\xdc\x82\xc5\x82\xb7";  // "桁を超えるため、a、bはそのままです"
const char kMore[] = "\x81" "c";  // "…"
// clang-format on
const int kMoreBytes = 2;
const int kPhraseBytes = kNotePhraseBytes + 8;  // the longest phrase, a note's, and its full stop
const int kWidestCharacter = 1024;

// The text being laid out: up to lines lines, none wider than lineWidth.
struct Writer {
    char *text;
    int length;
    PreviewLayout layout;
    int line;         // the line being written, from 0
    int used;         // width taken on it so far
    bool outOfRoom;   // a phrase did not fit: nothing more is written
    bool endsInMore;  // the text ends in 「…」, written where a note was cut
};

int CharWidth(const Writer *w, const char *character, int bytes) {
    if (bytes == 2) return w->layout.wideWidth;
    return *character == ' ' ? w->layout.spaceWidth : w->layout.narrowWidth;
}

void Put(Writer *w, const char *bytes, int count, int width) {
    memcpy(w->text + w->length, bytes, size_t(count));
    w->length += count;
    w->used += width;
    w->endsInMore = false;
}

bool NewLine(Writer *w) {
    if (w->line + 1 >= w->layout.lines) return false;
    Put(w, "\r\n", 2, 0);
    ++w->line;
    w->used = 0;
    return true;
}

bool IsLastLine(const Writer *w) { return w->line == w->layout.lines - 1; }

// One sentence of the summary, built from texts and numbers; the phrases here stay far below
// its bytes.
struct Phrase {
    char text[kPhraseBytes + 1];
    BoundedText words;
};

void Start(Phrase *phrase) { phrase->words = BoundedText{phrase->text, int32_t(sizeof phrase->text), 0}; }

void Add(Phrase *phrase, const char *text) { PutText(&phrase->words, text); }

void AddNumber(Phrase *phrase, int32_t number) { PutDecimal(&phrase->words, number); }

// Lays characters out from where the text stands, broken between characters, the one loop of
// the preview's words. Where they do not fit the lines, nothing more is written; cut, a text
// ends in 「…」 instead, for which the last line keeps room until the text's last character.
void PutCharacters(Writer *w, const char *text, int length, bool cut) {
    for (int i = 0; i < length;) {
        int bytes = CharBytes(text + i, length - i);
        int width = CharWidth(w, text + i, bytes);
        bool last = i + bytes == length;
        int reserve = cut && IsLastLine(w) && !last ? w->layout.wideWidth : 0;
        if (w->used + width + reserve <= w->layout.lineWidth) {
            Put(w, text + i, bytes, width);
            i += bytes;
        } else if (w->used == 0 || !NewLine(w)) {  // not even one character fits a line
            if (cut && w->used + w->layout.wideWidth <= w->layout.lineWidth) {
                Put(w, kMore, kMoreBytes, w->layout.wideWidth);
                w->endsInMore = true;
            }
            w->outOfRoom = true;
            return;
        }
    }
}

// Ends the phrase with a full stop, lays it out and empties it for the next one. It goes on
// the current line if it fits there, else on the next; one wider than a line fills lines.
void PutPhrase(Writer *w, Phrase *phrase) {
    Add(phrase, kFullStop);
    int length = phrase->words.length;
    Start(phrase);
    if (w->outOfRoom) return;
    int width = 0;
    for (int i = 0, bytes = 0; i < length; i += bytes) {
        bytes = CharBytes(phrase->text + i, length - i);
        width += CharWidth(w, phrase->text + i, bytes);
    }
    if (w->used + width > w->layout.lineWidth && width <= w->layout.lineWidth && !NewLine(w)) {
        w->outOfRoom = true;
        return;
    }
    PutCharacters(w, phrase->text, length, false);
}

// Ends a cut list with " …" where it fits: on the last line PutNumbers keeps room for it. A
// text that ends in a cut note's 「…」 says it already.
void PutMore(Writer *w) {
    if (w->endsInMore) return;
    int space = w->used > 0 ? w->layout.spaceWidth : 0;
    if (w->used + space + w->layout.wideWidth > w->layout.lineWidth) return;
    if (space > 0) Put(w, " ", 1, space);
    Put(w, kMore, kMoreBytes, w->layout.wideWidth);
}

// Whether a number this wide fits the current line after a space, keeping room for " …" on
// the last line while more numbers follow.
bool NumberFits(const Writer *w, int width, bool moreFollow) {
    int space = w->used > 0 ? w->layout.spaceWidth : 0;
    int reserve = moreFollow && IsLastLine(w) ? w->layout.spaceWidth + w->layout.wideWidth : 0;
    return w->used + space + width + reserve <= w->layout.lineWidth;
}

void PutNumbers(Writer *w, const FrameList *items) {
    if (items->count == 0) return;
    if (w->outOfRoom || !NewLine(w)) {  // the numbers start on a line of their own
        PutMore(w);
        return;
    }
    for (int32_t i = 0; i < items->count; ++i) {
        char digits[kDecimalBytes];
        int bytes = WriteDecimal(items->numbers[i], digits);
        int width = bytes * w->layout.narrowWidth;
        bool moreFollow = i + 1 < items->count;
        bool fits = NumberFits(w, width, moreFollow) ||
                    (w->used > 0 && NewLine(w) && NumberFits(w, width, moreFollow));
        if (!fits) {
            PutMore(w);
            return;
        }
        if (w->used > 0) Put(w, " ", 1, w->layout.spaceWidth);
        Put(w, digits, bytes, width);
    }
}

void PutNotice(Writer *w, PreviewNotice notice) {
    Phrase phrase;
    Start(&phrase);
    if (notice.kind == kNoticeSelectionOutsideClip) {
        Add(&phrase, kSelectionOutside);
        PutPhrase(w, &phrase);
    } else if (notice.kind == kNoticeSelectionTooLong) {
        Add(&phrase, kSelectionEnd);
        AddNumber(&phrase, notice.number);
        Add(&phrase, kHasMoreDigitsThan);
        AddNumber(&phrase, kNumberBoxCharacters);
        Add(&phrase, kDigitsLeftAlone);
        PutPhrase(w, &phrase);
    }
}

// What the button would append (or that it would do nothing), how the list was cut, the
// clip assumed and the items skipped, in that order.
void PutSummary(Writer *w, const AddPlan *plan, int clip) {
    Phrase phrase;
    Start(&phrase);
    if (clip >= 0 && plan->items.count > 0) {
        AddNumber(&phrase, plan->items.count);
        Add(&phrase, kAppended);
    } else if (clip >= 0) {
        Add(&phrase, kNothingAppended);
    } else {
        Add(&phrase, clip == kClipUnknown ? kClipNotChecked : kNoClipOpen);
        PutPhrase(w, &phrase);
        Add(&phrase, kNumbers);
        AddNumber(&phrase, plan->expanded);
        Add(&phrase, kItems);
    }
    PutPhrase(w, &phrase);
    if (plan->expanded == kMaxFrames) {
        Add(&phrase, kListStops);
        AddNumber(&phrase, kMaxFrames);
        Add(&phrase, kItemsAndNoMore);
        PutPhrase(w, &phrase);
    }
    if (clip >= 0) {
        Add(&phrase, kClip);
        AddNumber(&phrase, clip);
        Add(&phrase, kFrames);
        PutPhrase(w, &phrase);
    }
    if (plan->skipped > 0) {
        Add(&phrase, kSkipped);
        AddNumber(&phrase, plan->skipped);
        Add(&phrase, kItemsFirstIs);
        AddNumber(&phrase, plan->firstSkipped);
        Add(&phrase, kClose);
        PutPhrase(w, &phrase);
    }
}

// Rows kept for the frame numbers below a note, where the lines leave a row for the note too.
const int kNumberRowsKept = 2;

// The first reading note of the pattern and how many follow it, on lines of its own after the
// summary. It takes what room the lines have left, so a long one crowds out the numbers, never
// the summary, and it leaves them two rows where the lines hold three; one that does not fit is
// cut between characters and ends in 「…」.
void PutFirstNote(Writer *w, const char *pattern, const ReadingNotes *notes, bool numbersFollow) {
    if (notes->kept == 0 || w->outOfRoom || (w->used > 0 && !NewLine(w))) return;
    Phrase phrase;
    Start(&phrase);
    phrase.words.length = WriteNotePhrase(pattern, notes->notes[0], notes->total - 1, phrase.text);
    Add(&phrase, kFullStop);
    int lines = w->layout.lines;
    bool keepRows = numbersFollow && lines - w->line > kNumberRowsKept;  // this line and those after it
    if (keepRows) w->layout.lines = lines - kNumberRowsKept;
    PutCharacters(w, phrase.text, phrase.words.length, true);
    w->layout.lines = lines;
    if (keepRows) w->outOfRoom = false;  // the rows kept are the numbers'
}

int Clamped(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// Brings the layout into range and narrows it to what the buffer holds: every byte is at
// least narrowest wide, so a line holds at most lineWidth / narrowest bytes and its CR LF.
Writer StartWriter(PreviewLayout layout, char *text) {
    layout.lines = Clamped(layout.lines, 1, kMaxPreviewLines);
    layout.narrowWidth = Clamped(layout.narrowWidth, 1, kWidestCharacter);
    layout.spaceWidth = Clamped(layout.spaceWidth, 1, kWidestCharacter);
    layout.wideWidth = Clamped(layout.wideWidth, 2, kWidestCharacter);
    int narrowest = layout.narrowWidth;
    if (layout.spaceWidth < narrowest) narrowest = layout.spaceWidth;
    if (layout.wideWidth / 2 < narrowest) narrowest = layout.wideWidth / 2;
    int widest = ((kPreviewTextBytes - 1) / layout.lines - 2) * narrowest;
    layout.lineWidth = Clamped(layout.lineWidth, 0, widest);
    return Writer{text, 0, layout, 0, 0, false, false};
}

}  // namespace

int BuildPreview(const char *pattern, const VariableValues *values, int clip, PreviewNotice notice,
                 PreviewLayout layout, char text[kPreviewTextBytes]) {
    AddPlan plan;
    ReadingNote first;
    ReadingNotes notes = {&first, 1, 0, 0};
    if (clip >= 0) {
        PlanAddPattern(pattern, values, clip, &plan, &notes);
    } else {
        PlanExpansionOnly(pattern, values, &plan, &notes);
    }
    Writer w = StartWriter(layout, text);
    PutNotice(&w, notice);
    PutSummary(&w, &plan, clip);
    PutFirstNote(&w, pattern, &notes, plan.items.count > 0);
    PutNumbers(&w, &plan.items);
    text[w.length] = '\0';
    return w.length;
}
