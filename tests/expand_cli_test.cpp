#include "tools/expand_cli.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "cp932.h"
#include "expand_run.h"
#include "panel/preview_text.h"
#include "pattern/number_box.h"
#include "pattern/pattern.h"
#include "pattern_examples.h"
#include "reading_note_examples.h"
#include "simhost/recording_host.h"
#include "tools/utf8_to_cp932.h"

namespace {

std::string Joined(const std::vector<int> &frames) {
    std::string line;
    for (size_t i = 0; i < frames.size(); ++i) line += (i ? " " : "") + std::to_string(frames[i]);
    return line + "\n";
}

TEST(ExpandTool, PrintsEveryExampleOnOneLine) {
    for (const PatternExample &example : PatternExamples()) {
        ToolRun run =
            Expand({"--set", "a=10", "--set", "b=20", "--set", "c=30", "--set", "d=40", "--set", "e=50",
                    "--set", "f=60", "--set", "g=70", "--set", "h=80", "--cp932", "--", example.pattern});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, Joined(example.frames)) << "pattern: " << example.pattern;
    }
}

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

// Each note on a line of its own, at the character the panel counts, whether the text came as
// UTF-8 or as code page 932; the list and the exit status are those of the parser alone.
TEST(ExpandTool, WritesEachReadingNoteOnStandardErrorAtItsCharacter) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;
    values.value[0] = 7;
    values.value[1] = 19;
    for (const ReadingNoteExample &example : ReadingNoteExamples()) {
        std::string cp932 = Cp932(example.pattern);
        static FrameList list;
        ParsePattern(cp932.c_str(), &values, list.numbers, &list.count);
        std::string frames = Joined(std::vector<int>(list.numbers, list.numbers + list.count));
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

TEST(ExpandTool, SaysWhatEachKindOfNoteMeansNamingTheCharactersAsTyped) {
    const struct {
        const char *pattern;
        const char *line;
    } cases[] = {
        {"BGM", "note at character 1: in \"BGM\", B and G are read as the values of the boxes b and g"},
        {"Hmm", "note at character 1: in \"Hmm\", H is read as the value of the box h"},
        {"Ahead",
         "note at character 1: in \"Ahead\", A, h, e and d are read as the values of the boxes a, h, e and "
         "d"},
        {"ｃａｋｅ",
         "note at character 1: in \"ｃａｋｅ\", ｃ, ａ and ｅ are read as the values of the boxes c, a and "
         "e"},
        {"b 01234567890123456789",
         "note at character 3: \"0123456789012345...\" is read as the count of b; to make it a frame number, "
         "give b its count first: b1,0123456789012345..."},
        {"b ０１２３４５６７８９０１２３４５６７",
         "note at character 3: \"０１２３４５６７８９０１２３４５...\" is read as the count of b; to make it "
         "a frame number, give b its count first: b1,０１２３４５６７８９０１２３４５..."},
        {"ア3", "note at character 1: \"ア\" is not the letter a; type a in half-width alphanumeric mode"},
        {"ｰ3",
         "note at character 1: \"ｰ\" is a range mark only right behind a digit or a letter a to h; here it "
         "means "
         "nothing: type -"},
        {"ｂ‐メモ", "note at character 2: \"‐\" right behind \"ｂ\" is read as a range mark"},
        {"b_ A",
         "note at character 2: a range ends at a number: \"_A\" is no range, and A is the value of the box "
         "a"},
        {"1-5＊3",
         "note at character 4: \"＊3\" repeats only 5, the last number of 1-5; \"(1-5)＊3\" repeats the "
         "whole range"},
        {"-5x2",
         "note at character 3: \"x2\" repeats only 5, the last number of the range; (1-5)x2 repeats a whole "
         "range"},
        {"（1）２",
         "note at character 4: \"２\" right behind \"）\" is a frame number; \"）x２\" repeats the group"},
        {"1？",
         "note at character 2: \"？\" means nothing; a pasted wave dash (U+301C) or minus sign (U+2212) can "
         "arrive as "
         "?: type the full-width tilde (U+FF5E) or -"},
    };
    for (const auto &c : cases) {
        std::string line = "vennick-expand: " + std::string(c.line) + "\n";
        EXPECT_EQ(Expand({c.pattern}).err, line) << c.pattern;
        std::string cp932 = Cp932(c.pattern);
        EXPECT_EQ(Expand({"--cp932", cp932.c_str()}).err, Cp932(line)) << c.pattern;  // the bytes as they are
    }
}

TEST(ExpandTool, AppliesTheNumberBoxRuleToSettings) {
    EXPECT_EQ(Expand({"--set", "a=5", "(1-3)x2,a2"}).out, "1 2 3 1 2 3 5 5\n");
    EXPECT_EQ(Expand({"--set", "B=123456", "b"}).out, "12345\n");
    EXPECT_EQ(Expand({"--set", "A=7", "--set", "H=8", "a,h"}).out, "7 8\n");  // the first and last letters
    EXPECT_EQ(Expand({"--set", "c=", "--set", "d=0", "--set", "e=-4", "cde"}).out, "1 1 -4\n");
    EXPECT_EQ(Expand({"f,g,h"}).out, "1 1 1\n");  // letters not set are empty boxes
}

TEST(ExpandTool, CountsInsteadOfListing) {
    EXPECT_EQ(Expand({"--count", "1-20000"}).out, "10000\n");
    EXPECT_EQ(Expand({"--count", ""}).out, "0\n");
    EXPECT_EQ(Expand({""}).out, "\n");
}

TEST(ExpandTool, ReadsThePatternFromStandardInputUpToANul) {
    EXPECT_EQ(Expand({"--cp932", "-"}, "1,2\n").out, "1 2\n");
    EXPECT_EQ(Expand({"--cp932", "--count", "-"}, std::string("1,2\0,3", 6)).out, "2\n");
    EXPECT_EQ(Expand({"--cp932", "-"}, "").out, "\n");
    EXPECT_EQ(Expand({"--cp932", "-"},
                     "1\x81\x41"
                     "3")
                  .out,
              "1 3\n");  // "1、3" as the panel delivers it
    EXPECT_EQ(Expand({"-"}, "１－３\n").out, "1 2 3\n");
    EXPECT_EQ(Expand({"-"}, std::string("1,2\0\xff", 5)).out, "1 2\n");  // nothing is read after the NUL
}

TEST(ExpandTool, CutsThePatternToItsFirst9999Bytes) {
    std::string pattern(kMaxPatternBytes - 1, ' ');
    pattern += "12";
    EXPECT_EQ(Expand({"--cp932", "-"}, pattern).out, "1\n");
    EXPECT_EQ(Expand({"--cp932", pattern.c_str()}).out, "1\n");
    // The cut counts the bytes of code page 932, after the conversion: 例 takes 3 bytes of
    // UTF-8 and 2 of code page 932.
    std::string words;
    for (int i = 0; i < (kMaxPatternBytes - 1) / 2; ++i) words += "例";
    words += "12";
    EXPECT_EQ(Expand({"-"}, words).out, "1\n");
    EXPECT_EQ(Expand({words.c_str()}).out, "1\n");
}

// The panel reads no more than the first 9999 bytes of the pattern box, whatever it holds
// after them: a character there is not refused. A two-byte character that starts at the last
// byte is read, and refused if it must be; the lone lead byte left of it means nothing.
TEST(ExpandTool, ChecksOnlyThePatternsFirst9999Bytes) {
    struct Case {
        const char *what;
        std::string pattern;
        int exitCode;
        const char *out;
    };
    const std::string filled(kMaxPatternBytes - 2, ' ');  // ends where "12" reaches the limit
    const Case cases[] = {
        {"a digit after the limit", filled + "123", 0, "12\n"},
        {"a character code page 932 lacks after the limit", filled + "12é", 0, "12\n"},
        {"one the panel receives as another after the limit", filled + "12〜5", 0, "12\n"},
        {"a byte that is not UTF-8 after the limit", filled + "12\xff", 0, "12\n"},
        {"a character code page 932 lacks at the last byte", filled + "1é", 2, ""},
        {"a two-byte character at the last byte", filled + "1２", 0, "1\n"},
        {"one the panel receives as another at the last byte", filled + "1〜", 2, ""},
    };
    for (const Case &c : cases) {
        for (const ToolRun &run : {Expand({c.pattern.c_str()}), Expand({"-"}, c.pattern)}) {
            EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
            EXPECT_EQ(run.out, c.out) << c.what;
        }
    }
}

// Without --cp932 the text is UTF-8, as a Linux terminal and its input method write it.
TEST(ExpandTool, ReadsUtf8AsCodePage932) {
    struct Case {
        std::vector<const char *> args;
        const char *out;
    };
    const Case cases[] = {
        {{"１－１０"}, "1 2 3 4 5 6 7 8 9 10\n"},
        {{"1～5"}, "1 2 3 4 5\n"},  // the full-width tilde U+FF5E, as a Windows input method writes it
        {{"1－5"}, "1 2 3 4 5\n"},  // the full-width hyphen-minus U+FF0D
        {{"1、3"}, "1 3\n"},
        {{"--set", "b=19", "ｂー１０"}, "19 18 17 16 15 14 13 12 11 10\n"},
        {{"1‐3,4―6"}, "1 2 3 4 5 6\n"},  // the hyphen U+2010 and the horizontal bar U+2015
        {{"ｱ1ﾟ2"}, "1 2\n"},             // one-byte kana
        {{"1°2"}, "1 2\n"},              // ° starts with C2, the first two-byte lead
        {{"--set", "a=５", "a"}, "5\n"},
        {{"--set", "a=ー１２", "a"}, "-12\n"},
        {{"--set", "a=１２３４５６", "a"}, "12345\n"},
        // The panel reads a box's first 5 characters: what follows them is not checked.
        {{"--set", "a=12345é", "a"}, "12345\n"},
        {{"--set", "a=１２３４５〜", "a"}, "12345\n"},
        {{"--set", "a=12345\xff", "a"}, "12345\n"},
        {{"--set", "a=\x82\x54", "--cp932", "a"}, "5\n"},  // --cp932 applies to --set before it
    };
    for (const Case &c : cases) {
        ToolRun run = Expand(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.args.back();
    }
}

// A character is taken only as itself: iconv's CP932 turns some characters into others that
// Windows, and so the panel, does not (〜 and − become '?' there, é becomes the letter e).
TEST(ExpandTool, RefusesCharactersThatThePanelWouldNotReceiveAsThemselves) {
    struct Case {
        std::vector<const char *> args;
        std::string input;
        const char *problem;  // the one line of standard error
    };
    const Case cases[] = {
        {{"1〜5"}, "", "the pattern holds 〜 (U+301C), which the panel cannot receive; type ～ (U+FF5E)"},
        {{"1−5"}, "", "the pattern holds − (U+2212), which the panel cannot receive; type － (U+FF0D)"},
        {{"1—5"}, "", "the pattern holds — (U+2014), which the panel cannot receive; type ― (U+2015)"},
        {{"¥1"}, "", "the pattern holds ¥ (U+00A5), which the panel cannot receive; type \\ (U+005C)"},
        {{"‾1"}, "", "the pattern holds ‾ (U+203E), which the panel cannot receive; type ~ (U+007E)"},
        {{"1é2"}, "", "the pattern holds é (U+00E9), which code page 932 lacks"},
        {{"1²"}, "", "the pattern holds ² (U+00B2), which code page 932 lacks"},
        {{"1😀3"}, "", "the pattern holds 😀 (U+1F600), which code page 932 lacks"},
        {{"1\xdf\xbf"},
         "",
         "the pattern holds \xdf\xbf (U+07FF), which code page 932 lacks"},  // DF, the last two-byte lead
        {{"1अ"},
         "",
         "the pattern holds अ (U+0905), which code page 932 lacks"},  // E0, the first three-byte lead
        {{"1𐀀"},
         "",
         "the pattern holds 𐀀 (U+10000), which code page 932 lacks"},  // F0, the first four-byte lead
        {{"1\xf4\x8f\xbf\xbf"},
         "",
         "the pattern holds \xf4\x8f\xbf\xbf (U+10FFFF), which code page 932 lacks"},
        {{"1\xf3\xa0\x80\x81"},
         "",
         "the pattern holds \xf3\xa0\x80\x81 (U+E0001), which code page 932 lacks"},
        {{"-"}, "1〜5", "the pattern holds 〜 (U+301C), which the panel cannot receive; type ～ (U+FF5E)"},
        {{"--set", "c=−4", "c"},
         "",
         "the text of --set c holds − (U+2212), which the panel cannot receive; type － (U+FF0D)"},
        {{"--set", "h=é", "h"}, "", "the text of --set h holds é (U+00E9), which code page 932 lacks"},
        {{"--set", "a=1234é", "a"}, "", "the text of --set a holds é (U+00E9), which code page 932 lacks"},
    };
    for (const Case &c : cases) {
        ToolRun run = Expand(c.args, c.input);
        EXPECT_EQ(run.exitCode, 2) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_EQ(run.err, std::string("vennick-expand: ") + c.problem + "\n");  // without the usage
    }
}

TEST(ExpandTool, NeedsACodePage932ConverterOnlyForCharactersOtherThanAscii) {
    char text[16];
    TextSink sink = {text, sizeof text, 0};
    Utf8Reading noConverter;
    noConverter.encoding = "NO-SUCH-ENCODING";
    TextSource source = {"1-3,a", nullptr, 0};
    Utf8Conversion ascii = ConvertUtf8ToCp932(&source, &sink, noConverter);
    EXPECT_EQ(ascii.verdict, kUtf8Converted);
    EXPECT_STREQ(text, "1-3,a");

    sink = TextSink{text, sizeof text, 0};
    source = TextSource{"1 例", nullptr, 0};
    Utf8Conversion word = ConvertUtf8ToCp932(&source, &sink, noConverter);
    EXPECT_EQ(word.verdict, kUtf8NoConverter);
    EXPECT_EQ(word.character.codePoint, 0x4F8Bu);
    EXPECT_STREQ(word.character.text, "例");
}

// Stand-ins for iconv_open that fail as the system's may.
iconv_t FailsForLackOfFiles(const char *, const char *) {
    errno = EMFILE;
    return iconv_t(-1);
}
iconv_t FailsForLackOfMemory(const char *, const char *) {
    errno = ENOMEM;
    return iconv_t(-1);
}
iconv_t LacksTheEncoding(const char *, const char *) {
    errno = EINVAL;
    return iconv_t(-1);
}
// Opens the converter to code page 932, then finds the system's table of open files full.
iconv_t OpensOnlyTheFirst(const char *to, const char *from) {
    if (strcmp(to, "UTF-8") != 0) return iconv_open(to, from);
    errno = ENFILE;
    return iconv_t(-1);
}
// Fails for lack of files when asked for the converter to code page 932, which comes first,
// and for lack of memory when asked for the one back.
iconv_t FailsForLackOfFilesThenOfMemory(const char *to, const char *) {
    errno = strcmp(to, "UTF-8") != 0 ? EMFILE : ENOMEM;
    return iconv_t(-1);
}
iconv_t FailsWithoutSayingWhy(const char *, const char *) { return iconv_t(-1); }

// Only EINVAL means that iconv has no such converter; any other failure is told as it is.
TEST(ExpandTool, TellsAMissingConverterFromOneThatCannotBeOpened) {
    struct Case {
        iconv_t (*open)(const char *, const char *);
        Utf8Verdict verdict;
        int error;
    };
    const Case cases[] = {
        {FailsForLackOfFiles, kUtf8ConverterFailed, EMFILE},
        {FailsForLackOfMemory, kUtf8ConverterFailed, ENOMEM},
        {OpensOnlyTheFirst, kUtf8ConverterFailed, ENFILE},
        {LacksTheEncoding, kUtf8NoConverter, EINVAL},
        {FailsForLackOfFilesThenOfMemory, kUtf8ConverterFailed, EMFILE},  // the first failure is told
        {FailsWithoutSayingWhy, kUtf8NoConverter, EINVAL},
    };
    for (const Case &c : cases) {
        char text[16];
        TextSink sink = {text, sizeof text, 0};
        TextSource source = {"1 例", nullptr, 0};
        Utf8Reading reading;
        reading.open = c.open;
        Utf8Conversion conversion = ConvertUtf8ToCp932(&source, &sink, reading);
        EXPECT_EQ(conversion.verdict, c.verdict) << strerror(c.error);
        EXPECT_EQ(conversion.openError, c.error) << strerror(c.error);
        EXPECT_STREQ(conversion.character.text, "例");
    }
}

// The converters that OpenAndKeep has opened and CloseAndForget has not closed, and how many
// more OpenAndKeep opens before it fails as if the system's table of open files were full.
std::vector<iconv_t> openConverters;
int opensLeft;
iconv_t OpenAndKeep(const char *to, const char *from) {
    if (opensLeft-- <= 0) {
        errno = ENFILE;
        return iconv_t(-1);
    }
    iconv_t converter = iconv_open(to, from);
    if (converter != iconv_t(-1)) openConverters.push_back(converter);
    return converter;
}
int CloseAndForget(iconv_t converter) {
    auto at = std::find(openConverters.begin(), openConverters.end(), converter);
    if (at == openConverters.end()) {
        ADD_FAILURE() << "closes a converter that it did not open";
        return -1;
    }
    openConverters.erase(at);
    return iconv_close(converter);
}

TEST(ExpandTool, ClosesEachConverterThatItOpensOnce) {
    struct Case {
        const char *text;
        int opens;  // how many converters open before the next fails
    };
    const Case cases[] = {
        {"1-3", 2},    // none needed
        {"例,例", 2},  // both, for the first character
        {"1〜5", 2},   // both, and the character refused
        {"1 例", 1},   // the one to code page 932 only
        {"1 例", 0},   // neither
    };
    for (const Case &c : cases) {
        char text[16];
        TextSink sink = {text, sizeof text, 0};
        TextSource source = {c.text, nullptr, 0};
        Utf8Reading reading;
        reading.open = OpenAndKeep;
        reading.close = CloseAndForget;
        openConverters.clear();
        opensLeft = c.opens;
        ConvertUtf8ToCp932(&source, &sink, reading);
        EXPECT_TRUE(openConverters.empty()) << c.text << " on " << c.opens;
    }
}

TEST(ExpandTool, FailsWithoutAConverterToCodePage932) {
    Utf8Reading missing;
    missing.encoding = "NO-SUCH-ENCODING";
    Utf8Reading unopened;
    unopened.open = FailsForLackOfFiles;
    struct Case {
        const Utf8Reading &reading;
        const char *problem;
    };
    const Case cases[] = {
        {missing,
         "the pattern holds 例 (U+4F8B), and iconv here has no CP932 converter to turn it into code page "
         "932; give --cp932 for code page 932 bytes"},
        {unopened,
         "the pattern holds 例 (U+4F8B), and iconv's CP932 converter to turn it into code page 932 could "
         "not be opened: Too many open files"},
    };
    for (const Case &c : cases) {
        ToolRun run = Expand({"1 例"}, "", c.reading);
        EXPECT_EQ(run.exitCode, 1) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_EQ(run.err, std::string("vennick-expand: ") + c.problem + "\n");
    }
}

TEST(ExpandTool, TakesArgumentsThatLookLikeOptionsAsPatterns) {
    EXPECT_EQ(Expand({"-5"}).out, "1 2 3 4 5\n");
    EXPECT_EQ(Expand({"--", "--3"}).out, "1 2 3\n");
    EXPECT_EQ(Expand({"--", "-"}).out, "\n");  // after --, "-" is a pattern
}

TEST(ExpandTool, ListsWhatTheAddButtonAppendsToAClipOfNFrames) {
    EXPECT_EQ(Expand({"--frames", "100", "--set", "a=5", "(1-3)x2,a2"}).out, "1 2 3 1 2 3 5 5\n");
    EXPECT_EQ(Expand({"--frames", "100", "--set", "a=-2", "0,1,101,150,5,a"}).out, "1 101 5\n");
    EXPECT_EQ(Expand({"--frames", "100", "--count", "0,1,101,150,5"}).out, "3\n");
    EXPECT_EQ(Expand({"--frames", "0", "1,2,3"}).out, "\n");
    EXPECT_EQ(Expand({"--count", "--frames", "2147473647", "1-20000"}).out, "10000\n");
    EXPECT_EQ(Expand({"--count", "--frames", "2147483647", "1"}).out, "0\n");  // the clip cannot grow
}

// One pattern, one clip: the add button, the preview line and the tool say the same.
TEST(ExpandTool, AgreesWithTheAddButtonAndThePreview) {
    std::mt19937 random(11);
    const std::string alphabet = "0123456789()-x,a ";
    auto Pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RecordingHost host;
    for (int round = 0; round < 300; ++round) {
        std::string pattern;
        for (int i = Pick(0, 16); i > 0; --i) pattern += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
        int frames = Pick(0, 80);
        std::string a = std::to_string(Pick(-3, 90));
        std::string setA = "a=" + a;
        std::string framesText = std::to_string(frames);
        ToolRun tool = Expand({"--frames", framesText.c_str(), "--set", setA.c_str(), "--", pattern.c_str()});

        VariableValues values;
        for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;
        values.value[0] = NumberBoxValue(a.c_str());
        StartRecordingHost(&host, frames);
        int result =
            AddPatternFrames(RecordingHostFunctions(), RecordingEditHandle(), pattern.c_str(), &values);
        std::string appended;  // the frame number each copy read, from "call CopyFrame(D, S)"
        for (const std::string &line : host.log) {
            if (line.rfind("call CopyFrame(", 0) != 0) continue;
            int source = std::stoi(line.substr(line.find(", ") + 2));
            appended += (appended.empty() ? "" : " ") + std::to_string(source + 1);
        }
        ASSERT_EQ(tool.out, appended + "\n") << pattern << " on " << frames;

        static char preview[kPreviewTextBytes];
        BuildPreview(pattern.c_str(), &values, frames, PreviewNotice{kNoNotice, 0},
                     PreviewLayout{200, 3, 1, 1, 2}, preview);
        int count = int(host.clip.pictures.size()) - frames;
        std::string summary = result == 1 ? std::to_string(count) + "フレームを追加。" : "追加なし";
        ASSERT_EQ(Utf8(preview).rfind(summary, 0), 0u) << pattern << " on " << frames;
    }
}

TEST(ExpandTool, RejectsUsageErrorsWithOneLineAndTheUsage) {
    struct Case {
        std::vector<const char *> args;
        const char *problem;  // the line before the usage, the argument that was wrong quoted
    };
    const Case cases[] = {
        {{"--frobnicate", "1"}, "unknown option: '--frobnicate'"},
        {{"--set", "i=3", "1"}, "--set wants L=TEXT, L a letter a to h: 'i=3'"},
        {{"--set", "a5", "1"}, "--set wants L=TEXT, L a letter a to h: 'a5'"},
        {{"--set"}, "--set needs L=TEXT"},
        {{}, "missing PATTERN"},
        {{"--count"}, "missing PATTERN"},
        {{"1", "2"}, "more than one PATTERN: '2'"},
        {{"-", "1"}, "more than one PATTERN: '1'"},
        {{"--", "1", "2"}, "more than one PATTERN: '2'"},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "-1", "1"}, "--frames wants a whole number, 0 or more: '-1'"},
        {{"--frames", "1.5", "1"}, "--frames wants a whole number, 0 or more: '1.5'"},
        {{"--frames", "ten", "1"}, "--frames wants a whole number, 0 or more: 'ten'"},
        {{"--frames", "", "1"}, "--frames wants a whole number, 0 or more: ''"},
        {{"--frames", "+3", "1"}, "--frames wants a whole number, 0 or more: '+3'"},
        {{"--frames", "2147483648", "1"}, "--frames wants a whole number, 0 or more: '2147483648'"},
        {{"--set", "", "1"}, "--set wants L=TEXT, L a letter a to h: ''"},  // no letter, and nothing after it
        {{"--set", "=", "1"}, "--set wants L=TEXT, L a letter a to h: '='"},
        {{"--set", "=5", "1"}, "--set wants L=TEXT, L a letter a to h: '=5'"},
    };
    for (const Case &c : cases) {
        ToolRun run = Expand(c.args, "\xff");  // standard input, for "-"
        EXPECT_EQ(run.exitCode, 2) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_EQ(run.err.rfind("vennick-expand: " + std::string(c.problem) + "\nusage: vennick-expand", 0),
                  0u)
            << run.err;
    }
}

