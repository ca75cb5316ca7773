// vennick-expand's UTF-8 reading against the Unicode standard's table of well-formed byte
// sequences (Table 3-7), row by row, at the edges of each byte's range and just outside them.
// A sequence outside the table is "not UTF-8"; one inside it is read as its code point, and
// refused only when code page 932 lacks that character, with a message of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expand_run.h"

namespace {

// The one line for text that is not UTF-8, after "vennick-expand: " and what was read.
const char kNotUtf8[] = " is not UTF-8; give --cp932 for code page 932 bytes\n";

// The bytes as the pattern after a 1, and as the whole text of the box of a.
struct Reading {
    ToolRun run;
    std::string what;
};

std::vector<Reading> ReadBothWays(const std::string &bytes) {
    std::string pattern = "1 " + bytes;  // apart, so that no reading note follows
    std::string setting = "a=" + bytes;
    return {{Expand({"--", pattern.c_str()}), "the pattern"},
            {Expand({"--set", setting.c_str(), "a"}), "the text of --set a"}};
}

TEST(Utf8WellFormed, EveryRowIsReadFromItsFirstToItsLastSequence) {
    struct Case {
        std::string bytes;
        const char *codePoint;  // as the refusal names it
        bool inCp932;
    };
    const Case cases[] = {
        // U+0000..U+007F: 00..7F (00 ends the text, as in an argument)
        {"\x01", "U+0001", true},
        {"\x7f", "U+007F", true},
        // U+0080..U+07FF: C2..DF 80..BF
        {"\xc2\x80", "U+0080", false},
        {"\xdf\xbf", "U+07FF", false},
        // U+0800..U+0FFF: E0 A0..BF 80..BF
        {"\xe0\xa0\x80", "U+0800", false},
        {"\xe0\xbf\xbf", "U+0FFF", false},
        // U+1000..U+CFFF: E1..EC 80..BF 80..BF
        {"\xe1\x80\x80", "U+1000", false},
        {"\xec\xbf\xbf", "U+CFFF", false},
        // U+D000..U+D7FF: ED 80..9F 80..BF
        {"\xed\x80\x80", "U+D000", false},
        {"\xed\x9f\xbf", "U+D7FF", false},
        // U+E000..U+FFFF: EE..EF 80..BF 80..BF (U+E000 is code page 932's first user-defined one)
        {"\xee\x80\x80", "U+E000", true},
        {"\xef\xbf\xbf", "U+FFFF", false},
        // U+10000..U+3FFFF: F0 90..BF 80..BF 80..BF
        {"\xf0\x90\x80\x80", "U+10000", false},
        {"\xf0\xbf\xbf\xbf", "U+3FFFF", false},
        // U+40000..U+FFFFF: F1..F3 80..BF 80..BF 80..BF
        {"\xf1\x80\x80\x80", "U+40000", false},
        {"\xf3\xbf\xbf\xbf", "U+FFFFF", false},
        // U+100000..U+10FFFF: F4 80..8F 80..BF 80..BF
        {"\xf4\x80\x80\x80", "U+100000", false},
        {"\xf4\x8f\xbf\xbf", "U+10FFFF", false},
    };
    for (const Case &c : cases) {
        for (const Reading &r : ReadBothWays(c.bytes)) {
            if (c.inCp932) {
                EXPECT_EQ(r.run.exitCode, 0) << c.codePoint << " in " << r.what;
                EXPECT_EQ(r.run.err, "") << c.codePoint << " in " << r.what;
            } else {
                EXPECT_EQ(r.run.exitCode, 2) << c.codePoint << " in " << r.what;
                EXPECT_EQ(r.run.err, "vennick-expand: " + r.what + " holds " + c.bytes + " (" + c.codePoint +
                                         "), which code page 932 lacks\n");
            }
        }
    }
}

TEST(Utf8WellFormed, EveryByteJustOutsideARowIsNotUtf8) {
    struct Case {
        std::string bytes;
        const char *why;
    };
    const Case cases[] = {
        // The second byte's narrower ranges after E0, ED, F0 and F4, just outside.
        {"\xe0\x9f\xbf", "E0 9F: an overlong U+07FF"},
        {"\xe0\xc0\x80", "E0 C0"},
        {"\xed\x7f\x80", "ED 7F"},
        {"\xed\xa0\x80", "ED A0: the surrogate U+D800"},
        {"\xf0\x8f\xbf\xbf", "F0 8F: an overlong U+FFFF"},
        {"\xf0\xc0\x80\x80", "F0 C0"},
        {"\xf4\x7f\x80\x80", "F4 7F"},
        {"\xf4\x90\x80\x80", "F4 90: U+110000, past U+10FFFF"},
        // The other second, third and fourth bytes, 80..BF, just outside.
        {"\xc2\x7f", "C2 7F"},
        {"\xdf\xc0", "DF C0"},
        {"\xe1\x7f\x80", "E1 7F"},
        {"\xec\xc0\x80", "EC C0"},
        {"\xe1\x80\x7f", "E1 80 7F"},
        {"\xef\xbf\xc0", "EF BF C0"},
        {"\xf1\x7f\x80\x80", "F1 7F"},
        {"\xf3\xbf\xc0\x80", "F3 BF C0"},
        {"\xf1\x80\x80\x7f", "F1 80 80 7F"},
        {"\xf4\x8f\xbf\xc0", "F4 8F BF C0"},
        // Overlong forms.
        {"\xc0\x80", "C0 80: U+0000"},
        {"\xc0\xaf", "C0 AF: '/'"},
        {"\xc1\xbf", "C1 BF: U+007F"},
        {"\xe0\x80\x80", "E0 80 80: U+0000"},
        {"\xf0\x80\x80\x80", "F0 80 80 80: U+0000"},
        // Surrogates, the first and last of each half.
        {"\xed\xaf\xbf", "U+DBFF"},
        {"\xed\xb0\x80", "U+DC00"},
        {"\xed\xbf\xbf", "U+DFFF"},
        // Past U+10FFFF.
        {"\xf4\xbf\xbf\xbf", "U+13FFFF"},
        {"\xf5\x80\x80\x80", "U+140000"},
        {"\xf7\xbf\xbf\xbf", "U+1FFFFF"},
        {"\xf8\x88\x80\x80\x80", "U+200000 in five bytes"},
        {"\xfc\x84\x80\x80\x80\x80", "U+4000000 in six bytes"},
        // Cut short at the end, and in the middle by a byte that continues nothing or starts anew.
        {"\xc2", "C2 at the end"},
        {"\xe0\xa0", "E0 A0 at the end"},
        {"\xf4\x8f\xbf", "F4 8F BF at the end"},
        {"\xc2\x31", "C2 then a digit"},
        {"\xe1\x80\x31", "E1 80 then a digit"},
        {"\xf1\x80\x80\x31", "F1 80 80 then a digit"},
        {"\xe3\x81\xe3\x81\x82", "E3 81 then a whole あ"},
        // A stray continuation byte: alone, first or last of its range, or one too many.
        {"\x80", "80"},
        {"\xbf", "BF"},
        {"\xc2\xb0\x80", "° and one more 80"},
        {"\xe3\x81\x82\xbf", "あ and one more BF"},
        // Bytes that start no sequence: C0, C1, F5 to FF.
        {"\xc0", "C0"},
        {"\xc1", "C1"},
        {"\xf5", "F5"},
        {"\xf8", "F8"},
        {"\xfe", "FE"},
        {"\xff", "FF"},
    };
    for (const Case &c : cases) {
        for (const Reading &r : ReadBothWays(c.bytes)) {
            EXPECT_EQ(r.run.exitCode, 2) << c.why << " in " << r.what;
            EXPECT_EQ(r.run.out, "") << c.why << " in " << r.what;
            EXPECT_EQ(r.run.err, "vennick-expand: " + r.what + kNotUtf8) << c.why;
        }
    }
    // Cut short at the end of standard input, which ends a text as its end of file does.
    ToolRun piped = Expand({"-"}, "1\xe1\x80");
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_EQ(piped.err, std::string("vennick-expand: the pattern") + kNotUtf8);
}

// The lowest bytes that the table lets follow first, or three continuation bytes where no row
// starts with first.
std::string LowestTail(int first) {
    if (first < 0x80) return "";
    if (first >= 0xc2 && first <= 0xdf) return "\x80";
    if (first == 0xe0) return "\xa0\x80";
    if (first >= 0xe1 && first <= 0xef) return "\x80\x80";
    if (first == 0xf0) return "\x90\x80\x80";
    return "\x80\x80\x80";
}

// Every first byte: the table's rows start with 00 to 7F and C2 to F4, and nothing else.
TEST(Utf8WellFormed, OnlyTheTablesFirstBytesStartASequence) {
    for (int first = 0x01; first <= 0xff; ++first) {
        bool wellFormed = first < 0x80 || (first >= 0xc2 && first <= 0xf4);
        std::string pattern = "1" + std::string(1, char(first)) + LowestTail(first);
        ToolRun run = Expand({"--", pattern.c_str()});
        bool notUtf8 = run.err == std::string("vennick-expand: the pattern") + kNotUtf8;
        EXPECT_EQ(notUtf8, !wellFormed) << std::hex << first << ": " << run.err;
        if (wellFormed)
            EXPECT_TRUE(run.exitCode == 0 || run.err.find(" (U+") != std::string::npos) << run.err;
    }
}

}  // namespace
