// vennick-expand's reading notes: a line each on standard error, at the character the panel
// counts, in the words of its note; and --fixed, the pattern as the notes propose to write it.
#include <gtest/gtest.h>

#include <iconv.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cp932.h"
#include "expand_run.h"
#include "note_words_examples.h"
#include "noted_parse.h"
#include "reading_note_examples.h"

namespace {

// The characters of the notes on standard error, "1 4" for two notes at 1 and 4.
std::string NotedCharacters(const std::string &err) {
    const std::string prefix = "vennick-expand: note at character ";
    std::string characters;
    for (size_t at = err.find(prefix); at != std::string::npos; at = err.find(prefix, at + 1)) {
        size_t start = at + prefix.size();
        if (!characters.empty()) characters += ' ';
        characters += err.substr(start, err.find(':', start) - start);
    }
    return characters;
}

std::string ExpectedCharacters(const char *notes) {
    std::string characters;
    for (const char *at = strchr(notes, '@'); at != nullptr; at = strchr(at + 1, '@')) {
        if (!characters.empty()) characters += ' ';
        characters += std::string(at + 1, strcspn(at + 1, " "));
    }
    return characters;
}

std::string ListLine(const std::vector<int> &frames) {
    std::string line;
    for (size_t i = 0; i < frames.size(); ++i) line += (i ? " " : "") + std::to_string(frames[i]);
    return line + "\n";
}

// Each note on a line of its own, at the character the panel counts, whether the text came as
// UTF-8 or as code page 932; the list and the exit status are those of the parser alone.
TEST(ExpandTool, WritesEachReadingNoteOnStandardErrorAtItsCharacter) {
    const VariableValues values = BoxesOf({{0, 7}, {1, 19}});
    for (const ReadingNoteExample &example : ReadingNoteExamples()) {
        std::string cp932 = Cp932(example.pattern);
        std::string frames = ListLine(FramesOf(cp932, values));
        ToolRun utf8 = Expand({"--set", "a=7", "--set", "b=19", "--", example.pattern});
        ToolRun bytes = Expand({"--cp932", "--set", "a=7", "--set", "b=19", "--", cp932.c_str()});
        for (const ToolRun &run : {utf8, bytes}) {
            EXPECT_EQ(run.exitCode, 0) << example.pattern;
            EXPECT_EQ(run.out, frames) << example.pattern;
            EXPECT_EQ(NotedCharacters(run.err), ExpectedCharacters(example.notes)) << example.pattern;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'),
                      std::count(example.notes, example.notes + strlen(example.notes), '@'))
                << example.pattern;
        }
    }
}

// The words of every kind, naming the characters as typed: in UTF-8, or as the bytes they are.
TEST(ExpandTool, SaysWhatEachKindOfNoteMeansNamingTheCharactersAsTyped) {
    for (const NoteWordsExample &example : NoteWordsExamples()) {
        std::string line = "vennick-expand: " + std::string(example.line) + "\n";
        std::string frames = std::to_string(kNoteKindTable[example.kind].frames);
        std::vector<const char *> clip;  // the example's clip, where its note needs one
        if (kNoteKindTable[example.kind].frames >= 0) clip = {"--frames", frames.c_str()};
        std::vector<const char *> args = clip;
        for (const char *arg : {"--set", "a=7", "--set", "b=19", "--", example.pattern}) args.push_back(arg);
        ToolRun utf8 = Expand(args);
        EXPECT_EQ(utf8.err.substr(0, line.size()), line) << example.pattern;
        std::string cp932 = Cp932(example.pattern);
        args = clip;
        for (const char *arg : {"--cp932", "--set", "a=7", "--set", "b=19", "--", cp932.c_str()})
            args.push_back(arg);
        ToolRun bytes = Expand(args);
        EXPECT_EQ(bytes.err.substr(0, line.size()), Cp932(line)) << example.pattern;
    }
}

