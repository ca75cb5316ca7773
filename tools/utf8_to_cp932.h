// Text as a Linux terminal writes it (UTF-8) turned into the code page 932 bytes that the
// panel would receive, or refused where the panel would receive something else.
#pragma once

#include <iconv.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "notes/bounded_text.h"

// Where text comes from: a NUL-terminated argument, or a file read up to its end or a NUL.
// A file that fails to read ends there, and readError keeps the errno of the failure.
struct TextSource {
    const char *argument;  // read when file is null
    FILE *file;
    int readError;  // 0 while every read has succeeded
};

// Where the text goes (BoundedText): once it is full nothing more of the source is read, as the
// panel reads no more of a box either. A two-byte character of which only the first byte fits
// leaves that byte alone at the end, where the parser and the number-box rule read a lone lead
// byte as if it were not there.

// Appends the source's bytes as they stand, up to its end or until the sink is full.
void CopyBytes(TextSource *source, BoundedText *sink);

enum Utf8Verdict {
    kUtf8Converted,        // every character read, as itself
    kUtf8Invalid,          // a byte that is not UTF-8 where it stands
    kUtf8NotInCp932,       // a character that code page 932 does not hold as itself
    kUtf8NoConverter,      // a character other than ASCII, and iconv here cannot convert to code page 932
    kUtf8ConverterFailed,  // a character other than ASCII, and iconv_open failed otherwise (openError)
};

// How much of the source the conversion reads, and with which converter.
struct Utf8Reading {
    size_t characters = SIZE_MAX;    // the most characters read, as of a number box; the rest is not
    const char *encoding = "CP932";  // iconv's name of code page 932
    iconv_t (*open)(const char *to, const char *from) = iconv_open;  // to open the converters
    int (*close)(iconv_t converter) = iconv_close;                   // and to close them
};

// A character, as its code point and its UTF-8 bytes with a NUL.
struct Utf8Character {
    uint32_t codePoint;
    char text[5];
};

struct Utf8Conversion {
    Utf8Verdict verdict;
    Utf8Character character;  // the character refused (kUtf8NotInCp932, kUtf8NoConverter)
    bool hasStandIn;          // kUtf8NotInCp932: whether code page 932 has a character for it
    Utf8Character standIn;    // that character, which is what the panel shows for those bytes
    int openError;            // kUtf8ConverterFailed: the errno of the iconv_open that failed
};

// Appends the source converted from UTF-8 to code page 932 a character at a time, with
// iconv's converter of reading.encoding. A character is taken only when converting its code
// page 932 bytes back gives the same character, so that the bytes are the ones the panel
// receives when that character is typed or pasted: iconv's CP932 also turns some characters
// into others (〜 into ～, − into －) that Windows leaves as '?' or turns into yet others. Reads
// the source up to its end, the sink's limit or reading.characters, and checks only what it
// reads, as the panel reads no more; or stops at the first byte or character that it refuses,
// and says which. A converter that iconv_open cannot open for EINVAL is missing here
// (kUtf8NoConverter); any other errno is a failure to open it (kUtf8ConverterFailed).
Utf8Conversion ConvertUtf8ToCp932(TextSource *source, BoundedText *sink,
                                  const Utf8Reading &reading = Utf8Reading());
