#include "number_box.h"

#include <stdlib.h>

int32_t NumberBoxValue(const char *text) {
    char head[kNumberBoxBytes + 1] = {};
    for (int i = 0; i < kNumberBoxBytes && text[i] != '\0'; ++i) head[i] = text[i];
    int32_t value = atoi(head);  // five bytes cannot overflow
    return value == 0 ? 1 : value;
}
