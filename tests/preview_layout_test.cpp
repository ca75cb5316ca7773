// Random patterns, clips, notices and layouts: the preview lists what the add command appends,
// within its lines, broken only where what follows does not fit.
#include "panel/preview_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "commands/add_plan.h"
#include "cp932.h"
#include "panel/note_phrase.h"
#include "pattern/cp932_chars.h"
#include "preview_lines.h"

namespace {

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

// The first reading note's phrase with its full stop, as the preview on a clip of clip frames
// shows it; "" for none.
std::string NotePhrase(const char *pattern, const VariableValues &values, int clip) {
    static FrameList list;
    ReadingNote first;
    ReadingNotes notes = {&first, 1, 0, 0};
    ParsePatternNoting(pattern, &values, list.numbers, &list.count, &notes, clip < 0 ? kClipNotKnown : clip);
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
        // with " …" when no line is left for the numbers, or cut short with 「…」, where the
        // lines run out or where they would leave the numbers fewer than two rows.
        std::string note = NotePhrase(pattern.c_str(), values, clip);
        bool noteCut = false;  // and nothing follows it
        const std::string ellipsis = Cp932("…");
        for (size_t consumed = 0; !note.empty() && firstListLine < lines.size() && consumed < note.size();
             ++firstListLine) {
            std::string piece = lines[firstListLine];
            bool lastLine = firstListLine + 1 == lines.size();
            if (note.compare(consumed, piece.size(), piece) != 0) {
                bool numbersLeftOut = lastLine && piece.size() >= more.size() &&
                                      piece.compare(piece.size() - more.size(), more.size(), more) == 0 &&
                                      consumed + piece.size() - more.size() == note.size();
                bool endsInEllipsis =
                    piece.size() >= ellipsis.size() &&
                    piece.compare(piece.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
                ASSERT_TRUE(numbersLeftOut || endsInEllipsis) << what;
                piece.resize(piece.size() - (numbersLeftOut ? more.size() : ellipsis.size()));
                ASSERT_EQ(note.compare(consumed, piece.size(), piece), 0) << what;
                if (endsInEllipsis && !numbersLeftOut) {
                    noteCut = lastLine;
                    if (!lastLine)
                        ASSERT_EQ(int(firstListLine) + 3, layout.lines) << what << ": two rows kept";
                    ++firstListLine;
                    break;
                }
            }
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

}  // namespace
