/*
 * Checks the vennick-expand command from its arguments and standard input to its exit status and
 * both output streams. Expand runs the tool inside the test process and hands back a ToolRun, the
 * tests of failing streams call RunExpand with streams of their own, and the last test starts the
 * built program through a shell. Expected lists come from shared examples, from literals or, for
 * random patterns, from the add button's code run on a recording host. In these cases exit status
 * 0 goes with a list, a count or the help, 1 with a stream that cannot be read or written, and 2
 * with wrong arguments or a refused character.
 */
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

// The tool's list format: numbers parted by single spaces and closed by a newline, so an empty
// list is a bare "\n" and not an empty string.
std::string Joined(const std::vector<int> &frames) {
    std::string line;
    for (size_t i = 0; i < frames.size(); ++i) line += (i ? " " : "") + std::to_string(frames[i]);
    return line + "\n";
}

TEST(ExpandTool, PrintsEveryExampleOnOneLine) {
    for (const PatternExample &example : PatternExamples()) {
        // The "--" keeps an example that starts with a hyphen from being taken for an option.
        ToolRun run =
            Expand({"--set", "a=10", "--set", "b=20", "--set", "c=30", "--set", "d=40", "--set", "e=50",
                    "--set", "f=60", "--set", "g=70", "--set", "h=80", "--cp932", "--", example.pattern});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, Joined(example.frames)) << "pattern: " << example.pattern;
    }
}

TEST(ExpandTool, AppliesTheNumberBoxRuleToSettings) {
    // The group runs twice, then a2 gives the value of a, 5, two times.
    EXPECT_EQ(Expand({"--set", "a=5", "(1-3)x2,a2"}).out, "1 2 3 1 2 3 5 5\n");
    // A box is read up to 5 characters, so 123456 becomes 12345; B in the setting and b in the
    // pattern are the same box.
    EXPECT_EQ(Expand({"--set", "B=123456", "b"}).out, "12345\n");
    EXPECT_EQ(Expand({"--set", "A=7", "--set", "H=8", "a,h"}).out, "7 8\n");  // the first and last letters
    // An empty box and a 0 both count as 1, while a negative number is kept.
    EXPECT_EQ(Expand({"--set", "c=", "--set", "d=0", "--set", "e=-4", "cde"}).out, "1 1 -4\n");
    EXPECT_EQ(Expand({"f,g,h"}).out, "1 1 1\n");  // letters not set are empty boxes
}

TEST(ExpandTool, CountsInsteadOfListing) {
    // The range names 20000 frames, but the list ends at 10000.
    EXPECT_EQ(Expand({"--count", "1-20000"}).out, "10000\n");
    EXPECT_EQ(Expand({"--count", ""}).out, "0\n");
    EXPECT_EQ(Expand({""}).out, "\n");
}

TEST(ExpandTool, ReadsThePatternFromStandardInputUpToANul) {
    EXPECT_EQ(Expand({"--cp932", "-"}, "1,2\n").out, "1 2\n");
    // The explicit length 6 keeps the NUL and the ",3" behind it in the input; built from the
    // literal alone, the string would end at the NUL and the case would test nothing.
    EXPECT_EQ(Expand({"--cp932", "--count", "-"}, std::string("1,2\0,3", 6)).out, "2\n");
    EXPECT_EQ(Expand({"--cp932", "-"}, "").out, "\n");
    // The literal is split because a hex escape takes in every hex digit that follows: "\x413"
    // would be one escape, not the byte 41 and a 3.
    EXPECT_EQ(Expand({"--cp932", "-"},
                     "1\x81\x41"
                     "3")
                  .out,
              "1 3\n");  // "1、3" as the panel delivers it
    EXPECT_EQ(Expand({"-"}, "１－３\n").out, "1 2 3\n");
    EXPECT_EQ(Expand({"-"}, std::string("1,2\0\xff", 5)).out, "1 2\n");  // nothing is read after the NUL
}

