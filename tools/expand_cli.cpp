#include "expand_cli.h"

#include <errno.h>
#include <string.h>

#include "commands/add_plan.h"
#include "note_text.h"
#include "pattern/number_box.h"
#include "pattern/pattern.h"
#include "utf8_to_cp932.h"

namespace {

const char kUsage[] =
    "usage: vennick-expand [--cp932] [--set L=TEXT]... [--frames N] [--count] [--] PATTERN\n"
    "       vennick-expand [--cp932] [--set L=TEXT]... [--frames N] [--count] -     (pattern from standard "
    "input)\n";

// The rows of the language's table are checked against the parser, like the readmes' rows.
const char kHelp[] =
    "\n"
    "Prints the frame numbers that the pattern stands for, in order, on one line; with --frames,\n"
    "those that the add button appends.\n"
    "\n"
    "  --set L=TEXT  type TEXT into the number box of letter L (a to h): the whole number at the\n"
    "                start of its first 5 characters counts (full-width digits too), and 0 or no\n"
    "                number there counts as 1; the characters after the 5 are not read. Letters\n"
    "                not set are 1, as empty boxes.\n"
    "  --frames N    print what the add button appends to a clip of N frames (N a whole number,\n"
    "                0 or more): the numbers that name a frame existing when their copy is made\n"
    "  --count       print only how many numbers the line would hold: with --frames, the frames\n"
    "                the add button appends; without it, every number the pattern stands for\n"
    "  --cp932       take the pattern and the --set texts as code page 932 bytes, as the panel\n"
    "                receives them\n"
    "  --            the next argument is the pattern, even if it starts with --\n"
    "  -             read the pattern from standard input (up to its end or a NUL byte)\n"
    "\n"
    "Without --cp932 the texts are UTF-8, as a Linux terminal writes them, and each character\n"
    "stands for the code page 932 character that the panel receives when that character is typed\n"
    "or pasted into it. A character that the panel would receive as another one, or not at all,\n"
    "is refused, with the character to type instead where code page 932 has one: 〜 (U+301C) and\n"
    "− (U+2212) reach the panel as '?', not as ～ and －; é and ² reach it as the letter e and\n"
    "the digit 2. Text that is not UTF-8 is refused too.\n"
    "\n"
    "The pattern box takes more than 9999 bytes, but the panel reads only its first 9999 bytes\n"
    "of code page 932, and so does this tool: a character after them is not read, nor refused.\n"
    "The list stops at 10000 numbers, those that the add button skips included.\n"
    "\n"
    "Where the pattern reads other than a user may mean, a note on standard error says so, one\n"
    "line each, in the order of the text: \"vennick-expand: note at character N: TEXT\", N\n"
    "counting characters as the panel does (a full-width one is one). A note is given for a word\n"
    "whose letters a to h are read as the boxes' values (ED), あ or エ typed for a or e before a\n"
    "digit, a dash that is no range mark (ー3) or one read as a range mark before a word (3―メモ),\n"
    "a range that ends at a letter (b-a), a count that repeats only a range's last number\n"
    "(1-5x2), a number read as a letter's count some way behind it (a,5), a frame number right\n"
    "behind ')' ((1,2)3), and '?' behind a digit. The panel's preview line shows the first one.\n"
    "Notes change neither the list nor the exit status.\n"
    "\n"
    "Exit status: 0; 2 after a usage error or refused text; 1 when standard input cannot be read,\n"
    "when the output cannot be written, or when a character other than ASCII needs iconv's CP932\n"
    "converter and this system has none or cannot open it.\n"
    "\n"
    "Full-width digits, letters, brackets and marks count as their half-width forms. The list of\n"
    "them, and the whole language, stands in README.md under \"The pattern language\" and in\n"
    "docs/readme-ja.txt under \"パターンの書き方\".\n"
    "\n"
    "  pattern             frames                  what it shows\n"
    "  1,3,5-10            1 3 5 6 7 8 9 10        numbers and ranges; _ and ~ mark ranges too\n"
    "  5-1                 5 4 3 2 1               ranges run down as well\n"
    "  3x4                 3 3 3 3                 a count (x, X or *) repeats the number before it,\n"
    "  1-5x2               1 2 3 4 5 5             the last one of a range,\n"
    "  (1,2)x3             1 2 1 2 1 2             or a group as a whole; groups nest\n"
    "  3x4-6               3 3 3 3 4 5 6           a range after a count starts from the number counted\n"
    "  a3                  7 7 7 (a = 7)           a to h stand for the number boxes; a number right\n"
    "                                              behind a letter is its count\n"
    "  A2                  7 7 (a = 7)             A to H are the same letters, even in a note\n"
    "  1a3                 1 7 7 7 (a = 7)         the number right behind a letter is its count,\n"
    "                                              whatever stands before it: 1a1,3 is 1 7 3\n"
    "  a,5                 7 7 7 7 7 (a = 7)       the first number after a letter is its count, even\n"
    "                                              behind , . or spaces\n"
    "  a1,5                7 5 (a = 7)             give a letter its count to follow it with a frame\n"
    "  b-10                19 18 ... 10 (b = 19)   a range starts from a number or a letter and ends at\n"
    "                                              a number\n"
    "  b-10,5              19 18 ... 10 10 10 10 10 (b = 19)\n"
    "                                              a range from a letter leaves the letter's count\n"
    "                                              waiting, so 5 is that count,\n"
    "  b1-10,5             19 18 ... 10 5 (b = 19)\n"
    "                                              unless the letter has its count first\n"
    "  -3                  1 2 3                   a range mark with nothing before it starts at 0,\n"
    "  5,-3                5 4 3                   or else from the last number read\n"
    "  （１，２）×３       1 2 1 2 1 2             full-width digits, letters, brackets and marks\n"
    "  １ー１０            1 2 3 4 5 6 7 8 9 10    ー, ‐ and ― are range marks right behind a digit\n"
    "  ｂー１０            19 18 ... 10 (b = 19)   or a letter, as an input method writes b-10\n"
    "  例 1,3,5-10         1 3 5 6 7 8 9 10        kanji and kana mean nothing and end a number,\n"
    "  ループ 1-3          1 2 3                   ー among them too\n";

// Every output goes through here. A failed write leaves its mark in ferror(file): RunExpand
// checks standard output once, at the end; a message on standard error that fails has nowhere
// left to be told.
template <typename... Arguments>
void Write(FILE *file, const char *format, Arguments... arguments) {
    (void)fprintf(file, format, arguments...);
}

// The exit code once the output is written: 0, or 1 when it could not be (a full disk).
int OutputWritten(FILE *out, FILE *err) {
    if (fflush(out) == 0 && ferror(out) == 0) return 0;
    Write(err, "%s", "vennick-expand: cannot write the output\n");
    return 1;
}

// The argument that was wrong, when there is one, is quoted, so that an empty one shows.
int UsageError(FILE *err, const char *problem, const char *argument = nullptr) {
    Write(err, "vennick-expand: %s", problem);
    if (argument != nullptr) Write(err, ": '%s'", argument);
    Write(err, "\n%s", kUsage);
    return 2;
}

// Says in one line why text was refused: what (the pattern, or the text of --set L) and the
// conversion's verdict. No usage follows, as the arguments were used rightly. Returns the exit
// code.
int TextRefused(FILE *err, const char *what, const Utf8Conversion &refusal) {
    const Utf8Character &c = refusal.character;
    switch (refusal.verdict) {
    case kUtf8Invalid:
        Write(err, "vennick-expand: %s is not UTF-8; give --cp932 for code page 932 bytes\n", what);
        return 2;
    case kUtf8NotInCp932:
        if (refusal.hasStandIn) {
            Write(err,
                  "vennick-expand: %s holds %s (U+%04X), which the panel cannot receive; type %s (U+%04X)\n",
                  what, c.text, unsigned(c.codePoint), refusal.standIn.text,
                  unsigned(refusal.standIn.codePoint));
        } else {
            Write(err, "vennick-expand: %s holds %s (U+%04X), which code page 932 lacks\n", what, c.text,
                  unsigned(c.codePoint));
        }
        return 2;
    case kUtf8ConverterFailed:
        Write(
            err,
            "vennick-expand: %s holds %s (U+%04X), and iconv's CP932 converter to turn it into code page 932 "
            "could not be opened: %s\n",
            what, c.text, unsigned(c.codePoint), strerror(refusal.openError));
        return 1;
    case kUtf8NoConverter:
    default:
        Write(err,
              "vennick-expand: %s holds %s (U+%04X), and iconv here has no CP932 converter to turn it into "
              "code page 932; give --cp932 for code page 932 bytes\n",
              what, c.text, unsigned(c.codePoint));
        return 1;
    }
}

// The text of source as the panel would receive it, and only as much as the panel reads: at
// most capacity - 1 bytes and, converted from UTF-8, characters characters (the bytes as they
// stand are kept whole up to capacity - 1, and NumberBoxValue reads a box's first characters).
Utf8Conversion ReadText(TextSource *source, bool cp932, char *text, size_t capacity, size_t characters,
                        Utf8Reading reading) {
    TextSink sink = {text, capacity, 0};
    reading.characters = characters;
    if (!cp932) return ConvertUtf8ToCp932(source, &sink, reading);
    CopyBytes(source, &sink);
    return Utf8Conversion{};
}

// "L=TEXT" with L one of a to h or A to H; returns the letter's index or -1.
int LetterOfSetting(const char *setting) {
    char letter = setting[0];
    if (letter == '\0' || setting[1] != '=') return -1;
    if (letter >= 'a' && letter <= 'h') return letter - 'a';
    if (letter >= 'A' && letter <= 'H') return letter - 'A';
    return -1;
}

// A whole number of frames: decimal digits only, at most INT32_MAX. Returns -1 otherwise.
int32_t FrameCountOf(const char *text) {
    int64_t value = 0;
    if (*text == '\0') return -1;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') return -1;
        value = value * 10 + (*text - '0');
        if (value > INT32_MAX) return -1;
    }
    return int32_t(value);
}

