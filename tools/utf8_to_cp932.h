// Text as a Linux terminal writes it (UTF-8) turned into the code page 932 bytes that the
// panel delivers, as iconv's CP932 converts it.
#pragma once

#include <stddef.h>
#include <stdio.h>

// Where text comes from: a NUL-terminated argument, or a file read up to its end or a NUL.
struct TextSource {
    const char *argument;  // read when file is null
    FILE *file;
};

// Where the text goes: bytes[0 .. length - 1], kept to capacity - 1 bytes and ended with a
// NUL; the bytes beyond are dropped.
struct TextSink {
    char *bytes;
    size_t capacity;
    size_t length;
};

// Appends the source's bytes as they stand. Reads the whole source.
void CopyBytes(TextSource source, TextSink *sink);

// Appends the source converted from UTF-8, a character at a time: a character that code page 932
// lacks becomes '?', which the pattern language skips as Windows' own conversion leaves it.
// Reads the whole source and returns true, or stops at the first byte that is not valid
// UTF-8 there and returns false.
bool ConvertUtf8ToCp932(TextSource source, TextSink *sink);
