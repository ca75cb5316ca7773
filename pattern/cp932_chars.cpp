#include "cp932_chars.h"

char HalfWidthForm(const char *text, DashReading dash) {
    unsigned char lead = static_cast<unsigned char>(text[0]);
    unsigned char trail = static_cast<unsigned char>(text[1]);
    if (lead == 0x82) {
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
