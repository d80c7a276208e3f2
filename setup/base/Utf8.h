#pragma once
// The setup program holds text as UTF-8; lengths and positions count UTF-16 code units,
// as the Windows texts they stand for do. Bytes that are not UTF-8 read as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
// The text with every invalid sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

std::u16string Utf8ToUtf16(std::string_view text);
// The text as UTF-16LE bytes, without a terminator.
std::string Utf16LeBytes(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-16LE bytes as text; an odd last byte is dropped.
std::string Utf16LeBytesToUtf8(std::string_view bytes);
std::size_t Utf16Length(std::string_view text);
