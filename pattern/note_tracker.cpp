#include "note_tracker.h"

#include "cp932_chars.h"
#include "pattern.h"

namespace {

int32_t BoxOf(char c) { return c >= 'a' ? c - 'a' : c - 'A'; }

bool IsRangeMark(char c) { return c == '-' || c == '_' || c == '~'; }

bool IsCountMark(char c) { return c == 'x' || c == 'X' || c == '*'; }

// A Latin letter of either width, whatever it means: the letters of a word.
bool IsLatinLetter(const char *c, int32_t bytes) {
    unsigned char first = static_cast<unsigned char>(c[0]);
    if (bytes == 1) return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    unsigned char second = static_cast<unsigned char>(c[1]);
    return first == 0x82 && ((second >= 0x60 && second <= 0x79) || (second >= 0x81 && second <= 0x9A));
}

// The box whose letter a kana looks like when a or e was typed in a kana mode: あ ア ｱ for a,
// え エ ｴ for e; -1 for every other character.
int32_t KanaLetter(const char *c, int32_t bytes) {
    unsigned char first = static_cast<unsigned char>(c[0]);
    if (bytes == 1) return first == 0xB1 ? 0 : first == 0xB4 ? 4 : -1;
    unsigned char second = static_cast<unsigned char>(c[1]);
    if (first == 0x82) return second == 0xA0 ? 0 : second == 0xA6 ? 4 : -1;
    if (first == 0x83) return second == 0x41 ? 0 : second == 0x47 ? 4 : -1;
    return -1;
}

bool IsQuestionMark(const char *c, int32_t bytes) {
    unsigned char first = static_cast<unsigned char>(c[0]);
    return bytes == 1 ? first == '?' : first == 0x81 && static_cast<unsigned char>(c[1]) == 0x48;
}

const NotedCharacter kNoCharacter = {0, {0, 0}};

// Keeps the notes in the order of the text: most arrive in it, but a count's note stands at
// its mark and is known only once the count's digits end. When the storage is full, a note
// that stands earlier than the last kept one takes its place.
void Add(NoteTracker *t, ReadingNoteKind kind, NotedCharacter at, NotedCharacter other = kNoCharacter,
         int32_t number = 0, int32_t count = 0, int32_t letter = -1) {
    ReadingNotes *notes = t->notes;
    ++notes->total;
    if (notes->capacity <= 0) return;
    int32_t i = notes->kept;
    if (i == notes->capacity) {
        if (notes->notes[i - 1].character <= at.character) return;
        --i;  // the last kept note gives way
    } else {
        ++notes->kept;
    }
    for (; i > 0 && notes->notes[i - 1].character > at.character; --i) notes->notes[i] = notes->notes[i - 1];
    notes->notes[i] = ReadingNote{kind, at.character, at.span, other.span, number, count, letter};
}

// A run of Latin letters is a word when it holds two or more and one of them is a to h,
// unless it is a letter and its count mark (ax3).
void EndWord(NoteTracker *t) {
    if (t->wordLetters >= 2 && t->wordHasBoxLetter && !(t->wordLetters == 2 && t->wordIsLetterAndX)) {
        Add(t, kNoteWordLetters, NotedCharacter{t->word.character, {t->word.span.offset, t->wordBytes}});
    }
    t->wordLetters = 0;
}

void ReadWordLetter(NoteTracker *t, NotedCharacter c, char meaning) {
    if (t->wordLetters == 0) {
        t->word = c;
        t->wordBytes = 0;
        t->wordHasBoxLetter = false;
        t->wordIsLetterAndX = IsTableLetter(meaning);
    } else if (t->wordLetters == 1) {
        t->wordIsLetterAndX = t->wordIsLetterAndX && (meaning == 'x' || meaning == 'X');
    }
    ++t->wordLetters;
    t->wordBytes += c.span.bytes;
    t->wordHasBoxLetter = t->wordHasBoxLetter || IsTableLetter(meaning);
}

// What the character before waited for: a dash and a kana are told by what follows them.
void DecideWaiting(NoteTracker *t, char meaning) {
    bool numberOrLetter = IsTableDigit(meaning) || IsTableLetter(meaning);
    if (t->waiting == kDashInWordWaits && numberOrLetter) {
        Add(t, kNoteDashNotRangeMark, t->waitingCharacter);
    } else if (t->waiting == kDashAsRangeMarkWaits && !numberOrLetter) {
        Add(t, kNoteDashBeforeWord, t->waitingCharacter, t->beforeDash);
    } else if (t->waiting == kKanaWaits && IsTableDigit(meaning)) {
        Add(t, kNoteKanaForLetter, t->waitingCharacter, kNoCharacter, 0, 0, t->kanaLetter);
    }
    t->waiting = kNothingWaits;
}

// A dash or a kana that what follows will tell about; neither is ASCII.
void WatchDashOrKana(NoteTracker *t, NotedCharacter c, const char *at, char meaning) {
    int32_t kana = KanaLetter(at, c.span.bytes);
    if (IsDash(at, c.span.bytes)) {
        t->waiting = meaning == '-' ? kDashAsRangeMarkWaits : kDashInWordWaits;
        t->waitingCharacter = c;
        t->beforeDash = t->previous;
    } else if (kana >= 0) {
        t->waiting = kKanaWaits;
        t->waitingCharacter = c;
        t->kanaLetter = kana;
    }
}

// A range mark followed, after any spaces, by a letter: the range ends nowhere.
void FollowRangeMark(NoteTracker *t, NotedCharacter c, char meaning) {
    if (t->rangeMarkWaits && meaning != ' ') {
        if (IsTableLetter(meaning)) Add(t, kNoteRangeEndsAtLetter, t->rangeMark, c, 0, 0, BoxOf(meaning));
        t->rangeMarkWaits = false;
    }
    if (IsRangeMark(meaning)) {
        t->rangeMarkWaits = true;
        t->rangeMark = c;
        // A range starts at the number or letter right before its mark, goes on from a range
        // that ended there (1-5-10), and cannot be named where it starts from a counted number
        // (3x4-6 runs from 3) or goes on from a range that could not.
        if (!IsTableDigit(t->previousMeaning)) {
            t->rangeFrom = IsTableLetter(t->previousMeaning) ? t->previous.span.offset : -1;
        } else if (t->lastNumberWasCount) {
            t->rangeFrom = -1;
        } else if (t->lastEndedRange) {
            t->rangeFrom = t->range.bytes > 0 ? t->range.offset : -1;
        } else {
            t->rangeFrom = t->number.span.offset;
        }
    }
}

}  // namespace

