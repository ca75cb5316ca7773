#include "expand_cli.h"

#include <string.h>

#include "commands/add_plan.h"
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
    "Prints the frame numbers that the pattern expands to, in order, on one line; with --frames,\n"
    "those that the add button appends.\n"
    "\n"
    "  --set L=TEXT  type TEXT into the number box of letter L (a to h); its first 5 characters\n"
    "                count as a whole number (full-width digits too), and 0 or no number counts\n"
    "                as 1. Unset letters are 1.\n"
    "  --frames N    print what the add button appends to a clip of N frames: the items that\n"
    "                name a frame existing when their copy runs (N a whole number, 0 or more)\n"
    "  --count       print only how many frames the pattern appends\n"
    "  --cp932       take the pattern and the --set texts as code page 932 bytes, as the panel\n"
    "                delivers them. Without it they are UTF-8, as a Linux terminal writes them,\n"
    "                converted as iconv's CP932 converts them (a character that code page 932\n"
    "                lacks means nothing); text that is not UTF-8 is refused.\n"
    "  --            the next argument is the pattern, even if it starts with --\n"
    "  -             read the pattern from standard input (up to its end or a NUL byte)\n"
    "\n"
    "The pattern is cut to its first 9999 bytes of code page 932, as the pattern box holds\n"
    "at most that many. At most 10000 frames are listed.\n"
    "\n"
    "  pattern             frames                  what it shows\n"
    "  1,3,5-10            1 3 5 6 7 8 9 10        numbers and ranges; _ and ~ mark ranges too\n"
    "  5-1                 5 4 3 2 1               ranges run down as well\n"
    "  3x4                 3 3 3 3                 a count (x, X or *) repeats the item before it\n"
    "  (1,2)x3             1 2 1 2 1 2             a group repeats as a whole; groups nest\n"
    "  a3                  7 7 7 (a = 7)           a number right behind a letter is its count\n"
    "  a,5                 7 7 7 7 7 (a = 7)       so is the first number after it, behind anything\n"
    "  a1,5                7 5 (a = 7)             give a letter its count to follow it with a frame\n"
    "  b-10                19 18 ... 10 (b = 19)   a range starts from a number or a letter\n"
    "  -3                  1 2 3                   a range mark with nothing before it starts at 0\n"
    "  5,-3                5 4 3                   ... or else from the last value read\n"
    "  （１，２）×３       1 2 1 2 1 2             full-width digits, letters, brackets and marks\n"
    "  １ー１０            1 2 3 4 5 6 7 8 9 10    ー is a range mark right behind a digit\n"
    "  例 1,3,5-10         1 3 5 6 7 8 9 10        other characters, kanji and kana, are skipped\n"
    "  ループ 1-3          1 2 3                   whole: a word never acts as a letter or a mark\n";

int UsageError(FILE *err, const char *problem, const char *detail) {
    fprintf(err, "vennick-expand: %s%s\n%s", problem, detail, kUsage);
    return 2;
}

// The text of source as the panel would deliver it: the bytes as they stand, or converted
// from UTF-8. Returns false for text that is not UTF-8.
bool ReadText(TextSource source, bool cp932, char *text, size_t capacity) {
    TextSink sink = {text, capacity, 0};
    if (cp932) {
        CopyBytes(source, &sink);
        return true;
    }
    return ConvertUtf8ToCp932(source, &sink);
}

// "L=TEXT" with L one of a to h or A to H; returns the letter's index or -1.
int LetterOfSetting(const char *setting) {
    char letter = setting[0];
    if (setting[1] != '=') return -1;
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
        fprintf(out, i == 0 ? "%d" : " %d", int(frames->numbers[i]));
    }
    fputc('\n', out);
}

}  // namespace

int RunExpand(int argc, const char *const *argv, FILE *in, FILE *out, FILE *err) {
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
            fprintf(out, "%s%s", kUsage, kHelp);
            return 0;
        } else if (isOption && strcmp(arg, "--count") == 0) {
            countOnly = true;
        } else if (isOption && strcmp(arg, "--cp932") == 0) {
            cp932 = true;
        } else if (isOption && strcmp(arg, "--frames") == 0) {
            if (i + 1 == argc) return UsageError(err, "--frames needs N", "");
            frameCount = FrameCountOf(argv[++i]);
            if (frameCount < 0) return UsageError(err, "--frames wants a whole number, 0 or more: ", argv[i]);
        } else if (isOption && strcmp(arg, "--set") == 0) {
            if (i + 1 == argc) return UsageError(err, "--set needs L=TEXT", "");
            const char *setting = argv[++i];
            int letter = LetterOfSetting(setting);
            if (letter < 0) return UsageError(err, "--set wants a letter a to h and '=': ", setting);
            settings[letter] = setting + 2;
        } else if (isOption) {
            return UsageError(err, "unknown option ", arg);
        } else if (patternArgument != nullptr || fromInput) {
            return UsageError(err, "more than one PATTERN: ", arg);
        } else if (!optionsEnded && strcmp(arg, "-") == 0) {
            fromInput = true;
        } else {
            patternArgument = arg;
        }
    }
    if (patternArgument == nullptr && !fromInput) return UsageError(err, "missing PATTERN", "");

    static const char kNotUtf8[] = " is not UTF-8; give --cp932 for code page 932 bytes";
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) {
        values.value[i] = 1;  // as an empty box
        if (settings[i] == nullptr) continue;
        char box[kNumberBoxBytes + 1];  // as the panel reads a box
        if (!ReadText(TextSource{settings[i], nullptr}, cp932, box, sizeof box)) {
            char what[] = "the text of --set L";
            what[sizeof what - 2] = char('a' + i);
            return UsageError(err, what, kNotUtf8);
        }
        values.value[i] = NumberBoxValue(box);
    }
    static char pattern[kMaxPatternBytes + 1];
    TextSource source = {patternArgument, fromInput ? in : nullptr};
    if (!ReadText(source, cp932, pattern, sizeof pattern)) return UsageError(err, "the pattern", kNotUtf8);

    static AddPlan plan;
    if (frameCount >= 0) {
        PlanAddPattern(pattern, &values, frameCount, &plan);
    } else {
        PlanExpansionOnly(pattern, &values, &plan);
    }
    if (countOnly) {
        fprintf(out, "%d\n", int(plan.items.count));
    } else {
        PrintList(out, &plan.items);
    }
    return 0;
}
