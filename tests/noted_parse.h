// A pattern parsed with its reading notes, for the tests: the list and every note.
#pragma once

#include <string>
#include <vector>

#include "commands/add_plan.h"
#include "notes/reading_notes.h"

struct NotedParse {
    std::vector<int> frames;
    std::vector<ReadingNote> notes;
    int32_t total;
};

inline VariableValues BoxesOf(std::initializer_list<std::pair<int, int32_t>> set) {
    VariableValues values;
    for (int i = 0; i < kVariableCount; ++i) values.value[i] = 1;  // empty boxes
    for (const auto &box : set) values.value[box.first] = box.second;
    return values;
}

// The list the pattern stands for, or with a clip of clip frames what the add button appends.
inline std::vector<int> FramesOf(const std::string &cp932, const VariableValues &values, int clip = -1) {
    static AddPlan plan;
    if (clip >= 0) {
        PlanAddPattern(cp932.c_str(), &values, clip, &plan);
    } else {
        PlanExpansionOnly(cp932.c_str(), &values, &plan);
    }
    return std::vector<int>(plan.items.numbers, plan.items.numbers + plan.items.count);
}

// The parse and every note, on a clip of clip frames where it is not negative (its notes need it).
inline NotedParse ParseNoted(const std::string &cp932, const VariableValues &values, int clip = -1) {
    static FrameList list;
    static std::vector<ReadingNote> storage(kMaxReadingNotes);
    ReadingNotes notes = {storage.data(), int32_t(storage.size()), 0, 0};
    ParsePatternNoting(cp932.c_str(), &values, list.numbers, &list.count, &notes, clip);
    return NotedParse{std::vector<int>(list.numbers, list.numbers + list.count),
                      std::vector<ReadingNote>(storage.begin(), storage.begin() + notes.kept), notes.total};
}
