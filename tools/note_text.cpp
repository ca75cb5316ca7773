#include "note_text.h"

#include <string>

#include "notes/note_parts.h"

namespace {

// The note being written, and how it names what the user typed.
struct Line {
    std::string text;
    const char *pattern;
    Cp932Names *names;
};

// The characters of span as typed, cut as every note cuts them.
std::string Bare(Line *line, TextSpan span) {
    bool cut = false;
    TextSpan shown = ShownPart(line->pattern, span, kNoteTypedCharacters, &cut);
    char named[4 * kNoteWrittenCharacters];
    int bytes = NamedCharacters(line->pattern, shown, named, sizeof named);
    return NameOf(line->names, named, size_t(bytes)) + (cut ? "..." : "");
}

std::string Typed(Line *line, TextSpan span) { return "\"" + Bare(line, span) + "\""; }

std::string Box(int32_t box) { return std::string(1, char('a' + box)); }

std::string Number(int32_t n) { return std::to_string(n); }

// "; if it is a label, delete "ED"" or "; for a range, write "-3"", from the replacement.
void Advise(Line *line, const ReadingNote &note, const char *condition) {
    if (!note.fix.proposed) return;
    char fixed[256];
    int bytes = WriteShownFixed(line->pattern, note, fixed, sizeof fixed);
    line->text += std::string("; ") + condition;
    if (IsDeletion(note.fix)) {
        line->text += ", delete " + Typed(line, note.fix.replaced);
        return;
    }
    bool cut = false;
    TextSpan shown = ShownPart(fixed, TextSpan{0, bytes}, kNoteWrittenCharacters, &cut);
    char named[4 * kNoteWrittenCharacters];
    int namedBytes = NamedCharacters(fixed, shown, named, sizeof named);
    line->text += ", write \"" + NameOf(line->names, named, size_t(namedBytes)) + (cut ? "..." : "") + "\"";
}

void WriteWord(Line *line, const ReadingNote &note) {
    int32_t boxes[kWordBoxes];
    bool countMark = false;
    int count = WordBoxes(line->pattern, note.text, boxes, &countMark);
    line->text += Typed(line, note.text) + " is read as ";
    if (count > 0) line->text += count == 1 ? "the value of the box " : "the values of the boxes ";
    for (int i = 0; i < count; ++i)
        line->text += (i == 0 ? "" : i == count - 1 ? " and " : ", ") + Box(boxes[i]);
    if (countMark) line->text += std::string(count > 0 ? " and " : "") + "the count mark x";
    Advise(line, note, "if it is a label");
}

// "1" in "カット1" and its like: a part of the characters around it.
std::string PartOf(Line *line, const ReadingNote &note, TextSpan first, TextSpan second) {
    return Typed(line, note.text) + " in " + Typed(line, Around(first, second));
}

std::string PartOf(Line *line, const ReadingNote &note) { return PartOf(line, note, note.text, note.other); }

void WriteRangeNote(Line *line, const ReadingNote &note) {
    switch (note.kind) {
    case kNoteDashNotRangeMark:
        line->text += Typed(line, note.text) +
                      " is a range mark only right behind a digit or a letter a to h, and means nothing here";
        Advise(line, note, "for a range");
        break;
    case kNoteRangeAcrossWord:
        line->text += Typed(line, note.text) + " is read as a range mark, and the range goes across the " +
                      "characters between to end at " + Number(note.number);
        Advise(line, note, "to separate them");
        break;
    case kNoteRangeMarkBehindWord:
        line->text += PartOf(line, note, note.item, note.other) +
                      " is read as a range mark, which goes on from " + Number(note.count);
        Advise(line, note, "to separate them");
        break;
    case kNoteRangeEndsAtLetter:
        line->text += "a range ends at a number: \"" + Bare(line, note.text) + Bare(line, note.other) +
                      "\" is no range, and " + Bare(line, note.other) + " is the value of the box " +
                      Box(note.letter);
        break;
    default:  // kNoteRangeWithoutEnd
        line->text += Typed(line, note.text) + " has no number behind it to end a range, and does nothing";
        break;
    }
}

void WriteCountNote(Line *line, const ReadingNote &note) {
    if (note.kind == kNoteCountWithoutMark) {
        line->text += Typed(line, note.text) + " is read as the count of " + Bare(line, note.other);
        if (note.item.bytes > 0)
            line->text += " and repeats " + Number(note.number) + ", the last number of the range";
        Advise(line, note, "for a frame number");
        return;
    }
    std::string count = "\"" + Bare(line, note.text) + Number(note.count) + "\"";
    if (note.kind == kNoteCountOfNothing) {
        line->text += count + " has nothing before it to repeat, and repeats 0";
    } else if (note.other.bytes > 0 && note.fix.proposed) {
        line->text += count + " repeats only " + Number(note.number) + ", the last number of the range " +
                      Typed(line, note.other);
        Advise(line, note, "to repeat the range");
    } else {
        line->text += count + " repeats only " + Number(note.number) +
                      ", the last number of the range; put the range in brackets to repeat it whole";
    }
}

void WriteNote(Line *line, const ReadingNote &note) {
    switch (note.kind) {
    case kNoteWordLetters:
        WriteWord(line, note);
        break;
    case kNoteLetterInWord:
        line->text += PartOf(line, note) + " is read as the value of the box " + Box(note.letter);
        Advise(line, note, "if it is part of a label");
        break;
    case kNoteNumberInWord:
        line->text += PartOf(line, note) + " is read as a frame number";
        Advise(line, note, "if it is part of a label");
        break;
    case kNoteCountInWords:
        line->text += PartOf(line, note) + " is read as a frame number";
        Advise(line, note, note.fix.head[0] == 'x' ? "to repeat the group" : "to repeat the range");
        if (!note.fix.proposed) line->text += "; write a count behind x";
        break;
    case kNoteNumberBehindBracket:
        line->text += Typed(line, note.text) + " right behind " + Typed(line, note.other) +
                      " is read as a frame number";
        Advise(line, note, "to repeat the group");
        break;
    case kNoteKanaForLetter:
        line->text +=
            Typed(line, note.text) + " is not the letter " + Box(note.letter) + " and means nothing";
        Advise(line, note, ("for the letter " + Box(note.letter)).c_str());
        break;
    case kNoteQuestionMark:
        line->text += Typed(line, note.text) + " means nothing";
        Advise(line, note, "if it was a pasted wave dash (U+301C) or minus sign (U+2212)");
        break;
    case kNoteCloseWithoutGroup:
        line->text += Typed(line, note.text) + " closes no group and means nothing";
        break;
    case kNoteCountOfRangeEnd:
    case kNoteCountWithoutMark:
    case kNoteCountOfNothing:
        WriteCountNote(line, note);
        break;
    default:
        WriteRangeNote(line, note);
        break;
    }
}

}  // namespace

void WriteNoteLine(FILE *err, const char *pattern, const ReadingNote &note, Cp932Names *names) {
    Line line = {"", pattern, names};
    WriteNote(&line, note);
    (void)fprintf(err, "vennick-expand: note at character %d: %s\n", int(note.character), line.text.c_str());
}
