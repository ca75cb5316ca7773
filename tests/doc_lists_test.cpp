// The lists of full-width characters and of dashes in both readmes, held to what HalfWidthForm
// reads for every two-byte character of code page 932: a character the code reads and a list
// leaves out, one a list names and the code does not read, or one read otherwise, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cp932.h"
#include "doc_text.h"
#include "pattern/cp932_chars.h"

namespace {

// Two-byte characters (code page 932 bytes) and the ASCII character each is read as.
using Readings = std::map<std::string, char>;

struct CodeLists {
    Readings fullWidth;  // read so wherever they stand
    Readings dashes;     // read as '-' only right behind a digit or a letter
};

CodeLists WhatTheCodeReads() {
    CodeLists lists;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char bytes[] = {char(lead), char(trail), '\0'};
            if (CharBytes(bytes) != 2) continue;
            char inWord = HalfWidthForm(bytes, kDashInWord);
            char asMinus = HalfWidthForm(bytes, kDashAsMinus);
            if (inWord != '\0') lists.fullWidth[std::string(bytes, 2)] = inWord;
            if (asMinus != inWord) lists.dashes[std::string(bytes, 2)] = asMinus;
        }
    }
    return lists;
}

// One row of a document's list: the characters (UTF-8, set apart by spaces or not) and what
// they are read as, one ASCII character for all of them or one for each. The ideographic
// space and the space are written as words.
struct ListRow {
    std::string characters;
    std::string readAs;
};

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The readings the rows state, and in problems what cannot be read from them. Characters of
// one byte (the half-width ｰ) are left to the tables of patterns: HalfWidthForm reads two.
Readings DocumentReadings(const std::vector<ListRow> &rows, std::vector<std::string> *problems) {
    Readings readings;
    for (const ListRow &row : rows) {
        std::string characters = row.characters == "全角の空白" || row.characters == "the ideographic space"
                                     ? std::string("\xe3\x80\x80")
                                     : WithoutSpaces(row.characters);
        std::string readAs =
            row.readAs == "空白" || row.readAs == "a space" ? " " : WithoutSpaces(row.readAs);
        std::string bytes = Cp932(characters);
        std::vector<std::string> each;
        for (size_t i = 0; i < bytes.size(); i += size_t(CharBytes(bytes.c_str() + i))) {
            each.push_back(bytes.substr(i, size_t(CharBytes(bytes.c_str() + i))));
        }
        if (bytes == "<not convertible>" || each.empty() ||
            (readAs.size() != 1 && readAs.size() != each.size())) {
            problems->push_back("cannot read the row " + row.characters + " | " + row.readAs);
            continue;
        }
        for (size_t i = 0; i < each.size(); ++i) {
            if (each[i].size() == 2) readings[each[i]] = readAs.size() == 1 ? readAs[0] : readAs[i];
        }
    }
    return readings;
}

// What a document's list gets wrong, in words.
std::vector<std::string> Differences(const Readings &code, const Readings &document) {
    std::vector<std::string> differences;
    for (const auto &entry : code) {
        auto found = document.find(entry.first);
        if (found == document.end()) {
            differences.push_back("leaves out " + Utf8(entry.first) + ", read as '" + entry.second + "'");
        } else if (found->second != entry.second) {
            differences.push_back("reads " + Utf8(entry.first) + " as '" + found->second +
                                  "', the code as '" + entry.second + "'");
        }
    }
    for (const auto &entry : document) {
        if (code.count(entry.first) == 0) {
            differences.push_back("lists " + Utf8(entry.first) + ", which the code does not read so");
        }
    }
    return differences;
}

void ExpectList(const char *what, const Readings &code, const std::vector<ListRow> &rows) {
    std::vector<std::string> problems;
    Readings document = DocumentReadings(rows, &problems);
    for (const std::string &difference : Differences(code, document)) problems.push_back(difference);
    std::string all;
    for (const std::string &problem : problems) all += "\n  " + problem;
    EXPECT_TRUE(problems.empty()) << what << ":" << all;
}

// "`ｘ` `×`" as "ｘ×": the text of a cell's code spans, or the cell itself when it has none.
std::string CodeSpans(const std::string &cell) {
    std::string text;
    bool inSpan = false;
    bool anySpan = false;
    for (char c : cell) {
        if (c == '`') {
            inSpan = !inSpan;
            anySpan = true;
        } else if (inSpan) {
            text += c;
        }
    }
    return anySpan ? text : cell;
}

std::vector<ListRow> MarkdownList(const std::string &text, const std::string &header) {
    std::vector<ListRow> rows;
    for (const std::vector<std::string> &cells : MarkdownCells(text, header)) {
        if (cells.size() >= 2) rows.push_back({CodeSpans(cells[0]), CodeSpans(cells[1])});
    }
    return rows;
}

std::vector<ListRow> TextList(const std::string &text, const std::string &header) {
    std::vector<ListRow> rows;
    for (const ColumnPair &row : TextColumns(text, header, "半角の文字"))
        rows.push_back({row.first, row.second});
    return rows;
}

TEST(DocumentLists, ReadmeListsEveryCharacterTheCodeReads) {
    CodeLists code = WhatTheCodeReads();
    std::string text = ReadFile(VENNICK_SOURCE_DIR "/README.md");
    ExpectList("README.md, full-width", code.fullWidth, MarkdownList(text, "| full-width | read as |"));
    ExpectList("README.md, dashes", code.dashes, MarkdownList(text, "| dash | read as |"));
}

TEST(DocumentLists, JapaneseReadmeListsEveryCharacterTheCodeReads) {
    CodeLists code = WhatTheCodeReads();
    std::string text = ReadFile(VENNICK_SOURCE_DIR "/docs/readme-ja.txt");
    ExpectList("docs/readme-ja.txt, 全角の文字", code.fullWidth, TextList(text, "全角の文字"));
    ExpectList("docs/readme-ja.txt, 横棒", code.dashes, TextList(text, "横棒"));
}

}  // namespace
