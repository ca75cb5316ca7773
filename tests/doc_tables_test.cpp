// The pattern tables of both readmes and of vennick-expand --help, each row checked against
// the parser, so that no document can drift from the code; and the Japanese readme as the
// Windows text the zip holds.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cp932.h"
#include "doc_text.h"
#include "expand_run.h"
#include "pattern/pattern.h"
#include "reading_note_examples.h"

namespace {

struct TableRow {
    std::string pattern;  // UTF-8, as the document writes it
    std::string frames;   // e.g. "19 18 … 10 (b = 19)"
};

// Markdown rows "| `pattern` | frames | what |" of the tables headed "| pattern | frames appended |".
std::vector<TableRow> MarkdownRows(const std::string &text) {
    std::vector<TableRow> rows;
    bool inTable = false;
    for (const std::string &line : LinesOf(text)) {
        if (line.rfind("| pattern | frames appended |", 0) == 0) {
            inTable = true;
        } else if (line.rfind("|", 0) != 0) {
            inTable = false;
        } else if (inTable && line.rfind("| `", 0) == 0) {
            size_t end = line.find("` |", 3);
            size_t next = line.find(" |", end + 3);
            rows.push_back({line.substr(3, end - 3), line.substr(end + 4, next - end - 4)});
        }
    }
    return rows;
}

// The rows of the plain-text tables headed by the pattern's and the frames' header words.
std::vector<TableRow> TextRows(const std::string &text, const std::string &patternWord,
                               const std::string &framesWord) {
    std::vector<TableRow> rows;
    for (const ColumnPair &row : TextColumns(text, patternWord, framesWord))
        rows.push_back({row.first, row.second});
    return rows;
}

// The frames a row lists, its ellipsis filled with the run it stands for and "N を M 個" (N, M
// times) written out, and the values of the letters it names; the other letters are empty boxes.
std::vector<int> ExpectedFrames(const std::string &frames, VariableValues *values) {
    for (int i = 0; i < kVariableCount; ++i) values->value[i] = 1;
    std::string list = frames;
    std::smatch match;
    for (std::string rest = frames; std::regex_search(rest, match, std::regex("([a-h]) = (-?[0-9]+)"));
         rest = match.suffix())
        values->value[match[1].str()[0] - 'a'] = std::stoi(match[2].str());
    list = list.substr(0, std::min(list.find('('), list.find("（")));

    std::vector<int> numbers;
    bool ellipsis = false;
    std::stringstream words(list);
    for (std::string word; words >> word;) {
        if (word == "…" || word == "...") {
            ellipsis = true;
            continue;
        }
        std::string times, unit;
        if (word == "を" && !numbers.empty() && words >> times >> unit && unit == "個") {
            numbers.insert(numbers.end(), std::stoi(times) - 1, numbers.back());
            continue;
        }
        int number = std::stoi(word);
        if (ellipsis && !numbers.empty()) {
            int step = number > numbers.back() ? 1 : -1;
            for (int n = numbers.back() + step; n != number; n += step) numbers.push_back(n);
        }
        ellipsis = false;
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<int> Parsed(const std::string &pattern, const VariableValues &values) {
    static FrameList list;
    ParsePattern(Cp932(pattern).c_str(), &values, list.numbers, &list.count);
    return std::vector<int>(list.numbers, list.numbers + list.count);
}

void CheckRows(const char *document, const std::vector<TableRow> &rows,
               const std::vector<std::string> &musts) {
    for (const TableRow &row : rows) {
        VariableValues values;
        std::vector<int> expected = ExpectedFrames(row.frames, &values);
        EXPECT_EQ(Parsed(row.pattern, values), expected)
            << document << ": " << row.pattern << " | " << row.frames;
        // What the preview line and the tool say of the row is pinned beside the notes' examples.
        const ReadingNoteExample *example = NoteExampleOf(row.pattern);
        if (example == nullptr) {
            ADD_FAILURE() << document << ": " << row.pattern << " has no row in reading_note_examples.h";
        } else {
            EXPECT_EQ(DescribedNotes(Cp932(row.pattern), values), example->notes)
                << document << ": " << row.pattern;
        }
    }
    // The rows each document owes its readers.
    for (const std::string &must : musts) {
        bool found = false;
        for (const TableRow &row : rows) found = found || row.pattern == must;
        EXPECT_TRUE(found) << document << " has no row for " << must;
    }
}

const std::vector<std::string> kRowsOwed = {"1,3,5-10", "1-5x2",    "3x4-6",       "A2",
                                            "1a3",      "a,5",      "a1,5",        "b-10,5",
                                            "b1-10,5",  "-3",       "5,-3",        "（１，２）×３",
                                            "１ー１０", "ｂー１０", "例 1,3,5-10", "ループ 1-10"};

TEST(DocumentTables, ReadmeRowsExpandAsTheyClaim) {
    CheckRows("README.md", MarkdownRows(ReadFile(VENNICK_SOURCE_DIR "/README.md")), kRowsOwed);
}

// The recipes of the Japanese readme, which users copy as they stand.
const std::vector<std::string> kRecipesOwed = {
    "(1-10,9-2)x3", "100x30",    "b30",        "41x2,42x2,43x2,44x2,45x2",
    "(41-45)x2",    "41-45x2",   "b-10",       "b-a",
    "100-1",        "(20-29)x3", "51-100,1-50"};

TEST(DocumentTables, JapaneseReadmeRowsExpandAsTheyClaim) {
    std::string text = ReadFile(VENNICK_SOURCE_DIR "/docs/readme-ja.txt");
    ASSERT_NE(Cp932(text), "<not convertible>");  // the zip holds it in code page 932
    std::vector<std::string> owed = kRowsOwed;
    owed.insert(owed.end(), kRecipesOwed.begin(), kRecipesOwed.end());
    CheckRows("docs/readme-ja.txt", TextRows(text, "パターン", "追加されるフレーム"), owed);
}

// The zip holds the Japanese readme in code page 932, read in a Japanese editor where a
// character of two bytes takes two columns: every character must come back as itself from
// code page 932 (〜 and − would come back as ～ and －, and Windows shows them as ?), and no
// line may be wider than 78 columns.
TEST(DocumentText, JapaneseReadmeIsWindowsText) {
    std::vector<std::string> lines = LinesOf(ReadFile(VENNICK_SOURCE_DIR "/docs/readme-ja.txt"));
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string windowsLine = Cp932(lines[i]);
        EXPECT_EQ(Utf8(windowsLine), lines[i]) << "line " << i + 1;
        EXPECT_LE(windowsLine.size(), 78u) << "line " << i + 1 << ": " << lines[i];
    }
}

TEST(DocumentTables, HelpRowsExpandAsTheyClaim) {
    ToolRun help = Expand({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    CheckRows(
        "--help", TextRows(help.out, "pattern", "frames"),
        {"a,5", "a1,5", "5,-3", "１ー１０", "ｂー１０", "A2", "1a3", "b-10,5", "b1-10,5", "例 1,3,5-10"});
}

// --help names the sections of both readmes that list the full-width characters; they must be
// there under those names, with the list.
TEST(DocumentTables, HelpNamesTheSectionsThatListTheFullWidthCharacters) {
    struct Case {
        const char *document;
        const char *heading;      // as --help names the section
        const char *headingLine;  // as the document writes it
        const char *listed;       // a character that only the list of full-width forms names
    };
    const Case cases[] = {
        {"README.md", "The pattern language", "\n## The pattern language\n", "`＿`"},
        {"docs/readme-ja.txt", "パターンの書き方", "\nパターンの書き方\n---", "＿"},
    };
    std::string help = Expand({"--help"}).out;
    for (const Case &c : cases) {
        EXPECT_NE(help.find(std::string(c.document) + " under \"" + c.heading + "\""), std::string::npos)
            << c.document;
        std::string text = ReadFile(std::string(VENNICK_SOURCE_DIR "/") + c.document);
        size_t section = text.find(c.headingLine);
        ASSERT_NE(section, std::string::npos) << c.document << " has no section " << c.heading;
        EXPECT_NE(text.find(c.listed, section), std::string::npos) << c.document;
    }
}

}  // namespace
