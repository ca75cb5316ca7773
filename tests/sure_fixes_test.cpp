// Where a note's fix is sure and reading the text again proves it, --fixed writes it; where it is a
// guess, or the new text has a note at it or one that the text did not have, the text stays as
// typed. Each condition of a sure fix, with the pattern just inside it and the one just outside,
// and what the proving makes of fixes that meet.
#include <gtest/gtest.h>

#include <string>

#include "cp932.h"
#include "note_claims.h"
#include "noted_parse.h"
#include "tools/proven_fixes.h"

namespace {

TEST(SureFixes, EachConditionHoldsJustInsideAndNotJustOutside) {
    const struct {
        const char *pattern;  // UTF-8, with a = 7 and b = 19
        const char *fixed;    // what the sure fixes make of it
    } cases[] = {
        // A count in words: one number, range or group before it, particles between, nothing glued
        // behind; 倍 behind a range a guess; ずつ each frame with its count, right behind.
        {"5を3回", "5x3"},
        {"1,5を3回", "1,5を3回"},
        {"5を3回 1-2", "5x3 1-2"},
        {"5を3回x2", "5を3回x2"},  // an x glued behind, which would stand behind the count's digits
        {"5j3回", "5j3回"},        // a Latin letter between, which the fix would take away
        {"1-12を2回", "(1-12)x2"},
        {"(1,2)を2回", "(1,2)x2"},
        {"10-12を三回", "(10-12)x3"},
        {"5を二十回", "5x20"},  // kanji numerals of tens, read as their number
        {"5を三十回", "5x30"},
        {"5を十二回", "5x12"},
        {"1-12を2回ずつ", "1x2,2x2,3x2,4x2,5x2,6x2,7x2,8x2,9x2,10x2,11x2,12x2"},
        {"1-3 を2回ずつ", "1-3 を2回ずつ"},    // a space before を: not right behind the range
        {"1-200を2回ずつ", "1-200を2回ずつ"},  // more than 100 frames: no fix
        // Each frame N times, an animation on Ns: right behind what it repeats, with or without を.
        {"10-14を3コマずつ", "10x3,11x3,12x3,13x3,14x3"},
        {"10-14を3コマずつ,20", "10x3,11x3,12x3,13x3,14x3,20"},
        {"10-14 3コマずつ", "10-14 3コマずつ"},
        {"5を2枚ずつ", "5x2"},
        {"14-12を3コマ打ち", "14x3,13x3,12x3"},
        // Kanji numerals as frame numbers: the whole text numerals, words for through, marks and
        // separators; else a guess.
        {"百二十から百五十", "120-150"},
        {"三、五から七まで", "3、5-7"},
        {"千五百-二千", "1500-2000"},
        {"1,三,5", "1,三,5"},
        // A colon between two numbers that are no minutes and seconds: a guess.
        {"2:250", "2:250"},
        {"5を2倍", "5x2"},
        {"1-12を2倍", "1-12を2倍"},
        {"2-3を2回", "(2-3)x2"},
        {"2-2を2回", "2-2を2回"},            // a range of a single 2, twice, appends what 2 2 does
        {"(1,2)（3回）", "(1,2)x3"},         // in brackets, which the fix takes away with their ')'
        {"(1,2)（3回 5)", "(1,2)（3回 5)"},  // whose ')' further on would then close nothing
        // "Through" between two numbers, or a letter and a number, with the spaces round it and まで
        // behind the end; a letter keeps its count waiting only where no number behind takes it.
        {"5から15", "5-15"},
        {"30コマ目から45コマ目まで", "30-45"},
        {"第10フレームから第20フレームまで", "10-20"},
        {"10フレームから20", "10フレームから20"},  // one number with frame words, the other without: a guess
        {"2 ー 12", "2-12"},
        {"a ー 30", "a-30"},
        {"a ー 30 5", "a1-30 5"},
        {"5から15まで", "5-15"},
        {"5からa", "5からa"},
        {"1-5から10", "1-5から10"},
        {"2 ー 12x2", "2 ー 12x2"},  // a count behind the end, whose note, a guess, the range would get
        {"3..5..9", "3-5-9"},
        {"4,(1,3..7,1)", "4,(1,3-7,1)"},
        {"4*(1,3..7,1)", "(1,3-7,1)x4"},  // the count before the group too, a round later
        {"b..4-2", "b-4-2"},
        {"b..4 - 2", "b-4 - 2"},
        // A count before a group: not where something is glued round it, nor where a count announced
        // inside the group is taken behind its ')'.
        {"3x(1-4)", "(1-4)x3"},
        {"2×（１，２）", "(１，２)x2"},
        {"ア3x(1-4)", "ア3x(1-4)"},
        {"(1)3x(1-4)", "(1)3x(1-4)"},
        {"3x(1-4)5", "3x(1-4)x5"},
        {"3x(1,b)", "(1,b)x3"},
        {"3x(1,(2))", "(1,(2))x3"},
        {"2*(3..7)", "2*(3..7)"},      // the group's 3, a count, starts no "through", which the fix would
        {"2x(2T2x))2", "2x(2T2x))2"},  // a count announced inside, taken behind the ')': no fix
        {"3*(1F).2", "3*(1F1).2"},     // whose note stays when the count is the letter's own
        // A separator between a group and its count: its mark alone.
        {"(1-5)、x2", "(1-5)x2"},
        {"(1-5)、x2,x2", "(1-5)、x2,x2"},  // the count behind would then get a note, a guess
        {"(1-5),xr2", "(1-5),xr2"},        // the mark in a word, which would stand behind ')'
        {"(1-5x2),x2", "(1-5x2)x2"},
        // A letter's count apart from ')': nothing glued to the letter or before the count.
        {"(b-12) 20-25", "(b1-12) 20-25"},
        {"(b-12) 20x2", "(b1-12) 20x2"},
        {"(bメ-12) 20-25", "(bメ-12) 20-25"},
        {"2,(3b) 3", "2,(3b1) 3"},
        {"2*(3b) 3", "(3b1)x2 3"},             // the count before the group too
        {"(b-メ12) 20-25", "(b-メ12) 20-25"},  // the range across the word would then get a note
        // A spaced range mark behind a range, its spaces with it: the first range's start a frame
        // number with nothing glued before it.
        {"1-5 - 10-20", "1-5,10-20"},
        {"1-5 - 10", "1-5,10"},
        {"1-5 - 10x2", "1-5,10x2"},
        {"a 2-2 - 5", "a1 2-2,5"},  // the first range's start is a's count, which its own fix parts
        {"2,2-2 - 5", "2,2-2,5"},
        {"2..2-2 - 5", "2-2-2,5"},
        {"メ2-2 - 5", "メ2-2 - 5"},
        // F behind both ends of a range; behind one number, a guess.
        {"1F-10F", "1-10"},
        {"1F-10F,x2", "1F-10F,x2"},  // the second F's count
        {"1F-10", "1F-10"},
        {"10F", "10F"},
        // A ')' that closes nothing: one item before it, with no count of its own.
        {"1-5)x2", "(1-5)x2"},
        {"1,2)x2", "1,2)x2"},
        {"b-1*3)x2", "b-1*3)x2"},
        {"1-5)x2x3", "(1-5)x2x3"},
        // A count of a range's end: a guess, as the count may be meant for the range, for a hold
        // on its last frame or for each of its frames.
        {"1-5x2", "1-5x2"},
        {"1-5-10x2", "1-5-10x2"},
        {"120-123x8", "120-123x8"},
        {"1-5 - 10x2", "1-5,10x2"},  // a range going on from a range apart: the spaced mark's fix
        {"3b-10x2", "3b-10x2"},
        {"3 b-10x2", "3 b-10x2"},
        {"(1,2)1-5x2", "(1,2)1-5x2"},
        {"ア1-5x2", "ア1-5x2"},
        // A number right behind ')'.
        {"(1,2)3", "(1,2)x3"},
        {"(1,2)3x2", "(1,2)x3x2"},
        {"(1,2)1", "(1,2)1"},  // a count of 1 repeats nothing: no x
        // A label's number with a count behind it: no fix, as the count would go elsewhere.
        {"カット1x2 5", "カット1x2 5"},
        // A letter's count without a mark: nothing glued to the letter or before the number.
        {"a,5", "a1,5"},
        {"a,5x2", "a1,5x2"},
        {"a,メ5", "a,メ5"},
        // A kana for a letter, not inside a kana word.
        {"あ3", "a3"},
        {"1..ｴ3", "1..ｴ3"},  // the letter would end the "through", which then gets a note of its own
        {"ｱ3b-1", "a3b-1"},
        {"ｱ2,3", "a2,3"},
        {"(ｱ2,3)", "(a2,3)"},
        // A ? between two numbers: from a frame number with nothing glued before it.
        {"1?5", "1-5"},
        {"1?5x2", "1?5x2"},  // the count of the range's end would then get a note, a guess
        {"4,1?6", "4,1-6"},
        {"4..1?6", "4-1-6"},
        {"1?5 2", "1-5 2"},
        {"1?5 2回", "(1-5)x2"},  // the count in words too, a round later
        {"メ1?5", "メ1?5"},
        // Guesses, whatever stands round them.
        {"24fps 1-100", "24fps 1-100"},
        {"カット1 10-20", "カット1 10-20"},
        {"ー3", "ー3"},
    };
    const VariableValues values = BoxesOf({{0, 7}, {1, 19}});
    for (const auto &c : cases) {
        std::string text = Cp932(c.pattern);
        EXPECT_EQ(Utf8(ProveFixes(text.c_str(), &values).text), c.fixed) << c.pattern;
    }
}

}  // namespace
