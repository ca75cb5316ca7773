// What the parser read, token by token, written down when a caller asks for it: every character
// or run of digits of the text with the class the language's table gives it, and what the parser
// decided on it. Whatever reads a pattern after the parser (the reading notes) reads this.
#pragma once

#include <stdint.h>

#include "byte_table.h"

constexpr int kRecordBytes = 9999;               // the longest text recorded: the pattern box's
constexpr int kRecordTokens = kRecordBytes + 1;  // a token a byte at most, and the end
constexpr uint16_t kNoToken = 0xFFFF;

// What the parser did with a token, by its class.
enum TokenReading : unsigned char {
    kReadSpace,           // a space
    kReadSeparator,       // a separator
    kReadSkipped,         // a character without meaning, skipped
    kReadFrame,           // a number appended as a frame number
    kReadRangeEnd,        // a number that ended a range
    kReadValueCount,      // a number that counted the last value: a number's, a letter's, a range's end
    kReadGroupCount,      // a number that counted the group just closed
    kReadAnnounced,       // a count mark that announced a count
    kReadAnnouncedAgain,  // a count mark behind a count already announced
    kReadRangeBegun,      // a range mark that began a range
    kReadRangeGoesOn,     // a range mark behind one still pending
    kReadValue,           // a letter: its box's value appended
    kReadOpened,          // '(' that opened a group
    kReadOpenIgnored,     // '(' beyond the groups that may be open at once
    kReadClosedGroup,     // ')' that closed a group of items
    kReadClosedEmpty,     // ')' that closed a group of nothing
    kReadClosedNothing,   // ')' with no group open
    kReadCloseIgnored,    // ')' of an ignored '('
    kReadEnd,             // the end of the text
};

// What a skipped character is, as words are made of them (kByteOther tokens).
enum SkippedKind : unsigned char {
    kSkippedOther,      // punctuation, symbols, control bytes, a lone lead byte
    kSkippedLatin,      // a Latin letter that the table gives no meaning: i to z but x, of either width
    kSkippedKana,       // hiragana and katakana, of either width, and a long vowel right behind them
    kSkippedKanji,      // kanji, 々, Greek and Cyrillic letters, # ＃ №: part of a word or a label
    kSkippedCountWord,  // 回 倍: kanji that count
    kSkippedDash,       // ー ‐ ― ｰ where they are no range mark and no long vowel
    kSkippedQuestion,   // ? ？, which a pasted 〜 or − turns into
};

// What a letter's, count mark's or number's detail says besides: a letter's box is in the low bits.
enum TokenDetail : unsigned char {
    kLetterBoxBits = 0x07,    // a letter's box, 0 for a
    kLetterUpperCase = 0x08,  // A to H, of either width
    kMarkLatin = 0x01,        // a count mark that is a Latin letter: x X ｘ Ｘ, not * ＊ ×
    kNumberInGroup = 0x01,    // a number read while a group was open
};

enum TokenFlag : unsigned char {
    kTokenCancelledRange = 1,  // a letter that dropped a pending range mark
    kTokenStartsRange = 2,     // an item that a range went on from
    kTokenCounted = 4,         // an item that a count repeated
    kTokenCountedAgain = 8,    // a count of an item that a count had repeated already
    kTokenCountWaits = 16,     // a range's end read while a count was announced
    kTokenGroupsFull = 32,     // a number read while no '(' could open a group
    kTokenSingleItem = 64,     // ')' of a group of one item, whose value is the token's
    kTokenLoneLead = 128,      // a skipped lead byte without its second byte
};

// One token. Its bytes run to the next token's offset. The links name other tokens by index:
//   number, range's end  link: the item the range starts from (none: the initial 0); with: its mark
//   number, count        link: the item or the ')' it repeats; with: the mark or letter announcing it
//   number, frame        link: the item before it, whose value a range from it would start at
//   letter, count mark   link: the count it announced, if any; with (letter): the range mark it dropped
//   range mark, begun    link: the number that ended the range, if any
//   '(' and ')'          link: each other, for a group that opened and closed
//   end                  with: the mark of a range left pending
struct ReadToken {
    int32_t value;    // a number's value, a letter's box's value, a single item's value
    uint16_t offset;  // where its bytes start
    uint16_t listed;  // the items in the list when the token was read: a number's or letter's first
    uint16_t link;
    uint16_t with;
    ByteClass kind;
    TokenReading reading;
    unsigned char detail;  // a letter's box and case, a count mark's kMarkLatin, a skipped SkippedKind,
                           // a number's kNumberInGroup
    unsigned char flags;   // TokenFlag
};
// 16 bytes, which the rules index all over: a token's character, counted as the panel counts
// them, follows from the offsets (every token but a number's digits is one character).

constexpr int kRecordWords = (kRecordTokens + 63) / 64;

struct ReadingRecord {
    ReadToken tokens[kRecordTokens];
    int32_t count;      // tokens[0 .. count - 1]; the last is the end
    bool complete;      // false: the text ran past kRecordBytes, and the record holds nothing
    uint16_t loneLead;  // the first lone lead byte, kNoToken if none
    int32_t largest;    // the largest number or letter's value read (0 at least): no item is larger
    // A bit a token, 64 tokens a word: the tokens that stand out of a pattern's plain run of
    // digits, spaces, separators, range marks and brackets: every skipped character, letter,
    // count mark and ')', the end, a separator right behind another, and every range's end
    // apart from its mark (a count is found from the mark or letter that announced it). A
    // reader looking for these goes from one to the next without reading the rest.
    uint64_t standsOut[kRecordWords];
};

inline bool StandsOut(const ReadingRecord &r, int32_t i) {
    return ((r.standsOut[i >> 6] >> (i & 63)) & 1u) != 0;
}

inline int32_t TokenEnd(const ReadingRecord &r, int32_t i) {
    return i + 1 < r.count ? r.tokens[i + 1].offset : r.tokens[i].offset;
}
