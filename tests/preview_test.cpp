#include "panel/preview_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "commands/add_plan.h"
#include "cp932.h"
#include "panel/decimal_text.h"
#include "pattern/number_box.h"

namespace {

VariableValues ValuesWithA(int32_t a) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;
    values.value[0] = a;
    return values;
}

std::string Preview(const char *pattern, int32_t a, int clip, PreviewNotice notice, PreviewLayout layout) {
    static char text[kPreviewTextBytes];
    VariableValues values = ValuesWithA(a);
    int length = BuildPreview(pattern, &values, clip, notice, layout, text);
    EXPECT_EQ(size_t(length), std::string(text).size());
    return std::string(text, size_t(length));
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

std::string WithCrLf(const std::string &text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

const PreviewNotice kNone = {kNoNotice, 0};

// Every character as wide as its bytes: a line of so many columns holds so many bytes.
PreviewLayout Cells(int columns, int lines) { return PreviewLayout{columns, lines, 1, 1, 2}; }

TEST(PreviewText, SaysWhatTheAddButtonWouldDo) {
    struct Case {
        const char *what;
        const char *pattern;
        int32_t a;
        int clip;
        PreviewNotice notice;
        PreviewLayout layout;
        const char *expected;  // UTF-8, a line break for each CR LF
    };
    // clang-format off
    const Case cases[] = {
        {"the road of one command", "(1-3)x2,a2", 5, 100, kNone, Cells(60, 3),
         "8フレームを追加。クリップ100フレーム。\n1 2 3 1 2 3 5 5"},
        {"items that name no frame", "0,1,101,150,5,a", -2, 100, kNone, Cells(60, 3),
         "3フレームを追加。クリップ100フレーム。\nスキップ3項目（最初は0）。\n1 101 5"},
        {"nothing to append", "0", 1, 100, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ100フレーム。\nスキップ1項目（最初は0）。"},
        {"an empty pattern", "", 1, 100, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ100フレーム。"},
        {"no clip open", "1-3", 1, kClipNotOpen, kNone, Cells(60, 3),
         "クリップが開かれていません（ボタンは何もしません）。\n展開3項目。\n1 2 3"},
        {"no clip known yet", "\x97\xe1 1,3,5-10", 1, kClipUnknown, kNone, Cells(60, 3),
         "クリップ未確認。展開8項目。\n1 3 5 6 7 8 9 10"},
        {"the expansion alone, negative numbers too", "a-2", -3, kClipUnknown, kNone, Cells(60, 3),
         "クリップ未確認。展開6項目。\n-3 -2 -1 0 1 2"},
        {"the list stopped at 10000 items, cut on the last line", "1x20000", 1, 1, kNone, Cells(40, 4),
         "10000フレームを追加。\n展開は10000項目で打ち切り。\nクリップ1フレーム。\n"
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 …"},
        {"a list cut across lines of its own", "1-30", 1, 100, kNone, Cells(24, 4),
         "30フレームを追加。\nクリップ100フレーム。\n1 2 3 4 5 6 7 8 9 10 11\n12 13 14 15 16 17 18 …"},
        {"no line left for the numbers", "1-100", 1, 100, kNone, Cells(30, 2),
         "100フレームを追加。\nクリップ100フレーム。 …"},
        {"phrases wider than a line, cut between characters", "5", 1, 100, kNone, Cells(10, 4),
         "1フレーム\nを追加。ク\nリップ100\nフレーム。"},
        {"spaces narrower than digits", "1-20", 1, kClipUnknown, kNone, PreviewLayout{40, 3, 2, 1, 4},
         "クリップ未確認。\n展開20項目。\n1 2 3 4 5 6 7 8 9 10 …"},
        {"the selection was not inside the clip", "1", 1, 10, {kNoticeSelectionOutsideClip, 0}, Cells(80, 3),
         "選択範囲がクリップ内にないため、a、bはそのままです。1フレームを追加。\nクリップ10フレーム。\n1"},
        {"the selection's end had six digits", "", 1, 200000, {kNoticeSelectionTooLong, 123456}, Cells(80, 3),
         "選択範囲の終わり123456は5桁を超えるため、a、bはそのままです。\n"
         "追加なし（ボタンは何もしません）。クリップ200000フレーム。"},
        {"a layout too small for one character", "1", 1, kClipUnknown, kNone, Cells(0, 0), ""},
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string text = Preview(c.pattern, c.a, c.clip, c.notice, c.layout);
        EXPECT_EQ(Utf8(text), WithCrLf(c.expected)) << c.what;
        EXPECT_LE(int(Lines(text).size()), c.layout.lines > 0 ? c.layout.lines : 1) << c.what;
    }
}

// Random patterns, clips and layouts: the lines stay within the layout, the text stays code
// page 932, the numbers listed are the first of what the add command would append, in order,
// and the ellipsis shows exactly when some are left out.
TEST(PreviewText, ListsAPrefixOfThePlanWithinTheLayout) {
    std::mt19937 random(7);
    const std::string alphabet = "0123456789()-x,a \x83\x5c";
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string more = Cp932("…");
    for (int round = 0; round < 2000; ++round) {
        std::string pattern;
        for (int i = Pick(0, 30); i > 0; --i) pattern += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
        int clip = Pick(-2, 60);
        PreviewLayout layout = Cells(Pick(12, 100), Pick(1, 5));
        VariableValues values = ValuesWithA(Pick(-5, 99));
        static char text[kPreviewTextBytes];
        BuildPreview(pattern.c_str(), &values, clip, kNone, layout, text);

        std::vector<std::string> lines = Lines(text);
        ASSERT_LE(int(lines.size()), layout.lines) << pattern;
        for (const std::string &line : lines) ASSERT_LE(int(line.size()), layout.lineWidth) << pattern;
        ASSERT_NE(Utf8(text), "<not convertible>") << pattern;

        static AddPlan plan;
        if (clip >= 0) {
            PlanAddPattern(pattern.c_str(), &values, clip, &plan);
        } else {
            PlanExpansionOnly(pattern.c_str(), &values, &plan);
        }
        // The numbers stand on the last lines, which hold nothing but numbers, spaces and the
        // ellipsis; every line of the summary has Japanese text.
        auto IsListLine = [&](std::string line) {
            if (line.size() >= more.size() && line.compare(line.size() - more.size(), more.size(), more) == 0)
                line.resize(line.size() - more.size());
            return !line.empty() && line.find_first_not_of("0123456789- ") == std::string::npos;
        };
        size_t firstListLine = lines.size();
        while (firstListLine > 0 && IsListLine(lines[firstListLine - 1])) --firstListLine;
        bool inList = firstListLine < lines.size();
        std::vector<int> listed;
        bool cut = false;
        for (size_t i = firstListLine; i < lines.size(); ++i) {
            const std::string &line = lines[i];
            size_t start = 0;
            while (start < line.size()) {
                size_t end = line.find(' ', start);
                if (end == std::string::npos) end = line.size();
                std::string word = line.substr(start, end - start);
                if (word == more) {
                    cut = true;
                } else {
                    listed.push_back(std::stoi(word));
                }
                start = end + 1;
            }
        }
        ASSERT_LE(listed.size(), size_t(plan.items.count)) << pattern;
        for (size_t i = 0; i < listed.size(); ++i) ASSERT_EQ(listed[i], plan.items.numbers[i]) << pattern;
        if (inList) ASSERT_EQ(cut, listed.size() < size_t(plan.items.count)) << pattern;
    }
}

TEST(DecimalText, WritesEveryIntegerInAsciiDigits) {
    const int32_t values[] = {0, 7, -1, 10, 123456, 99999, INT32_MAX, INT32_MIN};
    for (int32_t value : values) {
        char text[kDecimalBytes];
        int length = WriteDecimal(value, text);
        EXPECT_EQ(std::string(text), std::to_string(value));
        EXPECT_EQ(size_t(length), std::to_string(value).size());
    }
}

TEST(DecimalText, TheLargestBoxNumberReadsBackAndOneMoreDoesNot) {
    char text[kDecimalBytes];
    WriteDecimal(kLargestBoxNumber, text);
    EXPECT_EQ(NumberBoxValue(text), kLargestBoxNumber);
    WriteDecimal(kLargestBoxNumber + 1, text);
    EXPECT_NE(NumberBoxValue(text), kLargestBoxNumber + 1);
}

}  // namespace
