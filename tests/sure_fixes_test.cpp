// Where a note's fix is sure, --fixed writes it; where it is a guess, the text stays as typed.
// Each condition of a sure fix, with the pattern just inside it and the one just outside.
#include <gtest/gtest.h>

#include <string>

#include "cp932.h"
#include "note_claims.h"
#include "noted_parse.h"
#include "tools/fixed_text.h"

namespace {

TEST(SureFixes, EachConditionHoldsJustInsideAndNotJustOutside) {
    const struct {
        const char *pattern;  // UTF-8, with a = 7 and b = 19
        const char *fixed;    // what the sure fixes make of it
    } cases[] = {
        // A count in words: one number, range or group before it, particles between, nothing behind
        // that counts or goes on; ずつ, or 倍 behind a range, a guess.
        {"5を3回", "5x3"},
        {"1,5を3回", "1,5を3回"},
        {"5を3回 1-2", "5x3 1-2"},
        {"5を3回x2", "5を3回x2"},  // a count behind, which would count the group anew
        {"5j3回", "5j3回"},        // a Latin letter between, which the fix would take away
        {"1-12を2回", "(1-12)x2"},
        {"(1,2)を2回", "(1,2)x2"},
        {"10-12を三回", "(10-12)x3"},
        {"1-12を2回ずつ", "1-12を2回ずつ"},
        {"5を2倍", "5x2"},
        {"1-12を2倍", "1-12を2倍"},
        {"2-3を2回", "(2-3)x2"},
        {"2-2を2回", "2-2を2回"},            // a range of a single 2, twice, appends what 2 2 does
        {"(1,2)（3回）", "(1,2)x3"},         // in brackets, which the fix takes away with their ')'
        {"(1,2)（3回 5)", "(1,2)（3回 5)"},  // whose ')' further on would then close nothing
        // "Through" between two numbers, or a letter and a number, with the spaces round it.
        {"5から15", "5-15"},
        {"2 ー 12", "2-12"},
        {"a ー 30", "a1-30"},
        {"5からa", "5からa"},
        {"1-5から10", "1-5から10"},
        {"2 ー 12x2", "2 ー 12x2"},  // a count behind the end: which did it repeat?
        {"3..5..9", "3..5..9"},      // which is the range?
        {"4,(1,3..7,1)", "4,(1,3-7,1)"},
        {"4*(1,3..7,1)", "4*(1,3..7,1)"},  // in a group behind a count, whose note reads the group
        {"b..4-2", "b1-4-2"},
        {"b..4 - 2", "b..4 - 2"},  // a spaced range mark behind the end would then part two ranges
        // A count before a group: not where something is glued round it, nor where the group holds
        // more than numbers, range marks and separators.
        {"3x(1-4)", "(1-4)x3"},
        {"2×（１，２）", "(１，２)x2"},
        {"ア3x(1-4)", "ア3x(1-4)"},
        {"(1)3x(1-4)", "(1)3x(1-4)"},
        {"3x(1-4)5", "3x(1-4)x5"},
        {"3x(1,b)", "3x(1,b)"},
        {"3x(1,(2))", "3x(1,(2))"},
        {"2*(3..7)", "2*(3..7)"},      // a "through" inside, whose own fix the group's would write over
        {"2x(2T2x))2", "2x(2T2x))2"},  // a count announced inside, taken behind the ')': no fix
        {"3*(1F).2", "3*(1F1).2"},     // whose note stays when the count is the letter's own
        // A separator between a group and its count: its mark alone, nothing behind the count that
        // counts again.
        {"(1-5)、x2", "(1-5)x2"},
        {"(1-5)、x2,x2", "(1-5)、x2,x2"},
        {"(1-5),xr2", "(1-5),xr2"},  // the mark in a word, which would stand behind ')'
        {"(1-5x2),x2", "(1-5x2),x2"},
        // A letter's count apart from ')': the count must stand alone, nothing skipped in the group.
        {"(b-12) 20-25", "(b1-12) 20-25"},
        {"(b-12) 20x2", "(b-12) 20x2"},
        {"(bメ-12) 20-25", "(bメ-12) 20-25"},
        {"2,(3b) 3", "2,(3b1) 3"},
        {"2*(3b) 3", "2*(3b) 3"},  // a count before the group, whose note would then read it
        {"(b-メ12) 20-25", "(b-メ12) 20-25"},
        // A spaced range mark behind a range, its spaces with it: nothing behind the end but a range,
        // and the first range's start a frame number standing alone.
        {"1-5 - 10-20", "1-5,10-20"},
        {"1-5 - 10", "1-5,10"},
        {"1-5 - 10x2", "1-5 - 10x2"},
        {"a 2-2 - 5", "a 2-2 - 5"},  // the first range's start is a's count
        {"2,2-2 - 5", "2,2-2,5"},
        {"2..2-2 - 5", "2..2-2 - 5"},  // a "through" ends at the first range's start
        // F behind both ends of a range; behind one number, a guess.
        {"1F-10F", "1-10"},
        {"1F-10F,x2", "1F-10F,x2"},  // the second F's count
        {"1F-10", "1F-10"},
        {"10F", "10F"},
        // A ')' that closes nothing: one item before it, with no count of its own, nothing behind
        // the count after it.
        {"1-5)x2", "(1-5)x2"},
        {"1,2)x2", "1,2)x2"},
        {"b-1*3)x2", "b-1*3)x2"},
        {"1-5)x2x3", "1-5)x2x3"},
        // A count of a range's end: not where a digit, a word or a kana is glued before the range,
        // nor where the range goes on from another across a space.
        {"1-5x2", "(1-5)x2"},
        {"1-5-10x2", "(1-5-10)x2"},
        {"1-5 - 10x2", "1-5 - 10x2"},  // a range going on from a range apart: its own note first
        {"3b-10x2", "3b-10x2"},
        {"3 b-10x2", "3 b-10x2"},
        {"(1,2)1-5x2", "(1,2)1-5x2"},
        {"ア1-5x2", "ア1-5x2"},
        // A number right behind ')': nothing behind it.
        {"(1,2)3", "(1,2)x3"},
        {"(1,2)3x2", "(1,2)3x2"},
        // A label's number with a count behind it: no fix, as the count would go elsewhere.
        {"カット1x2 5", "カット1x2 5"},
        // A letter's count without a mark.
        {"a,5", "a1,5"},
        {"a,5x2", "a,5x2"},
        // A kana for a letter: nothing glued behind its number, no "through" before it, no group round it.
        {"あ3", "a3"},
        {"1..ｴ3", "1..ｴ3"},  // the letter would end the "through"
        {"ｱ3b-1", "ｱ3b-1"},
        {"ｱ2,3", "a2,3"},
        {"(ｱ2,3)", "(ｱ2,3)"},  // in a group, whose count or number behind reads what the group holds
        // A ? between two numbers.
        {"1?5", "1-5"},
        {"1?5x2", "1?5x2"},
        {"4,1?6", "4,1-6"},
        {"4..1?6", "4..1?6"},  // the "through" before would end at the range's start
        {"1?5 2", "1-5 2"},
        {"1?5 2回", "1?5 2回"},  // a count in words behind, which would then repeat the range
        // Guesses, whatever stands round them.
        {"24fps 1-100", "24fps 1-100"},
        {"カット1 10-20", "カット1 10-20"},
        {"ー3", "ー3"},
    };
    const VariableValues values = BoxesOf({{0, 7}, {1, 19}});
    for (const auto &c : cases) {
        std::string text = Cp932(c.pattern);
        NotedParse read = ParseNoted(text, values);
        EXPECT_EQ(Utf8(FixedText(text.c_str(), read.notes.data(), int32_t(read.notes.size()))), c.fixed)
            << c.pattern;
        EXPECT_EQ(claims::SureFixFault(text, values), "") << c.pattern;
    }
}

}  // namespace
