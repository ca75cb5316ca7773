// Random patterns for scripts/notes-vs.sh: each line of its output is 1 to kMostPieces pieces
// drawn from the alphabet below and put together, in UTF-8.
//
//   random_patterns COUNT SEED
//
// The same COUNT and SEED give the same lines on any machine: the generator is written out
// here rather than taken from the C++ library, whose distributions differ between libraries.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every character that can start or end a reading note: the first or last character of the
// text where a note stands (ReadingNote::text), by the kinds of note that stand on it. A Latin
// letter other than a to h and x reads as any other of its case and width does, so one or two
// of each stand for all of them; so do digits other than 0, 1 and 2 for theirs.
// clang-format off
const std::vector<std::string> kNoteEdgeCharacters = {
    // the letters of a word (word) and a letter glued to a word (glued-letter): a to h, x and
    // other letters, of both cases and widths
    "a", "b", "c", "d", "e", "f", "g", "h", "A", "B", "C", "D", "E", "F", "G", "H", "x", "X",
    "i", "z", "o", "v", "M", "N", "T",
    "ａ", "ｂ", "ｅ", "ｈ", "Ａ", "Ｂ", "Ｅ", "Ｈ", "ｘ", "Ｘ", "ｉ", "Ｍ",
    // the digits of a frame number or a count (label-number, count-words, count, bracket)
    "0", "1", "2", "3", "5", "9", "０", "１", "２", "９",
    // kana typed for a or e (kana)
    "あ", "え", "ア", "エ", "ｱ", "ｴ",
    // dashes (dash) and range marks of both widths (range-across, range-behind-word,
    // range-letter, range-open)
    "ー", "‐", "―", "ｰ", "-", "_", "~", "－", "＿", "～",
    // count marks (range-count, count-nothing; x and X are letters above)
    "*", "＊", "×",
    // question marks (question) and the ')' that closes nothing (close)
    "?", "？", ")", "）",
};

// The rest of the alphabet: numbers, separators, brackets, spaces, words and the signs around
// them, and characters that mean nothing.
const std::vector<std::string> kOtherPieces = {
    "10", "100", ",", ".", "、", "。", "，", "．", "(", "（", " ", "　",
    "#", "＃", "No.", "No．", "々", "№", "ED", "Mix", "OP", "ａｂ",
    "メ", "ロ", "カ", "ッ", "ト", "話", "第", "回", "倍", "目", "を", "と", "か", "ら", "ま", "で",
    "の", "や", "フ", "レ", "ム", "コ", "マ", "枚", "番", "三", "ず", "つ", "サ", "ビ", "ﾙ", "ﾌﾟ",
    "：", ":", "…", "‥", "→", "⇒", ">", "=", "+", "＋",
    // pieces of the patterns behind the notes that single characters seldom make
    "2回", "3倍", "(1,2)", ")3", "1-5", "x2", "1?5",
    // a character that code page 932 lacks, which vennick-expand refuses
    "〜",
};
// clang-format on

const int kMostPieces = 20;

// splitmix64: small, and the same everywhere.
uint64_t Next(uint64_t *state) {
    uint64_t z = (*state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: random_patterns COUNT SEED\n");
        return 2;
    }
    long count = strtol(argv[1], nullptr, 10);
    uint64_t state = strtoull(argv[2], nullptr, 10);
    // Each piece once, in a fixed order.
    std::vector<std::string> alphabet;
    std::set<std::string> seen;
    for (const std::vector<std::string> *list : {&kNoteEdgeCharacters, &kOtherPieces})
        for (const std::string &piece : *list)
            if (seen.insert(piece).second) alphabet.push_back(piece);

    std::string line;
    for (long i = 0; i < count; ++i) {
        line.clear();
        int pieces = 1 + int(Next(&state) % kMostPieces);
        for (int p = 0; p < pieces; ++p) line += alphabet[Next(&state) % alphabet.size()];
        line += '\n';
        fwrite(line.data(), 1, line.size(), stdout);
    }
    return ferror(stdout) ? 1 : 0;
}
