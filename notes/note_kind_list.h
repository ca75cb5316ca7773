// The one list of the kinds of reading notes, in the order of their enum: each kind is named
// here once, with its rule, its phrases' variants and its row of the kinds table. The enum
// (notes/note_kind.h), the rules' declarations (notes/note_rules.h) and the table
// (notes/note_kinds.h) are made from it:
//   NOTE_KIND(kind, rule, variantOf, variants, name, readings, near,
//             when, fix, example, boxes, frames, at, characters)
// notes/note_kinds.h says what each column holds; docs/note-kinds.md, how to add a kind.
#pragma once

// The variants of the kinds whose phrases say more than one thing, each kind's counted last.
enum : int {  // word letters: one box, boxes, either with the count mark x, or x alone
    // IsWord turns away a run that holds neither a letter a to h nor an x, so no variant stands
    // for a word without both. In fps only the f is a box; the p and s mean nothing to the list.
    kWordOneBox,
    // ED holds the boxes E and D, Take holds a and e; neither has an x that could announce a
    // count.
    kWordBoxList,
    // Text holds e and x. Such a word can do two things to the list: its box stands for a value,
    // and its x can turn a number behind it into a count.
    kWordOneBoxAndMark,
    // axe begins like a letter and its count mark, but with three letters IsWord still takes it
    // for a word: a and e are the boxes, x the mark.
    kWordBoxListAndMark,
    // Mix 5: no box gives a value, but the x can take the 5 as a count of what stands before the
    // word. CountedInWord leaves such a count to the word's note only where it repeats something.
    kWordMarkOnly,
    // Comes to 5 as long as it stays last and the names above keep their implicit values. The row
    // of kNoteWordLetters passes it as its number of variants, so a variant added below it would
    // fall outside that number.
    kWordLettersVariants
};
// The digit half and the kanji half hold the same five outcomes in the same order, so a kanji
// variant is its digit counterpart plus 5: kCountWordsRange is 0 and kKanjiCountRange 5,
// kCountWordsNoFix is 4 and kKanjiCountNoFix 9. A case added to one half alone breaks that
// distance.
enum : int {  // count in words, behind digits or kanji: brackets round the range, x behind the
              // group, x behind the number, each frame with x (ずつ), or none of them
    kCountWordsRange,
    // (1-5)を2回 becomes (1-5)x2: the brackets are there already. A bare range needs them first,
    // since in 1-5x2 the count repeats the 5 alone.
    kCountWordsGroup,
    // 5を2回 becomes 5x2. Brackets round one number would change nothing, as (5)x2 appends the same
    // 5, 5.
    kCountWordsNumber,
    // 1-3を2回ずつ means 1, 1, 2, 2, 3, 3, while (1-3)x2 would give 1, 2, 3, 1, 2, 3. So each number
    // needs its own count, and one behind the range cannot say it.
    kCountWordsEach,
    // A character glued behind the word can change its sense, as 目 does in 2回目, the second time
    // and not twice. The note then proposes no change to the text.
    kCountWordsNoFix,
    // 1-10を十二回: KanjiNumeralAt takes 十 without a digit before it as 10 and adds 二, so the count is
    // 12 and the text to propose is (1-10)x12.
    kKanjiCountRange,
    // (1-5)を三回 becomes (1-5)x3, the count written in digits behind the group's own bracket.
    kKanjiCountGroup,
    // 5を二十回: 二 is held as a digit until 十 multiplies it, which makes 20 and so 5x20. A numeral
    // such as 二三 has no value, since KanjiNumeralAt returns 0 for two digits in a row.
    kKanjiCountNumber,
    // 1-3を二回ずつ asks for 1, 1, 2, 2, 3, 3, the same order as with a digit count; only the way the
    // count is written differs.
    kKanjiCountEach,
    // The kanji counterpart of kCountWordsNoFix, for text such as 二回目.
    kKanjiCountNoFix,
    // Comes to 10, five outcomes for each way of writing the count; both halves share the one row
    // of kNoteCountInWords.
    kCountInWordsVariants
};
// What stands behind the words for through picks the variant, not what stands before them: aから15
// runs to a number although it starts at a letter.
enum : int {  // through: to a number, which makes a range, or to a letter, which does not
    // 5から15 becomes 5-15. A letter at the start may get the count 1, as in a1-15, because its
    // count would otherwise stay open and a later number could be taken for it, as the 20 is in
    // (b-12) 20-25.
    kThroughToNumber,
    // 5からa: a range mark would not help here, since a range does not run to a letter's value; the
    // row of kNoteRangeEndsAtLetter covers b-a for that reason. So this variant comes without a
    // fix.
    kThroughToLetter,
    kThroughVariants
};
// 41-45x2 appends 41, 42, 43, 44, 45, 45, six items, while (41-45)x2 appends ten. Both are
// plausible wishes, which is why the brackets are a guess and not a sure fix.
enum : int {  // count of a range's end: the range named and bracketed, or not
    // The phrase can quote the range, 41-45 in the row's example, and the brackets go round just
    // that text.
    kRangeCountNamed,
    // The phrase speaks of the count without quoting a range, and no brackets are offered with it.
    kRangeCountUnnamed,
    kRangeCountVariants
};
// A letter waits for its count even across a separator, so a number can become one without any x:
// with a=7, the text a,5 appends 7 five times and no frame 5.
enum : int {  // count without a mark: of the letter's value, or of a range's last number
    // The proposal a1,5 gives the letter its count at once, so 7 is appended a single time and the
    // 5 is free to be a frame.
    kCountOfLetter,
    // In a-12, 5 with a=7 the letter's count is still open when the range ends, so the 5 repeats
    // the 12 that was appended last, not the 7 that the letter stands for.
    kCountOfRangeEnd,
    kCountWithoutMarkVariants
};
// Goes with OnlyPhrase in the table's variantOf column. It is 0 because variants are numbered from
// 0, like the first name of each enum above.
constexpr int kOnlyPhrase = 0;  // the variant of a kind whose note says one thing
// The rows without an enum of their own pass this as their number of variants. A kind that gains a
// second phrase needs both columns changed together: a function that picks the variant, and an
// enum whose last name counts them.
constexpr int kOnePhrase = 1;   // its count