void PrintList(FILE *out, const FrameList *frames) {
    for (int32_t i = 0; i < frames->count; ++i) {
        Write(out, i == 0 ? "%d" : " %d", int(frames->numbers[i]));
    }
    Write(out, "%s", "\n");
}

}  // namespace

int RunExpand(int argc, const char *const *argv, FILE *in, FILE *out, FILE *err, const Utf8Reading &reading) {
    const char *settings[kVariableCount] = {};  // the text typed into each box, if any
    bool countOnly = false;
    bool cp932 = false;
    int32_t frameCount = -1;  // no clip: the expansion itself
    const char *patternArgument = nullptr;
    bool fromInput = false;
    bool optionsEnded = false;

    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        bool isOption = !optionsEnded && strncmp(arg, "--", 2) == 0;
        if (isOption && strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (isOption && strcmp(arg, "--help") == 0) {
            Write(out, "%s%s", kUsage, kHelp);
            return OutputWritten(out, err);
        } else if (isOption && strcmp(arg, "--count") == 0) {
            countOnly = true;
        } else if (isOption && strcmp(arg, "--cp932") == 0) {
            cp932 = true;
        } else if (isOption && strcmp(arg, "--frames") == 0) {
            if (i + 1 == argc) return UsageError(err, "--frames needs N");
            frameCount = FrameCountOf(argv[++i]);
            if (frameCount < 0) return UsageError(err, "--frames wants a whole number, 0 or more", argv[i]);
        } else if (isOption && strcmp(arg, "--set") == 0) {
            if (i + 1 == argc) return UsageError(err, "--set needs L=TEXT");
            const char *setting = argv[++i];
            int letter = LetterOfSetting(setting);
            if (letter < 0) return UsageError(err, "--set wants L=TEXT, L a letter a to h", setting);
            settings[letter] = setting + 2;
        } else if (isOption) {
            return UsageError(err, "unknown option", arg);
        } else if (patternArgument != nullptr || fromInput) {
            return UsageError(err, "more than one PATTERN", arg);
        } else if (!optionsEnded && strcmp(arg, "-") == 0) {
            fromInput = true;
        } else {
            patternArgument = arg;
        }
    }
    if (patternArgument == nullptr && !fromInput) return UsageError(err, "missing PATTERN");

    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) {
        values.value[i] = 1;  // as an empty box
        if (settings[i] == nullptr) continue;
        char box[kNumberBoxBytes + 1];  // as the panel reads a box
        TextSource source = {settings[i], nullptr, 0};
        Utf8Conversion conversion = ReadText(&source, cp932, box, sizeof box, kNumberBoxCharacters, reading);
        if (conversion.verdict != kUtf8Converted) {
            char what[] = "the text of --set L";
            what[sizeof what - 2] = char('a' + i);
            return TextRefused(err, what, conversion);
        }
        values.value[i] = NumberBoxValue(box);
    }
    static char pattern[kMaxPatternBytes + 1];
    TextSource source = {patternArgument, fromInput ? in : nullptr, 0};
    Utf8Conversion conversion = ReadText(&source, cp932, pattern, sizeof pattern, SIZE_MAX, reading);
    // Before the verdict: a read that fails within a character leaves it cut short.
    if (source.readError != 0) {
        Write(err, "vennick-expand: cannot read the pattern from standard input: %s\n",
              strerror(source.readError));
        return 1;
    }
    if (conversion.verdict != kUtf8Converted) return TextRefused(err, "the pattern", conversion);

    static AddPlan plan;
    static ReadingNote noteStorage[kMaxReadingNotes];
    ReadingNotes notes = {noteStorage, kMaxReadingNotes, 0, 0};
    if (frameCount >= 0) {
        PlanAddPattern(pattern, &values, frameCount, &plan, &notes);
    } else {
        PlanExpansionOnly(pattern, &values, &plan, &notes);
    }
    for (int32_t i = 0; i < notes.kept; ++i) WriteNoteLine(err, pattern, noteStorage[i], cp932);
    if (countOnly) {
        Write(out, "%d\n", int(plan.items.count));
    } else {
        PrintList(out, &plan.items);
    }
    return OutputWritten(out, err);
}
