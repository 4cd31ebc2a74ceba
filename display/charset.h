// charset.h: the 8-bit character set of the system's texts and fonts (the Macintosh one):
// bytes below 128 are ASCII, the upper half maps to the Unicode characters below.
#pragma once

#include <cstdint>
#include <string>

// The Unicode character of byte c.
char32_t charset_to_unicode(uint8_t c);
// The byte of Unicode character u, or -1 when the set has none.
int unicode_to_charset(char32_t u);
// UTF-8 text into the set's bytes; characters the set lacks become '?', and `lossy` is set.
std::string utf8_to_charset(const std::string& utf8, bool* lossy = nullptr);
std::string charset_to_utf8(const std::string& bytes);
