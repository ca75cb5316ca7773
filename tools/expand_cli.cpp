#include "expand_cli.h"

#include <string.h>

#include "commands/add_plan.h"
#include "pattern/number_box.h"
#include "pattern/pattern.h"

namespace {

const char kUsage[] =
    "usage: vennick-expand [--set L=TEXT]... [--frames N] [--count] [--] PATTERN\n"
    "       vennick-expand [--set L=TEXT]... [--frames N] [--count] -     (pattern from standard input)\n";

const char kHelp[] =
    "\n"
    "Prints the frame numbers that the pattern expands to, in order, on one line; with --frames,\n"
    "those that the add button appends.\n"
    "\n"
    "  --set L=TEXT  type TEXT into the number box of letter L (a to h); its first 5 bytes\n"
    "                count as a whole number, and 0 or no number counts as 1. Unset letters are 1.\n"
    "  --frames N    print what the add button appends to a clip of N frames: the items that\n"
    "                name a frame existing when their copy runs (N a whole number, 0 or more)\n"
    "  --count       print only how many frames the pattern appends\n"
    "  --            the next argument is the pattern, even if it starts with --\n"
    "  -             read the pattern from standard input (up to its end or a NUL byte)\n"
    "\n"
    "The pattern is cut to its first 9999 bytes. Anything other than a number, a letter a to h\n"
    "or one of ( ) * x X , . - _ ~ is skipped. At most 10000 frames are listed.\n"
    "\n"
    "  1,3,5-10      1 3 5 6 7 8 9 10       numbers and ranges\n"
    "  5-1           5 4 3 2 1              ranges run down as well\n"
    "  3x4           3 3 3 3                a count repeats the item before it\n"
    "  (1,2)x3       1 2 1 2 1 2            a group repeats as a whole; groups nest\n"
    "  a3            with --set a=7: 7 7 7  a number right behind a letter is its count\n";

int UsageError(FILE *err, const char *problem, const char *detail) {
    fprintf(err, "vennick-expand: %s%s\n%s", problem, detail, kUsage);
    return 2;
}

// Reads up to the end of input or the first NUL, keeping the first kMaxPatternBytes bytes.
void ReadPattern(FILE *in, char *pattern) {
    size_t length = 0;
    for (int c; (c = fgetc(in)) != EOF && c != '\0';) {
        if (length < kMaxPatternBytes) pattern[length++] = char(c);
    }
    pattern[length] = '\0';
}

void CopyPattern(const char *source, char *pattern) {
    size_t length = strlen(source);
    if (length > kMaxPatternBytes) length = kMaxPatternBytes;
    memcpy(pattern, source, length);
    pattern[length] = '\0';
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
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;  // as empty boxes
    bool countOnly = false;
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
        } else if (isOption && strcmp(arg, "--frames") == 0) {
            if (i + 1 == argc) return UsageError(err, "--frames needs N", "");
            frameCount = FrameCountOf(argv[++i]);
            if (frameCount < 0) return UsageError(err, "--frames wants a whole number, 0 or more: ", argv[i]);
        } else if (isOption && strcmp(arg, "--set") == 0) {
            if (i + 1 == argc) return UsageError(err, "--set needs L=TEXT", "");
            const char *setting = argv[++i];
            int letter = LetterOfSetting(setting);
            if (letter < 0) return UsageError(err, "--set wants a letter a to h and '=': ", setting);
            values.value[letter] = NumberBoxValue(setting + 2);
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

    static char pattern[kMaxPatternBytes + 1];
    static AddPlan plan;
    if (fromInput) {
        ReadPattern(in, pattern);
    } else {
        CopyPattern(patternArgument, pattern);
    }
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
