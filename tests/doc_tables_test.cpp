// The pattern tables of both readmes and of vennick-expand --help, each row checked against
// the parser, so that no document can drift from the code.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cp932.h"
#include "expand_run.h"
#include "pattern/pattern.h"

namespace {

struct TableRow {
    std::string pattern;  // UTF-8, as the document writes it
    std::string frames;   // e.g. "19 18 … 10 (b = 19)"
};

std::string ReadFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> LinesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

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

// Rows of plain-text tables: a header line that starts with the pattern's header word and
// holds the frames' one too, then rows of columns
// set apart by two spaces or more (pattern, frames, what), a wrapped line starting with a
// space, up to an empty line.
std::vector<TableRow> TextRows(const std::string &text, const std::string &patternWord,
                               const std::string &framesWord) {
    std::vector<TableRow> rows;
    std::string indent;
    for (const std::string &line : LinesOf(text)) {
        size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, patternWord.size(), patternWord) == 0 &&
            line.find(framesWord) != std::string::npos) {
            indent = line.substr(0, first);
        } else if (line.empty() || indent.empty()) {
            indent.clear();
        } else if (line.size() > indent.size() && line[indent.size()] != ' ') {
            std::string rest = line.substr(indent.size());
            size_t gap = rest.find("  ");
            size_t frames = rest.find_first_not_of(' ', gap);
            size_t framesEnd = rest.find("  ", frames);
            rows.push_back({rest.substr(0, gap), rest.substr(frames, framesEnd - frames)});
        }
    }
    return rows;
}

// The frames a row lists, its ellipsis filled with the run it stands for, and the values of
// the letters it names; the other letters are empty boxes.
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

TEST(DocumentTables, JapaneseReadmeRowsExpandAsTheyClaim) {
    std::string text = ReadFile(VENNICK_SOURCE_DIR "/docs/readme-ja.txt");
    ASSERT_NE(Cp932(text), "<not convertible>");  // the zip holds it in code page 932
    CheckRows("docs/readme-ja.txt", TextRows(text, "パターン", "追加されるフレーム"), kRowsOwed);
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