void StartNotes(NoteTracker *t, const char *text, ReadingNotes *notes) {
    *t = NoteTracker{};
    t->rangeFrom = -1;
    t->notes = notes;
    t->text = text;
    notes->kept = 0;
    notes->total = 0;
}

void NoteCharacter(NoteTracker *t, int32_t character, int32_t offset, int32_t bytes, char meaning) {
    NotedCharacter c = {character, {offset, bytes}};
    const char *at = t->text + offset;
    bool ascii = bytes == 1 && static_cast<unsigned char>(*at) < 0x80;  // most of a pattern
    if (IsTableDigit(meaning)) {
        if (!IsTableDigit(t->previousMeaning)) {
            t->number = c;
            t->numberBehindBracket = t->previousMeaning == ')';
            t->bracket = t->previous;
        } else {
            t->number.span.bytes = offset + bytes - t->number.span.offset;
        }
    }
    if (t->waiting != kNothingWaits) DecideWaiting(t, meaning);
    if (!ascii) WatchDashOrKana(t, c, at, meaning);
    if (t->rangeMarkWaits || IsRangeMark(meaning)) FollowRangeMark(t, c, meaning);
    if (ascii ? IsLatinLetter(at, 1) : IsLatinLetter(at, bytes)) {
        ReadWordLetter(t, c, meaning);
    } else if (t->wordLetters > 0) {
        EndWord(t);
    }
    if (IsTableDigit(t->previousMeaning) && IsQuestionMark(at, bytes)) Add(t, kNoteQuestionMark, c);
    if (IsCountMark(meaning) || IsTableLetter(meaning)) {
        t->countByLetter = IsTableLetter(meaning);
        t->countAnnouncer = c;
        t->countLetter = t->countByLetter ? BoxOf(meaning) : -1;
        if (t->countByLetter) t->lastEndedRange = false;
    }
    t->previous = c;
    t->previousMeaning = meaning;
}

void NoteNumber(NoteTracker *t, NotedNumber reading, int32_t n, int32_t lastValue, bool groupClosed) {
    t->lastNumberWasCount = reading == kNumberIsCount;
    if (reading == kNumberEndsRange) {
        t->lastEndedRange = true;
        int32_t end = t->number.span.offset + t->number.span.bytes;
        // Named as typed only when it is written as one (1-5, b-10, 1ー5), its end right behind its mark.
        bool whole =
            t->rangeFrom >= 0 && t->number.span.offset == t->rangeMark.span.offset + t->rangeMark.span.bytes;
        t->range = whole ? TextSpan{t->rangeFrom, end - t->rangeFrom} : TextSpan{end, 0};
    } else if (reading == kNumberIsFrame) {
        t->lastEndedRange = false;
        if (groupClosed && t->numberBehindBracket) Add(t, kNoteNumberBehindBracket, t->number, t->bracket);
    } else if (t->countByLetter) {
        const TextSpan &letter = t->countAnnouncer.span;
        if (t->number.span.offset > letter.offset + letter.bytes) {
            Add(t, kNoteCountWithoutMark, t->number, t->countAnnouncer, 0, n, t->countLetter);
        }
    } else if (!groupClosed && n >= 2 && t->lastEndedRange) {
        Add(t, kNoteCountOfRangeEnd, t->countAnnouncer, NotedCharacter{0, t->range}, lastValue, n);
    }
}

int WordBoxLetters(const char *text, TextSpan word, TextSpan letters[kVariableCount],
                   int32_t boxes[kVariableCount]) {
    int count = 0;
    bool seen[kVariableCount] = {};
    for (int32_t i = 0, bytes = 0; i < word.bytes; i += bytes) {
        const char *at = text + word.offset + i;
        bytes = CharBytes(at, word.bytes - i);
        char c = CharacterMeaning(at, bytes, kDashInWord);
        if (!IsTableLetter(c) || seen[BoxOf(c)]) continue;
        seen[BoxOf(c)] = true;
        letters[count] = TextSpan{word.offset + i, bytes};
        boxes[count++] = BoxOf(c);
    }
    return count;
}
