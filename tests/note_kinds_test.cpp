// The one table of the kinds of notes, and what is held to it: each kind's example gives its
// note first at its character, the tests' words are those of the table's examples, and the
// readmes' lists of notes give each kind's example with its words, byte for byte.
#include "notes/note_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp932.h"
#include "doc_text.h"
#include "expand_run.h"
#include "note_words_examples.h"
#include "noted_parse.h"
#include "panel/note_phrase.h"

namespace {

// The boxes as the table writes them: "a=7 b=19", the other boxes empty.
VariableValues BoxesOfRow(const NoteKindRow &row) {
    VariableValues values = BoxesOf({});
    std::string boxes = row.boxes;
    for (size_t at = boxes.find('='); at != std::string::npos; at = boxes.find('=', at + 1))
        values.value[boxes[at - 1] - 'a'] = std::stoi(boxes.substr(at + 1));
    return values;
}

// The first note of the row's example, on its clip.
ReadingNote FirstNoteOf(const NoteKindRow &row) {
    NotedParse read = ParseNoted(Cp932(row.example), BoxesOfRow(row), row.frames);
    return read.notes.empty() ? ReadingNote{} : read.notes[0];
}

const NoteKindRow *RowOfExample(const std::string &example) {
    for (const NoteKindRow &row : kNoteKindTable)
        if (example == row.example) return &row;
    return nullptr;
}

TEST(NoteKinds, EachExampleGivesItsKindFirstAtItsCharacter) {
    for (const NoteKindRow &row : kNoteKindTable) {
        ReadingNote first = FirstNoteOf(row);
        EXPECT_EQ(first.kind, row.kind) << row.name << ": " << row.example;
        EXPECT_EQ(first.character, row.at) << row.name << ": " << row.example;
    }
}

TEST(NoteKinds, TheTestsWordsAreThoseOfTheTablesExamples) {
    ASSERT_EQ(NoteWordsExamples().size(), size_t(kNoteKinds));
    for (int kind = 0; kind < kNoteKinds; ++kind) {
        EXPECT_EQ(NoteWordsExamples()[size_t(kind)].kind, kind);
        EXPECT_STREQ(NoteWordsExamples()[size_t(kind)].pattern, kNoteKindTable[kind].example);
    }
}

// README.md's table of notes: each kind once, in the table's order, as the table says it and its
// fix, with its example and, byte for byte, the line that vennick-expand writes for it.
TEST(NoteKinds, ReadmeTableGivesEachKindsExampleAndLine) {
    std::vector<std::vector<std::string>> rows =
        MarkdownCells(ReadFile(VENNICK_SOURCE_DIR "/README.md"), "| kind | example |");
    ASSERT_EQ(rows.size(), size_t(kNoteKinds)) << "README.md's table of reading notes";
    for (size_t i = 0; i < rows.size(); ++i) {
        const NoteKindRow &row = kNoteKindTable[i];
        ASSERT_EQ(rows[i].size(), 4u) << "row " << i + 1;
        EXPECT_EQ(rows[i][0], row.when) << row.name;
        EXPECT_EQ(rows[i][1], "`" + std::string(row.example) + "`") << row.name;
        EXPECT_EQ(rows[i][2], row.fix) << row.name;
        std::string frames = std::to_string(row.frames);
        ToolRun run =
            row.frames >= 0
                ? Expand({"--frames", frames.c_str(), "--set", "a=7", "--set", "b=19", "--", row.example})
                : Expand({"--set", "a=7", "--set", "b=19", "--", row.example});
        std::string line = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ("vennick-expand: " + rows[i][3], line) << row.name;
        EXPECT_NE(line.find("note at character " + std::to_string(row.at) + ":"), std::string::npos)
            << row.name;
    }
}

// The Japanese guide's list: each kind's example once, as "  例: PATTERN", and below it the
// panel's phrase, wrapped only between two characters of two bytes so that its lines join back
// without spaces.
TEST(NoteKinds, JapaneseReadmeShowsEachKindsExampleAndPhrase) {
    const std::string example = "  例: ";
    const std::string indent = "      ";
    std::vector<std::pair<std::string, std::string>> shown;  // example, phrase
    bool inSection = false;
    for (const std::string &line : LinesOf(ReadFile(VENNICK_SOURCE_DIR "/docs/readme-ja.txt"))) {
        if (line == "読み方の注意") inSection = true;
        if (line == "よくある質問") inSection = false;
        if (!inSection) continue;
        if (line.rfind(example, 0) == 0) {
            shown.emplace_back(line.substr(example.size()), "");
        } else if (!shown.empty() && line.rfind(indent, 0) == 0) {
            shown.back().second += line.substr(indent.size());
        }
    }
    std::vector<bool> seen(size_t(kNoteKinds), false);
    for (const auto &[pattern, phrase] : shown) {
        const NoteKindRow *row = RowOfExample(pattern);
        if (row == nullptr) {
            ADD_FAILURE() << "読み方の注意 shows \"例: " << pattern << "\", which is no kind's example";
            continue;
        }
        EXPECT_FALSE(seen[size_t(row->kind)]) << "例: " << pattern << " twice";
        seen[size_t(row->kind)] = true;
        std::string text = Cp932(pattern);
        NotedParse read = ParseNoted(text, BoxesOfRow(*row), row->frames);
        ASSERT_FALSE(read.notes.empty()) << pattern;
        char words[kNotePhraseBytes];
        WriteNotePhrase(text.c_str(), read.notes[0], read.total - 1, words);
        EXPECT_EQ(phrase, Utf8(words) + "。") << "例: " << pattern;
    }
    for (int kind = 0; kind < kNoteKinds; ++kind)
        EXPECT_TRUE(seen[size_t(kind)]) << "読み方の注意 has no example of " << kNoteKindTable[kind].name;
}

}  // namespace
