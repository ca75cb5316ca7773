// Runs vennick-expand in the test process, its standard streams in temporary files.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "tools/expand_cli.h"

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline std::string ReadAll(FILE *file) {
    std::string text;
    rewind(file);
    for (int c; (c = fgetc(file)) != EOF;) text += char(c);
    fclose(file);
    return text;
}

// The program run on args (its name comes first by itself), input as its standard input.
inline ToolRun Expand(std::vector<const char *> args, const std::string &input = "",
                      const Utf8Reading &reading = Utf8Reading()) {
    args.insert(args.begin(), "vennick-expand");
    args.push_back(nullptr);  // as main receives them: argv[argc] is null
    FILE *in = tmpfile();
    FILE *out = tmpfile();
    FILE *err = tmpfile();
    fwrite(input.data(), 1, input.size(), in);
    rewind(in);
    int code = RunExpand(int(args.size()) - 1, args.data(), in, out, err, reading);
    fclose(in);
    return ToolRun{code, ReadAll(out), ReadAll(err)};
}
