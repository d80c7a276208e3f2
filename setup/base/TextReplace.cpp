/*
 * Replaces text in a single pass from left to right, copying the stretches between matches and
 * putting the replacement where each match stood. The case-blind form searches upper-cased code
 * points but copies from the original ones.
 */
#include "setup/base/TextReplace.h"

#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    // An empty pattern matches without moving `from` forward, so the loop below would never end.
    if (pattern.empty())
        return std::string(text);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, from)) {
        result.append(text.substr(from, at - from));
        result.append(replacement);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: "aa" to "a" turns "aaaa" into "aa".
        from = at + pattern.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string ReplaceAllIgnoringCase(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    const std::u32string original = DecodeUtf8(text);
    const std::u32string upper = UpperCaseCodePoints(text);
    const std::u32string wanted = UpperCaseCodePoints(pattern);
    if (wanted.empty())
        return EncodeUtf8(original);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = upper.find(wanted); at != std::u32string::npos; at = upper.find(wanted, from)) {
        result += EncodeUtf8(std::u32string_view(original).substr(from, at - from));
        result += replacement;
        from = at + wanted.size();
    }
    result += EncodeUtf8(std::u32string_view(original).substr(from));
    return result;
}

std::string ReplaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    std::string result(text);
    // An empty pattern would be found at 0 and put the replacement in front.
    if (const std::size_t at = result.find(pattern); !pattern.empty() && at != std::string::npos)
        result.replace(at, pattern.size(), replacement);
    return result;
}
