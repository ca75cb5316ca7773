// Characters in code page 932 text, where a character is one or two bytes.
#pragma once

// True for the first byte of a two-byte character (0x81 to 0x9F, 0xE0 to 0xFC). Its second
// byte may look like ASCII ('\\' or a letter); 0xA1 to 0xDF are one-byte kana.
bool IsLeadByte(unsigned char byte);

// The bytes of the character at the start of text[0 .. length - 1]: 2 for a lead byte with
// a byte after it, else 1. Only a scan from the start of a text knows where characters start.
int CharBytes(const char *text, int length);
