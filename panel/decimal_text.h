// Decimal numbers written by hand: the product carries no formatted-output function.
#pragma once

#include <stdint.h>

constexpr int kDecimalBytes = 12;  // "-2147483648" and its NUL

// Writes value in ASCII digits, a '-' first when it is negative, then a NUL. Returns the
// number of bytes before the NUL.
int WriteDecimal(int32_t value, char text[kDecimalBytes]);
