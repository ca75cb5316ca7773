#include "expand_cli.h"

#include <errno.h>
#include <string.h>

#include "commands/add_plan.h"
#include "cp932_names.h"
#include "expand_help.h"
#include "note_text.h"
#include "pattern/number_box.h"
#include "pattern/pattern.h"
#include "proven_fixes.h"
#include "utf8_to_cp932.h"

namespace {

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
Utf8Conversion ReadText(TextSource *source, bool cp932, char *text, int32_t capacity, size_t characters,
                        Utf8Reading reading) {
    BoundedText sink = {text, capacity, 0};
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

// What the command line asks for.
struct ExpandOptions {
    const char *settings[kVariableCount];  // the text typed into each box, if any
    bool countOnly;
    bool fixed;
    bool cp932;
    int32_t frameCount;  // -1: no clip, the expansion itself
    const char *patternArgument;
    bool fromInput;
};

const int kGoOn = -1;  // no exit code yet

// Reads the options; returns kGoOn, or the exit code after help or a usage error.
int ReadOptions(int argc, const char *const *argv, ExpandOptions *o, FILE *out, FILE *err) {
    *o = ExpandOptions{{}, false, false, false, -1, nullptr, false};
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
            o->countOnly = true;
        } else if (isOption && strcmp(arg, "--fixed") == 0) {
            o->fixed = true;
        } else if (isOption && strcmp(arg, "--cp932") == 0) {
            o->cp932 = true;
        } else if (isOption && strcmp(arg, "--frames") == 0) {
            if (i + 1 == argc) return UsageError(err, "--frames needs N");
            o->frameCount = FrameCountOf(argv[++i]);
            if (o->frameCount < 0)
                return UsageError(err, "--frames wants a whole number, 0 or more", argv[i]);
        } else if (isOption && strcmp(arg, "--set") == 0) {
            if (i + 1 == argc) return UsageError(err, "--set needs L=TEXT");
            const char *setting = argv[++i];
            int letter = LetterOfSetting(setting);
            if (letter < 0) return UsageError(err, "--set wants L=TEXT, L a letter a to h", setting);
            o->settings[letter] = setting + 2;
        } else if (isOption) {
            return UsageError(err, "unknown option", arg);
        } else if (o->patternArgument != nullptr || o->fromInput) {
            return UsageError(err, "more than one PATTERN", arg);
        } else if (!optionsEnded && strcmp(arg, "-") == 0) {
            o->fromInput = true;
        } else {
            o->patternArgument = arg;
        }
    }
    if (o->countOnly && o->fixed) return UsageError(err, "--count and --fixed ask for two outputs");
    if (o->patternArgument == nullptr && !o->fromInput) return UsageError(err, "missing PATTERN");
    return kGoOn;
}

// The boxes as the panel reads them; returns kGoOn, or the exit code after refused text.
int ReadBoxes(const ExpandOptions &o, const Utf8Reading &reading, VariableValues *values, FILE *err) {
    for (int i = 0; i < kVariableCount; ++i) {
        values->value[i] = 1;  // as an empty box
        if (o.settings[i] == nullptr) continue;
        char box[kNumberBoxBytes + 1];  // as the panel reads a box
        TextSource source = {o.settings[i], nullptr, 0};
        Utf8Conversion conversion =
            ReadText(&source, o.cp932, box, int32_t(sizeof box), kNumberBoxCharacters, reading);
        if (conversion.verdict != kUtf8Converted) {
            char what[] = "the text of --set L";
            what[sizeof what - 2] = char('a' + i);
            return TextRefused(err, what, conversion);
        }
        values->value[i] = NumberBoxValue(box);
    }
    return kGoOn;
}

// The pattern as the panel reads it; returns kGoOn, or the exit code after a failure.
int ReadPattern(const ExpandOptions &o, FILE *in, const Utf8Reading &reading, char *pattern, FILE *err) {
    TextSource source = {o.patternArgument, o.fromInput ? in : nullptr, 0};
    Utf8Conversion conversion = ReadText(&source, o.cp932, pattern, kMaxPatternBytes + 1, SIZE_MAX, reading);
    // Before the verdict: a read that fails within a character leaves it cut short.
    if (source.readError != 0) {
        Write(err, "vennick-expand: cannot read the pattern from standard input: %s\n",
              strerror(source.readError));
        return 1;
    }
    return conversion.verdict == kUtf8Converted ? kGoOn : TextRefused(err, "the pattern", conversion);
}

// The list, its count, or the pattern with the sure fixes of its notes that reading it again proves.
void WriteResult(FILE *out, FILE *err, const ExpandOptions &o, const char *pattern,
                 const VariableValues &values, const AddPlan &plan, Cp932Names *names) {
    if (o.fixed) {
        ProvenFixes proven = ProveFixes(pattern, &values, o.frameCount >= 0 ? o.frameCount : kClipNotKnown);
        if (proven.spent)
            Write(err,
                  "vennick-expand: --fixed proved its fixes as far as %d reads go; some sure fixes are left "
                  "as typed\n",
                  int(proven.budget));
        Write(out, "%s\n", NameOf(names, proven.text.data(), proven.text.size()).c_str());
    } else if (o.countOnly) {
        Write(out, "%d\n", int(plan.items.count));
    } else {
        PrintList(out, &plan.items);
    }
}

}  // namespace

int RunExpand(int argc, const char *const *argv, FILE *in, FILE *out, FILE *err, const Utf8Reading &reading) {
    ExpandOptions options;
    int code = ReadOptions(argc, argv, &options, out, err);
    VariableValues values;
    if (code == kGoOn) code = ReadBoxes(options, reading, &values, err);
    static char pattern[kMaxPatternBytes + 1];
    if (code == kGoOn) code = ReadPattern(options, in, reading, pattern, err);
    if (code != kGoOn) return code;

    static AddPlan plan;
    static ReadingNote noteStorage[kMaxReadingNotes];
    ReadingNotes notes = {noteStorage, kMaxReadingNotes, 0, 0};
    if (options.frameCount >= 0) {
        PlanAddPattern(pattern, &values, options.frameCount, &plan, &notes);
    } else {
        PlanExpansionOnly(pattern, &values, &plan, &notes);
    }
    // Once a run, for every name: ASCII names itself, as the conversion of the text in did.
    bool ascii = true;
    for (const char *c = pattern; *c != '\0' && ascii; ++c) ascii = static_cast<unsigned char>(*c) < 0x80;
    bool named = notes.kept > 0 || options.fixed;
    Cp932Names names = OpenCp932Names(reading, options.cp932 || ascii || !named);
    for (int32_t i = 0; i < notes.kept; ++i) WriteNoteLine(err, pattern, noteStorage[i], &names);
    WriteResult(out, err, options, pattern, values, plan, &names);
    CloseCp932Names(&names);
    return OutputWritten(out, err);
}
