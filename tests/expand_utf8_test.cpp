// vennick-expand reads UTF-8 as the code page 932 text that the panel would receive, and refuses
// what the panel would receive as other characters; its converters open and close as they should.
#include "tools/expand_cli.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "cp932.h"
#include "expand_run.h"
#include "pattern/number_box.h"
#include "pattern/pattern.h"
#include "tools/utf8_to_cp932.h"

namespace {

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
    BoundedText sink = {text, int32_t(sizeof text), 0};
    Utf8Reading noConverter;
    noConverter.encoding = "NO-SUCH-ENCODING";
    TextSource source = {"1-3,a", nullptr, 0};
    Utf8Conversion ascii = ConvertUtf8ToCp932(&source, &sink, noConverter);
    EXPECT_EQ(ascii.verdict, kUtf8Converted);
    EXPECT_STREQ(text, "1-3,a");

    sink = BoundedText{text, int32_t(sizeof text), 0};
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
        BoundedText sink = {text, int32_t(sizeof text), 0};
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
        BoundedText sink = {text, int32_t(sizeof text), 0};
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

}  // namespace
