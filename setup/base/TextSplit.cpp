/*
 * Cuts text into lines, parts or name and value pairs, returning copies that do not depend on the
 * input. SplitNameValueText builds on the others: it decodes the newline markers, splits the lines
 * and then looks up a value for each name.
 */
#include "setup/base/TextSplit.h"

#include "setup/base/Newlines.h"
#include "setup/base/TextCase.h"

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        result.emplace_back(line);
        // After a final LF nothing is left and the loop ends, so "a\n" is one line, while "a\n\nb"
        // is three with an empty one between.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return result;
}

std::vector<std::string> SplitAtEvery(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        // This may equal the text's length; the next round then adds an empty last part, so "a,"
        // gives "a" and "".
        start = end + 1;
    }
}

SplitText SplitAtFirst(std::string_view text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {std::string(text), {}};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

NameValueLists SplitNameValueText(std::string_view text)
{
    NameValueLists result;
    const std::vector<std::string> all = SplitLines(DecodeNewlines(text));
    // Names compare without regard to case, so "x=1" and "X=2" give the names "x" and "X", both
    // with the value "1". Lines without "=" are passed over here; such a name gets "" unless
    // another line gives it a value.
    const auto firstValueOf = [&](const std::string& name) {
        for (const std::string& line : all) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos && SameText(line.substr(0, equals), name))
                return line.substr(equals + 1);
        }
        return std::string();
    };
    for (const std::string& line : all) {
        result.names.push_back(SplitAtFirst(line, "=").before);
        result.values.push_back(firstValueOf(result.names.back()));
    }
    return result;
}

std::string TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Only the space character counts as a blank; tabs stay. Once a first non-blank is found, a
    // last one exists too, so the length is at least 1.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}
