// Code page 932 from and to UTF-8, so that tests can state the panel's texts readably.
#pragma once

#include <iconv.h>

#include <string>

// Converts text between the two encodings; returns "<not convertible>" for bytes that are
// not text in the source encoding.
inline std::string Recode(const std::string &text, const char *to, const char *from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1)) return "<no converter>";
    std::string out(text.size() * 4 + 4, '\0');
    char *in = const_cast<char *>(text.data());
    size_t inLeft = text.size();
    char *outNext = &out[0];
    size_t outLeft = out.size();
    size_t done = iconv(converter, &in, &inLeft, &outNext, &outLeft);
    iconv_close(converter);
    if (done == size_t(-1)) return "<not convertible>";
    out.resize(out.size() - outLeft);
    return out;
}

inline std::string Cp932(const std::string &utf8) { return Recode(utf8, "CP932", "UTF-8"); }
inline std::string Utf8(const std::string &cp932) { return Recode(cp932, "UTF-8", "CP932"); }
