#include "panel/preview_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "commands/add_plan.h"
#include "cp932.h"
#include "panel/decimal_text.h"
#include "panel/note_phrase.h"
#include "pattern/cp932_chars.h"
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
         "3フレームを追加。クリップ100フレーム。\nスキップ3個（最初は0）。\n1 101 5"},
        {"nothing to append", "0", 1, 100, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ100フレーム。\nスキップ1個（最初は0）。"},
        {"an empty clip", "1,a", 1, 0, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ0フレーム。\nスキップ2個（最初は1）。"},
        {"an empty pattern", "", 1, 100, kNone, Cells(60, 3),
         "追加なし（ボタンは何もしません）。クリップ100フレーム。"},
        {"no clip open", "1-3", 1, kClipNotOpen, kNone, Cells(60, 3),
         "クリップが開かれていません（ボタンは何もしません）。\n番号3個。\n1 2 3"},
        {"no clip known yet", "\x97\xe1 1,3,5-10", 1, kClipUnknown, kNone, Cells(60, 3),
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
        {"a reading note between the summary and the numbers, and how many more", "ED 100-120", 1, 100, kNone,
         Cells(60, 3),
         "220フレームを追加。クリップ100フレーム。\n※ED の E と D は数値欄 e、d の値として読みます（ほか1件）。\n"
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 …"},
        {"a note on the last line", "a,5", 7, 100, kNone, Cells(100, 2),
         "5フレームを追加。クリップ100フレーム。\n"
         "※5 は a の回数として読みます。フレーム番号にするなら a1,5 のように先に回数を書きます。 …"},
        {"a note cut short, never the summary", "a,5", 7, 100, kNone, Cells(40, 2),
         "5フレームを追加。クリップ100フレーム。\n※5 は a の回数として読みます。フレー…"},
        {"a count behind a range, the range named as typed", "41-45x2", 1, 100, kNone, Cells(100, 3),
         "6フレームを追加。クリップ100フレーム。\n"
         "※x2 は範囲 41-45 の最後の 45 だけを繰り返します（範囲ごとなら (41-45)x2）。\n41 42 43 44 45 45"},
        {"no line left for a note", "a,5", 7, 100, kNone, Cells(41, 1), "5フレームを追加。クリップ100フレーム。 …"},
        {"a note on two lines, cut where 「…」 just fills the last", "a,5", 7, 100, kNone, Cells(40, 3),
         "5フレームを追加。クリップ100フレーム。\n※5 は a の回数として読みます。フレーム\n"
         "番号にするなら a1,5 のように先に回数を…"},
        {"a note cut before a digit wider than 「…」, which ends it once", "a,5", 7, kClipUnknown, kNone,
         PreviewLayout{27, 3, 10, 1, 2}, "クリップ未確認。\n番号5個。\n※5 は …"},
        {"a space wider than a line cuts a note, lines to spare", "a,5", 7, 100, kNone,
         PreviewLayout{40, 4, 1, 50, 2}, "5フレームを追加。クリップ100フレーム。\n※5\n…"},
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string text = Preview(c.pattern, c.a, c.clip, c.notice, c.layout);
        EXPECT_EQ(Utf8(text), WithCrLf(c.expected)) << c.what;
        EXPECT_LE(int(Lines(text).size()), c.layout.lines > 0 ? c.layout.lines : 1) << c.what;
    }
}

// The characters of code page 932 text, in order.
std::vector<std::string> Characters(const std::string &text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size(); i += characters.back().size())
        characters.push_back(text.substr(i, size_t(CharBytes(text.data() + i, int(text.size() - i)))));
    return characters;
}

// How wide the layout takes text to be.
int Width(const PreviewLayout &layout, const std::string &text) {
    int width = 0;
    for (const std::string &c : Characters(text))
        width += c.size() == 2 ? layout.wideWidth : c == " " ? layout.spaceWidth : layout.narrowWidth;
    return width;
}

// The first reading note's phrase with its full stop, as the preview shows it; "" for none.
std::string NotePhrase(const char *pattern, const VariableValues &values) {
    static FrameList list;
    ReadingNote first;
    ReadingNotes notes = {&first, 1, 0, 0};
    ParsePatternNoting(pattern, &values, list.numbers, &list.count, &notes);
    if (notes.kept == 0) return "";
    char phrase[kNotePhraseBytes];
    WriteNotePhrase(pattern, first, notes.total - 1, phrase);
    return phrase + Cp932("。");
}

// The notice and the summary on one line, as a layout with room for all of them lays them out.
std::string SummaryLine(const char *pattern, const VariableValues &values, int clip, PreviewNotice notice) {
    static char text[kPreviewTextBytes];
    BuildPreview(pattern, &values, clip, notice, PreviewLayout{1000, 2, 1, 1, 2}, text);
    return Lines(text)[0];
}

// Random patterns, clips, notices and layouts with random character widths. Every line fits the
// layout's width, and a line ends only where what follows would not fit: the next phrase, the
// next number, or, in a phrase wider than a line, the next character. The text stays code page
// 932; the numbers listed are the first of what the add command would append, in order; the
// ellipsis shows exactly when some are left out, where the next number would not fit beside
// the room kept for " …".
TEST(PreviewText, ListsAPrefixOfThePlanWithinTheLayout) {
    std::mt19937 random(7);
    const std::string alphabet =
        "0123456789()-x,a \x83\x5c"
        "E?\x81\x5b";
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string more = Cp932(" …");
    const std::string fullStop = Cp932("。");
    for (int round = 0; round < 3000; ++round) {
        std::string pattern;
        for (int i = Pick(0, 30); i > 0; --i) pattern += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
        int clip = Pick(-2, 60);
        PreviewLayout layout = {Pick(24, 300), Pick(1, 5), Pick(1, 12), Pick(1, 12), Pick(2, 24)};
        PreviewNotice notice = {PreviewNoticeKind(Pick(0, 2)), Pick(100000, 999999)};
        VariableValues values = ValuesWithA(Pick(-5, 99));
        static char text[kPreviewTextBytes];
        BuildPreview(pattern.c_str(), &values, clip, notice, layout, text);
        std::string what = "pattern " + pattern + ", clip " + std::to_string(clip);

        std::vector<std::string> lines = Lines(text);
        ASSERT_LE(int(lines.size()), layout.lines) << what;
        for (const std::string &line : lines) ASSERT_LE(Width(layout, line), layout.lineWidth) << what;
        ASSERT_NE(Utf8(text), "<not convertible>") << what;

        static AddPlan plan;
        if (clip >= 0) {
            PlanAddPattern(pattern.c_str(), &values, clip, &plan);
        } else {
            PlanExpansionOnly(pattern.c_str(), &values, &plan);
        }

        // The summary's lines are pieces of it in order, the last one perhaps with " …" when no
        // line is left for the numbers; the numbers stand on the lines after it.
        std::string summary = SummaryLine(pattern.c_str(), values, clip, notice);
        std::vector<size_t> summaryEnd;  // where in the summary each of its lines ends
        size_t firstListLine = 0;
        for (size_t consumed = 0; firstListLine < lines.size() && consumed < summary.size();
             ++firstListLine) {
            std::string piece = lines[firstListLine];
            if (firstListLine + 1 == lines.size() && piece.size() >= more.size() &&
                piece.compare(piece.size() - more.size(), more.size(), more) == 0)
                piece.resize(piece.size() - more.size());
            ASSERT_EQ(summary.compare(consumed, piece.size(), piece), 0) << what;
            consumed += piece.size();
            summaryEnd.push_back(consumed);
        }
        for (size_t i = 0; i + 1 < summaryEnd.size(); ++i) {  // a break inside the summary
            int used = Width(layout, lines[i]);
            std::string rest = summary.substr(summaryEnd[i]);
            std::string next = Characters(rest).front();
            bool phraseEnded =
                summaryEnd[i] >= fullStop.size() &&
                summary.compare(summaryEnd[i] - fullStop.size(), fullStop.size(), fullStop) == 0;
            if (phraseEnded) {
                std::string phrase = rest.substr(0, rest.find(fullStop) + fullStop.size());
                int width = Width(layout, phrase);
                ASSERT_GT(used + width, layout.lineWidth) << what << ", line " << i;
                if (width > layout.lineWidth) {  // a phrase wider than a line starts where it is
                    ASSERT_GT(used + Width(layout, next), layout.lineWidth) << what << ", line " << i;
                }
            } else {
                ASSERT_GT(used + Width(layout, next), layout.lineWidth) << what << ", line " << i;
            }
        }

        // The first note, if any, stands on lines of its own after the summary: pieces of its
        // phrase in order, broken where the next character does not fit, the last line perhaps
        // with " …" when no line is left for the numbers, or cut short with 「…」.
        std::string note = NotePhrase(pattern.c_str(), values);
        bool noteCut = false;
        for (size_t consumed = 0; !note.empty() && firstListLine < lines.size() && consumed < note.size();
             ++firstListLine) {
            std::string piece = lines[firstListLine];
            bool lastLine = firstListLine + 1 == lines.size();
            const std::string ellipsis = Cp932("…");
            if (note.compare(consumed, piece.size(), piece) != 0 && lastLine) {
                bool numbersLeftOut = piece.size() >= more.size() &&
                                      piece.compare(piece.size() - more.size(), more.size(), more) == 0 &&
                                      consumed + piece.size() - more.size() == note.size();
                bool endsInEllipsis =
                    piece.size() >= ellipsis.size() &&
                    piece.compare(piece.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
                ASSERT_TRUE(numbersLeftOut || endsInEllipsis) << what;
                noteCut = !numbersLeftOut;
                piece.resize(piece.size() - (numbersLeftOut ? more.size() : ellipsis.size()));
            }
            ASSERT_EQ(note.compare(consumed, piece.size(), piece), 0) << what;
            consumed += piece.size();
            if (!lastLine && consumed < note.size()) {
                std::string next = Characters(note.substr(consumed)).front();
                ASSERT_GT(Width(layout, piece) + Width(layout, next), layout.lineWidth) << what;
            }
        }

        std::vector<int> listed;
        bool cut = noteCut;
        for (size_t i = firstListLine; i < lines.size(); ++i) {
            std::string line = lines[i];
            if (line == Cp932("…")) line = " " + line;  // not even the first number fitted its line
            if (line.size() >= more.size() &&
                line.compare(line.size() - more.size(), more.size(), more) == 0) {
                line.resize(line.size() - more.size());
                cut = true;
                ASSERT_EQ(i + 1, lines.size()) << what;
            }
            std::vector<std::string> words;
            for (size_t start = 0; start < line.size();) {
                size_t end = std::min(line.find(' ', start), line.size());
                words.push_back(line.substr(start, end - start));
                start = end + 1;
            }
            ASSERT_TRUE(cut || !words.empty()) << what;
            for (const std::string &word : words) listed.push_back(std::stoi(word));
            int used = Width(layout, line);
            size_t nextItem = listed.size();
            if (i + 1 < lines.size()) {  // the next number did not fit beside the line's last
                int width = Width(layout, lines[i + 1].substr(0, lines[i + 1].find(' ')));
                ASSERT_GT(used + layout.spaceWidth + width, layout.lineWidth) << what << ", line " << i;
            } else if (cut) {  // nor did it fit on the last line with room for " …" after it
                int width = Width(layout, std::to_string(plan.items.numbers[nextItem]));
                int reserve = int(nextItem) + 1 < plan.items.count ? layout.spaceWidth + layout.wideWidth : 0;
                ASSERT_GT(used + (used > 0 ? layout.spaceWidth : 0) + width + reserve, layout.lineWidth)
                    << what;
            }
        }
        ASSERT_LE(listed.size(), size_t(plan.items.count)) << what;
        for (size_t i = 0; i < listed.size(); ++i) ASSERT_EQ(listed[i], plan.items.numbers[i]) << what;
        if (firstListLine < lines.size()) ASSERT_EQ(cut, listed.size() < size_t(plan.items.count)) << what;
    }
}

// A word's letters a to h are named once each, as first typed, whatever their case; the word
// itself is cut after its eighth character.
TEST(NotePhrase, NamesAWordsLettersOnceEach) {
    struct Case {
        const char *pattern;
        const char *phrase;  // UTF-8
    };
    const Case cases[] = {
        {"THAT", "※THAT の H と A は数値欄 h、a の値として読みます。"},
        {"Beachhead", "※Beachhea… の B、e、a、c、h と d は数値欄 b、e、a、c、h、d の値として読みます。"},
    };
    for (const Case &c : cases) EXPECT_EQ(Utf8(NotePhrase(c.pattern, ValuesWithA(1))), c.phrase) << c.pattern;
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
