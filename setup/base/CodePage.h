#pragma once
// Conversions between the setup's text and a Windows code page (1252, 437, 932, ...).
// The machine's profile says which code pages are its ANSI and OEM ones.

#include <string>
#include <string_view>

// A character the code page lacks becomes "?" (no best-fit substitutes).
std::string TextToCodePage(std::string_view text, int codePage);
std::string CodePageToText(std::string_view bytes, int codePage);
// The OEM form of a text, as the archive wrapper passes names.
std::string WideToOemText(std::string_view text, int oemCodePage);
