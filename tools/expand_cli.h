// vennick-expand: previews the frame numbers a pattern appends.
#pragma once

#include <stdio.h>

#include "utf8_to_cp932.h"

// Runs the program on its arguments, reading a pattern of "-" from in. Returns the exit
// code: 0 after output or help; 2 after a usage error (its line and the usage written to err)
// or text that the panel could not receive as it stands (one line); 1 when in cannot be read,
// out cannot be written or iconv's converter to code page 932 is missing or cannot be opened.
// UTF-8 text is converted with reading's encoding and its functions that open and close the
// converters; how many characters are read is the tool's own choice.
int RunExpand(int argc, const char *const *argv, FILE *in, FILE *out, FILE *err,
              const Utf8Reading &reading = Utf8Reading());
