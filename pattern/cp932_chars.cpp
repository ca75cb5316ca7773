/*
 * Compares a character's bytes with fixed code page 932 values to find the ASCII character it
 * stands for, its kind among words, or a match with a few single kana and kanji. Nothing is kept
 * between calls. HalfWidthForm and KindOfTwoByteCharacter read the second byte unasked, so they
 * need a character that CharBytes counted as 2; the others take the size and check it.
 */
#include "cp932_chars.h"

// '\0' means no counterpart here, although ClassOf would sort that value as the end of the
// pattern.
char HalfWidthForm(const char *text, DashReading dash) {
    unsigned char lead = static_cast<unsigned char>(text[0]);
    unsigned char trail = static_cast<unsigned char>(text[1]);
    if (lead == 0x82) {
        // The digits run in one block: trail 0x52 is three past 0x4F and gives '3'.
        if (trail >= 0x4F && trail <= 0x58) return char('0' + (trail - 0x4F));  // ０ to ９
        if (trail >= 0x60 && trail <= 0x67) return char('A' + (trail - 0x60));  // Ａ to Ｈ
        if (trail >= 0x81 && trail <= 0x88) return char('a' + (trail - 0x81));  // ａ to ｈ
        if (trail == 0x77) return 'X';                                          // Ｘ
        if (trail == 0x98) return 'x';                                          // ｘ
        return '\0';
    }
    if (lead != 0x81) return '\0';
    switch (trail) {
    case 0x40:
        return ' ';  // the ideographic space
    case 0x41:
        return ',';  // 、
    case 0x42:
        return '.';  // 。
    case 0x43:
        return ',';  // ，
    case 0x44:
        return '.';  // ．
    case 0x51:
        return '_';  // ＿
    case 0x5B:       // ー
    case 0x5C:       // ―
    case 0x5D:       // ‐
        // Read inside a word these three give '\0', so the ー of a kana word makes no range; －
        // below is '-' under either reading.
        return dash == kDashAsMinus ? '-' : '\0';
    case 0x60:
        return '~';  // ～
    case 0x69:
        return '(';  // （
    case 0x6A:
        return ')';  // ）
    case 0x7B:
        return '+';  // ＋
    case 0x7C:
        return '-';  // －
    case 0x7E:
        return 'x';  // ×
    case 0x96:
        return '*';  // ＊
    default:
        return '\0';
    }
}

namespace {

// The size is tested first, so a one-byte character is refused before its second byte is read.
bool IsTwoByte(const char *text, int bytes, unsigned char lead, unsigned char trail) {
    return bytes == 2 && static_cast<unsigned char>(text[0]) == lead &&
           static_cast<unsigned char>(text[1]) == trail;
}

}  // namespace

CharacterKind KindOfTwoByteCharacter(const char *text) {
    unsigned char lead = static_cast<unsigned char>(text[0]);
    unsigned char trail = static_cast<unsigned char>(text[1]);
    // Must come before the test for 0xEB and above, which would otherwise claim 0xED, 0xEE and
    // 0xFA upward as kCharOther.
    bool kanji = (lead >= 0x88 && lead <= 0xEA) || lead == 0xED || lead == 0xEE || lead >= 0xFA;
    if (kanji) return kCharWordSign;
    if (lead >= 0xEB) return kCharOther;  // the rows left free, and those of characters a user defines
    switch (lead) {
    case 0x81:
        if (trail == 0x5B) return kCharLongVowel;                  // ー
        if (trail >= 0x52 && trail <= 0x55) return kCharKana;      // ヽ ヾ ゝ ゞ
        if (trail == 0x58 || trail == 0x94) return kCharWordSign;  // 々 ＃
        return trail == 0x48 ? kCharQuestionMark : kCharOther;     // ？
    case 0x82:
        // The whole alphabet counts here, so Ｉ is a Latin letter though HalfWidthForm gives '\0'
        // for it.
        if ((trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A)) return kCharLatinLetter;
        return trail >= 0x9F && trail <= 0xF1 ? kCharKana : kCharOther;  // ぁ to ん
    case 0x83:
        if (trail >= 0x40 && trail <= 0x96) return kCharKana;                // ァ to ヶ
        return trail >= 0x9F && trail <= 0xD6 ? kCharWordSign : kCharOther;  // Greek
    case 0x84:
        return trail >= 0x40 && trail <= 0x91 ? kCharWordSign : kCharOther;  // Cyrillic
    case 0x87:
        return trail == 0x82 ? kCharWordSign : kCharOther;  // №
    default:
        return kCharOther;
    }
}

int KanaLetterBox(const char *text, int bytes) {
    unsigned char lead = static_cast<unsigned char>(text[0]);
    if (bytes == 1) return lead == 0xB1 ? 0 : lead == 0xB4 ? 4 : -1;                         // ｱ ｴ
    // Only full-size kana match: small ぁ (0x82 0x9F) is kCharKana but gives -1.
    if (IsTwoByte(text, bytes, 0x82, 0xA0) || IsTwoByte(text, bytes, 0x83, 0x41)) return 0;  // あ ア
    if (IsTwoByte(text, bytes, 0x82, 0xA6) || IsTwoByte(text, bytes, 0x83, 0x47)) return 4;  // え エ
    return -1;
}

bool IsCountWord(const char *text, int bytes) {
    return IsTwoByte(text, bytes, 0x89, 0xF1) || IsTwoByte(text, bytes, 0x94, 0x7B);  // 回 倍
}

bool IsOrdinalSuffix(const char *text, int bytes) { return IsTwoByte(text, bytes, 0x96, 0xDA); }  // 目
