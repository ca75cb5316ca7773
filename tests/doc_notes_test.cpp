// The readmes' lists of reading notes, one example of each kind. The Japanese one gives each
// example as "例: PATTERN" and below it the phrase that the panel shows for that pattern,
// wrapped only between two characters of two bytes so that its lines join back without spaces.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "doc_text.h"
#include "note_words_examples.h"

namespace {

const char kExample[] = "  例: ";
const char kPhraseIndent[] = "      ";

// Each example of the section 読み方の注意 with its phrase, the lines below the example joined.
std::map<std::string, std::string> ExamplePhrases(const std::string &text, int *examples) {
    std::map<std::string, std::string> phrases;
    std::string *phrase = nullptr;
    bool inSection = false;
    *examples = 0;
    for (const std::string &line : LinesOf(text)) {
        if (line == "読み方の注意") inSection = true;
        if (line == "よくある質問") inSection = false;
        if (!inSection) continue;
        if (line.rfind(kExample, 0) == 0) {
            ++*examples;
            phrase = &phrases[line.substr(sizeof kExample - 1)];
        } else if (phrase != nullptr && line.rfind(kPhraseIndent, 0) == 0) {
            *phrase += line.substr(sizeof kPhraseIndent - 1);
        } else {
            phrase = nullptr;
        }
    }
    return phrases;
}

TEST(DocumentNotes, JapaneseReadmeShowsEachKindsPhraseAsThePanelDoes) {
    int examples = 0;
    std::map<std::string, std::string> phrases =
        ExamplePhrases(ReadFile(VENNICK_SOURCE_DIR "/docs/readme-ja.txt"), &examples);
    for (const NoteWordsExample &example : NoteWordsExamples()) {
        auto found = phrases.find(example.pattern);
        if (found == phrases.end()) {
            ADD_FAILURE() << "読み方の注意 has no \"例: " << example.pattern << "\"";
            continue;
        }
        EXPECT_EQ(found->second, std::string(example.phrase) + "。") << "例: " << example.pattern;
    }
    EXPECT_EQ(examples, int(NoteWordsExamples().size()))
        << "an example that is no kind's, or one given twice";
}

TEST(DocumentNotes, ReadmeTableGivesEachKindsExample) {
    std::vector<std::vector<std::string>> rows =
        MarkdownCells(ReadFile(VENNICK_SOURCE_DIR "/README.md"), "| kind | example |");
    std::vector<std::string> examples;
    for (const std::vector<std::string> &row : rows) examples.push_back(row.size() > 1 ? row[1] : "");
    std::vector<std::string> owed;
    for (const NoteWordsExample &example : NoteWordsExamples())
        owed.push_back("`" + std::string(example.pattern) + "`");
    EXPECT_EQ(examples, owed) << "README.md's table of reading notes, row by row";
}

}  // namespace