TEST(ExpandTool, RefusesTextThatIsNotUtf8) {
    struct Case {
        std::vector<const char *> args;
        const char *what;
    };
    const Case cases[] = {
        {{"1\xff"}, "the pattern"},                             // code page 932 needs --cp932
        {{"\x82\x50"}, "the pattern"},                          // "１" in code page 932
        {{"-"}, "the pattern"},                                 // standard input: "\xff"
        {{"1\xe3\x81"}, "the pattern"},                         // a sequence cut short
        {{"1\x80"}, "the pattern"},                             // a byte that only continues a sequence
        {{"\xc0\xb1"}, "the pattern"},                          // a too-long form of '1'
        {{"\xed\xa0\x80"}, "the pattern"},                      // a surrogate
        {{"\xf4\x90\x80\x80"}, "the pattern"},                  // beyond U+10FFFF
        {{"\xf5\x80\x80\x80"}, "the pattern"},                  // a byte that starts no sequence
        {{"--set", "a=\x82\x54", "1"}, "the text of --set a"},  // "５" in code page 932
    };
    for (const Case &c : cases) {
        ToolRun run = Expand(c.args, "\xff");
        EXPECT_EQ(run.exitCode, 2) << c.args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("vennick-expand: ") + c.what +
                               " is not UTF-8; give --cp932 for code page 932 bytes\n");
    }
}

