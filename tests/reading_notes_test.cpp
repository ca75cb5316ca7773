// The notes the parser gives beside the list: which kind, where, and that each says what is so.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cp932.h"
#include "note_claims.h"
#include "noted_parse.h"
#include "reading_note_examples.h"

namespace {

const VariableValues kSevenAndNineteen = BoxesOf({{0, 7}, {1, 19}});

// The characters of a UTF-8 text, each whole.
std::vector<std::string> Utf8Characters(const std::string &text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        size_t bytes = 1;
        while (i + bytes < text.size() && (static_cast<unsigned char>(text[i + bytes]) & 0xC0) == 0x80)
            ++bytes;
        characters.push_back(text.substr(i, bytes));
        i += bytes;
    }
    return characters;
}

// Every note's claim and place, as note_claims.h checks them, and its replacement, with the boxes
// as they are and on a clip of clip frames where it is not negative; and what --fixed writes.
void ExpectNotesHold(const std::string &cp932, const VariableValues &values, const std::string &what,
                     int clip = kClipNotKnown) {
    NotedParse read = ParseNoted(cp932, values, clip);
    ASSERT_EQ(read.total, int32_t(read.notes.size())) << what;
    for (const ReadingNote &note : read.notes) {
        std::string where = what + ": " + KindName(note.kind) + "@" + std::to_string(note.character);
        ASSERT_EQ(claims::PlaceFault(cp932, note), "") << where;
        ASSERT_EQ(claims::ClaimFault(cp932, values, note, clip), "") << where;
        ASSERT_EQ(claims::ReplacementFault(cp932, values, note, clip), "") << where;
    }
    ASSERT_EQ(claims::ProvenFault(cp932, values, clip), "") << what;
}

TEST(ReadingNotes, EachPatternGivesItsNotesAtTheirCharactersAndTheSameList) {
    for (const ReadingNoteExample &example : ReadingNoteExamples()) {
        std::string text = Cp932(example.pattern);
        NotedParse read = ParseNoted(text, kSevenAndNineteen);
        EXPECT_EQ(DescribedNotes(read.notes), example.notes) << example.pattern;
        EXPECT_EQ(read.frames, claims::ListOf(text, kSevenAndNineteen)) << example.pattern;
        ExpectNotesHold(text, kSevenAndNineteen, example.pattern);
    }
}

// Random texts of the characters that notes are about, with boxes of some values, empty, alike or
// apart, on a short clip or none: every note says what the list and the clip show, stands at a
// whole character, and its replacement changes the list and removes it; --fixed holds.
TEST(ReadingNotes, EveryNoteHoldsOnRandomTexts) {
    std::vector<std::string> alphabet = {"0",  "1",  "2",  "3",  "5",  "9",  ",",  "-",  "-",  "x",
                                         "(",  ")",  "a",  "b",  "E",  "D",  "?",  " ",  " ",  "z",
                                         "を", "M",  "#",  ".",  "あ", "メ", "ア", "ー", "―",  "回",
                                         "倍", "目", "話", "１", "～", "ｘ", "Ａ", "ｰ",  "、", "？"};
    for (const NoteKindRow &row : kNoteKindTable)  // every character that starts or ends a kind
        for (const std::string &character : Utf8Characters(row.characters)) alphabet.push_back(character);
    std::mt19937 random(22);
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 30000; ++round) {
        std::string utf8;
        for (int i = Pick(1, 20); i > 0; --i) utf8 += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
        // The boxes in turn: some values, all empty, all alike (as a number of the text may be),
        // and all apart.
        VariableValues values = BoxesOf({{0, Pick(-3, 12)}, {1, Pick(1, 3)}, {3, Pick(1, 40)}, {4, 2}});
        if (round % 4 == 1) values = BoxesOf({});
        if (round % 4 == 2)
            values = BoxesOf({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}});
        if (round % 4 == 2 && round % 8 == 6)
            for (int32_t &value : values.value) value = 5;
        if (round % 4 == 3) values = claims::kApartValues;
        int clip = Pick(0, 1) == 0 ? kClipNotKnown : Pick(0, 30);
        ExpectNotesHold(Cp932(utf8), values, utf8 + " on " + std::to_string(clip), clip);
        if (HasFatalFailure()) return;
    }
}

