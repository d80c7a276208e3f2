#include "setup/base/TextSplit.h"

#include "setup/base/Newlines.h"
#include "setup/base/TextCase.h"

namespace {

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> result;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos)
            end = text.size();
        result.emplace_back(text.substr(from, end - from));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        from = end + 1;
    }
    return result;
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
    const std::vector<std::string> all = lines(DecodeNewlines(text));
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