TEST(ExpandTool, FailsWhenItsOutputCannotBeWritten) {
    for (std::vector<const char *> args : {std::vector<const char *>{"1-3"}, {"--help"}}) {
        args.insert(args.begin(), "vennick-expand");
        FILE *full = fopen("/dev/full", "w");  // every write fails: no space left
        ASSERT_NE(full, nullptr);
        FILE *err = tmpfile();
        EXPECT_EQ(RunExpand(int(args.size()), args.data(), stdin, full, err), 1) << args.back();
        fclose(full);
        EXPECT_EQ(ReadAll(err), "vennick-expand: cannot write the output\n");
    }
}

FILE *AFolder() { return fopen("/", "r"); }
FILE *AStreamOpenForWritingOnly() { return fopen("/dev/null", "w"); }
// A stream whose reads fail and leave errno at 0.
FILE *AStreamThatFailsWithoutSayingWhy() {
    cookie_io_functions_t io = {};
    io.read = [](void *, char *, size_t) -> ssize_t {
        errno = 0;
        return -1;
    };
    return fopencookie(nullptr, "r", io);
}

// A pattern that could not be read whole is no pattern: the tool must not print the list of
// the part it read.
TEST(ExpandTool, FailsWhenStandardInputCannotBeRead) {
    struct Case {
        const char *what;
        FILE *(*open)();
        const char *reason;
    };
    const Case inputs[] = {
        {"a folder", AFolder, "Is a directory"},
        {"a stream open for writing only", AStreamOpenForWritingOnly, "Bad file descriptor"},
        {"a stream that fails without saying why", AStreamThatFailsWithoutSayingWhy, "Input/output error"},
    };
    for (const Case &input : inputs) {
        for (std::vector<const char *> args :
             {std::vector<const char *>{"-"}, {"--count", "-"}, {"--cp932", "-"}}) {
            args.insert(args.begin(), "vennick-expand");
            FILE *in = input.open();
            ASSERT_NE(in, nullptr) << input.what;
            FILE *out = tmpfile();
            FILE *err = tmpfile();
            EXPECT_EQ(RunExpand(int(args.size()), args.data(), in, out, err), 1) << input.what;
            fclose(in);
            EXPECT_EQ(ReadAll(out), "") << input.what;
            EXPECT_EQ(ReadAll(err),
                      std::string("vennick-expand: cannot read the pattern from standard input: ") +
                          input.reason + "\n")
                << input.what;
        }
    }
}

