#include "utf8_to_cp932.h"

#include <iconv.h>

namespace {

const int kEnd = -1;

// The next byte of the source, or kEnd.
int NextByte(TextSource *source) {
    if (source->file == nullptr) {
        if (*source->argument == '\0') return kEnd;
        return static_cast<unsigned char>(*source->argument++);
    }
    int c = fgetc(source->file);
    return c == EOF || c == '\0' ? kEnd : c;
}

void Put(TextSink *sink, const char *bytes, size_t count) {
    for (size_t i = 0; i < count && sink->length + 1 < sink->capacity; ++i)
        sink->bytes[sink->length++] = bytes[i];
    sink->bytes[sink->length] = '\0';
}

// The bytes of the UTF-8 sequence that starts with first, or 0 when no sequence starts so.
int SequenceBytes(int first) {
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF4) return 4;
    return 0;
}

// The second byte's range after first: narrower after E0, ED, F0 and F4, which would
// otherwise begin a too-long form, a surrogate or a code point beyond U+10FFFF.
bool SecondByteFits(int first, int second) {
    int low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    int high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    return second >= low && second <= high;
}

}  // namespace

void CopyBytes(TextSource source, TextSink *sink) {
    Put(sink, "", 0);
    for (int c; (c = NextByte(&source)) != kEnd;) {
        char byte = char(c);
        Put(sink, &byte, 1);
    }
}

bool ConvertUtf8ToCp932(TextSource source, TextSink *sink) {
    Put(sink, "", 0);
    iconv_t converter = iconv_open("CP932", "UTF-8");
    bool valid = converter != iconv_t(-1);
    for (int first; valid && (first = NextByte(&source)) != kEnd;) {
        char sequence[4] = {char(first)};
        int bytes = SequenceBytes(first);
        valid = bytes > 0;
        for (int i = 1; valid && i < bytes; ++i) {
            int next = NextByte(&source);
            valid = i == 1 ? SecondByteFits(first, next) : next >= 0x80 && next <= 0xBF;
            sequence[i] = char(next);
        }
        if (!valid) break;
        if (bytes == 1) {  // ASCII is itself in code page 932
            Put(sink, sequence, 1);
            continue;
        }
        char converted[4];
        char *in = sequence;
        size_t inLeft = size_t(bytes);
        char *out = converted;
        size_t outLeft = sizeof converted;
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            Put(sink, "?", 1);
        } else {
            Put(sink, converted, sizeof converted - outLeft);
        }
    }
    if (converter != iconv_t(-1)) iconv_close(converter);
    return valid;
}
