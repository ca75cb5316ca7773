#include "utf8_to_cp932.h"

#include <errno.h>
#include <iconv.h>
#include <string.h>

namespace {

const int kEnd = -1;

// The next byte of the source, or kEnd.
int NextByte(TextSource *source) {
    if (source->file == nullptr) {
        if (*source->argument == '\0') return kEnd;
        return static_cast<unsigned char>(*source->argument++);
    }
    int c = fgetc(source->file);
    if (c == EOF && ferror(source->file) != 0) source->readError = errno != 0 ? errno : EIO;
    return c == EOF || c == '\0' ? kEnd : c;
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

// The code point of a valid UTF-8 sequence of bytes bytes.
uint32_t CodePoint(const char *sequence, int bytes) {
    static const unsigned char kFirstBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t codePoint = static_cast<unsigned char>(sequence[0]) & kFirstBits[bytes];
    for (int i = 1; i < bytes; ++i)
        codePoint = codePoint << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return codePoint;
}

Utf8Character CharacterOf(const char *sequence, int bytes) {
    Utf8Character character = {CodePoint(sequence, bytes), {}};
    for (int i = 0; i < bytes; ++i) character.text[i] = sequence[i];
    return character;
}

// The two converters, opened at the first character that needs them: text in ASCII converts
// without them.
struct Converters {
    const Utf8Reading *reading;
    iconv_t toCp932;
    iconv_t fromCp932;
    bool opened;
    int openError;  // the errno of the iconv_open that failed, 0 while none has
};

// One converter, or iconv_t(-1) with the errno of the failure kept in c->openError: EINVAL
// for a converter that iconv here lacks, taken too when iconv_open fails without saying why.
iconv_t OpenOne(Converters *c, const char *to, const char *from) {
    errno = 0;
    iconv_t converter = c->reading->open(to, from);
    if (converter == iconv_t(-1)) c->openError = errno != 0 ? errno : EINVAL;
    return converter;
}

// Returns 0 once both converters are open, or the errno of the first that would not open.
int Open(Converters *c) {
    if (!c->opened) {
        c->opened = true;
        c->toCp932 = OpenOne(c, c->reading->encoding, "UTF-8");
        if (c->toCp932 != iconv_t(-1)) c->fromCp932 = OpenOne(c, "UTF-8", c->reading->encoding);
    }
    return c->openError;
}

void Close(Converters *c) {
    if (c->toCp932 != iconv_t(-1)) c->reading->close(c->toCp932);
    if (c->fromCp932 != iconv_t(-1)) c->reading->close(c->fromCp932);
}

// Converts bytes of in with converter into out; returns the bytes written, or -1.
int Convert(iconv_t converter, const char *in, size_t bytes, char *out, size_t capacity) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // no state left from a refused character
    char *inNext = const_cast<char *>(in);
    char *outNext = out;
    size_t outLeft = capacity;
    if (iconv(converter, &inNext, &bytes, &outNext, &outLeft) == size_t(-1)) return -1;
    return int(capacity - outLeft);
}

// Appends the UTF-8 sequence of bytes bytes (not ASCII) in code page 932, or says why not.
Utf8Verdict PutConverted(Converters *converters, const char *sequence, int bytes, BoundedText *sink,
                         Utf8Conversion *conversion) {
    conversion->character = CharacterOf(sequence, bytes);
    conversion->openError = Open(converters);
    if (conversion->openError == EINVAL) return kUtf8NoConverter;
    if (conversion->openError != 0) return kUtf8ConverterFailed;
    char cp932[8];
    int cp932Bytes = Convert(converters->toCp932, sequence, size_t(bytes), cp932, sizeof cp932);
    if (cp932Bytes < 0) return kUtf8NotInCp932;
    // Back, to see that the bytes stand for this character: iconv turns some characters into
    // others, and some into nothing at all.
    char back[8];
    int backBytes = Convert(converters->fromCp932, cp932, size_t(cp932Bytes), back, sizeof back);
    if (backBytes != bytes || memcmp(back, sequence, size_t(bytes)) != 0) {
        conversion->hasStandIn = backBytes > 0 && backBytes <= 4;  // one character of code page 932
        if (conversion->hasStandIn) conversion->standIn = CharacterOf(back, backBytes);
        return kUtf8NotInCp932;
    }
    Put(sink, cp932, int32_t(cp932Bytes));
    return kUtf8Converted;
}

}  // namespace

void CopyBytes(TextSource *source, BoundedText *sink) {
    Terminate(sink);
    for (int c; !Full(*sink) && (c = NextByte(source)) != kEnd;) {
        char byte = char(c);
        Put(sink, &byte, 1);
    }
}

Utf8Conversion ConvertUtf8ToCp932(TextSource *source, BoundedText *sink, const Utf8Reading &reading) {
    Terminate(sink);
    Utf8Conversion conversion = {};
    Converters converters = {&reading, iconv_t(-1), iconv_t(-1), false, 0};
    // A character is read whole or not at all, and only while the sink takes bytes.
    for (size_t read = 0; conversion.verdict == kUtf8Converted && read < reading.characters && !Full(*sink);
         ++read) {
        int first = NextByte(source);
        if (first == kEnd) break;
        char sequence[4] = {char(first)};
        int bytes = SequenceBytes(first);
        bool valid = bytes > 0;
        for (int i = 1; valid && i < bytes; ++i) {
            int next = NextByte(source);
            valid = i == 1 ? SecondByteFits(first, next) : next >= 0x80 && next <= 0xBF;
            sequence[i] = char(next);
        }
        if (!valid) {
            conversion.verdict = kUtf8Invalid;
        } else if (bytes == 1) {  // ASCII is itself in code page 932
            Put(sink, sequence, 1);
        } else {
            conversion.verdict = PutConverted(&converters, sequence, bytes, sink, &conversion);
        }
    }
    Close(&converters);
    return conversion;
}