TEST(ExpandTool, HelpShowsUsageAndExamples) {
    ToolRun run = Expand({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: vennick-expand", 0), 0u);
    EXPECT_NE(run.out.find("(1,2)x3"), std::string::npos);
}

// What a shell command writes on its standard output.
std::string Shell(const std::string &command) {
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "<popen failed>";
    std::string text;
    for (int c; (c = fgetc(pipe)) != EOF;) text += char(c);
    pclose(pipe);
    return text;
}

TEST(ExpandTool, ProgramRunsFromTheCommandLine) {
    struct Case {
        const char *arguments;  // and redirections, as a shell reads them
        const char *out;        // standard output, then the exit status
        const char *err;
    };
    const Case cases[] = {
        {"--set a=5 '(1-3)x2,a2'", "1 2 3 1 2 3 5 5\nexit 0\n", ""},
        {"--count - < /", "exit 1\n",
         "vennick-expand: cannot read the pattern from standard input: Is a directory\n"},
        {"--count - <&-", "exit 1\n",
         "vennick-expand: cannot read the pattern from standard input: Bad file descriptor\n"},
    };
    for (const Case &c : cases) {
        std::string command = std::string(VENNICK_EXPAND_PATH " ") + c.arguments;
        EXPECT_EQ(Shell(command + " 2>/dev/null; echo \"exit $?\""), c.out) << c.arguments;
        EXPECT_EQ(Shell(command + " 2>&1 >/dev/null"), c.err) << c.arguments;
    }
}

}  // namespace
