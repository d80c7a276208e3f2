#pragma once
// The MD5 digest of a text in one of its encodings, as 32 lower-case hexadecimal digits.

#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Utf16Le, Ansi };

// Ansi: the profile's ANSI code page.
std::string Md5HexOfText(std::string_view text, TextEncoding encoding);
