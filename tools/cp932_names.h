// Code page 932 text turned back into UTF-8, to name what the user typed: one converter for a
// run, opened with the encoding and the hooks that read the text in.
#pragma once

#include <iconv.h>
#include <stddef.h>

#include <string>

#include "utf8_to_cp932.h"

struct Cp932Names {
    const Utf8Reading *reading;
    iconv_t converter;  // iconv_t(-1): the bytes are named as they are
};

// Opens the converter back to UTF-8 unless asTheyAre asks for the bytes as they are (code page
// 932 wanted, or text in ASCII), or iconv here cannot open it (then they stand as they are too).
Cp932Names OpenCp932Names(const Utf8Reading &reading, bool asTheyAre);

void CloseCp932Names(Cp932Names *names);

// bytes[0 .. length - 1] in UTF-8, or as they are where they do not convert.
std::string NameOf(Cp932Names *names, const char *bytes, size_t length);
