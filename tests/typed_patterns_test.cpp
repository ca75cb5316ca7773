// Patterns as users typed them for real editing tasks, with what they meant: a note stands at
// every slip and nowhere else, and where a note proposes other text, the pattern with it
// applied appends what was meant.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cp932.h"
#include "noted_parse.h"
#include "reading_note_examples.h"
#include "tools/fixed_text.h"
#include "tools/proven_fixes.h"

namespace {

// One row of the table. The frames that pattern and meant expand to decide whether the row is a
// slip, and at matters only when they differ.
struct TypedPattern {
    std::string pattern;  // UTF-8, as typed
    VariableValues values;
    int clip;  // -1 where the clip's length does not matter
    std::string meant;
    std::vector<std::pair<int, int>> at;  // where a slip's note must stand, characters from 1
    std::string why;
};

// Splits on tabs, then pads with empty strings to six, because getline yields no field after a
// final tab and the caller indexes up to f[5].
std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    while (fields.size() < 6) fields.emplace_back();
    return fields;
}

std::vector<TypedPattern> ReadTypedPatterns() {
    std::ifstream file(VENNICK_SOURCE_DIR "/tests/typed-patterns.tsv");
    std::vector<TypedPattern> rows;
    std::string line;
    std::getline(file, line);  // the header
    while (std::getline(file, line)) {
        std::vector<std::string> f = Fields(line);
        // Columns in order: pattern, box values, clip length, meaning, note ranges, reason. An
        // empty clip column becomes -1.
        TypedPattern row = {f[0], BoxesOf({}), f[2].empty() ? -1 : std::stoi(f[2]), f[3], {}, f[5]};
        std::stringstream sets(f[1]);
        // Sets are parted by blanks, each a lowercase letter, one separator and a number: "b=12"
        // puts 12 in value[1].
        for (std::string set; sets >> set;) row.values.value[set[0] - 'a'] = std::stoi(set.substr(2));
        std::stringstream at(f[4]);
        for (std::string range; std::getline(at, range, ',');) {
            size_t dash = range.find('-');
            int first = std::stoi(range);
            // stoi stops at the dash, so "3-5,9" gives {3, 5} and {9, 9}.
            row.at.emplace_back(first, dash == std::string::npos ? first : std::stoi(range.substr(dash + 1)));
        }
        rows.push_back(row);
    }
    return rows;
}

bool StandsAt(const ReadingNote &note, const std::vector<std::pair<int, int>> &at) {
    for (const auto &range : at)
        if (note.character >= range.first && note.character <= range.second) return true;
    return false;
}

// A row that appends what was meant gets no note; a slip gets a note at one of its characters
// and none elsewhere: one slip, one note, at its cause.
TEST(TypedPatterns, ANoteStandsAtEverySlipAndNowhereElse) {
    std::vector<TypedPattern> rows = ReadTypedPatterns();
    ASSERT_GE(rows.size(), 80u);
    for (const TypedPattern &row : rows) {
        std::string text = Cp932(row.pattern);
        NotedParse read = ParseNoted(text, row.values, row.clip);
        bool slip = FramesOf(text, row.values, row.clip) != FramesOf(row.meant, row.values, row.clip);
        std::string what = row.pattern + " (" + row.why + "): " + DescribedNotes(read.notes);
        if (!slip) {
            EXPECT_TRUE(read.notes.empty()) << "a note on what was meant, " << what;
            continue;
        }
        bool noted = false;
        for (const ReadingNote &note : read.notes) {
            noted = noted || StandsAt(note, row.at);
            EXPECT_TRUE(StandsAt(note, row.at)) << "a note away from the slip, " << what;
        }
        EXPECT_TRUE(noted) << "a slip without its note, " << what;
    }
}

// --fixed puts in the sure fixes that reading again proves, and they give what was meant; each
// replacement that a note proposes, put in alone, gives what was meant too.
TEST(TypedPatterns, FixesAppendWhatWasMeant) {
    for (const TypedPattern &row : ReadTypedPatterns()) {
        std::string text = Cp932(row.pattern);
        std::vector<int> meant = FramesOf(row.meant, row.values, row.clip);
        std::string fixed = ProveFixes(text.c_str(), &row.values, row.clip).text;
        if (fixed != text)
            EXPECT_EQ(FramesOf(fixed, row.values, row.clip), meant)
                << row.pattern << " fixed as " << Utf8(fixed);
        for (const ReadingNote &note : ParseNoted(text, row.values, row.clip).notes) {
            if (!note.fix.proposed) continue;
            std::string alone = FixedText(text.c_str(), &note, 1);
            EXPECT_EQ(FramesOf(alone, row.values, row.clip), meant)
                << row.pattern << " with its note's advice, " << Utf8(alone);
        }
    }
}

}  // namespace
