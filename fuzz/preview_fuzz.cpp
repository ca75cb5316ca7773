// Feeds arbitrary bytes to the add plan and the preview text: 32 bytes set the letters, 4 the
// clip length, 10 the layout, the rest is the pattern, cut like the pattern box's text.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "commands/add_plan.h"
#include "pattern/cp932_chars.h"
#include "panel/preview_text.h"

namespace {

template <typename T>
T Take(const uint8_t **data, size_t *size) {
    T value = {};
    if (*size >= sizeof value) {
        memcpy(&value, *data, sizeof value);
        *data += sizeof value;
        *size -= sizeof value;
    }
    return value;
}

// Ends the run at a broken property and says which; libFuzzer then writes the input out.
void Check(bool ok, const char *what) {
    if (ok) return;
    fprintf(stderr, "preview fuzz: %s\n", what);
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    VariableValues values = Take<VariableValues>(&data, &size);
    int32_t clip = Take<int32_t>(&data, &size);
    PreviewLayout layout = {Take<int16_t>(&data, &size), Take<int16_t>(&data, &size),
                            Take<int16_t>(&data, &size), Take<int16_t>(&data, &size),
                            Take<int16_t>(&data, &size)};
    static char pattern[kMaxPatternBytes + 1];
    size_t length = size < size_t(kMaxPatternBytes) ? size : size_t(kMaxPatternBytes);
    memcpy(pattern, data, length);
    pattern[length] = '\0';

    // What is kept is what the expansion holds, less what is skipped, and names a frame.
    static AddPlan plan;
    PlanAddPattern(pattern, &values, clip, &plan);
    Check(plan.items.count >= 0 && plan.items.count + plan.skipped == plan.expanded &&
              plan.expanded <= kMaxFrames,
          "the plan's items and skipped numbers do not add up to its expansion");
    for (int32_t i = 0; i < plan.items.count; ++i)
        Check(plan.items.numbers[i] >= 1 && int64_t(plan.items.numbers[i]) <= int64_t(clip) + i,
              "a kept number names no frame");

    // The text fits its buffer, and no character is broken: a lead byte is always followed by
    // its trail byte, so none stands alone before a line break, and every CR by its LF; no other
    // control byte stands in it, as a pasted one would break its rows or columns.
    static char text[kPreviewTextBytes];
    PreviewNotice notice = {PreviewNoticeKind(uint32_t(clip) % 3), clip};
    int written = BuildPreview(pattern, &values, clip, notice, layout, text);
    Check(written >= 0 && written < kPreviewTextBytes && size_t(written) == strlen(text),
          "the preview text's length is not what was written");
    int lines = 1;
    for (int i = 0, bytes = 0; i < written; i += bytes) {
        bytes = CharBytes(text + i, written - i);
        Check(bytes == 2 || !IsLeadByte(static_cast<unsigned char>(text[i])), "a lead byte stands alone");
        Check(text[i] == '\r' || !IsControlByte(static_cast<unsigned char>(text[i])),
              "a control byte other than a line break");
        if (text[i] == '\r') {
            Check(text[i + 1] == '\n', "a CR without its LF");
            ++lines;
            ++bytes;
        }
    }
    Check(lines <= kMaxPreviewLines, "more lines than the preview has");
    return 0;
}