TEST(ExpandTool, CutsThePatternToItsFirst9999Bytes) {
    // 9998 spaces put the 1 at byte 9999, the last one read, and the 2 just past it.
    std::string pattern(kMaxPatternBytes - 1, ' ');
    pattern += "12";
    EXPECT_EQ(Expand({"--cp932", "-"}, pattern).out, "1\n");
    EXPECT_EQ(Expand({"--cp932", pattern.c_str()}).out, "1\n");
    // The cut counts the bytes of code page 932, after the conversion: 例 takes 3 bytes of
    // UTF-8 and 2 of code page 932.
    std::string words;
    // 4999 characters of 2 bytes fill the same 9998 bytes of code page 932, though they are 14997
    // bytes of UTF-8; a cut made before the conversion would lose the 1.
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
    // 9997 spaces: a 1 after them is byte 9998 and the next character starts at byte 9999. So in
    // "12é" the é lies past the limit and is ignored, in "1é" it starts on the last byte and is
    // refused, and "1２" leaves only a lead byte, which adds nothing to the list.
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
        // Each pattern goes in both as an argument and through standard input, since both ways
        // must cut and check alike.
        for (const ToolRun &run : {Expand({c.pattern.c_str()}), Expand({"-"}, c.pattern)}) {
            EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
            EXPECT_EQ(run.out, c.out) << c.what;
        }
    }
}

TEST(ExpandTool, TakesArgumentsThatLookLikeOptionsAsPatterns) {
    EXPECT_EQ(Expand({"-5"}).out, "1 2 3 4 5\n");
    EXPECT_EQ(Expand({"--", "--3"}).out, "1 2 3\n");
    EXPECT_EQ(Expand({"--", "-"}).out, "\n");  // after --, "-" is a pattern
}

TEST(ExpandTool, ListsWhatTheAddButtonAppendsToAClipOfNFrames) {
    EXPECT_EQ(Expand({"--frames", "100", "--set", "a=5", "(1-3)x2,a2"}).out, "1 2 3 1 2 3 5 5\n");
    // The clip grows as frames are added. With 100 frames, 0 is skipped, 1 is copied and becomes
    // frame 101, so 101 can then be copied too; 150 is still beyond the end, 5 is copied and -2 is
    // skipped.
    EXPECT_EQ(Expand({"--frames", "100", "--set", "a=-2", "0,1,101,150,5,a"}).out, "1 101 5\n");
    EXPECT_EQ(Expand({"--frames", "100", "--count", "0,1,101,150,5"}).out, "3\n");
    // With no frame to copy from, the clip never grows, so each number stays out of range.
    EXPECT_EQ(Expand({"--frames", "0", "1,2,3"}).out, "\n");
    // 2147473647 + 10000 is 2147483647, the largest 32-bit int, so the whole list just fits.
    EXPECT_EQ(Expand({"--count", "--frames", "2147473647", "1-20000"}).out, "10000\n");
    EXPECT_EQ(Expand({"--count", "--frames", "2147483647", "1"}).out, "0\n");  // the clip cannot grow
}

// One pattern, one clip: the add button, the preview line and the tool say the same.
TEST(ExpandTool, AgreesWithTheAddButtonAndThePreview) {
    // The seed is fixed, so a failing round comes up again on the next run with the same standard
    // library.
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
        // The strings behind these pointers are named variables because they must outlive the
        // call. The "--" matters here: a random pattern may be "-" alone, which would otherwise
        // mean standard input.
        ToolRun tool = Expand({"--frames", framesText.c_str(), "--set", setA.c_str(), "--", pattern.c_str()});

        VariableValues values;
        // Letters that are not set count as 1 in the tool, so the other boxes must hold 1 here for
        // the lists to agree.
        for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;
        values.value[0] = NumberBoxValue(a.c_str());
        StartRecordingHost(&host, frames);
        int result =
            AddPatternFrames(RecordingHostFunctions(), RecordingEditHandle(), pattern.c_str(), &values);
        std::string appended;  // the frame number each copy read, from "call CopyFrame(D, S)"
        for (const std::string &line : host.log) {
            if (line.rfind("call CopyFrame(", 0) != 0) continue;
            // The log counts frames from 0 and the pattern from 1: a source of 4 is frame 5. The
            // stoi call stops at the closing bracket.
            int source = std::stoi(line.substr(line.find(", ") + 2));
            appended += (appended.empty() ? "" : " ") + std::to_string(source + 1);
        }
        ASSERT_EQ(tool.out, appended + "\n") << pattern << " on " << frames;

        static char preview[kPreviewTextBytes];
        BuildPreview(pattern.c_str(), &values, frames, PreviewNotice{kNoNotice, 0},
                     PreviewLayout{200, 3, 1, 1, 2}, preview);
        int count = int(host.clip.pictures.size()) - frames;
        std::string summary = result == 1 ? std::to_string(count) + "フレームを追加。" : "追加なし";
        // rfind from position 0 matches at the start only, so this compares the preview's opening
        // summary and leaves the rest of its text unchecked.
        ASSERT_EQ(Utf8(preview).rfind(summary, 0), 0u) << pattern << " on " << frames;
    }
}

