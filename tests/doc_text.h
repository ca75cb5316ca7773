// Reading the documents' text and the plain-text and Markdown tables in it, for the tests that
// hold the documents to the code.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::vector<std::string> LinesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The first two columns of a table row.
struct ColumnPair {
    std::string first;
    std::string second;
};

// Rows of plain-text tables: a header line that starts with firstWord and holds secondWord
// too, then rows at the header's indent of columns set apart by two spaces or more, a wrapped
// line starting with a space, up to an empty line.
inline std::vector<ColumnPair> TextColumns(const std::string &text, const std::string &firstWord,
                                           const std::string &secondWord) {
    std::vector<ColumnPair> rows;
    std::string indent;
    for (const std::string &line : LinesOf(text)) {
        size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, firstWord.size(), firstWord) == 0 &&
            line.find(secondWord) != std::string::npos) {
            indent = line.substr(0, first);
        } else if (line.empty() || indent.empty()) {
            indent.clear();
        } else if (line.size() > indent.size() && line[indent.size()] != ' ') {
            std::string rest = line.substr(indent.size());
            size_t gap = rest.find("  ");
            size_t second = rest.find_first_not_of(' ', gap);
            size_t secondEnd = rest.find("  ", second);
            rows.push_back({rest.substr(0, gap), second == std::string::npos
                                                     ? std::string()
                                                     : rest.substr(second, secondEnd - second)});
        }
    }
    return rows;
}

// The cells of the Markdown tables whose header line starts with header, each cell trimmed.
inline std::vector<std::vector<std::string>> MarkdownCells(const std::string &text,
                                                           const std::string &header) {
    std::vector<std::vector<std::string>> rows;
    bool inTable = false;
    for (const std::string &line : LinesOf(text)) {
        if (line.rfind(header, 0) == 0) {
            inTable = true;
        } else if (line.rfind("|", 0) != 0) {
            inTable = false;
        } else if (inTable && line.rfind("|---", 0) != 0) {
            std::vector<std::string> cells;
            for (size_t start = 1, end; (end = line.find(" |", start)) != std::string::npos;
                 start = end + 2) {
                std::string cell = line.substr(start, end - start);
                size_t from = cell.find_first_not_of(' ');
                cells.push_back(from == std::string::npos ? std::string() : cell.substr(from));
            }
            rows.push_back(cells);
        }
    }
    return rows;
}
