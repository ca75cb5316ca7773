// The notes the parser gives beside the list: which kind, where, and what they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp932.h"
#include "pattern/pattern.h"
#include "reading_note_examples.h"

namespace {

VariableValues SevenAndNineteen() {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;
    values.value[0] = 7;
    values.value[1] = 19;
    return values;
}

struct Noted {
    std::vector<int> frames;
    std::vector<ReadingNote> notes;
    int32_t total;
};

Noted Read(const std::string &cp932, int capacity = 64) {
    VariableValues values = SevenAndNineteen();
    static FrameList list;
    // A guard on either side of the storage, standing behind every note: the parser must leave both.
    const ReadingNote guard = {kNoteQuestionMark, INT32_MAX, {-1, -1}, {-1, -1}, -1, -1, -1};
    std::vector<ReadingNote> storage(size_t(capacity) + 2, guard);
    ReadingNotes notes = {storage.data() + 1, capacity, -1, -1};
    ParsePatternNoting(cp932.c_str(), &values, list.numbers, &list.count, &notes);
    for (const ReadingNote &g : {storage.front(), storage.back()})
        EXPECT_TRUE(g.character == INT32_MAX && g.text.offset == -1)
            << "a write outside the storage: " << Utf8(cp932);
    std::vector<ReadingNote> kept(storage.begin() + 1, storage.begin() + 1 + notes.kept);
    return {std::vector<int>(list.numbers, list.numbers + list.count), kept, notes.total};
}

std::vector<int> Frames(const std::string &cp932) {
    VariableValues values = SevenAndNineteen();
    static FrameList list;
    ParsePattern(cp932.c_str(), &values, list.numbers, &list.count);
    return std::vector<int>(list.numbers, list.numbers + list.count);
}

TEST(ReadingNotes, EachPatternGivesItsNotesAtTheirCharactersAndTheSameList) {
    for (const ReadingNoteExample &example : ReadingNoteExamples()) {
        std::string text = Cp932(example.pattern);
        Noted read = Read(text);
        EXPECT_EQ(DescribedNotes(read.notes), example.notes) << example.pattern;
        EXPECT_EQ(read.total, int32_t(read.notes.size())) << example.pattern;
        EXPECT_EQ(read.frames, Frames(text)) << example.pattern;
    }
}

// What a note names, as typed: the panel and the tool show these bytes.
TEST(ReadingNotes, NameTheCharactersConcernedAsTyped) {
    struct Case {
        const char *pattern;
        const char *text;   // the note's characters
        const char *other;  // the letter, or the character a dash stands behind
        int32_t number;
        int32_t count;
        int32_t letter;
    };
    const Case cases[] = {
        {"ED 100-120", "ED", "", 0, 0, -1},
        {"Ｔａｋｅ2", "Ｔａｋｅ", "", 0, 0, -1},
        {"あ3", "あ", "", 0, 0, 0},
        {"ア3", "ア", "", 0, 0, 0},
        {"ｱ3", "ｱ", "", 0, 0, 0},
        {"ｴ3", "ｴ", "", 0, 0, 4},
        {"ｰ3", "ｰ", "", 0, 0, -1},
        {"1,3―メモ", "―", "3", 0, 0, -1},
        {"b - A", "-", "A", 0, 0, 0},
        {"1-5ｘ　２", "ｘ", "1-5", 5, 2, -1},
        {"ｂー１０-12x2", "x", "ｂー１０-12", 12, 2, -1},  // a range that goes on from a range
        {"1- 5x2,3", "x", "", 5, 2, -1},                   // not written as one: no range named
        {"1- 5-7x2", "x", "", 7, 2, -1},                   // nor one that goes on from it
        {"3x4-6x2", "x", "", 6, 2, -1},                    // a range from a counted number runs from 3
        {"b-10,0012", "0012", "b", 0, 12, 1},
        {"(1,2）３４", "３４", "）", 0, 0, -1},
        {"1？", "？", "", 0, 0, -1},
    };
    for (const Case &c : cases) {
        std::string text = Cp932(c.pattern);
        Noted read = Read(text);
        ASSERT_FALSE(read.notes.empty()) << c.pattern;  // the first of them
        const ReadingNote &note = read.notes[0];
        EXPECT_EQ(Utf8(text.substr(size_t(note.text.offset), size_t(note.text.bytes))), c.text) << c.pattern;
        EXPECT_EQ(Utf8(text.substr(size_t(note.other.offset), size_t(note.other.bytes))), c.other)
            << c.pattern;
        EXPECT_EQ(note.number, c.number) << c.pattern;
        EXPECT_EQ(note.count, c.count) << c.pattern;
        EXPECT_EQ(note.letter, c.letter) << c.pattern;
    }
}

// The storage keeps the first notes in the order of the text and counts the rest, even when a
// count's note arrives after notes that stand behind it.
TEST(ReadingNotes, FullStorageKeepsTheFirstInTextOrderAndCountsAll) {
    std::string text = Cp932("1-5xー2,ー3,ー4 ED");  // range-count@4 dash@5 dash@8 dash@11 word@14
    for (int capacity = 0; capacity <= 5; ++capacity) {
        Noted read = Read(text, capacity);
        EXPECT_EQ(read.total, 5) << capacity;
        const std::string all = "range-count@4 dash@5 dash@8 dash@11 word@14";
        std::string expected;
        for (int kept = 0, at = 0; kept < capacity; ++kept) {
            size_t end = all.find(' ', size_t(at));
            if (!expected.empty()) expected += ' ';
            expected +=
                all.substr(size_t(at), end == std::string::npos ? std::string::npos : end - size_t(at));
            at = int(end) + 1;
        }
        EXPECT_EQ(DescribedNotes(read.notes), expected) << capacity;
    }
    // Of two notes at one character, the one that arrived first stays.
    EXPECT_EQ(DescribedNotes(Read(Cp932("1ー a"), 1).notes), "dash-range@2");
}

// A text as long as the pattern box delivers, a note every few characters: each is counted.
TEST(ReadingNotes, CountEveryNoteOfALongText) {
    std::string text;
    while (text.size() + 6 <= size_t(kMaxPatternBytes)) text += "ED 1, ";
    Noted read = Read(text, 1);
    EXPECT_EQ(read.total, int32_t(2 * (text.size() / 6)));
    EXPECT_EQ(DescribedNotes(read.notes), "word@1");
}

}  // namespace
