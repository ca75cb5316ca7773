// What a reading note claims, checked against the parser's list alone: changing the characters
// a note speaks of must change the list as the note says it was read. Shared by the tests and
// the pattern fuzz target; each check returns "" when the note holds, else what is wrong.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pattern/byte_table.h"
#include "pattern/cp932_chars.h"
#include "commands/add_plan.h"
#include "notes/note_parts.h"
#include "notes/note_kinds.h"
#include "notes/reading_notes.h"
#include "tools/fixed_text.h"
#include "tools/proven_fixes.h"

namespace claims {

using List = std::vector<int>;

// Boxes whose values stand apart from one another and from the numbers of a text; beside them,
// the checks try the boxes empty and all alike, where values coincide.
const VariableValues kApartValues = {
    {1000003, 1002011, 1004027, 1006043, 1008059, 1010077, 1012093, 1014113}};

inline List ListOf(const std::string &text, const VariableValues &values) {
    static FrameList list;
    ParsePattern(text.c_str(), &values, list.numbers, &list.count);
    return List(list.numbers, list.numbers + list.count);
}

inline bool Full(const List &list) { return list.size() >= size_t(kMaxFrames); }

inline std::string With(const std::string &text, TextSpan span, const std::string &instead) {
    return text.substr(0, size_t(span.offset)) + instead + text.substr(size_t(span.offset + span.bytes));
}

inline bool Inside(const std::string &text, TextSpan span) {
    return span.offset >= 0 && span.bytes >= 0 && size_t(span.offset + span.bytes) <= text.size();
}

// The characters of span, each as the given callback rewrites it ("" keeps it as it is).
template <typename Rewrite>
std::string Rewritten(const std::string &text, TextSpan span, Rewrite rewrite) {
    std::string out = text.substr(0, size_t(span.offset));
    for (int32_t i = span.offset, bytes = 0; i < span.offset + span.bytes; i += bytes) {
        bytes = CharBytes(text.c_str() + i, span.offset + span.bytes - i);
        std::string instead = rewrite(text.c_str() + i, bytes);
        out += instead.empty() ? text.substr(size_t(i), size_t(bytes)) : instead;
    }
    return out + text.substr(size_t(span.offset + span.bytes));
}

// Letters a to h and count marks x read as such become z, which means nothing.
inline std::string WithoutLetters(const std::string &text, TextSpan span) {
    return Rewritten(text, span, [](const char *c, int bytes) {
        ByteClass b = ClassOf(static_cast<unsigned char>(CharacterMeaning(c, bytes, kDashInWord)));
        return b == kByteLetter || b == kByteCountMark ? std::string("z") : std::string();
    });
}

// Every character that can be a range mark becomes a space.
inline std::string WithoutRangeMarks(const std::string &text, TextSpan span) {
    return Rewritten(text, span, [](const char *c, int bytes) {
        ByteClass b = ClassOf(static_cast<unsigned char>(CharacterMeaning(c, bytes, kDashAsMinus)));
        return b == kByteRangeMark ? std::string(" ") : std::string();
    });
}

// The digits, a number n, are appended as a frame: another number there shows first where n was.
inline std::string FrameFault(const std::string &text, const VariableValues &values, TextSpan digits,
                              int32_t n) {
    List before = ListOf(text, values);
    int32_t m = n ^ 1;
    List after = ListOf(With(text, digits, std::to_string(m)), values);
    if (Full(before) || Full(after)) return "";
    size_t i = 0;
    while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
    if (i < before.size() && i < after.size() && before[i] == n && after[i] == m) return "";
    return "the number is not appended as a frame";
}

// The count's digits, n, repeat value: with one count more, the first item that differs is one
// value more (what follows may differ too, where a group repeats the count's copies).
inline std::string CountFault(const std::string &text, const VariableValues &values, TextSpan digits,
                              int32_t n, int32_t value) {
    List counted = ListOf(text, values);
    int32_t m = n >= 2 ? n - 1 : 2;
    List other = ListOf(With(text, digits, std::to_string(m)), values);
    if (Full(counted) || Full(other)) return "";
    const List &longer = n >= 2 ? counted : other;
    const List &shorter = n >= 2 ? other : counted;
    size_t i = 0;
    while (i < shorter.size() && i < longer.size() && shorter[i] == longer[i]) ++i;
    bool more = longer.size() > shorter.size() && i < longer.size() && longer[i] == value;
    return more ? "" : "the count does not repeat " + std::to_string(value);
}

// The letters of span are read as their boxes' values: other values change the list. A span
// without a letter a to h holds an x, which is read as a count mark: without it the list changes.
inline std::string LettersFault(const std::string &text, const VariableValues &values, TextSpan span) {
    int32_t boxes[kWordBoxes];
    bool countMark = false;
    int count = WordBoxes(text.c_str(), span, boxes, &countMark);
    VariableValues others = values;
    for (int i = 0; i < count; ++i)
        others.value[boxes[i]] = int32_t(uint32_t(values.value[boxes[i]]) ^ 0x10000u);
    List before = ListOf(text, values);
    List after = count > 0 ? ListOf(text, others) : ListOf(WithoutLetters(text, span), values);
    if (Full(before) || Full(after) || before != after) return "";
    return "the letters are not read";
}

inline std::string ChangesFault(const std::string &text, const std::string &changed,
                                const VariableValues &values, bool changes, const char *what) {
    List before = ListOf(text, values);
    List after = ListOf(changed, values);
    if (Full(before) || Full(after) || (before != after) == changes) return "";
    return what;
}

// The number past the clip's end is the first item that the add button keeps of those naming no
// frame of the clip, and its copy shows the picture of the frame it names, a copy made before
// in the same click: frame i of the clip shows picture i.
inline std::string PastClipFault(const std::string &text, const VariableValues &values, int clip,
                                 const ReadingNote &note) {
    if (clip < 0) return "a note that needs the clip's length, where none is known";
    static AddPlan plan;
    PlanAddPattern(text.c_str(), &values, clip, &plan);
    std::vector<int32_t> pictures;
    for (int32_t frame = 1; frame <= clip; ++frame) pictures.push_back(frame);
    for (int32_t i = 0; i < plan.items.count; ++i) {
        int32_t item = plan.items.numbers[i];
        pictures.push_back(pictures[size_t(item - 1)]);
        if (item <= clip) continue;
        if (note.number != item) return "not the first item past the clip";
        return note.count == pictures.back() ? "" : "not the picture its copy shows";
    }
    return "no item past the clip";
}

// What the note says of the characters it names, against the list and, for a note that needs
// it, the clip of clip frames.
inline std::string ClaimFault(const std::string &text, const VariableValues &values, const ReadingNote &note,
                              int clip = kClipNotKnown) {
    TextSpan toOther = {note.text.offset, note.other.offset - note.text.offset};
    switch (note.kind) {
    case kNoteWordLetters:
    case kNoteLetterInWord:
        return LettersFault(text, values, note.text);
    case kNoteNumberInWord:
    case kNoteNumberBeforeLatinWord:
    case kNoteNumberBehindBracket:
    case kNoteFramesEach:
        return FrameFault(text, values, note.text, note.number);
    case kNoteCountInWords:  // digits are a frame number, kanji numerals nothing
        if (IsDigitByte(static_cast<unsigned char>(text[size_t(note.text.offset)])) ||
            static_cast<unsigned char>(text[size_t(note.text.offset)]) == 0x82)
            return FrameFault(text, values, note.text, note.number);
        return ChangesFault(text, With(text, note.text, " "), values, false, "the numeral is read");
    case kNoteCountBeforeGroup:
        return FrameFault(text, values, note.text, note.count);
    case kNoteKanjiNumerals:
        return ChangesFault(text, With(text, note.text, " "), values, false, "the numeral is read");
    case kNoteKanaForLetter:
    case kNoteDashNotRangeMark:
    case kNoteQuestionMark:
    case kNoteCloseWithoutGroup:
    case kNoteRangeWithoutEnd:
    case kNoteThroughInWords:
    case kNoteTimeCode:
    case kNoteColonNoTimeCode:
        return ChangesFault(text, With(text, note.text, " "), values, false, "the character is read");
    case kNoteRangeMarkBetweenRanges:
        return ChangesFault(text, With(text, note.text, ","), values, true, "the mark makes no range");
    case kNoteLetterCountOfGroup:
        return ChangesFault(text, With(text, note.text, note.count == 2 ? "3" : "2"), values, true,
                            "the number counts nothing");
    case kNoteSeparatorBeforeCount:
        return ChangesFault(text, With(text, note.text, ""), values, true, "the separator parts nothing");
    case kNoteFramesF:
        return LettersFault(text, values, note.text);
    case kNoteNumberPastClip:
        return PastClipFault(text, values, clip, note);
    case kNoteRangeAcrossWord:
        return ChangesFault(text, WithoutRangeMarks(text, toOther), values, true, "no range runs to the end");
    case kNoteRangeMarkBehindWord:
        return ChangesFault(text, With(text, note.text, ","), values, true, "the mark makes no range");
    case kNoteRangeEndsAtLetter:
        if (!ChangesFault(text, With(text, note.text, " "), values, false, "x").empty())
            return "the mark makes a range";
        return LettersFault(text, values, note.other);
    case kNoteCountOfRangeEnd:
    case kNoteCountOfNothing:
        return CountFault(text, values, note.item, note.count,
                          note.kind == kNoteCountOfNothing ? 0 : note.number);
    case kNoteCountWithoutMark:
        return CountFault(text, values, note.text, note.count, note.number);
    }
    return "a kind without a claim";
}

// The notes of a text, each as its kind and where its characters start.
inline std::vector<std::pair<int, int32_t>> NotePlaces(const std::string &text, const VariableValues &values,
                                                       int clip) {
    static std::vector<ReadingNote> storage(kMaxReadingNotes);
    static FrameList list;
    ReadingNotes notes = {storage.data(), int32_t(storage.size()), 0, 0};
    ParsePatternNoting(text.c_str(), &values, list.numbers, &list.count, &notes, clip);
    std::vector<std::pair<int, int32_t>> places;
    for (int32_t i = 0; i < notes.kept; ++i)
        places.emplace_back(int(storage[size_t(i)].kind), storage[size_t(i)].text.offset);
    return places;
}

// What --fixed writes holds for every text: it stays within its budget of reads, each change
// it kept changes the list, the text it writes has no note of a kind or at a place that the text
// as typed did not have, and where the budget was not spent, --fixed of it gives it back.
inline std::string ProvenFault(const std::string &text, const VariableValues &values,
                               int clip = kClipNotKnown) {
    ProvenFixes proven = ProveFixes(text.c_str(), &values, clip);
    if (proven.reads > proven.budget) return "more reads than the budget";
    for (const KeptChange &change : proven.kept) {
        std::string alone = WithReplacements(change.before.c_str(), {&change.fix});
        if (ListOf(alone, values) == ListOf(change.before, values))
            return "a kept change appends the same: " + change.before + " to " + alone;
    }
    std::vector<std::pair<int, int32_t>> typed = NotePlaces(text, values, clip);
    static std::vector<ReadingNote> storage(kMaxReadingNotes);
    static FrameList list;
    ReadingNotes notes = {storage.data(), int32_t(storage.size()), 0, 0};
    ParsePatternNoting(proven.text.c_str(), &values, list.numbers, &list.count, &notes, clip);
    for (int32_t i = 0; i < notes.kept; ++i) {
        const ReadingNote &note = storage[size_t(i)];
        bool written = false;
        for (int32_t at = note.text.offset; at < EndOf(note.text); ++at)
            written = written || proven.origin[size_t(at)] < 0;
        std::pair<int, int32_t> place(int(note.kind), written ? -1 : proven.origin[size_t(note.text.offset)]);
        if (std::find(typed.begin(), typed.end(), place) == typed.end())
            return std::string("the fixed text ") + proven.text + " has a new note of " +
                   kNoteKindTable[note.kind].name;
    }
    if (proven.spent || proven.text == text) return "";  // a text that it leaves gives the same again
    std::string again = ProveFixes(proven.text.c_str(), &values, clip).text;
    return again == proven.text ? "" : "not a fixed point: " + proven.text + ", then " + again;
}

// The note stands at the first character of its text, counted as the panel counts, and every
// span it names is whole characters of the text.
inline std::string PlaceFault(const std::string &text, const ReadingNote &note) {
    std::vector<bool> starts(text.size() + 1, false);
    int32_t characterAt = -1;
    for (int32_t i = 0, character = 1, bytes = 0; i <= int32_t(text.size()); i += bytes, ++character) {
        starts[size_t(i)] = true;
        if (i == note.text.offset) characterAt = character;
        bytes = i < int32_t(text.size()) ? CharBytes(text.c_str() + i) : 1;
    }
    if (note.text.bytes == 0 || characterAt != note.character) return "not at its text's first character";
    for (TextSpan span : {note.text, note.other, note.item, note.shown, note.fix.replaced, note.fix.kept}) {
        if (!Inside(text, span) || !starts[size_t(span.offset)] || !starts[size_t(span.offset + span.bytes)])
            return "a span that is not whole characters of the text";
    }
    return "";
}

// The replacement changes the list with the boxes as they are, and the note it answers is gone.
inline std::string ReplacementFault(const std::string &text, const VariableValues &values,
                                    const ReadingNote &note, int clip = kClipNotKnown) {
    if (!note.fix.proposed) return "";
    std::string fixed = FixedText(text.c_str(), &note, 1);
    std::string fault = ChangesFault(text, fixed, values, true, "the replacement appends the same");
    if (!fault.empty()) return fault;
    // The replacement takes the note's own characters away or writes others in their place; or
    // it leaves them, and then no note of the kind may stand at them where they have moved.
    const TextSpan &replaced = note.fix.replaced;
    if (note.text.offset >= replaced.offset &&
        note.text.offset + note.text.bytes <= replaced.offset + replaced.bytes && replaced.bytes > 0) {
        std::vector<char> written(kReplacementBytes);
        int bytes = WriteReplacementText(text.c_str(), note.fix, written.data(), int(written.size()));
        bool rewritten = std::string(written.data(), size_t(bytes)) !=
                         text.substr(size_t(replaced.offset), size_t(replaced.bytes));
        return rewritten ? "" : "the replacement leaves its note";
    }
    int32_t at = note.text.offset;
    if (at >= replaced.offset) at += int32_t(fixed.size()) - int32_t(text.size());
    static std::vector<ReadingNote> storage(kMaxReadingNotes);
    static FrameList list;
    ReadingNotes notes = {storage.data(), int32_t(storage.size()), 0, 0};
    ParsePatternNoting(fixed.c_str(), &values, list.numbers, &list.count, &notes, clip);
    for (int32_t i = 0; i < notes.kept; ++i)
        if (storage[size_t(i)].kind == note.kind && storage[size_t(i)].text.offset == at)
            return "the replacement leaves its note";
    return "";
}

}  // namespace claims
