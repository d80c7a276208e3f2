/*
 * Builds equality and ordering on one mapping to upper-cased code points, so two texts are the
 * same exactly when they compare as 0.
 */
#include "setup/base/TextCase.h"

#include "setup/base/Utf8.h"

#include <unicode/uchar.h>

std::u32string UpperCaseCodePoints(std::string_view text)
{
    std::u32string codePoints = DecodeUtf8(text);
    // One code point gives one code point, so positions in the result also hold in the decoded
    // text; ReplaceAllIgnoringCase relies on that.
    for (char32_t& codePoint : codePoints)
        codePoint = static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
    return codePoints;
}

std::string UpperCase(std::string_view text)
{
    return EncodeUtf8(UpperCaseCodePoints(text));
}

std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool SameText(std::string_view a, std::string_view b)
{
    return UpperCaseCodePoints(a) == UpperCaseCodePoints(b);
}

int CompareText(std::string_view a, std::string_view b)
{
    return UpperCaseCodePoints(a).compare(UpperCaseCodePoints(b));
}
