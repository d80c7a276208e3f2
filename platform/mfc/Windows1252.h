#pragma once
// Windows-1252, the character set of CString, to and from Unicode, for the edges where text
// leaves the program (windows, PDF pages, file names). 0x80-0x9F are not Latin-1: 0x80 is
// the euro sign. The five bytes the set leaves undefined become U+FFFD.

#include <string>
#include <string_view>

char32_t Windows1252ToCodePoint(unsigned char byte);
std::string Windows1252ToUtf8(std::string_view text);
// A character the set lacks becomes "?".
std::string Utf8ToWindows1252(std::string_view text);
