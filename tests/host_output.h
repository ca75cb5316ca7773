// What the simulated host prints, read back: its host calls, its lines and the panel's texts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "cp932.h"
#include "wine_run.h"

inline std::string Numbers(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += (i == from ? "" : " ") + std::to_string(i);
    return text;
}

// The lines from the first one equal to first, up to the end.
inline Lines From(const Lines &lines, const std::string &first) {
    auto start = std::find(lines.begin(), lines.end(), first);
    return Lines(start, lines.end());
}

// The lines after the host's start, which ends as it shows the settings window and tells the
// callback so (the preview then asks whether an edit is open and its length).
inline Lines AfterStart(const Lines &lines) {
    Lines after = From(lines, "message WM_FILTER_CHANGE_WINDOW -> 0");
    if (!after.empty()) after.erase(after.begin());
    return after;
}

// The host's lines for the refresh that one of its messages brought: the callback asks whether
// an edit is open and, as one is, the clip's length, and returns 0.
inline Lines Refresh(const std::string &message, int frames) {
    return {"call IsEditing() -> 1", "call GetFrameCount() -> " + std::to_string(frames),
            "message " + message + " -> 0"};
}

// The host's lines after its start, but the controls' texts.
inline Lines Events(const Lines &lines) {
    Lines events;
    for (const std::string &line : AfterStart(lines)) {
        if (line.rfind("text ", 0) != 0) events.push_back(line);
    }
    return events;
}

inline Lines Joined(const std::vector<Lines> &parts) {
    Lines all;
    for (const Lines &part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The host's lines as its file closes: the callback asks nothing before, and sees no edit open
// after.
const Lines kFileClosing = {"message WM_FILTER_FILE_CLOSE -> 0", "closed", "call IsEditing() -> 0",
                            "message WM_FILTER_CHANGE_EDIT -> 0"};

inline Lines Calls(const Lines &lines) {
    Lines calls;
    for (const std::string &line : lines) {
        if (line.rfind("call ", 0) == 0) calls.push_back(line);
    }
    return calls;
}

inline bool HasLine(const Lines &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool NoRefusals(const Lines &lines) {
    for (const std::string &line : lines) {
        if (line.rfind("refused", 0) == 0 || line.rfind("unexpected", 0) == 0 ||
            line.rfind("crashed", 0) == 0)
            return false;
    }
    return true;
}

// The host calls of the command that printed resultLine, after its IsEditing: the lines back
// to the IsEditing that began it (a command itself never asks IsEditing).
inline Lines CommandCalls(const Lines &lines, const std::string &resultLine) {
    auto result = std::find(lines.begin(), lines.end(), resultLine);
    auto start = result;
    while (start != lines.begin() && *(start - 1) != "call IsEditing() -> 1") --start;
    return Lines(start, result);
}

// The texts of the controls as the nth --texts printed them (0 for the first), in creation
// order, as the bytes the controls hold.
inline Lines TextsAt(const Lines &lines, int nth) {
    Lines texts;
    int block = -1;
    for (const std::string &line : lines) {
        if (line.rfind("text ", 0) != 0) continue;
        if (line.rfind("text 0 ", 0) == 0) ++block;
        if (block != nth) continue;
        std::string hex = line.substr(line.find(" text=") + 6);
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        texts.push_back(bytes);
    }
    return texts;
}

constexpr size_t kBoxA = 4;  // creation positions: the number boxes of a and b,
constexpr size_t kBoxB = 6;
constexpr size_t kPreview = 20;  // and the preview line

// The preview line in UTF-8, its layout undone: the summary on one line, then the numbers on
// one line, however the panel's width broke them.
inline std::string Shown(const std::string &cp932) {
    std::string text = Utf8(cp932);
    std::string summary;
    std::string numbers;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        std::string bare = line;
        if (bare.size() >= 4 && bare.compare(bare.size() - 4, 4, " …") == 0) bare.resize(bare.size() - 4);
        if (!bare.empty() && bare.find_first_not_of("-0123456789 ") == std::string::npos) {
            numbers += (numbers.empty() ? "" : " ") + line;
        } else {
            summary += line;
        }
        start = end + 2;
    }
    return numbers.empty() ? summary : summary + "\n" + numbers;
}

inline std::string PreviewAt(const Lines &lines, int nth) {
    Lines texts = TextsAt(lines, nth);
    return texts.size() > kPreview ? Shown(texts[kPreview]) : "<no preview line>";
}
