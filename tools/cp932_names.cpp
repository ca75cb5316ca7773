/*
 * Turns code page 932 bytes back into UTF-8 with iconv, opening and closing the converter through
 * the caller's hooks. One converter serves many names between open and close, and iconv_t(-1) in
 * its place makes names come back unchanged.
 */
#include "cp932_names.h"

#include <vector>

Cp932Names OpenCp932Names(const Utf8Reading &reading, bool asTheyAre) {
    iconv_t converter = asTheyAre ? iconv_t(-1) : reading.open("UTF-8", reading.encoding);
    // Keeps the address of reading, which must outlive the names.
    return Cp932Names{&reading, converter};
}

void CloseCp932Names(Cp932Names *names) {
    if (names->converter != iconv_t(-1)) names->reading->close(names->converter);
    // Makes a second close do nothing.
    names->converter = iconv_t(-1);
}

std::string NameOf(Cp932Names *names, const char *bytes, size_t length) {
    std::string asTyped(bytes, length);
    if (names->converter == iconv_t(-1)) return asTyped;
    iconv(names->converter, nullptr, nullptr, nullptr, nullptr);  // no state left from a name before
    std::vector<char> utf8(3 * length + 4);  // a code page 932 byte becomes at most 3 of UTF-8
    char *in = &asTyped[0];
    size_t inLeft = length;
    char *out = utf8.data();
    size_t outLeft = utf8.size();
    if (iconv(names->converter, &in, &inLeft, &out, &outLeft) == size_t(-1)) return asTyped;
    return std::string(utf8.data(), utf8.size() - outLeft);
}
