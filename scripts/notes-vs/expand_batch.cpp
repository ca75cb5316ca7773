// The batch driver of scripts/notes-vs.sh: runs vennick-expand (RunExpand) and the panel's
// preview (BuildPreview) over many texts in one process, one output line for each input line,
// so that the builds of two revisions can be compared line by line. It uses only RunExpand,
// BuildPreview and VariableValues, which every revision it is built against has.
//
//   expand_batch < LINES > RESULTS
//
// An input line is SET, BOXES, FRAMES and TEXT, tab-separated: the name of the set of texts it
// comes from (not used), the boxes typed as "a=7 b=19" (empty: every box empty), a clip's
// frames (empty: none) and the pattern in UTF-8. Its output line holds, tab-separated, for
// vennick-expand --set L=N ... [--frames FRAMES] -- TEXT: the exit code, standard output and
// standard error; the same with --fixed; and the preview of TEXT in code page 932 on a clip
// of FRAMES frames (100 when none), or why there is none. Every field has its backslashes,
// tabs, CRs and LFs written as \\, \t, \r and \n.
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>

#include <iostream>
#include <string>
#include <vector>

#include "panel/preview_text.h"
#include "pattern/pattern.h"
#include "tools/expand_cli.h"

namespace {

const int kDefaultClip = 100;
// As wide, in as many lines, as the preview's buffer holds: the first note is shown whole, and
// the numbers as far as the lines left hold them.
const PreviewLayout kWideLayout = {100000, kMaxPreviewLines, 1, 1, 2};

void Escaped(const std::string &text, std::string *line) {
    for (char c : text) {
        switch (c) {
        case '\\':
            *line += "\\\\";
            break;
        case '\t':
            *line += "\\t";
            break;
        case '\r':
            *line += "\\r";
            break;
        case '\n':
            *line += "\\n";
            break;
        default:
            *line += c;
        }
    }
}

std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string Captured(char *buffer, size_t size) {
    std::string text(buffer, size);
    free(buffer);
    return text;
}

// vennick-expand run on args after its name, appended to line as exit code, out and err.
void AppendRun(const std::vector<std::string> &args, FILE *in, std::string *line) {
    std::vector<const char *> argv = {"vennick-expand"};
    for (const std::string &arg : args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);  // as main receives them
    char *outText = nullptr;
    char *errText = nullptr;
    size_t outSize = 0;
    size_t errSize = 0;
    FILE *out = open_memstream(&outText, &outSize);
    FILE *err = open_memstream(&errText, &errSize);
    if (out == nullptr || err == nullptr) {
        perror("expand_batch: open_memstream");
        exit(1);
    }
    int code = RunExpand(int(argv.size()) - 1, argv.data(), in, out, err);
    fclose(out);
    fclose(err);
    *line += std::to_string(code) + "\t";
    Escaped(Captured(outText, outSize), line);
    *line += "\t";
    Escaped(Captured(errText, errSize), line);
}

// Converts text with the converter; false when some of it cannot be.
bool Converted(iconv_t converter, const std::string &text, std::string *result) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out(text.size() * 4 + 8, '\0');
    char *inNext = const_cast<char *>(text.data());
    size_t inLeft = text.size();
    char *outNext = &out[0];
    size_t outLeft = out.size();
    if (iconv(converter, &inNext, &inLeft, &outNext, &outLeft) == size_t(-1)) return false;
    if (iconv(converter, nullptr, nullptr, &outNext, &outLeft) == size_t(-1)) return false;
    out.resize(out.size() - outLeft);
    *result = out;
    return true;
}

struct Converters {
    iconv_t toCp932;
    iconv_t fromCp932;
};

// The preview of the UTF-8 text, which the panel receives as the code page 932 characters
// that convert back to it; why there is none where some character has no such form.
std::string Preview(const Converters &c, const std::string &utf8, const VariableValues &values, int clip) {
    std::string cp932;
    std::string back;
    if (!Converted(c.toCp932, utf8, &cp932) || !Converted(c.fromCp932, cp932, &back) || back != utf8)
        return "(not code page 932)";
    if (cp932.size() > size_t(kMaxPatternBytes)) return "(longer than the pattern box)";
    static char text[kPreviewTextBytes];
    int length = BuildPreview(cp932.c_str(), &values, clip, PreviewNotice{kNoNotice, 0}, kWideLayout, text);
    return std::string(text, size_t(length));
}

// The value of 1 to digits decimal digits; -1 for anything else.
int32_t Decimal(const std::string &text, size_t digits) {
    if (text.empty() || text.size() > digits) return -1;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "L=N", L a to h and N at most five digits, into the letter's value as the panel reads the
// box (0 counts as 1); false for anything else.
bool ReadBox(const std::string &setting, VariableValues *values) {
    if (setting.size() < 3 || setting[0] < 'a' || setting[0] > 'h' || setting[1] != '=') return false;
    int32_t value = Decimal(setting.substr(2), 5);
    if (value < 0) return false;
    values->value[setting[0] - 'a'] = value == 0 ? 1 : value;
    return true;
}

}  // namespace

int main() {
    Converters converters = {iconv_open("CP932", "UTF-8"), iconv_open("UTF-8", "CP932")};
    FILE *in = fopen("/dev/null", "r");
    if (converters.toCp932 == iconv_t(-1) || converters.fromCp932 == iconv_t(-1) || in == nullptr) {
        fprintf(stderr, "expand_batch: no iconv converter between UTF-8 and CP932, or no /dev/null\n");
        return 1;
    }
    std::string input;
    for (long number = 1; std::getline(std::cin, input); ++number) {
        std::vector<std::string> fields = Split(input, '\t');
        if (fields.size() != 4) {
            fprintf(stderr, "expand_batch: line %ld is not SET, BOXES, FRAMES and TEXT\n", number);
            return 2;
        }
        const std::string &frames = fields[2];
        const std::string &text = fields[3];
        std::vector<std::string> args;
        VariableValues values;
        for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;  // as an empty box
        for (const std::string &setting : Split(fields[1], ' ')) {
            if (setting.empty()) continue;
            if (!ReadBox(setting, &values)) {
                fprintf(stderr, "expand_batch: line %ld: a box as L=N, L a to h: '%s'\n", number,
                        setting.c_str());
                return 2;
            }
            args.insert(args.end(), {"--set", setting});
        }
        int clip = kDefaultClip;
        if (!frames.empty()) {
            clip = Decimal(frames, 9);
            if (clip < 0) {
                fprintf(stderr, "expand_batch: line %ld: frames as at most 9 digits: '%s'\n", number,
                        frames.c_str());
                return 2;
            }
            args.insert(args.end(), {"--frames", frames});
        }
        std::vector<std::string> fixed = args;
        fixed.insert(fixed.end(), {"--fixed", "--", text});
        args.insert(args.end(), {"--", text});

        std::string line;
        AppendRun(args, in, &line);
        line += "\t";
        AppendRun(fixed, in, &line);
        line += "\t";
        Escaped(Preview(converters, text, values, clip), &line);
        line += "\n";
        fwrite(line.data(), 1, line.size(), stdout);
    }
    fclose(in);
    iconv_close(converters.toCp932);
    iconv_close(converters.fromCp932);
    return ferror(stdout) ? 1 : 0;
}