// Behind a lead byte without its second byte, text put in would pair up with the bytes around it
// anew, so the notes there explain and propose nothing; before it, they propose as ever.
TEST(ReadingNotes, ProposeNothingBehindALoneLeadByte) {
    const struct {
        std::string cp932;
        bool proposed;
    } cases[] = {
        {"\x82" + Cp932("1話"), false},  // the 1 deleted right behind the lead byte
        {"1\x82,(1,2)3", false},
        {"ED 1,\x82", true},
    };
    for (const auto &c : cases) {
        NotedParse read = ParseNoted(c.cp932, kSevenAndNineteen);
        ASSERT_EQ(read.notes.size(), 1u) << c.cp932;
        EXPECT_EQ(read.notes[0].fix.proposed, c.proposed) << c.cp932;
    }
}

// The storage keeps the first notes in the order of the text and counts the rest, even when a
// note arrives after notes that stand behind it: the count's note of 1-5x waits for its digits,
// and the note of カット1 for the item after the number, which comes after the note of Mix.
TEST(ReadingNotes, FullStorageKeepsTheFirstInTextOrderAndCountsAll) {
    const struct {
        const char *pattern;
        std::vector<std::string> all;
    } cases[] = {
        {"1-5xー2,ー9,ー4 ED", {"range-count@4", "dash@8", "dash@11", "word@14"}},
        {"カット1 Mix3,ー9,ー4 ED", {"label-number@4", "word@6", "dash@11", "dash@14", "word@17"}},
    };
    for (const auto &c : cases) {
        std::string text = Cp932(c.pattern);
        const int all = int(c.all.size());
        for (int capacity = 0; capacity <= all + 1; ++capacity) {
            static FrameList list;
            std::vector<ReadingNote> storage(size_t(capacity) + 2);
            const ReadingNote guard = storage.front();
            ReadingNotes notes = {storage.data() + 1, capacity, -1, -1};
            ParsePatternNoting(text.c_str(), &kSevenAndNineteen, list.numbers, &list.count, &notes);
            EXPECT_EQ(notes.total, all) << c.pattern << ", capacity " << capacity;
            std::string expected;
            for (int i = 0; i < capacity && i < all; ++i) expected += (i > 0 ? " " : "") + c.all[size_t(i)];
            std::vector<ReadingNote> kept(storage.begin() + 1, storage.begin() + 1 + notes.kept);
            EXPECT_EQ(DescribedNotes(kept), expected) << c.pattern << ", capacity " << capacity;
            EXPECT_EQ(storage.front().character, guard.character) << "a write before the storage";
            EXPECT_EQ(storage.back().character, guard.character) << "a write after the storage";
        }
    }
}

// A text as long as the pattern box delivers, a note every few characters: each is counted.
TEST(ReadingNotes, CountEveryNoteOfALongText) {
    std::string text;
    while (text.size() + 6 <= size_t(kMaxPatternBytes)) text += "ED 1, ";
    static FrameList list;
    ReadingNote first;
    ReadingNotes notes = {&first, 1, 0, 0};
    ParsePatternNoting(text.c_str(), &kSevenAndNineteen, list.numbers, &list.count, &notes);
    EXPECT_EQ(notes.total, int32_t(text.size() / 6));
    EXPECT_EQ(first.kind, kNoteWordLetters);
}

// A number past the clip's end names a copy that the same click appends: noted once a text, at
// the number that appended the first such item, and only where the clip's length is known.
TEST(ReadingNotes, ANumberPastTheClipIsNotedOnceWhereTheClipIsKnown) {
    const struct {
        const char *pattern;
        int clip;
        const char *notes;
        int32_t number;   // the first item past the clip
        int32_t picture;  // the picture it shows
    } cases[] = {
        {"100-103", 100, "past-clip@5", 101, 100},
        {"100-103", -1, "", 0, 0},
        {"99-100", 100, "", 0, 0},
        {"150", 100, "", 0, 0},  // no frame yet: skipped, which the summary says
        {"5,101,102", 100, "past-clip@3", 101, 5},
        {"5,101,102", 101, "past-clip@7", 102, 5},
        {"(1,2)x3", 1, "past-clip@4", 2, 1},
    };
    for (const auto &c : cases) {
        NotedParse read = ParseNoted(c.pattern, kSevenAndNineteen, c.clip);
        EXPECT_EQ(DescribedNotes(read.notes), c.notes) << c.pattern << " on " << c.clip;
        if (read.notes.empty()) continue;
        EXPECT_EQ(read.notes[0].number, c.number) << c.pattern;
        EXPECT_EQ(read.notes[0].count, c.picture) << c.pattern;
        ExpectNotesHold(c.pattern, kSevenAndNineteen, c.pattern, c.clip);
    }
}

}  // namespace