TEST(ExpandTool, RejectsUsageErrorsWithOneLineAndTheUsage) {
    struct Case {
        std::vector<const char *> args;
        const char *problem;  // the line before the usage, the argument that was wrong quoted
    };
    // 2147483648 is one more than the largest count that --frames takes.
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
        // This byte is not UTF-8, so if the tool judged standard input before its arguments, {"-",
        // "1"} would report the text and not the second PATTERN.
        ToolRun run = Expand(c.args, "\xff");  // standard input, for "-"
        EXPECT_EQ(run.exitCode, 2) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_EQ(run.err.rfind("vennick-expand: " + std::string(c.problem) + "\nusage: vennick-expand", 0),
                  0u)
            << run.err;
    }
}

TEST(ExpandTool, FailsWhenItsOutputCannotBeWritten) {
    for (std::vector<const char *> args : {std::vector<const char *>{"1-3"}, {"--help"}}) {
        args.insert(args.begin(), "vennick-expand");
        // Stdio buffers so short a text, and the write fails only when the buffer is flushed. The
        // tool must therefore flush and check before it returns, as the fclose below comes too
        // late to change its exit status.
        FILE *full = fopen("/dev/full", "w");  // every write fails: no space left
        ASSERT_NE(full, nullptr);
        FILE *err = tmpfile();
        EXPECT_EQ(RunExpand(int(args.size()), args.data(), stdin, full, err), 1) << args.back();
        fclose(full);
        EXPECT_EQ(ReadAll(err), "vennick-expand: cannot write the output\n");
    }
}

// On Linux a folder can be opened for reading; it is the first read that fails.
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
    // The last case leaves errno at 0, for which strerror would name no error, so the tool has to
    // report an input/output error instead.
    const Case inputs[] = {
        {"a folder", AFolder, "Is a directory"},
        {"a stream open for writing only", AStreamOpenForWritingOnly, "Bad file descriptor"},
        {"a stream that fails without saying why", AStreamThatFailsWithoutSayingWhy, "Input/output error"},
    };
    for (const Case &input : inputs) {
        for (std::vector<const char *> args :
             {std::vector<const char *>{"-"}, {"--count", "-"}, {"--cp932", "-"}}) {
            args.insert(args.begin(), "vennick-expand");
            // Opened anew for each run, because the stream is closed after it.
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
    // c is an int so that a byte FF is not mistaken for EOF.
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
    // "< /" makes a folder the standard input, and "<&-" starts the program with it closed.
    const Case cases[] = {
        {"--set a=5 '(1-3)x2,a2'", "1 2 3 1 2 3 5 5\nexit 0\n", ""},
        {"--count - < /", "exit 1\n",
         "vennick-expand: cannot read the pattern from standard input: Is a directory\n"},
        {"--count - <&-", "exit 1\n",
         "vennick-expand: cannot read the pattern from standard input: Bad file descriptor\n"},
    };
    for (const Case &c : cases) {
        std::string command = std::string(VENNICK_EXPAND_PATH " ") + c.arguments;
        // Shell drops the status that pclose returns, so the command echoes it into the text
        // compared.
        EXPECT_EQ(Shell(command + " 2>/dev/null; echo \"exit $?\""), c.out) << c.arguments;
        // The order of the redirections counts: standard error is first pointed at the pipe, then
        // standard output is thrown away. The other way round, both would be lost.
        EXPECT_EQ(Shell(command + " 2>&1 >/dev/null"), c.err) << c.arguments;
    }
}

}  // namespace
