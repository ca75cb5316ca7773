/*
 * Checks the preview text against hand-written expectations, then the decimal writer that numbers
 * go through. Each row of a table goes through Preview, which sets a, turns the pattern into code
 * page 932 and has BuildPreview fill a buffer; the result is turned back into UTF-8 and compared
 * whole, so wording, line breaks and ellipses all count. The other two tests call WriteDecimal
 * directly, one against std::to_string, the other by reading its output back with NumberBoxValue.
 */
#include "panel/preview_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "commands/add_plan.h"
#include "cp932.h"
#include "notes/bounded_text.h"
#include "panel/note_phrase.h"
#include "pattern/cp932_chars.h"
#include "preview_lines.h"
#include "pattern/number_box.h"

namespace {

// The preview of pattern, written in UTF-8 here and read as the panel receives it.
std::string Preview(const char *pattern, int32_t a, int clip, PreviewNotice notice, PreviewLayout layout) {
    // Shared by every call and overwritten by the next, so the text leaves this function as a
    // copy.
    static char text[kPreviewTextBytes];
    VariableValues values = ValuesWithA(a);
    // The converted pattern is a temporary that lives until the end of this statement; its pointer
    // must not be kept beyond the call.
    int length = BuildPreview(Cp932(pattern).c_str(), &values, clip, notice, layout, text);
    // The returned length counts bytes without the terminating zero, and no zero may stand inside
    // the text, or the string built from the bare buffer would be shorter.
    EXPECT_EQ(size_t(length), std::string(text).size());
    return std::string(text, size_t(length));
}

// Lets the table write a plain line break where the preview has CR LF. The input must hold no CR
// of its own, as "\r\n" would come out as "\r\r\n".
std::string WithCrLf(const std::string &text) {
    std::string out;
    // Both branches are made strings because a literal and a char share no type that += could
    // append as text.
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The number only matters to a notice that shows one, so it is 0 here.
const PreviewNotice kNone = {kNoNotice, 0};

// Every character as wide as its bytes: a line of so many columns holds so many bytes.
PreviewLayout Cells(int columns, int lines) { return PreviewLayout{columns, lines, 1, 1, 2}; }

// Runs the table row by row. The row "1-30" in 24 columns and 4 lines shows how numbers break: 1
// to 11 take 23 columns and " 12" would need 26, so 12 starts the last line. There, 12 to 18 take
// 20 columns; 19 would still fit with 23, but not with the 3 columns kept for " …", so the list
// stops at 18.
TEST(PreviewText, SaysWhatTheAddButtonWouldDo) {
    struct Case {
        // Printed when a check fails, since all rows share the same checks.
        const char *what;
        const char *pattern;
        // The other boxes stay empty and count as 1. With a = 5, "(1-3)x2,a2" gives 1 2 3 1 2 3 5
        // 5, the 8 frames of the first row.
        int32_t a;
        // A frame count, or kClipNotOpen or kClipUnknown, where the numbers are listed without
        // skipping. In a clip of 100, 0 and 150 are skipped, but 101 is kept once 1 has been added
        // before it, as it then names that copy.
        int clip;
        PreviewNotice notice;
        // Line width, number of lines, then the widths of a narrow character, a space and a wide
        // character. With {20, 4, 1, 19, 2} a digit and a space fill the line, so 1 and 2 stand on
        // separate lines.
        PreviewLayout layout;
        // The order is notice, summary, reading note, numbers. A lone "…" stands where not even
        // the next number fits a line of its own.
        const char *expected;  // UTF-8, a line break for each CR LF
    };
    // clang-format off
    const Case cases[] = {
        {"the road of one command", "(1-3)x2,a2", 5, 100, kNone, Cells(60, 3),
         "8フレームを追加。クリップ100フレーム。\n1 2 3 1 2 3 5 5"},
        {"items that name no frame", "0,1,99,150,5,a", -2, 100, kNone, Cells(60, 3),
         "3フレームを追加。クリップ100フレーム。\nスキップ3個（最初は0）。\n1 99 5"},
        {"an item past the clip, which names a copy of this click", "0,1,101,150,5,a", -2, 100, kNone,
         Cells(60, 5),
         "3フレームを追加。クリップ100フレーム。\nスキップ3個（最初は0）。\n"
         "※101 はクリップの終わりより後ろで、同じ追加で先に作るコピ…\n1 101 5"},
        {"nothing to append", "0", 1, 100, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ100フレーム。\nスキップ1個（最初は0）。"},
        {"an empty clip", "1,a", 1, 0, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ0フレーム。\nスキップ2個（最初は1）。"},
        {"an empty pattern", "", 1, 100, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ100フレーム。"},
        {"no clip open", "1-3", 1, kClipNotOpen, kNone, Cells(60, 3),
         "クリップが開かれていません（ボタンは何もしません）。\n番号3個。\n1 2 3"},
        {"no clip known yet", "例 1,3,5-10", 1, kClipUnknown, kNone, Cells(60, 3),
         "クリップ未確認。番号8個。\n1 3 5 6 7 8 9 10"},
        {"the expansion alone, negative numbers too", "a-2", -3, kClipUnknown, kNone, Cells(60, 3),
         "クリップ未確認。番号6個。\n-3 -2 -1 0 1 2"},
        {"the list stopped at 10000 items, cut on the last line", "1x20000", 1, 1, kNone, Cells(40, 4),
         "10000フレームを追加。\n番号は10000個で打ち切り。\nクリップ1フレーム。\n"
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 …"},
        {"a list cut across lines of its own", "1-30", 1, 100, kNone, Cells(24, 4),
         "30フレームを追加。\nクリップ100フレーム。\n1 2 3 4 5 6 7 8 9 10 11\n12 13 14 15 16 17 18 …"},
        {"no line left for the numbers", "1-100", 1, 100, kNone, Cells(30, 2),
         "100フレームを追加。\nクリップ100フレーム。 …"},
        {"phrases wider than a line, cut between characters", "5", 1, 100, kNone, Cells(10, 4),
         "1フレーム\nを追加。ク\nリップ100\nフレーム。"},
        {"spaces narrower than digits", "1-20", 1, kClipUnknown, kNone, PreviewLayout{40, 3, 2, 1, 4},
         "クリップ未確認。\n番号20個。\n1 2 3 4 5 6 7 8 9 10 …"},
        {"the selection was not inside the clip", "1", 1, 10, {kNoticeSelectionOutsideClip, 0}, Cells(80, 3),
         "選択範囲がクリップ内にないため、a、bはそのままです。1フレームを追加。\nクリップ10フレーム。\n1"},
        {"the selection's end had six digits", "", 1, 200000, {kNoticeSelectionTooLong, 123456}, Cells(80, 3),
         "選択範囲の終わり123456は5桁を超えるため、a、bはそのままです。\n"
         "追加なし（ボタンは何もしません）。クリップ200000フレーム。"},
        {"a layout too small for one character", "1", 1, kClipUnknown, kNone, Cells(0, 0), ""},
        {"lines narrower than one character", "1", 1, kClipUnknown, kNone, Cells(1, 3), ""},
        {"numbers exactly as wide as a line", "10-11", 1, kClipUnknown, kNone, PreviewLayout{40, 4, 20, 1, 2},
         "クリップ未確認。\n番号2個。\n10\n11"},
        {"a space as wide as the rest of a line", "1-2", 1, kClipUnknown, kNone, PreviewLayout{20, 4, 1, 19, 2},
         "クリップ未確認。\n番号2個。\n1\n2"},
        {"a number wider than a line", "100-101", 1, kClipUnknown, kNone, PreviewLayout{40, 3, 20, 1, 2},
         "クリップ未確認。\n番号2個。\n…"},
        {"a number wider than a line, a line to spare", "100-101", 1, kClipUnknown, kNone,
         PreviewLayout{40, 4, 20, 1, 2}, "クリップ未確認。\n番号2個。\n…"},
        {"a number wider than a line after one that fits", "1,100", 1, kClipUnknown, kNone,
         PreviewLayout{40, 4, 20, 1, 2}, "クリップ未確認。\n番号2個。\n1\n…"},
        {"a list cut behind a number one unit wide", "1-3", 1, kClipUnknown, kNone, PreviewLayout{20, 3, 1, 10, 2},
         "クリップ未確認。\n番号3個。\n1 …"},
        {"a phrase exactly as wide as a line starts one", "5", 1, 100, kNone, Cells(21, 3),
         "1フレームを追加。\nクリップ100フレーム。\n5"},
        {"widths below the least taken as the least", "1", 1, kClipUnknown, kNone, PreviewLayout{60, 3, 0, 0, 0},
         "クリップ未確認。番号1個。\n1"},
        {"no width, not even for a digit", "1", 1, 100, kNone, Cells(0, 3), ""},
        {"a reading note between the summary and the numbers", "ED 100-120", 1, 100, kNone, Cells(60, 5),
         "220フレームを追加。クリップ100フレーム。\n※ED の英字を、数値欄 e、d の値として読みます（見出しなら ED\n"
         " を消します）（ほか1件）。\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 …"},
        {"how many notes follow the first", "ED 1,ED 2", 1, 100, kNone, Cells(100, 3),
         "5フレームを追加。クリップ100フレーム。\n"
         "※ED の英字を、数値欄 e、d の値として読みます（見出しなら ED を消します）（ほか1件）。\n1 1 1 1 1"},
        {"a note on the last line", "a,5", 7, 100, kNone, Cells(100, 2),
         "5フレームを追加。クリップ100フレーム。\n※5 を a の回数として読みます（フレーム番号なら a1,5 と書きます）。 …"},
        {"a note cut short, never the summary", "a,5", 7, 100, kNone, Cells(40, 2),
         "5フレームを追加。クリップ100フレーム。\n※5 を a の回数として読みます（フレー…"},
        {"the first note of the text, where notes of two kinds stand", "100-103 ED", 1, 100, kNone, Cells(120, 3),
         "6フレームを追加。クリップ100フレーム。\n"
         "※101 はクリップの終わりより後ろで、同じ追加で先に作るコピーを指します（その絵は 100 です）（ほか1件）。\n"
         "100 101 102 103 1 1"},
        {"a count behind a range, the range named as typed", "41-45x2", 1, 100, kNone, Cells(100, 3),
         "6フレームを追加。クリップ100フレーム。\n"
         "※x2 は範囲 41-45 の最後の 45 だけを繰り返します（範囲ごと繰り返すなら (41-45)x2 と書きます）。\n"
         "41 42 43 44 45 45"},
        {"no line left for a note", "a,5", 7, 100, kNone, Cells(41, 1), "5フレームを追加。クリップ100フレーム。 …"},
        {"a note on two lines, the last cut where 「…」 just fills it", "a,5", 7, 100, kNone, Cells(40, 3),
         "5フレームを追加。クリップ100フレーム。\n※5 を a の回数として読みます（フレーム\n"
         "番号なら a1,5 と書きます）。 …"},
        {"a note cut before a digit wider than 「…」, which ends it once", "a,5", 7, kClipUnknown, kNone,
         PreviewLayout{27, 3, 10, 1, 2}, "クリップ未確認。\n番号5個。\n※5 を …"},
        {"a space wider than a line cuts a note, whose rows leave two for the numbers", "a,5", 7, 100, kNone,
         PreviewLayout{40, 4, 1, 50, 2}, "5フレームを追加。クリップ100フレーム。\n※5…\n7\n…"},
        {"a long note cut where it would leave the numbers one row", "1-10を2回", 1, 100, kNone, Cells(30, 6),
         "11フレームを追加。\nクリップ100フレーム。\n※2回 の 2 を、フレーム番号と\nして読みます（範囲ごと繰り返…\n"
         "1 2 3 4 5 6 7 8 9 10 2"},
        {"a long note leaves a single number its rows too", "あ3", 1, 100, kNone, Cells(30, 5),
         "1フレームを追加。\nクリップ100フレーム。\n※あ は英字の a ではなく、読…\n3"},
        {"a long note on the only lines left, the numbers after it none", "1-10を2回", 1, 100, kNone, Cells(30, 4),
         "11フレームを追加。\nクリップ100フレーム。\n※2回 の 2 を、フレーム番号と\nして読みます（範囲ごと繰り返…"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The layout is passed unchanged, zero sizes included, so those rows also check that
        // BuildPreview copes with them and gives an empty text.
        std::string text = Preview(c.pattern, c.a, c.clip, c.notice, c.layout);
        EXPECT_EQ(Utf8(text), WithCrLf(c.expected)) << c.what;
        // Lines returns one empty line even for an empty text, so a layout of 0 lines is allowed
        // 1.
        EXPECT_LE(int(Lines(text).size()), c.layout.lines > 0 ? c.layout.lines : 1) << c.what;
    }
}

// The values cover zero, both signs, a step in the number of digits and both ends of the range.
// INT32_MIN matters most: its magnitude does not fit an int32_t, so negating it first would
// overflow.
TEST(DecimalText, WritesEveryIntegerInAsciiDigits) {
    const int32_t values[] = {0, 7, -1, 10, 123456, 99999, INT32_MAX, INT32_MIN};
    for (int32_t value : values) {
        // Has to hold the longest case, "-2147483648", which is 11 characters and the terminating
        // zero.
        char text[kDecimalBytes];
        int length = WriteDecimal(value, text);
        EXPECT_EQ(std::string(text), std::to_string(value));
        EXPECT_EQ(size_t(length), std::to_string(value).size());
    }
}

// Ties the writer to the box reader at the limit, so that a change to either one alone shows up
// here.
TEST(DecimalText, TheLargestBoxNumberReadsBackAndOneMoreDoesNot) {
    char text[kDecimalBytes];
    WriteDecimal(kLargestBoxNumber, text);
    EXPECT_EQ(NumberBoxValue(text), kLargestBoxNumber);
    WriteDecimal(kLargestBoxNumber + 1, text);
    // Asks only that the number is not read as itself; what NumberBoxValue returns instead is left
    // open.
    EXPECT_NE(NumberBoxValue(text), kLargestBoxNumber + 1);
}

}  // namespace
