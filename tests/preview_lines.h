// What the preview tests share: boxes with a's value set, and the preview's lines.
#pragma once

#include <string>
#include <vector>

#include "noted_parse.h"
#include "pattern/pattern.h"

// a = a, the other boxes empty (1).
inline VariableValues ValuesWithA(int32_t a) { return BoxesOf({{0, a}}); }

// The preview's lines, split at its CR LF.
inline std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}
