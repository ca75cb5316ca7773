// vennick-expand's words for the reading notes, each phrase whole: the characters named as typed
// in quotes, how they read, and what to type instead.
#pragma once

#include "notes/note_words.h"

// Holds the English wording as data, which WriteNoteLine passes to PhraseOf and FillPhrase. A row
// is keyed by a note's kind and a variant of it, and names in braces mark where the note's parts
// go. The text after "fix:" is the condition for the two patterns here, one to write something and
// one to delete: "means nothing{fix:for a range}" reads on as "means nothing; for a range, write"
// and the quoted fix. These patterns bring their own semicolon, so a phrase puts none before
// {fix:...}. The assertion at the end stops the build when a kind has no words.
inline constexpr NoteLanguage kEnglish = {
    "...", ", ", " and ", "; {condition}, write \"{fixed}\"", "; {condition}, delete \"{deleted}\"",
};

// clang-format off
inline constexpr NotePhraseRow kEnglishPhrases[] = {
    {kNoteWordLetters, kWordOneBox, "\"{text}\" is read as the value of the box {boxes}{fix:if it is a label}"},
    {kNoteWordLetters, kWordBoxList, "\"{text}\" is read as the values of the boxes {boxes}{fix:if it is a label}"},
    {kNoteWordLetters, kWordOneBoxAndMark, "\"{text}\" is read as the value of the box {boxes} and the count mark x{fix:if it is a label}"},
    {kNoteWordLetters, kWordBoxListAndMark, "\"{text}\" is read as the values of the boxes {boxes} and the count mark x{fix:if it is a label}"},
    {kNoteWordLetters, kWordMarkOnly, "\"{text}\" is read as the count mark x{fix:if it is a label}"},
    {kNoteLetterInWord, kOnlyPhrase, "\"{text}\" in \"{around}\" is read as the value of the box {box}{fix:if it is part of a label}"},
    {kNoteNumberInWord, kOnlyPhrase, "\"{text}\" in \"{around}\" is read as a frame number{fix:if it is part of a label}"},
    {kNoteNumberBeforeLatinWord, kOnlyPhrase, "\"{text}\" in \"{around}\" is read as a frame number{fix:if it is a label}"},
    {kNoteCountInWords, kCountWordsRange, "\"{text}\" in \"{around}\" is read as a frame number{fix:to repeat the range}"},
    {kNoteCountInWords, kCountWordsGroup, "\"{text}\" in \"{around}\" is read as a frame number{fix:to repeat the group}"},
    {kNoteCountInWords, kCountWordsNumber, "\"{text}\" in \"{around}\" is read as a frame number{fix:to repeat the number before}"},
    {kNoteCountInWords, kCountWordsEach, "\"{text}\" in \"{around}\" is read as a frame number, and a count repeats the last number only{fix:to repeat each frame}"},
    {kNoteCountInWords, kCountWordsNoFix, "\"{text}\" in \"{around}\" is read as a frame number; write a count behind x"},
    {kNoteCountInWords, kKanjiCountRange, "\"{text}\" in \"{around}\" means nothing{fix:to repeat the range}"},
    {kNoteCountInWords, kKanjiCountGroup, "\"{text}\" in \"{around}\" means nothing{fix:to repeat the group}"},
    {kNoteCountInWords, kKanjiCountNumber, "\"{text}\" in \"{around}\" means nothing{fix:to repeat the number before}"},
    {kNoteCountInWords, kKanjiCountEach, "\"{text}\" in \"{around}\" means nothing, and a count repeats the last number only{fix:to repeat each frame}"},
    {kNoteCountInWords, kKanjiCountNoFix, "\"{text}\" in \"{around}\" means nothing; write a count in digits behind x"},
    {kNoteKanjiNumerals, kOnlyPhrase, "\"{text}\" is written in kanji numerals, which mean nothing{fix:in digits}"},
    {kNoteFramesEach, kOnlyPhrase, "\"{text}\" in \"{around}\" is read as a frame number, and a count repeats the last number only{fix:to repeat each frame}"},
    {kNoteKanaForLetter, kOnlyPhrase, "\"{text}\" is not the letter {box} and means nothing{fix:for the letter {box}}"},
    {kNoteDashNotRangeMark, kOnlyPhrase, "\"{text}\" is a range mark only right behind a digit or a letter a to h, and means nothing here{fix:for a range}"},
    {kNoteThroughInWords, kThroughToNumber, "\"{text}\" means nothing{fix:for a range}"},
    {kNoteThroughInWords, kThroughToLetter, "\"{text}\" means nothing, and a range ends at a number, not at {other}"},
    {kNoteRangeAcrossWord, kOnlyPhrase, "\"{text}\" is read as a range mark, and the range goes across the characters between to end at {number}{fix:to separate them}"},
    {kNoteRangeMarkBehindWord, kOnlyPhrase, "\"{text}\" in \"{itemAround}\" is read as a range mark, which goes on from {count}{fix:to separate them}"},
    {kNoteRangeMarkBetweenRanges, kOnlyPhrase, "\"{text}\" is read as a range mark, which goes on from {count}{fix:to separate them}"},
    {kNoteRangeEndsAtLetter, kOnlyPhrase, "a range ends at a number: \"{text}{other}\" is no range, and {other} is the value of the box {box}{fix:for {item} to {other}'s {number}}"},
    {kNoteRangeWithoutEnd, kOnlyPhrase, "\"{text}\" has no number behind it to end a range, and does nothing"},
    {kNoteCountOfRangeEnd, kRangeCountNamed, "\"{text}{count}\" repeats only {number}, the last number of the range \"{other}\"{fix:to repeat the range}"},
    {kNoteCountOfRangeEnd, kRangeCountUnnamed, "\"{text}{count}\" repeats only {number}, the last number of the range; put the range in brackets to repeat it whole"},
    {kNoteCountWithoutMark, kCountOfLetter, "\"{text}\" is read as the count of {other}{fix:for a frame number}"},
    {kNoteCountWithoutMark, kCountOfRangeEnd, "\"{text}\" is read as the count of {other} and repeats {number}, the last number of the range{fix:for a frame number}"},
    {kNoteCountOfNothing, kOnlyPhrase, "\"{text}{count}\" has nothing before it to repeat, and repeats 0"},
    {kNoteLetterCountOfGroup, kOnlyPhrase, "\"{text}\" is read as the count of {other} and repeats the group{fix:for a frame number}"},
    {kNoteCountBeforeGroup, kOnlyPhrase, "\"{text}\" takes the first number in the brackets behind it as its count{fix:to repeat the group}"},
    {kNoteSeparatorBeforeCount, kOnlyPhrase, "\"{text}\" parts the group from its count, which repeats the last number only{fix:to repeat the group}"},
    {kNoteNumberBehindBracket, kOnlyPhrase, "\"{text}\" right behind \"{other}\" is read as a frame number{fix:to repeat the group}"},
    {kNoteQuestionMark, kOnlyPhrase, "\"{text}\" means nothing{fix:if it was a pasted wave dash (U+301C) or minus sign (U+2212)}"},
    {kNoteCloseWithoutGroup, kOnlyPhrase, "\"{text}\" closes no group and means nothing{fix:for a group}"},
    {kNoteFramesF, kOnlyPhrase, "\"{text}\" in \"{around}\" is read as the value of the box {box}{fix:if it stands for frames}"},
    {kNoteTimeCode, kOnlyPhrase, "\"{text}\" means nothing, and \"{other}\" is not read as minutes and seconds; write frame numbers, as the frame rate is not known"},
    {kNoteColonNoTimeCode, kOnlyPhrase, "\"{text}\" means nothing{fix:for a range}"},
    {kNoteNumberPastClip, kOnlyPhrase, "{number} is past the clip's end and names a frame that the same click appends, which shows picture {count}"},
};
// clang-format on

static_assert(EveryKindHasWords(kEnglishPhrases), "a kind of note without its English words");