// A number's note names the word around it whole, of one byte or more, before or behind it.
TEST(ExpandTool, NamesTheWordAroundANumber) {
    const struct {
        const char *pattern;
        const char *line;
    } cases[] = {
        {"v2",
         "note at character 2: \"2\" in \"v2\" is read as a frame number; if it is part of a label, delete "
         "\"2\""},
        {"1話",
         "note at character 1: \"1\" in \"1話\" is read as a frame number; if it is part of a label, "
         "delete \"1\""},
        {"ｂ-ａ",  // the range's start, named as typed
         "note at character 2: a range ends at a number: \"-ａ\" is no range, and ａ is the value of the box "
         "a; "
         "for ｂ to ａ's 1, write \"ｂ-1\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Expand({"--", c.pattern}).err, "vennick-expand: " + std::string(c.line) + "\n")
            << c.pattern;
}

// --fixed prints the pattern with the replacements that the text itself says are meant and that
// reading it again proves, in the pattern's own encoding, and exits 0; a guess and what no note
// proposes to change stay as typed.
TEST(ExpandTool, FixedPrintsThePatternAsItsNotesProposeToWriteIt) {
    const struct {
        const char *pattern;
        const char *fixed;
    } cases[] = {
        {"1-5x2,(1,2)3", "1-5x2,(1,2)x3"},    // a count behind a range: for the range, a hold or each frame?
        {"ED 100-120,あ3", "ED 100-120,a3"},  // the label's deletion is a guess, offered in words only
        {"1-10を2回", "(1-10)x2"},
        {"(1,2)（3回）", "(1,2)x3"},  // the brackets round the count in words go with it
        {"5を3回,", "5x3,"},          // the one number before it
        {"1,5を3回", "1,5を3回"},     // which of the numbers? a guess
        {"5から15", "5-15"},
        {"5から15まで", "5-15"},
        {"a ー 30", "a-30"},       // the range from the letter's value
        {"a ー 30 5", "a1-30 5"},  // the letter counted once, where a number behind would take its count
        {"4*(1,3?7,1)", "(1,3-7,1)x4"},  // the ? first, then the count before the group: a second round
        {"3x(1-4)", "(1-4)x3"},
        {"1-5)x2", "(1-5)x2"},
        {"1,2)x2", "1,2)x2"},          // where the '(' goes: a guess
        {"1 ED2,3ED4", "1 ED2,3ED4"},  // words, which may be labels: guesses
        {"b-a", "b-a"},                // a note that proposes nothing
        {"1,3,5-10", "1,3,5-10"},      // and none
        {"", ""},
    };
    for (const auto &c : cases) {
        ToolRun utf8 = Expand({"--fixed", "--set", "b=19", "--", c.pattern});
        EXPECT_EQ(utf8.exitCode, 0) << c.pattern;
        EXPECT_EQ(utf8.out, std::string(c.fixed) + "\n") << c.pattern;
        std::string cp932 = Cp932(c.pattern);
        ToolRun bytes = Expand({"--fixed", "--cp932", "--set", "b=19", "-"}, cp932);
        EXPECT_EQ(bytes.out, Cp932(c.fixed) + "\n") << c.pattern;
    }
    ToolRun both = Expand({"--fixed", "--count", "1"});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_EQ(both.err.substr(0, both.err.find('\n')),
              "vennick-expand: --count and --fixed ask for two outputs");
}

// --fixed keeps a change only where the text with it has no note that the text as typed did not
// have: with a clip of 100 frames, 2-958 would name frames past its end. What it writes is a
// fixed point.
TEST(ExpandTool, FixedKeepsOnlyWhatReadingTheTextAgainProves) {
    const struct {
        std::vector<const char *> args;
        const char *fixed;
    } cases[] = {
        {{"--frames", "100", "--", "2？958"}, "2？958"},
        {{"--", "2？958"}, "2-958"},
        {{"--set", "f=7", "--", "F(3F)3FF*2"}, "F(3F)3FF*2"},  // the letters' deletion appends the same
        {{"--", "aから2"}, "a-2"},
    };
    for (const auto &c : cases) {
        std::vector<const char *> args = {"--fixed"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Expand(args).out, std::string(c.fixed) + "\n") << c.args.back();
        args.back() = c.fixed;
        EXPECT_EQ(Expand(args).out, std::string(c.fixed) + "\n") << "--fixed of its own output, " << c.fixed;
    }
}

// What the run opens to name characters: the converter back to UTF-8, once for every note and
// the fixed text, and none where every name is ASCII.
int opened = 0;
int closed = 0;

iconv_t CountedOpen(const char *to, const char *from) {
    ++opened;
    return iconv_open(to, from);
}

int CountedClose(iconv_t converter) {
    ++closed;
    return iconv_close(converter);
}

TEST(ExpandTool, NamesCharactersThroughOneConverterARun) {
    Utf8Reading reading;
    reading.open = CountedOpen;
    reading.close = CountedClose;
    const struct {
        std::vector<const char *> args;
        int opens;  // those of the text read in, two at its first character other than ASCII, and the names'
    } cases[] = {
        {{"ア3,エ3,ア3"}, 3},
        {{"--fixed", "ア3,エ3"}, 3},
        {{"ED 1,ED 2"}, 0},
        {{"--cp932", "\x83\x41\x33"}, 0},
    };
    for (const auto &c : cases) {
        opened = closed = 0;
        Expand(c.args, "", reading);
        EXPECT_EQ(opened, c.opens) << c.args.back();
        EXPECT_EQ(closed, opened) << c.args.back();
    }
}

}  // namespace
