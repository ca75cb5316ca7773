// The pattern language's table: what each byte of a pattern stands for, a full-width character
// counting as its half-width form. The parser acts on these classes and the reading notes read
// them back; neither tests bytes of its own.
#pragma once

enum ByteClass : unsigned char {
    kByteEnd,        // NUL: the pattern ends
    kByteDigit,      // 0 to 9: part of a number
    kByteSpace,      // ' ': nothing
    kByteOpen,       // '(': a group starts
    kByteClose,      // ')': a group ends
    kByteCountMark,  // '*', 'x', 'X': the next number is a count
    kByteSeparator,  // ',', '.': ends a group's claim on a count, cancels a range mark
    kByteRangeMark,  // '-', '_', '~': the next number ends a range
    kByteLetter,     // 'a' to 'h', 'A' to 'H': a number box's value
    kByteOther,      // every other byte: skipped
};

// The digits, tested on their own too: every byte of a number is one, so the scan asks first.
constexpr bool IsDigitByte(unsigned char b) { return b >= '0' && b <= '9'; }

constexpr ByteClass ClassOfByte(unsigned char b) {
    switch (b) {
    case '\0':
        return kByteEnd;
    case ' ':
        return kByteSpace;
    case '(':
        return kByteOpen;
    case ')':
        return kByteClose;
    case '*':
    case 'x':
    case 'X':
        return kByteCountMark;
    case ',':
    case '.':
        return kByteSeparator;
    case '-':
    case '_':
    case '~':
        return kByteRangeMark;
    default:
        if (IsDigitByte(b)) return kByteDigit;
        if ((b >= 'a' && b <= 'h') || (b >= 'A' && b <= 'H')) return kByteLetter;
        return kByteOther;
    }
}

// The table as an array, so that the parser looks a byte up once.
struct ByteTable {
    ByteClass of[256];
};

constexpr ByteTable MakeByteTable() {
    ByteTable table = {};
    for (int b = 0; b < 256; ++b) table.of[b] = ClassOfByte(static_cast<unsigned char>(b));
    return table;
}

inline constexpr ByteTable kByteTable = MakeByteTable();

inline ByteClass ClassOf(unsigned char b) { return kByteTable.of[b]; }

// The number box of a letter byte (kByteLetter), 0 for a and A.
inline int LetterBox(unsigned char b) { return b >= 'a' ? b - 'a' : b - 'A'; }
