// Character boundaries in code page 932 text, where a character is one or two bytes.
#pragma once

// True for the first byte of a two-byte character (0x81 to 0x9F, 0xE0 to 0xFC). Its second
// byte may look like ASCII ('\\' or a letter); 0xA1 to 0xDF are one-byte kana.
bool IsLeadByte(unsigned char byte);

// The largest character boundary at or before limit in text[0 .. length - 1], found by
// scanning from the start: the only way to tell a second byte from a first one.
int CutAtCharBoundary(const char *text, int length, int limit);
