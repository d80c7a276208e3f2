#pragma once

#include <string>
#include <string_view>

// Every occurrence of `pattern` replaced, left to right.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
// The same, occurrences found by the case rule.
std::string ReplaceAllIgnoringCase(std::string_view text, std::string_view pattern, std::string_view replacement);
// The first occurrence of `pattern` replaced; the text as it is without one.
std::string ReplaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement);
