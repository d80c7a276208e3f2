#pragma once
// The one rule for "without regard to case" in the setup program: texts compare after
// every code point is mapped to its simple Unicode upper case; ordering without regard
// to case orders by those upper-cased code points.

#include <string>
#include <string_view>

std::u32string UpperCaseCodePoints(std::string_view text);
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// "A" to "Z" as "a" to "z", every other byte as it is (the shell's lower-cased paths).
std::string AsciiLowerCase(std::string_view text);
// Negative, zero or positive, as `a` orders before, with or after `b`.
int CompareText(std::string_view a, std::string_view b);

struct TextLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};