// clang-format off
#define VENNICK_NOTE_KINDS(NOTE_KIND) \
    NOTE_KIND(kNoteWordLetters, NoteWordLetters, VariantOfWordLetters, kWordLettersVariants, "word", kLatinReadings, kNearLatinBehind, \
              "two Latin letters or more glued together that hold a to h or x, but a letter and its count mark (ax3) and two lower-case letters a to h alone (ab)", \
              "guess: delete the word", \
              "ED 100-120", "a=7 b=19", -1, 1, "EDabxXMiｘＡ") \
    NOTE_KIND(kNoteLetterInWord, NoteLetterInWord, OnlyPhrase, kOnePhrase, "glued-letter", ReadingBit(kReadValue), kNearSkippedBefore | kNearSkippedBehind, \
              "a letter a to h glued to kana or kanji, where its value changes the list", \
              "guess: delete the letter", \
              "Aメロ 1-20", "a=7 b=19", -1, 1, "AaBメロサビ面") \
    NOTE_KIND(kNoteNumberInWord, NoteNumberInWord, OnlyPhrase, kOnePhrase, "label-number", ReadingBit(kReadFrame), kNearSkippedBefore | kNearPeriodBefore | kNearSkippedBehind, \
              "a frame number glued to kana, kanji, a Latin letter or # before it, to No., or to kana or kanji behind it, but to the particles を と から まで の や or the units フレーム コマ 枚 目 番目", \
              "guess: delete the number, where no count repeats it", \
              "カット1 10-20", "a=7 b=19", -1, 4, "カット話第#vNo.．目をの枚") \
    NOTE_KIND(kNoteNumberBeforeLatinWord, NoteNumberBeforeLatinWord, OnlyPhrase, kOnePhrase, "number-word", ReadingBit(kReadFrame), kNearLatinBehind, \
              "a frame number glued before a Latin word", \
              "guess: delete the number and the word", \
              "24fps 1-100", "a=7 b=19", -1, 1, "fpsFPSi") \
    NOTE_KIND(kNoteCountInWords, NoteCountInWords, VariantOfCountInWords, kCountInWordsVariants, "count-words", ReadingBit(kReadSkipped), kNearCountWord, \
              "回 or 倍 right behind a frame number or kanji numerals", \
              "sure where one number, range or group stands before it: the count behind it as x; before ずつ each frame with its count, sure right behind what it repeats, with or without を; a guess behind 倍 after a range; none where another character is glued behind the word", \
              "1-10を2回", "a=7 b=19", -1, 6, "回倍目を三十ず（）") \
    NOTE_KIND(kNoteKanjiNumerals, NoteKanjiNumerals, OnlyPhrase, kOnePhrase, "kanji-number", ReadingBit(kReadSkipped), kNearSkippedHere, \
              "kanji numerals (一 to 九, 十, 百, 千, 〇) standing as frame numbers, alone or with から and まで, once a text", \
              "sure where the text holds only numerals, words for through, range marks, separators and spaces: the numerals in digits, through as a range mark; else a guess", \
              "百二十から百五十", "a=7 b=19", -1, 1, "一二三四五六七八九十百千〇からまで、") \
    NOTE_KIND(kNoteFramesEach, NoteFramesEach, OnlyPhrase, kOnePhrase, "frames-each", ReadingBit(kReadFrame), kNearSkippedBehind, \
              "a number N behind a number or a range, with コマずつ, 枚ずつ or コマ打ち behind it: each frame N times", \
              "sure where the words stand right behind what they repeat, with or without を: each frame with its count, for 100 frames at most", \
              "10-14を3コマずつ", "a=7 b=19", -1, 7, "コマ枚ずつ打を-") \
    NOTE_KIND(kNoteKanaForLetter, NoteKanaForLetter, OnlyPhrase, kOnePhrase, "kana", ReadingBit(kReadFrame), kNearSkippedBefore, \
              "あ, え, ア, エ, ｱ or ｴ right before a frame number, not inside a kana word", \
              "sure: the letter", \
              "あ3", "a=7 b=19", -1, 1, "あえアエｱｴま") \
    NOTE_KIND(kNoteDashNotRangeMark, NoteDashNotRangeMark, OnlyPhrase, kOnePhrase, "dash", ReadingBit(kReadFrame), kNearSkippedBefore, \
              "a dash at the start or behind a separator or bracket, right before a frame number that starts no range", \
              "guess: the range mark -", \
              "5、ー3", "a=7 b=19", -1, 3, "ー‐―ｰ、,(") \
    NOTE_KIND(kNoteThroughInWords, NoteThroughInWords, VariantOfThroughInWords, kThroughVariants, "through", ReadingBit(kReadSkipped) | ReadingBit(kReadSeparator), kNearSkippedHere | kNearSeparatorBehind, \
              "\"through\" between two numbers or a letter and a number: .. … ‥ から → ⇒ =>, or a dash with a space on each side; between numbers with frame words round them (30コマ目, 第10フレーム) a dash or ? too", \
              "sure where both numbers stand alone or both with frame words: the range mark - for it, the spaces round it, the frame words and まで behind the end, with the count 1 for a letter whose count a number behind would take; a guess where one has frame words; before a letter none", \
              "5から15", "a=7 b=19", -1, 2, "から…‥→⇒=>.ー ") \
    NOTE_KIND(kNoteRangeAcrossWord, NoteRangeAcrossWord, OnlyPhrase, kOnePhrase, "range-across", ReadingBit(kReadRangeEnd), kNearApart, \
              "a range whose end stands behind characters other than spaces", \
              "guess: a separator before the end", \
              "1,3―メモ― 5", "a=7 b=19", -1, 4, "-―ー～メ>") \
    NOTE_KIND(kNoteRangeMarkBehindWord, NoteRangeMarkBehindWord, OnlyPhrase, kOnePhrase, "range-behind-word", ReadingBit(kReadRangeEnd), kNearMarkBehindSkipped, \
              "a range mark right behind a word, so the range goes on from the number before", \
              "guess: a separator for the mark", \
              "サビ-50-80", "a=7 b=19", -1, 3, "サビ-~OP") \
    NOTE_KIND(kNoteRangeMarkBetweenRanges, NoteRangeMarkBetweenRanges, OnlyPhrase, kOnePhrase, "range-between", ReadingBit(kReadRangeEnd), kNearApart, \
              "a range mark with a space on each side right behind a range", \
              "sure where the first range starts at a frame number with nothing glued before it: a separator for the mark and its spaces", \
              "1-5 - 10-20", "a=7 b=19", -1, 5, "- >") \
    NOTE_KIND(kNoteRangeEndsAtLetter, NoteRangeEndsAtLetter, OnlyPhrase, kOnePhrase, "range-letter", ReadingBit(kReadValue), kNearCancelledRange, \
              "a range mark before a letter", \
              "guess: the box's value for the letter, where it is 0 or more and the range has a start", \
              "b-a", "a=7 b=19", -1, 2, "-ーab") \
    NOTE_KIND(kNoteRangeWithoutEnd, NoteRangeWithoutEnd, OnlyPhrase, kOnePhrase, "range-open", ReadingBit(kReadEnd), kNearRangePending, \
              "a range mark with nothing but spaces behind it, at the end", \
              "none", \
              "100-", "a=7 b=19", -1, 4, "-ー ") \
    NOTE_KIND(kNoteCountOfRangeEnd, NoteCountOfRangeEnd, VariantOfCountOfRangeEnd, kRangeCountVariants, "range-count", ReadingBit(kReadValueCount), kNearRangeRepeated, \
              "a count behind a range that appended more than its end", \
              "guess: brackets round the range, as the count may be meant for the range, a hold on its last frame or each of its frames", \
              "41-45x2", "a=7 b=19", -1, 6, "x*＊×-") \
    NOTE_KIND(kNoteCountWithoutMark, NoteCountWithoutMark, VariantOfCountWithoutMark, kCountWithoutMarkVariants, "count", ReadingBit(kReadValueCount), kNearApart, \
              "a number read as a letter's count though something stands between", \
              "sure where nothing is glued to the letter or before the number: the letter's count 1", \
              "a,5", "a=7 b=19", -1, 3, "ab, ") \
    NOTE_KIND(kNoteCountOfNothing, NoteCountOfNothing, OnlyPhrase, kOnePhrase, "count-nothing", ReadingBit(kReadValueCount), kNearNothingRepeated, \
              "a count with nothing before it", \
              "none", \
              "x2 1-5", "a=7 b=19", -1, 1, "xｘ*") \
    NOTE_KIND(kNoteLetterCountOfGroup, NoteLetterCountOfGroup, OnlyPhrase, kOnePhrase, "letter-group-count", ReadingBit(kReadGroupCount), kNearApart, \
              "a letter's count, taken by a number apart from the ) of its group or one that starts a range", \
              "sure where nothing is glued to the letter or before the number: the letter's count 1", \
              "(b-12) 20-25", "a=7 b=19", -1, 8, "ab() -") \
    NOTE_KIND(kNoteCountBeforeGroup, NoteCountBeforeGroup, OnlyPhrase, kOnePhrase, "count-before-group", ReadingBit(kReadAnnounced), kNearOpenBehind, \
              "a count written right before a group", \
              "sure where nothing is glued round it: the count behind the group; none where a count announced inside the group is taken behind its )", \
              "3x(1-4)", "a=7 b=19", -1, 1, "x×(（") \
    NOTE_KIND(kNoteSeparatorBeforeCount, NoteSeparatorBeforeCount, OnlyPhrase, kOnePhrase, "separator-count", ReadingBit(kReadAnnounced), kNearSeparatorBefore, \
              "a separator between a group and its count", \
              "sure where the count's mark stands alone: delete the separator", \
              "(1-5)、x2", "a=7 b=19", -1, 6, "、,)x") \
    NOTE_KIND(kNoteNumberBehindBracket, NoteNumberBehindBracket, OnlyPhrase, kOnePhrase, "bracket", ReadingBit(kReadFrame), kNearCloseBefore, \
              "a number right behind )", \
              "sure: x before a count of 2 or more", \
              "(1,2)3", "a=7 b=19", -1, 6, "()（）") \
    NOTE_KIND(kNoteQuestionMark, NoteQuestionMark, OnlyPhrase, kOnePhrase, "question", ReadingBit(kReadFrame), kNearSkippedBefore, \
              "? or ？ right between two digits, which Windows writes for a pasted 〜 or −", \
              "sure from a frame number with nothing glued before it: the range mark -", \
              "1?5", "a=7 b=19", -1, 2, "?？") \
    NOTE_KIND(kNoteCloseWithoutGroup, NoteCloseWithoutGroup, OnlyPhrase, kOnePhrase, "close", ReadingBit(kReadClosedNothing), 0, \
              "a ) that closes no group", \
              "where a count of 2 or more follows, ( before what it closes; sure where one item without a count of its own stands before it from the start", \
              "1-5)x2", "a=7 b=19", -1, 4, ")）") \
    NOTE_KIND(kNoteFramesF, NoteFramesF, OnlyPhrase, kOnePhrase, "frames-f", ReadingBit(kReadValue), kNearNumberBefore, \
              "F or f right behind a frame number or a range's end, standing alone", \
              "sure behind both ends of a range where nothing counts the second: delete them; behind one number a guess, as 1f may mean the box f", \
              "1F-10F", "a=7 b=19", -1, 2, "Ff-") \
    NOTE_KIND(kNoteTimeCode, NoteTimeCode, OnlyPhrase, kOnePhrase, "time-code", ReadingBit(kReadSkipped), kNearNumberBefore, \
              "minutes and seconds: a number, a colon and two digits, once a text", \
              "none", \
              "1:00-1:02", "a=7 b=19", -1, 2, ":：") \
    NOTE_KIND(kNoteColonNoTimeCode, NoteColonNoTimeCode, OnlyPhrase, kOnePhrase, "colon", ReadingBit(kReadSkipped), kNearNumberBefore, \
              "a colon between two numbers that are no minutes and seconds", \
              "guess: the range mark -, as two frames may be meant", \
              "2:250", "a=7 b=19", -1, 2, ":：") \
    NOTE_KIND(kNoteNumberPastClip, NoteNumberPastClip, OnlyPhrase, kOnePhrase, "past-clip", ReadingBit(kReadEnd), 0, \
              "a number past the clip's end, which names a copy that the same click appends, once a text", \
              "none", \
              "100-103", "a=7 b=19", 100, 5, "0")
// clang-format on
