// Characters of code page 932 text, as a Japanese input method writes it: a character is one
// byte, or a lead byte and the byte after it when that byte can follow a lead byte. Every byte
// value of code page 932 that the parser or its notes need stands here.
#pragma once

// Inline: the parser asks for every byte of the pattern.

// The first byte of a two-byte character: 0x81 to 0x9F, 0xE0 to 0xFC. (0xA1 to 0xDF are
// one-byte kana.)
inline bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A control byte, 0x00 to 0x1F and 0x7F: no character that shows, and CR or LF would end a line.
inline bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A byte that can follow a lead byte: 0x40 to 0x7E, 0x80 to 0xFC. It may look like ASCII
// ('\\' or a letter), which is why text must be scanned character by character.
inline bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The bytes of the character at the start of NUL-terminated text: 2 for a lead byte followed
// by a trail byte, else 1 (a lead byte before the NUL or before a byte that cannot follow it
// is a character by itself). Only a scan from the start of a text knows where characters start.
inline int CharBytes(const char *text) {
    // The second byte is read only behind a lead byte, which is never the NUL.
    return IsLeadByte(static_cast<unsigned char>(text[0])) && IsTrailByte(static_cast<unsigned char>(text[1]))
               ? 2
               : 1;
}

// The same for the character at the start of text[0 .. length - 1], length at least 1.
inline int CharBytes(const char *text, int length) { return length >= 2 ? CharBytes(text) : 1; }

// How a dash reads: the long-vowel mark ー, which the '-' key writes in hiragana mode, its
// half-width form ｰ, which it writes in half-width katakana mode, and the hyphen ‐ and
// horizontal bar ―, which an input method offers when '-' is converted. Behind a digit or a
// letter they stand for '-'; elsewhere they are more often part of a word or a note's
// decoration.
enum DashReading { kDashInWord, kDashAsMinus };

const unsigned char kHalfWidthDash = 0xB0;  // ｰ, the one one-byte dash

// Whether the character at the start of text, of CharBytes bytes, is a dash.
inline bool IsDash(const char *text, int bytes) {
    unsigned char first = static_cast<unsigned char>(text[0]);
    if (bytes == 1) return first == kHalfWidthDash;
    unsigned char second = static_cast<unsigned char>(text[1]);
    return first == 0x81 && second >= 0x5B && second <= 0x5D;  // ー ― ‐
}

// The ASCII character that the two-byte character at the start of text (CharBytes gave 2)
// stands for: its half-width form for a full-width form ('0' to '9', 'a' to 'h', 'A' to 'H',
// 'x', 'X', '(', ')', ',', '.', '-', '_', '~', '*', '+' or ' '), '-' for a dash read as
// kDashAsMinus, and '\0' for every other character.
char HalfWidthForm(const char *text, DashReading dash);

// The ASCII character that the character of bytes bytes (as CharBytes gives) at the start of
// text stands for: a one-byte character is itself, but for ｰ, which reads as the other dashes;
// a two-byte one is its HalfWidthForm.
inline char CharacterMeaning(const char *text, int bytes, DashReading dash) {
    if (bytes == 2) return HalfWidthForm(text, dash);
    if (static_cast<unsigned char>(text[0]) != kHalfWidthDash) return text[0];
    return dash == kDashAsMinus ? '-' : '\0';
}

// Whether the two-byte character at the start of text is ×, a count mark that is no letter.
inline bool IsMultiplicationSign(const char *text) {
    return static_cast<unsigned char>(text[0]) == 0x81 && static_cast<unsigned char>(text[1]) == 0x7E;
}

// What a character stands for in the words around a pattern, which the parser skips: the
// reading notes tell labels and decorations from the language by these.
enum CharacterKind {
    kCharOther,         // punctuation, symbols, spaces and everything else
    kCharLatinLetter,   // a to z and A to Z, of either width
    kCharKana,          // hiragana and katakana, of either width
    kCharLongVowel,     // ー and ｰ: a kana's long vowel right behind kana, a dash elsewhere
    kCharWordSign,      // kanji, 々, Greek and Cyrillic letters, # ＃ №: part of a word or a label
    kCharQuestionMark,  // ? and ？, which a pasted 〜 or − turns into
};

// The kind of a two-byte character at the start of text.
CharacterKind KindOfTwoByteCharacter(const char *text);

// The kind of the character of bytes bytes (as CharBytes gives) at the start of text.
inline CharacterKind KindOfCharacter(const char *text, int bytes) {
    if (bytes == 2) return KindOfTwoByteCharacter(text);
    unsigned char c = static_cast<unsigned char>(*text);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return kCharLatinLetter;
    if (c == kHalfWidthDash) return kCharLongVowel;
    if (c >= 0xA6 && c <= 0xDF) return kCharKana;  // ｦ to ﾟ
    if (c == '#') return kCharWordSign;
    return c == '?' ? kCharQuestionMark : kCharOther;
}

// Whether that character is a lower-case Latin letter of either width.
inline bool IsLowerCaseLatin(const char *text, int bytes) {
    unsigned char first = static_cast<unsigned char>(text[0]);
    if (bytes == 1) return first >= 'a' && first <= 'z';
    unsigned char second = static_cast<unsigned char>(text[1]);
    return first == 0x82 && second >= 0x81 && second <= 0x9A;  // ａ to ｚ
}

// The box whose letter the kana looks like when a or e is typed in a kana mode: あ ア ｱ for a
// (0), え エ ｴ for e (4); -1 for every other character.
int KanaLetterBox(const char *text, int bytes);

// Whether the character counts in words: 回 (times) and 倍 (fold), as in 2回 and 2倍.
bool IsCountWord(const char *text, int bytes);

// Whether the character makes a count word an ordinal: 目, as in 2回目 (the second time).
bool IsOrdinalSuffix(const char *text, int bytes);

// Whether the character is a period of either width, which ends an abbreviation (No.1).
inline bool IsPeriod(const char *text, int bytes) {
    if (bytes == 1) return text[0] == '.';
    return static_cast<unsigned char>(text[0]) == 0x81 && static_cast<unsigned char>(text[1]) == 0x44;  // ．
}
